#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A named thing in a scene: a transform, a set of components, an active flag. Owned by its world;
// everyone else holds a Ref<GameObject>.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    World& world() const { return _world; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    // Activation runs Awake/OnEnable of the newly active components; deactivation runs OnDisable and
    // stops their routines. Children follow their parent.
    void SetActive(bool active);

    bool CompareTag(std::string_view other) const { return tag == other; }
    // Path of names from the scene root, "Parent/Child".
    std::string Path() const;

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds an already made component (the loaders use this).
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !match->IsDestroyed()) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void OnParentChanged();
    // Hook passes over this object and its active descendants.
    void CollectHierarchy(std::vector<GameObject*>& out, bool activeOnly);

    World& _world;
    Transform _transform;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _isTemplate = false;  // prefab templates never wake up
    long long _sceneOrder = 0;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const Transform* child : _transform.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !match->IsDestroyed()) {
            found.push_back(match);
        }
    }
    for (const Transform* child : _transform.children()) {
        auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace engine
