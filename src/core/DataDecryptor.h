#pragma once

#include <string>

// Reverses DataEncryptor: strict Base64, Triple DES ECB with the MD5 of the key, PKCS#7 padding
// checked, and the result must be UTF-8.
class DataDecryptor {
public:
    // On failure `error` names the cause (bad Base64, bad cipher text length, bad padding, not UTF-8)
    // and `output` is left as it was. The key never appears in the error.
    static bool Decrypt(const std::string& input, const std::string& hashKey, std::string& output,
                        std::string& error);
};
