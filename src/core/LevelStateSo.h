#pragma once

#include <array>

#include "core/LevelState.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

template <>
struct engine::EnumTraits<LevelState> {
    static constexpr std::array names{"Apartment", "Outdoor", "MiniGame"};
};

// Which kind of level a scene is; authored, read by nothing yet.
class LevelStateSo : public engine::DataAsset {
public:
    LevelState levelState = LevelState::Apartment;

    static void Reflect(engine::Reflector<LevelStateSo>& r);
};
