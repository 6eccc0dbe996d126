/*
 * Turns JSON into typed field values, copies them between objects and checks them against their
 * rules, all by walking ValueCodec descriptions. ReadValue, CopyValue and CheckValue each switch
 * on the codec's kind and recurse into lists and records, so nested data needs no code of its own.
 * Reading and checking are separate passes: reading reports wrong types and unknown names,
 * checking applies limits and required flags. Both share the path in the LoadContext, which the
 * recursive steps extend before going down and restore afterwards. Object and component references
 * are only queued while reading, so checking them means something only after the queued setters
 * have run.
 */
#include "engine/data/ValueCodec.h"

// Sections: JSON helpers; numbers by width; reading; copying; checking.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataAsset.h"
#include "engine/data/DataFolder.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"

namespace engine {

namespace {

// --- JSON helpers

std::string JsonTypeName(const nlohmann::json& value) {
    // Each name carries its own article so it fits straight after "got". A literal such as 3.0 is
    // stored as a float, so an integer field reports it as "a number".
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

// Elements are written as they are accepted, so [1, 2, "x"] fails with the first two already
// stored. Callers that must keep the old value on failure pass a local buffer.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count, LoadContext& context) {
    if (!value.is_array() || value.size() != count) {
        context.Error("expected a list of " + std::to_string(count) + " numbers, got " + value.dump());
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            context.Error("expected a list of " + std::to_string(count) + " numbers, got " + value.dump());
            return false;
        }
        out[i] = static_cast<float>(value[i].get<double>());
    }
    return true;
}

// Gives the address of the vector's first component so that ReadFloats can fill it as an array.
// The count must match the real type behind `value`: anything other than 2 or 3 is treated as a
// vec4.
float* FloatsOf(void* value, size_t count) {
    switch (count) {
        case 2:
            return &(*static_cast<glm::vec2*>(value))[0];
        case 3:
            return &(*static_cast<glm::vec3*>(value))[0];
        default:
            return &(*static_cast<glm::vec4*>(value))[0];
    }
}

bool ReadColor(const nlohmann::json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Alpha starts at 255, so the six-digit form, which never assigns it, comes out opaque.
        unsigned r = 0, g = 0, b = 0, a = 255;
        int consumed = 0;
        // sscanf alone would also take signs and spaces ("#-1-1-1").
        const bool hex =
            text.size() > 1 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
                // The cast matters because isxdigit is undefined for negative values, which a
                // plain char can hold for non-ASCII bytes.
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            });
        // The length picks the form: '#' plus three pairs is 7 characters, plus four pairs is 9.
        // %n stores how many characters were read and does not add to sscanf's result, hence the
        // comparison with 3 here and 4 below.
        const bool six =
            hex && text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &consumed) == 3;
        const bool eight = hex && text.size() == 9 &&
                           std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &consumed) == 4;
        if ((six || eight) && consumed == static_cast<int>(text.size())) {
            // Maps 0..255 to 0..1, so "#FF8000" becomes red 1, green 128/255 (about 0.502), blue
            // 0, alpha 1.
            out = {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                   static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
            return true;
        }
        context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + value.dump());
        return false;
    }
    // The size test also keeps ReadFloats within the four-element buffer.
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // A list of three leaves the last channel at 1, so the colour is opaque. List values are
        // taken as 0..1 style channels without scaling or clamping.
        float channels[4] = {1, 1, 1, 1};
        if (!ReadFloats(value, channels, value.size(), context)) {
            return false;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    context.Error("expected a colour \"#RRGGBB\" or a list of 3 or 4 numbers, got " + value.dump());
    return false;
}

// --- Numbers by width. A field of any integer type is read through the fixed-width type of its size
// and signedness, which has the same range and representation; bytes are copied, so the field is never
// reached through a pointer to another type.

