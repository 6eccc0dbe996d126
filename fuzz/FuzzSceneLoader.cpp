// Feeds arbitrary bytes to the scene loader as an authored scene file, on a world with the game's
// types registered and the shipped assets beside it (so mutations of the real scenes reach real data
// assets, model templates and sprites). Every input must either load cleanly or be refused with an
// error that says why: never a crash, a hang or undefined behaviour, however broken the data.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "game/GameRegistration.h"
#include "engine/app/HeadlessRunner.h"

namespace {

// A private copy of the shipped assets and an empty data folder, made once per fuzzing process. It
// is never destroyed: the world must not outlive the engine's own statics, which go first at exit.
struct Workspace {
    std::filesystem::path root;
    std::unique_ptr<engine::HeadlessRunner> runner;

    Workspace() {
        root = std::filesystem::temp_directory_path() /
               ("creator-life-fuzz-scene-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::copy(CREATOR_LIFE_FUZZ_ASSETS, root / "assets",
                              std::filesystem::copy_options::recursive);
        runner = std::make_unique<engine::HeadlessRunner>(
            engine::WorldSettings{root / "assets", root / "data"}, &RegisterGame);
    }
};

Workspace& TheWorkspace() {
    static Workspace* workspace = [] {
        auto* made = new Workspace();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(TheWorkspace().root, ignored);
        });
        return made;
    }();
    return *workspace;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Workspace& workspace = TheWorkspace();
    {
        std::ofstream file(workspace.root / "assets" / "scenes" / "Fuzzed.json",
                           std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    if (!workspace.runner->LoadScene("Fuzzed", &error)) {
        Check(!error.empty());
    }
    return 0;
}
