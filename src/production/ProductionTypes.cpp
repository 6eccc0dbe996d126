/*
 * Enters the video production components and data assets into the engine's type registry under
 * string names, and two methods of the video screens into the table of UI operations. Both tables
 * are shared objects reached through Instance(), so the function takes no arguments and returns
 * nothing. Each name is written out by hand beside its C++ type, so renaming a class leaves its
 * registered name as it was.
 */
#include "production/ProductionTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"
#include "production/BubbleExplosion.h"
#include "production/CommentGameManager.h"
#include "production/CommentReferences.h"
#include "production/CommentsSo.h"
#include "production/EditVideoGameManager.h"
#include "production/EditVideoReferences.h"
#include "production/MiniGameManager.h"
#include "production/PublishUiReference.h"
#include "production/TableManager.h"
#include "production/VideoBubble.h"
#include "production/VideoContentButton.h"
#include "production/VideoEditSo.h"
#include "production/VideoItem.h"
#include "production/VideoItemsSo.h"
#include "production/VideoPercentageManager.h"
#include "production/VideoRecordGameManager.h"
#include "production/VideoTimeline.h"
#include "production/VideoUiManager.h"
#include "production/VideoUiReferences.h"

void RegisterProductionTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<TableManager>("TableManager");
    types.RegisterComponent<PublishUiReference>("PublishUiReference");
    types.RegisterComponent<VideoPercentageManager>("VideoPercentageManager");
    // The desk visit and its three games.
    types.RegisterComponent<MiniGameManager>("MiniGameManager");
    types.RegisterComponent<VideoUiManager>("VideoUiManager");
    types.RegisterComponent<VideoUiReferences>("VideoUiReferences");
    types.RegisterComponent<VideoItem>("VideoItem");
    // Types derived from DataAsset go through RegisterAsset, those derived from Component through
    // RegisterComponent; a new type must take the call that fits its base class.
    types.RegisterAsset<VideoItemsSo>("VideoItemsSo");
    auto& operations = engine::UiOperations::Instance();
    // The string is a key of its own beside the method pointer: after renaming the method only the
    // pointer has to change, and the string can stay.
    operations.Register<VideoUiManager>("OnNameEditButtonClicked", &VideoUiManager::OnNameEditButtonClicked);
    operations.Register<VideoUiManager>("OnNameInputOkButtonClicked",
                                        &VideoUiManager::OnNameInputOkButtonClicked);
    // Recording.
    types.RegisterComponent<VideoRecordGameManager>("VideoRecordGameManager");
    types.RegisterComponent<VideoBubble>("VideoBubble");
    types.RegisterComponent<BubbleExplosion>("BubbleExplosion");
    // Editing.
    types.RegisterComponent<EditVideoGameManager>("EditVideoGameManager");
    types.RegisterComponent<EditVideoReferences>("EditVideoReferences");
    types.RegisterComponent<VideoContentButton>("VideoContentButton");
    types.RegisterComponent<VideoTimeline>("VideoTimeline");
    types.RegisterAsset<VideoEditSo>("VideoEditSo");
    // Comments.
    types.RegisterComponent<CommentGameManager>("CommentGameManager");
    types.RegisterComponent<CommentReferences>("CommentReferences");
    types.RegisterAsset<CommentsSo>("CommentsSo");
}