template <class Int>
bool ReadIntegerAs(void* out, const nlohmann::json& value, LoadContext& context) {
    // True for both signed and unsigned storage but false for floats, so 3.0 is refused rather
    // than truncated.
    if (value.is_number_integer()) {
        // The two storage forms are handled apart because an unsigned value above the long long
        // maximum would not survive a signed read.
        if (value.is_number_unsigned()) {
            const auto number = value.get<unsigned long long>();
            // Compared at full width before narrowing: for uint8_t, 255 is stored, while 256 falls
            // through to the range error instead of wrapping to 0.
            if (number <= static_cast<unsigned long long>(std::numeric_limits<Int>::max())) {
                const auto typed = static_cast<Int>(number);
                std::memcpy(out, &typed, sizeof typed);
                return true;
            }
        } else {
            const auto number = value.get<long long>();
            // For an unsigned target the minimum is 0, so -1 already fails here. For int8_t, -128
            // passes and -129 fails. The `number < 0` test short-circuits the upper bound, so a
            // negative number is never converted to unsigned, where it would look huge.
            if (number >= static_cast<long long>(std::numeric_limits<Int>::min()) &&
                (number < 0 || static_cast<unsigned long long>(number) <=
                                   static_cast<unsigned long long>(std::numeric_limits<Int>::max()))) {
                const auto typed = static_cast<Int>(number);
                std::memcpy(out, &typed, sizeof typed);
                return true;
            }
        }
        context.Error("integer " + value.dump() + " is out of range");
        return false;
    }
    context.Error("expected an integer, got " + JsonTypeName(value));
    return false;
}

template <class Int>
double IntegerAs(const void* value) {
    // Copies the bytes into a local of the right type, then widens. Doubles hold integers exactly
    // up to 2^53 in magnitude; larger 64-bit values may be rounded.
    Int typed;
    std::memcpy(&typed, value, sizeof typed);
    return static_cast<double>(typed);
}

// Calls `use` with a value of the fixed-width integer type the codec stands for.
template <class Use>
auto WithIntegerType(const ValueCodec& codec, Use use) {
    // The zero handed to `use` only carries a type, which callers recover with decltype. Both arms
    // of each conditional must return the same type, as must all the cases, because the return
    // type is deduced. Widths other than 1, 2 and 4 are treated as 8 bytes.
    switch (codec.size) {
        case 1:
            return codec.isSigned ? use(int8_t{}) : use(uint8_t{});
        case 2:
            return codec.isSigned ? use(int16_t{}) : use(uint16_t{});
        case 4:
            return codec.isSigned ? use(int32_t{}) : use(uint32_t{});
        default:
            return codec.isSigned ? use(int64_t{}) : use(uint64_t{});
    }
}

template <class Float>
bool ReadNumberAs(void* out, const nlohmann::json& value, LoadContext& context) {
    // Integers count as numbers too, so a float field accepts 2 as well as 2.0.
    if (!value.is_number()) {
        context.Error("expected a number, got " + JsonTypeName(value));
        return false;
    }
    const double number = value.get<double>();
    // Tested as a double before narrowing: 1e39 is a fine double but exceeds the largest float,
    // about 3.4e38, so a float field reports it. Writing the test as a negated <= also turns away
    // NaN, for which every ordered comparison is false.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<Float>::max()))) {
        context.Error("number " + value.dump() + " is out of range");
        return false;
    }
    *static_cast<Float*>(out) = static_cast<Float>(number);
    return true;
}

// Brings integers and both float widths to one double, so CheckNumber needs a single version. The
// codec must be of kind Integer or Number.
double NumberOf(const ValueCodec& codec, const void* value) {
    if (codec.kind == ValueCodec::Kind::Integer) {
        return WithIntegerType(codec, [value](auto type) { return IntegerAs<decltype(type)>(value); });
    }
    return codec.size == sizeof(float) ? static_cast<double>(*static_cast<const float*>(value))
                                       : *static_cast<const double*>(value);
}

// --- Reading

