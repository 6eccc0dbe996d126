#pragma once

#include "engine/physics/Collider.h"

// Whether a body entering or leaving a trigger is the character walking: the "Player" tag on a
// solid collider. A sensor with that tag sweeping past (the follow camera's wall probe) is not.
inline bool IsCharacterBody(const engine::Collider& body) {
    return !body.isTrigger && body.tag() == "Player";
}
