#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// The desk's own notifications: the character sat down at it, or left it.
class TableManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<TableManager>&) {}

    // The desk panel's use button seated the character.
    void TableInteractionResponse();
    // The character left the desk: after publishing, or from a video screen's exit button.
    void TableInteractionExitResponse();

protected:
    void Awake() override;
};
