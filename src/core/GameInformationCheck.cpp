/*
 * Accepts or refuses a whole record given as text. Read runs three stages in order: CheckText
 * follows the raw text as parser events, GameInformationJson::Read turns it into a record, and
 * CheckRanges tests that record field by field. The raw text needs its own pass because a key
 * given twice leaves no trace once the text has become a record. Each stage stops at its first
 * problem, and the caller's record is assigned only after the last stage passes.
 */
#include "core/GameInformationCheck.h"

#include <charconv>
#include <cmath>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameInformationJson.h"
#include "core/LevelStateSo.h"
#include "core/Utf8.h"
#include "engine/platform/NumberText.h"

namespace {

// Keys and values quoted in messages are cut here: a message must stay readable whatever the file.
constexpr size_t kMaxQuoted = 40;
// A path of many long keys keeps its end, the part nearest the fault.
constexpr size_t kMaxPath = 160;

// The cut steps back while it points at a UTF-8 continuation byte. With a two-byte character at
// bytes 39 and 40, the cut moves from 40 to 39 and the whole character is dropped.
std::string Excerpt(std::string_view text) {
    if (text.size() <= kMaxQuoted) {
        return std::string(text);
    }
    size_t cut = kMaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // not inside a UTF-8 sequence
    }
    return std::string(text.substr(0, cut)) + "...";
}

std::string NumberText(float value) {
    return engine::platform::ShortestText(value);
}

// Checks each field by its type: every float of the record is a need, every integer a count or an
// index, the one text the name.
class RangeVisitor {
public:
    // The prefix is the path of the enclosing object with its trailing dot, empty at the top. The
    // problem is held by reference, so a fault found in a nested record also ends the outer walk.
    RangeVisitor(std::string prefix, std::optional<GameInformationCheck::Problem>& problem)
        : _prefix(std::move(prefix)), _problem(problem) {}

    void Field(const char*, bool) {}
    void Field(const char* key, int32_t value) {
        if (value < 0) {
            Fail(key, "must not be below 0, found " + std::to_string(value));
        }
    }
    // GameInformationJson::Read casts any 32-bit integer to LevelState, so an unknown number
    // arrives here intact. The limit is the count of names in EnumTraits, which is right only
    // while the states are numbered from 0 without gaps.
    void Field(const char* key, LevelState value) {
        const auto raw = static_cast<int32_t>(value);
        constexpr size_t kStates = engine::EnumTraits<LevelState>::names.size();
        if (raw < 0 || static_cast<size_t>(raw) >= kStates) {
            Fail(key, "must be a level state from 0 to " + std::to_string(kStates - 1) + ", found " +
                          std::to_string(raw));
        }
    }
    void Field(const char* key, float value) {
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
        // too.
        if (!(value >= 0.0f && value <= 1.0f)) {
            Fail(key, "must be from 0 to 1, found " + NumberText(value));
        }
    }
    // Counts UTF-8 sequences, not bytes: 20 two-byte characters take 40 bytes and still pass. An
    // empty name passes, as the loop never runs.
    void Field(const char* key, const std::string& value) {
        size_t characters = 0;
        size_t pos = 0;
        while (pos < value.size()) {
            size_t badLength = 0;
            const size_t length = Utf8::SequenceLength(value, pos, badLength);
            if (length == 0) {
                return Fail(key, "is not valid UTF-8");
            }
            const auto first = static_cast<unsigned char>(value[pos]);
            if (length == 1 && (first < 0x20 || first == 0x7F)) {
                return Fail(key, "holds a control character, which the name field never takes");
            }
            ++characters;
            pos += length;
        }
        if (characters > GameInformationCheck::kMaxNameCharacters) {
            Fail(key, "is " + std::to_string(characters) + " characters long; the name field takes at most " +
                          std::to_string(GameInformationCheck::kMaxNameCharacters));
        }
    }

    template <class Record>
    void Object(const char* key, const Record& record) {
        // The inner visitor extends the path, so a fault in cpuIndex is reported as
        // "pcPartsIndex.cpuIndex".
        RangeVisitor inner(_prefix + key + ".", _problem);
        Record::VisitFields([&](const char* name, auto member) { inner.Visit(name, record.*member); });
    }

    template <class Value>
    void Visit(const char* key, const Value& value) {
        // VisitFields cannot be stopped midway, so after the first problem the remaining fields
        // are passed over here. Without this a later fault would replace the first one.
        if (_problem) {
            return;
        }
        if constexpr (kIsSaveRecord<Value>) {
            Object(key, value);
        } else {
            Field(key, value);
        }
    }

private:
    void Fail(const char* key, std::string reason) {
        _problem = GameInformationCheck::Problem{_prefix + key, std::move(reason)};
    }

    std::string _prefix;
    std::optional<GameInformationCheck::Problem>& _problem;
};

