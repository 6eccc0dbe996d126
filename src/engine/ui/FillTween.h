#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace engine {

// Tweens a bar's fill amount to `end` from the fill drawn now, with the default ease. The tween
// belongs to `owner`. Without a bar the tween still runs over the same time, on a value of its own,
// so whatever waits for its end is not cut short.
Tween TweenFillAmount(const Object& owner, const Ref<Image>& bar, float end, float duration);

}  // namespace engine
