#pragma once

#include <vector>

#include "core/VideoItemInfo.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

// The desk's video catalogue, in display order.
class VideoItemsSo : public engine::DataAsset {
public:
    std::vector<VideoItemInfo> videoItemInfos;

    static void Reflect(engine::Reflector<VideoItemsSo>& r);
};
