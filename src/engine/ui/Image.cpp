#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::Clamp(float amount) {
    return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
