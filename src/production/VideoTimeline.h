#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "production/VideoContentInfo.h"

// One slot of the editing game's timeline: it waits for a clip of its colour, and the shine tells
// the player which slot is next.
class VideoTimeline : public engine::Component {
public:
    engine::Ref<engine::Image> timelineImage;
    VideoContentInfo videoContentInfo;
    // Shown while the slot waits for its clip.
    engine::Ref<engine::GameObject> videoBar;
    engine::Ref<engine::GameObject> outLine;
    engine::Ref<engine::ShineEffect> shineEffect;

    static void Reflect(engine::Reflector<VideoTimeline>& r);

    void SetVideoContentType(const VideoContentInfo& contentInfo);
    void ChangeMatchedIcon();
    void SetSelected();
    void SetDeSelected();
};
