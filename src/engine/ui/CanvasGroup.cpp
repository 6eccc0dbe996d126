/*
 * Answers questions about an object by walking from its own transform up through the parents and
 * folding together the groups met on the way. The three queries share ForEachGroup and differ in
 * the fold: alpha multiplies, the two switches are and-ed. Nothing is cached, so a query costs a
 * walk to the root, and an object without groups gets 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

namespace engine {

namespace {

template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            // A disabled or destroyed group counts as absent: it neither dims nor blocks.
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group != nullptr && group->enabled() && !group->IsDestroyed()) {
                visit(*group);
            }
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // NaN is tested first because std::clamp would let it through. An alpha of 0.5 inside a
        // group of 1.5 gives 0.5 * 1 = 0.5.
        alpha *= std::isnan(group.alpha) ? 0.0f : std::clamp(group.alpha, 0.0f, 1.0f);
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts; });
    return allowed;
}

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
