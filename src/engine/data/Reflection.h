#pragma once

// Reflection of authored fields. A component or data asset names its fields once, in its .cpp file
// (the header only declares the table, so it stays free of the JSON library):
//
//   void GameManager::Reflect(engine::Reflector<GameManager>& r) {
//       r.Field("gameOverWait", &GameManager::gameOverWait).Min(0);
//       r.Field("referenceManager", &GameManager::referenceManager).Required();
//   }
//
// and the type is registered by name (TypeRegistry). Each field records the codec of its type, picked
// in FieldCodec.h, which every file defining a table includes; the loaders bind JSON to the fields and
// Instantiate copies them through those codecs (ValueCodec.cpp). Rules given with a field (Required, Min,
// Above, Range, FileName) are checked once a file's references are bound, so bad data stops the load instead
// of failing later in play.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/ReflectionFwd.h"

namespace engine {

class Component;
class DataAsset;
class LoadContext;
class CopyContext;
struct ValueCodec;

// What an authored value must be, beyond its type.
struct FieldRules {
    // A reference must name something; a text must not be empty (for lists: every element).
    bool required = false;
    // A text is a plain file name: no folders, no "..", nothing a path could escape through.
    bool fileName = false;
    std::optional<double> min;
    std::optional<double> max;
    // Values must be greater than this (a divisor, an interval that must pass).
    std::optional<double> above;
};

// Which rules a field's type can take, so a rule that could never be checked is refused.
enum class RuleKinds : unsigned { None = 0, Required = 1, Range = 2, FileName = 4 };

struct FieldInfo {
    std::string name;
    FieldRules rules;
    unsigned ruleKinds = 0;
    // How the field's type is read, copied and checked.
    const ValueCodec* codec = nullptr;
    // The field inside its owner.
    std::function<void*(void* owner)> locate;
    // Checks the field's rules; a table may wrap it to check more.
    std::function<void(const void* owner, const FieldRules& rules, LoadContext& context)> check;
};

// A field of `codec`'s type found in its owner by `locate`, checked by the codec's rules.
FieldInfo MakeField(const char* name, const ValueCodec& codec, std::function<void*(void* owner)> locate);

template <class T>
class Reflector {
public:
    // Defined in FieldCodec.h: only the files that define tables need the codecs.
    template <class V>
    Reflector& Field(const char* name, V T::*member);

    // Rules for the field named last.
    Reflector& Required() {
        return Rule(RuleKinds::Required, [](FieldRules& r) { r.required = true; });
    }
    Reflector& Min(double min) {
        return Rule(RuleKinds::Range, [min](FieldRules& r) { r.min = min; });
    }
    Reflector& Above(double bound) {
        return Rule(RuleKinds::Range, [bound](FieldRules& r) { r.above = bound; });
    }
    Reflector& Range(double min, double max) {
        return Rule(RuleKinds::Range, [min, max](FieldRules& r) { r.min = min, r.max = max; });
    }
    Reflector& FileName() {
        return Rule(RuleKinds::FileName, [](FieldRules& r) { r.fileName = true; });
    }

    // Takes the fields a base class declares.
    template <class Base>
    Reflector& Inherit();

    // A component that reaches a registry or manager through its Instance, without a check, needs
    // one in the same scene file; the load reports a scene that lacks it.
    template <class Needed>
    Reflector& NeedsInScene() {
        _sceneNeeds.emplace_back(typeid(Needed));
        return *this;
    }

    std::vector<FieldInfo>& fields() { return _fields; }
    std::vector<std::type_index>& sceneNeeds() { return _sceneNeeds; }

private:
    template <class Apply>
    Reflector& Rule(RuleKinds kind, Apply apply);

    std::vector<FieldInfo> _fields;
    std::vector<std::type_index> _sceneNeeds;
};

// A rule on a field whose type cannot take it is a mistake in the table; it stops the program the
// first time the table is built, so it cannot pass unnoticed.
[[noreturn]] void RefuseRule(const std::string& field, RuleKinds kind);

template <class T>
template <class Apply>
Reflector<T>& Reflector<T>::Rule(RuleKinds kind, Apply apply) {
    if (_fields.empty() || (_fields.back().ruleKinds & static_cast<unsigned>(kind)) == 0) {
        RefuseRule(_fields.empty() ? std::string("(none)") : _fields.back().name, kind);
    }
    apply(_fields.back().rules);
    return *this;
}

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<std::type_index> sceneNeeds;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;
    // A component that checks more than its fields' rules, across fields or against the assets it
    // names: `void Validate(LoadContext&) const`, run with the field rules.
    std::function<void(const Component& component, LoadContext& context)> validate;
    // The same for a data asset, run when the asset is read.
    std::function<void(const DataAsset& asset, LoadContext& context)> validateAsset;

    const FieldInfo* FindField(std::string_view fieldName) const;
};

// Names every component and data asset class the loaders may create.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    void RegisterComponent(const std::string& name);
    template <class T>
    void RegisterAsset(const std::string& name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;

private:
    void Add(TypeInfo info);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

// For plain records that should not depend on the engine: specialise with
// `static void Reflect(Reflector<T>&)` beside the code that loads them, instead of a member.
template <class T>
struct RecordReflection;

template <class T>
concept HasMemberReflect = requires(Reflector<T>& r) {
    T::Reflect(r);
};
template <class T>
concept HasRecordReflection = requires(Reflector<T>& r) {
    RecordReflection<T>::Reflect(r);
};

template <class T>
void ReflectInto(Reflector<T>& reflector) {
    if constexpr (HasMemberReflect<T>) {
        T::Reflect(reflector);
    } else {
        RecordReflection<T>::Reflect(reflector);
    }
}

template <class T>
std::vector<FieldInfo> ReflectedFields() {
    Reflector<T> reflector;
    ReflectInto(reflector);
    return std::move(reflector.fields());
}

// Checks the rules of every field of `owner`, reporting each broken one on `context`.
void CheckFields(const void* owner, const std::vector<FieldInfo>& fields, LoadContext& context);

template <class T>
void TypeRegistry::RegisterComponent(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    Reflector<T> reflector;
    ReflectInto(reflector);
    info.fields = std::move(reflector.fields());
    info.sceneNeeds = std::move(reflector.sceneNeeds());
    info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (requires(const T& component, LoadContext& context) { component.Validate(context); }) {
        info.validate = [](const Component& component, LoadContext& context) {
            static_cast<const T&>(component).Validate(context);
        };
    }
    Add(std::move(info));
}

template <class T>
void TypeRegistry::RegisterAsset(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.fields = ReflectedFields<T>();
    info.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
    if constexpr (requires(const T& asset, LoadContext& context) { asset.Validate(context); }) {
        info.validateAsset = [](const DataAsset& asset, LoadContext& context) {
            static_cast<const T&>(asset).Validate(context);
        };
    }
    Add(std::move(info));
}

}  // namespace engine
