#include "production/CommentGameManager.h"

#include "core/ReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "production/MiniGameManager.h"

void CommentGameManager::Reflect(engine::Reflector<CommentGameManager>&) {}

void CommentGameManager::Awake() {}
void CommentGameManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}
void CommentGameManager::OnDestroy() {}
void CommentGameManager::StartCommentGame() {}
void CommentGameManager::StopCommentGame() {}
void CommentGameManager::OnLikeButtonCLicked() {}
void CommentGameManager::OnDeleteButtonCLicked() {}
