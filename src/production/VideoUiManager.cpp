#include "production/VideoUiManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"

void VideoUiManager::Reflect(engine::Reflector<VideoUiManager>&) {}

void VideoUiManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}
void VideoUiManager::OnDestroy() {}
void VideoUiManager::ShowVideoList() {}
void VideoUiManager::HideVideoListView() {}
void VideoUiManager::ShowVideoRecordGameUi() {}
void VideoUiManager::UpdateGreenBubbleRemainingText(int32_t amount) {
    (void)amount;
}
void VideoUiManager::OnVideoListExitButtonClicked() {}
void VideoUiManager::OnVideoGameExitButtonCLicked() {}
void VideoUiManager::OnNameEditButtonClicked() {}
void VideoUiManager::OnNameInputOkButtonClicked() {}
void VideoUiManager::SetPlayerName() {}
