#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// The apartment's exit door: the character walking into it leaves for the street.
class InteriorDoor : public engine::Component {
public:
    static void Reflect(engine::Reflector<InteriorDoor>& r);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
