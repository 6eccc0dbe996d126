#pragma once

// The record the crash child saves over and over, and the load both sides use.

#include <cstdint>
#include <optional>
#include <string>

#include "core/DataDecryptor.h"
#include "core/DataEncryptor.h"
#include "core/GameInformationJson.h"
#include "core/SaveFileStore.h"

namespace save_crash {

inline const std::string kKey = "crash test pass phrase";

// Sizes alternate between a few hundred bytes and several pages, so some writes span many blocks.
inline std::string NameFor(int32_t counter) {
    if (counter % 2 == 0) {
        return std::string(6000, static_cast<char>('a' + counter % 26));
    }
    std::string name = std::to_string(counter);
    name.insert(name.begin(), 'n');
    return name;
}

inline std::string EncipheredRecord(int32_t counter) {
    GameInformation g;
    g.levelCount = counter;
    g.totalCoin = counter * 7;
    g.playerName = NameFor(counter);
    return DataEncryptor::Encrypt(GameInformationJson::Write(g), kKey);
}

// A record is whole when its fields agree with its counter. The game cuts a loaded name to what the
// name field takes, so a record it loaded holds only the start of the name it saved.
inline bool IsWhole(const GameInformation& g, size_t nameCharacters = std::string::npos) {
    return g.levelCount > 0 && g.totalCoin == g.levelCount * 7 &&
           g.playerName == NameFor(g.levelCount).substr(0, nameCharacters);
}

struct Loaded {
    std::optional<GameInformation> record;
    int setAside = 0;
    std::string error;
};

// Loads the way the game does: the current file, or the previous one when the current is unreadable.
inline Loaded Load(SaveFileStore& store) {
    Loaded loaded;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<std::string> text;
        if (!store.Read(text, loaded.error) || !text) {
            return loaded;
        }
        std::string json;
        GameInformation g;
        if (DataDecryptor::Decrypt(*text, kKey, json, loaded.error) &&
            GameInformationJson::Read(json, g, loaded.error) && IsWhole(g)) {
            loaded.record = g;
            return loaded;
        }
        std::filesystem::path movedTo;
        ++loaded.setAside;
        if (!store.QuarantineCurrent(movedTo, loaded.error)) {
            return loaded;
        }
    }
    return loaded;
}

}  // namespace save_crash
