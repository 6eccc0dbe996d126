/*
 * Supplies a label's text without its tags and registers its data fields by name, after those it
 * inherits from Graphic.
 */
#include "engine/ui/Text.h"

#include "engine/core/RichText.h"
#include "engine/data/FieldCodec.h"

namespace engine {

std::string Text::PlainText() const {
    return RichText::Strip(text);
}

void Text::Reflect(Reflector<Text>& r) {
    r.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shadow", &Text::shadow);
}

}  // namespace engine
