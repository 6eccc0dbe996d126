#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. Left-handed, y up, z forward;
// Euler angles in degrees apply Z, then X, then Y (rotation = Qy * Qx * Qz).
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& gameObject() const { return _owner; }

    glm::vec3 localPosition = glm::vec3(0.0f);
    glm::quat localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 localScale = glm::vec3(1.0f);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    glm::vec3 localEulerAngles() const { return EulerFromQuaternion(localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuaternionFromEuler(degrees); }
    glm::vec3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    // Look rotation with world up; a zero direction gives the identity.
    void SetForward(const glm::vec3& direction) { SetRotation(LookRotation(direction)); }

    // Kept from the last call while neither this transform's local values nor any parent's have
    // changed: most objects stand still from frame to frame, and every position asks for it.
    glm::mat4 localToWorldMatrix() const { return WorldMatrix(); }
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;

    Transform* parent() const { return _parent; }
    // Keeps the world pose by default, the way editors re-parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const { return _children.size(); }
    Transform& GetChild(size_t index) const { return *_children.at(index); }
    const std::vector<Transform*>& children() const { return _children; }
    // Finds a descendant by a "Child/Grandchild" path of names.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    static glm::quat QuaternionFromEuler(const glm::vec3& degrees);
    static glm::vec3 EulerFromQuaternion(const glm::quat& rotation);
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class World;
    void DetachChild(Transform& child);
    const glm::mat4& WorldMatrix() const;

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    // The world matrix as last worked out, and what it was worked out from. Every new matrix takes a
    // stamp unique across all transforms, so a child sees a changed parent, even one made anew at
    // the same address.
    mutable glm::mat4 _world{1.0f};
    mutable uint64_t _worldStamp = 0;
    mutable const Transform* _worldParent = nullptr;
    mutable uint64_t _worldParentStamp = 0;
    mutable glm::vec3 _worldFromPosition{0.0f};
    mutable glm::quat _worldFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldFromScale{1.0f};
};

}  // namespace engine
