/*
 * Dresses a pooled label with an icon and a text; both widgets are required at load, which is why
 * the setter writes to them unchecked.
 */
#include "currency/CommentFloatingUi.h"

#include "engine/data/FieldCodec.h"

void CommentFloatingUi::SetFloatUi(engine::Ref<engine::Sprite> iconSprite, const std::string& value) {
    icon->sprite = iconSprite;
    valueText->text = value;
}

void CommentFloatingUi::Reflect(engine::Reflector<CommentFloatingUi>& r) {
    r.Field("icon", &CommentFloatingUi::icon)
        .Required()
        .Field("valueText", &CommentFloatingUi::valueText)
        .Required();
}
