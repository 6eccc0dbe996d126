#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

// The street scene's registry; same registration rule as the apartment's.
class OutDoorReferenceManager : public engine::Component {
public:
    static engine::Ref<OutDoorReferenceManager> Instance;

    static void Reflect(engine::Reflector<OutDoorReferenceManager>&) {}

    int ExecutionOrder() const override { return -1; }

protected:
    void Awake() override;
};
