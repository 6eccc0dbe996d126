/*
 * Holds the widgets of the comment game in one place and has no behaviour of its own;
 * CommentGameManager reaches them through its References method.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

// The comment game's widgets.
class CommentReferences : public engine::Component {
public:
    engine::Ref<engine::View> commentGameView;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> commentText;
    engine::Ref<engine::Image> videoIcon;
    engine::Ref<engine::Image> filledImage;
    // CommentGameManager remembers the button it added a listener to, so replacing this reference
    // later does not move the listener.
    engine::Ref<engine::Button> likeButton;
    engine::Ref<engine::Button> deleteButton;
    engine::Ref<engine::Text> commentAmountText;
    engine::Ref<engine::RectTransform> floatingParent;
    engine::Ref<engine::Image> videoThumb;
    engine::Ref<engine::Text> playerNameText;

    static void Reflect(engine::Reflector<CommentReferences>& r);
};
