#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/WorldService.h"
#include "engine/data/PlayerPrefs.h"

namespace engine {

// The running world's integer preference store, kept in its data folder. Every change is written
// at once (atomically), so a preference is never lost to a crash or a missed save.
class Preferences : public WorldService {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    PlayerPrefs& store();

private:
    static Preferences& Current();
    void Persist();

    std::unique_ptr<PlayerPrefs> _store;
};

}  // namespace engine
