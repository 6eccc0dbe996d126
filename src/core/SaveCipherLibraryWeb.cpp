// The browser build's save cipher primitives, from libcrypto built for WebAssembly.
#include "core/SaveCipherLibrary.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace {

// Keeps every length within libcrypto's int arguments.
constexpr size_t kMaxInput = size_t{1} << 30;

// Shared by both directions: `encrypt` is libcrypto's flag, 1 to encipher and 0 to decipher. The
// result is built in a separate string and moved into `blocks` after the final step succeeds, so
// on false the caller's bytes are unchanged.
bool RunBlocks(const SaveCipherLibrary::Digest& key, std::string& blocks, int encrypt) {
    if (blocks.size() % SaveCipherLibrary::kBlockSize != 0 || blocks.size() > kMaxInput) {
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    // The 16-byte digest is exactly a two-key Triple DES key, and ECB takes no IV, hence the null.
    // libcrypto pads by default; left on, 16 bytes would encipher to 24.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return false;
    }
    // EVP_CipherUpdate may write up to a block more than its input, so there is room for one; the
    // resize below cuts the string to what was written.
    std::string out(blocks.size() + SaveCipherLibrary::kBlockSize, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(blocks.data()),
                         static_cast<int>(blocks.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1) {
        return false;
    }
    out.resize(static_cast<size_t>(written + finalWritten));
    blocks = std::move(out);
    return true;
}

}  // namespace

bool SaveCipherLibrary::Md5(std::string_view bytes, Digest& digest) {
    unsigned int length = 0;
    return EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) == 1 &&
           length == digest.size();
}

bool SaveCipherLibrary::EncryptBlocks(const Digest& key, std::string& blocks) {
    return RunBlocks(key, blocks, 1);
}

bool SaveCipherLibrary::DecryptBlocks(const Digest& key, std::string& blocks) {
    return RunBlocks(key, blocks, 0);
}

std::string SaveCipherLibrary::EncodeBase64(std::string_view bytes) {
    if (bytes.size() > kMaxInput) {
        return {};
    }
    // One quad per started group of three bytes, plus room for the NUL that EVP_EncodeBlock
    // appends. Four bytes give 4 * ((4 + 2) / 3) + 1 = 9, and the returned length of 8 drops the
    // NUL again.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

bool SaveCipherLibrary::DecodeBase64(std::string_view text, std::string& bytes) {
    if (text.size() > kMaxInput) {
        return false;
    }
    // Counts the "=" signs at the end, two at most. "TQ==" decodes to 3 bytes, and with a padding
    // of 2 the resize below leaves 1.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    bytes.assign(text.size() / 4 * 3, '\0');
    // The block decoder keeps the bytes the padding stands for; they are dropped here.
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (decoded < 0) {
        return false;
    }
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return true;
}

void SaveCipherLibrary::ReleaseThread() {
    OPENSSL_thread_stop();
}

void SaveCipherLibrary::Wipe(void* bytes, size_t size) {
    OPENSSL_cleanse(bytes, size);
}
