/*
 * Enciphers the text and encodes it as Base64, giving up with an empty string at the first step
 * that fails. Cipher, mode, key derivation and padding must match DataDecryptor, so a change on
 * one side alone leaves existing saves unreadable.
 */
#include "core/DataEncryptor.h"

#include <memory>

#include <openssl/evp.h>

#include "core/SaveCipherKey.h"

namespace {

// Keeps every length within libcrypto's int arguments.
constexpr size_t kMaxInput = size_t{1} << 30;

}  // namespace

std::string DataEncryptor::Encrypt(const std::string& input, const std::string& hashKey) {
    if (input.size() > kMaxInput) {
        return {};
    }
    SaveCipherKey key(hashKey);
    if (!key.IsValid()) {
        return {};
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.Bytes(), nullptr) != 1) {
        return {};
    }
    // PKCS#7 always adds 1 to 8 bytes.
    std::string cipher(input.size() + 8, '\0');
    auto* cipherBytes = reinterpret_cast<unsigned char*>(cipher.data());
    int written = 0;
    int finalWritten = 0;
    // Update writes the whole blocks and Final the padded last one right behind them. 8 input
    // bytes become 16, as a full block of padding is added.
    if (EVP_EncryptUpdate(ctx.get(), cipherBytes, &written,
                          reinterpret_cast<const unsigned char*>(input.data()),
                          static_cast<int>(input.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipherBytes + written, &finalWritten) != 1) {
        return {};
    }
    cipher.resize(static_cast<size_t>(written + finalWritten));

    // Four characters per started group of three bytes, plus the terminating zero EVP_EncodeBlock
    // writes. 16 cipher bytes need 25, cut to 24 below.
    std::string encoded(4 * ((cipher.size() + 2) / 3) + 1, '\0');
    int encodedLength = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), cipherBytes,
                                        static_cast<int>(cipher.size()));
    encoded.resize(static_cast<size_t>(encodedLength));
    return encoded;
}
