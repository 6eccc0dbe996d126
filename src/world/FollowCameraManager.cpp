/*
 * Turns trigger contacts with tagged wall sections into calls that hide or show them. BackWall
 * filters both events alike, so a section is shown again by the same test that hid it.
 */
#include "world/FollowCameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "world/InteriorWalManager.h"

namespace {

InteriorWalManager* BackWall(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(FollowCameraManager::kBackWallTag)) {
        return nullptr;
    }
    // Null for a tagged object without the component, which callers ignore.
    return object.GetComponent<InteriorWalManager>();
}

}  // namespace

void FollowCameraManager::OnTriggerStay(engine::Collider& other) {
    if (InteriorWalManager* wall = BackWall(other)) {
        wall->DisAbleWall();
    }
}

void FollowCameraManager::OnTriggerExit(engine::Collider& other) {
    if (InteriorWalManager* wall = BackWall(other)) {
        wall->EnableWall();
    }
}
