#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"

// The floating reward labels: the two currency icons and how a label rises.
class CommentFloatingSo : public engine::DataAsset {
public:
    engine::Ref<engine::Sprite> youtubeSprite;
    engine::Ref<engine::Sprite> moneySprite;
    glm::vec2 startPosition{0.0f};
    // Only y is read: the anchored height a label rises to.
    glm::vec2 floatTarget{0.0f};
    float floatDuration = 1.0f;
    engine::Ease floatingEase = engine::Ease::OutQuad;

    static void Reflect(engine::Reflector<CommentFloatingSo>& r);
};
