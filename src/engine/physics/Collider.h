#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;

// A solid or trigger volume. Its layer and tag are its object's. While enabled on an active object it
// is listed in the world's PhysicsWorld, which finds trigger overlaps and answers ray casts.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local offset of the volume from the object's origin

    static void Reflect(Reflector<Collider>& r);

    const std::string& tag() const;
    int layer() const;
    bool CompareTag(std::string_view other) const;

    // The object that carries this collider's moving body (a Rigidbody or a CharacterController on
    // its object or an ancestor); null for a static collider.
    GameObject* bodyObject() const;
    Rigidbody* attachedRigidbody() const;
    bool isMovingBody() const { return bodyObject() != nullptr; }

    // The volume where it is now, in world space.
    virtual Shape WorldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Scale of the object in world space (column lengths of its matrix).
    glm::vec3 WorldScale() const;

private:
    friend class PhysicsWorld;
    int _physicsIndex = -1;  // slot in PhysicsWorld::colliders(), -1 while not listed
};

}  // namespace engine
