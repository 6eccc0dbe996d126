#pragma once

// Lets authored data name eases by member name ("OutQuad").

#include "engine/data/FieldCodec.h"
#include "engine/tween/Ease.h"

namespace engine {

bool ReadEaseField(void* value, const nlohmann::json& json, LoadContext& context);

template <>
struct FieldCodec<Ease> {
    static constexpr ValueCodec codec = CustomCodec<Ease>(&ReadEaseField);
};

}  // namespace engine
