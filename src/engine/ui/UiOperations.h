#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/UiCall.h"

namespace engine {

// Operations of components that authored screens may call by name:
//   UiOperations::Instance().Register<GameUiManager>("OnPlayButtonClicked",
//   &GameUiManager::OnPlayButtonClicked);
// Components are named as registered with TypeRegistry.
class UiOperations {
public:
    static UiOperations& Instance();

    template <class T>
    void Register(const std::string& operation, void (T::*method)()) {
        _operations[{std::type_index(typeid(T)), operation}] = [method](Component& c) {
            (static_cast<T&>(c).*method)();
        };
    }

    // Runs the call; false with `error` (naming target, component and operation) when the target is
    // gone, has no such component, or the operation is not registered.
    bool Invoke(const UiCall& call, std::string& error) const;
    // The same lookup without the call: whether Invoke could run it now.
    bool CanInvoke(const UiCall& call, std::string& error) const;

private:
    using Operation = std::function<void(Component&)>;
    // The component and operation the call names, or null with `error`.
    const Operation* Find(const UiCall& call, Component*& component, std::string& error) const;

    std::map<std::pair<std::type_index, std::string>, Operation> _operations;
};

}  // namespace engine
