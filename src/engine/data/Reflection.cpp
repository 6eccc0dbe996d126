/*
 * Applies reflection tables to live objects: ReadFields fills an object from JSON, CheckFields
 * tests its rules and CopyFields copies it to another, all through the function objects held in
 * each FieldInfo. Owners travel as void pointers, so the caller must pair an object with the table
 * of its own class. ReadFields and CheckFields extend the context's field path while they work and
 * restore it at the end. TypeRegistry owns the type records and finds them by name or by class.
 */
#include "engine/data/Reflection.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/data/DataFolder.h"
#include "engine/data/FieldCodec.h"

namespace engine {

// The result points into `fields`, so it holds only while that vector is unchanged; an unknown
// name gives null.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

// Reflector::Rule calls this when no field has been named yet or the last one does not take the
// rule. It must not return, because Rule goes on to use the last field, which does not exist in an
// empty table.
void RefuseRule(const std::string& field, RuleKinds kind) {
    const char* rule = kind == RuleKinds::Required ? "Required"
                       : kind == RuleKinds::Range  ? "Range/Min"
                                                   : "FileName";
    std::cerr << "creator-life: the reflection table gives field '" << field << "' the rule " << rule
              << ", which its type cannot take\n";
    std::abort();
}

void CheckFields(const void* owner, const std::vector<FieldInfo>& fields, LoadContext& context) {
    const std::string outer = context.fieldPath;
    for (const FieldInfo& field : fields) {
        // A field without a check function has nothing to test, and calling an empty std::function
        // would throw.
        if (!field.check) {
            continue;
        }
        // With the path already at "spawn", the field "wait" is reported as "spawn.wait".
        context.fieldPath = outer.empty() ? field.name : outer + "." + field.name;
        field.check(owner, field.rules, context);
    }
    context.fieldPath = outer;
}

namespace {
std::string NumberText(double value) {
    std::string text = std::to_string(value);
    // std::to_string always prints six decimals; "0.5" reads better than "0.500000".
    if (text.find('.') != std::string::npos) {
        // Cuts after the last character that is not a zero: "3.000000" becomes "3.", and the bare
        // point goes next, leaving "3". Text without a point is left alone, or the zeros of a
        // whole number would be lost.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}
}  // namespace

void CheckNumber(double value, const FieldRules& rules, LoadContext& context) {
    // At most one broken bound is reported for a number. `above` excludes the bound itself: 0
    // fails Above(0) but passes Min(0). The negated form also refuses NaN, for which the
    // comparison is false.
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
        // Stops here so that an empty text is not reported a second time as a bad file name.
        return;
    }
    std::string why;
    if (rules.fileName && !DataFolder::IsPlainFileName(value, why)) {
        context.Error("'" + value + "' is not a plain file name: " + why);
    }
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so a registration made during static initialisation finds it ready
    // whatever the order of the source files.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    // Registering the same class again (a second world in one test process) is harmless.
    if (_byType.count(info.type) != 0) {
        return;
    }
    assert(_byName.count(info.name) == 0 && "two classes registered under one name");
    // Each record has its own allocation, so the raw pointers in both maps stay valid when
    // `_types` grows.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    _byName[owned->name] = owned.get();
    _byType.emplace(owned->type, owned.get());
    _types.push_back(std::move(owned));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::string JsonTypeName(const nlohmann::json& value) {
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

// The list must have exactly `count` elements. A wrong element is found only after the ones before
// it were written, so `out` may be half filled when this returns false.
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

bool ReadColor(const nlohmann::json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Alpha starts at 255, so a six-digit colour is opaque.
        unsigned r = 0, g = 0, b = 0, a = 255;
        int consumed = 0;
        // sscanf alone would also take signs and spaces ("#-1-1-1").
        const bool hex =
            text.size() > 1 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            });
        // %n stores the number of characters read and is not counted in sscanf's result, hence 3
        // here and 4 below. "#FF8000" has 7 characters and gives 255, 128 and 0, which become 1,
        // about 0.502 and 0.
        const bool six =
            hex && text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &consumed) == 3;
        const bool eight = hex && text.size() == 9 &&
                           std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &consumed) == 4;
        if ((six || eight) && consumed == static_cast<int>(text.size())) {
            out = {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                   static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
            return true;
        }
        context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + value.dump());
        return false;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Reading into a local array leaves `out` untouched on failure, and a list of three keeps
        // the alpha of 1 set here.
        float channels[4] = {1, 1, 1, 1};
        if (!ReadFloats(value, channels, value.size(), context)) {
            return false;
        }
        // List values are taken as they stand, not divided by 255: [1, 0.5, 0] gives just those
        // channels.
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    context.Error("expected a colour \"#RRGGBB\" or a list of 3 or 4 numbers, got " + value.dump());
    return false;
}

bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& value,
                LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected an object, got " + JsonTypeName(value));
        return false;
    }
    const std::string outer = context.fieldPath;
    bool ok = true;
    // The loop follows the JSON, not the table, so a field the JSON does not name keeps the value
    // the owner already had.
    for (const auto& [key, fieldValue] : value.items()) {
        if (key == "type") {
            continue;  // names the class, handled by the caller
        }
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
            ok = false;
            continue;
        }
        // `read` stands first so that it runs even after an earlier failure; with `ok` first, &&
        // would skip the remaining fields and their errors would not be listed.
        ok = field->read(owner, fieldValue, context) && ok;
    }
    context.fieldPath = outer;
    return ok;
}

// Source and target must both be of the class the table describes. The context should already map
// the whole copied tree, as ObjectCloner arranges, so that references can follow the copy.
void CopyFields(const void* source, void* target, const std::vector<FieldInfo>& fields,
                const CopyContext& context) {
    for (const FieldInfo& field : fields) {
        field.copy(source, target, context);
    }
}

}  // namespace engine
