#include "world/OutdoorApartmentManager.h"

#include "core/OutDoorReferenceManager.h"
#include "core/SceneTransitionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"

void OutdoorApartmentManager::OnCollisionWithDoorResponse() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->sceneTransitionManager || !sceneInfo) {
        engine::Log::Error("OutdoorApartmentManager on '" + gameObject().Path() +
                           "': no scene transition manager or scene names to go home with");
        return;
    }
    registry->sceneTransitionManager->LoadScene(sceneInfo->indoorScene);
}

void OutdoorApartmentManager::Reflect(engine::Reflector<OutdoorApartmentManager>& r) {
    r.Field("sceneInfo", &OutdoorApartmentManager::sceneInfo).Required();
}
