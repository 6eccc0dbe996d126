/*
 * Pins down the order in which a World calls component hooks while scenes are built, stepped,
 * replaced and destroyed, and when a Ref starts to read null. Probe components append "label.Hook"
 * to one shared log, which a test empties with TakeHooks and compares with the exact expected
 * sequence. Two further components model a singleton that survives scene loads and a registry that
 * belongs to one scene. The log and both Instance slots are static, so the fixture resets them
 * before each test creates its World.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../data/TempAssetsFolder.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One log for all probes, so that the order across different objects can be compared. It outlives
// each test and has to be cleared by the fixture.
std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

// Records every hook as "label.Hook"; Update only when asked, so logs stay short.
class CoreProbe : public Component {
public:
    std::string label;
    int order = 0;
    // Switch this off to keep a probe that merely runs a callback from adding Update entries.
    bool recordUpdate = true;
    std::function<void(CoreProbe&)> onAwake;
    std::function<void(CoreProbe&)> onUpdate;

    int ExecutionOrder() const override { return order; }

    // Lets scene JSON set label and order by these names; the callbacks can be set from code only.
    static void Reflect(Reflector<CoreProbe>& r) {
        r.Field("label", &CoreProbe::label).Field("order", &CoreProbe::order);
    }

protected:
    void Awake() override {
        // Recorded before the callback, so whatever the callback logs comes after this entry.
        Record("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (recordUpdate) {
            Record("Update");
        }
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) { HookLog().push_back(label + "." + hook); }
};

// Process-wide single instance: a second copy destroys its own object as it wakes.
class CoreSingleton : public Component {
public:
    static Ref<CoreSingleton> Instance;
    // Runs ahead of components with order 0, so a duplicate can destroy its object before the
    // probes on that object's children wake.
    int ExecutionOrder() const override { return -100; }
    static void Reflect(Reflector<CoreSingleton>&) {}

protected:
    void Awake() override {
        // A Ref to a destroyed component reads null, so a new instance may take over the slot once
        // the old one is gone.
        if (Instance && Instance.Get() != this) {
            Destroy(gameObject());
            // Without the return, the duplicate would replace the survivor in the slot and mark
            // itself to be kept across loads.
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // Only the holder may empty the slot; a duplicate going away must leave the survivor
        // registered.
        if (Instance.Get() == this) {
            Instance = nullptr;
        }
    }
};
Ref<CoreSingleton> CoreSingleton::Instance;

// Per-scene registry: takes the slot only while no live registry holds it.
class CoreRegistry : public Component {
public:
    static Ref<CoreRegistry> Instance;
    // Wakes ahead of components with the default order of 0.
    int ExecutionOrder() const override { return -1; }
    static void Reflect(Reflector<CoreRegistry>&) {}

protected:
    void Awake() override {
        // There is no OnDestroy to empty the slot. It frees itself because the Ref reads null once
        // the old registry is destroyed, which lets the next scene's registry move in.
        if (!Instance) {
            Instance = this;
        }
    }
};
Ref<CoreRegistry> CoreRegistry::Instance;

// Takes the registry on its first frame, the way scene components do.
class CoreRegistryUser : public Component {
public:
    Ref<CoreRegistry> registry;
    static void Reflect(Reflector<CoreRegistryUser>&) {}

protected:
    // Read in Start and not in Awake: every Awake of a built scene has run before the first Start,
    // so the slot is filled even if this object comes first in the scene.
    void Start() override { registry = CoreRegistry::Instance; }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Registers the component types under the names used in scene JSON, then resets the static
    // state, and creates the World last so that it starts from a clean log and empty slots.
    LifecycleTest() {
        auto& types = TypeRegistry::Instance();
        types.RegisterComponent<CoreProbe>("CoreProbe");
        types.RegisterComponent<CoreSingleton>("CoreSingleton");
        types.RegisterComponent<CoreRegistry>("CoreRegistry");
        types.RegisterComponent<CoreRegistryUser>("CoreRegistryUser");
        HookLog().clear();
        CoreSingleton::Instance = nullptr;
        CoreRegistry::Instance = nullptr;
        world = std::make_unique<World>(WorldSettings{assets.root(), assets.root() / "data"});
    }

    // Label and order are set after AddComponent has returned. Inside a BuildScene callback this
    // is early enough, because the hooks wait until the callback is done.
    static CoreProbe& AddProbe(GameObject& object, const std::string& label, int order = 0) {
        CoreProbe* probe = object.AddComponent<CoreProbe>();
        probe->label = label;
        probe->order = order;
        return *probe;
    }

    // Returns the entries since the last call and empties the log, so each expectation covers one
    // stretch of the test. The explicit clear is needed because a moved-from vector has no
    // guaranteed content.
    static std::vector<std::string> TakeHooks() {
        std::vector<std::string> hooks = std::move(HookLog());
        HookLog().clear();
        return hooks;
    }

    // Declared before world so that the folder is destroyed after it and exists as long as the
    // World may read from it.
    TempAssetsFolder assets;
    std::unique_ptr<World> world;
};

TEST_F(LifecycleTest, BuiltSceneRunsEveryAwakeByOrderThenEveryEnableThenStartsBeforeTheFirstUpdate) {
    world->BuildScene("main", [](World& w) {
        GameObject& first = w.CreateObject("First");
        AddProbe(first, "a");
        GameObject& second = w.CreateObject("Second");
        // Order beats creation: this probe is added second but wakes first. "a" and "b" share
        // order 0 and keep their creation order, and "late" with 5 comes last.
        AddProbe(second, "early", -100);
        AddProbe(second, "b");
        GameObject& child = w.CreateObject("Child", &first.transform());
        AddProbe(child, "late", 5);
    });

    EXPECT_THAT(TakeHooks(), ElementsAre("early.Awake", "a.Awake", "b.Awake", "late.Awake", "early.OnEnable",
                                         "a.OnEnable", "b.OnEnable", "late.OnEnable"));
    // Start belongs to the first frame, not to the build, and all four run before any Update.
    world->Step(0.016f);
    EXPECT_THAT(TakeHooks(), ElementsAre("early.Start", "a.Start", "b.Start", "late.Start", "early.Update",
                                         "a.Update", "b.Update", "late.Update"));
    EXPECT_EQ(world->activeSceneName(), "main");
}

TEST_F(LifecycleTest, InactiveAtLoadObjectWakesOnlyWhenFirstActivated) {
    GameObject* parent = nullptr;
    world->BuildScene("main", [&](World& w) {
        parent = &w.CreateObject("Parent");
        AddProbe(*parent, "parent");
        GameObject& child = w.CreateObject("Child", &parent->transform());
        AddProbe(child, "child");
        // Deactivated while still building, so neither object has woken; the child is held back by
        // its parent's state alone.
        parent->SetActive(false);
    });
    world->Step(0.016f);
    EXPECT_THAT(TakeHooks(), IsEmpty());

    // Waking goes in two passes here too: both Awakes come before the first OnEnable.
    parent->SetActive(true);
    EXPECT_THAT(TakeHooks(), ElementsAre("parent.Awake", "child.Awake", "parent.OnEnable", "child.OnEnable"));
    world->Step(0.016f);
    EXPECT_THAT(TakeHooks(), ElementsAre("parent.Start", "child.Start", "parent.Update", "child.Update"));

    // A second activation is an enable only.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(TakeHooks(),
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnEnable", "child.OnEnable"));
}

TEST_F(LifecycleTest, StartWaitsWhileTheComponentIsDisabled) {
    CoreProbe* probe = nullptr;
    world->BuildScene("main", [&](World& w) {
        probe = &AddProbe(w.CreateObject("Holder"), "p");
        // Disabling the component differs from deactivating its object: Awake still runs, but
        // OnEnable and Start wait.
        probe->SetEnabled(false);
    });
    world->Advance(0.1f);
    EXPECT_THAT(TakeHooks(), ElementsAre("p.Awake"));

    probe->SetEnabled(true);
    EXPECT_THAT(TakeHooks(), ElementsAre("p.OnEnable"));
    world->Step(0.016f);
    // The postponed Start runs in the next frame, ahead of that frame's Update.
    EXPECT_THAT(TakeHooks(), ElementsAre("p.Start", "p.Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheFrameEndButRefsReadNullAtOnce) {
    GameObject* victim = nullptr;
    Ref<GameObject> victimRef;
    Ref<CoreProbe> probeRef;
    bool nullInSameFrame = false;
    world->BuildScene("main", [&](World& w) {
        // Order -1 puts the killer's Update before the victim's, so the victim is marked destroyed
        // before its own turn.
        CoreProbe& killer = AddProbe(w.CreateObject("Killer"), "killer", -1);
        killer.recordUpdate = false;
        victim = &w.CreateObject("Victim");
        probeRef = &AddProbe(*victim, "victim");
        victimRef = victim;
        killer.onUpdate = [&](CoreProbe& self) {
            // onUpdate runs in every frame; once the victim is destroyed the Ref is null, and the
            // dangling raw pointer is not touched again.
            if (victimRef) {
                Destroy(*victim);
                // Evaluated right after Destroy in the same callback: the object's Ref, its
                // component's Ref and a lookup by name must all fail at once, although the memory
                // is freed later.
                nullInSameFrame =
                    !victimRef && !probeRef && self.gameObject().world().Find("Victim") == nullptr;
                HookLog().push_back("destroy requested");
            }
        };
    });
    TakeHooks();

    world->Step(0.016f);

    EXPECT_TRUE(nullInSameFrame);
    // The victim runs later in the frame than its killer: marked destroyed, it gets no Update.
    EXPECT_THAT(TakeHooks(), ElementsAre("killer.Start", "victim.Start", "destroy requested",
                                         "victim.OnDisable", "victim.OnDestroy"));
    // Just the killer's object is left after the step.
    EXPECT_EQ(world->ObjectCount(), 1u);
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyForObjectsThatWereOnceActive) {
    GameObject* sleeper = nullptr;
    world->BuildScene("main", [&](World& w) {
        sleeper = &w.CreateObject("Sleeper");
        AddProbe(*sleeper, "sleeper");
        sleeper->SetActive(false);
        AddProbe(w.CreateObject("Awake"), "awake");
    });
    TakeHooks();

    // The sleeper never woke, so its probe gets neither OnDisable nor OnDestroy.
    Destroy(*sleeper);
    Destroy(*world->Find("Awake"));
    world->Step(0.016f);

    EXPECT_THAT(TakeHooks(), ElementsAre("awake.OnDisable", "awake.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAChildAndThenItsParentRunsEachHookOnce) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    world->BuildScene("main", [&](World& w) {
        parent = &w.CreateObject("Parent");
        AddProbe(*parent, "parent");
        child = &w.CreateObject("Child", &parent->transform());
        AddProbe(*child, "child");
    });
    world->Step(0.016f);
    TakeHooks();

    Destroy(*child);
    // The child is now marked both directly and through its parent, yet each of its hooks may run
    // only once.
    Destroy(*parent);
    world->Step(0.016f);

    EXPECT_THAT(TakeHooks(),
                ElementsAre("child.OnDisable", "parent.OnDisable", "child.OnDestroy", "parent.OnDestroy"));
    // Both objects are really freed by the end of that step, not just marked.
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsObjectRunning) {
    CoreProbe* kept = nullptr;
    CoreProbe* removed = nullptr;
    world->BuildScene("main", [&](World& w) {
        GameObject& holder = w.CreateObject("Holder");
        kept = &AddProbe(holder, "kept");
        removed = &AddProbe(holder, "removed");
    });
    world->Step(0.016f);
    TakeHooks();

    Ref<CoreProbe> removedRef = removed;
    // Destroys the component alone, not the object that holds it.
    Destroy(*removed);
    EXPECT_FALSE(removedRef);
    world->Step(0.016f);
    world->Step(0.016f);

    // The first step updates "kept" and then removes the other at the end of the frame; the second
    // step updates "kept" alone. "removed" gets no Update, since it was marked before the first
    // step.
    EXPECT_THAT(TakeHooks(),
                ElementsAre("kept.Update", "removed.OnDisable", "removed.OnDestroy", "kept.Update"));
    EXPECT_EQ(kept->gameObject().components().size(), 1u);
}

TEST_F(LifecycleTest, SceneLoadBetweenFramesEndsTheOldSceneBeforeTheNewOneWakes) {
    assets.Write("scenes/next.json",
                 R"({"objects": [{"name": "New", "components": [{"type": "CoreProbe", "label": "new"}]}]})");
    Ref<GameObject> oldObject;
    world->BuildScene("first", [&](World& w) {
        GameObject& object = w.CreateObject("Old");
        oldObject = &object;
        // LoadScene only files a request: the log line after it is written while the old scene is
        // still intact, and the switch follows once the updates are done.
        AddProbe(object, "old").onUpdate = [](CoreProbe&) {
            SceneManager::LoadScene("next");
            HookLog().push_back("load requested");
        };
    });
    world->Step(0.016f);
    // One step covers the whole change. The new scene wakes within it, but its Start and Update
    // wait for the next one.
    EXPECT_THAT(TakeHooks(),
                ElementsAre("old.Awake", "old.OnEnable", "old.Start", "old.Update", "load requested",
                            "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable"));
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(world->activeSceneName(), "next");

    world->Step(0.016f);
    EXPECT_THAT(TakeHooks(), ElementsAre("new.Start", "new.Update"));
}

TEST_F(LifecycleTest, DontDestroyOnLoadKeepsTheWholeHierarchyAcrossLoads) {
    Ref<GameObject> keeper;
    Ref<GameObject> grandchild;
    world->BuildScene("first", [&](World& w) {
        GameObject& root = w.CreateObject("Keeper");
        AddProbe(root, "root");
        GameObject& child = w.CreateObject("Child", &root.transform());
        AddProbe(child, "child");
        GameObject& leaf = w.CreateObject("Leaf", &child.transform());
        AddProbe(leaf, "leaf");
        AddProbe(w.CreateObject("Scenery"), "scenery");
        keeper = &root;
        grandchild = &leaf;
        // Marking a descendant keeps its root, so the hierarchy never splits across scenes.
        DontDestroyOnLoad(leaf);
    });
    world->Step(0.016f);
    TakeHooks();

    world->BuildScene("second", [](World& w) { AddProbe(w.CreateObject("Fresh"), "fresh"); });
    // The second load ends "Fresh" as well, which shows that only the marked hierarchy is kept and
    // that it survives more than one load.
    world->BuildScene("third", [](World&) {});

    EXPECT_THAT(TakeHooks(), ElementsAre("scenery.OnDisable", "scenery.OnDestroy", "fresh.Awake",
                                         "fresh.OnEnable", "fresh.OnDisable", "fresh.OnDestroy"));
    ASSERT_TRUE(keeper);
    ASSERT_TRUE(grandchild);
    // The path lookup checks that parent links are intact, not merely that the objects are alive.
    EXPECT_EQ(world->Find("Keeper/Child/Leaf"), grandchild.Get());
    world->Step(0.016f);
    // No Awake, OnEnable or Start appears again: to the kept components the loads did not happen.
    EXPECT_THAT(TakeHooks(), ElementsAre("root.Update", "child.Update", "leaf.Update"));
}

TEST_F(LifecycleTest, DuplicateSingletonFromAReloadDestroysItsOwnObjectBeforeItsChildrenWake) {
    // The probe sits on a child of the singleton's object, so destroying the duplicate's object
    // must stop the child from waking too.
    assets.Write("scenes/main.json", R"({"objects": [
        {"name": "GameManager", "components": [{"type": "CoreSingleton"}],
         "children": [{"name": "Hud", "components": [{"type": "CoreProbe", "label": "hud"}]}]},
        {"name": "Room", "components": [{"type": "CoreProbe", "label": "room"}]}]})");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("main", error)) << error;
    const Ref<CoreSingleton> first = CoreSingleton::Instance;
    ASSERT_TRUE(first);
    world->Step(0.016f);
    // Drops the hooks of the first load, so the expectation below covers the reload alone.
    TakeHooks();

    // Loads the same scene again while the first manager is kept, which creates a second manager
    // for a moment.
    ASSERT_TRUE(world->LoadSceneNow("main", error)) << error;
    world->Step(0.016f);

    EXPECT_EQ(CoreSingleton::Instance, first);
    // The survivor's HUD keeps running; the duplicate's HUD never woke, so it gets no hooks at all.
    EXPECT_THAT(TakeHooks(), ElementsAre("room.OnDisable", "room.OnDestroy", "room.Awake", "room.OnEnable",
                                         "room.Start", "hud.Update", "room.Update"));
    // Counts by name among the root objects, because a duplicate that was marked but not freed
    // could go unnoticed in a lookup that returns a single object.
    int managers = 0;
    for (GameObject* root : world->RootObjects()) {
        managers += root->name == "GameManager" ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(&first->gameObject(), world->Find("GameManager"));
}

TEST_F(LifecycleTest, SceneRegistryIsReplacedByTheNextScenesOwnAfterAReload) {
    // The user is listed before the registry on purpose: its Start must find the slot filled
    // whatever the order in the file.
    assets.Write("scenes/room.json", R"({"objects": [
        {"name": "User", "components": [{"type": "CoreRegistryUser"}]},
        {"name": "References", "components": [{"type": "CoreRegistry"}]}]})");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("room", error)) << error;
    world->Step(0.016f);
    const Ref<CoreRegistry> first = CoreRegistry::Instance;
    ASSERT_TRUE(first);

    world->RequestSceneLoad("room");
    // The requested load is carried out at the end of this step; the next step runs Start in the
    // new scene, where the user picks up the registry.
    world->Step(0.016f);
    world->Step(0.016f);

    ASSERT_TRUE(CoreRegistry::Instance);
    EXPECT_NE(CoreRegistry::Instance, first);
    // The old registry died with its scene, and that is what opened the slot for the new one.
    EXPECT_FALSE(first);
    auto* user = world->Find("User")->GetComponent<CoreRegistryUser>();
    // A user that had read the slot too early would hold null or the old registry here.
    EXPECT_EQ(user->registry, CoreRegistry::Instance);
}

TEST_F(LifecycleTest, RefsToObjectsAndComponentsReadNullOnceDestroyed) {
    GameObject& object = world->CreateObject("Target");
    CoreProbe& probe = AddProbe(object, "target");
    const Ref<GameObject> objectRef = &object;
    const Ref<CoreProbe> probeRef = &probe;
    // A Ref to the base class follows the same component, so it must turn null together with the
    // typed one.
    const Ref<Component> baseRef = &probe;
    ASSERT_TRUE(objectRef && probeRef && baseRef);
    EXPECT_EQ(baseRef.As<CoreProbe>(), probeRef);
    // As gives a null Ref when the component is of another type.
    EXPECT_FALSE(baseRef.As<CoreSingleton>());

    // Destroying the object also ends its components, so the Refs to the probe turn null without
    // being destroyed by name.
    Destroy(object);

    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(objectRef == nullptr);
    world->Step(0.016f);
    // Still null after the step has actually freed the memory.
    EXPECT_FALSE(probeRef);
}

// Defined in every build, not only where assertions are on: the program stops naming the type.
// Death tests need a second process: the desktop build has them, Node has none.
#if GTEST_HAS_DEATH_TEST
TEST_F(LifecycleTest, ReadingThroughANullOrDestroyedRefStopsTheProgramNamingTheType) {
    GameObject& object = world->CreateObject("Target");
    const Ref<CoreProbe> probe = &AddProbe(object, "target");
    Destroy(object);
    const Ref<GameObject> never;
    // The death test runs this in a child process, so the added sink stays out of the other tests.
    // It prints the message to the console, where the matcher looks, and colours are off so that
    // no escape codes get in.
    const auto readThrough = [](auto& ref) {
        Log::AddSink(std::make_shared<ConsoleLogSink>(ConsoleColorMode::Never));
        (void)*ref;
    };
    // The ".*" lets the pattern match whatever the compiler prints for the unnamed namespace.
    EXPECT_DEATH(readThrough(probe), "null or destroyed Ref<engine::.*CoreProbe>");
    EXPECT_DEATH(readThrough(never), "null or destroyed Ref<engine::GameObject>");
}
#endif

TEST_F(LifecycleTest, ReusedSlotNeverResurrectsAStaleRef) {
    GameObject& first = world->CreateObject("First");
    const Ref<GameObject> stale = &first;
    // Remembered so that the test can prove the second object really takes the same place.
    const uint32_t slot = first.Slot();
    Destroy(first);
    // The slot becomes free in this step, not in Destroy.
    world->Step(0.016f);

    GameObject& second = world->CreateObject("Second");
    // An assertion that stops the test: with a different slot, the checks below would pass without
    // proving anything.
    ASSERT_EQ(second.Slot(), slot) << "the freed slot should be reused first";
    // The slot is occupied by a live object again, so the slot number alone cannot decide whether
    // a Ref is valid.
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(&second).Get(), &second);
}

}  // namespace
}  // namespace engine
