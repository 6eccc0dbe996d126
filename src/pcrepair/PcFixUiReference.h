#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class Button;
class View;
}  // namespace engine

// The repair scene's buttons and its game-over view.
class PcFixUiReference : public engine::Component {
public:
    engine::Ref<engine::Button> gameExitButton;
    engine::Ref<engine::View> gameOverView;
    engine::Ref<engine::Button> gameOverOkButton;

    static void Reflect(engine::Reflector<PcFixUiReference>& r);
};
