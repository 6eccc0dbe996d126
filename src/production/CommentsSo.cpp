/*
 * Binds the comment game's content to named data fields and checks it on load, so that a game does
 * not run out of comments or names halfway. Validate reports both problems separately, so one load
 * can show both.
 */
#include "production/CommentsSo.h"

#include <algorithm>
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void CommentInfo::Reflect(engine::Reflector<CommentInfo>& r) {
    r.Field("isNice", &CommentInfo::isNice).Field("comment", &CommentInfo::comment).Required();
}

void CommenterNames::Reflect(engine::Reflector<CommenterNames>& r) {
    r.Field("commenterName", &CommenterNames::commenterName).Required();
}

void CommentsSo::Reflect(engine::Reflector<CommentsSo>& r) {
    // The bar grows by 1 / totalNumberOfComments per answer.
    r.Field("totalNumberOfComments", &CommentsSo::totalNumberOfComments).Min(1);
    r.Field("commentsList", &CommentsSo::commentsList);
    r.Field("commenterList", &CommentsSo::commenterList);
}

void CommentsSo::Validate(engine::LoadContext& context) const {
    if (commentsList.empty()) {
        context.FieldError("commentsList", "a comment game needs at least one comment to show");
    }
    // The clamp to 0 comes before the cast because a negative count turned into size_t would
    // become huge. With totalNumberOfComments 5 and 3 names, 3 < 5 reports an error; 5 names pass.
    if (commenterList.size() < static_cast<size_t>(std::max(totalNumberOfComments, 0))) {
        context.FieldError("commenterList", "holds " + std::to_string(commenterList.size()) +
                                                " names but totalNumberOfComments is " +
                                                std::to_string(totalNumberOfComments) +
                                                "; a game gives every comment a name of its own");
    }
}
