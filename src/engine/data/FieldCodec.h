/*
 * Picks, from a field's C++ type, the code that reads, copies and checks it, and packs that code
 * into type-erased FieldInfo entries. Reflector::Field stores three lambdas that call
 * FieldCodec<V>::Read, FieldCodec<V>::Copy and CheckValue on one member; Inherit rewraps the
 * entries of a base. Lists and records recurse into the codecs of their parts. Object and
 * component references are only queued during Read and bound by a later callback, so the record
 * must keep its address until then.
 */
#pragma once

// How each kind of authored field is read from JSON, copied and checked against its rules. Supported: bool,
// integers, floats, strings, enums with EnumTraits, glm vectors, rotations (Euler degrees), colours, lists,
// nested records with a Reflect function, and references (objects and components by path in the same file,
// "prefab:NAME" for a model template, data assets by asset path, sprites by name).

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/DataAsset.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"

namespace engine {

// The position of the name becomes the enum's value, so EnumTraits<E>::names must list the names
// in value order, starting at 0 with no gaps. The match is exact, case included; an unknown name
// leaves `out` as it was.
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

template <class E>
std::string_view EnumName(E value) {
    const auto& names = EnumTraits<E>::names;
    // A negative value turns into a huge index here, so it fails the bound check below and gives
    // "?" like one past the end.
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string_view(names[index]) : std::string_view("?");
}

template <class T>
concept Reflectable = HasMemberReflect<T> || HasRecordReflection<T>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::names;
};

std::string JsonTypeName(const nlohmann::json& value);
bool ReadFloats(const nlohmann::json& value, float* out, size_t count, LoadContext& context);
bool ReadColor(const nlohmann::json& value, Color& out, LoadContext& context);
bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& value,
                LoadContext& context);
void CopyFields(const void* source, void* target, const std::vector<FieldInfo>& fields,
                const CopyContext& context);
void CheckNumber(double value, const FieldRules& rules, LoadContext& context);
void CheckText(const std::string& value, const FieldRules& rules, LoadContext& context);

// Has no body, so a field of an unsupported type stops the build instead of failing at load time.
template <class V, class Enable = void>
struct FieldCodec;

// Plain assignment, for values that hold no Ref. Lists, records and Ref define their own Copy,
// because a Ref inside them has to go through CopyContext::Map.
template <class V>
struct DefaultCopy {
    static void Copy(const V& source, V& target, const CopyContext&) { target = source; }
};

template <>
struct FieldCodec<bool> : DefaultCopy<bool> {
    static bool Read(bool& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_boolean()) {
            context.Error("expected true or false, got " + JsonTypeName(value));
            return false;
        }
        out = value.get<bool>();
        return true;
    }
};

// Compares in a wide type before narrowing, so a value that does not fit is refused rather than
// wrapped. For an 8-bit unsigned field, 300 fails 300 <= 255 and -1 fails -1 >= 0; both leave
// `out` alone. The JSON library parses 3.0 as a float, so it ends at "expected an integer".
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : DefaultCopy<V> {
    static bool Read(V& out, const nlohmann::json& value, LoadContext& context) {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                const auto number = value.get<unsigned long long>();
                if (number <= static_cast<unsigned long long>(std::numeric_limits<V>::max())) {
                    out = static_cast<V>(number);
                    return true;
                }
            } else {
                const auto number = value.get<long long>();
                // The upper bound is compared as unsigned, since the maximum of a 64-bit unsigned
                // V does not fit in long long. Negative numbers skip that test, as the cast would
                // make them huge.
                if (number >= static_cast<long long>(std::numeric_limits<V>::min()) &&
                    (number < 0 || static_cast<unsigned long long>(number) <=
                                       static_cast<unsigned long long>(std::numeric_limits<V>::max()))) {
                    out = static_cast<V>(number);
                    return true;
                }
            }
            context.Error("integer " + value.dump() + " is out of range");
            return false;
        }
        context.Error("expected an integer, got " + JsonTypeName(value));
        return false;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : DefaultCopy<V> {
    static bool Read(V& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_number()) {
            context.Error("expected a number, got " + JsonTypeName(value));
            return false;
        }
        const double number = value.get<double>();
        // Written as a negated <= so that NaN, for which <= is false, is refused too. A float
        // field refuses 1e39, since its maximum is about 3.4e38.
        if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<V>::max()))) {
            context.Error("number " + value.dump() + " is out of range");
            return false;
        }
        out = static_cast<V>(number);
        return true;
    }
};

template <>
struct FieldCodec<std::string> : DefaultCopy<std::string> {
    static bool Read(std::string& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_string()) {
            context.Error("expected a string, got " + JsonTypeName(value));
            return false;
        }
        out = value.get<std::string>();
        return true;
    }
};

