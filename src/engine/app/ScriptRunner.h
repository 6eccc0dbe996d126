#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Joystick;
class World;

enum class ScriptCommand {
    Wait,           // wait SECONDS            (game time)
    Click,          // click PATH
    Type,           // type PATH TEXT
    Tap,            // tap X Y                 (screen pixels from the bottom-left)
    Joystick,       // joystick X Y SECONDS    (hold the on-screen joystick that way)
    Screenshot,     // screenshot FILE.png
    AssertText,     // assert-text PATH TEXT
    AssertVisible,  // assert-visible PATH
    AssertHidden,   // assert-hidden PATH
    PrintText,      // print-text PATH
    PrintPosition,  // print-position PATH     (world position)
    PrintFill,      // print-fill PATH         (an image's fill amount)
    Quit,           // quit
};

struct ScriptStep {
    ScriptCommand command = ScriptCommand::Quit;
    int line = 0;
    std::string path;  // object path, or the screenshot file
    std::string text;
    glm::vec2 point{0.0f};  // tap point or joystick direction
    float seconds = 0.0f;
};

// A parsed script. `name` prefixes every message ("intro.txt:12: ...").
struct Script {
    std::string name = "script";
    std::vector<ScriptStep> steps;
};

// What the program lends a running script.
struct ScriptHooks {
    // Where print-text and print-position write; std::cout when null.
    std::ostream* output = nullptr;
    // Saves the last drawn frame; empty when there is no window (headless runs).
    std::function<bool(const std::filesystem::path& file, std::string& error)> screenshot;
};

// Drives the real program from a small line-based script, one frame at a time: the app calls
// Update once per frame before stepping the world. Blank lines and lines starting with '#' are
// skipped; words are separated by spaces; a word in double quotes may hold spaces (\" and \\ inside).
// For type and assert-text the text is the rest of the line, or one quoted word for exact spaces.
//
// Checks and prints run at once; click, type and screenshot let one frame pass before the next
// step, and tap two (down, then up), so the game reacts to input before the script reads it. A check
// that fails, or a path that names nothing, stops the run with the script's line in error().
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    // False with `error` ("NAME:LINE: ...") on the first bad line; `out.name` is kept.
    static bool Parse(std::string_view text, Script& out, std::string& error);
    // Reads and parses a file; the script is named after the path as given.
    static bool Load(const std::filesystem::path& file, Script& out, std::string& error);

    ScriptRunner(World& world, Script script, ScriptHooks hooks);

    Status Update();
    Status status() const { return _status; }
    const std::string& error() const { return _error; }
    // The script ran `quit`: the program should end now.
    bool quitRequested() const { return _quit; }

private:
    // Runs the current step; false when it needs more frames.
    bool RunStep(const ScriptStep& step);
    bool Fail(const ScriptStep& step, const std::string& message);
    std::ostream& Out() const;
    void ReleaseJoysticks();

    World& _world;
    Script _script;
    ScriptHooks _hooks;
    size_t _next = 0;
    Status _status = Status::Running;
    std::string _error;
    bool _quit = false;
    // Progress of the step under way.
    bool _started = false;
    double _until = 0.0;
    int _framesLeft = 0;
    std::vector<Ref<Joystick>> _held;
};

}  // namespace engine
