/*
 * Carries text entry between the game and the page in both directions. Calls from the page reach
 * the callbacks that ConnectPageText stored last, through the exported functions. Focus changes
 * and field places go out through hooks on Module, and a hook the page has not defined is skipped.
 * Outside the browser the public functions do nothing.
 */
#include "engine/platform/PageText.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {

// clang-format off
EM_JS(void, TellPage, (int typing, const char* text), {
    if (typeof Module["onTextEntry"] === "function") {
        Module["onTextEntry"](typing !== 0, UTF8ToString(text));
    }
});

// Each field as four floats: left, bottom, right, top.
EM_JS(void, TellPageFields, (const float* corners, int count), {
    if (typeof Module["onTextFields"] === "function") {
        var fields = [];
        for (var i = 0; i < count; i++) {
            // HEAPF32 is indexed in floats, not bytes: corners at byte 4096 with i = 1 gives 1024
            // + 4 = 1028.
            var at = (corners >> 2) + i * 4;
            fields.push({left: HEAPF32[at], bottom: HEAPF32[at + 1], right: HEAPF32[at + 2], top: HEAPF32[at + 3]});
        }
        Module["onTextFields"](fields);
    }
});
// clang-format on

PageTextEdits& Connected() {
    // Built on first use, so a page call before ConnectPageText finds empty functions.
    static PageTextEdits edits;
    return edits;
}

}  // namespace

extern "C" {

// The page calls these through Module.ccall; the returned text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* creator_life_edit_text(int deletes, const char* typed) {
    static std::string text;
    // A null `typed` becomes "", as a string_view cannot be made from null.
    text = Connected().edit ? Connected().edit(deletes, typed != nullptr ? typed : "") : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void creator_life_submit_text() {
    if (Connected().submit) {
        Connected().submit();
    }
}

}  // extern "C"

void ConnectPageText(PageTextEdits edits) {
    Connected() = std::move(edits);
}

void ShowPageText(bool typing, std::string_view text) {
    // A string_view need not end in a zero, which UTF8ToString relies on.
    const std::string copy(text);
    TellPage(typing ? 1 : 0, copy.c_str());
}

void PlacePageFields(const std::vector<PageField>& fields) {
    std::vector<float> corners;
    corners.reserve(fields.size() * 4);
    for (const PageField& field : fields) {
        corners.insert(corners.end(), {field.min.x, field.min.y, field.max.x, field.max.y});
    }
    TellPageFields(corners.data(), static_cast<int>(fields.size()));
}

#else

void ConnectPageText(PageTextEdits /*edits*/) {}

void ShowPageText(bool /*typing*/, std::string_view /*text*/) {}

void PlacePageFields(const std::vector<PageField>& /*fields*/) {}

#endif

}  // namespace engine::platform
