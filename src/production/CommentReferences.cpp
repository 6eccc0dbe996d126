#include "production/CommentReferences.h"

#include "engine/data/FieldCodec.h"

void CommentReferences::Reflect(engine::Reflector<CommentReferences>& r) {
    r.Field("commentGameView", &CommentReferences::commentGameView)
        .Field("nameText", &CommentReferences::nameText)
        .Field("commentText", &CommentReferences::commentText)
        .Field("videoIcon", &CommentReferences::videoIcon)
        .Field("filledImage", &CommentReferences::filledImage)
        .Field("likeButton", &CommentReferences::likeButton)
        .Field("deleteButton", &CommentReferences::deleteButton)
        .Field("commentAmountText", &CommentReferences::commentAmountText)
        .Field("floatingParent", &CommentReferences::floatingParent)
        .Field("videoThumb", &CommentReferences::videoThumb)
        .Field("playerNameText", &CommentReferences::playerNameText);
}
