/*
 * Keeps lists of enabled virtual cameras and brains, which they join and leave through their
 * enable and disable hooks. After the late updates it drops dead entries, poses the cameras, and
 * only then steps the brains, so a brain reads poses that already match this frame's targets.
 */
#include "engine/camera/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // A repeated Add is ignored; a brain listed twice would be stepped twice a frame and blend at
    // double speed.
    if (std::find(list.begin(), list.end(), Ref<T>(&item)) == list.end()) {
        list.emplace_back(&item);
    }
}
template <class T>
void RemoveWithDead(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& entry) { return entry.Get() == nullptr || entry.Get() == &item; });
}
}  // namespace

void VirtualCameraSystem::Add(VirtualCamera& camera) {
    AddOnce(_cameras, camera);
}
void VirtualCameraSystem::Remove(VirtualCamera& camera) {
    RemoveWithDead(_cameras, camera);
}
void VirtualCameraSystem::Add(CameraBrain& brain) {
    AddOnce(_brains, brain);
}
void VirtualCameraSystem::Remove(CameraBrain& brain) {
    RemoveWithDead(_brains, brain);
}

VirtualCamera* VirtualCameraSystem::Live() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& entry : _cameras) {
        // A camera destroyed this frame reads as null here, before its disable hook has run.
        VirtualCamera* camera = entry.Get();
        if (camera == nullptr) {
            continue;
        }
        // With priority and stamp pairs (10, 1), (10, 3) and (5, 4), the second wins: priority
        // decides before the stamp does.
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationStamp() > best->activationStamp())) {
            best = camera;
        }
    }
    return best;
}

void VirtualCameraSystem::AfterLateUpdate() {
    std::erase_if(_cameras, [](const Ref<VirtualCamera>& entry) { return entry.Get() == nullptr; });
    std::erase_if(_brains, [](const Ref<CameraBrain>& entry) { return entry.Get() == nullptr; });
    // Copies: a handler of a finished blend may switch cameras or brains.
    const std::vector<Ref<VirtualCamera>> cameras = _cameras;
    // Cameras that are not live are posed too, so one that takes over later already stands at its
    // targets.
    for (const Ref<VirtualCamera>& camera : cameras) {
        if (camera) {
            camera->UpdatePose();
        }
    }
    const std::vector<Ref<CameraBrain>> brains = _brains;
    for (const Ref<CameraBrain>& brain : brains) {
        if (brain) {
            // Live() is asked again for each brain, so a switch made by one brain's handler
            // reaches the next brain in the same frame.
            brain->Step(Live());
        }
    }
}

}  // namespace engine
