#include "engine/ui/UiOperations.h"

#include "engine/data/Reflection.h"

namespace engine {

UiOperations& UiOperations::Instance() {
    static UiOperations operations;
    return operations;
}

bool UiOperations::Invoke(const UiCall& call, std::string& error) const {
    GameObject* target = call.target.Get();
    const std::string what = call.component + "." + call.operation;
    if (target == nullptr) {
        error = "cannot call " + what + ": its target object is gone or was never set";
        return false;
    }
    for (const auto& component : target->components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(*component.get())));
        if (type == nullptr || type->name != call.component) {
            continue;
        }
        auto it = _operations.find({type->type, call.operation});
        if (it == _operations.end()) {
            error = "cannot call " + what + " on '" + target->Path() + "': no such operation is registered";
            return false;
        }
        it->second(*component);
        return true;
    }
    error = "cannot call " + what + ": '" + target->Path() + "' has no " + call.component;
    return false;
}

}  // namespace engine
