/*
 * Reads an Ease from its JSON name; a value that is not a string, or an unknown name, is reported
 * as a load error.
 */
#include "engine/tween/EaseField.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

bool ReadEaseField(void* value, const nlohmann::json& json, LoadContext& context) {
    if (json.is_string() && EaseFromName(json.get<std::string>(), *static_cast<Ease*>(value))) {
        return true;
    }
    context.Error("expected an ease name such as \"OutQuad\", got " + json.dump());
    return false;
}

}  // namespace engine
