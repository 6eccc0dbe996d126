#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/View.h"

class VideoContentButton;
class VideoTimeline;

// The editing game's widgets: the timeline of slots, left to right, and the row of clip buttons.
class EditVideoReferences : public engine::Component {
public:
    engine::Ref<engine::View> editVideoView;
    std::vector<engine::Ref<VideoContentButton>> videoContentButtons;
    std::vector<engine::Ref<VideoTimeline>> videoTimeLines;
    engine::Ref<engine::Image> editVideoThumb;

    static void Reflect(engine::Reflector<EditVideoReferences>& r);
};
