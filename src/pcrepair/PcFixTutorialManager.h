#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// The first repair's hint: a hand glides across the screen, pass after pass, until the first drag.
// The hand is a picture on the canvas, so its positions are canvas units of its RectTransform.
class PcFixTutorialManager : public engine::Component {
public:
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kPassGap = 0.2f;

    engine::Ref<engine::GameObject> handTransform;
    glm::vec2 targetPosition{0.0f};  // only x is used
    glm::vec2 startPosition{0.0f};   // recorded on creation
    float animationDuration = 1.0f;
    engine::Ease animationEase = engine::Ease::InOutQuad;

    static void Reflect(engine::Reflector<PcFixTutorialManager>& r);

    void ShowPcFixTutorial();
    bool CheckForFirstTime() const;
    void AnimateTutorial();
    void StopAnimation();
    bool IsRunning() const { return _running; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetHandX(float x);

    engine::Tween _tween;
    bool _running = false;
};
