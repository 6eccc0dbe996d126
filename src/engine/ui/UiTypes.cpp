/*
 * Binds the UI component classes to text names in the shared type registry, so that code holding
 * just a name can reach the matching type.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // Scenes refer to a component by this string, not by the C++ class name, so changing one
    // breaks scenes that use the old name.
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<Image>("Image");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<InputField>("InputField");
    registry.RegisterComponent<View>("View");
    registry.RegisterComponent<Joystick>("Joystick");
    registry.RegisterComponent<ShineEffect>("ShineEffect");
}

}  // namespace engine
