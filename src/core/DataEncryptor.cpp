#include "core/DataEncryptor.h"

#include "core/SaveCipherKey.h"
#include "core/SaveCipherLibrary.h"

namespace {

// Far beyond any saved game, and within every length the libraries take.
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
    // PKCS#7 always adds 1 to 8 bytes, each holding how many were added.
    const size_t padding = SaveCipherLibrary::kBlockSize - input.size() % SaveCipherLibrary::kBlockSize;
    std::string cipher = input;
    cipher.append(padding, static_cast<char>(padding));
    if (!SaveCipherLibrary::EncryptBlocks(key.Bytes(), cipher)) {
        return {};
    }
    return SaveCipherLibrary::EncodeBase64(cipher);
}
