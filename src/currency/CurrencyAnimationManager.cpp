/*
 * Flies pooled icons between the HUD counters and the rest of the screen. A payout sends each icon
 * in one tween from the start position to its counter; a purchase chains two, a hop onto the coin
 * counter and then a fall. Both paths fetch the current HUD and take an icon through TakeIcon, and
 * an icon is switched off when its last tween ends. Without a HUD, template or pool the effect is
 * skipped, and the totals are not touched here.
 */
#include "currency/CurrencyAnimationManager.h"

#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CommentFloatingUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/RectTransform.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

namespace {

// Tweens of the icon's canvas position; they die with the icon.
engine::Tween MoveTo(const engine::Ref<engine::RectTransform>& icon, glm::vec2 end, float duration) {
    // The lambdas copy the handle, because the reference passed in belongs to the caller and may
    // be gone when later frames step the tween.
    return engine::Tweens::Manager().To(
        icon, [icon] { return icon->position(); },
        [icon](const glm::vec2& point) { icon->SetPosition(point); }, end, duration);
}

std::function<void()> Deactivate(const engine::Ref<engine::RectTransform>& icon) {
    // The handle is tested when the tween completes, not when the handler is made, since the icon
    // may have been destroyed in between.
    return [icon] {
        if (icon) {
            icon->gameObject().SetActive(false);
        }
    };
}

}  // namespace

void CurrencyAnimationManager::Start() {
    _referenceManager = ReferenceManager::Instance;
    // The result is dropped on purpose: the call caches the template while the apartment registry
    // is there to give it.
    IconTemplate();
}

UniversalPoolAble* CurrencyAnimationManager::IconTemplate() {
    // Once found, the template is kept and the registry is not asked again. Until then each call
    // retries, so a run that reaches the apartment later still gets its icons.
    if (!_commentPoolAble) {
        if (!_referenceManager) {
            _referenceManager = ReferenceManager::Instance;
        }
        // Without the apartment's registry (a run begun in the street) there is no template yet.
        if (_referenceManager) {
            _commentPoolAble = _referenceManager->commentPoolAble;
            if (!_commentPoolAble) {
                ReportMissing("commentPoolAble in the apartment registry; no currency icon flies");
            }
        }
    }
    return _commentPoolAble.Get();
}

engine::Ref<engine::Sprite> CurrencyAnimationManager::IconSprite(bool isMoney) const {
    return isMoney ? commentFloatingSo->moneySprite : commentFloatingSo->youtubeSprite;
}

// Coins and subscribers get `maxAmountEffect` icons each: a value of 5 launches 10 icons, and 0
// launches none.
void CurrencyAnimationManager::CurrencyEffect(int32_t, int32_t) {
    for (int32_t i = 0; i < maxAmountEffect; ++i) {
        SpawnFloatingUi(true);
    }
    for (int32_t i = 0; i < maxAmountEffect; ++i) {
        SpawnFloatingUi(false);
    }
}

engine::GameObject* CurrencyAnimationManager::TakeIcon(StatsUiReferences& hud,
                                                       const engine::Ref<engine::Sprite>& sprite) {
    UniversalPoolAble* iconTemplate = IconTemplate();
    if (iconTemplate == nullptr || !UniversalPoolManager::Instance) {
        return nullptr;
    }
    engine::GameObject* icon = UniversalPoolManager::Instance->GetObject(*iconTemplate, true);
    if (icon == nullptr) {
        return nullptr;
    }
    // A missing label costs only the picture, so the icon is still used.
    if (auto* label = icon->GetComponent<CommentFloatingUi>()) {
        label->SetFloatUi(sprite, "");
    } else {
        ReportMissing("CommentFloatingUi on the currency icon template; icons fly without their picture");
    }
    // Set on every take, because this component outlives scenes and the HUD can differ from one
    // call to the next.
    icon->transform().SetParent(&hud.currencyEffectParent->transform(), false);
    // Without a RectTransform there is nothing to move and no tween would ever switch the icon
    // off, so it is deactivated here. Callers rely on this check and use the component without
    // testing it again.
    if (icon->GetComponent<engine::RectTransform>() == nullptr) {
        ReportMissing("RectTransform on the currency icon template; no currency icon flies");
        icon->SetActive(false);
        return nullptr;
    }
    return icon;
}

