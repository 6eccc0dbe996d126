#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Joystick;
class World;

// Screen points are pixels from the bottom-left of the screen the game draws on (World::screenSize,
// the window's drawable), the same points the mouse and fingers are turned into.
enum class ScriptCommand {
    Wait,           // wait SECONDS                   (game time)
    WaitUntil,      // wait-until PATH visible|hidden SECONDS
    WaitClickable,  // wait-clickable PATH SECONDS    (only while PATH is shown: until it can be clicked)
    Click,          // click PATH
    TryClick,       // try-click PATH                 (a click when it can be clicked now; else nothing)
    Type,           // type PATH TEXT
    Tap,            // tap X Y                        (a screen point)
    Press,          // press X Y                      (the pointer goes down there and stays down)
    Release,        // release X Y                    (the pointer comes up there)
    Drag,           // drag X1 Y1 X2 Y2 SECONDS       (held, moved every frame, released at the end)
    TapObject,      // tap-object PATH                (where the main camera sees a world object)
    Joystick,       // joystick X Y SECONDS           (hold the on-screen joystick that way)
    Follow,         // follow WALKER ICON HEIGHT SECONDS (steer the joystick toward a screen icon)
    Screenshot,     // screenshot FILE.png
    AssertText,     // assert-text PATH TEXT
    AssertVisible,  // assert-visible PATH
    AssertHidden,   // assert-hidden PATH
    PrintText,      // print-text PATH
    PrintPosition,  // print-position PATH            (world position)
    PrintFill,      // print-fill PATH                (an image's fill amount)
    Quit,           // quit
};

struct ScriptStep {
    ScriptCommand command = ScriptCommand::Quit;
    int line = 0;
    std::string path;  // object path, or the screenshot file
    std::string text;
    glm::vec2 point{0.0f};  // screen point, drag start or joystick direction
    glm::vec2 to{0.0f};     // drag end
    float height = 0.0f;    // how far above the walker's floor a followed icon marks its spot
    float seconds = 0.0f;
    bool visible = false;  // what wait-until waits for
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
// Checks and prints run at once; click, type, press, release and screenshot let one frame pass
// before the next step, and tap and tap-object two (down, then up), so the game reacts to input
// before the script reads it. A check that fails, or a path that names nothing, stops the run with
// the script's line in error().
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    // False with `error` ("NAME:LINE: ...") on the first bad line; `out.name` is kept.
    static bool Parse(std::string_view text, Script& out, std::string& error);
    // Reads and parses a file; the script is named after the path as given. Only a regular file
    // of at most kMaxScriptBytes is read.
    static bool Load(const std::filesystem::path& file, Script& out, std::string& error);

    // Far beyond any hand-written or generated session, short of what would fill memory.
    static constexpr uintmax_t kMaxScriptBytes = uintmax_t{1} << 20;

    ScriptRunner(World& world, Script script, ScriptHooks hooks);

    Status Update();
    Status status() const { return _status; }
    const std::string& error() const { return _error; }
    // The script ran `quit`: the program should end now.
    bool quitRequested() const { return _quit; }

private:
    struct Command;
    // Each runs its step for one frame; `first` on the step's first frame. False when the step
    // needs more frames (or failed).
    using Handler = bool (ScriptRunner::*)(const ScriptStep& step, bool first);
    static const std::vector<Command>& Commands();

    bool RunWait(const ScriptStep& step, bool first);
    bool RunWaitUntil(const ScriptStep& step, bool first);
    bool RunWaitClickable(const ScriptStep& step, bool first);
    bool RunClick(const ScriptStep& step, bool first);
    bool RunTryClick(const ScriptStep& step, bool first);
    bool RunType(const ScriptStep& step, bool first);
    bool RunTap(const ScriptStep& step, bool first);
    bool RunPress(const ScriptStep& step, bool first);
    bool RunRelease(const ScriptStep& step, bool first);
    bool RunDrag(const ScriptStep& step, bool first);
    bool RunTapObject(const ScriptStep& step, bool first);
    bool RunHoldJoystick(const ScriptStep& step, bool first);
    bool RunFollow(const ScriptStep& step, bool first);
    bool RunScreenshot(const ScriptStep& step, bool first);
    bool RunAssertText(const ScriptStep& step, bool first);
    bool RunAssertShown(const ScriptStep& step, bool first);
    bool RunPrintText(const ScriptStep& step, bool first);
    bool RunPrintPosition(const ScriptStep& step, bool first);
    bool RunPrintFill(const ScriptStep& step, bool first);
    bool RunQuit(const ScriptStep& step, bool first);

    // The object the step names, or null after failing the step.
    GameObject* Target(const ScriptStep& step);
    // Lets `frames` frames pass after the step's first frame.
    bool AfterFrames(bool first, int frames);
    // A press at `point` now and the release on the next frame, then one more frame.
    bool TapAt(glm::vec2 point, bool first);
    bool Fail(const ScriptStep& step, const std::string& message);
    std::ostream& Out() const;
    void ReleaseJoysticks();
    // Holds every active joystick at `direction`; false when there is none.
    bool HoldJoysticks(glm::vec2 direction);
    // A held joystick under a canvas drawn above its own (an advert, a dialog), named in `cover`: a
    // player's thumb could not reach it.
    bool HeldJoystickCovered(std::string& cover) const;
    double Now() const;

    World& _world;
    Script _script;
    ScriptHooks _hooks;
    size_t _next = 0;
    Status _status = Status::Running;
    std::string _error;
    bool _quit = false;
    // Progress of the step under way.
    bool _started = false;
    double _since = 0.0;
    double _until = 0.0;
    int _framesLeft = 0;
    glm::vec2 _tapPoint{0.0f};
    std::vector<Ref<Joystick>> _held;
};

}  // namespace engine
