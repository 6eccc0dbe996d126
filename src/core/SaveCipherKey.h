#pragma once

#include <array>
#include <string>

// The cipher key shared by DataEncryptor and DataDecryptor: MD5 of the pass phrase bytes, used as a
// two-key Triple DES key. Wiped on destruction.
class SaveCipherKey {
public:
    explicit SaveCipherKey(const std::string& hashKey);
    ~SaveCipherKey();
    SaveCipherKey(const SaveCipherKey&) = delete;
    SaveCipherKey& operator=(const SaveCipherKey&) = delete;

    bool IsValid() const { return _valid; }
    const unsigned char* Bytes() const { return _bytes.data(); }

private:
    std::array<unsigned char, 16> _bytes{};
    bool _valid = false;
};
