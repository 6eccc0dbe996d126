#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A pooled floating label: an icon and a value beside it.
class CommentFloatingUi : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> valueText;

    static void Reflect(engine::Reflector<CommentFloatingUi>& r);

    void SetFloatUi(engine::Ref<engine::Sprite> iconSprite, const std::string& value);
};