bool ReadEnum(const EnumCodec& codec, void* out, const nlohmann::json& value, LoadContext& context) {
    // Names must match exactly, including case, and the position in the table is what gets set:
    // with names A, B, C, the text "B" sets index 1. A JSON number is not accepted as an index.
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (size_t i = 0; i < codec.count; ++i) {
            if (std::string_view(codec.names[i]) == name) {
                codec.set(out, i);
                return true;
            }
        }
    }
    // Reached for non-strings and unknown names alike, with the target left unchanged. The message
    // lists every accepted name.
    std::string known;
    for (size_t i = 0; i < codec.count; ++i) {
        known += (known.empty() ? "" : ", ") + std::string(codec.names[i]);
    }
    context.Error("expected one of " + known + ", got " + value.dump());
    return false;
}

// Replaces the list's contents instead of merging. Clearing first means the elements are created
// anew, so a record that omits a field gets that field's default and not a leftover from an
// earlier read.
bool ReadList(const ListCodec& codec, void* out, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_array()) {
        context.Error("expected a list, got " + JsonTypeName(value));
        return false;
    }
    // Sized once, so references bound later can point at the elements.
    codec.clear(out);
    codec.resize(out, value.size());
    // Kept so that each index is appended to the original path, giving "waves[0]" then "waves[1]",
    // and so the path can be put back afterwards.
    const std::string field = context.fieldPath;
    bool ok = true;
    for (size_t i = 0; i < value.size(); ++i) {
        context.fieldPath = field + "[" + std::to_string(i) + "]";
        // ReadValue stands left of && so that it still runs after a failure. One load then reports
        // every bad element, and later elements keep their own index.
        ok = ReadValue(*codec.element, codec.at(out, i), value[i], context) && ok;
    }
    context.fieldPath = field;
    return ok;
}

bool ReadReference(const ReferenceCodec& codec, void* out, const nlohmann::json& value,
                   LoadContext& context) {
    // Cleared before anything can fail, so a bad or still pending reference reads as null and
    // never as the previous target.
    codec.set(out, nullptr);
    if (value.is_null()) {
        return true;  // authored as "none"
    }
    if (!value.is_string()) {
        context.Error("expected a reference (a path string or null), got " + JsonTypeName(value));
        return false;
    }
    const std::string path = value.get<std::string>();
    switch (codec.target) {
        case ReferenceTarget::Asset: {
            // Assets and sprites are resolved at once. When either loader returns null, this
            // function returns false without adding a message.
            DataAsset* asset = context.LoadAsset(path);
            if (asset == nullptr) {
                return false;
            }
            // Loading succeeds for any asset class, so the field's type is checked separately, and
            // it is the converted pointer that gets stored.
            Object* typed = codec.asType(asset);
            if (typed == nullptr) {
                context.Error("data asset '" + path + "' is not of the field's type");
                return false;
            }
            codec.set(out, typed);
            return true;
        }
        case ReferenceTarget::Sprite: {
            Sprite* sprite = context.LoadSprite(path);
            codec.set(out, sprite);
            return sprite != nullptr;
        }
        case ReferenceTarget::Object:
        case ReferenceTarget::Component:
            break;
    }
    // The queued callback keeps raw pointers to the codec and to the field, so both must stay at
    // the same address until it has run. Moving the owner or resizing a list that contains it in
    // between would leave `out` dangling.
    const ReferenceCodec* reference = &codec;
    context.DeferObjectReference(path, [reference, out](GameObject& target, LoadContext& c) {
        if (reference->target == ReferenceTarget::Object) {
            reference->set(out, &target);
            return true;
        }
        // The path names an object even for a component field; the component is looked up on that
        // object once it is known.
        Object* component = reference->componentOf(target);
        if (component == nullptr) {
            c.Error("object '" + target.Path() + "' has no component of the field's type");
            return false;
        }
        reference->set(out, component);
        return true;
    });
    // True here means only that the path was accepted. A target without the right component is
    // reported later, by the callback.
    return true;
}

}  // namespace

