/*
 * Fills a floating label's icon and text, skipping whichever part is unset.
 */
#include "production/CommentFloatingUi.h"

void CommentFloatingUi::SetFloatUi(engine::Ref<engine::Sprite> iconSprite, const std::string& value) {
    if (icon) {
        icon->sprite = iconSprite;
    }
    if (valueText) {
        valueText->text = value;
    }
}
