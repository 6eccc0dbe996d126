/*
 * Turns the saved-game record into one compact JSON object and back, both directions driven by the
 * records' VisitFields lists. Visit gives each plain field to a Writer or a Reader and each nested
 * record to a new one of the same kind, so both use the same keys. Writing replaces values JSON
 * cannot carry. Reading refuses wrong types, ignores unknown keys and leaves fields with absent
 * keys at their defaults. It fills a local record and moves it to the caller only when no field
 * has failed.
 */
#include "core/GameInformationJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Utf8.h"
#include "engine/platform/NumberText.h"

namespace {

// Floats are parsed straight to float (strtof), so a shortest float text reads back exactly.
using SaveJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Walks a record's fields in file order, nested records as objects; `Record` is const when writing.
template <class Record, class Visitor>
void Visit(Record& record, Visitor& visitor) {
    // The same walk serves both directions: a const record yields const fields for the Writer, a
    // mutable one yields fields the Reader can assign.
    std::remove_const_t<Record>::VisitFields([&](const char* key, auto member) {
        auto& field = record.*member;
        if constexpr (kIsSaveRecord<std::remove_cvref_t<decltype(field)>>) {
            // Object makes the inner visitor and hands it back to this lambda, which calls Visit
            // again. The recursion follows the record types, not the data, so a file cannot make
            // it deeper.
            visitor.Object(key, field, [](auto& nested, Visitor& inner) { Visit(nested, inner); });
        } else {
            visitor.Field(key, field);
        }
    });
}

// Adds the text as a quoted JSON string. ASCII goes byte by byte with escapes where JSON demands
// them; anything from 0x80 up goes as whole UTF-8 sequences.
void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            size_t badLength = 0;
            size_t length = Utf8::SequenceLength(text, pos, badLength);
            if (length == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD keeps the file valid JSON
                // One replacement character stands for the whole bad run. The loop relies on
                // badLength being at least 1 here, or pos would never move.
                pos += badLength;
            } else {
                out.append(text.substr(pos, length));
                pos += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
        ++pos;
    }
    out += '"';
}

// Writes the fields of one JSON object. Each object needs its own Writer, because _first tracks
// the commas of that object alone, while all of them append to the same string.
class Writer {
public:
    explicit Writer(std::string& out) : _out(out) {}

    void Field(const char* key, bool value) { Key(key) += value ? "true" : "false"; }
    void Field(const char* key, int32_t value) { AppendNumber(Key(key), value); }
    // The state is stored as its number, so renumbering the enumerators would change the meaning
    // of saves already on disk.
    void Field(const char* key, LevelState value) { Field(key, static_cast<int32_t>(value)); }
    void Field(const char* key, float value) {
        // JSON has no form for NaN or infinity. NaN becomes 0 and an infinity becomes the largest
        // finite float of the same sign, so the Reader takes the value back.
        if (std::isnan(value)) {
            value = 0.0f;
        } else if (std::isinf(value)) {
            value = std::copysign(std::numeric_limits<float>::max(), value);
        } else if (value == 0.0f) {
            value = 0.0f;  // drops the sign of -0
        }
        Key(key) += engine::platform::ShortestText(value);
    }
    void Field(const char* key, const std::string& value) { AppendEscaped(Key(key), value); }

    template <class Record, class Body>
    void Object(const char* key, const Record& record, Body body) {
        // Key() also clears this Writer's _first, so the field after the nested object gets its
        // comma. The inner Writer starts afresh and puts none before its first key.
        Key(key);
        Writer inner(_out);
        inner.Open();
        body(record, inner);
        inner.Close();
    }

    void Open() { _out += '{'; }
    void Close() { _out += '}'; }

private:
    // Returns the output right after the colon, ready for the value. The first field gives
    // "levelCount": and a later one ,"levelNumber": with a leading comma. Keys are copied
    // unescaped, so a field name must not contain a quote or backslash.
    std::string& Key(const char* key) {
        if (!_first) {
            _out += ',';
        }
        _first = false;
        _out += '"';
        _out += key;
        _out += "\":";
        return _out;
    }

    template <class Number>
    static void AppendNumber(std::string& out, Number value) {
        // The longest int32_t, -2147483648, takes 11 characters, so to_chars cannot run out of
        // room and its error code is not looked at. A wider number type must still fit.
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        out.append(buffer, result.ptr);
    }