// `value` must point at a live object of exactly the type the codec describes, since the casts
// below are unchecked.
bool ReadValue(const ValueCodec& codec, void* value, const nlohmann::json& json, LoadContext& context) {
    switch (codec.kind) {
        case ValueCodec::Kind::Bool:
            if (!json.is_boolean()) {
                context.Error("expected true or false, got " + JsonTypeName(json));
                return false;
            }
            *static_cast<bool*>(value) = json.get<bool>();
            return true;
        case ValueCodec::Kind::Integer:
            // The generic lambda is instantiated for the fixed-width type that matches the codec,
            // which selects the limits ReadIntegerAs applies.
            return WithIntegerType(
                codec, [&](auto type) { return ReadIntegerAs<decltype(type)>(value, json, context); });
        case ValueCodec::Kind::Number:
            return codec.size == sizeof(float) ? ReadNumberAs<float>(value, json, context)
                                               : ReadNumberAs<double>(value, json, context);
        case ValueCodec::Kind::Text:
            if (!json.is_string()) {
                context.Error("expected a string, got " + JsonTypeName(json));
                return false;
            }
            *static_cast<std::string*>(value) = json.get<std::string>();
            return true;
        case ValueCodec::Kind::Enum:
            return ReadEnum(codec.enumeration, value, json, context);
        case ValueCodec::Kind::Floats:
            return ReadFloats(json, FloatsOf(value, codec.floatCount), codec.floatCount, context);
        case ValueCodec::Kind::Rotation: {
            // Angles are authored as three Euler degrees and stored as a quaternion. Reading into
            // a local first leaves the old rotation intact when the list is bad.
            glm::vec3 degrees(0.0f);
            if (!ReadFloats(json, &degrees[0], 3, context)) {
                return false;
            }
            *static_cast<glm::quat*>(value) = Transform::QuaternionFromEuler(degrees);
            return true;
        }
        case ValueCodec::Kind::Colour:
            return ReadColor(json, *static_cast<Color*>(value), context);
        case ValueCodec::Kind::List:
            return ReadList(codec.list, value, json, context);
        case ValueCodec::Kind::Record:
            return ReadFields(value, codec.record.fields(), json, context);
        case ValueCodec::Kind::Reference:
            return ReadReference(codec.reference, value, json, context);
        case ValueCodec::Kind::Custom:
            return codec.custom(value, json, context);
    }
    // Reached only if `kind` holds a value outside the enumerators.
    return false;
}

// Walks the JSON keys, not the field table, so a field absent from the JSON keeps its current
// value and raises no error here. Required fields are left to CheckValue.
bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& value,
                LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object, got " + JsonTypeName(value));
        return false;
    }
    const std::string outer = context.fieldPath;
    bool ok = true;
    for (const auto& [key, fieldValue] : value.items()) {
        if (key == "type") {
            continue;  // names the class, handled by the caller
        }
        // Builds a dotted path: key "delay" inside "spawn" becomes "spawn.delay", while at the top
        // level it is just "delay".
        context.fieldPath = outer.empty() ? key : outer + "." + key;
        const FieldInfo* field = nullptr;
        for (const FieldInfo& candidate : fields) {
            if (candidate.name == key) {
                field = &candidate;
                break;
            }
        }
        if (field == nullptr) {
            context.Error("unknown field");
            // Remembers the failure but carries on, so one pass reports every unknown or bad
            // field.
            ok = false;
            continue;
        }
        ok = ReadValue(*field->codec, field->locate(owner), fieldValue, context) && ok;
    }
    context.fieldPath = outer;
    return ok;
}

// --- Copying

void CopyValue(const ValueCodec& codec, const void* source, void* target, const CopyContext& context) {
    switch (codec.kind) {
        case ValueCodec::Kind::List: {
            const ListCodec& list = codec.list;
            const size_t size = list.size(source);
            // The target takes the source's length, then elements are copied one at a time.
            // Assigning the whole list would copy references inside it unmapped, leaving them
            // pointing into the original tree.
            list.resize(target, size);
            for (size_t i = 0; i < size; ++i) {
                // The cast is needed because `at` takes a mutable list; the source element is only
                // read.
                CopyValue(*list.element, list.at(const_cast<void*>(source), i), list.at(target, i), context);
            }
            return;
        }
        case ValueCodec::Kind::Record:
            CopyFields(source, target, codec.record.fields(), context);
            return;
        case ValueCodec::Kind::Reference: {
            Object* original = codec.reference.get(source);
            // Null stays null without asking Map, which is called only with a real object.
            codec.reference.set(target, original == nullptr ? nullptr : context.Map(original));
            return;
        }
        default:
            // The remaining kinds hold no reference that this walk could remap, so they are copied
            // whole. Each of them, Custom included, must have `assign` set.
            codec.assign(source, target);
            return;
    }
}

