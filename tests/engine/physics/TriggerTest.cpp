#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the fixed updates and trigger messages of its object as "Enter:Other".
class TriggerProbe : public engine::Component {
public:
    std::vector<std::string> log;
    std::vector<std::string>* copyTo = nullptr;  // outlives the probe when its object is destroyed
    bool recordFixed = false;
    std::function<void(engine::Collider&)> onEnter;
    std::function<void(engine::Collider&)> onExit;

protected:
    void FixedUpdate() override {
        if (recordFixed) {
            Record("Fixed");
        }
    }
    void OnTriggerEnter(engine::Collider& other) override {
        Record("Enter:" + other.gameObject().name);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(engine::Collider& other) override { Record("Stay:" + other.gameObject().name); }
    void OnTriggerExit(engine::Collider& other) override {
        Record("Exit:" + other.gameObject().name + ":" + other.tag());
        if (onExit) {
            onExit(other);
        }
    }

private:
    void Record(const std::string& line) {
        log.push_back(line);
        if (copyTo != nullptr) {
            copyTo->push_back(line);
        }
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        door = &scene.Box("Door", {0, 0, 0}, {2, 2, 2}, true);
        player = &scene.Ball("Player", {5, 0, 0}, 0.5f, true);
        player->tag = "Player";
        doorProbe = door->AddComponent<TriggerProbe>();
        playerProbe = player->AddComponent<TriggerProbe>();
    }
    void StepOnce() { scene.world.Step(engine::Time::fixedDeltaTime); }
    void MoveInside() { player->transform().localPosition = {0.5f, 0, 0}; }
    void Clear() {
        doorProbe->log.clear();
        playerProbe->log.clear();
    }

    PhysicsTestScene scene;
    engine::GameObject* door = nullptr;
    engine::GameObject* player = nullptr;
    TriggerProbe* doorProbe = nullptr;
    TriggerProbe* playerProbe = nullptr;
};

TEST_F(TriggerTest, EnterAndStayInTheSameStepAfterTheFixedUpdatesThenStayEachStepThenExit) {
    doorProbe->recordFixed = true;
    StepOnce();
    EXPECT_THAT(doorProbe->log, ElementsAre("Fixed"));
    Clear();

    MoveInside();
    StepOnce();
    EXPECT_THAT(doorProbe->log, ElementsAre("Fixed", "Enter:Player", "Stay:Player"));
    EXPECT_THAT(playerProbe->log, ElementsAre("Enter:Door", "Stay:Door"));
    Clear();

    // A frame of three fixed steps: one stay per step, each after that step's fixed updates.
    scene.world.Step(3 * engine::Time::fixedDeltaTime);
    EXPECT_THAT(doorProbe->log,
                ElementsAre("Fixed", "Stay:Player", "Fixed", "Stay:Player", "Fixed", "Stay:Player"));
    Clear();

    // A frame shorter than a fixed step runs no step and sends nothing.
    scene.world.Step(0.005f);
    EXPECT_THAT(doorProbe->log, IsEmpty());

    player->transform().localPosition = {5, 0, 0};
    scene.world.Step(0.015f);
    EXPECT_THAT(doorProbe->log, ElementsAre("Fixed", "Exit:Player:Player"));
    EXPECT_THAT(playerProbe->log, ElementsAre("Exit:Door:"));
    StepOnce();
    EXPECT_EQ(scene.world.Service<engine::PhysicsWorld>().overlapCount(), 0u);
}

// Which pairs hear each other: a trigger and a moving body, on different bodies.
TEST(Triggers, OnlyATriggerMeetingAMovingBodyIsWatched) {
    struct Case {
        const char* name;
        bool firstTrigger;
        bool firstMoving;
        bool secondTrigger;
        bool secondMoving;
        bool heard;
    };
    const Case cases[] = {
        {"static trigger, static solid", true, false, false, false, false},
        {"static trigger, moving solid", true, false, false, true, true},
        {"moving trigger, static solid", true, true, false, false, true},
        {"two static triggers", true, false, true, false, false},
        {"moving trigger, static trigger", true, true, true, false, true},
        {"two solids, one moving", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsTestScene local;
        auto& a = local.Ball("A", {0, 0, 0}, 1.0f, c.firstMoving);
        a.GetComponent<engine::Collider>()->isTrigger = c.firstTrigger;
        auto& b = local.Ball("B", {0.5f, 0, 0}, 1.0f, c.secondMoving);
        b.GetComponent<engine::Collider>()->isTrigger = c.secondTrigger;
        auto* probe = b.AddComponent<TriggerProbe>();
        local.world.Step(engine::Time::fixedDeltaTime);
        EXPECT_EQ(!probe->log.empty(), c.heard);
    }
}

TEST_F(TriggerTest, ACharacterControllerIsAMovingBodyButNotAgainstItsOwnChildren) {
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->radius = 0.3f;
    engine::Destroy(*player->GetComponent<engine::Rigidbody>());
    scene.world.Step(0.0f);
    // A trigger carried by the character itself never reports the character.
    auto& sensor = scene.world.CreateObject("Sensor", &player->transform());
    sensor.AddComponent<engine::SphereCollider>()->isTrigger = true;
    auto* sensorProbe = sensor.AddComponent<TriggerProbe>();
    MoveInside();
    StepOnce();
    // The ball and the controller are two colliders of one body: each is heard.
    EXPECT_THAT(doorProbe->log, ElementsAre("Enter:Player", "Enter:Player", "Enter:Sensor", "Stay:Player",
                                            "Stay:Player", "Stay:Sensor"));
    EXPECT_THAT(sensorProbe->log, ElementsAre("Enter:Door", "Stay:Door"));
}

TEST_F(TriggerTest, ABodyDeactivatedInsideGetsNothingAndItsPartnerGetsOneExitAtOnce) {
    MoveInside();
    StepOnce();
    Clear();

    player->SetActive(false);
    EXPECT_THAT(doorProbe->log, ElementsAre("Exit:Player:Player"));
    scene.world.Step(5 * engine::Time::fixedDeltaTime);
    EXPECT_THAT(doorProbe->log, ElementsAre("Exit:Player:Player"));
    EXPECT_THAT(playerProbe->log, IsEmpty());
    Clear();

    // Coming back while still inside is a new visit for both sides.
    player->SetActive(true);
    StepOnce();
    EXPECT_THAT(doorProbe->log, ElementsAre("Enter:Player", "Stay:Player"));
    EXPECT_THAT(playerProbe->log, ElementsAre("Enter:Door", "Stay:Door"));
    Clear();

    // The same the other way round: the door goes, the player hears the exit.
    door->SetActive(false);
    StepOnce();
    EXPECT_THAT(playerProbe->log, ElementsAre("Exit:Door:"));
    EXPECT_THAT(doorProbe->log, IsEmpty());
}

TEST_F(TriggerTest, ABodyDestroyedInsideStopsStayingAndItsPartnerHearsTheExitAtTheEndOfTheFrame) {
    MoveInside();
    StepOnce();
    Clear();

    // Destroyed before a frame of three fixed steps: no stay from any of them, one exit when the
    // object really goes, with its collider still readable.
    engine::Destroy(*player);
    scene.world.Step(3 * engine::Time::fixedDeltaTime);
    EXPECT_THAT(doorProbe->log, ElementsAre("Exit:Player:Player"));
    StepOnce();
    EXPECT_THAT(doorProbe->log, ElementsAre("Exit:Player:Player"));
    EXPECT_EQ(scene.world.Service<engine::PhysicsWorld>().overlapCount(), 0u);
}

TEST_F(TriggerTest, AHandlerMayDestroyOrDeactivateEitherSideMidDelivery) {
    // The door's enter handler destroys the entering body: the body hears nothing more, the door
    // gets its exit when the body goes.
    std::vector<std::string> playerHeard;
    playerProbe->copyTo = &playerHeard;
    doorProbe->onEnter = [](engine::Collider& other) { engine::Destroy(other.gameObject()); };
    MoveInside();
    StepOnce();
    EXPECT_THAT(doorProbe->log, ElementsAre("Enter:Player", "Exit:Player:Player"));
    EXPECT_THAT(playerHeard, IsEmpty());

    // An exit handler that switches its own trigger off ends its other pairs without a crash.
    doorProbe->onEnter = nullptr;
    auto& second = scene.Ball("Second", {0.2f, 0, 0}, 0.3f, true);
    auto& third = scene.Ball("Third", {-0.2f, 0, 0}, 0.3f, true);
    auto* thirdProbe = third.AddComponent<TriggerProbe>();
    StepOnce();
    doorProbe->log.clear();
    doorProbe->onExit = [this](engine::Collider&) { door->SetActive(false); };
    second.SetActive(false);
    EXPECT_THAT(doorProbe->log, ElementsAre("Exit:Second:"));
    EXPECT_THAT(thirdProbe->log, ElementsAre("Enter:Door", "Stay:Door", "Exit:Door:"));
}

}  // namespace
