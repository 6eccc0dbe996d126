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
// clang-format on

PageTextEdits& Connected() {
    static PageTextEdits edits;
    return edits;
}

}  // namespace

extern "C" {

// The page calls these through Module.ccall; the returned text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* creator_life_edit_text(int deletes, const char* typed) {
    static std::string text;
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
    const std::string copy(text);
    TellPage(typing ? 1 : 0, copy.c_str());
}

#else

void ConnectPageText(PageTextEdits /*edits*/) {}

void ShowPageText(bool /*typing*/, std::string_view /*text*/) {}

#endif

}  // namespace engine::platform
