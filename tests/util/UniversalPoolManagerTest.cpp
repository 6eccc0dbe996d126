/*
 * Exercises a pool that hands out copies of template objects and takes them back when they are
 * deactivated. A request goes through the static manager instance, which reuses a queued copy
 * stored under the template's objectName or makes a new one. The fixture's raw pointers refer to
 * the current scene and are refilled when a scene is rebuilt, so tests that outlive a scene watch
 * its objects through Ref. Time passes only when a test steps or advances the world, which makes
 * the life times exact enough to check just before and just after they end.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "util/ObjectActiveLifeTime.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"
#include "util/UtilTypes.h"

namespace {

using engine::GameObject;
using engine::Ref;

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        RegisterUtilTypes();
        BuildScene("apartment", true);
    }

    // A scene with (optionally) a pool manager and two templates: a plain one and one with a life time,
    // both inactive and under a moved parent.
    void BuildScene(const std::string& name, bool withManager) {
        // The callback fills in the fixture's pointers. Without a manager the manager pointer is
        // not reassigned, so Queued must be used only in a scene that was built with one.
        world.BuildScene(name, [&](engine::World& w) {
            if (withManager) {
                manager = w.CreateObject("Pool").AddComponent<UniversalPoolManager>();
            }
            GameObject& templates = w.CreateObject("Templates");
            // Moving the parent makes local and world positions differ: the templates sit at (1,
            // 2, 3) locally but at (11, 2, 3) in the world.
            templates.transform().localPosition = glm::vec3(10, 0, 0);
            bubble = MakeTemplate(w, templates, "Bubble");
            burst = MakeTemplate(w, templates, "Burst");
            burst->gameObject().AddComponent<ObjectActiveLifeTime>()->objectLifeTime = 1.0f;
        });
    }

    // The objectName set here is the key of the queue, so templates meant to have separate queues
    // need different names. The object is switched off last, after its pool component is in place.
    static UniversalPoolAble* MakeTemplate(engine::World& w, GameObject& parent, const char* name) {
        GameObject& object = w.CreateObject(std::string(name) + "Template", &parent.transform());
        object.transform().localPosition = glm::vec3(1, 2, 3);
        object.transform().SetLocalEulerAngles(glm::vec3(0, 90, 0));
        auto* poolAble = object.AddComponent<UniversalPoolAble>();
        poolAble->objectName = name;
        object.SetActive(false);
        return poolAble;
    }

    // Despite its name, isDeActive set to true yields an active copy, and false yields an inactive
    // one. The call goes through Instance rather than the manager member, so it uses whichever
    // manager is registered.
    GameObject* Get(UniversalPoolAble* poolAble, bool isDeActive = true) {
        return UniversalPoolManager::Instance->GetObject(*poolAble, isDeActive);
    }

    // Uses find because indexing the map would create an empty queue, and one test checks that no
    // queue exists yet. A missing queue counts as 0.
    size_t Queued(const std::string& name) const {
        auto found = manager->ObjectPool.find(name);
        return found == manager->ObjectPool.end() ? 0 : found->second.size();
    }

    engine::World world{engine::WorldSettings{}};
    UniversalPoolManager* manager = nullptr;
    UniversalPoolAble* bubble = nullptr;
    UniversalPoolAble* burst = nullptr;
};

TEST_F(PoolTest, FirstRequestsMakeActiveCopiesAtTheTemplatePoseUntilOneIsReturned) {
    GameObject* first = Get(bubble);
    GameObject* second = Get(bubble);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (GameObject* copy : {first, second}) {
        EXPECT_TRUE(copy->activeInHierarchy());
        // Copies have no parent although their template does, so the expected position is the
        // template's world position, 10 + 1 on the x axis.
        EXPECT_EQ(copy->transform().parent(), nullptr);
        EXPECT_EQ(copy->transform().position(), glm::vec3(11, 2, 3));
        EXPECT_NEAR(copy->transform().eulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(copy->GetComponent<UniversalPoolAble>()->objectName, "Bubble");
    }
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "the template itself is never handed out";
    EXPECT_EQ(manager->ObjectPool.count("Bubble"), 0u) << "a queue exists only after the first return";
}

TEST_F(PoolTest, ReturnedCopiesAreReusedFirstInFirstOutThenNewCopiesAreMade) {
    GameObject* a = Get(bubble);
    GameObject* b = Get(bubble);
    GameObject* other = Get(burst);
    // There are two ways back into the pool, deactivating a copy and returning it explicitly. As b
    // goes back first, it must also come out first.
    b->SetActive(false);
    manager->ReturnGameObject(*a->GetComponent<UniversalPoolAble>());
    other->SetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Queued("Bubble"), 2u);
    EXPECT_EQ(Queued("Burst"), 1u);
    // The object count tells reuse from creation: two reuses leave it unchanged, and the third
    // request, with the queue empty, raises it by one.
    const size_t objects = world.ObjectCount();

    EXPECT_EQ(Get(bubble), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(Get(bubble), a);
    EXPECT_EQ(Queued("Bubble"), 0u);
    EXPECT_EQ(world.ObjectCount(), objects);

    GameObject* fresh = Get(bubble);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, other);
    EXPECT_EQ(world.ObjectCount(), objects + 1);
}

TEST_F(PoolTest, CopyActivatedBehindThePoolsBackIsNeverHandedOutTwice) {
    GameObject* a = Get(bubble);
    a->SetActive(false);
    // Activated and deactivated again while still queued: it keeps a single place in the queue.
    a->SetActive(true);
    a->SetActive(false);
    EXPECT_EQ(Queued("Bubble"), 1u);
    EXPECT_EQ(Get(bubble), a);
    // The queue is now empty. A second entry for the same copy would make this request return it
    // again while it is in use.
    EXPECT_NE(Get(bubble), a);

    // Activated behind the pool's back and still in use: the pool must not hand it out.
    GameObject* b = Get(bubble);
    b->SetActive(false);
    b->SetActive(true);
    GameObject* next = Get(bubble);
    EXPECT_NE(next, b);
    EXPECT_TRUE(b->activeSelf());
    // Skipping b must not lose it for good: once deactivated, it is queued again and is the next
    // one handed out.
    b->SetActive(false);
    EXPECT_EQ(Get(bubble), b);
}

TEST_F(PoolTest, DestroyedQueuedCopyIsSkipped) {
    GameObject* a = Get(bubble);
    a->SetActive(false);
    // A raw pointer cannot tell that its object is gone, while this Ref turns false after the
    // destruction.
    const Ref<GameObject> dead = a;
    engine::Destroy(*a);
    world.Step(0.016f);

    GameObject* next = Get(bubble);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(PoolTest, InactiveRequestGivesAnInactiveCopyThatIsNotAlsoQueued) {
    // An active scene object as the template: its copies wake, so deactivating one runs its return hook.
    GameObject& label = world.CreateObject("LabelTemplate");
    auto* labelPoolAble = label.AddComponent<UniversalPoolAble>();
    labelPoolAble->objectName = "Label";

    GameObject* held = Get(labelPoolAble, false);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->activeSelf());
    // The caller holds this copy, so a queue entry would let the next request give it to someone
    // else.
    EXPECT_EQ(Queued("Label"), 0u);
    GameObject* next = Get(labelPoolAble);
    EXPECT_NE(next, held);
    EXPECT_NE(next, &label);

    // The held copy enters the queue only after it has been active and is switched off again.
    held->SetActive(true);
    held->SetActive(false);
    EXPECT_EQ(Get(labelPoolAble), held);
}

TEST_F(PoolTest, LifeTimeDeactivatesTheCopyIntoThePoolAndRestartsInFullOnReuse) {
    GameObject* copy = Get(burst);
    // The life time is 1 second, so 0.9 must leave the copy active and 1.1 in total must not. The
    // margin of 0.1 on both sides keeps rounding of the steps from deciding the result.
    world.Advance(0.9f, 0.1f);
    EXPECT_TRUE(copy->activeSelf());
    world.Advance(0.2f, 0.1f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(Queued("Burst"), 1u);

    ASSERT_EQ(Get(burst), copy);
    world.Advance(0.9f, 0.1f);
    EXPECT_TRUE(copy->activeSelf()) << "a reused copy gets its whole life time again";
    world.Advance(0.2f, 0.1f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, ReEnablingWhileTheLifeTimeRunsRestartsIt) {
    GameObject* copy = Get(burst);
    auto* lifeTime = copy->GetComponent<ObjectActiveLifeTime>();
    world.Advance(0.6f, 0.1f);
    // 0.6 seconds have already run. Without a restart the copy would vanish 0.4 seconds into the
    // next advance, so still being active after 0.9 more proves that the count began again.
    lifeTime->SetEnabled(false);
    lifeTime->SetEnabled(true);

    world.Advance(0.9f, 0.1f);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(lifeTime->RunningRoutineCount(), 1u) << "the first life time was cancelled, not left running";
    world.Advance(0.2f, 0.1f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, LifeTimeRunsInScaledGameTime) {
    GameObject* copy = Get(burst);
    // At half speed, 1.9 seconds of advance are 0.95 seconds of game time, and 2.1 are 1.05, just
    // past the life time of 1.
    engine::Time::SetTimeScale(0.5f);
    world.Advance(1.9f, 0.1f);
    EXPECT_TRUE(copy->activeSelf());
    world.Advance(0.2f, 0.1f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolTest, OneManagerRegistersPerSceneAndTheNextScenesTakesOverAfterAReload) {
    const Ref<UniversalPoolManager> first = manager;
    ASSERT_EQ(UniversalPoolManager::Instance, first);
    auto* second = world.CreateObject("SecondPool").AddComponent<UniversalPoolManager>();
    EXPECT_EQ(UniversalPoolManager::Instance, first) << "a live manager is never replaced";
    EXPECT_NE(UniversalPoolManager::Instance.Get(), second);

    GameObject* copy = Get(bubble);
    copy->SetActive(false);
    const Ref<GameObject> oldCopy = copy;

    // Rebuilding replaces the scene and points manager and the templates at new objects, so the
    // old ones may be checked only through the Refs taken above.
    BuildScene("apartment", true);

    EXPECT_FALSE(first);
    EXPECT_FALSE(oldCopy) << "queued copies die with their scene";
    ASSERT_TRUE(UniversalPoolManager::Instance);
    EXPECT_EQ(UniversalPoolManager::Instance.Get(), manager);
    EXPECT_TRUE(manager->ObjectPool.empty());
    GameObject* fresh = Get(bubble);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(PoolTest, SceneWithoutAManagerLeavesNoneRegisteredAndDeactivationIsHarmless) {
    GameObject* copy = Get(burst);
    const Ref<GameObject> copyRef = copy;

    BuildScene("street", false);
    world.Step(0.016f);

    EXPECT_FALSE(UniversalPoolManager::Instance);
    EXPECT_FALSE(copyRef);
    // Instantiated directly because no pool is registered. The template is inactive, so the copy
    // is switched on by hand to start its life time; when that ends, the deactivation finds no
    // manager to return to.
    GameObject* loose = world.Instantiate(burst->gameObject());
    ASSERT_NE(loose, nullptr);
    loose->SetActive(true);
    world.Advance(1.2f, 0.1f);
    EXPECT_FALSE(loose->activeSelf());
}

}  // namespace
