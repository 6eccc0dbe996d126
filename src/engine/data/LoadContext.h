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

// What a loader knows while it binds one scene, template or data asset: where it is (file, object,
// field) for error reports, how to find objects by path once they all exist, and the assets it may
// name. A scene built from several files switches `file` while it builds each included one.
class LoadContext {
public:
    LoadContext(World& world, std::string file) : _world(world), _file(std::move(file)) {}

    World& world() const { return _world; }
    const std::string& file() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }
    // Remembers the file an object was written in, so checks made once the whole scene is built
    // report against that file; UseFileOf switches to it (objects not noted, such as the parts of a
    // template copy, keep the file of the ancestor checked before them).
    void NoteFileOf(const GameObject& object) { _objectFiles[&object] = _file; }
    void UseFileOf(const GameObject& object);

    // Where the binder is; errors are reported as "file: object: field: message".
    std::string objectPath;
    std::string fieldPath;

    void Error(const std::string& message);
    // For a Validate whose error belongs to one field of the object it checks: reported at that
    // field, as the field's own rules are.
    void FieldError(const std::string& field, const std::string& message);
    bool HasErrors() const { return !_errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    std::string ErrorText() const;

    DataAsset* LoadAsset(const std::string& path);
    Sprite* LoadSprite(const std::string& name);
    GameObject* LoadPrefab(const std::string& name);

    // Object references are bound after every object of the scene exists; a failure names the file
    // the reference was written in.
    using ObjectBinder = std::function<bool(GameObject& target, LoadContext& context)>;
    void DeferObjectReference(const std::string& path, ObjectBinder bind);
    std::function<GameObject*(const std::string& path)> findObject;
    void ResolveDeferred();
    // The root objects of the file being checked, set once all of them exist: a Validate that
    // compares its component with another part of the same scene finds that part here.
    std::vector<GameObject*> roots;

private:
    struct Deferred {
        std::string path;
        std::string file;
        std::string objectPath;
        std::string fieldPath;
        ObjectBinder bind;
    };

    World& _world;
    std::string _file;
    std::vector<std::string> _errors;
    std::vector<Deferred> _deferred;
    std::unordered_map<const GameObject*, std::string> _objectFiles;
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
