#pragma once

#include <array>
#include <string>
#include <string_view>

// The few primitives of a well-kept library the save cipher is made of: MD5, two-key Triple DES on
// whole 8-byte blocks (ECB, no padding) and Base64. The desktop takes them from Nettle, the browser
// build from libcrypto, so both write the same bytes.
class SaveCipherLibrary {
public:
    using Digest = std::array<unsigned char, 16>;
    static constexpr size_t kBlockSize = 8;

    static bool Md5(std::string_view bytes, Digest& digest);
    // `blocks` is a whole number of blocks, changed in place; false when the library fails.
    static bool EncryptBlocks(const Digest& key, std::string& blocks);
    static bool DecryptBlocks(const Digest& key, std::string& blocks);
    // Standard Base64 with "=" padding and no line breaks.
    static std::string EncodeBase64(std::string_view bytes);
    // `text` has been checked: only the alphabet, whole quads, "=" only at its end.
    static bool DecodeBase64(std::string_view text, std::string& bytes);
    // Lets go of any per-thread state the library keeps, for a thread that is about to idle.
    static void ReleaseThread();
    // Overwrites secret bytes so they do not outlive their use.
    static void Wipe(void* bytes, size_t size);
};
