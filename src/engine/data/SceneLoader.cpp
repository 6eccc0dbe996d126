#include "engine/data/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/data/LoadValidator.h"
#include "engine/data/ObjectCloner.h"

namespace engine {

namespace {

GameObject* FindInRoots(const std::vector<GameObject*>& roots, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

// Deep enough for any authored screen; a deeper chain is broken data, and building it would only
// exhaust the stack.
constexpr int kMaxObjectDepth = 64;

const char* const kObjectKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                   "rotation", "scale", "components", "children", "prefab"};

}  // namespace

bool SceneLoader::ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = file.string() + ": cannot open the file";
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();
    out = nlohmann::json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return false;
    }
    return true;
}

bool SceneLoader::LoadScene(World& world, const std::string& name, std::string& error) {
    const std::filesystem::path file = world.settings().assetsFolder / "scenes" / (name + ".json");
    nlohmann::json document;
    if (!ReadJsonFile(file, document, error)) {
        return false;
    }
    LoadContext context(world, file.string());
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        error = file.string() + ": a scene is an object with an \"objects\" list";
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            context.Error("unknown key '" + key + "'");
        }
    }
    std::vector<GameObject*> roots;
    BuildObjects(world, document["objects"], nullptr, context, roots);
    context.findObject = [&roots](const std::string& path) { return FindInRoots(roots, path); };
    context.ResolveDeferred();
    LoadValidator::CheckScene(roots, context);
    if (context.HasErrors()) {
        error = context.ErrorText();
        return false;
    }
    return true;
}

GameObject* SceneLoader::LoadTemplate(World& world, const std::filesystem::path& file, std::string& error) {
    nlohmann::json document;
    if (!ReadJsonFile(file, document, error)) {
        return nullptr;
    }
    const bool nested = world.IsBuilding();
    if (!nested) {
        world.BeginBuild();
    }
    LoadContext context(world, file.string());
    GameObject* root = document.is_object() ? BuildObject(world, document, nullptr, context) : nullptr;
    if (!document.is_object()) {
        context.Error("a model template is one object");
    }
    if (root != nullptr) {
        world.MarkTemplate(*root);
        context.findObject = [root](const std::string& path) { return FindInRoots({root}, path); };
        context.ResolveDeferred();
        LoadValidator::CheckObjects({root}, context);
    }
    if (context.HasErrors() && root != nullptr) {
        world.DiscardBuilt({root});
        root = nullptr;
    }
    if (!nested) {
        world.EndBuild();
    }
    if (root == nullptr) {
        error = context.ErrorText();
    }
    return root;
}

bool SceneLoader::BuildObjects(World& world, const nlohmann::json& objects, Transform* parent,
                               LoadContext& context, std::vector<GameObject*>& built) {
    if (!objects.is_array()) {
        context.Error("expected a list of objects");
        return false;
    }
    bool ok = true;
    for (const nlohmann::json& definition : objects) {
        GameObject* object = BuildObject(world, definition, parent, context);
        if (object == nullptr) {
            ok = false;
        } else {
            built.push_back(object);
        }
    }
    return ok;
}

GameObject* SceneLoader::BuildObject(World& world, const nlohmann::json& definition, Transform* parent,
                                     LoadContext& context) {
    const std::string outerPath = context.objectPath;
    if (!definition.is_object()) {
        context.Error("an object must be a JSON object");
        return nullptr;
    }
    GameObject* object = nullptr;
    if (definition.contains("prefab")) {
        if (!definition["prefab"].is_string()) {
            context.Error("\"prefab\" names a model template");
            return nullptr;
        }
        GameObject* original = context.LoadPrefab(definition["prefab"].get<std::string>());
        if (original == nullptr) {
            return nullptr;
        }
        std::string error;
        object = ObjectCloner::Clone(world, *original, parent, error);
        if (object == nullptr) {
            context.Error(error);
            return nullptr;
        }
        if (definition.contains("components") || definition.contains("children")) {
            context.Error("a copy of a model template takes no components or children of its own");
        }
    } else {
        std::string name;  // a missing name is reported by the checks after binding
        if (definition.contains("name")) {
            if (!definition["name"].is_string()) {
                context.Error("\"name\" must be a string");
                return nullptr;
            }
            name = definition["name"].get<std::string>();
        }
        object = &world.CreateObject(name, parent);
    }
    if (definition.contains("name") && definition["name"].is_string()) {
        object->name = definition["name"].get<std::string>();
    }
    context.objectPath = object->Path();
    context.fieldPath.clear();
    for (const auto& [key, value] : definition.items()) {
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
            context.Error("unknown key '" + key + "'");
        }
    }
    ApplyObjectFields(*object, definition, context);
    if (definition.contains("components")) {
        AddComponents(*object, definition["components"], context);
    }
    if (definition.contains("children")) {
        if (context.objectDepth + 1 >= kMaxObjectDepth) {
            context.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        } else {
            ++context.objectDepth;
            std::vector<GameObject*> children;
            BuildObjects(world, definition["children"], &object->transform(), context, children);
            --context.objectDepth;
        }
    }
    context.objectPath = outerPath;
    context.fieldPath.clear();
    return object;
}

bool SceneLoader::ApplyObjectFields(GameObject& object, const nlohmann::json& definition,
                                    LoadContext& context) {
    bool ok = true;
    auto read = [&](const char* key, auto& target) {
        if (definition.contains(key)) {
            context.fieldPath = key;
            using Target = std::remove_reference_t<decltype(target)>;
            ok = FieldCodec<Target>::Read(target, definition[key], context) && ok;
            context.fieldPath.clear();
        }
    };
    bool active = object.activeSelf();
    read("tag", object.tag);
    read("layer", object.layer);
    read("active", active);
    Transform& transform = object.transform();
    read("position", transform.localPosition);
    read("rotation", transform.localRotation);
    read("scale", transform.localScale);
    object.SetActive(active);
    return ok;
}

bool SceneLoader::AddComponents(GameObject& object, const nlohmann::json& components, LoadContext& context) {
    if (!components.is_array()) {
        context.Error("\"components\" must be a list");
        return false;
    }
    bool ok = true;
    for (const nlohmann::json& definition : components) {
        if (!definition.is_object() || !definition.contains("type") || !definition["type"].is_string()) {
            context.Error("a component is an object with a \"type\" naming its class");
            ok = false;
            continue;
        }
        const std::string typeName = definition["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (type == nullptr || !type->createComponent) {
            context.Error("unknown component type '" + typeName + "'");
            ok = false;
            continue;
        }
        Component& component = object.Attach(type->createComponent());
        context.fieldPath = typeName;
        ok = ReadFields(&component, type->fields, definition, context) && ok;
        context.fieldPath.clear();
    }
    return ok;
}

}  // namespace engine
