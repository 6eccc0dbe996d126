/*
 * Turns a line-based script into steps and plays them against a World, acting as the player.
 * Commands() is the table both halves share: Parse finds a row by name and lets its parser fill
 * the step, and Update finds the row by command and calls its handler. A handler returns true when
 * its step is done, and false either to be called again on the next Update or because Fail has
 * ended the run. Steps run strictly one after another, so they can share the deadline, frame count
 * and tap point. The world must be stepped between Updates for timed steps to end.
 */
#include "engine/app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/InputFile.h"
#include "engine/input/Input.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/View.h"

namespace engine {

namespace {

// Counts '\r' as a space, so scripts with Windows line ends read the same.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads one word at `pos`: bare up to the next space, or double-quoted with \" and \\ escapes.
bool NextWord(std::string_view line, size_t& pos, std::string& word, std::string& error) {
    while (pos < line.size() && IsSpace(line[pos])) {
        ++pos;
    }
    // False has two meanings: with `error` untouched the line simply ended, and with `error` set a
    // quote was left open. Callers tell them apart by testing whether the error is empty.
    word.clear();
    if (pos >= line.size()) {
        return false;
    }
    if (line[pos] != '"') {
        while (pos < line.size() && !IsSpace(line[pos])) {
            word += line[pos++];
        }
        return true;
    }
    // Quotes may hold spaces or nothing at all: \"\" gives an empty word and still returns true.
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        // Just these two escapes are undone; any other backslash stays in the word, so \n remains
        // two characters.
        if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\')) {
            ++pos;
        }
        word += line[pos];
    }
    error = "a quoted text has no closing quote";
    return false;
}

// Infinity and NaN are refused. A NaN would slip past the later range checks, since comparing it
// gives false.
bool ParseNumber(const std::string& word, float& out) {
    return platform::ParseNumber(word, out) && std::isfinite(out);
}

// Adds the escapes that NextWord removes, so quotes and backslashes in a printed text appear as a
// script would write them.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// What a widget shows: its own label or input field, else the first label below it.
bool ReadText(const GameObject& object, std::string& raw, std::string& plain) {
    // `raw` keeps the label's text as stored, while `plain` is what PlainText makes of it;
    // RunAssertText accepts either.
    if (const auto* text = object.GetComponent<Text>()) {
        raw = text->text;
        plain = text->PlainText();
        return true;
    }
    // Tested before the labels below, so a field reports what was typed into it and not a label
    // among its children.
    if (const auto* field = object.GetComponent<InputField>()) {
        raw = plain = field->text;
        return true;
    }
    if (const auto* text = object.GetComponentInChildren<Text>(true)) {
        raw = text->text;
        plain = text->PlainText();
        return true;
    }
    return false;
}

// An object without a View is judged by being active alone. Only a View on the object itself is
// asked, not one on a parent.
bool IsShown(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    const View* view = object.GetComponent<View>();
    return view == nullptr || view->IsVisible();
}

