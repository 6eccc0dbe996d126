#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameInformation.h"

// Whether a record from outside the game (an imported file) is one the game itself could have
// written. Loading a save repairs what it can; a record that is to replace the player's save is
// refused instead, so nothing the game would have to repair ever lands on disk.
class GameInformationCheck {
public:
    static constexpr size_t kMaxNameCharacters = GameInformation::kMaxNameCharacters;
    // The record nests two levels; anything far deeper is not a record.
    static constexpr size_t kMaxDepth = 16;

    // The first field found wrong: its path in the file ("playerInfo.foodFillAmount") and why.
    struct Problem {
        std::string key;
        std::string reason;

        std::string Message() const;
    };

    // Needs from 0 to 1, a known level state, counts and indices not below 0, and a name the name
    // field could have produced.
    static std::optional<Problem> CheckRanges(const GameInformation& info);

    // A key given twice in one object, at any depth (a JSON reader silently keeps the last), nesting
    // beyond kMaxDepth, or text that is not JSON.
    static std::optional<Problem> CheckText(std::string_view text);

    // Both checks around GameInformationJson::Read; on failure `out` is left as it was and `error`
    // names the key. Never throws.
    static bool Read(std::string_view text, GameInformation& out, std::string& error);
};
