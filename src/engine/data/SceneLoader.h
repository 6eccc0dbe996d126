#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LoadContext;
class Transform;
class World;

// Builds objects from authored JSON. A scene file is {"objects": [ENTRY, ...]}; a model template file
// is one OBJECT. An ENTRY is an OBJECT or an include. An OBJECT is
//   {"name": "Desk", "tag": "", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "ClassName", "field": value, ...}], "children": [ENTRY, ...]}
// or a copy of a model template, whose own objects may be given other authored values:
//   {"prefab": "NAME", "name": ..., "position": ..., ...,
//    "overrides": [{"path": "Child/Sub", "component": "Image", "fields": {"color": "#FF0000"}},
//                  {"path": "", "fields": {"name": "Copy", "active": false, "position": [0, 1, 0]}}]}
// An override's path is relative to the copy's root ("" is the root) and names objects as the template
// does; with "component" its fields are that component's (the object's first of that class), without
// it they are the object's own: name, tag, layer, active, position, rotation, scale.
// An include, {"include": "Shared/Hud"}, builds assets/scenes/Shared/Hud.json, a file of the same
// form as a scene, in its place: its objects join the list the include stands in (the scene's roots or
// an object's children). The name is a plain relative name under scenes/ without ".json"; includes
// nest at most kMaxIncludeDepth files deep and never in a cycle; model templates take none.
// References to objects are paths from a root object of the whole scene, whichever file built it:
// "Canvas/HUD/CoinText". Bad data fails the whole load with "file: object: field: message" lines,
// naming the file the data was written in; nothing is half-made.
class SceneLoader {
public:
    static constexpr size_t kMaxIncludeDepth = 16;
    // Deeper trees are refused before they are built, so a runaway file cannot exhaust the stack.
    static constexpr int kMaxObjectDepth = 64;

    // Builds assets/scenes/NAME.json into the world; call inside World::BeginBuild/EndBuild.
    static bool LoadScene(World& world, const std::string& name, std::string& error);
    // Builds a template object that never wakes and survives scene loads.
    static GameObject* LoadTemplate(World& world, const std::filesystem::path& file, std::string& error);

    // Only a regular file of at most kMaxJsonBytes is read.
    static bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
    // Hundreds of times the largest authored file.
    static constexpr uintmax_t kMaxJsonBytes = uintmax_t{16} << 20;

private:
    // `scenesFolder` empty: includes are refused (model templates).
    SceneLoader(World& world, LoadContext& context, std::filesystem::path scenesFolder);

    // A scene or included file: {"objects": [ENTRY, ...]}, built under `parent`.
    bool BuildDocument(const nlohmann::json& document, Transform* parent, std::vector<GameObject*>& built);
    bool BuildEntries(const nlohmann::json& entries, Transform* parent, std::vector<GameObject*>& built);
    bool BuildInclude(const nlohmann::json& entry, Transform* parent, std::vector<GameObject*>& built);
    GameObject* BuildObject(const nlohmann::json& definition, Transform* parent);
    GameObject* CopyPrefab(const nlohmann::json& definition, Transform* parent);
    void ApplyOverrides(GameObject& copy, const nlohmann::json& overrides);
    void ApplyOverride(GameObject& target, const nlohmann::json& entry);
    std::string IncludeChain(const std::string& last) const;

    static bool ApplyObjectFields(GameObject& object, const nlohmann::json& definition, LoadContext& context);
    static bool AddComponents(GameObject& object, const nlohmann::json& components, LoadContext& context);

    World& _world;
    LoadContext& _context;
    std::filesystem::path _scenesFolder;
    std::vector<std::string> _includeChain;
    int _objectDepth = 0;
};

}  // namespace engine
