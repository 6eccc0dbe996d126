#include "production/EditVideoGameManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/MiniGameManager.h"
#include "production/VideoContentButton.h"

void EditVideoGameManager::Reflect(engine::Reflector<EditVideoGameManager>& r) {
    r.Field("defaultSprite", &EditVideoGameManager::defaultSprite);
}

void EditVideoGameManager::Awake() {}
void EditVideoGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}
void EditVideoGameManager::StartVideoEditGame() {}
void EditVideoGameManager::OnVideoContentButtonClicked(const VideoContentInfo& contentInfo,
                                                       VideoContentButton& videoContentButton) {
    (void)contentInfo;
    (void)videoContentButton;
}
void EditVideoGameManager::StopEditGame() {}
std::optional<VideoContentInfo> EditVideoGameManager::ChooseRandomButtonContent() {
    return std::nullopt;
}
std::optional<VideoContentInfo> EditVideoGameManager::ChooseRandomTimelineContent() {
    return std::nullopt;
}
