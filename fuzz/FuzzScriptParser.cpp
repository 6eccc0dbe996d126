// Feeds arbitrary bytes to the --script parser. Beyond "no crash", a refused script names itself and
// a line that exists, and an accepted one has its steps in line order, each on a real line.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "engine/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(input.begin(), input.end(), '\n')) + 1;

    engine::Script script;
    script.name = "fuzz.txt";
    std::string error;
    if (!engine::ScriptRunner::Parse(input, script, error)) {
        Check(error.starts_with("fuzz.txt:"));
        const int line = std::atoi(error.c_str() + 9);
        Check(line >= 1 && line <= lines);
        return 0;
    }
    int previous = 0;
    for (const engine::ScriptStep& step : script.steps) {
        Check(step.line > previous && step.line <= lines);
        Check(step.seconds >= 0.0f && std::isfinite(step.seconds));
        previous = step.line;
    }
    return 0;
}
