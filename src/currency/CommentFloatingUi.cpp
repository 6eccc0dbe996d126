#include "currency/CommentFloatingUi.h"

#include "engine/data/FieldCodec.h"

void CommentFloatingUi::SetFloatUi(engine::Ref<engine::Sprite> iconSprite, const std::string& value) {
    if (icon) {
        icon->sprite = iconSprite;
    }
    if (valueText) {
        valueText->text = value;
    }
}

void CommentFloatingUi::Reflect(engine::Reflector<CommentFloatingUi>& r) {
    r.Field("icon", &CommentFloatingUi::icon).Field("valueText", &CommentFloatingUi::valueText);
}
