/*
 * Turns Base64 cipher text back into the saved text through a chain of checks, each with its own
 * error: input size, Base64 form, block count, key, decryption, padding and UTF-8. DecodeBase64
 * handles the text layer and SaveCipherKey supplies the key. The plain text grows in a local
 * string and is moved to the caller only after the last check.
 */
#include "core/DataDecryptor.h"

#include <memory>
#include <string_view>

#include <openssl/evp.h>

#include "core/SaveCipherKey.h"
#include "core/Utf8.h"

namespace {

// Keeps every length within libcrypto's int arguments.
constexpr size_t kMaxInput = size_t{1} << 30;

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// libcrypto's block decoder skips white space and keeps padding bytes, so the text is checked here
// first: only the alphabet, whole quads, "=" only as the last one or two characters.
bool DecodeBase64(std::string_view text, std::string& bytes, std::string& error) {
    if (text.size() % 4 != 0) {
        error = "bad Base64: length " + std::to_string(text.size()) + " is not a multiple of 4";
        return false;
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Only the counted padding is exempt, so an earlier "=" is refused: "Q===" counts two and
    // fails at offset 1.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) {
            error = "bad Base64: unexpected character at offset " + std::to_string(i);
            return false;
        }
    }
    // Each quad yields three bytes, padding included. "QQ==" decodes to 3 bytes, and taking off
    // its 2 padding bytes leaves 1.
    bytes.assign(text.size() / 4 * 3, '\0');
    int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0) {
        error = "bad Base64: rejected by the decoder";
        return false;
    }
    bytes.resize(static_cast<size_t>(decoded) - padding);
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
    // Empty text passes the Base64 step with no bytes and is stopped here; padding gives even an
    // empty save one block.
    if (cipher.empty() || cipher.size() % 8 != 0) {
        error = "bad cipher text: " + std::to_string(cipher.size()) +
                " bytes is not a whole number of 8-byte blocks";
        return false;
    }
    SaveCipherKey key(hashKey);
    if (!key.IsValid()) {
        error = "MD5 of the key is not available in libcrypto";
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    // ECB takes no initialisation vector, hence the null last argument.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.Bytes(), nullptr) != 1) {
        error = "Triple DES is not available in libcrypto";
        return false;
    }
    // One spare block, as libcrypto may write up to a block more than it is given.
    std::string plain(cipher.size() + 8, '\0');
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_DecryptUpdate(ctx.get(), plainBytes, &written,
                          reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1) {
        error = "Triple DES decryption failed";
        return false;
    }
    // Update holds back the last block until its padding can be checked here. For 11 bytes of
    // text, the 16 cipher bytes give 8 from Update and 3 from this call.
    if (EVP_DecryptFinal_ex(ctx.get(), plainBytes + written, &finalWritten) != 1) {
        error = "bad padding: wrong key or damaged file";
        return false;
    }
    plain.resize(static_cast<size_t>(written + finalWritten));
    // A wrong key still yields valid padding about once in 256 tries, so the text itself is
    // checked as well.
    if (!Utf8::IsValid(plain)) {
        error = "not UTF-8: wrong key or damaged file";
        return false;
    }
    output = std::move(plain);
    return true;
}
