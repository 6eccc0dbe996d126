/*
 * Describes each supported C++ type as a constexpr ValueCodec, which holds a kind, the accepted
 * rules and functions that work through void pointers. FieldCodec<V> selects a builder by
 * specialisation, and list and record codecs lead on to the codecs of their parts. Reflector's
 * Field then pairs the codec with a way to find the member inside its owner, while Inherit adapts
 * a base class's entries to the derived class. Since the pointers carry no type, callers must pass
 * the address of exactly the type the codec was built for.
 */
#pragma once

// Which codec each kind of authored field takes. Supported: bool, integers, floats, strings, enums with
// EnumTraits, glm vectors, rotations (Euler degrees), colours, lists, nested records with a Reflect
// function, and references (objects and components by path in the same file, "prefab:NAME" for a model
// template, data assets by asset path, sprites by name). The templates here only describe a type; the
// JSON is read, and values copied and checked, in ValueCodec.cpp.

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"
#include "engine/data/ValueCodec.h"

namespace engine {

// The position in `names` becomes the enumerator's value, so names must stand in value order
// starting at 0. Matching is exact, including case, and `out` keeps its old value when nothing
// matches.
template <class E>
bool EnumFromName(std::string_view name, E& out) {
    const auto& names = EnumTraits<E>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// The inverse of EnumFromName. A value past the table gives "?", as does a negative one, because
// the cast to size_t turns -1 into the largest index.
template <class E>
std::string_view EnumName(E value) {
    const auto& names = EnumTraits<E>::names;
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string_view(names[index]) : std::string_view("?");
}

template <class T>
concept Reflectable = HasMemberReflect<T> || HasRecordReflection<T>;

// An enum without a names table fails this test, so using it as a field does not compile unless it
// has a FieldCodec specialisation of its own.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::names;
};

// A record may check more than its fields' rules: `void Validate(LoadContext&) const`.
template <class R>
concept SelfValidating = requires(const R& record, LoadContext& context) {
    record.Validate(context);
};

// Specialised for every type the data may hold, with `static constexpr ValueCodec codec`.
template <class V, class Enable = void>
struct FieldCodec;

// A captureless template function, so its address can be stored in a constexpr codec. Both
// pointers must address a live V.
template <class V>
void AssignValue(const void* source, void* target) {
    *static_cast<V*>(target) = *static_cast<const V*>(source);
}

// A value copied whole.
template <class V>
constexpr ValueCodec PlainCodec(ValueCodec::Kind kind, unsigned ruleKinds = 0) {
    ValueCodec codec;
    codec.kind = kind;
    codec.ruleKinds = ruleKinds;
    codec.assign = &AssignValue<V>;
    return codec;
}

// A type read by a function of its own, defined in a .cpp file (see engine/tween/EaseField.h).
template <class V>
constexpr ValueCodec CustomCodec(CustomReader read) {
    ValueCodec codec = PlainCodec<V>(ValueCodec::Kind::Custom);
    codec.custom = read;
    return codec;
}

// Size and signedness preserve what the void pointer loses: int32_t and uint32_t are both Integer
// with size 4 and differ in isSigned alone, while double becomes Number with size 8.
template <class V>
constexpr ValueCodec NumberCodec() {
    ValueCodec codec =
        PlainCodec<V>(std::is_integral_v<V> ? ValueCodec::Kind::Integer : ValueCodec::Kind::Number,
                      static_cast<unsigned>(RuleKinds::Range));
    codec.size = sizeof(V);
    codec.isSigned = std::is_signed_v<V>;
    return codec;
}

template <class E>
constexpr ValueCodec NamedEnumCodec() {
    ValueCodec codec = PlainCodec<E>(ValueCodec::Kind::Enum);
    codec.enumeration.names = EnumTraits<E>::names.data();
    codec.enumeration.count = EnumTraits<E>::names.size();
    // The index is cast straight to the enum without a bounds check, so the caller must keep it
    // below `count`. As in EnumFromName, index 2 becomes the enumerator whose value is 2.
    codec.enumeration.set = [](void* value, size_t index) {
        *static_cast<E*>(value) = static_cast<E>(index);
    };
    return codec;
}

template <class V>
constexpr ValueCodec ListCodecOf() {
    using List = std::vector<V>;
    ValueCodec codec;
    codec.kind = ValueCodec::Kind::List;
    // A list accepts the rules its elements accept: a vector of float takes Range, and a vector of
    // strings takes Required and FileName.
    codec.ruleKinds = FieldCodec<V>::codec.ruleKinds;
    // Points at the element type's static codec, so a vector of vectors is described by following
    // one pointer per level.
    codec.list.element = &FieldCodec<V>::codec;
    codec.list.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    codec.list.clear = [](void* list) { static_cast<List*>(list)->clear(); };
    codec.list.resize = [](void* list, size_t size) { static_cast<List*>(list)->resize(size); };
    // Unchecked access: the index must be below size(). A later resize may move the elements, so
    // an address obtained here must not be kept across one.
    codec.list.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
    return codec;
}

// Takes a function rather than the field table itself, because the table is a run-time vector and
// the codec must be a compile-time constant. The validate hook is set just for records that have a
// Validate of their own.
template <class R>
constexpr ValueCodec RecordCodecOf(const std::vector<FieldInfo>& (*fields)()) {
    ValueCodec codec;
    codec.kind = ValueCodec::Kind::Record;
    codec.record.fields = fields;
    if constexpr (SelfValidating<R>) {
        codec.record.validate = [](const void* record, LoadContext& context) {
            static_cast<const R*>(record)->Validate(context);
        };
    }
    return codec;
}

template <class T>
constexpr ValueCodec ReferenceCodecOf() {
    ValueCodec codec;
    codec.kind = ValueCodec::Kind::Reference;
    codec.ruleKinds = static_cast<unsigned>(RuleKinds::Required);
    ReferenceCodec& reference = codec.reference;
    reference.get = [](const void* ref) -> Object* { return static_cast<const Ref<T>*>(ref)->Get(); };
    // This static_cast does not check the object's class. The caller must pass null or a real T,
    // such as the pointer that asType or componentOf returns.
    reference.set = [](void* ref, Object* object) {
        *static_cast<Ref<T>*>(ref) = Ref<T>(static_cast<T*>(object));
    };
    // The test also holds for DataAsset itself, so a Ref<DataAsset> accepts an asset of any class
    // derived from it.
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        reference.target = ReferenceTarget::Asset;
        // The dynamic_cast yields null for an asset of another class, which lets a reference to
        // the wrong kind of asset be told apart before `set` stores it.
        reference.asType = [](DataAsset* asset) -> Object* { return dynamic_cast<T*>(asset); };
    } else if constexpr (std::is_same_v<T, Sprite>) {
        reference.target = ReferenceTarget::Sprite;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        reference.target = ReferenceTarget::Object;
    } else {
        static_assert(std::is_base_of_v<Component, T>,
                      "references name objects, components, data assets or sprites");
        reference.target = ReferenceTarget::Component;
        reference.componentOf = [](const GameObject& object) -> Object* { return object.GetComponent<T>(); };
    }
    return codec;
}

