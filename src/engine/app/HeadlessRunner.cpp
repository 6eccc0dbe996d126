/*
 * Owns a World and drives it directly, passing scene loading, clicks and typing on to the engine
 * and copying the resulting report out when the caller wants it.
 */
#include "engine/app/HeadlessRunner.h"

#include "engine/ui/UiInput.h"

namespace engine {

HeadlessRunner::HeadlessRunner(WorldSettings settings, const std::function<void(World&)>& registerGame)
    : _world(std::make_unique<World>(std::move(settings))) {
    // Runs in the constructor, so the game's types are registered before LoadScene can be called.
    if (registerGame) {
        registerGame(*_world);
    }
}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::LoadScene(const std::string& name, std::string* error) {
    std::string report;
    const bool loaded = _world->LoadSceneNow(name, report);
    // The report is copied on success too, so callers should judge by the return value and not by
    // whether `error` is empty.
    if (error != nullptr) {
        *error = report;
    }
    return loaded;
}

bool HeadlessRunner::Click(std::string_view objectPath, std::string* error) {
    std::string report;
    const bool clicked = UiInput::ClickByPath(*_world, objectPath, report);
    if (error != nullptr) {
        *error = report;
    }
    return clicked;
}

bool HeadlessRunner::Type(std::string_view objectPath, std::string_view utf8, std::string* error) {
    std::string report;
    const bool typed = UiInput::TypeIntoByPath(*_world, objectPath, utf8, report);
    if (error != nullptr) {
        *error = report;
    }
    return typed;
}

void HeadlessRunner::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        _world->Step(seconds);
    }
}

}  // namespace engine
