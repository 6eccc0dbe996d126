/*
 * Derives the key once at construction and overwrites it on destruction.
 */
#include "core/SaveCipherKey.h"

SaveCipherKey::SaveCipherKey(const std::string& hashKey) {
    _valid = SaveCipherLibrary::Md5(hashKey, _bytes);
}

SaveCipherKey::~SaveCipherKey() {
    SaveCipherLibrary::Wipe(_bytes.data(), _bytes.size());
}