void CurrencyAnimationManager::SpawnFloatingUi(bool isMoney) {
    StatsUiReferences* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    const engine::Ref<engine::RectTransform> target =
        isMoney ? hud->coinRectTransform : hud->youtubeRectTransform;
    engine::GameObject* icon = TakeIcon(*hud, IconSprite(isMoney));
    if (icon == nullptr) {
        return;
    }
    const engine::Ref<engine::RectTransform> rect(icon->GetComponent<engine::RectTransform>());
    // The tween gets no start value, only a getter for the current position, so the icon has to be
    // in place before MoveTo is called.
    rect->anchoredPosition = startPosition;
    icon->SetActive(true);
    // Each icon draws its own duration, which spreads a burst launched in one frame: with 0.5 and
    // 1.0 the icons land between half a second and a second later.
    const float duration = engine::Random::Shared().Range(animationDurationMin, animationDurationMax);
    // The counter's position is read once, at launch; an icon does not follow a counter that moves
    // during the flight.
    MoveTo(rect, target->position(), duration).SetEase(animationEase).OnComplete(Deactivate(rect));
}

// First half of a spending icon: it hops from wherever it is onto the coin counter, and the
// completion handler starts the fall.
void CurrencyAnimationManager::ShowReduceMoneyEffect() {
    StatsUiReferences* hud = Hud();
    if (hud == nullptr) {
        return;
    }
    engine::GameObject* icon = TakeIcon(*hud, IconSprite(true));
    if (icon == nullptr) {
        return;
    }
    const engine::Ref<engine::RectTransform> rect(icon->GetComponent<engine::RectTransform>());
    // The handler holds handles instead of raw pointers, since this component or the icon may be
    // gone by the time the hop ends.
    const engine::Ref<CurrencyAnimationManager> self(this);
    MoveTo(rect, hud->coinRectTransform->position(), kReduceAppearDuration).OnComplete([self, rect] {
        if (self && rect) {
            self->DropIcon(*rect);
        }
    });
}

void CurrencyAnimationManager::DropIcon(engine::RectTransform& icon) {
    icon.gameObject().SetActive(true);
    const float duration =
        engine::Random::Shared().Range(reduceAnimationDurationMin, reduceAnimationDurationMax);
    // Taking over the icon's x makes the fall vertical: an icon at (300, 800) with a target y of
    // -200 ends at (300, -200). These are anchored coordinates, unlike the canvas positions MoveTo
    // works in.
    reduceTargetPosition = glm::vec2(icon.anchoredPosition.x, reduceTargetPosition.y);
    const engine::Ref<engine::RectTransform> rect(&icon);
    engine::Tweens::Manager()
        .To(
            rect, [rect] { return rect->anchoredPosition; },
            [rect](const glm::vec2& position) { rect->anchoredPosition = position; }, reduceTargetPosition,
            duration)
        .SetEase(reduceAnimationEase)
        .OnComplete(Deactivate(rect));
}

void CurrencyAnimationManager::ReduceCurrencyEffect() {
    // The icons start together from the same counter and drift apart only through their random
    // fall times.
    for (int32_t i = 0; i < reduceMaxAmountEffect; ++i) {
        ShowReduceMoneyEffect();
    }
}

void CurrencyAnimationManager::Reflect(engine::Reflector<CurrencyAnimationManager>& r) {
    // `commentFloatingSo` is required because IconSprite dereferences it unchecked.
    r.Field("startPosition", &CurrencyAnimationManager::startPosition)
        .Field("animationDurationMax", &CurrencyAnimationManager::animationDurationMax)
        .Min(0)
        .Field("animationDurationMin", &CurrencyAnimationManager::animationDurationMin)
        .Min(0)
        .Field("animationEase", &CurrencyAnimationManager::animationEase)
        .Field("maxAmountEffect", &CurrencyAnimationManager::maxAmountEffect)
        .Min(0)
        .Field("commentFloatingSo", &CurrencyAnimationManager::commentFloatingSo)
        .Required()
        .Field("reduceTargetPosition", &CurrencyAnimationManager::reduceTargetPosition)
        .Field("reduceAnimationDurationMax", &CurrencyAnimationManager::reduceAnimationDurationMax)
        .Min(0)
        .Field("reduceAnimationDurationMin", &CurrencyAnimationManager::reduceAnimationDurationMin)
        .Min(0)
        .Field("reduceAnimationEase", &CurrencyAnimationManager::reduceAnimationEase)
        .Field("reduceMaxAmountEffect", &CurrencyAnimationManager::reduceMaxAmountEffect)
        .Min(0);
}
