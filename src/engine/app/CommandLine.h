#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What the program was asked to do. Flags are false and values empty unless given.
struct CommandLineOptions {
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint32_t> seed;
    bool headless = false;
    // In a window: every frame is exactly 1/60 s on both clocks and frames are not paced.
    bool virtualTime = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::optional<double> timeScale;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    bool autoplay = false;
    // Until the start screen exists: begin the game run as soon as the first scene has started.
    bool savePath = false;
    bool exportSave = false;
    std::optional<std::filesystem::path> importSave;
    std::string scene = "Apartment";

    bool operator==(const CommandLineOptions&) const = default;
};

class CommandLine {
public:
    // Accepts "--option value" and "--option=value". On failure returns false with a message naming
    // the offending option; out is then left partly filled and should not be used.
    static bool Parse(int argc, char** argv, CommandLineOptions& out, std::string& error);
    static std::string HelpText();
};

}  // namespace engine
