/*
 * Collects load errors with the place they occurred, forwards asset requests to the world's
 * AssetDatabase and binds object references late. Errors are gathered instead of thrown, so
 * loading can go on after one. Binders call DeferObjectReference while objects are being built,
 * and the loader calls ResolveDeferred once findObject can see them.
 */
#include "engine/data/LoadContext.h"

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

void LoadContext::Error(const std::string& message) {
    std::string where = _file;
    if (!objectPath.empty()) {
        where += ": " + objectPath;
    }
    if (!fieldPath.empty()) {
        where += ": " + fieldPath;
    }
    _errors.push_back(where + ": " + message);
}

void LoadContext::FieldError(const std::string& field, const std::string& message) {
    const std::string outer = fieldPath;
    // Nested fields join with a dot: "speed" inside "stats" is reported as "stats.speed". The
    // outer path is put back afterwards.
    fieldPath = outer.empty() ? field : outer + "." + field;
    Error(message);
    fieldPath = outer;
}

void LoadContext::UseFileOf(const GameObject& object) {
    if (auto it = _objectFiles.find(&object); it != _objectFiles.end()) {
        _file = it->second;
    }
}

std::string LoadContext::ErrorText() const {
    std::string text;
    for (const std::string& error : _errors) {
        text += (text.empty() ? "" : "\n") + error;
    }
    return text;
}

namespace {
// Runs one asset-database load and reports its failure where the binder is.
template <class Loaded, class Load>
Loaded* Reported(LoadContext& context, Load load) {
    std::string error;
    Loaded* loaded = load(error);
    if (loaded == nullptr) {
        context.Error(error);
    }
    return loaded;
}
}  // namespace

DataAsset* LoadContext::LoadAsset(const std::string& path) {
    return Reported<DataAsset>(
        *this, [&](std::string& e) { return _world.Service<AssetDatabase>().LoadDataAsset(path, e); });
}

Sprite* LoadContext::LoadSprite(const std::string& name) {
    return Reported<Sprite>(
        *this, [&](std::string& e) { return _world.Service<AssetDatabase>().LoadSprite(name, e); });
}

GameObject* LoadContext::LoadPrefab(const std::string& name) {
    return Reported<GameObject>(
        *this, [&](std::string& e) { return _world.Service<AssetDatabase>().LoadPrefab(name, e); });
}

void LoadContext::DeferObjectReference(const std::string& path, ObjectBinder bind) {
    // Saves the current file, object and field along with the binder, because they will have moved
    // on by the time the reference is resolved.
    _deferred.push_back({path, _file, objectPath, fieldPath, std::move(bind)});
}

void LoadContext::ResolveDeferred() {
    const std::string savedFile = _file;
    const std::string savedObject = objectPath;
    const std::string savedField = fieldPath;
    // The list is taken out before the loop, so a load or binder that defers another reference
    // cannot invalidate the iteration. Such new entries wait for the next ResolveDeferred.
    auto deferred = std::move(_deferred);
    _deferred.clear();
    static constexpr std::string_view prefabPrefix = "prefab:";
    for (Deferred& each : deferred) {
        _file = each.file;
        objectPath = each.objectPath;
        fieldPath = each.fieldPath;
        GameObject* target = nullptr;
        if (each.path.starts_with(prefabPrefix)) {
            // "prefab:Lamp" asks for the template "Lamp". LoadPrefab has already reported a
            // failure, so the null case moves on without a second error.
            target = LoadPrefab(each.path.substr(prefabPrefix.size()));
            if (target == nullptr) {
                continue;
            }
        } else {
            // An unset findObject counts as an object that was not found.
            target = findObject ? findObject(each.path) : nullptr;
            if (target == nullptr) {
                Error("no object at path '" + each.path + "'");
                continue;
            }
        }
        each.bind(*target, *this);
    }
    _file = savedFile;
    objectPath = savedObject;
    fieldPath = savedField;
}

}  // namespace engine
