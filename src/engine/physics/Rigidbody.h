#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// Marks its object (and the colliders on it and its children) as one moving body, so static trigger
// volumes notice it. Bodies are moved by their owners (code, tweens, drags); no forces are
// simulated, so a kinematic and a non-kinematic body behave alike here.
class Rigidbody : public Component {
public:
    bool isKinematic = true;

    static void Reflect(Reflector<Rigidbody>& r);
};

}  // namespace engine
