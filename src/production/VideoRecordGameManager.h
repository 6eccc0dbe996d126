#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "production/BubbleType.h"

namespace engine {
class GameObject;
}
class ReferenceManager;

// The recording game: bubbles spawn in front of the desk camera; tapping good ones counts the
// recording down to its end, bad ones count it back up.
class VideoRecordGameManager : public engine::Component {
public:
    // Every bubble handed out during the current game, each once.
    std::vector<engine::Ref<engine::GameObject>> spawnedBubble;
    int32_t requiredGreenBubble = 5;
    int32_t remainingGreenBallCount = 0;
    float spawnWait = 1.0f;
    float greenBubbleProbability = 0.7f;
    glm::vec2 bubbleSpawnX{0.0f};
    glm::vec2 bubbleSpawnY{0.0f};
    float bubblePositionZ = 0.0f;
    bool isBubbleInput = false;
    int32_t bubbleLayerMask = ~0;
    float goodJobMessageDuration = 1.0f;
    float perBubbleFillAmount = 0.0f;

    static void Reflect(engine::Reflector<VideoRecordGameManager>& r);

    void StartRecordGame();
    void StopRecordGame();
    void CalculatePerBubbleAmount();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<ReferenceManager> _referenceManager;
};
