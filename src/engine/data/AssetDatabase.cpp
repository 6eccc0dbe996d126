/*
 * Turns asset names into shared objects: each loader looks in its cache, builds a file path under
 * the assets folder, and stores the result only once the load has succeeded, so a failed one is
 * tried again on the next call. Failures return null with the reason in `error`. Data assets and
 * model templates also share _loading, which names what is being read and stops circular
 * references.
 */
#include "engine/data/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/ValueCodec.h"

namespace engine {

std::filesystem::path AssetDatabase::AssetsFolder() const {
    return World::Get().settings().assetsFolder;
}

DataAsset* AssetDatabase::LoadDataAsset(const std::string& path, std::string& error) {
    if (auto it = _assets.find(path); it != _assets.end()) {
        return it->second.get();
    }
    const std::filesystem::path file = AssetsFolder() / (path + ".json");
    // An asset enters _assets only at the end, so a nested request for one still being read misses
    // the cache and stops here: if A names B and B names A, the second request for A fails.
    if (_loading.count(path) != 0) {
        error = file.string() + ": the data asset refers back to itself";
        return nullptr;
    }
    nlohmann::json document;
    if (!SceneLoader::ReadJsonFile(file, document, error)) {
        return nullptr;
    }
    LoadContext context(World::Get(), file.string());
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
        error = file.string() + ": a data asset is an object with a \"type\" naming its class";
        return nullptr;
    }
    const std::string typeName = document["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr || !type->createAsset) {
        error = file.string() + ": unknown data asset type '" + typeName + "'";
        return nullptr;
    }
    std::unique_ptr<DataAsset> asset = type->createAsset();
    asset->assetPath = path;
    context.fieldPath = typeName;
    // From here to the erase there is no early return, so a failed load does not leave the path
    // behind and block later tries.
    _loading.insert(path);
    bool ok = ReadFields(asset.get(), type->fields, document, context);
    // A data asset lives outside every scene: it may name model templates, never scene objects.
    context.findObject = [](const std::string&) { return nullptr; };
    // The scene lookup must be replaced before this call, and the checks below come after it so
    // they see the references already settled.
    context.ResolveDeferred();
    context.fieldPath = typeName;
    CheckFields(asset.get(), type->fields, context);
    if (type->validateAsset) {
        type->validateAsset(*asset, context);
    }
    ok = ok && !context.HasErrors();
    _loading.erase(path);
    if (!ok) {
        error = context.ErrorText();
        return nullptr;
    }
    // Taken before the move; the map owns the asset from then on, and the pointer stays valid when
    // the map grows.
    DataAsset* loaded = asset.get();
    _assets.emplace(path, std::move(asset));
    return loaded;
}

GameObject* AssetDatabase::LoadPrefab(const std::string& name, std::string& error) {
    if (auto it = _prefabs.find(name); it != _prefabs.end()) {
        return it->second;
    }
    const std::filesystem::path file = AssetsFolder() / "prefabs" / (name + ".json");
    // The prefix keeps a template apart from a data asset of the same name, since both use
    // _loading.
    if (_loading.count("prefab:" + name) != 0) {
        error = file.string() + ": the model template contains itself";
        return nullptr;
    }
    _loading.insert("prefab:" + name);
    GameObject* root = SceneLoader::LoadTemplate(World::Get(), file, error);
    _loading.erase("prefab:" + name);
    if (root == nullptr) {
        return nullptr;
    }
    _prefabs.emplace(name, root);
    return root;
}

// Records only the name and path once the file is known to exist; the image itself is not read
// here.
Sprite* AssetDatabase::LoadSprite(const std::string& name, std::string& error) {
    if (auto it = _sprites.find(name); it != _sprites.end()) {
        return it->second.get();
    }
    const std::filesystem::path file = AssetsFolder() / "sprites" / (name + ".png");
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) {
        error = "sprite '" + name + "' not found at " + file.string();
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->spriteName = name;
    sprite->filePath = file.string();
    Sprite* loaded = sprite.get();
    _sprites.emplace(name, std::move(sprite));
    return loaded;
}

DataAsset* Resources::LoadAsset(const std::string& path) {
    std::string error;
    // "cards/fire" becomes the key "resources/cards/fire", the same one a direct LoadDataAsset
    // call would use, so both share one object.
    DataAsset* asset = World::Get().Service<AssetDatabase>().LoadDataAsset("resources/" + path, error);
    if (asset == nullptr) {
        std::error_code code;
        const auto file = World::Get().settings().assetsFolder / "resources" / (path + ".json");
        // A missing asset is the caller's to report; broken data is ours.
        if (std::filesystem::exists(file, code)) {
            Log::Error(error);
        }
    }
    return asset;
}

}  // namespace engine
