#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// A private assets folder for one test, filled with files the test writes and removed afterwards.
class TempAssetsFolder {
public:
    TempAssetsFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "creator-life-assets-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr) << "cannot make a temporary folder";
        _root = pattern;
    }
    ~TempAssetsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssetsFolder(const TempAssetsFolder&) = delete;
    TempAssetsFolder& operator=(const TempAssetsFolder&) = delete;

    const std::filesystem::path& root() const { return _root; }

    // Writes `text` to root/relativePath, making folders as needed.
    void Write(const std::filesystem::path& relativePath, std::string_view text) const {
        const std::filesystem::path file = _root / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

}  // namespace engine
