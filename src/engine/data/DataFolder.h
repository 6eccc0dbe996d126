#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The app's private data folder: "$XDG_DATA_HOME/creator-life", else "$HOME/.local/share/creator-life".
// A relative or empty XDG_DATA_HOME is ignored, as the XDG rules say. The command line may point it
// elsewhere (--data-dir).
class DataFolder {
public:
    static constexpr const char* kAppFolderName = "creator-life";

    // Resolves from the environment of the process.
    DataFolder();

    // Pure form of the environment rule, for callers that hold the values; null means unset.
    // Returns an empty path when neither variable gives an absolute folder.
    static std::filesystem::path Resolve(const char* xdgDataHome, const char* home);

    // A relative folder is made absolute now, so a later change of working folder does not move it.
    // An empty path returns to the environment's folder.
    void SetOverride(const std::filesystem::path& folder);

    // Empty when no folder could be resolved; Ensure then reports why.
    const std::filesystem::path& Path() const { return _path; }

    // Creates the folder (and its parents) when missing, private to the user.
    bool Ensure(std::string& error) const;

    // True when `name` can only name a file directly inside a folder: not empty, no separators,
    // no "." or "..", no drive or stream colon, no control characters. `why` says what is wrong.
    static bool IsPlainFileName(std::string_view name, std::string& why);

private:
    std::filesystem::path _fromEnvironment;
    std::filesystem::path _path;
};

}  // namespace engine
