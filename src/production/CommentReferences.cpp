/*
 * Ties the member references of the comment game's widget holder to named data fields, so a scene
 * can fill them in and a missing widget is reported at load.
 */
#include "production/CommentReferences.h"

#include "engine/data/FieldCodec.h"

// Required belongs to the field named just before it, so a new widget needs its own call straight
// after its Field.
void CommentReferences::Reflect(engine::Reflector<CommentReferences>& r) {
    r.Field("commentGameView", &CommentReferences::commentGameView)
        .Required()
        .Field("nameText", &CommentReferences::nameText)
        .Required()
        .Field("commentText", &CommentReferences::commentText)
        .Required()
        .Field("videoIcon", &CommentReferences::videoIcon)
        .Required()
        .Field("filledImage", &CommentReferences::filledImage)
        .Required()
        .Field("likeButton", &CommentReferences::likeButton)
        .Required()
        .Field("deleteButton", &CommentReferences::deleteButton)
        .Required()
        .Field("commentAmountText", &CommentReferences::commentAmountText)
        .Required()
        .Field("floatingParent", &CommentReferences::floatingParent)
        .Required()
        .Field("videoThumb", &CommentReferences::videoThumb)
        .Required()
        .Field("playerNameText", &CommentReferences::playerNameText)
        .Required();
}
