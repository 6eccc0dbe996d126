#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class LoadContext;
class Transform;
class World;

// Builds objects from authored JSON. A scene file is {"objects": [OBJECT, ...]}; a model template file
// is one OBJECT. An OBJECT is
//   {"name": "Desk", "tag": "", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "ClassName", "field": value, ...}], "children": [OBJECT, ...]}
// or a copy of a model template: {"prefab": "NAME", "name": ..., "position": ..., ...}.
// References to objects are paths from a root object of the same file: "Canvas/HUD/CoinText".
// Bad data fails the whole load with "file: object: field: message" lines; nothing is half-made.
class SceneLoader {
public:
    // Builds assets/scenes/NAME.json into the world; call inside World::BeginBuild/EndBuild.
    static bool LoadScene(World& world, const std::string& name, std::string& error);
    // Builds a template object that never wakes and survives scene loads.
    static GameObject* LoadTemplate(World& world, const std::filesystem::path& file, std::string& error);
    // Builds a list of OBJECTs under `parent` (null: at the root).
    static bool BuildObjects(World& world, const nlohmann::json& objects, Transform* parent,
                             LoadContext& context, std::vector<GameObject*>& built);

    static bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

private:
    static GameObject* BuildObject(World& world, const nlohmann::json& definition, Transform* parent,
                                   LoadContext& context);
    static bool ApplyObjectFields(GameObject& object, const nlohmann::json& definition, LoadContext& context);
    static bool AddComponents(GameObject& object, const nlohmann::json& components, LoadContext& context);
};

}  // namespace engine
