/*
 * Switches the street's cameras by type. The two named methods go through ActiveCamera, which
 * gives CameraSwitch::Activate the registry's cameras and the current one, and keeps the result as
 * the current one for the next switch. The registry is fetched in Start, so a switch requested
 * earlier only logs an error.
 */
#include "world/OutdoorCameraManager.h"

#include "core/OutDoorReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "world/CameraSwitch.h"

void OutdoorCameraManager::Start() {
    _outDoorReferenceManager = OutDoorReferenceManager::Instance;
}

void OutdoorCameraManager::ActiveCamera(CameraType type) {
    OutDoorReferenceManager* registry = _outDoorReferenceManager.Get();
    if (registry == nullptr) {
        engine::Log::Error("OutdoorCameraManager on \"" + gameObject().Path() +
                           "\": no street registry to switch cameras with");
        return;
    }
    _cameraTypeReference = CameraSwitch::Activate(registry->cameraReferences, type, _cameraTypeReference);
}

void OutdoorCameraManager::ActiveShopCamera() {
    ActiveCamera(CameraType::PcShop);
}

void OutdoorCameraManager::ActiveFollowCamera() {
    ActiveCamera(CameraType::OutdoorFollow);
}
