/*
 * Gives static access to the integer preferences of the current world, found through its service.
 * SetInt and DeleteKey write the whole store right after the change; if that fails, the error is
 * logged and the change stays in memory.
 */
#include "engine/data/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Preferences& Preferences::Current() {
    return World::Get().Service<Preferences>();
}

PlayerPrefs& Preferences::store() {
    // Created on first use, when the world's settings supply the folder, so a load problem is
    // logged once for each service.
    if (!_store) {
        _store = std::make_unique<PlayerPrefs>(World::Get().settings().dataFolder);
        if (!_store->LoadError().empty()) {
            Log::Warning("Preferences: " + _store->LoadError());
        }
    }
    return *_store;
}

void Preferences::Persist() {
    std::string error;
    if (!store().Save(error)) {
        Log::Error("Preferences could not be saved: " + error);
    }
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Current().store().GetInt(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Preferences& preferences = Current();
    preferences.store().SetInt(key, value);
    preferences.Persist();
}

bool Preferences::HasKey(std::string_view key) {
    return Current().store().HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& preferences = Current();
    preferences.store().DeleteKey(key);
    preferences.Persist();
}

}  // namespace engine
