/*
 * Activates the camera entries of one type and deactivates the rest in a single pass.
 */
#include "world/CameraSwitch.h"

#include "engine/core/GameObject.h"

engine::Ref<CameraTypeReference> CameraSwitch::Activate(
    const std::vector<engine::Ref<CameraTypeReference>>& entries, CameraType type,
    engine::Ref<CameraTypeReference> current) {
    for (const engine::Ref<CameraTypeReference>& entry : entries) {
        CameraTypeReference* reference = entry.Get();
        if (reference == nullptr) {
            continue;
        }
        const bool wanted = reference->cameraType == type;
        reference->gameObject().SetActive(wanted);
        if (wanted) {
            // With Follow, Sit and Food listed and Sit wanted, this runs for the second entry
            // only.
            current = entry;
        }
    }
    return current;
}
