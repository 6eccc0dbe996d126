/*
 * Works out whether an object is active from its own state and its ancestors', and calls the world
 * when SetActive changes that result. A component gets its owner and order number before the world
 * hears of it. Walks up and down the hierarchy follow the transforms' parent and child links.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// Shared by all worlds, so numbers keep rising in attach order.
long long g_nextComponentOrder = 1;
}

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), _world(world), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    if (IsDestroyed()) {
        return false;
    }
    for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!object._activeSelf || object._isTemplate) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Compared with the value after the change: under an inactive parent both are false, so the
    // flag changes but the world is not called.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    const bool isActive = activeInHierarchy();
    if (!wasActive && isActive) {
        _world.Activate(*this);
    } else if (wasActive && !isActive) {
        _world.Deactivate(*this);
    }
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = _transform.parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject().name + "/" + path;
    }
    return path;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    added._sceneOrder = g_nextComponentOrder++;
    _components.push_back(std::move(component));
    _world.ComponentAdded(added);
    return added;
}

void GameObject::OnParentChanged() {
    // Moving under an inactive parent (or out of one) changes what is active; a full re-check is
    // rare enough to keep simple.
    _world.HierarchyChanged();
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool activeOnly) {
    if (activeOnly && !activeInHierarchy()) {
        return;
    }
    // Parents come before their children: A with children B and C gives A, B, C.
    out.push_back(this);
    for (Transform* child : _transform.children()) {
        child->gameObject().CollectHierarchy(out, activeOnly);
    }
}

}  // namespace engine
