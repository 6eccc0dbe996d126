#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "currency/CommentFloatingSo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
}
class ReferenceManager;
class StatsUiReferences;
class UniversalPoolAble;

// The currency icons: a payout sends coins and subscribers flying to their HUD counters, spending
// drops coins from the coin counter. Sits on the ledger's object, so it outlives every scene.
class CurrencyAnimationManager : public engine::Component {
public:
    // The drop onto the coin icon before a spending icon falls.
    static constexpr float kReduceAppearDuration = 0.01f;

    glm::vec2 startPosition{0.0f};
    float animationDurationMax = 1.0f;
    float animationDurationMin = 0.5f;
    engine::Ease animationEase = engine::Ease::OutQuad;
    int32_t maxAmountEffect = 0;
    engine::Ref<CommentFloatingSo> commentFloatingSo;
    // Its y is where spending icons stop; its x is overwritten with each icon's own.
    glm::vec2 reduceTargetPosition{0.0f};
    float reduceAnimationDurationMax = 1.0f;
    float reduceAnimationDurationMin = 0.5f;
    engine::Ease reduceAnimationEase = engine::Ease::OutQuad;
    int32_t reduceMaxAmountEffect = 0;

    static void Reflect(engine::Reflector<CurrencyAnimationManager>& r);

    // The amounts do not shape the burst.
    void CurrencyEffect(int32_t moneyAmount, int32_t subsAmount);
    void SpawnFloatingUi(bool isMoney);
    void ShowReduceMoneyEffect();
    // `reduceMaxAmountEffect` spending icons: what a purchase shows.
    void ReduceCurrencyEffect();

protected:
    void Start() override;

private:
    // A pooled icon showing `sprite` under the HUD's effect parent; null without template or pool.
    engine::GameObject* TakeIcon(StatsUiReferences& hud, const engine::Ref<engine::Sprite>& sprite);
    // The template, taken from the apartment registry the first time one is there.
    UniversalPoolAble* IconTemplate();
    engine::Ref<engine::Sprite> IconSprite(bool isMoney) const;
    // Second half of a spending icon: from the coin icon straight down.
    void DropIcon(engine::RectTransform& icon);

    engine::Ref<ReferenceManager> _referenceManager;
    // The apartment registry dies with its scene; its template does not, and serves the street too.
    engine::Ref<UniversalPoolAble> _commentPoolAble;
};
