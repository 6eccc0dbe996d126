/*
 * Works out the drawn colour afresh on each call, so a change to an enclosing group shows at once
 * and `color` itself stays as set.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color drawn = color;
    drawn.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return drawn;
}

void Graphic::Reflect(Reflector<Graphic>& r) {
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
