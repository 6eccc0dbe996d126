#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One value of an analytics event's parameters: text, a whole number or a flag, as the analytics
// back-ends accept them.
using AnalyticsValue = std::variant<std::string, int64_t, bool>;

// Parameters by key; ordered, so an event reads the same every time it is written.
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

}  // namespace engine
