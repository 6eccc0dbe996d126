#include "engine/app/HeadlessRunner.h"

#include "engine/core/Log.h"

namespace engine {

HeadlessRunner::HeadlessRunner(WorldSettings settings, const std::function<void(World&)>& registerGame)
    : _world(std::make_unique<World>(std::move(settings))) {
    if (registerGame) {
        registerGame(*_world);
    }
}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::LoadScene(const std::string& name, std::string* error) {
    std::string report;
    const bool loaded = _world->LoadSceneNow(name, report);
    if (error != nullptr) {
        *error = report;
    }
    return loaded;
}

void HeadlessRunner::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        _world->Step(seconds);
    }
}

}  // namespace engine