std::string Point(glm::vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

using Words = std::vector<std::string>;

// Fills a step from the words after the command's name (already counted); false with `error`.
using ArgumentParser = bool (*)(const Words& words, ScriptStep& step, const std::string& usage,
                                std::string& error);

// Reads words[index] without a range check, because Parse compares the word count with the table
// first. For 'wait abc' the message becomes: expected 'wait SECONDS', 'abc' is not a number.
bool Number(const Words& words, size_t index, float& value, const std::string& usage, std::string& error) {
    if (!ParseNumber(words[index], value)) {
        error = usage + ", '" + words[index] + "' is not a number";
        return false;
    }
    return true;
}

// Parse calls the row's parser without testing it for null, so a command with no arguments needs
// one too.
bool NoArguments(const Words&, ScriptStep&, const std::string&, std::string&) {
    return true;
}

bool SecondsArgument(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    return Number(words, 0, step.seconds, usage, error);
}

bool PathArgument(const Words& words, ScriptStep& step, const std::string&, std::string&) {
    step.path = words[0];
    return true;
}

bool PathAndText(const Words& words, ScriptStep& step, const std::string&, std::string&) {
    step.path = words[0];
    step.text = words[1];
    return true;
}

bool PathAndSeconds(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    step.path = words[0];
    return Number(words, 1, step.seconds, usage, error);
}

bool PointArguments(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    return Number(words, 0, step.point.x, usage, error) && Number(words, 1, step.point.y, usage, error);
}

// The start goes into `point` and the end into `to`. Reading stops at the first bad number, so the
// message names that one.
bool DragArguments(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    return Number(words, 0, step.point.x, usage, error) && Number(words, 1, step.point.y, usage, error) &&
           Number(words, 2, step.to.x, usage, error) && Number(words, 3, step.to.y, usage, error) &&
           Number(words, 4, step.seconds, usage, error);
}

bool JoystickArguments(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    if (!Number(words, 0, step.point.x, usage, error) || !Number(words, 1, step.point.y, usage, error) ||
        !Number(words, 2, step.seconds, usage, error)) {
        return false;
    }
    // Each axis is checked by itself, so a diagonal of 1 1 is accepted although its length is
    // about 1.41.
    if (std::abs(step.point.x) > 1.0f || std::abs(step.point.y) > 1.0f) {
        error = "a joystick direction runs from -1 to 1 on each axis";
        return false;
    }
    return true;
}

// The walker's path goes into `path` and the icon's path into `text`, which is where RunFollow
// looks for them.
bool FollowArguments(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    step.path = words[0];
    step.text = words[1];
    return Number(words, 2, step.height, usage, error) && Number(words, 3, step.seconds, usage, error);
}

bool ScreenshotArgument(const Words& words, ScriptStep& step, const std::string&, std::string& error) {
    step.path = words[0];
    // Checked while parsing, so a wrong name stops the script before its first step runs. The
    // match is case-sensitive: .PNG is refused.
    if (!step.path.ends_with(".png")) {
        error = "a screenshot is saved as a .png file, got '" + step.path + "'";
        return false;
    }
    return true;
}

bool WaitUntilArguments(const Words& words, ScriptStep& step, const std::string& usage, std::string& error) {
    step.path = words[0];
    if (words[1] != "visible" && words[1] != "hidden") {
        error = usage + ", '" + words[1] + "' is neither visible nor hidden";
        return false;
    }
    step.visible = words[1] == "visible";
    return Number(words, 2, step.seconds, usage, error);
}

}  // namespace

// One row of the command table: how the command is written, how its words become a step and which
// handler plays it.
struct ScriptRunner::Command {
    std::string_view name;
    ScriptCommand command;
    std::string_view usage;
    size_t words;  // after the name
    // The last word is the rest of the line, unless it is one quoted word.
    bool textLast;
    ArgumentParser parse;
    Handler run;
};

// Update uses the row it finds without checking that there is one, so a new ScriptCommand value
// needs a row here before a step can carry it.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    using C = ScriptCommand;
    using S = ScriptRunner;
    // The word count in a row must cover the highest index its parser reads. Rows may share a
    // parser or a handler: both visibility asserts use RunAssertShown, which looks at step.command
    // to tell them apart.
    static const std::vector<Command> commands{
        {"wait", C::Wait, "wait SECONDS", 1, false, SecondsArgument, &S::RunWait},
        {"wait-until", C::WaitUntil, "wait-until PATH visible|hidden SECONDS", 3, false, WaitUntilArguments,
         &S::RunWaitUntil},
        {"wait-clickable", C::WaitClickable, "wait-clickable PATH SECONDS", 2, false, PathAndSeconds,
         &S::RunWaitClickable},
        {"click", C::Click, "click PATH", 1, false, PathArgument, &S::RunClick},
        {"type", C::Type, "type PATH TEXT", 2, true, PathAndText, &S::RunType},
        {"tap", C::Tap, "tap X Y", 2, false, PointArguments, &S::RunTap},
        {"press", C::Press, "press X Y", 2, false, PointArguments, &S::RunPress},
        {"release", C::Release, "release X Y", 2, false, PointArguments, &S::RunRelease},
        {"drag", C::Drag, "drag X1 Y1 X2 Y2 SECONDS", 5, false, DragArguments, &S::RunDrag},
        {"try-click", C::TryClick, "try-click PATH", 1, false, PathArgument, &S::RunTryClick},
        {"tap-object", C::TapObject, "tap-object PATH", 1, false, PathArgument, &S::RunTapObject},
        {"joystick", C::Joystick, "joystick X Y SECONDS", 3, false, JoystickArguments, &S::RunHoldJoystick},
        {"follow", C::Follow, "follow WALKER ICON HEIGHT SECONDS", 4, false, FollowArguments, &S::RunFollow},
        {"screenshot", C::Screenshot, "screenshot FILE.png", 1, false, ScreenshotArgument, &S::RunScreenshot},
        {"assert-text", C::AssertText, "assert-text PATH TEXT", 2, true, PathAndText, &S::RunAssertText},
        {"assert-visible", C::AssertVisible, "assert-visible PATH", 1, false, PathArgument,
         &S::RunAssertShown},
        {"assert-hidden", C::AssertHidden, "assert-hidden PATH", 1, false, PathArgument, &S::RunAssertShown},
        {"print-text", C::PrintText, "print-text PATH", 1, false, PathArgument, &S::RunPrintText},
        {"print-position", C::PrintPosition, "print-position PATH", 1, false, PathArgument,
         &S::RunPrintPosition},
        {"print-fill", C::PrintFill, "print-fill PATH", 1, false, PathArgument, &S::RunPrintFill},
        {"quit", C::Quit, "quit", 0, false, NoArguments, &S::RunQuit},
    };
    return commands;
}

