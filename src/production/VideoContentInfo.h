#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

enum class VideoContentType : int32_t { Blue = 0, Green = 1, Red = 2 };

template <>
struct engine::EnumTraits<VideoContentType> {
    static constexpr std::array names{"Blue", "Green", "Red"};
};

// One clip of an edit: its colour and its pictures on a button, an empty slot and a filled slot.
struct VideoContentInfo {
    VideoContentType videoContentType = VideoContentType::Blue;
    engine::Ref<engine::Sprite> buttonSprite;
    engine::Ref<engine::Sprite> timeLineSprite;
    engine::Ref<engine::Sprite> timelineButtonSprite;

    static void Reflect(engine::Reflector<VideoContentInfo>& r);
};
