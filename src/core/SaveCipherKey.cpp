/*
 * Derives the key with one MD5 digest and wipes it when the object dies.
 */
#include "core/SaveCipherKey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

SaveCipherKey::SaveCipherKey(const std::string& hashKey) {
    unsigned int length = 0;
    // Valid only if the digest succeeded and filled all 16 bytes.
    _valid = EVP_Digest(hashKey.data(), hashKey.size(), _bytes.data(), &length, EVP_md5(), nullptr) == 1 &&
             length == _bytes.size();
}

SaveCipherKey::~SaveCipherKey() {
    // Unlike a plain memset on dying memory, this wipe is not optimised away.
    OPENSSL_cleanse(_bytes.data(), _bytes.size());
}
