// One save and one load of a typical record, timed call by call so the report carries p50 and p99
// (in microseconds) besides the mean. The store writes to the temporary folder with a real disk sync.
// The writer and game benches time only the main thread's part.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/DataDecryptor.h"
#include "core/DataEncryptor.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "game/GameRegistration.h"
#include "core/SaveFileStore.h"
#include "core/SaveWriter.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"

namespace {

namespace fs = std::filesystem;

// The load benchmark must decipher with the very phrase it enciphered with, so both sides read
// this one constant.
const std::string kKey = "bench pass phrase";

GameInformation TypicalRecord() {
    GameInformation g;
    g.isNotNameInput = true;
    g.totalCoin = 12840;
    g.totalSubs = 5312;
    g.currentBedUpgradeIndex = 2;
    g.currentPcUpgradeIndex = 1;
    g.currentFridgeUpgradeIndex = 3;
    g.pcPartsIndex = {2, 1, 1, 3, 0, 2};
    g.playerInfo = {0.73f, 0.41f, 0.9f};
    g.tutorialInfo.isRecordTutorialShown = true;
    g.tutorialInfo.isApartmentTutorialShown = true;
    g.tutorialInfo.isBedTutorialShown = true;
    g.miniGameInfo = {true, 17, 4};
    g.playerName = "Creator";
    return g;
}

// Makes the folder on each call, which does nothing when it is already there. Each caller passes
// its own file name, so one benchmark never reads or overwrites another's file.
fs::path BenchFile(const char* name) {
    const fs::path folder = fs::temp_directory_path() / "creator-life-save-bench";
    fs::create_directories(folder);
    return folder / name;
}

class Percentiles {
public:
    // The elapsed time is worked out before push_back runs, so a growing vector adds nothing to
    // the sample it stores. It still counts in the library's own mean, since the whole call sits
    // inside the benchmark loop.
    template <class Body>
    void Time(Body body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        _micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        // With no samples, size() - 1 would wrap round to a huge index and back() would have
        // nothing to return.
        if (_micros.empty()) {
            return;
        }
        // The lookups below take a position in the vector as a rank, and back() as the maximum, so
        // the order must come first.
        std::sort(_micros.begin(), _micros.end());
        const auto at = [this](double q) {
            // The rank is cut down to a whole index, with no blending of neighbours: of 2000
            // samples, p50 is index 999 (from 999.5) and p99 is index 1979 (from 1979.01).
            return _micros[static_cast<size_t>(q * double(_micros.size() - 1))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = _micros.back();
    }

private:
    std::vector<double> _micros;
};

void Save(benchmark::State& state, bool encipher) {
    SaveFileStore store(BenchFile(encipher ? "GameInfo.dat" : "GameInfo.json"));
    GameInformation record = TypicalRecord();
    Percentiles percentiles;
    for (auto _ : state) {
        percentiles.Time([&] {
            // A changed coin count makes each save's text differ from the one before.
            ++record.totalCoin;
            std::string text = GameInformationJson::Write(record);
            if (encipher) {
                text = DataEncryptor::Encrypt(text, kKey);
            }
            std::string error;
            if (!store.Write(text, error)) {
                // This ends the benchmark loop, not the lambda, so the failed save's time is still
                // recorded.
                state.SkipWithError(error.c_str());
            }
        });
    }
    percentiles.Report(state);
}

void BM_SavePlain(benchmark::State& state) {
    Save(state, false);
}
void BM_SaveEnciphered(benchmark::State& state) {
    Save(state, true);
}

// What the main thread pays when the cipher and the disk work go to the writer thread.
void BM_SaveEncipheredThroughWriter(benchmark::State& state) {
    // Declared before the writer that is built on it, so it is destroyed after the writer.
    SaveFileStore store(BenchFile("GameInfo.writer.dat"));
    SaveWriter writer(store);
    GameInformation record = TypicalRecord();
    Percentiles percentiles;
    for (auto _ : state) {
        percentiles.Time([&] {
            ++record.totalCoin;
            writer.Submit(SaveJob{GameInformationJson::Write(record), true, kKey});
        });
    }
    // Outside the loop, so waiting for work still queued enters neither the samples nor the mean.
    writer.Flush();
    percentiles.Report(state);
}

// The game's own save call in the running apartment (enciphered, as the shipped settings say), from
// the record to the hand-off, with its path and log line.
void BM_GameSaveOnMainThread(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "creator-life-game-save-bench";
    fs::create_directories(data);
    {
        // The inner block destroys the runner before the folder it was given is deleted below.
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        // These frames run before the first sample, so what the scene does on starting up is not
        // timed as a save.
        runner.Frames(2);
        GameDataManager& manager = *GameDataManager::Instance;
        Percentiles percentiles;
        for (auto _ : state) {
            percentiles.Time([&] {
                ++manager.gameInformation.totalCoin;
                manager.SaveData();
            });
        }
        // The timed calls only hand their records over, so a failed write can first show here.
        if (!DataSaveManager::Flush()) {
            state.SkipWithError("the last save did not land");
        }
        DataSaveManager::Shutdown();
        percentiles.Report(state);
    }
    fs::remove_all(data);
}

void BM_LoadEnciphered(benchmark::State& state) {
    SaveFileStore store(BenchFile("GameInfo.load.dat"));
    std::string error;
    // Prepared once and untimed, so the loop measures reading, deciphering and parsing alone.
    store.Write(DataEncryptor::Encrypt(GameInformationJson::Write(TypicalRecord()), kKey), error);
    Percentiles percentiles;
    for (auto _ : state) {
        percentiles.Time([&] {
            std::optional<std::string> text;
            std::string json;
            GameInformation record;
            // Each step feeds the next and the first failure stops the chain; the separate test of
            // text covers a read that succeeds but yields no content.
            if (!store.Read(text, error) || !text || !DataDecryptor::Decrypt(*text, kKey, json, error) ||
                !GameInformationJson::Read(json, record, error)) {
                state.SkipWithError(error.c_str());
            }
            // Nothing else uses the record, so without this the compiler could drop work that only
            // fills it.
            benchmark::DoNotOptimize(record);
        });
    }
    percentiles.Report(state);
}

// A fixed count replaces the library's own choice of iterations, so each benchmark's percentiles
// rest on the same number of samples.
BENCHMARK(BM_SavePlain)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveEnciphered)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveEncipheredThroughWriter)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadEnciphered)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameSaveOnMainThread)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
