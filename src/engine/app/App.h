#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/core/World.h"

namespace engine {

class DataFolderLock;
class ScriptRunner;
struct Script;

// What the program adds to the engine: its types and start-up steps, what must happen when the
// player leaves the window (the game saves), and before the process ends (flushing saves).
struct AppHooks {
    std::function<void(World&)> registerGame;
    // The window lost the focus, was minimised or went to the background: once per time away.
    std::function<void()> onPause;
    std::function<void()> beforeExit;
};

// Runs the game from the command line: picks the folders, opens the log file, loads the first scene
// and steps frames until the run is over.
class App {
public:
    // Where authored data lives: $CREATOR_LIFE_ASSETS, else the assets folder the build came from.
    static std::filesystem::path AssetsFolder();
    // Folders for a world from the options; false with `error` when the data folder is unusable.
    static bool MakeSettings(const CommandLineOptions& options, WorldSettings& settings, std::string& error);

    // Returns the process exit status. Opens the game window unless --headless is given.
    static int Run(const CommandLineOptions& options, const AppHooks& hooks);
    // Steps the world on virtual clocks for --frames or --seconds (default 5 s, or until the script
    // ends). Returns the exit status; `error` says why when it is not 0.
    static int RunHeadless(World& world, const CommandLineOptions& options, const Script* script,
                           std::string& error);
    // Takes the data folder for this process. False, after saying so on stderr, when another
    // process holds it; a folder that cannot be locked at all is warned about and used anyway.
    static bool LockDataFolder(const std::filesystem::path& folder, DataFolderLock& lock);
    // One frame of a script before the world steps; false when the run should end.
    static bool StepScript(ScriptRunner& script, int& status, std::string& error);

    // The exit status when another process holds the data folder.
    static constexpr int kExitFolderInUse = 5;
    // Headless, the game runs this long unless told otherwise.
    static constexpr double kDefaultHeadlessSeconds = 5.0;
    // A log file larger than this at start is moved aside.
    static constexpr uintmax_t kMaxLogBytes = 4u << 20;
};

}  // namespace engine
