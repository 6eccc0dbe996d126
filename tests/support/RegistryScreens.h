#pragma once

// The screens the apartment's registry must name (the start flow shows and hides them), for test
// scenes that do not exercise those screens themselves. Add kRegistryScreens as a root object and
// kRegistryScreenSlots inside the ReferenceManager component.
inline constexpr const char* kRegistryScreens = R"(
  {"name": "Screens", "children": [
    {"name": "PlayView", "components": [{"type": "View"}]},
    {"name": "NameView", "components": [{"type": "View"}]},
    {"name": "NameField", "components": [{"type": "InputField"}]}]})";

inline constexpr const char* kRegistryScreenSlots =
    R"("playView": "Screens/PlayView", "nameView": "Screens/NameView", "textInputField": "Screens/NameField")";
