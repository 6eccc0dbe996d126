#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class DataAsset;
class GameObject;
class Object;
class Sprite;
class World;

// What a loader knows while it binds one file: where it is (file, object, field) for error reports,
// how to find objects by path once they all exist, and the assets it may name.
class LoadContext {
public:
    LoadContext(World& world, std::string file) : _world(world), _file(std::move(file)) {}

    World& world() const { return _world; }
    const std::string& file() const { return _file; }

    // Where the binder is; errors are reported as "file: object: field: message".
    std::string objectPath;
    std::string fieldPath;
    // How deep in `children` the builder is.
    int objectDepth = 0;

    void Error(const std::string& message);
    bool HasErrors() const { return !_errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    std::string ErrorText() const;

    DataAsset* LoadAsset(const std::string& path);
    Sprite* LoadSprite(const std::string& name);
    GameObject* LoadPrefab(const std::string& name);

    // Object references are bound after every object of the file exists.
    using ObjectBinder = std::function<bool(GameObject& target, LoadContext& context)>;
    void DeferObjectReference(const std::string& path, ObjectBinder bind);
    std::function<GameObject*(const std::string& path)> findObject;
    void ResolveDeferred();

private:
    struct Deferred {
        std::string path;
        std::string objectPath;
        std::string fieldPath;
        ObjectBinder bind;
    };

    World& _world;
    std::string _file;
    std::vector<std::string> _errors;
    std::vector<Deferred> _deferred;
};

// Maps objects of a copied tree to their copies, so references inside the tree follow the copy.
class CopyContext {
public:
    std::unordered_map<const Object*, Object*> mapping;

    Object* Map(Object* source) const {
        auto it = mapping.find(source);
        return it == mapping.end() ? source : it->second;
    }
};

}  // namespace engine
