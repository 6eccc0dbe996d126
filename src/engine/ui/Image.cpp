/*
 * Limits the fill to 0..1 and registers the image's fields on top of those inherited from Graphic.
 */
#include "engine/ui/Image.h"

#include "engine/data/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::Clamp(float amount) {
    // std::clamp returns NaN unchanged, since its comparisons are all false, so NaN is caught
    // first.
    return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

// `fillAmount` is bound to the raw member, bypassing SetFillAmount; this is why the getter clamps
// too.
void Image::Reflect(Reflector<Image>& r) {
    r.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::imageType)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("shadow", &Image::shadow);
}

}  // namespace engine
