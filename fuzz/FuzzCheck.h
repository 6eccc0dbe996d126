#pragma once

#include <cstdlib>

// A property the fuzz target holds beyond "no crash": a broken one aborts, which libFuzzer reports
// with the input that broke it.
inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}
