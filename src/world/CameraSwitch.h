#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "world/CameraType.h"
#include "world/CameraTypeReference.h"

// The switching rule both camera managers share.
class CameraSwitch {
public:
    // Walks the whole list in order: every entry of `type` is activated, every other one
    // deactivated. Returns the last entry activated, or `current` when no entry has that type.
    // Missing entries are skipped.
    static engine::Ref<CameraTypeReference> Activate(
        const std::vector<engine::Ref<CameraTypeReference>>& entries, CameraType type,
        engine::Ref<CameraTypeReference> current);
};
