#include "core/SaveCipherLibrary.h"

#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Two-key Triple DES is three-key with the first key again as the third.
struct Des3Key {
    explicit Des3Key(const SaveCipherLibrary::Digest& key) {
        uint8_t bytes[DES3_KEY_SIZE];
        std::memcpy(bytes, key.data(), key.size());
        std::memcpy(bytes + key.size(), key.data(), DES_KEY_SIZE);
        // Nettle says a weak DES key here; libcrypto's EDE takes any key, and so must we to read
        // every save it wrote.
        des3_set_key(&context, bytes);
        SaveCipherLibrary::Wipe(bytes, sizeof(bytes));
    }
    ~Des3Key() { SaveCipherLibrary::Wipe(&context, sizeof(context)); }
    Des3Key(const Des3Key&) = delete;
    Des3Key& operator=(const Des3Key&) = delete;

    des3_ctx context{};
};

constexpr std::string_view kBase64Letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The letter before the padding carries bits past the last byte; libcrypto drops them whatever
// they are, Nettle refuses them unless they are zero. They are cleared, so both read the same text.
std::string WithoutSpareBits(std::string_view text) {
    std::string cleared(text);
    const size_t padding = cleared.size() - std::min(cleared.size(), cleared.find_last_not_of('=') + 1);
    if (padding == 0 || padding > 2 || cleared.size() <= padding) {
        return cleared;
    }
    char& last = cleared[cleared.size() - padding - 1];
    const size_t value = kBase64Letters.find(last);
    if (value != std::string_view::npos) {
        last = kBase64Letters[value & (padding == 2 ? 0x30u : 0x3Cu)];
    }
    return cleared;
}

uint8_t* BytesOf(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

}  // namespace

bool SaveCipherLibrary::Md5(std::string_view bytes, Digest& digest) {
    md5_ctx context{};
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    md5_digest(&context, digest.size(), digest.data());
    return true;
}

bool SaveCipherLibrary::EncryptBlocks(const Digest& key, std::string& blocks) {
    if (blocks.size() % kBlockSize != 0) {
        return false;
    }
    const Des3Key des3(key);
    des3_encrypt(&des3.context, blocks.size(), BytesOf(blocks), BytesOf(blocks));
    return true;
}

bool SaveCipherLibrary::DecryptBlocks(const Digest& key, std::string& blocks) {
    if (blocks.size() % kBlockSize != 0) {
        return false;
    }
    const Des3Key des3(key);
    des3_decrypt(&des3.context, blocks.size(), BytesOf(blocks), BytesOf(blocks));
    return true;
}

std::string SaveCipherLibrary::EncodeBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    return text;
}

bool SaveCipherLibrary::DecodeBase64(std::string_view checked, std::string& bytes) {
    const std::string text = WithoutSpareBits(checked);
    base64_decode_ctx context{};
    base64_decode_init(&context);
    bytes.assign(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = bytes.size();
    if (base64_decode_update(&context, &length, BytesOf(bytes), text.size(), text.data()) != 1 ||
        base64_decode_final(&context) != 1) {
        return false;
    }
    bytes.resize(length);
    return true;
}

void SaveCipherLibrary::ReleaseThread() {
    // Nettle keeps no state between calls.
}

void SaveCipherLibrary::Wipe(void* bytes, size_t size) {
    explicit_bzero(bytes, size);
}
