/*
 * Runs tables of argument lists through CommandLine::Parse. Good lists are compared with an
 * options struct that starts at its defaults and has just the expected fields changed, while bad
 * lists must fail with an error text containing given fragments. A helper turns each list into the
 * argc and argv form that main receives, and another prints the list so that a failing row can be
 * identified.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the list by value because it inserts a program name at the front and then hands out
// writable pointers into the strings. The list must not change once those pointers are taken, and
// they are valid only until this function returns.
bool ParseArgs(std::vector<std::string> args, CommandLineOptions& out, std::string& error) {
    args.insert(args.begin(), "creator-life");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    // Ends the array with a null pointer, as main's argv does; the count passed below leaves it
    // out.
    argv.push_back(nullptr);
    return CommandLine::Parse(static_cast<int>(args.size()), argv.data(), out, error);
}

// The brackets keep empty arguments and arguments with blanks distinguishable in the failure
// trace.
std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += "[" + arg + "] ";
    }
    return text;
}

// The callback edits a default struct, so a row states just what differs from the defaults.
struct GoodCase {
    std::vector<std::string> args;
    std::function<void(CommandLineOptions&)> expect;
};

TEST(CommandLineTest, AcceptsGoodArgumentLists) {
    // The rows mix both spellings, "--name value" and "--name=value". 4294967295 is the largest
    // 32-bit unsigned seed, and when an option is repeated the last value wins.
    const std::vector<GoodCase> cases = {
        {{}, [](CommandLineOptions&) {}},
        {{"--help"}, [](CommandLineOptions& o) { o.help = true; }},
        {{"-h"}, [](CommandLineOptions& o) { o.help = true; }},
        {{"--version"}, [](CommandLineOptions& o) { o.version = true; }},
        {{"--headless", "--frames", "120", "--seed", "42"},
         [](CommandLineOptions& o) {
             o.headless = true;
             o.frames = 120;
             o.seed = 42;
         }},
        {{"--seconds=2.5", "--time-scale", "0"},
         [](CommandLineOptions& o) {
             o.seconds = 2.5;
             // Zero is a legal time scale, the lower end of the accepted range; 100 in a later row
             // is the upper end.
             o.timeScale = 0.0;
         }},
        {{"--seconds", "1e2", "--frames=0"},
         [](CommandLineOptions& o) {
             // Exponents are accepted for seconds: 1e2 is 100.
             o.seconds = 100.0;
             o.frames = 0;
         }},
        {{"--time-scale", "100"}, [](CommandLineOptions& o) { o.timeScale = 100.0; }},
        {{"--seed", "4294967295"}, [](CommandLineOptions& o) { o.seed = 4294967295u; }},
        {{"--seed", "1", "--seed", "2"}, [](CommandLineOptions& o) { o.seed = 2; }},
        {{"--data-dir", "/tmp/cl data", "--screenshot=out.png", "--script", "run.txt", "--scene", "Street"},
         [](CommandLineOptions& o) {
             o.dataDir = "/tmp/cl data";
             o.screenshot = "out.png";
             o.script = "run.txt";
             o.scene = "Street";
         }},
        // A value may itself contain '='.
        {{"--data-dir=a=b"}, [](CommandLineOptions& o) { o.dataDir = "a=b"; }},
        {{"--autoplay", "--headless"},
         [](CommandLineOptions& o) {
             o.autoplay = true;
             o.headless = true;
         }},
        {{"--save-path"}, [](CommandLineOptions& o) { o.savePath = true; }},
        {{"--export-save"}, [](CommandLineOptions& o) { o.exportSave = true; }},
        {{"--import-save", "save.json"}, [](CommandLineOptions& o) { o.importSave = "save.json"; }},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        CommandLineOptions expected;
        c.expect(expected);
        CommandLineOptions parsed;
        // Parse must reset whatever a caller left in the struct.
        parsed.headless = !expected.headless;
        // Success must also clear an error text left over from an earlier call.
        std::string error = "stale";
        ASSERT_TRUE(ParseArgs(c.args, parsed, error)) << error;
        EXPECT_TRUE(error.empty());
        EXPECT_TRUE(parsed == expected);
    }
}

TEST(CommandLineTest, DefaultSceneIsTheApartment) {
    CommandLineOptions parsed;
    std::string error;
    ASSERT_TRUE(ParseArgs({}, parsed, error));
    // The struct is read after parsing an empty list, so the default has to survive the reset
    // inside Parse.
    EXPECT_EQ(parsed.scene, "Apartment");
}

// Each fragment must occur somewhere in the error text; the rest of the wording is free to change.
struct BadCase {
    std::vector<std::string> args;
    std::vector<std::string> errorMentions;
};

TEST(CommandLineTest, RejectsBadArgumentListsNamingTheOption) {
    // Limits are tested just past the edge: 4294967296 is one more than the largest seed, and
    // 100.5 lies above the scale limit of 100. "--data-dir" followed by "--headless" counts as a
    // missing value, whereas "-1" after "--seed" is taken as the value and then rejected.
    const std::vector<BadCase> cases = {
        {{"--bogus"}, {"unknown option", "--bogus"}},
        {{"--bogus=1"}, {"unknown option", "--bogus"}},
        {{"-x"}, {"unknown option", "-x"}},
        {{"stray"}, {"unexpected argument", "stray"}},
        {{"--seed"}, {"--seed", "needs a value", "N"}},
        {{"--data-dir", "--headless"}, {"--data-dir", "needs a value"}},
        {{"--scene="}, {"--scene", "non-empty"}},
        {{"--headless=yes"}, {"--headless", "takes no value"}},
        {{"--seed", "3x"}, {"--seed", "'3x'", "whole number"}},
        {{"--seed", "-1"}, {"--seed", "'-1'"}},
        {{"--seed", "+5"}, {"--seed", "'+5'"}},
        {{"--seed", " 5"}, {"--seed"}},
        {{"--seed", "4294967296"}, {"--seed", "out of range"}},
        {{"--frames", "1.5"}, {"--frames", "whole number"}},
        {{"--frames", "99999999999999999999"}, {"--frames", "out of range"}},
        {{"--seconds", "nan"}, {"--seconds", "finite"}},
        {{"--seconds", "inf"}, {"--seconds", "finite"}},
        {{"--seconds", "1e999"}, {"--seconds", "finite"}},
        {{"--seconds", "-1"}, {"--seconds", "negative"}},
        {{"--seconds", "2s"}, {"--seconds", "'2s'"}},
        {{"--time-scale=-0.5"}, {"--time-scale", "negative"}},
        // A frame at a huge scale would never end.
        {{"--time-scale", "100.5"}, {"--time-scale", "'100.5'", "out of range (0 to 100)"}},
        {{"--time-scale", "1e8"}, {"--time-scale", "out of range (0 to 100)"}},
        {{"--headless", "--frames"}, {"--frames", "needs a value"}},
        {{"--export-save", "--import-save", "a.json"}, {"cannot be combined"}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        // Only the return value and the error are checked; what a failed parse leaves in the
        // options is not pinned down here.
        CommandLineOptions parsed;
        std::string error;
        EXPECT_FALSE(ParseArgs(c.args, parsed, error));
        for (const std::string& mention : c.errorMentions) {
            // Prints the full error, since the fragment alone would not show what the parser said
            // instead.
            EXPECT_NE(error.find(mention), std::string::npos) << "error: " << error;
        }
    }
}

}  // namespace
}  // namespace engine
