/*
 * Keeps integer preferences in a map and moves them to and from one JSON file. The constructor
 * loads the file; after that the getters and setters touch only the map until Save writes all of
 * it. A bad entry does not cost the good ones: Load keeps what fits, records the first problem and
 * tries to move the file aside, so that a later Save does not replace the only copy of the damaged
 * data.
 */
#include "engine/data/PlayerPrefs.h"

#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/data/AtomicFile.h"

namespace engine {

PlayerPrefs::PlayerPrefs(std::filesystem::path folder) : _file(std::move(folder) / kFileName) {
    Load();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), value);
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
    }
}

bool PlayerPrefs::Save(std::string& error) const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        object[key] = value;
    }
    std::string text;
    try {
        // Keys set from outside may hold invalid UTF-8; replace it rather than fail the save.
        text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        error = "cannot write preferences: " + std::string(e.what());
        return false;
    }
    return AtomicFile::Write(_file, text, error);
}

void PlayerPrefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) {
        return;
    }
    std::string text;
    // When reading fails the file stays where it is; only content that was read and found wrong is
    // moved aside.
    if (!AtomicFile::ReadWhole(_file, text, _loadError)) {
        return;
    }
    std::string problem;
    // The last argument turns parse exceptions off, so bad syntax comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "not valid JSON";
    } else if (!root.is_object()) {
        problem = std::string("expected a JSON object, found ") + root.type_name();
    } else {
        for (const auto& [key, value] : root.items()) {
            // Unsigned values are compared as uint64_t because reading a huge one as signed could
            // make it look small: 18446744073709551615 would become -1 and pass. 2147483647 fits,
            // 2147483648 does not, and 1.0 is refused because it is stored as a float.
            bool fits = value.is_number_integer() &&
                        (value.is_number_unsigned()
                             ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                             : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max());
            if (fits) {
                _values[key] = static_cast<int32_t>(value.get<int64_t>());
            } else if (problem.empty()) {
                problem = "\"" + key + "\" is not a 32-bit integer";
            }
        }
    }
    if (problem.empty()) {
        return;
    }
    _loadError = "preferences \"" + _file.string() + "\": " + problem;
    std::filesystem::path movedTo;
    std::string moveError;
    if (AtomicFile::MoveAside(_file, "corrupt", movedTo, moveError)) {
        _loadError += "; kept as \"" + movedTo.string() + "\"";
    } else {
        _loadError += "; " + moveError;
    }
}

}  // namespace engine
