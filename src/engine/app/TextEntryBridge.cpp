/*
 * Compares UiInput's state with what was last reported, so the callbacks fire only on changes, and
 * sends outside edits back through the same UiInput.
 */
#include "engine/app/TextEntryBridge.h"

#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"

namespace engine {

void TextEntryBridge::Update() {
    UiInput& ui = _world.Service<UiInput>();
    if (_place) {
        std::vector<platform::PageField> fields;
        for (const Rect& box : ui.TappableFields()) {
            fields.push_back({box.min, box.max});
        }
        if (fields != _placed) {
            _placed = std::move(fields);
            _place(_placed);
        }
    }
    InputField* field = ui.focused();
    // Text changing inside the same field is not reported here; Edit returns the new text to its
    // caller instead.
    if (field == _shown.Get()) {
        return;
    }
    _shown = Ref<InputField>(field);
    if (_show) {
        _show(field != nullptr, field != nullptr ? std::string_view(field->text) : std::string_view());
    }
}

std::string TextEntryBridge::Edit(int deletes, std::string_view typed) {
    UiInput& ui = _world.Service<UiInput>();
    // Stops early once Backspace returns false; a zero or negative count removes nothing.
    for (int i = 0; i < deletes && ui.Backspace(); ++i) {
    }
    if (!typed.empty()) {
        ui.TypeText(typed);
    }
    const InputField* field = ui.focused();
    return field != nullptr ? field->text : std::string();
}

void TextEntryBridge::Submit() {
    _world.Service<UiInput>().Submit();
}

}  // namespace engine
