#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/View.h"

namespace engine {

namespace {

struct CommandInfo {
    ScriptCommand command;
    const char* usage;
};

const std::map<std::string, CommandInfo, std::less<>>& Commands() {
    static const std::map<std::string, CommandInfo, std::less<>> commands{
        {"wait", {ScriptCommand::Wait, "wait SECONDS"}},
        {"click", {ScriptCommand::Click, "click PATH"}},
        {"type", {ScriptCommand::Type, "type PATH TEXT"}},
        {"tap", {ScriptCommand::Tap, "tap X Y"}},
        {"joystick", {ScriptCommand::Joystick, "joystick X Y SECONDS"}},
        {"screenshot", {ScriptCommand::Screenshot, "screenshot FILE.png"}},
        {"assert-text", {ScriptCommand::AssertText, "assert-text PATH TEXT"}},
        {"assert-visible", {ScriptCommand::AssertVisible, "assert-visible PATH"}},
        {"assert-hidden", {ScriptCommand::AssertHidden, "assert-hidden PATH"}},
        {"print-text", {ScriptCommand::PrintText, "print-text PATH"}},
        {"print-position", {ScriptCommand::PrintPosition, "print-position PATH"}},
        {"print-fill", {ScriptCommand::PrintFill, "print-fill PATH"}},
        {"quit", {ScriptCommand::Quit, "quit"}},
    };
    return commands;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads one word at `pos`: bare up to the next space, or double-quoted with \" and \\ escapes.
bool NextWord(std::string_view line, size_t& pos, std::string& word, std::string& error) {
    while (pos < line.size() && IsSpace(line[pos])) {
        ++pos;
    }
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
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\')) {
            ++pos;
        }
        word += line[pos];
    }
    error = "a quoted text has no closing quote";
    return false;
}

bool ParseNumber(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    const auto [last, code] = std::from_chars(word.data(), end, out);
    return code == std::errc() && last == end && std::isfinite(out);
}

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
    if (const auto* text = object.GetComponent<Text>()) {
        raw = text->text;
        plain = text->PlainText();
        return true;
    }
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

bool IsShown(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    const View* view = object.GetComponent<View>();
    return view == nullptr || view->IsVisible();
}

}  // namespace

