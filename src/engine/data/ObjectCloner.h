#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;
class World;

// Copies an object tree: names, tags, layers, active flags, transforms and every reflected component
// field. References into the copied tree are pointed at the copy; others are kept. Call inside a
// world build; the caller wakes the copy.
class ObjectCloner {
public:
    static GameObject* Clone(World& world, const GameObject& original, Transform* parent, std::string& error);
};

}  // namespace engine
