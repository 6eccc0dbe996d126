#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

class LoadContext;

// A call written into a screen's data: "when clicked, run `operation` of the `component` on
// `target`", for handlers bound in the authored screen rather than by code. Operations are
// made callable by name through UiOperations.
struct UiCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;

    static void Reflect(Reflector<UiCall>& r);
    // Checked once the screen's references are bound, so a misspelt call stops the load rather
    // than being found at the first click.
    void Validate(LoadContext& context) const;
};

}  // namespace engine
