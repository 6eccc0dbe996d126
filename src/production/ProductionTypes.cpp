#include "production/ProductionTypes.h"

#include "engine/data/Reflection.h"
#include "production/CommentFloatingSo.h"
#include "production/CommentFloatingUi.h"
#include "production/PublishUiReference.h"
#include "production/TableManager.h"
#include "production/VideoPercentageManager.h"
#include "production/VideoPercentageSo.h"

void RegisterProductionTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<CommentFloatingUi>("CommentFloatingUi");
    types.RegisterComponent<TableManager>("TableManager");
    types.RegisterComponent<PublishUiReference>("PublishUiReference");
    types.RegisterComponent<VideoPercentageManager>("VideoPercentageManager");
    types.RegisterAsset<VideoPercentageSo>("VideoPercentageSo");
    types.RegisterAsset<CommentFloatingSo>("CommentFloatingSo");
}
