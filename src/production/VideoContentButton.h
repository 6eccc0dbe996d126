#pragma once

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "production/VideoContentInfo.h"

class ReferenceManager;

// One clip button of the editing game.
class VideoContentButton : public engine::Component {
public:
    engine::Ref<engine::Button> videoButton;
    // Hidden once its clip has been placed; shown again for the next edit.
    engine::Ref<engine::Image> buttonIcon;
    VideoContentInfo videoContentInfo;

    static void Reflect(engine::Reflector<VideoContentButton>& r);

    void SetVideoContent(const VideoContentInfo& contentInfo);
    void OnVideoButtonClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ReferenceManager> _referenceManager;
    engine::Action::HandlerId _clickHandler = 0;
};
