#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {

// Something drawn on a canvas over its RectTransform: the shared part of images and texts. Only a
// graphic with `raycastTarget` can catch the pointer.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Reflect(Reflector<Graphic>& r);

    // The colour to draw with: `color` with its alpha multiplied by the enclosing groups.
    Color DrawColor() const;

protected:
    Graphic() = default;
};

}  // namespace engine
