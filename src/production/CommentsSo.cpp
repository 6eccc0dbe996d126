/*
 * Describes the comment game's data to the reflection system and adds load checks that a single
 * field's rules cannot express. The checks compare fields of the whole asset, yet report their
 * errors under the list that has to be changed.
 */
#include "production/CommentsSo.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

namespace {

// Adds a check of the whole asset to the field named last, so its error names that field.
void AlsoCheck(engine::Reflector<CommentsSo>& r,
               std::function<void(const CommentsSo&, engine::LoadContext&)> check) {
    // Needs at least one registered field, and must be called before the next Field call, or the
    // check lands on the wrong one.
    engine::FieldInfo& field = r.fields().back();
    field.check = [fieldCheck = field.check, check = std::move(check)](
                      const void* owner, const engine::FieldRules& rules, engine::LoadContext& context) {
        // The check already on the field runs first, so wrapping adds a rule without dropping one;
        // it may be empty.
        if (fieldCheck) {
            fieldCheck(owner, rules, context);
        }
        check(*static_cast<const CommentsSo*>(owner), context);
    };
}

}  // namespace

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
    AlsoCheck(r, [](const CommentsSo& so, engine::LoadContext& context) {
        if (so.commentsList.empty()) {
            context.Error("a comment game needs at least one comment to show");
        }
    });
    r.Field("commenterList", &CommentsSo::commenterList);
    AlsoCheck(r, [](const CommentsSo& so, engine::LoadContext& context) {
        // A negative total is raised to 0 before the cast, since -1 as size_t would be huge and
        // report a false shortage. With a total of 5, 3 names fail and 5 pass.
        if (so.commenterList.size() < static_cast<size_t>(std::max(so.totalNumberOfComments, 0))) {
            context.Error("holds " + std::to_string(so.commenterList.size()) +
                          " names but totalNumberOfComments is " + std::to_string(so.totalNumberOfComments) +
                          "; a game gives every comment a name of its own");
        }
    });
}