template <NamedEnum E>
struct FieldCodec<E> : DefaultCopy<E> {
    static bool Read(E& out, const nlohmann::json& value, LoadContext& context) {
        if (value.is_string() && EnumFromName(value.get<std::string>(), out)) {
            return true;
        }
        std::string known;
        for (std::string_view name : EnumTraits<E>::names) {
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        context.Error("expected one of " + known + ", got " + value.dump());
        return false;
    }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : DefaultCopy<glm::vec<N, float, glm::defaultp>> {
    static bool Read(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& value,
                     LoadContext& context) {
        return ReadFloats(value, &out[0], static_cast<size_t>(N), context);
    }
};

template <>
struct FieldCodec<glm::quat> : DefaultCopy<glm::quat> {
    static bool Read(glm::quat& out, const nlohmann::json& value, LoadContext& context) {
        // Read into a local first, so a bad list leaves the rotation already in `out` untouched.
        glm::vec3 degrees(0.0f);
        if (!ReadFloats(value, &degrees[0], 3, context)) {
            return false;
        }
        out = Transform::QuaternionFromEuler(degrees);
        return true;
    }
};

template <>
struct FieldCodec<Color> : DefaultCopy<Color> {
    static bool Read(Color& out, const nlohmann::json& value, LoadContext& context) {
        return ReadColor(value, out, context);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    // Emptying the list before resizing gives fresh elements, so nothing of an earlier list shows
    // through. Ref slots inside the elements are held by pointer until they are bound; adding or
    // removing elements before then could leave those pointers dangling.
    static bool Read(std::vector<V>& out, const nlohmann::json& value, LoadContext& context) {
        if (!value.is_array()) {
            context.Error("expected a list, got " + JsonTypeName(value));
            return false;
        }
        // Sized once, so references bound later can point at the elements.
        out.clear();
        out.resize(value.size());
        const std::string field = context.fieldPath;
        bool ok = true;
        for (size_t i = 0; i < value.size(); ++i) {
            context.fieldPath = field + "[" + std::to_string(i) + "]";
            // Read stands left of && so that it runs for each element even after a failure, and
            // one load can report several bad elements. The third element of `items` is reported
            // under "items[2]".
            ok = FieldCodec<V>::Read(out[i], value[i], context) && ok;
        }
        context.fieldPath = field;
        return ok;
    }
    static void Copy(const std::vector<V>& source, std::vector<V>& target, const CopyContext& context) {
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            FieldCodec<V>::Copy(source[i], target[i], context);
        }
    }
};

// Objects are referred to through Ref, not stored in a field by value; leaving them out here makes
// such a field a build error.
template <Reflectable R>
requires(!std::is_base_of_v<Object, R>) struct FieldCodec<R> {
    // Built on first use and kept for the rest of the run, so reads, copies and checks of R share
    // one table.
    static const std::vector<FieldInfo>& Fields() {
        static const std::vector<FieldInfo> fields = ReflectedFields<R>();
        return fields;
    }
    static bool Read(R& out, const nlohmann::json& value, LoadContext& context) {
        return ReadFields(&out, Fields(), value, context);
    }
    static void Copy(const R& source, R& target, const CopyContext& context) {
        CopyFields(&source, &target, Fields(), context);
    }
};

// The target's kind is chosen at compile time: a data asset is loaded at once and must have the
// field's type, a sprite is looked up at once, and an object or component waits for
// DeferObjectReference. The reference is reset first, so a failed read leaves it null, not
// pointing at an older target.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const nlohmann::json& value, LoadContext& context) {
        out.Reset();
        if (value.is_null()) {
            return true;  // authored as "none"
        }
        if (!value.is_string()) {
            context.Error("expected a reference (a path string or null), got " + JsonTypeName(value));
            return false;
        }
        const std::string path = value.get<std::string>();
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            DataAsset* asset = context.LoadAsset(path);
            if (asset == nullptr) {
                return false;
            }
            T* typed = dynamic_cast<T*>(asset);
            if (typed == nullptr) {
                context.Error("data asset '" + path + "' is not of the field's type");
                return false;
            }
            out = Ref<T>(typed);
            return true;
        } else if constexpr (std::is_same_v<T, Sprite>) {
            Sprite* sprite = context.LoadSprite(path);
            out = Ref<T>(sprite);
            return sprite != nullptr;
        } else {
            static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                          "references name objects, components, data assets or sprites");
            // The callback writes through this pointer, so the Ref must not move or die before it
            // runs. The `true` returned after queueing does not mean the target was found; a
            // component missing from its object is reported by the callback.
            Ref<T>* slot = &out;
            context.DeferObjectReference(path, [slot](GameObject& target, LoadContext& c) {
                if constexpr (std::is_same_v<T, GameObject>) {
                    *slot = Ref<T>(&target);
                    return true;
                } else {
                    T* component = target.GetComponent<T>();
                    if (component == nullptr) {
                        c.Error("object '" + target.Path() + "' has no component of the field's type");
                        return false;
                    }
                    *slot = Ref<T>(component);
                    return true;
                }
            });
            return true;
        }
    }
    // Map decides which object the copied reference names. The static_cast does not check, so for
    // a non-null result Map must return an object of type T.
    static void Copy(const Ref<T>& source, Ref<T>& target, const CopyContext& context) {
        T* original = source.Get();
        target = Ref<T>(original == nullptr ? nullptr : static_cast<T*>(context.Map(original)));
    }
};

