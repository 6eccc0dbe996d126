#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
}
class ReferenceManager;
class VideoItemsSo;
class VideoUiReferences;

// The desk's video screens: fills and shows the catalogue, shows the recording game's view and its
// count, serves both exit buttons and renames the character.
class VideoUiManager : public engine::Component {
public:
    engine::Ref<VideoItemsSo> videoItemsSo;

    static void Reflect(engine::Reflector<VideoUiManager>& r);
    void Validate(engine::LoadContext& context) const;

    void ShowVideoList();
    void HideVideoListView();
    void ShowVideoRecordGameUi();
    void UpdateGreenBubbleRemainingText(int32_t amount);
    void OnVideoListExitButtonClicked();
    void OnVideoGameExitButtonCLicked();
    void OnNameEditButtonClicked();
    void OnNameInputOkButtonClicked();
    void SetPlayerName();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    VideoUiReferences* FindWidgets() const;
    VideoUiReferences& Widgets() const;
    // Both exits end the same way: the desk panel resets and the character stands up.
    void LeaveDesk();

    engine::Ref<ReferenceManager> _referenceManager;
    engine::Action::HandlerId _listExitHandler = 0;
    engine::Action::HandlerId _gameExitHandler = 0;
};
