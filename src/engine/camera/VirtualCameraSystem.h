#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// Knows the enabled virtual cameras and the brains, and moves the brains' cameras after the frame's
// updates and late updates, so the view shows where everything ended up this frame.
class VirtualCameraSystem : public WorldService {
public:
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The highest priority enabled camera, the one enabled last among equals; null when none is.
    VirtualCamera* Live() const;

    void AfterLateUpdate() override;

private:
    std::vector<Ref<VirtualCamera>> _cameras;
    std::vector<Ref<CameraBrain>> _brains;
};

}  // namespace engine