template <class V>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class V>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};

// A record may check more than its fields' rules: `void Validate(LoadContext&) const`.
template <class R>
concept SelfValidating = requires(const R& record, LoadContext& context) {
    record.Validate(context);
};

// Bit mask of the rule kinds that apply to a type. A list answers for its elements:
// std::vector<float> gives Range, std::vector<std::string> gives Required and FileName together.
// Bools, enums, glm vectors and records give 0.
template <class V>
constexpr unsigned RuleKindsOf() {
    if constexpr (IsRef<V>::value) {
        return static_cast<unsigned>(RuleKinds::Required);
    } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        return static_cast<unsigned>(RuleKinds::Range);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return static_cast<unsigned>(RuleKinds::Required) | static_cast<unsigned>(RuleKinds::FileName);
    } else if constexpr (IsList<V>::value) {
        return RuleKindsOf<typename V::value_type>();
    } else {
        return 0;
    }
}

// Works on the value in memory, not on the JSON. Deferred references must be bound before this
// runs, or a required one still counts as missing. Problems go to the context; nothing is
// returned.
template <class V>
void CheckValue(const V& value, const FieldRules& rules, LoadContext& context) {
    if constexpr (IsRef<V>::value) {
        if (rules.required && !value) {
            context.Error("required reference is missing (absent or null)");
        }
    } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        CheckNumber(static_cast<double>(value), rules, context);
    } else if constexpr (std::is_same_v<V, std::string>) {
        CheckText(value, rules, context);
    } else if constexpr (IsList<V>::value) {
        // The rules apply to each element, so an empty list passes even when its references are
        // required.
        const std::string field = context.fieldPath;
        for (size_t i = 0; i < value.size(); ++i) {
            context.fieldPath = field + "[" + std::to_string(i) + "]";
            CheckValue(value[i], rules, context);
        }
        context.fieldPath = field;
    } else if constexpr (Reflectable<V> && !std::is_base_of_v<Object, V>) {
        // The rules of the outer field are not passed down: a nested record is checked by the
        // rules on its own fields. Validate comes second and does not depend on the outcome of the
        // field checks.
        CheckFields(&value, FieldCodec<V>::Fields(), context);
        if constexpr (SelfValidating<V>) {
            value.Validate(context);
        }
    }
}

// V is deduced from the member pointer, and with it the codec. The lambdas keep the member
// pointer, not an object, so one entry serves every T; the void pointers they are given must
// really point at a T, as the casts do not check.
template <class T>
template <class V>
Reflector<T>& Reflector<T>::Field(const char* name, V T::*member) {
    FieldInfo info;
    info.name = name;
    info.ruleKinds = RuleKindsOf<V>();
    info.read = [member](void* owner, const nlohmann::json& value, LoadContext& context) {
        return FieldCodec<V>::Read(static_cast<T*>(owner)->*member, value, context);
    };
    info.copy = [member](const void* source, void* target, const CopyContext& context) {
        FieldCodec<V>::Copy(static_cast<const T*>(source)->*member, static_cast<T*>(target)->*member,
                            context);
    };
    info.check = [member](const void* owner, const FieldRules& rules, LoadContext& context) {
        CheckValue(static_cast<const T*>(owner)->*member, rules, context);
    };
    _fields.push_back(std::move(info));
    return *this;
}

// Appends the entries of Base at the point of the call, with the rules they have at that moment.
template <class T>
template <class Base>
Reflector<T>& Reflector<T>::Inherit() {
    for (FieldInfo& baseField : ReflectedFields<Base>()) {
        FieldInfo info;
        info.name = baseField.name;
        info.rules = baseField.rules;
        info.ruleKinds = baseField.ruleKinds;
        // Goes from void* to T before going to Base. With several bases, the Base part may start
        // at another address than the T, and the inner lambda would touch the wrong bytes if
        // handed the T's address.
        info.read = [read = baseField.read](void* owner, const nlohmann::json& value, LoadContext& context) {
            return read(static_cast<Base*>(static_cast<T*>(owner)), value, context);
        };
        info.copy = [copy = baseField.copy](const void* source, void* target, const CopyContext& context) {
            copy(static_cast<const Base*>(static_cast<const T*>(source)),
                 static_cast<Base*>(static_cast<T*>(target)), context);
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
