#include "production/VideoRecordGameManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"

void VideoRecordGameManager::Reflect(engine::Reflector<VideoRecordGameManager>& r) {
    r.Field("requiredGreenBubble", &VideoRecordGameManager::requiredGreenBubble)
        .Field("spawnWait", &VideoRecordGameManager::spawnWait)
        .Field("greenBubbleProbability", &VideoRecordGameManager::greenBubbleProbability)
        .Field("bubbleSpawnX", &VideoRecordGameManager::bubbleSpawnX)
        .Field("bubbleSpawnY", &VideoRecordGameManager::bubbleSpawnY)
        .Field("bubblePositionZ", &VideoRecordGameManager::bubblePositionZ)
        .Field("bubbleLayerMask", &VideoRecordGameManager::bubbleLayerMask)
        .Field("goodJobMessageDuration", &VideoRecordGameManager::goodJobMessageDuration);
}

void VideoRecordGameManager::Awake() {}
void VideoRecordGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}
void VideoRecordGameManager::Update() {}
void VideoRecordGameManager::StartRecordGame() {}
void VideoRecordGameManager::StopRecordGame() {}
void VideoRecordGameManager::CalculatePerBubbleAmount() {}
