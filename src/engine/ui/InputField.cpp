/*
 * Edits a UTF-8 string at its end and keeps labels, listeners and the UiInput service in step with
 * it. Typed text and SetText both pass through Append, which decodes, filters and limits it; they
 * and Backspace then finish in Changed, which notifies only if the text differs. Focus is held
 * twice, in `_focused` and in UiInput, so the methods that change one also tell the other. Unfocus
 * raises `onEndEdit`, while OnDisable drops the focus without it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at the start of `bytes`, 0 when it is not one (bad lead byte,
// truncated, overlong, surrogate or beyond U+10FFFF). `codePoint` gets its value.
size_t DecodeOne(std::string_view bytes, char32_t& codePoint) {
    // Reads the first byte unchecked, so `bytes` must not be empty; Append's loop condition sees
    // to that.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    size_t length = 0;
    char32_t value = 0;
    // The least value that needs this many bytes. The bytes C0 80 decode to 0, below 0x80, and are
    // refused as overlong.
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

}  // namespace

// Counts the bytes that start a character, which is exact only for valid UTF-8: a two-byte letter
// counts once.
size_t InputField::CountCharacters(std::string_view utf8) {
    size_t count = 0;
    for (const char byte : utf8) {
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    }
    return count;
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool InputField::Focus() {
    if (!IsInteractable()) {
        return false;
    }
    // Focusing a field that already has the focus succeeds without telling UiInput again.
    if (!_focused) {
        _focused = true;
        gameObject().world().Service<UiInput>().SetFocused(this);
    }
    return true;
}

void InputField::Unfocus() {
    if (!_focused) {
        return;
    }
    // Cleared before the calls below, so an Unfocus() made from an `onEndEdit` handler returns at
    // once and the event does not fire twice.
    _focused = false;
    gameObject().world().Service<UiInput>().ClearFocused(this);
    onEndEdit.Invoke();
}

void InputField::OnDisable() {
    // A field that goes away mid-edit is dropped quietly; nobody confirmed anything.
    if (_focused) {
        _focused = false;
        gameObject().world().Service<UiInput>().ClearFocused(this);
    }
}

bool InputField::Append(std::string& target, std::string_view utf8) const {
    size_t characters = CountCharacters(target);
    bool added = false;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const size_t length = DecodeOne(utf8, codePoint);
        if (length == 0) {
            // Skips a single byte and tries again from the next one, so a broken sequence does not
            // take the valid characters after it along.
            utf8.remove_prefix(1);
            continue;
        }
        const bool control = codePoint < 0x20 || codePoint == 0x7F;
        // Control characters are dropped before the limit is tested and do not count. With a limit
        // of 3 and "ab" in the target, "c", a newline and "d" give "abc".
        if (!control) {
            if (characterLimit > 0 && characters >= static_cast<size_t>(characterLimit)) {
                break;
            }
            target.append(utf8.substr(0, length));
            ++characters;
            added = true;
        }
        utf8.remove_prefix(length);
    }
    return added;
}

void InputField::Changed(std::string before) {
    // Typing into a full field changes nothing and so stays silent. When there is a change, the
    // labels are updated before the handlers run.
    if (before != text) {
        RefreshLabels();
        onValueChanged.Invoke();
    }
}

bool InputField::Type(std::string_view utf8) {
    if (!_focused || !IsInteractable()) {
        return false;
    }
    std::string before = text;
    Append(text, utf8);
    Changed(std::move(before));
    // True means the field took the input, even if every character was dropped.
    return true;
}

bool InputField::Backspace() {
    if (!_focused || !IsInteractable()) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    std::string before = text;
    // Steps back to the first byte of the last character. For the bytes 61 C3 A9, cut goes from 2
    // to 1 and the erase leaves 61.
    size_t cut = text.size() - 1;
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) {
        --cut;
    }
    text.erase(cut);
    Changed(std::move(before));
    return true;
}

bool InputField::Submit() {
    if (!_focused || !IsInteractable()) {
        return false;
    }
    Unfocus();
    return true;
}

// Needs neither focus nor interactability. The old text is compared with the final one, so setting
// the same text again raises no event.
void InputField::SetText(std::string_view value) {
    std::string before = text;
    text.clear();
    Append(text, value);
    Changed(std::move(before));
}

// Also runs on every LateUpdate, so a direct write to `text` reaches the labels without an event.
void InputField::RefreshLabels() {
    if (Text* label = textComponent.Get()) {
        label->text = text;
    }
    if (Text* hint = placeholder.Get()) {
        hint->SetEnabled(text.empty());
    }
}

void InputField::Reflect(Reflector<InputField>& r) {
    r.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Min(0)
        .Field("interactable", &InputField::interactable)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

}  // namespace engine
