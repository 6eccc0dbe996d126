/*
 * Links a collider to its object, its moving body and the world's list of colliders. The body
 * lookups start at the collider's own object and climb the parents, so the nearest match wins.
 * Enabling lists the collider in PhysicsWorld and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

const std::string& Collider::tag() const {
    return gameObject().tag;
}

int Collider::layer() const {
    return gameObject().layer;
}

bool Collider::CompareTag(std::string_view other) const {
    return gameObject().CompareTag(other);
}

GameObject* Collider::bodyObject() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        GameObject& object = t->gameObject();
        if (object.GetComponent<Rigidbody>() != nullptr ||
            object.GetComponent<CharacterController>() != nullptr) {
            return &object;
        }
    }
    return nullptr;
}

// Passes over a CharacterController on the way up, so this can be null while bodyObject is not.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

glm::vec3 Collider::WorldScale() const {
    // The lengths include the parents' scale and lose the sign: a mirrored axis of -2 gives 2.
    const glm::mat4 matrix = transform().localToWorldMatrix();
    return {glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
            glm::length(glm::vec3(matrix[2]))};
}

void Collider::OnEnable() {
    gameObject().world().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    gameObject().world().Service<PhysicsWorld>().Remove(*this);
}

void Collider::Reflect(Reflector<Collider>& r) {
    r.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

}  // namespace engine
