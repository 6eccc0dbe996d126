#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// A perspective camera looking along its transform's forward (+z). Viewport x and y run 0..1 from
// the bottom-left and z is the depth in front of the camera, dot(p - camera, forward); screen points
// are pixels from the bottom-left of World::screenSize.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.75f, 0.95f, 1.0f};

    static void Reflect(Reflector<Camera>& r);

    // The first enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    float aspect() const;
    glm::vec2 pixelSize() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // `screen.z` is the depth in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
};

}  // namespace engine
