/*
 * Turns a camera's transform, field of view and the world's screen size into matrices, and
 * converts points between world, viewport and screen space in both directions. Screen conversions
 * go through viewport space, so the projection maths stays in the viewport methods. The way out
 * multiplies by the matrices, while the way back builds a ray from the field of view and aspect.
 * No result is cached: a call works from the transform and screen size as they are at that moment.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {

Camera* Camera::main() {
    World& world = World::Get();
    Camera* firstEnabled = nullptr;
    for (GameObject* root : world.RootObjects()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (!camera->isActiveAndEnabled()) {
                continue;
            }
            // A tagged camera wins even over an untagged one met earlier, so the search cannot
            // stop at the first enabled camera.
            if (camera->gameObject().CompareTag("MainCamera")) {
                return camera;
            }
            if (firstEnabled == nullptr) {
                firstEnabled = camera;
            }
        }
    }
    return firstEnabled;
}

glm::vec2 Camera::pixelSize() const {
    const glm::ivec2 size = gameObject().world().screenSize;
    // A size of 0 counts as one pixel, which keeps aspect() and ScreenToViewportPoint from
    // dividing by zero.
    return {static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))};
}

float Camera::aspect() const {
    const glm::vec2 size = pixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose; scale plays no part in what a camera sees.
    const Transform& t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // Left-handed to match the +z forward, with clip depth running from -1 to 1.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    // w nears 0 for a point in the camera's own plane, where the division would blow up. Points
    // behind the camera keep their negative w, so their x and y come out mirrored and only the
    // negative depth tells them apart.
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    const float depth = glm::dot(world - transform().position(), transform().forward());
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec2 size = pixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec2 size = pixelSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    // From the camera's position through the point on the image plane.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // At 60 degrees and an aspect of 2, tanHalf is about 0.577, so viewport (1, 0.5) gives (1.155,
    // 0, 1).
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * tanHalf * aspect(),
                          (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f);
    const Transform& t = transform();
    return {t.position(), glm::normalize(t.rotation() * local)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 viewport = ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    return ViewportPointToRay({viewport.x, viewport.y});
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Ray ray = ViewportPointToRay({viewport.x, viewport.y});
    // viewport.z is depth along forward, not distance along the ray, so it is divided by the
    // cosine between them. At 45 degrees off axis, depth 10 needs 10 / 0.707, about 14.1 units.
    const float along = glm::dot(ray.direction, transform().forward());
    return ray.origin + ray.direction * (viewport.z / along);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Reflect(Reflector<Camera>& r) {
    r.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