void CopyFields(const void* source, void* target, const std::vector<FieldInfo>& fields,
                const CopyContext& context) {
    // The same locators serve both sides, so source and target must be of the type the table was
    // made for.
    for (const FieldInfo& field : fields) {
        CopyValue(*field.codec, field.locate(const_cast<void*>(source)), field.locate(target), context);
    }
}

// --- Checking

namespace {

std::string NumberText(double value) {
    std::string text = std::to_string(value);
    // std::to_string always prints six decimals; "0.5" reads better than "0.500000".
    if (text.find('.') != std::string::npos) {
        // Trims "2.500000" to "2.5" and "3.000000" to "3.", whose dot is then dropped. The search
        // for a dot keeps text without one, such as "inf", unchanged.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

void CheckNumber(double value, const FieldRules& rules, LoadContext& context) {
    // `above` is exclusive while `min` and `max` are inclusive: 0 fails with above 0 but passes
    // with min 0. The chain reports at most one broken rule per value, and unset rules are
    // skipped.
    if (rules.above && !(value > *rules.above)) {
        context.Error(NumberText(value) + " must be above " + NumberText(*rules.above));
    } else if (rules.min && value < *rules.min) {
        context.Error(NumberText(value) + " is below the allowed minimum " + NumberText(*rules.min));
    } else if (rules.max && value > *rules.max) {
        context.Error(NumberText(value) + " is above the allowed maximum " + NumberText(*rules.max));
    }
}

void CheckText(const std::string& value, const FieldRules& rules, LoadContext& context) {
    if (rules.required && value.empty()) {
        context.Error("required text is empty");
        // Stops here so that an empty required name gives one message, not a second one about its
        // file name.
        return;
    }
    std::string why;
    if (rules.fileName && !DataFolder::IsPlainFileName(value, why)) {
        context.Error("'" + value + "' is not a plain file name: " + why);
    }
}

}  // namespace

// Problems are reported only through the context; nothing is returned and the value is not
// changed.
void CheckValue(const ValueCodec& codec, const void* value, const FieldRules& rules, LoadContext& context) {
    switch (codec.kind) {
        case ValueCodec::Kind::Reference:
            // An object or component reference stays null until its queued setter has run, so
            // checking earlier would report it as missing.
            if (rules.required && codec.reference.get(value) == nullptr) {
                context.Error("required reference is missing (absent or null)");
            }
            return;
        case ValueCodec::Kind::Integer:
        case ValueCodec::Kind::Number:
            CheckNumber(NumberOf(codec, value), rules, context);
            return;
        case ValueCodec::Kind::Text:
            CheckText(*static_cast<const std::string*>(value), rules, context);
            return;
        case ValueCodec::Kind::List: {
            const ListCodec& list = codec.list;
            const std::string field = context.fieldPath;
            for (size_t i = 0; i < list.size(value); ++i) {
                context.fieldPath = field + "[" + std::to_string(i) + "]";
                // The field's rules go to the elements, not to the list: `required` on a list of
                // texts means no element may be empty, and an empty list passes.
                CheckValue(*list.element, list.at(const_cast<void*>(value), i), rules, context);
            }
            context.fieldPath = field;
            return;
        }
        case ValueCodec::Kind::Record:
            // The incoming `rules` are not used for a record, because its fields carry their own.
            // The record's own validation runs last, even when a field check has already reported
            // an error, so it cannot assume the fields are within their limits.
            CheckFields(value, codec.record.fields(), context);
            if (codec.record.validate != nullptr) {
                codec.record.validate(value, context);
            }
            return;
        default:
            return;  // bools, enums, vectors, rotations, colours and custom types take no rules
    }
}

}  // namespace engine
