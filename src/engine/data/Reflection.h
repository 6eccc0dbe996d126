#pragma once

// Reflection of authored fields. A component or data asset names its fields once, next to them:
//
//   static void Reflect(engine::Reflector<GameManager>& r) { r.Field("gameOverWait",
//   &GameManager::gameOverWait); }
//
// and the type is registered by name (TypeRegistry). The loaders bind JSON to the fields through the
// field codecs in FieldCodec.h; Instantiate copies them the same way.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class DataAsset;
class LoadContext;
class CopyContext;

struct FieldInfo {
    std::string name;
    std::function<bool(void* owner, const nlohmann::json& value, LoadContext& context)> read;
    std::function<void(const void* source, void* target, const CopyContext& context)> copy;
};

template <class T>
class Reflector {
public:
    template <class V>
    Reflector& Field(const char* name, V T::*member);

    // Takes the fields a base class declares.
    template <class Base>
    Reflector& Inherit();

    std::vector<FieldInfo>& fields() { return _fields; }

private:
    std::vector<FieldInfo> _fields;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;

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
std::vector<FieldInfo> ReflectedFields() {
    Reflector<T> reflector;
    if constexpr (HasMemberReflect<T>) {
        T::Reflect(reflector);
    } else {
        RecordReflection<T>::Reflect(reflector);
    }
    return std::move(reflector.fields());
}

template <class T>
void TypeRegistry::RegisterComponent(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.fields = ReflectedFields<T>();
    info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    Add(std::move(info));
}

template <class T>
void TypeRegistry::RegisterAsset(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.fields = ReflectedFields<T>();
    info.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
    Add(std::move(info));
}

}  // namespace engine

#include "engine/data/FieldCodec.h"

namespace engine {

template <class T>
template <class V>
Reflector<T>& Reflector<T>::Field(const char* name, V T::*member) {
    FieldInfo info;
    info.name = name;
    info.read = [member](void* owner, const nlohmann::json& value, LoadContext& context) {
        return FieldCodec<V>::Read(static_cast<T*>(owner)->*member, value, context);
    };
    info.copy = [member](const void* source, void* target, const CopyContext& context) {
        FieldCodec<V>::Copy(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member,
                            context);
    };
    _fields.push_back(std::move(info));
    return *this;
}

template <class T>
template <class Base>
Reflector<T>& Reflector<T>::Inherit() {
    for (FieldInfo& baseField : ReflectedFields<Base>()) {
        FieldInfo info;
        info.name = baseField.name;
        info.read = [read = baseField.read](void* owner, const nlohmann::json& value, LoadContext& context) {
            return read(static_cast<Base*>(static_cast<T*>(owner)), value, context);
        };
        info.copy = [copy = baseField.copy](const void* source, void* target, const CopyContext& context) {
            copy(static_cast<const Base*>(static_cast<const T*>(source)),
                 static_cast<Base*>(static_cast<T*>(target)), context);
        };
        _fields.push_back(std::move(info));
    }
    return *this;
}

}  // namespace engine
