/*
 * Turns each analytics record into one line of JSON on the calling thread and hands it to a
 * background writer, created when the first record finds a data folder. Failures come back from
 * the writer as reports, which are logged after each update, on Flush and on destruction.
 */
#include "engine/sdk/AnalyticsRecorder.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

std::string UtcText(std::chrono::system_clock::time_point when) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch());
    // Whole seconds go through the calendar conversion and the remainder is printed as
    // milliseconds: 1500 ms after the epoch gives "1970-01-01T00:00:01.500Z".
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(sinceEpoch.count() % 1000));
    return text;
}

// The float's shortest decimal as a double, so 0.1f reads 0.1 rather than 0.10000000149011612.
nlohmann::ordered_json Number(float value) {
    double asDouble = 0.0;
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value) || !platform::ParseNumber(platform::ShortestText(value), asDouble)) {
        return nullptr;
    }
    return asDouble;
}

}  // namespace

AnalyticsRecorder& AnalyticsRecorder::Current() {
    return World::Get().Service<AnalyticsRecorder>();
}

AnalyticsRecorder::~AnalyticsRecorder() {
    if (_writer) {
        // Flushed before the reports are taken, so failures of the last lines are still logged
        // before the writer goes.
        _writer->Flush();
        LogReports();
    }
}

std::filesystem::path AnalyticsRecorder::FilePath() const {
    const std::filesystem::path& folder = World::Get().settings().dataFolder;
    // Joining an empty folder with the name would give a relative path in the working directory,
    // so empty is passed on as empty.
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

AnalyticsWriter* AnalyticsRecorder::Writer() {
    if (!_writer) {
        const std::filesystem::path file = FilePath();
        if (file.empty()) {
            // The folder is looked up again on each record while there is no writer, but the
            // warning is given once.
            if (!_noFolderSaid) {
                Log::Warning("AnalyticsRecorder: there is no data folder; analytics events are not kept");
                _noFolderSaid = true;
            }
            return nullptr;
        }
        AnalyticsWriter::Options options;
        options.maxFileBytes = kMaxFileBytes;
        _writer = std::make_unique<AnalyticsWriter>(file, options);
    }
    return _writer.get();
}

void AnalyticsRecorder::Record(const AnalyticsRecord& record) {
    if (AnalyticsWriter* writer = Writer()) {
        // Stamped here, so the time is that of the record and not of the later write.
        writer->Submit(ToJsonLine(record, std::chrono::system_clock::now()));
    }
}

void AnalyticsRecorder::Flush() {
    // Without a writer nothing was submitted, so there is nothing to wait for.
    if (_writer) {
        _writer->Flush();
        LogReports();
    }
}

std::string AnalyticsRecorder::ToJsonLine(const AnalyticsRecord& record,
                                          std::chrono::system_clock::time_point when) {
    // The ordered type keeps keys in the order they are added below. The dump has no indentation
    // and escapes line breaks within text, so a record stays on one line.
    nlohmann::ordered_json line;
    line["time"] = UtcText(when);
    line["sdk"] = record.sdk;
    line["kind"] = record.kind;
    line["name"] = record.name ? nlohmann::ordered_json(*record.name) : nlohmann::ordered_json(nullptr);
    line["value"] = record.value ? Number(*record.value) : nlohmann::ordered_json(nullptr);
    if (record.currency) {
        line["currency"] = *record.currency;
    }
    // Made an object explicitly, so a record without parameters shows {} and not null.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // A plain pair, not a structured binding: the browser toolchain's compiler cannot capture one.
    for (const auto& parameter : record.parameters) {
        nlohmann::ordered_json& entry = parameters[parameter.first];
        // Assigns the type the variant holds, so flags and whole numbers are not written as text.
        std::visit([&entry](const auto& v) { entry = v; }, parameter.second);
    }
    line["parameters"] = std::move(parameters);
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsRecorder::AfterUpdate() {
    if (_writer) {
        LogReports();
    }
}

// Needs a writer; each caller checks for one first.
void AnalyticsRecorder::LogReports() {
    for (const std::string& report : _writer->TakeReports()) {
        Log::Warning("AnalyticsRecorder: " + report);
    }
}

}  // namespace engine
