#pragma once

#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "production/VideoContentInfo.h"

namespace engine {
class LoadContext;
}

// The clips of one edit. Its length is the number of slots on the timeline and of clip buttons.
class VideoEditSo : public engine::DataAsset {
public:
    std::vector<VideoContentInfo> videoContentInfos;

    static void Reflect(engine::Reflector<VideoEditSo>& r);
    // An edit without clips stops the load.
    void Validate(engine::LoadContext& context) const;
};
