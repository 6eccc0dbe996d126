// Feeds arbitrary bytes to the command-line parser as the arguments after the program's name, split
// on NUL bytes as the system hands them over. Beyond "no crash", a refusal says why, and what is
// accepted parses the same way a second time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments{"creator-life"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (size > 0) {
        arguments.push_back(current);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(arguments.size());

    engine::CommandLineOptions options;
    std::string error;
    if (!engine::CommandLine::Parse(argc, argv.data(), options, error)) {
        Check(!error.empty());
        return 0;
    }
    Check(error.empty());
    Check(int{options.savePath} + int{options.exportSave} + int{options.importSave.has_value()} <= 1);
    engine::CommandLineOptions again;
    Check(engine::CommandLine::Parse(argc, argv.data(), again, error));
    Check(again == options);
    return 0;
}
