// One headless frame of the real apartment scene, against the 16.7 ms budget of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/DataSaveManager.h"
#include "core/GameManager.h"
#include "core/GameRegistration.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"

static void ApartmentFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "creator-life-frame-bench";
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        runner.Frames(5);
        GameManager::Instance->GameStart();
        for (auto _ : state) {
            runner.Step();
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(ApartmentFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
