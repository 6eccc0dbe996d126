/*
 * Lists the light's fields for reflection and reads its direction from the transform on each call,
 * storing no copy.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodec.h"

namespace engine {

glm::vec3 Light::direction() const {
    return transform().forward();
}

void Light::Reflect(Reflector<Light>& r) {
    r.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor);
}

}  // namespace engine
