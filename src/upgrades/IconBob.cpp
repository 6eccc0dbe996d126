/*
 * Swings an icon between its rest position and an offset from it, then brings it home. Rest has to
 * run before Start and Stop, because both aim from the position it stores.
 */
#include "upgrades/IconBob.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenService.h"

namespace {

engine::Tween MoveTo(const engine::Ref<engine::GameObject>& icon, const glm::vec3& target, float duration,
                     engine::Ease ease) {
    return engine::Tweens::Manager()
        .To(
            icon, [icon] { return icon->transform().localPosition; },
            [icon](const glm::vec3& position) { icon->transform().localPosition = position; }, target,
            duration)
        .SetEase(ease);
}

}  // namespace

void IconBob::Rest(const engine::Ref<engine::GameObject>& icon) {
    _rest = icon->transform().localPosition;
}

void IconBob::Start(const engine::Ref<engine::GameObject>& icon, const Motion& motion) {
    // Two tweens on the icon would both write its position: whatever moves it now stops first.
    _bob.Kill();
    _back.Kill();
    // From a rest height of 1.0 with an offset of 0.3, the icon swings between 1.0 and 1.3 without
    // end. The target is built on the stored rest, not the present position, so repeated starts
    // cannot climb.
    _bob = MoveTo(icon, _rest + glm::vec3(0.0f, motion.targetOffset, 0.0f), motion.animationDuration,
                  motion.animationEase)
               .SetLoops(-1, engine::LoopType::Yoyo);
}

void IconBob::Stop(const engine::Ref<engine::GameObject>& icon, const Motion& motion) {
    _bob.Kill();
    _back.Kill();
    _back = MoveTo(icon, _rest, motion.animationDuration * 0.5f, motion.animationEase);
}
