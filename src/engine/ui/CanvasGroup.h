#pragma once

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// Opacity and input switches for a whole subtree. Groups nest: the alpha a widget is drawn with is the
// product of every enabled group from its object up to the root, and one group saying no to input or
// raycasts is enough to take the subtree out.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Reflect(Reflector<CanvasGroup>& r);

    // Over `object` and its ancestors; alpha is clamped to 0..1 per group.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
