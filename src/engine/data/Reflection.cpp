/*
 * Builds the run-time field tables and keeps the registry of reflected classes. MakeField turns a
 * codec and a locator into a FieldInfo whose check runs CheckValue on the located member, and
 * CheckFields runs those checks over an owner. TypeRegistry is one instance per process, searched
 * by name or by C++ type.
 */
#include "engine/data/Reflection.h"

#include <cassert>
#include <cstdlib>
#include <iostream>

#include "engine/data/LoadContext.h"
#include "engine/data/ValueCodec.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

// A rule the type cannot take is a mistake in the program's own table, not in the data, so it
// stops the process instead of becoming a load error.
void RefuseRule(const std::string& field, RuleKinds kind) {
    const char* rule = kind == RuleKinds::Required ? "Required"
                       : kind == RuleKinds::Range  ? "Range/Min"
                                                   : "FileName";
    std::cerr << "creator-life: the reflection table gives field '" << field << "' the rule " << rule
              << ", which its type cannot take\n";
    std::abort();
}

// The codec is kept by address and must outlive the entry, as FieldCodec's static codecs do.
FieldInfo MakeField(const char* name, const ValueCodec& codec, std::function<void*(void* owner)> locate) {
    FieldInfo info;
    info.name = name;
    info.ruleKinds = codec.ruleKinds;
    info.codec = &codec;
    // `locate` is copied into the check here, before it is moved into the entry below; swapping
    // the two steps would leave the check with a moved-from function.
    info.check = [&codec, locate](const void* owner, const FieldRules& rules, LoadContext& context) {
        CheckValue(codec, locate(const_cast<void*>(owner)), rules, context);
    };
    info.locate = std::move(locate);
    return info;
}

// Extends the path for each field and restores it at the end, so nested records report paths like
// "stats.speed".
void CheckFields(const void* owner, const std::vector<FieldInfo>& fields, LoadContext& context) {
    const std::string outer = context.fieldPath;
    for (const FieldInfo& field : fields) {
        if (!field.check) {
            continue;
        }
        context.fieldPath = outer.empty() ? field.name : outer + "." + field.name;
        field.check(owner, field.rules, context);
    }
    context.fieldPath = outer;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    // Registering the same class again (a second world in one test process) is harmless.
    if (_byType.count(info.type) != 0) {
        return;
    }
    assert(_byName.count(info.name) == 0 && "two classes registered under one name");
    // Each TypeInfo has its own heap allocation, so the pointers in both maps stay valid when
    // `_types` grows. The move into `_types` comes last because it empties `owned`.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    _byName[owned->name] = owned.get();
    _byType.emplace(owned->type, owned.get());
    _types.push_back(std::move(owned));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Matches the exact class: an unregistered class derived from a registered one gives null.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

}  // namespace engine