// Keeps out.name, which heads each error message, and replaces the steps. After a failure `out`
// still holds the steps read before the bad line.
bool ScriptRunner::Parse(std::string_view text, Script& out, std::string& error) {
    out.steps.clear();
    int lineNumber = 0;
    size_t start = 0;
    // The test is <= so that text ending in a newline gives one last empty line and then stops.
    // For \"quit\\n\", of size 5, the lines start at 0 and 5, and the next start is 6.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string where = out.name + ":" + std::to_string(lineNumber) + ": ";

        size_t pos = 0;
        std::string word;
        std::string wordError;
        // A # opens a comment only at the first word of a line; further along it is an ordinary
        // part of a word.
        if (!NextWord(line, pos, word, wordError) || word.starts_with('#')) {
            if (!wordError.empty()) {
                error = where + wordError;
                return false;
            }
            continue;
        }
        const auto found = std::find_if(Commands().begin(), Commands().end(),
                                        [&](const Command& command) { return command.name == word; });
        if (found == Commands().end()) {
            error = where + "unknown command '" + word + "'";
            return false;
        }
        const Command& command = *found;
        const std::string usage = "expected '" + std::string(command.usage) + "'";

        Words words;
        while (true) {
            // True when the next word is the last one due. For 'type PATH TEXT', with a count of
            // 2, that is once PATH has been read.
            if (command.textLast && words.size() + 1 == command.words) {
                // The rest of the line, unless it is one quoted word.
                size_t rest = pos;
                while (rest < line.size() && IsSpace(line[rest])) {
                    ++rest;
                }
                if (rest < line.size() && line[rest] == '"') {
                    if (!NextWord(line, pos, word, wordError)) {
                        error = where + wordError;
                        return false;
                    }
                    std::string trailing;
                    if (NextWord(line, pos, trailing, wordError)) {
                        error = where + "unexpected '" + trailing + "' after the quoted text";
                        return false;
                    }
                    words.push_back(word);
                } else if (rest < line.size()) {
                    // Unquoted text keeps its inner spaces, quotes and backslashes as written and
                    // loses only the spaces around it. If nothing is left, no word is added and
                    // the count check below reports it; an empty text has to be written as \"\".
                    size_t last = line.size();
                    while (last > rest && IsSpace(line[last - 1])) {
                        --last;
                    }
                    words.emplace_back(line.substr(rest, last - rest));
                }
                break;
            }
            if (!NextWord(line, pos, word, wordError)) {
                if (!wordError.empty()) {
                    error = where + wordError;
                    return false;
                }
                break;
            }
            words.push_back(word);
        }
        // Must come before the parser runs, because the parsers index into `words` freely.
        if (words.size() != command.words) {
            error = where + usage +
                    (words.size() < command.words ? ", something is missing" : ", got too many words");
            return false;
        }
        ScriptStep step;
        step.command = command.command;
        step.line = lineNumber;
        std::string problem;
        if (!command.parse(words, step, usage, problem)) {
            error = where + problem;
            return false;
        }
        // One check here serves the parsers that read a time, so none of them has to repeat it.
        if (step.seconds < 0.0f) {
            error = where + "a time cannot be negative";
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

bool ScriptRunner::Load(const std::filesystem::path& file, Script& out, std::string& error) {
    std::string text;
    if (!InputFile::Read(file, kMaxScriptBytes, text, error)) {
        error = "cannot read the script " + error;
        return false;
    }
    // Set before parsing, since Parse builds the file:line part of its messages from this name.
    out.name = file.string();
    return Parse(text, out, error);
}

ScriptRunner::ScriptRunner(World& world, Script script, ScriptHooks hooks)
    : _world(world), _script(std::move(script)), _hooks(std::move(hooks)) {}

std::ostream& ScriptRunner::Out() const {
    return _hooks.output != nullptr ? *_hooks.output : std::cout;
}

// Deadlines are on the world's clock, so waits are measured in game time and not by how long the
// machine takes.
double ScriptRunner::Now() const {
    return _world.time().time;
}

// Returns false in every case, so a handler can end with 'return Fail(...)'. The status stays
// Failed, and later Updates run no further step.
bool ScriptRunner::Fail(const ScriptStep& step, const std::string& message) {
    // A script that stops halfway must not leave the walker steering by itself.
    ReleaseJoysticks();
    _status = Status::Failed;
    _error = _script.name + ":" + std::to_string(step.line) + ": " + message;
    return false;
}

// A joystick destroyed in the meantime leaves an empty reference and is skipped. Emptying the list
// makes the next HoldJoysticks search the world afresh.
void ScriptRunner::ReleaseJoysticks() {
    for (const Ref<Joystick>& joystick : _held) {
        if (joystick) {
            joystick->ClearScriptedDirection();
        }
    }
    _held.clear();
}

// Plays as many steps as finish at once in a single call. Two asserts followed by 'wait 1' run
// together: both asserts complete, the wait starts, and Running is returned.
ScriptRunner::Status ScriptRunner::Update() {
    while (_status == Status::Running && _next < _script.steps.size()) {
        const ScriptStep& step = _script.steps[_next];
        const auto command = std::find_if(Commands().begin(), Commands().end(),
                                          [&](const Command& c) { return c.command == step.command; });
        // True just for a step's first call; handlers use it to send input and set deadlines once.
        const bool first = !_started;
        _started = true;
        // False covers both a step still going on and a failed one; the status tells the caller
        // which.
        if (!(this->*(command->run))(step, first)) {
            return _status;
        }
        ++_next;
        _started = false;
        // The next step must start with no frames left over. RunDrag depends on this, as it reads
        // the count before setting it.
        _framesLeft = 0;
        // Ends the loop even if steps remain after the quit.
        if (_quit) {
            _status = Status::Finished;
        }
    }
    // Reached with Running only when the steps have run out, so an empty script finishes on the
    // first Update.
    if (_status == Status::Running) {
        _status = Status::Finished;
    }
    return _status;
}

// Has already called Fail when it returns null, so callers just return false.
GameObject* ScriptRunner::Target(const ScriptStep& step) {
    GameObject* object = _world.Find(step.path);
    if (object == nullptr) {
        Fail(step, "no object at path '" + step.path + "'");
    }
    return object;
}

// Counts Update calls. With 1, the first call stores 1 and returns false, and the next brings it
// to 0 and returns true, which gives the game a frame to react. `frames` is ignored after the
// first call.
bool ScriptRunner::AfterFrames(bool first, int frames) {
    if (first) {
        _framesLeft = frames;
        return frames <= 0;
    }
    return --_framesLeft <= 0;
}

// Spreads a tap over three Updates: press, then release, then done. The press and the release thus
// fall in different frames and the game can see each of them.
bool ScriptRunner::TapAt(glm::vec2 point, bool first) {
    Input& input = _world.Service<Input>();
    if (first) {
        _tapPoint = point;
        input.PointerDown(point);
        return AfterFrames(true, 2);
    }
    // The count is still 2 only on the second call, so the release is sent once. It uses the
    // stored point, so press and release land on the same spot.
    if (_framesLeft == 2) {
        input.PointerUp(_tapPoint);
    }
    return AfterFrames(false, 2);
}

bool ScriptRunner::RunWait(const ScriptStep& step, bool first) {
    if (first) {
        _until = Now() + step.seconds;
        // A wait of zero is over at once and the next step runs in the same Update.
        return step.seconds <= 0.0f;
    }
    // The small slack absorbs rounding: added-up frames of 1/60 s may land just short of the
    // deadline and would otherwise cost one more frame. The other timed steps use it too.
    return Now() + 1e-6 >= _until;
}

bool ScriptRunner::RunWaitUntil(const ScriptStep& step, bool first) {
    const std::string path = "'" + step.path + "'";
    // Looked up again on each call, because the object may be created or destroyed during the
    // wait.
    const GameObject* object = _world.Find(step.path);
    if (first) {
        // Waiting for something to vanish that was never there is most likely a mistyped path.
        if (object == nullptr && !step.visible) {
            return Fail(step, "no object at path " + path);
        }
        _until = Now() + step.seconds;
    }
    // A missing object counts as hidden. Waiting for it to appear goes on, and waiting for it to
    // vanish succeeds if it is destroyed on the way.
    const bool shown = object != nullptr && IsShown(*object);
    // Tested before the deadline, so a change on the very last frame still counts, and SECONDS of
    // 0 makes this a plain check.
    if (shown == step.visible) {
        return true;
    }
    if (Now() + 1e-6 < _until) {
        return false;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(step.seconds));
    // Only a wait for visible can get here without an object, since a missing one has already
    // satisfied a wait for hidden.
    if (object == nullptr) {
        return Fail(step, "no object at path " + path + " after " + seconds + " s");
    }
    return Fail(step, path + " is still " + (step.visible ? "hidden" : "visible") + " after " + seconds +
                          " s, expected it " + (step.visible ? "visible" : "hidden"));
}

// For a card that may or may not come up (an advert between two steps): while it is not shown there is
// nothing to wait for; while it is, wait until its button can be pressed.
bool ScriptRunner::RunWaitClickable(const ScriptStep& step, bool first) {
    const GameObject* object = _world.Find(step.path);
    // Also ends the wait as a success when the card goes away partway through.
    if (object == nullptr || !IsShown(*object)) {
        return true;
    }
    if (first) {
        _until = Now() + step.seconds;
    }
    glm::vec2 centre{0.0f};
    std::string reason;
    // `reason` is refreshed on each try, so the timeout message gives the latest obstacle. The
    // centre is required by the call and not used here.
    if (UiInput::CanClickByPath(_world, step.path, centre, reason)) {
        return true;
    }
    if (Now() + 1e-6 < _until) {
        return false;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(step.seconds));
    return Fail(step, "'" + step.path + "' still cannot be clicked after " + seconds + " s: " + reason);
}

bool ScriptRunner::RunClick(const ScriptStep& step, bool first) {
    if (!first) {
        return AfterFrames(false, 1);
    }
    // Checked apart from the click so that a mistyped path gets its own message.
    if (Target(step) == nullptr) {
        return false;
    }
    std::string error;
    if (!UiInput::ClickByPath(_world, step.path, error)) {
        return Fail(step, "cannot click '" + step.path + "': " + error);
    }
    // The step ends on the next Update, so the following step sees what the click has changed.
    return AfterFrames(true, 1);
}

// Never fails the script. A click that is passed over ends the step at once, without waiting a
// frame.
bool ScriptRunner::RunTryClick(const ScriptStep& step, bool first) {
    if (!first) {
        return AfterFrames(false, 1);
    }
    std::string error;
    // The lookup comes first and skips the click for a missing object, which leaves `error` empty;
    // the log line then carries no reason.
    if (_world.Find(step.path) == nullptr || !UiInput::ClickByPath(_world, step.path, error)) {
        // For buttons a script cannot tell apart in advance, such as a shuffled row: pressing every
        // one, the ones that cannot be pressed now are passed over.
        Log::Info("try-click: passed over '" + step.path + "'" + (error.empty() ? "" : ": " + error));
        return true;
    }
    return AfterFrames(true, 1);
}

// Works like RunClick: a clear message for a bad path, then the reason from UiInput, then one
// frame for the game to take in the text.
bool ScriptRunner::RunType(const ScriptStep& step, bool first) {
    if (!first) {
        return AfterFrames(false, 1);
    }
    if (Target(step) == nullptr) {
        return false;
    }
    std::string error;
    if (!UiInput::TypeIntoByPath(_world, step.path, step.text, error)) {
        return Fail(step, "cannot type into '" + step.path + "': " + error);
    }
    return AfterFrames(true, 1);
}

// Goes straight to Input in pointer coordinates and does not check what lies under the point,
// unlike RunClick.
bool ScriptRunner::RunTap(const ScriptStep& step, bool first) {
    return TapAt(step.point, first);
}

// Leaves the pointer down when the step ends, so a script can wait or take a picture in between; a
// later release step lifts it.
bool ScriptRunner::RunPress(const ScriptStep& step, bool first) {
    if (first) {
        _world.Service<Input>().PointerDown(step.point);
    }
    return AfterFrames(first, 1);
}

// Lifts the pointer at the step's own point, with no move sent from where it was pressed.
bool ScriptRunner::RunRelease(const ScriptStep& step, bool first) {
    if (first) {
        _world.Service<Input>().PointerUp(step.point);
    }
    return AfterFrames(first, 1);
}

// Runs through three stages over several Updates: press, move until the deadline, then release and
// wait one frame. A nonzero _framesLeft marks the last stage.
bool ScriptRunner::RunDrag(const ScriptStep& step, bool first) {
    Input& input = _world.Service<Input>();
    const double now = Now();
    if (first) {
        input.PointerDown(step.point);
        _since = now;
        _until = now + step.seconds;
        return false;
    }
    if (_framesLeft > 0) {
        return AfterFrames(false, 1);  // released; the game has one frame to see it
    }
    if (now + 1e-6 < _until) {
        // The division is sound because this branch is reached only before the deadline, which a
        // time of zero never allows. For 'drag 0 0 100 0 0.5', 0.25 s in, progress is 0.5 and the
        // pointer is at (50, 0).
        const float progress = static_cast<float>((now - _since) / static_cast<double>(step.seconds));
        input.PointerMove(glm::mix(step.point, step.to, progress));
        return false;
    }
    // The moves above stop short of the end, so the pointer is put exactly on it before the
    // release.
    input.PointerMove(step.to);
    input.PointerUp(step.to);
    _framesLeft = 1;
    return false;
}

// The object is looked up and projected on the first call only. The rest of the tap uses the
// stored point, so it completes even if the press makes the object disappear.
bool ScriptRunner::RunTapObject(const ScriptStep& step, bool first) {
    if (!first) {
        return TapAt(_tapPoint, false);
    }
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    const std::string path = "'" + step.path + "'";
    // Nothing is drawn there to tap: a pooled copy resting, or one already taken away.
    if (!object->activeInHierarchy()) {
        Log::Info("tap-object: passed over " + path + ": it is not in play");
        return true;
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return Fail(step, "cannot tap " + path + ": there is no camera to see it through");
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(object->transform().position());
    // `z` is the depth in front of the camera; a point behind it could still give x and y that
    // look like a place on the screen.
    if (screen.z < camera->nearClipPlane) {
        return Fail(step,
                    "cannot tap " + path + ": it is behind the main camera or nearer than its near plane");
    }
    const glm::vec2 point(screen.x, screen.y);
    const glm::vec2 size(_world.screenSize);
    // The far edges are outside: on a screen 1080 wide, x = 1079.9 can be tapped and x = 1080
    // cannot.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= size.x || point.y >= size.y) {
        return Fail(step, "cannot tap " + path + ": the main camera sees it off screen at " + Point(point) +
                              " on a " + Point(size) + " screen");
    }
    return TapAt(point, true);
}

// The direction is set once, at the start, and taken back at the deadline. Even with SECONDS of 0
// the joystick is held until the next Update.
bool ScriptRunner::RunHoldJoystick(const ScriptStep& step, bool first) {
    if (!first) {
        if (Now() + 1e-6 < _until) {
            return false;
        }
        ReleaseJoysticks();
        return true;
    }
    if (!HoldJoysticks(step.point)) {
        return Fail(step, "there is no active joystick to hold");
    }
    _until = Now() + step.seconds;
    return false;
}

// Asks what a touch at the centre of each held joystick would hit, and names the object in `cover`
// if it belongs to a canvas sorted above the joystick's own.
bool ScriptRunner::HeldJoystickCovered(std::string& cover) const {
    const UiInput& input = _world.Service<UiInput>();
    for (const Ref<Joystick>& joystick : _held) {
        const RectTransform* layout =
            joystick ? joystick->gameObject().GetComponent<RectTransform>() : nullptr;
        const Canvas* own = layout != nullptr ? layout->canvas() : nullptr;
        // A joystick that was destroyed or has no canvas cannot be tested, so it does not count as
        // covered.
        if (own == nullptr) {
            continue;
        }
        // The game's own cards may sit over the joystick's area and the thumb goes around them; a
        // canvas of its own drawn above the game's (an advert, a dialog) takes the whole screen.
        const Component* picked = input.Pick(own->CanvasToScreen(layout->WorldRect().center()));
        const auto* pickedLayout =
            picked != nullptr ? picked->gameObject().GetComponent<RectTransform>() : nullptr;
        const Canvas* above = pickedLayout != nullptr ? pickedLayout->canvas() : nullptr;
        // The order must be strictly higher; another canvas of equal order does not stop the walk.
        if (above != nullptr && above != own && above->sortingOrder > own->sortingOrder) {
            cover = "'" + picked->gameObject().name + "'";
            return true;
        }
    }
    return false;
}

// The first call finds the joysticks and fills _held; later calls only re-aim those, until
// ReleaseJoysticks empties the list. False means that none was found.
bool ScriptRunner::HoldJoysticks(glm::vec2 direction) {
    for (const Ref<Joystick>& joystick : _held) {
        if (joystick) {
            joystick->SetScriptedDirection(direction);
        }
    }
    if (!_held.empty()) {
        return true;
    }
    for (GameObject* root : _world.RootObjects()) {
        for (Joystick* joystick : root->GetComponentsInChildren<Joystick>()) {
            joystick->SetScriptedDirection(direction);
            _held.emplace_back(joystick);
        }
    }
    return !_held.empty();
}

// Walks the way a player reads an indicator: the icon marks a spot HEIGHT above the walker's floor, and
// each frame the joystick points from the walker toward the floor right under where the icon is seen,
// so an icon pinned to an edge leads the walk until the target comes into view. Ends after SECONDS, or
// early once the icon is put away or something covers the joystick (a thumb could not steer then).
bool ScriptRunner::RunFollow(const ScriptStep& step, bool first) {
    // Walker and icon are both looked up each frame, so neither pointer is kept while the world
    // changes.
    const GameObject* walker = Target(step);
    if (walker == nullptr) {
        ReleaseJoysticks();
        return false;
    }
    const GameObject* icon = _world.Find(step.text);
    const RectTransform* layout = icon != nullptr ? icon->GetComponent<RectTransform>() : nullptr;
    const Image* image = layout != nullptr ? icon->GetComponentInChildren<Image>(true) : nullptr;
    const bool shown = image != nullptr && image->gameObject().activeInHierarchy();
    // At the start a missing or hidden icon is an error in the script; once under way, the same
    // condition is the normal end of the walk.
    if (first) {
        if (layout == nullptr) {
            return Fail(step, "cannot follow '" + step.text + "': no icon on a canvas has that path");
        }
        if (!shown) {
            return Fail(step, "cannot follow '" + step.text + "': the icon is not shown");
        }
        _until = Now() + step.seconds;
    } else if (Now() + 1e-6 >= _until || !shown) {
        ReleaseJoysticks();
        return true;
    } else if (std::string cover; HeldJoystickCovered(cover)) {
        Log::Info("follow: stopped, the joystick is covered by " + cover);
        ReleaseJoysticks();
        return true;
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return Fail(step, "cannot follow '" + step.text + "': there is no camera to see it through");
    }
    const glm::vec3 from = walker->transform().position();
    const Ray ray = camera->ScreenPointToRay(layout->screenPosition());
    // Fallback for a ray that is nearly level or meets the plane behind the camera: head for a
    // point far along the ray.
    glm::vec3 spot = ray.GetPoint(1000.0f);
    if (std::abs(ray.direction.y) > 1e-4f) {
        // Distance along the ray to the level plane HEIGHT above the walker. With the camera at y
        // = 10, the walker at 0, HEIGHT 2 and a direction.y of -0.5, it is (0 + 2 - 10) / -0.5 =
        // 16.
        const float distance = (from.y + step.height - ray.origin.y) / ray.direction.y;
        if (distance > 0.0f) {
            spot = ray.GetPoint(distance);
        }
    }
    // Height is dropped: world x drives the joystick's x, and world z its y.
    const glm::vec2 way(spot.x - from.x, spot.z - from.z);
    const float length = glm::length(way);
    // Within 0.05 of the spot the stick is centred, which also avoids dividing by a length near
    // zero. Otherwise it is pushed fully: (3, 4) has length 5 and gives (0.6, 0.8).
    if (!HoldJoysticks(length > 0.05f ? way / length : glm::vec2(0.0f))) {
        return Fail(step, "there is no active joystick to hold");
    }
    return false;
}

bool ScriptRunner::RunScreenshot(const ScriptStep& step, bool first) {
    if (!first) {
        return AfterFrames(false, 1);
    }
    // The hook is supplied by whoever runs the script; without one the step fails instead of being
    // skipped.
    if (!_hooks.screenshot) {
        return Fail(step, "screenshot needs a window (this run is headless)");
    }
    std::string error;
    if (!_hooks.screenshot(step.path, error)) {
        return Fail(step, "screenshot " + step.path + " failed: " + error);
    }
    return AfterFrames(true, 1);
}

// Finishes within one Update and does not ask whether the object is shown, so the text of a hidden
// label can be checked too.
bool ScriptRunner::RunAssertText(const ScriptStep& step, bool) {
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    const std::string path = "'" + step.path + "'";
    std::string raw;
    std::string plain;
    if (!ReadText(*object, raw, plain)) {
        return Fail(step, path + " shows no text");
    }
    // Either form may match, so a script can write the text with or without its markup. The
    // message quotes the plain one.
    if (plain != step.text && raw != step.text) {
        return Fail(step,
                    "assert-text " + path + ": expected " + Quoted(step.text) + ", got " + Quoted(plain));
    }
    return true;
}

// A missing object fails both asserts, even assert-hidden, because Target reports it first.
bool ScriptRunner::RunAssertShown(const ScriptStep& step, bool) {
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    const bool wantVisible = step.command == ScriptCommand::AssertVisible;
    if (IsShown(*object) != wantVisible) {
        return Fail(step, "'" + step.path + "' is " + (wantVisible ? "hidden" : "visible") +
                              ", expected it " + (wantVisible ? "visible" : "hidden"));
    }
    return true;
}

bool ScriptRunner::RunPrintText(const ScriptStep& step, bool) {
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    std::string raw;
    std::string plain;
    if (!ReadText(*object, raw, plain)) {
        return Fail(step, "'" + step.path + "' shows no text");
    }
    // Printed as the path, a colon and the quoted text, so leading or trailing spaces in the text
    // can be seen.
    Out() << step.path << ": " << Quoted(plain) << "\n";
    return true;
}

// Prints the transform's position with three decimals, for example (1.000, 0.000, -2.500).
bool ScriptRunner::RunPrintPosition(const ScriptStep& step, bool) {
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    const glm::vec3 p = object->transform().position();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.3f, %.3f, %.3f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    Out() << step.path << ": " << buffer << "\n";
    return true;
}

bool ScriptRunner::RunPrintFill(const ScriptStep& step, bool) {
    const GameObject* object = Target(step);
    if (object == nullptr) {
        return false;
    }
    // Only an Image on the object itself counts; unlike ReadText, children are not searched.
    const Image* image = object->GetComponent<Image>();
    if (image == nullptr) {
        return Fail(step, "'" + step.path + "' has no image");
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(image->fillAmount()));
    Out() << step.path << ": " << buffer << "\n";
    return true;
}

// Reports the step as done and leaves it to Update to notice the flag and finish the run as a
// success.
bool ScriptRunner::RunQuit(const ScriptStep&, bool) {
    _quit = true;
    return true;
}

}  // namespace engine
