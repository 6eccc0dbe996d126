/*
 * Walks built object trees and reports broken rules on the LoadContext, going on after each one.
 * CheckScene first runs CheckObjects, then gathers the registered component types of all the trees
 * and tests every type's sceneNeeds against that set. CheckObject works downwards: the fields of a
 * component, its validate hook, the names of the children, then the children themselves. The
 * checks move the context's file, object and field to the spot being checked, so both public entry
 * points save these and put them back.
 */
#include "engine/data/LoadValidator.h"

#include <typeindex>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"

namespace engine {

void LoadValidator::CheckObjects(const std::vector<GameObject*>& roots, LoadContext& context) {
    const std::string savedFile = context.file();
    const std::string savedObject = context.objectPath;
    const std::string savedField = context.fieldPath;
    CheckSiblingNames(roots, context);
    for (const GameObject* root : roots) {
        CheckObject(*root, context);
    }
    context.SetFile(savedFile);
    context.objectPath = savedObject;
    context.fieldPath = savedField;
}

namespace {
// Gathers the registered types of a tree into `types`, and each object and type with scene needs
// into `needing`. The caller fills both from all roots before it tests a need, because the needed
// component may sit in a later root.
void CollectTypes(const GameObject& object, std::unordered_set<std::type_index>& types,
                  std::vector<std::pair<const GameObject*, const TypeInfo*>>& needing) {
    for (const auto& component : object.components()) {
        const Component& held = *component;
        // typeid on the reference gives the component's run-time class, which is the key the
        // registry uses.
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(held)));
        if (type == nullptr) {
            continue;
        }
        types.insert(type->type);
        if (!type->sceneNeeds.empty()) {
            needing.emplace_back(&object, type);
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectTypes(child->gameObject(), types, needing);
    }
}
}  // namespace

void LoadValidator::CheckScene(const std::vector<GameObject*>& roots, LoadContext& context) {
    CheckObjects(roots, context);
    std::unordered_set<std::type_index> types;
    std::vector<std::pair<const GameObject*, const TypeInfo*>> needing;
    for (const GameObject* root : roots) {
        CollectTypes(*root, types, needing);
    }
    const std::string savedFile = context.file();
    const std::string savedObject = context.objectPath;
    const std::string savedField = context.fieldPath;
    for (const auto& [object, type] : needing) {
        for (const std::type_index& needed : type->sceneNeeds) {
            // Types are compared exactly, so a component of a class derived from the needed one
            // does not meet the need.
            if (types.count(needed) == 0) {
                // A needed class that is not registered never enters `types`; it is reported under
                // its raw typeid name.
                const TypeInfo* neededType = TypeRegistry::Instance().Find(needed);
                context.UseFileOf(*object);
                context.objectPath = object->Path();
                context.fieldPath = type->name;
                context.Error("needs a " + (neededType ? neededType->name : std::string(needed.name())) +
                              " in the scene, and the scene has none");
            }
        }
    }
    context.SetFile(savedFile);
    context.objectPath = savedObject;
    context.fieldPath = savedField;
}

void LoadValidator::CheckSiblingNames(const std::vector<GameObject*>& siblings, LoadContext& context) {
    std::unordered_set<std::string> seen;
    std::unordered_set<std::string> reported;
    for (const GameObject* sibling : siblings) {
        context.UseFileOf(*sibling);
        context.objectPath = sibling->Path();
        context.fieldPath = "name";
        if (sibling->name.empty()) {
            context.Error("an object needs a name");
        } else if (!seen.insert(sibling->name).second && reported.insert(sibling->name).second) {
            // The second set keeps this to one error for each shared name: three siblings called
            // "Door" are reported once, at the second of them.
            context.Error("two objects at this path share the name; a path must name one object");
        }
    }
}

void LoadValidator::CheckObject(const GameObject& object, LoadContext& context) {
    context.UseFileOf(object);
    for (const auto& component : object.components()) {
        const Component& held = *component;
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(held)));
        if (type == nullptr) {
            continue;  // made by code, not authored
        }
        context.objectPath = object.Path();
        context.fieldPath = type->name;
        CheckFields(component.get(), type->fields, context);
        if (type->validate) {
            type->validate(held, context);
        }
    }
    std::vector<GameObject*> children;
    children.reserve(object.transform().childCount());
    for (const Transform* child : object.transform().children()) {
        children.push_back(&child->gameObject());
    }
    CheckSiblingNames(children, context);
    // Checking the children's names may have left the context at a child's file, so this returns
    // to the object's own before the descent.
    context.UseFileOf(object);
    for (const GameObject* child : children) {
        CheckObject(*child, context);
    }
}

}  // namespace engine
