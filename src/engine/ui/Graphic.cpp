#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color drawn = color;
    drawn.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return drawn;
}

}  // namespace engine
