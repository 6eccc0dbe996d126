#pragma once

#include <glm/glm.hpp>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// How the scene curtain moves: where its halves rest while it is open and how long and with which
// eases they slide. Both halves meet at the anchored position (0, 0).
class SceneTransitionSo : public engine::DataAsset {
public:
    glm::vec2 topStartPosition{0.0f, 1920.0f};
    glm::vec2 downStartPosition{0.0f, -1920.0f};
    float animationDuration = 0.5f;
    engine::Ease closeAnimationEase = engine::Ease::OutQuad;
    engine::Ease openAnimationEase = engine::Ease::InQuad;

    static void Reflect(engine::Reflector<SceneTransitionSo>& r);
};
