/*
 * Checks InputFile::Read and the loaders that must apply the same limits: scripts, scene JSON and
 * fonts. Sparse and Fifo make inputs that would be costly or would block if a loader read them
 * blindly, so a broken check may show up as a hang rather than as a failed expectation. Read must
 * leave its output alone on failure and start its error with the file's path.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

#include "engine/app/ScriptRunner.h"
#include "engine/data/InputFile.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/SymbolFont.h"
#include "engine/ui/UiFonts.h"

namespace {

namespace fs = std::filesystem;
using engine::InputFile;

// A file of `size` bytes that takes no room on disk.
fs::path Sparse(const fs::path& file, uintmax_t size) {
    // resize_file needs an existing file, so an empty one comes first. The added part reads as
    // zero bytes.
    WriteWholeFile(file, "");
    fs::resize_file(file, size);
    return file;
}

fs::path Fifo(const fs::path& file) {
    // An ASSERT cannot be used in a function that returns a value, so a failure here is only
    // recorded.
    EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
    return file;
}

TEST(InputFile, ReadsOnlyRegularFilesUpToTheLimitAndSaysWhatIsWrong) {
    TempFolder folder;
    const fs::path& dir = folder.path();
    // The limit is inclusive: 100 bytes read, 101 do not. The huge file has 3 GiB, shifted as
    // uintmax_t because the result does not fit a 32-bit int. /dev/zero never ends, so it has to
    // be refused by its type and not by counting bytes.
    const struct {
        fs::path file;
        const char* problem;  // null when the file reads
    } cases[] = {
        {folder.Write("small.txt", "twelve bytes"), nullptr},
        {folder.Write("at-limit.txt", std::string(100, 'x')), nullptr},
        {folder.Write("over.txt", std::string(101, 'x')), "larger than 100 bytes"},
        {Sparse(dir / "huge.txt", uintmax_t{3} << 30), "larger than 100 bytes"},
        {dir / "missing.txt", "cannot open the file (No such file or directory)"},
        {dir, "it is a folder, not a regular file"},
        // A FIFO with no writer: opening must not wait for one.
        {Fifo(dir / "pipe"), "it is a pipe, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string out = "untouched";
        std::string error;
        const bool read = InputFile::Read(c.file, 100, out, error);
        if (c.problem == nullptr) {
            EXPECT_TRUE(read) << error;
            // ReadWholeFile is the test helper, so the expected text does not come from the code
            // under test.
            EXPECT_EQ(out, ReadWholeFile(c.file));
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(out, "untouched");
        // Searching backwards from position 0 can match only at the start, which makes this a
        // "starts with" check.
        EXPECT_EQ(error.rfind(c.file.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    EXPECT_EQ(InputFile::SizeText(1u << 20), "1 MiB");
    // 1536 / 1024 = 1.5, so a fraction is shown where the size is not a whole unit.
    EXPECT_EQ(InputFile::SizeText(1536), "1.5 KiB");
}

// Every whole file the engine reads from outside goes through the same checks, each with a limit
// fitted to what it reads.
TEST(InputFile, ScriptsSceneDataAndFontsAreRefusedWhenHugeOrNotFiles) {
    TempFolder folder;
    const fs::path& dir = folder.path();
    // One byte over the limit, the smallest size that must be refused.
    const fs::path bigScript = Sparse(dir / "big.script", engine::ScriptRunner::kMaxScriptBytes + 1);
    std::string longComments;
    // Each comment line is 2 + 77 + 1 = 80 bytes, and the loop stops when another would not fit.
    // The 7 bytes of "wait 1\n" must fit in what remains, so a new limit may call for another line
    // length.
    while (longComments.size() + 80 <= engine::ScriptRunner::kMaxScriptBytes) {
        longComments += "# " + std::string(77, '-') + "\n";
    }
    const fs::path fullScript = folder.Write("full.script", longComments + "wait 1\n");

    engine::Script script;
    std::string error;
    for (const fs::path& refused : {dir, Fifo(dir / "script-pipe"), bigScript, fs::path("/dev/zero")}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(engine::ScriptRunner::Load(refused, script, error));
        EXPECT_EQ(error.rfind("cannot read the script " + refused.string() + ": ", 0), 0u) << error;
    }
    ASSERT_TRUE(engine::ScriptRunner::Load(fullScript, script, error)) << error;
    // The comment lines produce no steps; only the wait at the very end does, which shows that the
    // script was read to its end.
    EXPECT_EQ(script.steps.size(), 1u);

    nlohmann::json document;
    // The size follows the constant but the expected text is fixed, so changing the limit means
    // changing the message below. The font limit further down works the same way.
    const fs::path bigScene = Sparse(dir / "big.json", engine::SceneLoader::kMaxJsonBytes + 1);
    EXPECT_FALSE(engine::SceneLoader::ReadJsonFile(bigScene, document, error));
    EXPECT_NE(error.find("larger than 16 MiB"), std::string::npos) << error;
    EXPECT_FALSE(engine::SceneLoader::ReadJsonFile(Fifo(dir / "scene-pipe.json"), document, error));
    EXPECT_NE(error.find("a pipe, not a regular file"), std::string::npos) << error;

    engine::SymbolFont font;
    EXPECT_FALSE(font.Load(Fifo(dir / "font-pipe.ttf"), error));
    EXPECT_NE(error.find("a pipe, not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(font.Load(Sparse(dir / "big.ttf", engine::UiFonts::kMaxFontBytes + 1), error));
    EXPECT_NE(error.find("larger than 64 MiB"), std::string::npos) << error;
}

}  // namespace
