#include "production/MiniGameManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/CommentGameManager.h"
#include "production/VideoRecordGameManager.h"

void MiniGameManager::Reflect(engine::Reflector<MiniGameManager>& r) {
    r.Field("publishDuration", &MiniGameManager::publishDuration)
        .Field("videoRecordGameManager", &MiniGameManager::videoRecordGameManager)
        .Field("commentGameManager", &MiniGameManager::commentGameManager)
        .Field("pcFixSo", &MiniGameManager::pcFixSo)
        .Field("sceneInfoSo", &MiniGameManager::sceneInfoSo)
        .Field("playerPosition", &MiniGameManager::playerPosition);
}

void MiniGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

void MiniGameManager::OnDestroy() {}
void MiniGameManager::StartTableMiniGames() {}
void MiniGameManager::StartRecordMiniGame(const VideoItemInfo& video) {
    videoItemInfo = video;
}
void MiniGameManager::OnVideoRecordGameEndResponse() {}
void MiniGameManager::OnVideoEditGameResponse() {}
void MiniGameManager::OnPublishVideoClicked() {}
void MiniGameManager::StopCommentGameResponse() {}
void MiniGameManager::StartCommentGame() {}
void MiniGameManager::SetPcFixNumber() {}
void MiniGameManager::CheckForPcRepair() {}
void MiniGameManager::UpdatePcGameCount(bool isReset) {
    (void)isReset;
}
void MiniGameManager::ReturnFromPcFixGameCheck() {}
void MiniGameManager::StartSittingState() {}
void MiniGameManager::SpawnTaskCompleteParticle() {}
