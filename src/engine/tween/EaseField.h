#pragma once

// Lets authored data name eases by member name ("OutQuad").

#include "engine/data/FieldCodec.h"
#include "engine/tween/Ease.h"

namespace engine {

template <>
struct FieldCodec<Ease> : DefaultCopy<Ease> {
    static bool Read(Ease& out, const nlohmann::json& value, LoadContext& context) {
        if (value.is_string() && EaseFromName(value.get<std::string>(), out)) {
            return true;
        }
        context.Error("expected an ease name such as \"OutQuad\", got " + value.dump());
        return false;
    }
};

}  // namespace engine