// One pass over the text as JSON events, keeping the path to the current value and the keys seen in
// each open object. nlohmann's event parser keeps its own stack on the heap, so depth is bounded
// here, not by the call stack.
class TextChecker {
public:
    using Json = nlohmann::json;

    // A handler that refuses the text fills this before it returns false, and false makes the
    // parser stop. Still empty after the parse means the text passed.
    std::optional<GameInformationCheck::Problem> problem;

    // A scalar's content does not matter in this pass. It is only counted, so that Path can give
    // its position in an array.
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(Json::number_integer_t) { return Value(); }
    bool number_unsigned(Json::number_unsigned_t) { return Value(); }
    bool number_float(Json::number_float_t, const std::string&) { return Value(); }
    bool string(std::string&) { return Value(); }
    bool binary(Json::binary_t&) { return Value(); }

    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }

    // The parser reports a key only inside an open object, so the last frame exists and is that
    // object's. The name is stored before the duplicate test so that Path() ends with the repeated
    // key.
    bool key(std::string& name) {
        Frame& frame = _open.back();
        frame.key = name;
        if (!frame.keys.insert(name).second) {
            problem = GameInformationCheck::Problem{Path(), "is given twice in one object"};
            return false;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string where = Path();
        problem = GameInformationCheck::Problem{where.empty() ? std::string("(the record)") : where,
                                                std::string("is not valid JSON: ") + Excerpt(e.what())};
        return false;
    }

private:
    // One open object or array. The key set serves the duplicate test within that object alone, so
    // the same key may appear again in another object.
    struct Frame {
        bool object = false;
        std::set<std::string> keys;
        std::string key;
        size_t values = 0;  // in an array: values started so far
    };

    bool Value() {
        if (!_open.empty() && !_open.back().object) {
            ++_open.back().values;
        }
        return true;
    }

    bool Open(bool object) {
        // Counts the new container as an element of its parent array. This must come before the
        // push, which makes the container itself the last frame.
        Value();
        // Tested before the push: with kMaxDepth at 16, the 16th level still opens and the 17th is
        // refused.
        if (_open.size() >= GameInformationCheck::kMaxDepth) {
            problem = GameInformationCheck::Problem{
                Path(),
                "is nested more than " + std::to_string(GameInformationCheck::kMaxDepth) + " levels deep"};
            return false;
        }
        _open.push_back(Frame{object, {}, {}, 0});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    // Joins the frames from the outermost inwards. Key "a" holding an array whose third element is
    // an object at key "b" gives "a[2].b": the array has started 3 values, so the index is 2.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : _open) {
            if (frame.object) {
                // An object with no key read yet adds nothing. The set is tested as well because
                // "" is a valid JSON key, and once read it leaves frame.key empty but the set
                // filled.
                if (frame.key.empty() && frame.keys.empty()) {
                    continue;
                }
                if (!path.empty()) {
                    path += '.';
                }
                path += Excerpt(frame.key);
            } else if (frame.values > 0) {
                path += "[" + std::to_string(frame.values - 1) + "]";
            }
        }
        if (path.size() > kMaxPath) {
            // A path of 200 bytes loses its first 40. The cut moves forward, not back, so the kept
            // end never exceeds kMaxPath.
            size_t cut = path.size() - kMaxPath;
            while (cut < path.size() && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80) {
                ++cut;  // not inside a UTF-8 sequence
            }
            path = "..." + path.substr(cut);
        }
        return path;
    }

    std::vector<Frame> _open;
};

}  // namespace

std::string GameInformationCheck::Problem::Message() const {
    return "key \"" + key + "\" " + reason;
}

std::optional<GameInformationCheck::Problem> GameInformationCheck::CheckRanges(const GameInformation& info) {
    std::optional<Problem> problem;
    RangeVisitor visitor("", problem);
    GameInformation::VisitFields([&](const char* key, auto member) { visitor.Visit(key, info.*member); });
    return problem;
}

std::optional<GameInformationCheck::Problem> GameInformationCheck::CheckText(std::string_view text) {
    TextChecker checker;
    try {
        // The returned bool is not needed: each handler that returns false has set the problem
        // first.
        nlohmann::json::sax_parse(text.begin(), text.end(), &checker);
    } catch (const std::exception& e) {
        return Problem{"(the record)", std::string("could not be checked: ") + Excerpt(e.what())};
    }
    return checker.problem;
}

bool GameInformationCheck::Read(std::string_view text, GameInformation& out, std::string& error) {
    if (std::optional<Problem> problem = CheckText(text)) {
        error = problem->Message();
        return false;
    }
    // Starts from the defaults, so a key the text leaves out keeps its default value and passes
    // the range check.
    GameInformation record;
    if (!GameInformationJson::Read(text, record, error)) {
        return false;
    }
    if (std::optional<Problem> problem = CheckRanges(record)) {
        error = problem->Message();
        return false;
    }
    out = std::move(record);
    return true;
}