    std::string& _out;
    bool _first = true;
};

// Reads the fields of one JSON object. It is a template so that the same checks run over SaveJson
// and over the double-based nlohmann::json used as a fallback. It keeps references, so the parsed
// tree and the error string must outlive it.
template <class Json>
class Reader {
public:
    Reader(const Json& object, std::string prefix, std::string& error)
        : _object(object), _prefix(std::move(prefix)), _error(error) {}

    // The error text doubles as the failure flag, so it must be empty when the outermost Reader is
    // made.
    bool Failed() const { return !_error.empty(); }

    void Field(const char* key, bool& value) {
        if (const Json* j = Find(key)) {
            if (!j->is_boolean()) {
                return Fail(key, "must be true or false", *j);
            }
            value = j->template get<bool>();
        }
    }

    void Field(const char* key, int32_t& value) {
        const Json* j = Find(key);
        if (j == nullptr) {
            return;
        }
        // Numbers written with a fraction or exponent are parsed as floats, so 5.0 is refused
        // here, as is null.
        if (!j->is_number_integer()) {
            return Fail(key, "must be an integer", *j);
        }
        constexpr auto kMin = std::numeric_limits<int32_t>::min();
        constexpr auto kMax = std::numeric_limits<int32_t>::max();
        // The parser stores integers without a minus sign as unsigned, so only the upper bound
        // matters here. 3000000000 exceeds 2147483647 and is refused before the cast could change
        // it.
        if (j->is_number_unsigned()) {
            auto v = j->template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(kMax)) {
                return Fail(key, "is outside the 32-bit integer range", *j);
            }
            value = static_cast<int32_t>(v);
        } else {
            auto v = j->template get<std::int64_t>();
            if (v < kMin || v > kMax) {
                return Fail(key, "is outside the 32-bit integer range", *j);
            }
            value = static_cast<int32_t>(v);
        }
    }

    // Starts from the current state, so an absent or refused key leaves it unchanged. Any 32-bit
    // number is taken; whether it names a known state is not tested here.
    void Field(const char* key, LevelState& value) {
        int32_t raw = static_cast<int32_t>(value);
        Field(key, raw);
        value = static_cast<LevelState>(raw);
    }

    void Field(const char* key, float& value) {
        const Json* j = Find(key);
        if (j == nullptr) {
            return;
        }
        if (j->is_number_float()) {
            // Beyond the point where rounding reaches infinity the cast itself would be undefined.
            constexpr double kRoundsToInfinity = 3.4028235677973366e38;  // 2^128 - 2^103
            // In the double-based fallback, 1e39 arrives as a finite double and is caught by the
            // bound below. The negated comparison would refuse NaN too.
            const double number = static_cast<double>(j->template get<typename Json::number_float_t>());
            if (!(std::fabs(number) < kRoundsToInfinity)) {
                return Fail(key, "is outside the float range", *j);
            }
            value = static_cast<float>(number);
        } else if (j->is_number_unsigned()) {
            // A need written as 1, with no decimal point, is parsed as an integer and still
            // accepted. Unsigned is tested first because is_number_integer() is also true for
            // unsigned values.
            value = static_cast<float>(j->template get<std::uint64_t>());
        } else if (j->is_number_integer()) {
            value = static_cast<float>(j->template get<std::int64_t>());
        } else {
            return Fail(key, "must be a number", *j);
        }
        if (!std::isfinite(value)) {
            return Fail(key, "is outside the float range", *j);
        }
    }

    void Field(const char* key, std::string& value) {
        if (const Json* j = Find(key)) {
            if (!j->is_string()) {
                return Fail(key, "must be a string", *j);
            }
            value = j->template get<std::string>();
        }
    }

    template <class Record, class Body>
    void Object(const char* key, Record& record, Body body) {
        const Json* j = Find(key);
        if (j == nullptr) {
            return;
        }
        if (!j->is_object()) {
            return Fail(key, "must be an object", *j);
        }
        // The inner Reader shares _error, so a failure inside the nested record also stops the
        // outer one. The longer prefix gives messages the full path.
        Reader inner(*j, _prefix + key + ".", _error);
        body(record, inner);
    }

