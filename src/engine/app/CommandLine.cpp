/*
 * Turns the program's arguments into a CommandLineOptions and builds the help text, both from one
 * table of options. Parse finds the row for an argument, then runs the row's flag setter or hands
 * the value to the row's parser, which writes the field or returns the tail of an error message.
 * Parsing stops at the first mistake and leaves the options read up to then in the output. When an
 * option with a value is repeated, the last one wins.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/NumberText.h"

namespace engine {

namespace {

// Parses the value of one option into out, or returns why it is not acceptable.
using ValueParser =
    std::function<std::optional<std::string>(std::string_view value, CommandLineOptions& out)>;

// One row of the table. An empty valueName makes Parse call setFlag, and any other makes it call
// parseValue, so the matching function has to be filled in: calling an empty std::function throws.
struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    std::string_view help;
    std::function<void(CommandLineOptions&)> setFlag;
    ValueParser parseValue;
};

// The whole text must be decimal digits. from_chars skips no spaces and takes no plus sign, nor a
// minus for an unsigned type, so " 1", "+1" and "-1" are all refused.
template <typename Unsigned>
std::optional<std::string> ParseUnsigned(std::string_view text, Unsigned& out) {
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, out);
    // Tested before the general failure, which would otherwise call 4294967296 in a 32-bit field
    // "not a whole number".
    if (failure == std::errc::result_out_of_range) {
        return "is out of range (0 to " + std::to_string(std::numeric_limits<Unsigned>::max()) + ")";
    }
    // With "12abc" the number 12 is read without failure but stop rests on the "a", short of the
    // end, so the text is refused.
    if (failure != std::errc() || stop != end) {
        return "is not a whole number of 0 or more";
    }
    return std::nullopt;
}

std::optional<std::string> ParseNonNegative(std::string_view text, double& out) {
    // NaN has to be caught here: it compares false with everything, so it would slip through the
    // sign test below and the range test in InRange.
    if (!platform::ParseNumber(text, out) || !std::isfinite(out)) {
        return "is not a finite number";
    }
    if (out < 0.0) {
        return "must not be negative";
    }
    return std::nullopt;
}

// Builds a parser for an optional integer field. The number type comes from the field itself, so
// changing the field's width changes both the accepted range and the limit named in the error.
template <typename Field>
ValueParser Unsigned(Field CommandLineOptions::*field) {
    return [field](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
        // Parsed into a local, so a refused value leaves the field as it was.
        typename Field::value_type number{};
        if (auto problem = ParseUnsigned(value, number)) {
            return problem;
        }
        out.*field = number;
        return std::nullopt;
    };
}

// Sets no upper limit, unlike InRange, and accepts 0.
ValueParser NonNegative(std::optional<double> CommandLineOptions::*field) {
    return [field](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
        double number = 0.0;
        if (auto problem = ParseNonNegative(value, number)) {
            return problem;
        }
        out.*field = number;
        return std::nullopt;
    };
}

// Both bounds are themselves allowed. They are captured by value because the parser lives on in
// the option table after this call returns.
ValueParser InRange(std::optional<double> CommandLineOptions::*field, double lowest, double highest) {
    return [=](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
        double number = 0.0;
        if (auto problem = ParseNonNegative(value, number)) {
            return problem;
        }
        if (number < lowest || number > highest) {
            char range[64];
            // %g writes bounds of 0.0 and 100.0 as "0 to 100".
            std::snprintf(range, sizeof range, "is out of range (%g to %g)", lowest, highest);
            return std::string(range);
        }
        out.*field = number;
        return std::nullopt;
    };
}

// Takes the text as it stands; whether the path exists is not checked here. Parse has already
// turned away an empty value.
ValueParser Path(std::optional<std::filesystem::path> CommandLineOptions::*field) {
    return [field](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
        out.*field = std::filesystem::path(value);
        return std::nullopt;
    };
}

// Built on the first call and kept until the process ends, so the pointers FindOption returns stay
// valid. The order of the rows is the order of the help.
const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options = {
        {"--help", "", "show this help and quit", [](CommandLineOptions& o) { o.help = true; }, {}},
        {"--version", "", "show the version and quit", [](CommandLineOptions& o) { o.version = true; }, {}},
        {"--data-dir",
         "DIR",
         "keep the saved game, preferences and logs in DIR",
         {},
         Path(&CommandLineOptions::dataDir)},
        {"--seed",
         "N",
         "seed the random generator with N (0 to 4294967295)",
         {},
         Unsigned(&CommandLineOptions::seed)},
        {"--headless",
         "",
         "run without a window, on virtual clocks",
         [](CommandLineOptions& o) { o.headless = true; },
         {}},
        {"--virtual-time",
         "",
         "in the window too: each frame is 1/60 s of game time, stepped at full speed",
         [](CommandLineOptions& o) { o.virtualTime = true; },
         {}},
        {"--seconds",
         "S",
         "run for S seconds of game time, then quit",
         {},
         NonNegative(&CommandLineOptions::seconds)},
        {"--frames", "N", "run for N frames, then quit", {}, Unsigned(&CommandLineOptions::frames)},
        {"--time-scale",
         "X",
         "scale game time by X, 0 to 100 (0 pauses)",
         {},
         InRange(&CommandLineOptions::timeScale, 0.0, static_cast<double>(Time::maximumTimeScale))},
        {"--screenshot",
         "FILE",
         "save a PNG of the last frame to FILE after the run",
         {},
         Path(&CommandLineOptions::screenshot)},
        {"--script",
         "FILE",
         "drive the game with the scripted input in FILE",
         {},
         Path(&CommandLineOptions::script)},
        {"--autoplay",
         "",
         "let a bot play the game as a new player would",
         [](CommandLineOptions& o) { o.autoplay = true; },
         {}},
        {"--save-path",
         "",
         "print where the saved game is kept and quit",
         [](CommandLineOptions& o) { o.savePath = true; },
         {}},
        {"--export-save",
         "",
         "print the saved game as readable JSON and quit",
         [](CommandLineOptions& o) { o.exportSave = true; },
         {}},
        {"--import-save",
         "FILE",
         "replace the saved game with the JSON in FILE and quit",
         {},
         Path(&CommandLineOptions::importSave)},
        {"--scene",
         "NAME",
         "start in scene NAME (default Apartment)",
         {},
         [](std::string_view value, CommandLineOptions& out) -> std::optional<std::string> {
             // The name is not checked here; a scene that cannot be loaded is reported when App
             // starts the run.
             out.scene = std::string(value);
             return std::nullopt;
         }},
    };
    return options;
}

// Names must match in full, so an abbreviation such as "--head" finds nothing and gives null.
const OptionSpec* FindOption(std::string_view name) {
    if (name == "-h") {
        name = "--help";
    }
    for (const OptionSpec& option : Options()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

// Starts at argv[1], past the program name. --help and --version only set their flags and do not
// end the loop, so a mistake after them still fails the parse.
bool CommandLine::Parse(int argc, char** argv, CommandLineOptions& out, std::string& error) {
    // Reset first, so nothing from an earlier parse into the same object remains.
    out = CommandLineOptions{};
    error.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const size_t equals = argument.find('=');
        // The split is at the first equals sign, so "--script=a=b.txt" gives the name "--script"
        // and the value "a=b.txt". An argument without two leading dashes is looked up whole.
        const bool inlineValue = argument.starts_with("--") && equals != std::string_view::npos;
        const std::string_view name = inlineValue ? argument.substr(0, equals) : argument;
        const OptionSpec* option = FindOption(name);
        if (option == nullptr) {
            error = argument.starts_with("-") ? "unknown option '" + std::string(name) + "'"
                                              : "unexpected argument '" + std::string(argument) + "'";
            error += " (see --help)";
            return false;
        }
        const std::string optionName(option->name);
        if (option->valueName.empty()) {
            // Even "--headless=" with nothing after the sign is refused.
            if (inlineValue) {
                error = "option " + optionName + " takes no value";
                return false;
            }
            option->setFlag(out);
            continue;
        }
        std::string_view value;
        // The separate form consumes the next argument, so the loop does not read it as an option.
        // A next argument with two leading dashes counts as a missing value, and such a value
        // needs the equals form. A single dash passes: "--seconds -5" reaches the parser and is
        // refused there as negative.
        if (inlineValue) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            value = argv[++i];
        } else {
            error = "option " + optionName + " needs a value (" + std::string(option->valueName) + ")";
            return false;
        }
        // Reached by "--script=" and by a quoted empty argument alike.
        if (value.empty()) {
            error =
                "option " + optionName + " needs a non-empty value (" + std::string(option->valueName) + ")";
            return false;
        }
        // The parser supplies just the end of the sentence: "--frames x" gives "option --frames:
        // 'x' is not a whole number of 0 or more".
        if (const std::optional<std::string> problem = option->parseValue(value, out)) {
            error = "option " + optionName + ": '" + std::string(value) + "' " + *problem;
            return false;
        }
    }
    // Counted after the loop, so the order of the options does not matter and one tool given twice
    // still counts once.
    const int saveTools = int{out.savePath} + int{out.exportSave} + int{out.importSave.has_value()};
    if (saveTools > 1) {
        error = "options --save-path, --export-save and --import-save cannot be combined";
        return false;
    }
    return true;
}

std::string CommandLine::HelpText() {
    std::string text = "Usage: creator-life [options]\n\nOptions:\n";
    for (const OptionSpec& option : Options()) {
        std::string left = "  " + std::string(option.name);
        if (!option.valueName.empty()) {
            left += " " + std::string(option.valueName);
        }
        constexpr size_t column = 24;
        // Pads to 24 characters, or by one space when the left part is too long, so the two never
        // touch. "  --import-save FILE" has 20 characters and gets 4 spaces.
        left.resize(std::max(column, left.size() + 1), ' ');
        text += left + std::string(option.help) + "\n";
    }
    text += "\nValues may also be given as --option=value.\n";
    // Fixed text, unlike the option rows: a change to an environment variable or exit status must
    // be repeated here by hand. Status 5, for example, is App::kExitFolderInUse.
    text +=
        "\nEnvironment:\n"
        "  CREATOR_LIFE_ASSETS     the game data folder (default: the assets the build came from)\n"
        "  CREATOR_LIFE_FONT_DIR   the folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf\n"
        "                          (default /usr/share/fonts/truetype/dejavu)\n"
        "  CREATOR_LIFE_SYMBOL_FONT  the font emoji are drawn from (default: Symbola, fonts-symbola)\n"
        "  XDG_DATA_HOME           the data folder is $XDG_DATA_HOME/creator-life (default\n"
        "                          ~/.local/share/creator-life); --data-dir wins\n"
        "  DISPLAY, WAYLAND_DISPLAY  the display the window opens on; without either the game\n"
        "                          stops (use --headless, or run under xvfb-run -a)\n"
        "  SDL_VIDEODRIVER         use this SDL video driver, whatever the display\n"
        "  NO_COLOR                no colours in the log on the terminal\n"
        "\nIn the data folder, besides the saved game:\n"
        "  analytics.jsonl         what the offline analytics SDKs would have sent (nothing leaves\n"
        "                          the device), one JSON object a line; past 1 MiB it becomes\n"
        "                          analytics.jsonl.1\n"
        "\nExit status:\n"
        "  0  the run (or the save tool) finished\n"
        "  1  the run failed: no game data, a scene that cannot load (a scene with broken data does\n"
        "     not start: every error is listed on standard error as \"file: object: field: message\"),\n"
        "     no display, a script check that failed, a screenshot that could not be written, or a\n"
        "     save tool that failed\n"
        "  2  a mistake on the command line or in the --script file\n"
        "  3  --import-save: the file cannot be read\n"
        "  4  --import-save: the file holds no valid saved record (the key at fault is named);\n"
        "     --export-save: the save cannot be read (it is left as it is)\n"
        "  5  another Creator Life is running on the data folder (the game, --export-save and\n"
        "     --import-save each need it to themselves)\n";
    return text;
}

}  // namespace engine
