/*
 * Resolves a call, given as a target object plus component and operation names, to a live
 * component and a registered function. Invoke and CanInvoke share this one lookup, so both accept
 * and refuse the same calls and report the same errors.
 */
#include "engine/ui/UiOperations.h"

#include "engine/data/Reflection.h"

namespace engine {

UiOperations& UiOperations::Instance() {
    static UiOperations operations;
    return operations;
}

bool UiOperations::Invoke(const UiCall& call, std::string& error) const {
    Component* component = nullptr;
    const Operation* operation = Find(call, component, error);
    if (operation == nullptr) {
        return false;
    }
    (*operation)(*component);
    return true;
}

bool UiOperations::CanInvoke(const UiCall& call, std::string& error) const {
    Component* component = nullptr;
    return Find(call, component, error) != nullptr;
}

const UiOperations::Operation* UiOperations::Find(const UiCall& call, Component*& component,
                                                  std::string& error) const {
    GameObject* target = call.target.Get();
    const std::string what = call.component + "." + call.operation;
    if (target == nullptr) {
        error = "cannot call " + what + ": its target object is gone or was never set";
        return nullptr;
    }
    for (const auto& each : target->components()) {
        if (each->IsDestroyed()) {
            continue;
        }
        const Component& held = *each;
        // The name is matched against the component's dynamic type, so a derived component answers
        // only to the name registered for its own type, not to its base's.
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(held)));
        if (type == nullptr || type->name != call.component) {
            continue;
        }
        // The key holds that exact type too: an operation registered for a base class is not found
        // through a derived component.
        auto it = _operations.find({type->type, call.operation});
        if (it == _operations.end()) {
            error = "cannot call " + what + " on '" + target->Path() + "': no such operation is registered";
            return nullptr;
        }
        component = each.get();
        return &it->second;
    }
    error = "cannot call " + what + ": '" + target->Path() + "' has no " + call.component;
    return nullptr;
}

}  // namespace engine
