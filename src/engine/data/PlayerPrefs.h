#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The integer preference store: name -> int32, kept as one JSON object in "prefs.json" in a folder.
// Changes stay in memory until Save, which replaces the file atomically.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Loads the file when present. A file that cannot be read as a JSON object of 32-bit integers is
    // moved aside ("prefs.json.corrupt-<n>") with the readable entries kept; LoadError says what
    // happened.
    explicit PlayerPrefs(std::filesystem::path folder);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    bool Save(std::string& error) const;

    // Empty when the load at construction went well (a missing file is fine).
    const std::string& LoadError() const { return _loadError; }
    const std::filesystem::path& FilePath() const { return _file; }

private:
    void Load();

    std::filesystem::path _file;
    std::map<std::string, int32_t, std::less<>> _values;
    std::string _loadError;
};

}  // namespace engine
