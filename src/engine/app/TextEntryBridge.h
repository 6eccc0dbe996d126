#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class InputField;
class World;

// Carries typing between the game's focused input field and an editor outside the game (the
// page's editable element in the browser, which a phone opens its keyboard for). Each frame it
// tells `show` when a field took the focus (with its text) or let it go; the editor hands back
// edits at the end of the text, where the field's caret always is.
class TextEntryBridge {
public:
    using Show = std::function<void(bool typing, std::string_view text)>;

    TextEntryBridge(World& world, Show show) : _world(world), _show(std::move(show)) {}

    // After each step: tells `show` if the focused field changed since the last call.
    void Update();
    // Removes `deletes` characters from the end of the focused field, then types `typed`; returns
    // the field's text after, or an empty text when no field is focused.
    std::string Edit(int deletes, std::string_view typed);
    // Ends the focused field's edit, as Enter does.
    void Submit();

private:
    World& _world;
    Show _show;
    Ref<InputField> _shown;
};

}  // namespace engine
