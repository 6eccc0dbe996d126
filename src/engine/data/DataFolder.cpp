/*
 * Works out where the private data folder lies, creates it, and vets names meant for files inside
 * a folder. The constructor keeps the environment's answer apart from the folder in use, so
 * SetOverride can replace the latter and later go back. No folder is created until Ensure is
 * called.
 */
#include "engine/data/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/Platform.h"

namespace engine {

namespace {

bool IsAbsolute(const char* value) {
    return value != nullptr && value[0] == '/';
}

}  // namespace

// _path copies _fromEnvironment, which works only because the class declares _fromEnvironment
// first.
DataFolder::DataFolder()
    : _fromEnvironment(platform::kBrowser ? Resolve(platform::kBrowserDataHome, nullptr)
                                          : Resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))),
      _path(_fromEnvironment) {}

std::filesystem::path DataFolder::Resolve(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome)) {
        return std::filesystem::path(xdgDataHome) / kAppFolderName;
    }
    if (IsAbsolute(home)) {
        return std::filesystem::path(home) / ".local" / "share" / kAppFolderName;
    }
    return {};
}

void DataFolder::SetOverride(const std::filesystem::path& folder) {
    if (folder.empty()) {
        _path = _fromEnvironment;
        return;
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // If the path cannot be made absolute, it is kept as given. Normalising is textual: "/a/../b"
    // becomes "/b" without looking at links on disk.
    _path = (ec ? folder : absolute).lexically_normal();
}

bool DataFolder::Ensure(std::string& error) const {
    if (_path.empty()) {
        error = "no data folder: set XDG_DATA_HOME or HOME to an absolute path, or pass --data-dir";
        return false;
    }
    std::error_code ec;
    bool created = std::filesystem::create_directories(_path, ec);
    if (ec) {
        error = "cannot create data folder \"" + _path.string() + "\": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(_path, ec)) {
        error = "data folder \"" + _path.string() + "\" exists but is not a folder";
        return false;
    }
    // A folder that already existed keeps the permissions it has.
    if (created) {
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
    }
    return true;
}

bool DataFolder::IsPlainFileName(std::string_view name, std::string& why) {
    if (name.empty()) {
        why = "the name is empty";
        return false;
    }
    // Two dots are refused anywhere in the name, so "a..b" fails too.
    if (name == "." || name == ".." || name.find("..") != std::string_view::npos) {
        why = "it contains \"..\"";
        return false;
    }
    for (char c : name) {
        if (c == '/' || c == '\\') {
            why = "it contains a folder separator";
            return false;
        }
        if (c == ':') {
            why = "it contains ':'";
            return false;
        }
        // Without the cast, a signed char holding a UTF-8 byte such as 0xC3 would be negative and
        // count as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            why = "it contains a control character";
            return false;
        }
    }
    return true;
}

}  // namespace engine