template <>
struct FieldCodec<bool> {
    static constexpr ValueCodec codec = PlainCodec<bool>(ValueCodec::Kind::Bool);
};

// Character types such as char and int8_t count as integral too, so such fields are numbers here
// and not text.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static constexpr ValueCodec codec = NumberCodec<V>();
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    // std::is_floating_point also matches long double, which this assertion turns away with a
    // readable message.
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, double>,
                  "authored numbers are float or double");
    static constexpr ValueCodec codec = NumberCodec<V>();
};

template <>
struct FieldCodec<std::string> {
    // Rule kinds are bits joined with OR, so one string field can carry both Required and
    // FileName. Range is absent because text has no numeric limits.
    static constexpr ValueCodec codec =
        PlainCodec<std::string>(ValueCodec::Kind::Text, static_cast<unsigned>(RuleKinds::Required) |
                                                            static_cast<unsigned>(RuleKinds::FileName));
};

template <NamedEnum E>
struct FieldCodec<E> {
    static constexpr ValueCodec codec = NamedEnumCodec<E>();
};

// Matches float vectors of default precision; a glm::ivec3 finds no codec here. A glm::vec3 gives
// a floatCount of 3.
template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static_assert(N >= 2 && N <= 4, "authored vectors have 2, 3 or 4 components");
    static constexpr ValueCodec codec = [] {
        ValueCodec made = PlainCodec<glm::vec<N, float, glm::defaultp>>(ValueCodec::Kind::Floats);
        made.floatCount = static_cast<size_t>(N);
        return made;
    }();
};

template <>
struct FieldCodec<glm::quat> {
    static constexpr ValueCodec codec = PlainCodec<glm::quat>(ValueCodec::Kind::Rotation);
};

template <>
struct FieldCodec<Color> {
    static constexpr ValueCodec codec = PlainCodec<Color>(ValueCodec::Kind::Colour);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    // Elements are reached by address, which a vector of bool does not give.
    static_assert(!std::is_same_v<V, bool>, "a list of bools is not supported");
    static constexpr ValueCodec codec = ListCodecOf<V>();
};

// Classes derived from Object are shut out even when they are reflectable: a field names them
// through Ref<T> instead of holding them by value.
template <Reflectable R>
requires(!std::is_base_of_v<Object, R>) struct FieldCodec<R> {
    // The table is built on the first call and then reused, so its address stays the same for the
    // rest of the run.
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = ReflectedFields<R>();
        return fields;
    }
    static constexpr ValueCodec codec = RecordCodecOf<R>(&Fields);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr ValueCodec codec = ReferenceCodecOf<T>();
};

// The member's type V picks the codec at compile time, so an unsupported type fails to build here.
// The stored locator casts the owner straight back to T*, so it must be given the address of a T,
// not of one of its bases. Returning the reflector lets calls be chained.
template <class T>
template <class V>
Reflector<T>& Reflector<T>::Field(const char* name, V T::*member) {
    _fields.push_back(MakeField(name, FieldCodec<V>::codec, [member](void* owner) -> void* {
        return &(static_cast<T*>(owner)->*member);
    }));
    return *this;
}

// Appends the base's fields at the point of the call, so they precede fields added afterwards. The
// base's locators and checks expect a Base*, hence the rewrapping of both. The lambdas hold copies
// of the base functions and do not depend on the base table staying alive.
template <class T>
template <class Base>
Reflector<T>& Reflector<T>::Inherit() {
    for (FieldInfo& baseField : ReflectedFields<Base>()) {
        FieldInfo info;
        info.name = baseField.name;
        info.rules = baseField.rules;
        info.ruleKinds = baseField.ruleKinds;
        info.codec = baseField.codec;
        info.locate = [locate = baseField.locate](void* owner) {
            // The step through T* matters: with several bases, Base may start some bytes into T,
            // and a void pointer cast directly to Base* would miss that offset.
            return locate(static_cast<Base*>(static_cast<T*>(owner)));
        };
        info.check = [check = baseField.check](const void* owner, const FieldRules& rules,
                                               LoadContext& context) {
            check(static_cast<const Base*>(static_cast<const T*>(owner)), rules, context);
        };
        _fields.push_back(std::move(info));
    }
    return *this;
}

}  // namespace engine
