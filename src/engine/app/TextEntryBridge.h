#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/PageText.h"

namespace engine {

class InputField;
class World;

// Carries typing between the game's focused input field and an editor outside the game (the
// page's editable element in the browser, which a phone opens its keyboard for). Each frame it
// tells `show` when a field took the focus (with its text) or let it go, and `place` when the
// fields a tap would focus moved, came or went; the editor hands back edits at the end of the
// text, where the field's caret always is.
class TextEntryBridge {
public:
    using Show = std::function<void(bool typing, std::string_view text)>;
    using Place = std::function<void(const std::vector<platform::PageField>& fields)>;

    TextEntryBridge(World& world, Show show, Place place = {})
        : _world(world), _show(std::move(show)), _place(std::move(place)) {}

    // After each step: tells `show` if the focused field changed since the last call, and
    // `place` if the tappable fields did.
    void Update();
    // Removes `deletes` characters from the end of the focused field, then types `typed`; returns
    // the field's text after, or an empty text when no field is focused.
    std::string Edit(int deletes, std::string_view typed);
    // Ends the focused field's edit, as Enter does.
    void Submit();

private:
    World& _world;
    Show _show;
    Place _place;
    Ref<InputField> _shown;
    std::vector<platform::PageField> _placed;
};

}  // namespace engine
