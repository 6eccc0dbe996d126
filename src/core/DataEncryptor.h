#pragma once

#include <string>

// Enciphers the saved-game text: the MD5 of the key bytes is a two-key Triple DES key, ECB mode
// with PKCS#7 padding, then standard Base64 with "=" padding and no line breaks.
class DataEncryptor {
public:
    // A real result is never empty (at least one block); an empty string means the cipher library
    // failed, which the caller must treat as a failed save.
    static std::string Encrypt(const std::string& input, const std::string& hashKey);
};
