#pragma once

#include <array>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumTraits<TextAlignment> {
    static constexpr std::array names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// A label. `text` may carry the rich-text tags <color=#RRGGBB[AA]>, <b> and <i> (see RichText).
// Labels do not catch the pointer unless asked to, so a caption never steals a press from the button
// beside it.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Lines break at spaces to fit the rectangle's width; off, a line runs on past the edge.
    bool wrap = true;
    // Drawing only: a soft dark copy this far (canvas units) below the text, 0 for none.
    float shadow = 0.0f;

    static void Reflect(Reflector<Text>& r);

    // What the player reads: the text without its tags.
    std::string PlainText() const;
};

}  // namespace engine
