#pragma once

#include <array>
#include <cstdint>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"

namespace engine {

struct WorldSettings {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
};

// Owns every live game object and runs the frame: starts, fixed steps, updates, delayed calls,
// routines, services, late updates, then deferred destruction and scene loads. One world is current
// at a time; the static facades (Time, SceneManager, Resources) read it.
class World {
public:
    explicit World(WorldSettings settings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static World& Get();

    const WorldSettings& settings() const { return _settings; }
    TimeState& time() { return _time; }

    // Creates an active object at the root (or under `parent`). Outside a scene build its components
    // wake as they are added; inside BuildScene they wake together when the build ends.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Replaces the current scene with one built by code (tests, fixtures) right now: old objects get
    // their disable and destroy hooks, then the new ones their Awake and OnEnable passes.
    void BuildScene(const std::string& name, const std::function<void(World&)>& build);
    // Loads assets/scenes/NAME.json right now (start-up); false with `error` when it cannot.
    bool LoadSceneNow(const std::string& name, std::string& error);
    // Called with the loader's reason when a requested scene cannot be loaded; the old scene stays.
    using SceneLoadFailed = std::function<void(const std::string& error)>;
    // Loads a scene at the end of the current frame. A failed load is logged, or handed to `onFailed`
    // when one is given. A later request in the same frame replaces this one, callback and all.
    void RequestSceneLoad(const std::string& name, SceneLoadFailed onFailed = {});
    const std::string& activeSceneName() const { return _activeSceneName; }

    // Copies an object tree with its reflected fields; refs inside the tree point into the copy.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // For loaders: objects created between BeginBuild and EndBuild do not wake as they are made.
    // WakeBuilt then runs their Awake and OnEnable passes (and queues Start) in execution order;
    // DiscardBuilt frees objects that never woke, with no hooks, when a load fails half-way.
    void BeginBuild();
    bool IsBuilding() const { return _building; }
    std::vector<GameObject*> EndBuild();
    void WakeBuilt(const std::vector<GameObject*>& roots);
    void DiscardBuilt(const std::vector<GameObject*>& roots);
    // Keeps a built object out of every scene: never active, never destroyed by a scene load.
    void MarkTemplate(GameObject& object);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // Runs one frame that lasted `realSeconds`.
    void Step(float realSeconds);
    // Steps frames of `frameSeconds` until `seconds` of real time have passed.
    void Advance(float seconds, float frameSeconds = 1.0f / 60.0f);

    // Runs once, after the first scene's objects woke and before their Start.
    void AddStartupHook(std::function<void()> hook) { _startupHooks.push_back(std::move(hook)); }

    template <class S>
    S& Service() {
        auto it = _services.find(typeid(S));
        if (it == _services.end()) {
            it = _services.emplace(typeid(S), std::make_unique<S>()).first;
            _serviceOrder.push_back(it->second.get());
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* FindService() {
        auto it = _services.find(typeid(S));
        return it == _services.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Every live root object, in scene order.
    std::vector<GameObject*> RootObjects() const;
    // The object at "Root/Child/..."; among roots of the same name, the first active match wins.
    GameObject* Find(std::string_view path) const;
    size_t ObjectCount() const { return _objects.size(); }
    // Changes whenever objects or components come or go, or an object moves to another parent: what
    // is worked out from the hierarchy is kept while the stamp stays.
    uint64_t hierarchyStamp() const { return _hierarchyStamp; }

    int targetFrameRate = 60;
    // Size of the screen (window drawable) in pixels; headless runs keep the default portrait size.
    glm::ivec2 screenSize{540, 960};

private:
    friend class GameObject;
    friend class Component;

    void ComponentAdded(Component& component);
    void Wake(const std::vector<GameObject*>& objects);
    void FreeObjects(const std::vector<GameObject*>& roots);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunFixedSteps();
    // `hook` is the Component::k...Hook bit of the hook `call` runs.
    void ForEachRunning(unsigned char hook, const std::function<void(Component&)>& call);
    // The hierarchy changed: the hook order is worked out again and the stamp moves on.
    void HierarchyChanged() {
        _orderDirty = true;
        ++_hierarchyStamp;
    }
    void RebuildOrder();
    void RefilterHooks();
    void FlushDestroyed();
    void UnloadScene(const std::vector<GameObject*>& keep);
    void FinishLoad(const std::string& name, const std::vector<GameObject*>& roots);
    void ResolvePendingLoad();

    WorldSettings _settings;
    TimeState _time;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _ordered;
    // Per hook (Update, LateUpdate, FixedUpdate), the ordered components that may have code for it.
    std::array<std::vector<Component*>, 3> _hookOrder;
    bool _hooksStale = false;
    // The copy a pass walks, kept to reuse its memory frame after frame.
    std::vector<Component*> _hookPass;
    bool _orderDirty = true;
    uint64_t _hierarchyStamp = 0;
    std::vector<Component*> _pendingStarts;
    std::vector<GameObject*> _pendingDestroy;
    std::vector<Component*> _pendingComponentDestroy;
    struct PendingLoad {
        std::string name;
        SceneLoadFailed onFailed;
    };
    std::optional<PendingLoad> _pendingScene;
    std::string _activeSceneName;
    bool _building = false;
    std::vector<GameObject*> _built;
    long long _nextSceneOrder = 1;
    std::vector<std::function<void()>> _startupHooks;
    bool _startupHooksRan = false;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> _services;
    std::vector<WorldService*> _serviceOrder;
};

// Game-facing shortcuts, in the spelling the game's code reads best with.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

class SceneManager {
public:
    static void LoadScene(const std::string& name, World::SceneLoadFailed onFailed = {}) {
        World::Get().RequestSceneLoad(name, std::move(onFailed));
    }
    static const std::string& ActiveSceneName() { return World::Get().activeSceneName(); }
};

}  // namespace engine
