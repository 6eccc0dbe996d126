// Feeds arbitrary bytes to what --import-save reads a record with: the check of the text (duplicate
// keys, depth), the JSON reader and the range check. Beyond "no crash", a record that passes must be
// one the plain reader reads the same way, that passes the range check, and that writes back to a
// text that passes again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "core/GameInformationCheck.h"
#include "core/GameInformationJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    GameInformation checked;
    std::string error;
    if (!GameInformationCheck::Read(input, checked, error)) {
        Check(!error.empty());
        Check(error.size() < 600);  // messages quote excerpts, never the whole input
        return 0;
    }
    Check(!GameInformationCheck::CheckText(input));
    Check(!GameInformationCheck::CheckRanges(checked));
    GameInformation plain;
    Check(GameInformationJson::Read(input, plain, error));
    Check(plain == checked);

    const std::string written = GameInformationJson::Write(checked);
    GameInformation back;
    Check(GameInformationCheck::Read(written, back, error));
    Check(back == checked);
    Check(GameInformationJson::Write(back) == written);
    return 0;
}
