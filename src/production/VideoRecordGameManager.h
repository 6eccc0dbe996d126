#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/BubbleType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class LoadContext;
}  // namespace engine
class ReferenceManager;
class VideoBubble;
class VideoUiManager;
class VideoUiReferences;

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

    // How far a tap reaches into the scene, world units.
    static constexpr float kTapDistance = 10.0f;

    static void Reflect(engine::Reflector<VideoRecordGameManager>& r);
    void Validate(engine::LoadContext& context) const;

    void StartRecordGame();
    void StopRecordGame();
    void CalculatePerBubbleAmount();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The record view's widgets and the screen switcher the registry names; each said once and null
    // when it names none.
    VideoUiReferences* Screens() const;
    VideoUiManager* ScreenSwitcher() const;
    // A press at a screen point (pixels from the bottom-left) catches the bubble under it, if any.
    void TapAt(const glm::vec2& screenPoint);
    engine::Routine SpawnBubbleCo();
    void StopSpawning();
    void SpawnBubble();
    glm::vec3 GetRandomPosition() const;
    BubbleType GetBubbleType() const;
    void AnimateObject(engine::GameObject& bubble);
    void CatchBubble(VideoBubble& bubble);
    void IncreaseBubbleCount(BubbleType type);
    void UpdateRemainingGreenCount();
    void UpdateRemainingFillImage(BubbleType type);
    void SpawnBubbleDestroyParticle(const glm::vec3& position, BubbleType type);
    void FinishRecordGame();
    void AnimateGoodJobMessage();
    void EndGoodJobMessage();
    void StopGoodJobMessage();
    void HideAllBubbles();
    void HideTableInteractionIcons();

    engine::Ref<ReferenceManager> _referenceManager;
    engine::RoutineId _spawnRoutine = 0;
    engine::Tween _goodJobShake;
    glm::vec3 _goodJobRestScale{1.0f};
};
