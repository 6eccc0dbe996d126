#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/WorldService.h"
#include "engine/data/DataAsset.h"

namespace engine {

class GameObject;
class World;

// Loads authored assets once per world and shares them: data assets (assets/PATH.json), model
// templates (assets/prefabs/NAME.json) and sprites (assets/sprites/NAME.png).
class AssetDatabase : public WorldService {
public:
    DataAsset* LoadDataAsset(const std::string& path, std::string& error);
    GameObject* LoadPrefab(const std::string& name, std::string& error);
    Sprite* LoadSprite(const std::string& name, std::string& error);

    std::filesystem::path AssetsFolder() const;

private:
    std::unordered_map<std::string, std::unique_ptr<DataAsset>> _assets;
    std::unordered_map<std::string, GameObject*> _prefabs;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> _sprites;
    std::unordered_set<std::string> _loading;
};

// Data assets found by resource path, under assets/resources/.
class Resources {
public:
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }
    // Null when absent or unreadable; unreadable data is reported on the error log.
    static DataAsset* LoadAsset(const std::string& path);
};

}  // namespace engine