bool ScriptRunner::Parse(std::string_view text, Script& out, std::string& error) {
    out.steps.clear();
    int lineNumber = 0;
    size_t start = 0;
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
        if (!NextWord(line, pos, word, wordError) || word.starts_with('#')) {
            if (!wordError.empty()) {
                error = where + wordError;
                return false;
            }
            continue;
        }
        const auto found = Commands().find(word);
        if (found == Commands().end()) {
            error = where + "unknown command '" + word + "'";
            return false;
        }
        const CommandInfo& info = found->second;
        ScriptStep step;
        step.command = info.command;
        step.line = lineNumber;
        const std::string usage = where + "expected '" + info.usage + "'";

        std::vector<std::string> words;
        const bool takesText =
            info.command == ScriptCommand::Type || info.command == ScriptCommand::AssertText;
        while (true) {
            if (takesText && words.size() == 1) {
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

        size_t wanted = 1;
        switch (info.command) {
            case ScriptCommand::Quit:
                wanted = 0;
                break;
            case ScriptCommand::Type:
            case ScriptCommand::AssertText:
            case ScriptCommand::Tap:
                wanted = 2;
                break;
            case ScriptCommand::Joystick:
                wanted = 3;
                break;
            default:
                break;
        }
        if (words.size() != wanted) {
            error = usage + (words.size() < wanted ? ", something is missing" : ", got too many words");
            return false;
        }
        auto number = [&](size_t index, float& value) {
            if (!ParseNumber(words[index], value)) {
                error = usage + ", '" + words[index] + "' is not a number";
                return false;
            }
            return true;
        };
        switch (info.command) {
            case ScriptCommand::Wait:
                if (!number(0, step.seconds)) {
                    return false;
                }
                break;
            case ScriptCommand::Tap:
                if (!number(0, step.point.x) || !number(1, step.point.y)) {
                    return false;
                }
                break;
            case ScriptCommand::Joystick:
                if (!number(0, step.point.x) || !number(1, step.point.y) || !number(2, step.seconds)) {
                    return false;
                }
                if (std::abs(step.point.x) > 1.0f || std::abs(step.point.y) > 1.0f) {
                    error = where + "a joystick direction runs from -1 to 1 on each axis";
                    return false;
                }
                break;
            case ScriptCommand::Screenshot:
                step.path = words[0];
                if (!step.path.ends_with(".png")) {
                    error = where + "a screenshot is saved as a .png file, got '" + step.path + "'";
                    return false;
                }
                break;
            case ScriptCommand::Quit:
                break;
            default:
                step.path = words[0];
                if (takesText) {
                    step.text = words[1];
                }
                break;
        }
        if (step.seconds < 0.0f) {
            error = where + "a time cannot be negative";
            return false;
        }
        out.steps.push_back(std::move(step));
    }
    return true;
}

bool ScriptRunner::Load(const std::filesystem::path& file, Script& out, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot read the script " + file.string();
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    out.name = file.string();
    return Parse(text.str(), out, error);
}

ScriptRunner::ScriptRunner(World& world, Script script, ScriptHooks hooks)
    : _world(world), _script(std::move(script)), _hooks(std::move(hooks)) {}

std::ostream& ScriptRunner::Out() const {
    return _hooks.output != nullptr ? *_hooks.output : std::cout;
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& message) {
    ReleaseJoysticks();
    _status = Status::Failed;
    _error = _script.name + ":" + std::to_string(step.line) + ": " + message;
    return false;
}

void ScriptRunner::ReleaseJoysticks() {
    for (const Ref<Joystick>& joystick : _held) {
        if (joystick) {
            joystick->ClearScriptedDirection();
        }
    }
    _held.clear();
}

ScriptRunner::Status ScriptRunner::Update() {
    while (_status == Status::Running && _next < _script.steps.size()) {
        if (!RunStep(_script.steps[_next])) {
            return _status;
        }
        ++_next;
        _started = false;
        _framesLeft = 0;
        if (_quit) {
            _status = Status::Finished;
        }
    }
    if (_status == Status::Running) {
        _status = Status::Finished;
    }
    return _status;
}

bool ScriptRunner::RunStep(const ScriptStep& step) {
    const double now = _world.time().time;
    if (_started) {
        switch (step.command) {
            case ScriptCommand::Wait:
                return now + 1e-6 >= _until;
            case ScriptCommand::Joystick:
                if (now + 1e-6 < _until) {
                    return false;
                }
                ReleaseJoysticks();
                return true;
            case ScriptCommand::Tap:
                if (_framesLeft == 2) {
                    _world.Service<Input>().PointerUp(step.point);
                }
                break;
            default:
                break;
        }
        return --_framesLeft <= 0;
    }
    _started = true;

    GameObject* object = nullptr;
    const std::string path = "'" + step.path + "'";
    switch (step.command) {
        case ScriptCommand::Click:
        case ScriptCommand::Type:
        case ScriptCommand::AssertText:
        case ScriptCommand::AssertVisible:
        case ScriptCommand::AssertHidden:
        case ScriptCommand::PrintText:
        case ScriptCommand::PrintPosition:
        case ScriptCommand::PrintFill:
            object = _world.Find(step.path);
            if (object == nullptr) {
                return Fail(step, "no object at path " + path);
            }
            break;
        default:
            break;
    }

    std::string error;
    std::string raw;
    std::string plain;
    switch (step.command) {
        case ScriptCommand::Wait:
            _until = now + step.seconds;
            return step.seconds <= 0.0f;
        case ScriptCommand::Click:
            if (!UiInput::ClickByPath(_world, step.path, error)) {
                return Fail(step, "cannot click " + path + ": " + error);
            }
            _framesLeft = 1;
            return false;
        case ScriptCommand::Type:
            if (!UiInput::TypeIntoByPath(_world, step.path, step.text, error)) {
                return Fail(step, "cannot type into " + path + ": " + error);
            }
            _framesLeft = 1;
            return false;
        case ScriptCommand::Tap:
            _world.Service<Input>().PointerDown(step.point);
            _framesLeft = 2;
            return false;
        case ScriptCommand::Joystick:
            for (GameObject* root : _world.RootObjects()) {
                for (Joystick* joystick : root->GetComponentsInChildren<Joystick>()) {
                    joystick->SetScriptedDirection(step.point);
                    _held.emplace_back(joystick);
                }
            }
            if (_held.empty()) {
                return Fail(step, "there is no active joystick to hold");
            }
            _until = now + step.seconds;
            return false;
        case ScriptCommand::Screenshot:
            if (!_hooks.screenshot) {
                return Fail(step, "screenshot needs a window (this run is headless)");
            }
            if (!_hooks.screenshot(step.path, error)) {
                return Fail(step, "screenshot " + step.path + " failed: " + error);
            }
            _framesLeft = 1;
            return false;
        case ScriptCommand::AssertText:
            if (!ReadText(*object, raw, plain)) {
                return Fail(step, path + " shows no text");
            }
            if (plain != step.text && raw != step.text) {
                return Fail(step, "assert-text " + path + ": expected " + Quoted(step.text) + ", got " +
                                      Quoted(plain));
            }
            return true;
        case ScriptCommand::AssertVisible:
        case ScriptCommand::AssertHidden: {
            const bool wantVisible = step.command == ScriptCommand::AssertVisible;
            if (IsShown(*object) != wantVisible) {
                return Fail(step, path + " is " + (wantVisible ? "hidden" : "visible") + ", expected it " +
                                      (wantVisible ? "visible" : "hidden"));
            }
            return true;
        }
        case ScriptCommand::PrintText:
            if (!ReadText(*object, raw, plain)) {
                return Fail(step, path + " shows no text");
            }
            Out() << step.path << ": " << Quoted(plain) << "\n";
            return true;
        case ScriptCommand::PrintPosition: {
            const glm::vec3 p = object->transform().position();
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "(%.3f, %.3f, %.3f)", static_cast<double>(p.x),
                          static_cast<double>(p.y), static_cast<double>(p.z));
            Out() << step.path << ": " << buffer << "\n";
            return true;
        }
        case ScriptCommand::PrintFill: {
            const Image* image = object->GetComponent<Image>();
            if (image == nullptr) {
                return Fail(step, path + " has no image");
            }
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(image->fillAmount()));
            Out() << step.path << ": " << buffer << "\n";
            return true;
        }
        case ScriptCommand::Quit:
            _quit = true;
            return true;
    }
    return true;
}

}  // namespace engine
