/*
 * Carries game objects from creation through waking, starting and per-frame hooks to deferred
 * destruction, and swaps whole scenes. Objects wake as their components are added or, during a
 * build, together at its end. Step runs a frame in a fixed order and leaves the flush of destroyed
 * objects and requested scene loads to its end. Adding a component or freeing objects marks the
 * order dirty, and the next pass rebuilds its sorted lists of plain pointers from _objects, which
 * owns the objects.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Lower execution order goes first, and scene order settles a tie. Components equal in both count
// as equivalent, so callers use stable_sort to keep the sequence they collected.
bool RunsBefore(const Component* a, const Component* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a->sceneOrder() < b->sceneOrder();
}
}  // namespace

World::World(WorldSettings settings) : _settings(std::move(settings)) {
    assert(g_current == nullptr && "only one world may run at a time");
    g_current = this;
}

World::~World() {
    // Teardown runs no hooks: the process (or test) is over, nothing may act on half a world.
    _pendingStarts.clear();
    _ordered.clear();
    _objects.clear();
    _services.clear();
    g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

World& World::Get() {
    assert(g_current != nullptr && "no world is running");
    return *g_current;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    created._sceneOrder = _nextSceneOrder++;
    _objects.push_back(std::move(object));
    ++_hierarchyStamp;
    if (parent != nullptr) {
        created.transform().SetParent(parent, false);
    }
    if (_building) {
        _built.push_back(&created);
    }
    return created;
}

void World::BeginBuild() {
    assert(!_building && "scene builds do not nest");
    _building = true;
    _built.clear();
}

std::vector<GameObject*> World::EndBuild() {
    _building = false;
    std::vector<GameObject*> roots;
    for (GameObject* object : _built) {
        // Model templates read during a build belong to the asset database, not to the scene.
        if (object->transform().parent() == nullptr && !object->_isTemplate) {
            roots.push_back(object);
        }
    }
    _built.clear();
    return roots;
}

void World::WakeBuilt(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    for (GameObject* root : roots) {
        root->CollectHierarchy(objects, true);
    }
    Wake(objects);
}

void World::DiscardBuilt(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        std::vector<GameObject*> objects;
        root->CollectHierarchy(objects, false);
        for (GameObject* object : objects) {
            object->MarkDestroyed();
        }
    }
    FreeObjects(roots);
}

// _isTemplate hides the object from EndBuild's roots and from RootObjects, so scene unloads and
// Find pass it by; the stamp moves because the list of roots changed.
void World::MarkTemplate(GameObject& object) {
    object._isTemplate = true;
    object._persistent = true;
    ++_hierarchyStamp;
}

void World::BuildScene(const std::string& name, const std::function<void(World&)>& build) {
    BeginBuild();
    build(*this);
    const std::vector<GameObject*> roots = EndBuild();
    // The new objects already sit in _objects beside the old ones, so their roots are passed as
    // the list to keep.
    UnloadScene(roots);
    FinishLoad(name, roots);
}

// Builds the new scene next to the old one, which is unloaded only after the load succeeded. On
// failure just the newly built objects are discarded.
bool World::LoadSceneNow(const std::string& name, std::string& error) {
    BeginBuild();
    const bool loaded = SceneLoader::LoadScene(*this, name, error);
    const std::vector<GameObject*> roots = EndBuild();
    if (!loaded) {
        DiscardBuilt(roots);
        return false;
    }
    UnloadScene(roots);
    FinishLoad(name, roots);
    return true;
}

void World::RequestSceneLoad(const std::string& name, SceneLoadFailed onFailed) {
    _pendingScene = PendingLoad{name, std::move(onFailed)};
}

void World::FinishLoad(const std::string& name, const std::vector<GameObject*>& roots) {
    _activeSceneName = name;
    WakeBuilt(roots);
    if (!_startupHooksRan) {
        // Raised before the loop, so a hook that loads another scene at once does not run the
        // hooks a second time.
        _startupHooksRan = true;
        for (auto& hook : _startupHooks) {
            hook();
        }
    }
}

// Services hear of the unload while the old objects still exist. Destroy only queues, so the final
// flush runs the old scene's hooks before FinishLoad wakes the new objects.
void World::UnloadScene(const std::vector<GameObject*>& keep) {
    for (WorldService* service : _serviceOrder) {
        service->OnSceneUnloading();
    }
    for (GameObject* root : RootObjects()) {
        if (!root->_persistent && std::find(keep.begin(), keep.end(), root) == keep.end()) {
            Destroy(*root);
        }
    }
    FlushDestroyed();
}

void World::ResolvePendingLoad() {
    if (!_pendingScene) {
        return;
    }
    // The request is taken out and cleared before loading, so one made meanwhile, by an Awake or
    // by onFailed, is stored afresh and served at the end of the next frame.
    const PendingLoad load = std::move(*_pendingScene);
    _pendingScene.reset();
    std::string error;
    if (LoadSceneNow(load.name, error)) {
        return;
    }
    if (load.onFailed) {
        load.onFailed(error);
    } else {
        Log::Error("Scene '" + load.name + "' could not be loaded: " + error);
    }
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    // Inside a build the copy joins that build and stays asleep until the outer code ends and
    // wakes it. Builds do not nest, so only an outermost call opens its own.
    const bool nested = _building;
    if (!nested) {
        BeginBuild();
    }
    std::string error;
    GameObject* copy = ObjectCloner::Clone(*this, original, parent, error);
    if (nested) {
        if (copy == nullptr) {
            Log::Error("Could not copy '" + original.Path() + "': " + error);
        }
        return copy;
    }
    std::vector<GameObject*> built = EndBuild();
    if (copy == nullptr) {
        DiscardBuilt(built);
        Log::Error("Could not copy '" + original.Path() + "': " + error);
        return nullptr;
    }
    // A copy made under a parent is not a root, so wake it by itself.
    WakeBuilt({copy});
    return copy;
}

void World::DontDestroyOnLoad(GameObject& object) {
    // UnloadScene reads only the root's flag and destroys whole trees, so marking a child keeps
    // its root and everything under it.
    object.transform().root().gameObject()._persistent = true;
}

// Marks the whole tree and its components at once, while hooks and freeing wait for
// FlushDestroyed. Only the top object is queued, as the flush collects the tree again; a repeated
// call returns early.
void World::Destroy(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    std::vector<GameObject*> objects;
    object.CollectHierarchy(objects, false);
    for (GameObject* each : objects) {
        each->MarkDestroyed();
        for (auto& component : each->_components) {
            component->MarkDestroyed();
        }
    }
    _pendingDestroy.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    component.MarkDestroyed();
    _pendingComponentDestroy.push_back(&component);
}

// The order becomes dirty in every case, but hooks run here only for an active object outside a
// build. Otherwise they wait for WakeBuilt or Activate.
void World::ComponentAdded(Component& component) {
    HierarchyChanged();
    if (_building || !component._gameObject->activeInHierarchy()) {
        return;
    }
    component.RunAwake();
    component.RunEnable();
    QueueStart(component);
}

// Runs in three passes, Awake, enable, then queueing Starts, so an OnEnable can count on the
// Awakes of the whole active batch. Pointers are gathered first, so hooks that add components do
// not disturb the loops.
void World::Wake(const std::vector<GameObject*>& objects) {
    std::vector<Component*> components;
    for (GameObject* object : objects) {
        for (auto& component : object->_components) {
            components.push_back(component.get());
        }
    }
    std::stable_sort(components.begin(), components.end(), RunsBefore);
    for (Component* component : components) {
        if (component->_gameObject->activeInHierarchy()) {
            component->RunAwake();
        }
    }
    for (Component* component : components) {
        component->RunEnable();
    }
    for (Component* component : components) {
        if (component->_awakeDone) {
            QueueStart(*component);
        }
    }
    HierarchyChanged();
}

void World::Activate(GameObject& object) {
    if (_building) {
        return;
    }
    std::vector<GameObject*> objects;
    object.CollectHierarchy(objects, true);
    Wake(objects);
}

void World::Deactivate(GameObject& object) {
    if (_building) {
        return;
    }
    // The object is already inactive here; every descendant that was active goes down with it.
    std::vector<GameObject*> objects;
    std::function<void(GameObject&)> collect = [&](GameObject& each) {
        // The object itself passes although its own flag is already off. A child with its flag off
        // ends that branch, because everything below it was inactive before.
        if (!each._activeSelf && &each != &object) {
            return;
        }
        objects.push_back(&each);
        for (Transform* child : each.transform().children()) {
            collect(child->gameObject());
        }
    };
    collect(object);
    for (GameObject* each : objects) {
        for (auto& component : each->_components) {
            component->RunDisable();
            component->StopAllRoutines();
        }
    }
}

void World::QueueStart(Component& component) {
    if (component._startDone || component._startQueued) {
        return;
    }
    component._startQueued = true;
    _pendingStarts.push_back(&component);
}

void World::RunPendingStarts() {
    // A Start may wake more components; they start in the same frame, before any Update.
    while (!_pendingStarts.empty()) {
        // Moving the queue out sends Starts queued during the loop to the next batch. Each batch
        // is sorted by itself: a component of order -10 woken by a Start of order 5 still runs
        // after the whole current batch.
        std::vector<Component*> starting = std::move(_pendingStarts);
        _pendingStarts.clear();
        std::stable_sort(starting.begin(), starting.end(), RunsBefore);
        for (Component* component : starting) {
            if (component->IsDestroyed()) {
                component->_startQueued = false;
            } else if (component->isActiveAndEnabled()) {
                component->RunStart();
            } else {
                // Start waits until the component is next enabled and active.
                component->_startQueued = false;
            }
        }
    }
}

void World::RebuildOrder() {
    _ordered.clear();
    for (auto& object : _objects) {
        for (auto& component : object->_components) {
            _ordered.push_back(component.get());
        }
    }
    std::stable_sort(_ordered.begin(), _ordered.end(), RunsBefore);
    _orderDirty = false;
    RefilterHooks();
}

void World::RefilterHooks() {
    // Each hook's pass walks only the components that may have code for it: a component is known
    // to have none once the engine's empty hook has run for it once.
    for (size_t hook = 0; hook < _hookOrder.size(); ++hook) {
        // Lists 0, 1 and 2 stand for bits 1, 2 and 4. ForEachRunning goes the other way, as
        // countr_zero(4) is 2, so each hook constant must be exactly one of these bits.
        const auto bit = static_cast<unsigned char>(1u << hook);
        std::vector<Component*>& list = _hookOrder[hook];
        list.clear();
        for (Component* component : _ordered) {
            if ((component->_hooksWithoutCode & bit) == 0) {
                list.push_back(component);
            }
        }
    }
    _hooksStale = false;
}

void World::ForEachRunning(unsigned char hook, const std::function<void(Component&)>& call) {
    if (_orderDirty) {
        RebuildOrder();
    } else if (_hooksStale) {
        RefilterHooks();
    }
    const auto index = static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hook)));
    // Indexing a copy: components added meanwhile wait for the next pass, destroyed ones are skipped
    // (their memory lives until the end of the frame).
    _hookPass = _hookOrder[index];
    // The passes share _hookPass, so a hook must not start another pass, for example by calling
    // Step; that would overwrite the list being walked.
    for (Component* component : _hookPass) {
        if (component->_startDone && (component->_hooksWithoutCode & hook) == 0 &&
            component->isActiveAndEnabled()) {
            call(*component);
            if ((component->_hooksWithoutCode & hook) != 0) {
                // The call showed that this component has no code for the hook. The lists are left
                // alone mid-pass, and the next pass filters it out.
                _hooksStale = true;
            }
        }
    }
}

// Turns uneven frame time into whole fixed steps and carries the rest over. With a 0.02 s step, a
// 0.05 s frame starting from zero runs two steps, if the cap allows, and leaves 0.01.
void World::RunFixedSteps() {
    _time.fixedAccumulator += _time.deltaTime;
    // Float drift must not drop a step that is due.
    constexpr float epsilon = 1e-6f;
    int steps = 0;
    while (_time.fixedAccumulator + epsilon >= Time::fixedDeltaTime && steps < Time::maximumFixedSteps) {
        _time.fixedAccumulator -= Time::fixedDeltaTime;
        ++steps;
        ForEachRunning(Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        for (WorldService* service : _serviceOrder) {
            service->FixedStep();
        }
    }
    // With 0.05 s left at the cap, fmod keeps 0.01, so a slow frame leaves no backlog of whole
    // steps.
    if (steps == Time::maximumFixedSteps) {
        // The time past the cap is dropped, keeping the part of a step already begun.
        _time.fixedAccumulator = std::fmod(_time.fixedAccumulator, Time::fixedDeltaTime);
    }
    // The epsilon lets a step run slightly early: 0.0199999 minus 0.02 falls just below zero, and
    // this lifts it back.
    _time.fixedAccumulator = std::max(0.0f, _time.fixedAccumulator);
}

void World::Step(float realSeconds) {
    _time.BeginFrame(realSeconds);
    for (WorldService* service : _serviceOrder) {
        service->FrameStart();
    }
    RunPendingStarts();
    RunFixedSteps();
    ForEachRunning(Component::kUpdateHook, [](Component& c) { c.Update(); });
    // Update may have added components; rebuilding here gives them their delayed calls and
    // routines in this same frame, even before their Start.
    if (_orderDirty) {
        RebuildOrder();
    }
    // Delayed calls and routines run for enabled and disabled components alike.
    _hookPass = _ordered;
    for (Component* component : _hookPass) {
        if (component->HasDueCalls() && !component->IsDestroyed()) {
            component->RunDueCalls();
        }
    }
    for (Component* component : _hookPass) {
        if (component->HasRoutines() && !component->IsDestroyed()) {
            component->StepRoutines();
        }
    }
    for (WorldService* service : _serviceOrder) {
        service->AfterUpdate();
    }
    ForEachRunning(Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    for (WorldService* service : _serviceOrder) {
        service->AfterLateUpdate();
    }
    // Objects marked during the frame are freed after its last pass. The load follows when no
    // component list is being walked, so it can free the old scene directly.
    FlushDestroyed();
    ResolvePendingLoad();
}

void World::Advance(float seconds, float frameSeconds) {
    assert(frameSeconds > 0.0f);
    // Whole frames; a remainder shorter than a frame becomes one last short frame.
    double remaining = seconds;
    // Advance(0.05, 0.02) steps about 0.02, 0.02 and 0.01 s. The small threshold keeps leftover
    // float rounding from becoming a frame of its own.
    while (remaining > 1e-9) {
        const float frame = static_cast<float>(std::min<double>(frameSeconds, remaining));
        Step(frame);
        remaining -= frame;
    }
}

// Repeats until both queues are empty, because a disable or destroy hook may destroy more. Moving
// each queue out first sends such additions to a later round. Single components go first, while
// their owning objects still exist.
void World::FlushDestroyed() {
    while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        std::vector<Component*> components = std::move(_pendingComponentDestroy);
        _pendingComponentDestroy.clear();
        for (Component* component : components) {
            component->RunDisable();
            if (component->_awakeDone) {
                component->OnDestroy();
            }
        }
        for (Component* component : components) {
            auto& owned = component->_gameObject->_components;
            std::erase_if(_pendingStarts, [&](Component* c) { return c == component; });
            std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
            HierarchyChanged();
        }

        std::vector<GameObject*> roots = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        std::vector<GameObject*> objects;
        for (GameObject* root : roots) {
            root->CollectHierarchy(objects, false);
        }
        // A child destroyed before its parent in the same frame is collected twice; hooks run once.
        std::unordered_set<const GameObject*> seen;
        // A child queued before its parent yields child, parent, child; the last insert fails,
        // leaving child, parent.
        std::erase_if(objects, [&](const GameObject* o) { return !seen.insert(o).second; });
        for (GameObject* object : objects) {
            for (auto& component : object->_components) {
                component->RunDisable();
            }
        }
        for (GameObject* object : objects) {
            for (auto& component : object->_components) {
                if (component->_awakeDone) {
                    component->OnDestroy();
                }
            }
        }
        FreeObjects(roots);
    }
}

// Frees whole trees without hooks, which callers must have run already if the objects ever woke.
// Pending starts are matched through their object, so they are filtered before _objects releases
// it.
void World::FreeObjects(const std::vector<GameObject*>& roots) {
    std::unordered_set<const GameObject*> doomed;
    for (GameObject* root : roots) {
        std::vector<GameObject*> objects;
        root->CollectHierarchy(objects, false);
        doomed.insert(objects.begin(), objects.end());
        // A surviving parent has to let go of the child, or its child list would point to freed
        // memory; a doomed parent needs no such care.
        if (Transform* parent = root->transform().parent();
            parent != nullptr && !doomed.count(&parent->gameObject())) {
            parent->DetachChild(root->transform());
        }
    }
    std::erase_if(_pendingStarts, [&](Component* c) { return doomed.count(c->_gameObject) != 0; });
    std::erase_if(_built, [&](GameObject* o) { return doomed.count(o) != 0; });
    std::erase_if(_objects, [&](const auto& o) { return doomed.count(o.get()) != 0; });
    HierarchyChanged();
    // These pointers may now dangle. _hookOrder can hold old ones too, but the dirty flag makes
    // ForEachRunning rebuild it before reading.
    _ordered.clear();
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr && !object->IsDestroyed() && !object->_isTemplate) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

GameObject* World::Find(std::string_view path) const {
    // "Root/Arm/Hand" splits into the root name "Root" and "Arm/Hand" for Transform::Find. Without
    // a slash, npos makes substr take the whole path.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    GameObject* firstFound = nullptr;
    for (GameObject* root : RootObjects()) {
        if (root->name != rootName) {
            continue;
        }
        GameObject* found = root;
        if (slash != std::string_view::npos) {
            Transform* child = root->transform().Find(path.substr(slash + 1));
            found = child != nullptr ? &child->gameObject() : nullptr;
        }
        // Pooled copies share their template's name: the one in play is the one meant.
        if (found != nullptr && found->activeInHierarchy()) {
            return found;
        }
        // Keeps an inactive match as a fallback. A root that lacks the child leaves this null, so
        // a later root of the same name can still fill it.
        if (firstFound == nullptr) {
            firstFound = found;
        }
    }
    return firstFound;
}

void Destroy(GameObject& object) {
    object.world().Destroy(object);
}
void Destroy(Component& component) {
    component.gameObject().world().Destroy(component);
}
void DontDestroyOnLoad(GameObject& object) {
    object.world().DontDestroyOnLoad(object);
}

}  // namespace engine
