/*
 * Drives the fill through a pair of closures handed to the tween manager, one reading the value
 * and one writing it.
 */
#include "engine/ui/FillTween.h"

#include <memory>

#include "engine/tween/TweenService.h"

namespace engine {

Tween TweenFillAmount(const Object& owner, const Ref<Image>& bar, float end, float duration) {
    // Both closures share this value. It follows each step, so if `bar` stops being valid midway,
    // reads continue from the last value set.
    auto missing = std::make_shared<float>(bar ? bar->fillAmount() : 0.0f);
    return Tweens::Manager().To(
        owner, [bar, missing] { return bar ? bar->fillAmount() : *missing; },
        [bar, missing](float value) {
            *missing = value;
            if (bar) {
                bar->SetFillAmount(value);
            }
        },
        end, duration);
}

}  // namespace engine
