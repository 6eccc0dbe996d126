#pragma once

#include <string>

#include "core/SaveCipherLibrary.h"

// The cipher key shared by DataEncryptor and DataDecryptor: MD5 of the pass phrase bytes, used as a
// two-key Triple DES key. Wiped on destruction.
class SaveCipherKey {
public:
    explicit SaveCipherKey(const std::string& hashKey);
    ~SaveCipherKey();
    SaveCipherKey(const SaveCipherKey&) = delete;
    SaveCipherKey& operator=(const SaveCipherKey&) = delete;

    bool IsValid() const { return _valid; }
    const SaveCipherLibrary::Digest& Bytes() const { return _bytes; }

private:
    SaveCipherLibrary::Digest _bytes{};
    bool _valid = false;
};
