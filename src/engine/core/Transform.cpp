/*
 * Converts poses between local values and world space, and keeps the parent and child links those
 * conversions follow. The local position, rotation and scale are what counts; world values are
 * worked out from them up the parent chain, with the matrix cached in each transform. Setting a
 * world value converts it into the parent's space, so the parent link must be right beforehand.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

glm::vec3 Transform::position() const {
    return _parent == nullptr ? localPosition : _parent->TransformPoint(localPosition);
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    localPosition = _parent == nullptr ? worldPosition : _parent->InverseTransformPoint(worldPosition);
}

glm::quat Transform::rotation() const {
    return _parent == nullptr ? localRotation : _parent->rotation() * localRotation;
}

// From world = parent * local follows local = inverse(parent) * world. Normalizing keeps rounding
// errors from building up over repeated calls.
void Transform::SetRotation(const glm::quat& worldRotation) {
    localRotation = _parent == nullptr ? worldRotation
                                       : glm::normalize(glm::inverse(_parent->rotation()) * worldRotation);
}

const glm::mat4& Transform::WorldMatrix() const {
    // A stamp of 0 marks a matrix never worked out, so the counter hands out 1 first.
    static uint64_t lastStamp = 0;
    // The parent goes first, since this call may give it the new stamp that the next line reads.
    const glm::mat4* parentWorld = _parent == nullptr ? nullptr : &_parent->WorldMatrix();
    const uint64_t parentStamp = _parent == nullptr ? 0 : _parent->_worldStamp;
    if (_worldStamp != 0 && _worldParent == _parent && _worldParentStamp == parentStamp &&
        _worldFromPosition == localPosition && _worldFromRotation == localRotation &&
        _worldFromScale == localScale) {
        return _world;
    }
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    _world = parentWorld == nullptr ? local : *parentWorld * local;
    _worldParent = _parent;
    _worldParentStamp = parentStamp;
    _worldFromPosition = localPosition;
    _worldFromRotation = localRotation;
    _worldFromScale = localScale;
    _worldStamp = ++lastStamp;
    return _world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing its own descendants keeps the tree free of cycles, on which root() and WorldMatrix
    // would never end.
    if (newParent == _parent || newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
        return;
    }
    // Read before the links change, as both depend on the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    if (_parent != nullptr) {
        _parent->DetachChild(*this);
    }
    _parent = newParent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    // Scale is not converted: moved from no parent to one of scale 2, the object looks twice as
    // large.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    _owner.OnParentChanged();
}

void Transform::DetachChild(Transform& child) {
    _children.erase(std::remove(_children.begin(), _children.end(), &child), _children.end());
}

// An empty path gives this transform. Among siblings of one name the first is taken, with no
// return to the others if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->_owner.name == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return *top;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

glm::quat Transform::QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::EulerFromQuaternion(const glm::quat& q) {
    // Inverse of Qy * Qx * Qz, read off the rotation matrix; angles come back in 0..360.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding could push the value just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees up or down, y and z turn about the same axis; z stays 0 and y takes the
        // whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // -30 degrees comes back as 330.
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Looking straight up or down: any x perpendicular to z will do.
        x = glm::cross(glm::vec3(0, 0, -1), z);
        // Reached when forward lies along the z axis too, to which the x axis is perpendicular.
        if (glm::length(x) < 1e-6f) {
            x = glm::vec3(1, 0, 0);
        }
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace engine
