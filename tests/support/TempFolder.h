#pragma once

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Whole-file helpers for tests that check what landed on disk.
inline void WriteWholeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}
inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}
// The names in a folder, sorted: what a test expects to be left there.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // Test programs run side by side, and the browser build's runtime gives every one the same
        // process id: a folder is ours only once we made it, never one found there.
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            _path = base / ("creator-life-test-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++) + "-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(_path));
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes a file below the folder, making its folders.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        WriteWholeFile(file, text);
        return file;
    }

    std::string Read(const std::filesystem::path& relative) const { return ReadWholeFile(_path / relative); }

private:
    std::filesystem::path _path;
};
