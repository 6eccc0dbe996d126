#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// In the browser a real editable element of the page stands in for the game's focused input field:
// a phone opens its keyboard only for one, and a keyboard's composition (IME) ends in it. The page
// hands its changes over as edits at the end of the text, the only place the game's caret goes.
struct PageTextEdits {
    // Removes `deletes` characters from the end, then types `typed`; returns the field's text after,
    // which the page's element then shows (the field may refuse what does not fit).
    std::function<std::string(int deletes, std::string_view typed)> edit;
    // The keyboard's Enter: ends the edit.
    std::function<void()> submit;
};

// Lets the page call in; empty functions stop it. Nothing calls them on the desktop.
void ConnectPageText(PageTextEdits edits);

// Tells the page a field took the focus (with its text) or let it go, so it focuses or lets go of
// its element. Does nothing on the desktop.
void ShowPageText(bool typing, std::string_view text);

// A field a tap would focus, in drawable pixels from the bottom-left.
struct PageField {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool operator==(const PageField&) const = default;
};

// Tells the page where the fields a tap would focus lie: a strict phone (iOS Safari) opens its
// keyboard only for a focus made inside the touch's own handler, a frame before the game sees the
// tap, so the page must know the places itself. Does nothing on the desktop.
void PlacePageFields(const std::vector<PageField>& fields);

}  // namespace engine::platform
