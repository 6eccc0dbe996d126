#pragma once

#include <glm/glm.hpp>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// The scale shake a furniture model plays when it appears.
class ModelSpawnAnimationSo : public engine::DataAsset {
public:
    float duration = 0.5f;
    glm::vec3 strength{0.2f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    engine::Ease ease = engine::Ease::OutQuad;

    static void Reflect(engine::Reflector<ModelSpawnAnimationSo>& r);
};