private:
    // Every field is looked up through here, so once an error is set all later fields see null, as
    // if absent. That keeps the first error and leaves the remaining fields untouched.
    const Json* Find(const char* key) const {
        if (Failed()) {
            return nullptr;
        }
        auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    // A string in place of a need reads: key "playerInfo.foodFillAmount" must be a number, found
    // "full".
    void Fail(const char* key, const char* what, const Json& found) {
        _error = "key \"" + _prefix + key + "\" " + what + ", found " + Excerpt(found);
    }

    // Only the start of a long text, and only the size of an array or object: what was found can be
    // as large as the file.
    static std::string Excerpt(const Json& found) {
        constexpr size_t kShown = 40;
        if (found.is_array()) {
            return "an array of " + std::to_string(found.size()) + " items";
        }
        if (found.is_object()) {
            return "an object of " + std::to_string(found.size()) + " keys";
        }
        if (found.is_string() && found.template get_ref<const std::string&>().size() > kShown) {
            const std::string& text = found.template get_ref<const std::string&>();
            // The cut at 40 bytes can split a character, and dump() throws on broken UTF-8 by
            // default. The replace handler puts U+FFFD there instead.
            return Json(text.substr(0, kShown)).dump(-1, ' ', false, Json::error_handler_t::replace) +
                   "... (" + std::to_string(text.size()) + " bytes)";
        }
        return found.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    const Json& _object;
    std::string _prefix;
    std::string& _error;
};

template <class Json>
bool ReadFrom(const Json& root, GameInformation& out, std::string& error) {
    if (!root.is_object()) {
        error = std::string("the saved game must be a JSON object, found ") + root.type_name();
        return false;
    }
    GameInformation result;
    // A separate string, because the Reader takes any text in its error string as a failure and
    // the caller's may still hold an old message.
    std::string failure;
    Reader<Json> reader(root, "", failure);
    Visit(result, reader);
    if (reader.Failed()) {
        error = std::move(failure);
        return false;
    }
    out = std::move(result);
    return true;
}

// The deepest nesting of arrays and objects, stopping once it passes `limit`. Brackets inside
// strings do not count; on text that is not JSON the count may be off, but the parser refuses such
// text at or before the point where the count goes wrong.
int NestingDepth(std::string_view text, int limit) {
    // {"a":[1]} gives 2, while {"a":"["} gives 1 because the bracket is inside a string.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                break;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket is ignored at depth 0, so it cannot push the count below
            // zero and hide later nesting.
            --depth;
        }
    }
    return deepest;
}

// The parser's message quotes the token it stopped at, which can be a whole unterminated string.
std::string Bounded(std::string_view message) {
    constexpr size_t kLongest = 200;  // characters, so a cut never splits one
    const size_t length = Utf8::PrefixLength(message, kLongest);
    return length < message.size() ? std::string(message.substr(0, length)) + "..." : std::string(message);
}

}  // namespace

std::string GameInformationJson::Write(const GameInformation& info) {
    std::string out;
    out.reserve(1024 + info.playerName.size());
    Writer writer(out);
    // Object() adds braces only for nested records, so the outermost pair is written here.
    writer.Open();
    Visit(info, writer);
    writer.Close();
    return out;
}

bool GameInformationJson::Read(std::string_view text, GameInformation& out, std::string& error) {
    // Runs before the parser, so text nested too deeply is refused without building a tree from
    // it.
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        error = "arrays and objects are nested more than " + std::to_string(kMaxNesting) + " levels deep";
        return false;
    }
    try {
        // The inner try lets the second parse run inside the outer one, so whatever it throws
        // still ends as an error text. A number such as 1e39 overflows float but fits a double, so
        // the second read can name its key. Under a key the record does not have, it is never
        // looked at and the read succeeds.
        try {
            return ReadFrom(SaveJson::parse(text.begin(), text.end()), out, error);
        } catch (const SaveJson::out_of_range&) {
            // A number beyond the float range: read it as a double to name the key that holds it.
            return ReadFrom(nlohmann::json::parse(text.begin(), text.end()), out, error);
        }
    } catch (const nlohmann::json::exception& e) {
        error = "not valid JSON: " + Bounded(e.what());
        return false;
    } catch (const std::exception& e) {
        error = "reading the saved game failed: " + Bounded(e.what());
        return false;
    } catch (...) {
        error = "reading the saved game failed";
        return false;
    }
}
