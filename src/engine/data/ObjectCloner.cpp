/*
 * Clones a tree in two passes. CopyTree first creates the objects and empty components, recording
 * each source and its copy in a CopyContext; Clone then copies the component fields with that
 * mapping complete. The order matters because a component on the first child may refer to the
 * second child, which has no copy until the first pass ends.
 */
#include "engine/data/ObjectCloner.h"

#include "engine/core/World.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"
#include "engine/data/ValueCodec.h"

namespace engine {

namespace {

struct ComponentCopy {
    const Component* source;
    Component* copy;
    const TypeInfo* type;
};

// Works depth first, parent before children, and returns null with `error` set as soon as a
// component's class cannot be created. Destroyed components and children are left out and get no
// mapping entry.
GameObject* CopyTree(World& world, const GameObject& source, Transform* parent, CopyContext& context,
                     std::vector<ComponentCopy>& components, std::string& error) {
    GameObject& copy = world.CreateObject(source.name, parent);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.transform().localPosition = source.transform().localPosition;
    copy.transform().localRotation = source.transform().localRotation;
    copy.transform().localScale = source.transform().localScale;
    copy.SetActive(source.activeSelf());
    context.mapping[&source] = &copy;
    for (const auto& component : source.components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        const Component& original = *component;
        // typeid on a reference gives the object's run-time class, so the copy is made as the
        // derived component rather than as a plain Component.
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(original)));
        if (type == nullptr || !type->createComponent) {
            error = "component of class " + std::string(typeid(original).name()) + " on '" + source.Path() +
                    "' is not registered, so it cannot be copied";
            return nullptr;
        }
        Component& made = copy.Attach(type->createComponent());
        made.SetEnabled(original.enabled());
        // Components are mapped as well as objects, since a Ref can name either.
        context.mapping[&original] = &made;
        components.push_back({&original, &made, type});
    }
    for (const Transform* child : source.transform().children()) {
        if (child->gameObject().IsDestroyed()) {
            continue;
        }
        if (CopyTree(world, child->gameObject(), &copy.transform(), context, components, error) == nullptr) {
            return nullptr;
        }
    }
    return &copy;
}

}  // namespace

GameObject* ObjectCloner::Clone(World& world, const GameObject& original, Transform* parent,
                                std::string& error) {
    CopyContext context;
    std::vector<ComponentCopy> components;
    GameObject* copy = CopyTree(world, original, parent, context, components, error);
    if (copy == nullptr) {
        return nullptr;
    }
    // Without a parent, local and world pose are the same. An original at local (1, 0, 0) under an
    // unrotated, unscaled parent at (10, 0, 0) is therefore copied to (11, 0, 0). Scale keeps its
    // local value.
    if (parent == nullptr) {
        // A copy at the root keeps the original's world pose.
        copy->transform().localPosition = original.transform().position();
        copy->transform().localRotation = original.transform().rotation();
    }
    for (const ComponentCopy& each : components) {
        CopyFields(each.source, each.copy, each.type->fields, context);
    }
    return copy;
}

}  // namespace engine
