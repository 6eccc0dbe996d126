#pragma once

#include "core/VideoItemInfo.h"
#include "currency/CurrencyInformationSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

// One entry of the video catalogue: the video's picture, and while the channel has too few
// subscribers for it, a lock with the count that opens it.
class VideoItem : public engine::Component {
public:
    engine::Ref<engine::Image> iconSprite;
    engine::Ref<engine::Image> lockedIcon;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::ShineEffect> shineEffect;
    engine::Ref<engine::Text> subsAmountText;
    engine::Ref<engine::GameObject> subsParent;
    engine::Ref<CurrencyInformationSo> currencyInformationSo;
    VideoItemInfo videoItemInfo;
    bool isLocked = false;

    static void Reflect(engine::Reflector<VideoItem>& r);

    void SetVideoItem(const VideoItemInfo& video);
    // Read once, when the catalogue is filled: the lock does not follow the subscribers while it is open.
    void SetButtonStatus();
    void OnVideoButtonClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Action::HandlerId _clickHandler = 0;
};
