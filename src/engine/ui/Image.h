#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumTraits<ImageType> {
    static constexpr std::array names{"Simple", "Filled"};
};
template <>
struct EnumTraits<FillMethod> {
    static constexpr std::array names{"Horizontal", "Vertical", "Radial360"};
};

// A sprite (or a plain colour when it has none) stretched over its rectangle. A Filled image shows
// only the `fillAmount` part of it: the need bars and progress bars.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    // Not 'type': that key names the component in authored data.
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Drawing only: rounded corners and a soft drop shadow below the image, in canvas units.
    float cornerRadius = 0.0f;
    float shadow = 0.0f;

    static void Reflect(Reflector<Image>& r);

    // Always within 0..1, whatever was authored or set; not-a-number reads as 0.
    float fillAmount() const { return Clamp(_fillAmount); }
    void SetFillAmount(float amount) { _fillAmount = Clamp(amount); }

private:
    static float Clamp(float amount);

    float _fillAmount = 1.0f;
};

}  // namespace engine
