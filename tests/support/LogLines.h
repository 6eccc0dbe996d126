#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CaptureLogSink.h"

// How many lines the capture holds on the information channel that contain `text`.
inline int CountLogged(const engine::CaptureLogSink& capture, std::string_view text) {
    const std::vector<std::string> lines = capture.Texts(engine::LogLevel::Info);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

inline bool Logged(const engine::CaptureLogSink& capture, std::string_view text) {
    return CountLogged(capture, text) > 0;
}
