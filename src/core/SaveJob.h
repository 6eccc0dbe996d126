#pragma once

#include <string>

// One save handed from the main thread to the writer thread: the record as plain text and a copy of
// the cipher settings taken at hand-off, so the writer never reads the shared settings asset. The
// writer enciphers and encodes it.
struct SaveJob {
    std::string text;
    bool encipher = false;
    std::string key;  // the pass phrase; never logged
};
