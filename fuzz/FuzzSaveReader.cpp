// Feeds arbitrary bytes to everything that reads a saved-game file: the decipher step and the JSON
// reader, on the raw bytes and on whatever deciphers. Beyond "no crash", it checks that a record that
// reads writes back to itself and that any name writes as JSON that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "core/DataDecryptor.h"
#include "core/DataEncryptor.h"
#include "core/GameInformationJson.h"
#include "core/Utf8.h"

namespace {

const std::string kKey = "fuzz pass phrase";

void ReadAndRewrite(const std::string& text) {
    GameInformation info;
    std::string error;
    if (!GameInformationJson::Read(text, info, error)) {
        Check(!error.empty());
        return;
    }
    const std::string written = GameInformationJson::Write(info);
    GameInformation back;
    Check(GameInformationJson::Read(written, back, error));
    Check(back == info);
    Check(GameInformationJson::Write(back) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    ReadAndRewrite(input);

    std::string plain;
    std::string error;
    if (DataDecryptor::Decrypt(input, kKey, plain, error)) {
        Check(Utf8::IsValid(plain));
        ReadAndRewrite(plain);
    } else {
        Check(!error.empty());
    }

    // The bytes as a player name: always valid JSON, and unchanged when they were valid UTF-8.
    GameInformation named;
    named.playerName = input;
    GameInformation back;
    Check(GameInformationJson::Read(GameInformationJson::Write(named), back, error));
    Check(Utf8::IsValid(back.playerName));
    if (Utf8::IsValid(input)) {
        Check(back.playerName == input);
        Check(DataDecryptor::Decrypt(DataEncryptor::Encrypt(input, kKey), kKey, plain, error) &&
              plain == input);
    }
    return 0;
}
