#pragma once

// What the loaders need to know about a field's type to read it from JSON, copy it for a template copy
// and check its rules: a plain description, picked per type by FieldCodec.h and walked by ValueCodec.cpp.
// Only that one file does the JSON work, so the many files that define reflection tables stay free of
// the JSON library.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class CopyContext;
class DataAsset;
class GameObject;
class LoadContext;
class Object;
struct FieldInfo;
struct FieldRules;

struct ValueCodec;

// An enum named by its members' names, in the order of the values 0, 1, ...
struct EnumCodec {
    const char* const* names = nullptr;
    size_t count = 0;
    void (*set)(void* value, size_t index) = nullptr;
};

// A std::vector of values of one type.
struct ListCodec {
    const ValueCodec* element = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*clear)(void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
};

// A nested record with its own reflection table.
struct RecordCodec {
    const std::vector<FieldInfo>& (*fields)() = nullptr;
    // The record's `Validate(LoadContext&) const`, when it has one.
    void (*validate)(const void* record, LoadContext& context) = nullptr;
};

// What a Ref field may name, and how it is set. `set` takes an object already of the field's type.
enum class ReferenceTarget { Object, Component, Asset, Sprite };
struct ReferenceCodec {
    ReferenceTarget target = ReferenceTarget::Object;
    Object* (*get)(const void* ref) = nullptr;
    void (*set)(void* ref, Object* object) = nullptr;
    // Asset: the asset when it is of the field's type, else null.
    Object* (*asType)(DataAsset* asset) = nullptr;
    // Component: the object's component of the field's type, else null.
    Object* (*componentOf)(const GameObject& object) = nullptr;
};

// Reads a value of a type the engine does not know (a custom codec such as the ease names).
using CustomReader = bool (*)(void* value, const nlohmann::json& json, LoadContext& context);

struct ValueCodec {
    enum class Kind {
        Bool,
        Integer,
        Number,
        Text,
        Enum,
        Floats,
        Rotation,
        Colour,
        List,
        Record,
        Reference,
        Custom
    };

    Kind kind = Kind::Bool;
    // The RuleKinds bits a field of this type can take.
    unsigned ruleKinds = 0;
    // Copies the value whole; every kind but List, Record and Reference has one.
    void (*assign)(const void* source, void* target) = nullptr;
    // Integer and Number: the type's width in bytes; Integer: whether it takes negative values.
    size_t size = 0;
    bool isSigned = false;
    // Floats: how many make the value (a glm vector).
    size_t floatCount = 0;
    EnumCodec enumeration;
    ListCodec list;
    RecordCodec record;
    ReferenceCodec reference;
    CustomReader custom = nullptr;
};

// Reads `json` into the value at `value`, reporting bad data on `context`; false when it was bad.
bool ReadValue(const ValueCodec& codec, void* value, const nlohmann::json& json, LoadContext& context);
// Copies one value; references into the copied tree follow the copy.
void CopyValue(const ValueCodec& codec, const void* source, void* target, const CopyContext& context);
// Checks one value against its field's rules (for lists: every element; for records: their fields).
void CheckValue(const ValueCodec& codec, const void* value, const FieldRules& rules, LoadContext& context);

// A record or component's fields from a JSON object; every key must name a field ("type" is skipped,
// it names the class).
bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& value,
                LoadContext& context);
void CopyFields(const void* source, void* target, const std::vector<FieldInfo>& fields,
                const CopyContext& context);

}  // namespace engine
