#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// The scene's directional light: it shines along its object's forward (+z), so rotating the object
// aims it. The ambient colour lights every surface evenly, so faces turned away are not black.
// The first active one found is used; a scene without one gets a soft light from above.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambientColor{0.45f, 0.47f, 0.52f, 1.0f};

    static void Reflect(Reflector<Light>& r);

    // Unit vector the light travels along, in world space.
    glm::vec3 direction() const;
};

}  // namespace engine
