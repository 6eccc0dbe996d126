#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text entry. A press focuses it (UiInput), typing goes to the focused field, and the
// edit ends on Submit (Enter), on a press anywhere else, or on Unfocus; `onEndEdit` fires then and
// the game reads `text`. The caret is always at the end.
//
// `text` is kept valid UTF-8: typed bytes that are not are dropped, as are control characters, and
// Backspace removes a whole character. `characterLimit` (0: none) counts characters (code points),
// not bytes.
class InputField : public Component, public PointerTarget {
public:
    std::string text;
    int characterLimit = 0;
    bool interactable = true;
    // Optional labels: `textComponent` shows `text`; `placeholder` is shown only while `text` is empty.
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Action onValueChanged;
    Action onEndEdit;

    static void Reflect(Reflector<InputField>& r);

    // False (and nothing happens) when the field cannot be used.
    bool Focus();
    // Ends the edit if the field was focused.
    void Unfocus();
    bool IsFocused() const { return _focused; }

    // Each returns false and changes nothing unless the field is focused and usable.
    bool Type(std::string_view utf8);
    bool Backspace();
    // Ends the edit, as Enter does.
    bool Submit();

    // Sets the text from code: cleaned and cut to the limit like typing, `onValueChanged` when it changed.
    void SetText(std::string_view value);

    static size_t CountCharacters(std::string_view utf8);

    bool IsInteractable() const override;
    void OnPointerClick() override { Focus(); }

protected:
    void OnDisable() override;
    void LateUpdate() override { RefreshLabels(); }

private:
    // Appends what fits of `utf8` to `target`; returns whether anything was added.
    bool Append(std::string& target, std::string_view utf8) const;
    void Changed(std::string before);
    void RefreshLabels();

    bool _focused = false;
};

}  // namespace engine
