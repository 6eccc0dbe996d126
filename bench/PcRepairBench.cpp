// The repair scene's rope work, headless: one simulation step of every cable's rope (with its contacts
// and listeners), and one whole frame of the scene while a cable end is dragged about.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/DataSaveManager.h"
#include "game/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeSolver.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixWireManager.h"

namespace {

// The process id keeps two runs at once in separate folders, and the path comes out the same on
// each call within one run, so the destructor removes the folder the constructor used.
std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("pc-repair-bench-" + std::to_string(getpid()));
}

class RepairScene {
public:
    RepairScene() : _runner(engine::WorldSettings{engine::App::AssetsFolder(), DataFolder()}, &RegisterGame) {
        std::string error;
        _loaded = _runner.LoadScene("PcRepair", &error);
        _error = error;
        // Runs one second of scene time before any measuring, so the timed loops don't begin at
        // the scene's first frame.
        if (_loaded) {
            _runner.Advance(1.0f);
        }
    }
    // This body runs before _runner is destroyed. The error_code overload reports a failed removal
    // without throwing out of the destructor.
    ~RepairScene() {
        DataSaveManager::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(DataFolder(), ignored);
    }
    // Call this before Level(), which follows the same pointers unchecked. SkipWithError doesn't
    // leave the benchmark function, so the caller must return on false.
    bool Ready(benchmark::State& state) const {
        if (!_loaded || !PcFixReferenceManager::Instance ||
            !PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel) {
            state.SkipWithError(("the repair scene did not load: " + _error).c_str());
            return false;
        }
        return true;
    }
    static PcFixLevel& Level() { return *PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel; }
    engine::HeadlessRunner& runner() { return _runner; }

private:
    engine::HeadlessRunner _runner;
    bool _loaded = false;
    std::string _error;
};

void BM_RepairRopeStep(benchmark::State& state) {
    RepairScene scene;
    if (!scene.Ready(state)) {
        return;
    }
    // Looked up outside the timed loop to keep the component search out of the result.
    std::vector<engine::RopeSolver*> ropes;
    for (const auto& wire : RepairScene::Level().wires) {
        ropes.push_back(wire->gameObject().GetComponent<engine::RopeSolver>());
    }
    // One iteration steps every rope once, so 8 us with 4 ropes means 2 us per rope.
    for (auto _ : state) {
        for (engine::RopeSolver* rope : ropes) {
            rope->Step(engine::Time::fixedDeltaTime);
        }
        benchmark::ClobberMemory();
    }
    state.counters["ropes"] = static_cast<double>(ropes.size());
}
BENCHMARK(BM_RepairRopeStep);

void BM_RepairFrameWhileDragging(benchmark::State& state) {
    RepairScene scene;
    if (!scene.Ready(state)) {
        return;
    }
    engine::Transform& end = RepairScene::Level().wires.front()->wireHandler->transform();
    // A copy, so the circle's centre stays put while the end moves.
    const glm::vec3 home = end.position();
    float t = 0.0f;
    for (auto _ : state) {
        // The angle grows one radian per simulated second, so a full circle takes about 6.28
        // seconds at radius 0.6.
        t += engine::HeadlessRunner::kFrame;
        // Circles near where it lay, clear of every socket.
        end.SetPosition(home + glm::vec3(0.6f * std::cos(t), 0.0f, 0.6f * std::sin(t)));
        scene.runner().Step();
    }
}
BENCHMARK(BM_RepairFrameWhileDragging);

}  // namespace

BENCHMARK_MAIN();
