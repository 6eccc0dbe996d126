#include "world/WorldTypes.h"

#include "engine/data/Reflection.h"
#include "world/CameraManager.h"
#include "world/CameraTypeReference.h"
#include "world/FollowCameraManager.h"
#include "world/InteriorRoofManager.h"
#include "world/InteriorWalManager.h"
#include "world/OutdoorCameraManager.h"
#include "world/SitCameraTransitionSo.h"

void RegisterWorldTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<CameraTypeReference>("CameraTypeReference");
    types.RegisterComponent<CameraManager>("CameraManager");
    types.RegisterComponent<OutdoorCameraManager>("OutdoorCameraManager");
    types.RegisterComponent<FollowCameraManager>("FollowCameraManager");
    types.RegisterComponent<InteriorWalManager>("InteriorWalManager");
    types.RegisterComponent<InteriorRoofManager>("InteriorRoofManager");
    types.RegisterAsset<SitCameraTransitionSo>("SitCameraTransitionSo");
}
