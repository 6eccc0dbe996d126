#pragma once

#include <string>

// A percentage as the publish panel shows it: exactly one decimal digit after a "." whatever the
// device's language, rounded half away from zero (12.25 shows as 12.3), then "%".
std::string PercentText(float value);
