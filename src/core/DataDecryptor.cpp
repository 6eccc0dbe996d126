#include "core/DataDecryptor.h"

#include <string_view>

#include "core/SaveCipherKey.h"
#include "core/SaveCipherLibrary.h"
#include "core/Utf8.h"

namespace {

// Far beyond any saved game, and within every length the libraries take.
constexpr size_t kMaxInput = size_t{1} << 30;

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Decoders differ in what they let through (white space, padding in the middle), so the text is
// checked here first: only the alphabet, whole quads, "=" only as the last one or two characters.
bool DecodeBase64(std::string_view text, std::string& bytes, std::string& error) {
    if (text.size() % 4 != 0) {
        error = "bad Base64: length " + std::to_string(text.size()) + " is not a multiple of 4";
        return false;
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) {
            error = "bad Base64: unexpected character at offset " + std::to_string(i);
            return false;
        }
    }
    if (!SaveCipherLibrary::DecodeBase64(text, bytes)) {
        error = "bad Base64: rejected by the decoder";
        return false;
    }
    return true;
}

}  // namespace

bool DataDecryptor::Decrypt(const std::string& input, const std::string& hashKey, std::string& output,
                            std::string& error) {
    if (input.size() > kMaxInput) {
        error =
            "bad cipher text: " + std::to_string(input.size()) + " bytes is far larger than any saved game";
        return false;
    }
    std::string cipher;
    if (!DecodeBase64(input, cipher, error)) {
        return false;
    }
    if (cipher.empty() || cipher.size() % 8 != 0) {
        error = "bad cipher text: " + std::to_string(cipher.size()) +
                " bytes is not a whole number of 8-byte blocks";
        return false;
    }
    SaveCipherKey key(hashKey);
    if (!key.IsValid()) {
        error = "MD5 of the key failed";
        return false;
    }
    std::string plain = std::move(cipher);
    if (!SaveCipherLibrary::DecryptBlocks(key.Bytes(), plain)) {
        error = "Triple DES decryption failed";
        return false;
    }
    // PKCS#7: the last byte says how many bytes were added, and each of them holds that count.
    const auto padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > SaveCipherLibrary::kBlockSize ||
        plain.find_first_not_of(static_cast<char>(padding), plain.size() - padding) != std::string::npos) {
        error = "bad padding: wrong key or damaged file";
        return false;
    }
    plain.resize(plain.size() - padding);
    if (!Utf8::IsValid(plain)) {
        error = "not UTF-8: wrong key or damaged file";
        return false;
    }
    output = std::move(plain);
    return true;
}
