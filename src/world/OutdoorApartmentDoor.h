#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// The apartment building's front door on the street: the character walking into it goes home.
class OutdoorApartmentDoor : public engine::Component {
public:
    static void Reflect(engine::Reflector<OutdoorApartmentDoor>& r);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
