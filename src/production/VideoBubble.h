#pragma once

#include <vector>

#include "core/BubbleType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
class ParticleBurst;
}  // namespace engine

// One recording-game bubble: a camera-facing picture, good or bad, that returns itself to the pool
// `bubbleLifeTime` seconds after each activation unless it is tapped first.
class VideoBubble : public engine::Component {
public:
    BubbleType bubbleType = BubbleType::Green;
    // Draws the bubble; its texture is the bubble's picture.
    engine::Ref<engine::ParticleBurst> particleSystem;
    float bubbleLifeTime = 3.0f;
    std::vector<engine::Ref<engine::Sprite>> positiveTextures;
    engine::Ref<engine::Sprite> negativeTexture;

    static void Reflect(engine::Reflector<VideoBubble>& r);
    void Validate(engine::LoadContext& context) const;

    void SetUpBubble(BubbleType type);
    engine::Ref<engine::Sprite> GetRandomPositiveTexture() const;

protected:
    void OnEnable() override;

private:
    engine::Routine DeActiveBubbleCo();

    engine::RoutineId _lifeRoutine = 0;
};
