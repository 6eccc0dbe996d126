#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/WorldService.h"
#include "engine/sdk/AnalyticsParameters.h"
#include "engine/sdk/AnalyticsWriter.h"

namespace engine {

// One thing an offline analytics SDK would have sent.
struct AnalyticsRecord {
    std::string sdk;
    std::string kind;
    std::optional<std::string> name;
    std::optional<float> value;
    // Set for purchases only.
    std::optional<std::string> currency;
    AnalyticsParameters parameters;
};

// Where the offline analytics SDKs put what they would have sent: one JSON object a line in
// "analytics.jsonl" in the data folder, rotated to "analytics.jsonl.1" past kMaxFileBytes. The
// file is written off the main thread; its failures are logged here, on the main thread, and
// never stop the game. A world without a data folder keeps nothing (said once).
class AnalyticsRecorder : public WorldService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    // The running world's recorder.
    static AnalyticsRecorder& Current();

    ~AnalyticsRecorder() override;

    // Empty when the world has no data folder.
    std::filesystem::path FilePath() const;

    void Record(const AnalyticsRecord& record);
    // Blocks until everything recorded so far is written or dropped, then logs what went wrong.
    void Flush();

    // The line for `record`: time (UTC, milliseconds), sdk, kind, name, value, currency (purchases
    // only) and parameters; an absent name or value, or a value that is not finite, is null.
    static std::string ToJsonLine(const AnalyticsRecord& record, std::chrono::system_clock::time_point when);

    void AfterUpdate() override;

private:
    AnalyticsWriter* Writer();
    void LogReports();

    std::unique_ptr<AnalyticsWriter> _writer;
    bool _noFolderSaid = false;
};

}  // namespace engine
