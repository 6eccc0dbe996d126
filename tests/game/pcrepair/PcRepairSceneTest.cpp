#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameInformation.h"
#include "core/SceneTransitionManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rope/RopeSolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TutorialDataSo.h"
#include "pcrepair/PcFixDragAbleManager.h"
#include "pcrepair/PcFixFanRotation.h"
#include "pcrepair/PcFixInputManager.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixRopeCollisionHandler.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixTutorialManager.h"
#include "pcrepair/PcFixUiReference.h"
#include "pcrepair/PcFixWireManager.h"
#include "support/GameLaunch.h"
#include "support/GlmExpect.h"
#include "support/TempFolder.h"

namespace {

// The authored repair scene, played headless with the pointer as a player would use it.
class PcRepairSceneTest : public ::testing::Test {
protected:
    ~PcRepairSceneTest() override { CloseGame(runner); }

    // Opens the repair scene from the apartment on a save whose tutorial flag is `tutorialShown`.
    void Launch(bool tutorialShown) {
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
        GameDataManager::Instance->gameInformation.tutorialInfo.isApartmentTutorialShown = true;
        GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown = tutorialShown;
        GameDataManager::Instance->SaveData();
        // From the apartment, as the desk sends the player: the saved game is loaded by then.
        std::string error;
        ASSERT_TRUE(runner->LoadScene("PcRepair", &error)) << error;
        runner->Step();
        // A first run's ad consent form lies over every scene; it is answered first. Later
        // launches on the same data do not ask again.
        if (engine::World::Get().Find("Consent Dialog/Card/AcceptButton") != nullptr) {
            ASSERT_TRUE(runner->Click("Consent Dialog/Card/AcceptButton", &error)) << error;
        }
        engine::Haptics::ClearRecorded();
        WaitForCurtain();
    }
    // Nothing under the closed curtain takes a press.
    void WaitForCurtain() {
        for (int frame = 0; frame < 600; ++frame) {
            if (Registry().sceneTransitionManager->curtainState() ==
                SceneTransitionManager::CurtainState::Open) {
                return;
            }
            runner->Step();
        }
        FAIL() << "the curtain never opened";
    }

    static PcFixReferenceManager& Registry() { return *PcFixReferenceManager::Instance; }
    static PcFixLevelManager& Levels() { return *Registry().pcFixLevelManager; }
    static PcFixLevel& Level() { return *Levels().currentLevel; }
    static PcFixWireManager& Wire(size_t i) { return *Level().wires.at(i); }
    static PcFixSocketManager& Socket(size_t i) { return *Level().sockets.at(i); }
    static PcFixDragAbleManager& End(size_t i) {
        return *Wire(i).wireHandler->GetComponent<PcFixDragAbleManager>();
    }
    // The socket of the wire's own kind.
    static PcFixSocketManager& SocketFor(const PcFixWireManager& wire) {
        for (const auto& socket : Level().sockets) {
            if (socket->socketType == wire.targetSocketType) {
                return *socket;
            }
        }
        throw std::runtime_error("no socket fits the wire");
    }
    static PcFixSocketManager& OtherSocketThan(const PcFixWireManager& wire) {
        for (const auto& socket : Level().sockets) {
            if (socket->socketType != wire.targetSocketType) {
                return *socket;
            }
        }
        throw std::runtime_error("every socket fits the wire");
    }

    static PcFixInputManager& Input() {
        return *engine::World::Get().Find("PcFixInputManager")->GetComponent<PcFixInputManager>();
    }
    engine::Input& Pointer() { return runner->world().Service<engine::Input>(); }
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    // Presses on the screen point of `from`, moves to that of `to` over a few frames and releases.
    void DragOnScreen(glm::vec2 from, glm::vec2 to, bool release = true) {
        Pointer().PointerDown(from);
        runner->Step();
        for (int frame = 1; frame <= 10; ++frame) {
            Pointer().PointerMove(from + (to - from) * (static_cast<float>(frame) / 10.0f));
            runner->Step();
        }
        if (release) {
            Pointer().PointerUp(to);
            runner->Step();
        }
    }
    // Drags a cable end so that it stands on `place` (at its own height).
    void DragEndTo(size_t wire, const glm::vec3& place) {
        const glm::vec3 start = Wire(wire).wireHandler->transform().position();
        DragOnScreen(ScreenOf(start), ScreenOf({place.x, start.y, place.z}));
    }
    void PlugHome(size_t wire) {
        DragEndTo(wire, SocketFor(Wire(wire)).gameObject().transform().position());
        runner->Advance(0.1f);
    }
    static int ColliderIndexOf(const engine::GameObject& object) {
        const auto& colliders = engine::World::Get().Service<engine::PhysicsWorld>().colliders();
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i] && &colliders[i]->gameObject() == &object) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(PcRepairSceneTest, TheFirstRepairPlaysTheFirstLevelAndTheHandGlidesUntilTheFirstDrag) {
    Launch(false);
    EXPECT_EQ(Level().pcFixLevelType, PcFixLevelType::Level01) << "the first level whatever the count";
    EXPECT_EQ(Levels().targetWiredNumber, 3);
    EXPECT_EQ(Levels().wiredCount, 0);
    // Each rope has one listener, which names the rope's own cable, so no contact is counted twice
    // or for another cable.
    for (const auto& wire : Level().wires) {
        int listeners = 0;
        for (const auto& other : Level().wires) {
            const auto* listener = other->gameObject().GetComponent<PcFixRopeCollisionHandler>();
            if (listener->ropeSolver.Get() == wire->gameObject().GetComponent<engine::RopeSolver>()) {
                ++listeners;
                EXPECT_EQ(listener->pcFixWireManager.Get(), wire.Get());
            }
        }
        EXPECT_EQ(listeners, 1) << wire->gameObject().name;
    }

    PcFixTutorialManager& tutorial = *Registry().pcFixTutorialManager;
    EXPECT_FALSE(tutorial.handTransform->activeSelf()) << "hidden until half a second has passed";
    runner->Advance(0.6f);
    EXPECT_TRUE(tutorial.IsRunning());
    EXPECT_TRUE(tutorial.handTransform->activeSelf());
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isPcFixTutorialShown);
    const auto* hand = tutorial.handTransform->GetComponent<engine::RectTransform>();
    const float startX = hand->anchoredPosition.x;
    runner->Advance(0.6f);
    EXPECT_GT(hand->anchoredPosition.x, startX) << "the hand glides towards its target";

    // Passes repeat, and the first drag of a movable end ends them for good, in whichever phase.
    runner->Advance(3.0f);
    EXPECT_TRUE(tutorial.IsRunning());
    DragEndTo(0, Wire(0).wireHandler->transform().position() + glm::vec3(0.3f, 0.0f, 0.3f));
    EXPECT_FALSE(tutorial.IsRunning());
    EXPECT_FALSE(tutorial.handTransform->activeSelf());
    runner->Advance(3.0f);
    EXPECT_FALSE(tutorial.handTransform->activeSelf());
}

TEST_F(PcRepairSceneTest, AfterTheFirstRepairNoHandShows) {
    Launch(true);
    runner->Advance(2.0f);
    EXPECT_FALSE(Registry().pcFixTutorialManager->IsRunning());
    EXPECT_FALSE(Registry().pcFixTutorialManager->handTransform->activeSelf());
}

TEST_F(PcRepairSceneTest, EveryAuthoredLevelCanBeRepairedByDraggingEachCableHome) {
    // After the first repair the level is drawn at random: different seeds draw each in turn.
    std::set<PcFixLevelType> played;
    for (uint32_t seed = 1; seed <= 16 && played.size() < 2; ++seed) {
        engine::Random::Shared().InitState(seed);
        Launch(true);
        if (!played.insert(Level().pcFixLevelType).second) {
            continue;
        }
        const std::string name = Level().gameObject().name;
        for (size_t wire = 0; wire < Level().wires.size(); ++wire) {
            PlugHome(wire);
            EXPECT_TRUE(SocketFor(Wire(wire)).isWireAttached) << name << ", wire " << wire;
            EXPECT_FALSE(End(wire).canMove) << name << ", wire " << wire;
        }
        EXPECT_TRUE(Levels().IsComplete()) << name;
        runner->Advance(Levels().gameOverWait + 0.1f);
        EXPECT_TRUE(Registry().pcFixUiReference->gameOverView->IsVisible()) << name;
    }
    EXPECT_EQ(played.size(), 2u) << "both levels drawn";
}

TEST_F(PcRepairSceneTest, ACablePlugsOnlyWithItsOwnEndOnASocketOfItsOwnKind) {
    Launch(false);
    // Its end on a socket of another kind: nothing happens and the end stays draggable.
    PcFixSocketManager& wrong = OtherSocketThan(Wire(0));
    DragEndTo(0, wrong.gameObject().transform().position());
    runner->Advance(0.2f);
    EXPECT_FALSE(wrong.isWireAttached);
    EXPECT_TRUE(End(0).canMove);
    EXPECT_EQ(Levels().wiredCount, 0);

    // Reports of the rope's middle or its pinned start touching its own socket, or of an end still a
    // little apart, plug nothing; the end touching does.
    PcFixSocketManager& own = SocketFor(Wire(0));
    auto* listener = Wire(0).gameObject().GetComponent<PcFixRopeCollisionHandler>();
    const engine::RopeSolver& rope = *listener->ropeSolver;
    const int collider = ColliderIndexOf(own.gameObject());
    const int last = static_cast<int>(rope.positions().size()) - 1;
    ASSERT_GE(collider, 0);
    const std::vector<std::pair<engine::RopeContact, bool>> cases = {
        {{last / 2, collider, -0.2f}, false},
        {{0, collider, -0.2f}, false},
        {{last, collider, 0.01f}, false},
        {{last, collider, 0.005f}, true},
    };
    for (const auto& [contact, plugs] : cases) {
        listener->CollisionSolver(rope, {contact});
        EXPECT_EQ(own.isWireAttached, plugs)
            << "particle " << contact.particleIndex << " at " << contact.distance;
    }
    EXPECT_FALSE(End(0).canMove);
    EXPECT_EQ(Levels().wiredCount, 1);

    // Another cable made to fit the plugged socket is ignored there.
    Wire(1).targetSocketType = own.socketType;
    own.CollidedWithWire(Wire(1));
    EXPECT_EQ(Levels().wiredCount, 1);
    EXPECT_TRUE(End(1).canMove);
}

TEST_F(PcRepairSceneTest, APlugGlidesToItsSocketsPointOrInTheFirstStyleKeepsItsHeight) {
    for (const PcFixLevelType type : {PcFixLevelType::Level01, PcFixLevelType::Level02}) {
        Launch(false);
        Level().pcFixLevelType = type;
        const float height = Wire(1).wireHandler->transform().position().y;
        PlugHome(1);
        PcFixSocketManager& socket = SocketFor(Wire(1));
        EXPECT_TRUE(socket.isWireAttached);
        runner->Advance(socket.animationDuration + 0.2f);
        glm::vec3 expected = socket.targetPosition->transform().position();
        ASSERT_NE(expected.y, height) << "the target must lie lower than the plug for the styles to differ";
        if (type == PcFixLevelType::Level01) {
            expected.y = height;
        }
        ExpectNear(Wire(1).wireHandler->transform().position(), expected, 1e-3f);
    }
}

TEST_F(PcRepairSceneTest, TheLastPlugCompletesTheLevelOnceWithEffectsFanAndTheGameOverView) {
    Launch(false);
    for (size_t wire = 0; wire < 3; ++wire) {
        EXPECT_FALSE(Levels().IsComplete()) << "before wire " << wire;
        PlugHome(wire);
        EXPECT_EQ(Levels().wiredCount, static_cast<int>(wire) + 1);
    }
    EXPECT_EQ(engine::Haptics::Recorded(),
              std::vector<engine::HapticPreset>(3, engine::HapticPreset::Success))
        << "one pulse per plug";
    for (const auto& effect : Registry().particleSystems) {
        EXPECT_TRUE(effect->activeSelf()) << effect->name;
    }
    EXPECT_TRUE(Level().pcFixFanRotation->IsSpinning());

    engine::View& gameOver = *Registry().pcFixUiReference->gameOverView;
    EXPECT_FALSE(gameOver.IsVisible()) << "shown only after the wait";
    runner->Advance(Levels().gameOverWait + 0.1f);
    EXPECT_TRUE(gameOver.IsVisible());

    // Later contacts of the plugged cables change nothing.
    for (size_t wire = 0; wire < 3; ++wire) {
        SocketFor(Wire(wire)).CollidedWithWire(Wire(wire));
    }
    EXPECT_EQ(Levels().wiredCount, 3);
    EXPECT_EQ(engine::Haptics::Recorded().size(), 3u);
}

TEST_F(PcRepairSceneTest, ALevelWithoutAFanStillCompletes) {
    Launch(true);
    Level().pcFixFanRotation = nullptr;
    for (size_t wire = 0; wire < Level().wires.size(); ++wire) {
        PlugHome(wire);
    }
    EXPECT_TRUE(Levels().IsComplete());
    runner->Advance(Levels().gameOverWait + 0.1f);
    EXPECT_TRUE(Registry().pcFixUiReference->gameOverView->IsVisible());
}

TEST_F(PcRepairSceneTest, DraggingStaysInTheTableBoundsAndTheHorizontalPlane) {
    Launch(true);
    const PcFixInputManager& input = Input();
    ASSERT_LE(input.horizontalBoundary.x, input.horizontalBoundary.y) << "reversed bounds are put in order";
    engine::Transform& end = Wire(2).wireHandler->transform();
    const float height = end.position().y;
    // Far to the bottom-left and then the bottom-right of the screen (past no socket): the end stops
    // on the boundary lines.
    DragOnScreen(ScreenOf(end.position()), {1.0f, 5.0f});
    EXPECT_FLOAT_EQ(end.position().x, input.horizontalBoundary.x);
    EXPECT_FLOAT_EQ(end.position().z, input.verticalBoundary.x);
    EXPECT_FLOAT_EQ(end.position().y, height);
    DragOnScreen(ScreenOf(end.position()), {539.0f, 5.0f});
    EXPECT_FLOAT_EQ(end.position().x, input.horizontalBoundary.y);
    EXPECT_FLOAT_EQ(end.position().z, input.verticalBoundary.x);
    EXPECT_FLOAT_EQ(end.position().y, height);
}

TEST_F(PcRepairSceneTest, PressesThatCannotDragChangeNothingAndAReleaseOverAButtonEndsTheDrag) {
    Launch(true);
    PcFixInputManager& input = Input();
    std::vector<glm::vec3> before;
    for (size_t wire = 0; wire < 3; ++wire) {
        before.push_back(Wire(wire).wireHandler->transform().position());
    }
    const auto unmoved = [&] {
        for (size_t wire = 0; wire < 3; ++wire) {
            ExpectNear(Wire(wire).wireHandler->transform().position(), before[wire]);
        }
    };
    // On the bare table, and on the exit button (lying over the case's corner).
    DragOnScreen(ScreenOf(Socket(0).gameObject().transform().position()), {270.0f, 480.0f});
    EXPECT_FALSE(input.isMouseDragging);
    unmoved();
    const auto* button =
        Registry().pcFixUiReference->gameExitButton->gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 exit = button->canvas()->CanvasToScreen(button->WorldRect().center());
    // The press is let go away from the button, so it is no click.
    Pointer().PointerDown(exit);
    runner->Step();
    EXPECT_FALSE(input.isMouseDragging);
    Pointer().PointerMove(ScreenOf(before[1]));
    runner->Step();
    Pointer().PointerUp(ScreenOf(before[1]));
    runner->Step();
    unmoved();

    // A drag let go over the exit button ends there (the button's own click is a down and up on it).
    DragOnScreen(ScreenOf(before[0]), exit, false);
    EXPECT_TRUE(input.isMouseDragging);
    Pointer().PointerUp(exit);
    runner->Step();
    EXPECT_FALSE(input.isMouseDragging);
    const glm::vec3 dropped = Wire(0).wireHandler->transform().position();
    Pointer().PointerMove({300.0f, 300.0f});
    runner->Frames(3);
    ExpectNear(Wire(0).wireHandler->transform().position(), dropped);
    EXPECT_EQ(engine::World::Get().activeSceneName(), "PcRepair");
}

TEST_F(PcRepairSceneTest, APlugAcceptedWhileHeldEndsTheDrag) {
    Launch(true);
    PcFixInputManager& input = Input();
    const glm::vec3 home = SocketFor(Wire(0)).gameObject().transform().position();
    DragOnScreen(ScreenOf(Wire(0).wireHandler->transform().position()), ScreenOf(home), false);
    runner->Frames(3);
    EXPECT_TRUE(SocketFor(Wire(0)).isWireAttached);
    EXPECT_FALSE(input.isMouseDragging);
    Pointer().PointerUp(ScreenOf(home));
    runner->Step();
}

// The repair scene's analytics, of the test's own: the first visit's hand names the repair's tutorial
// step, and the OK and exit buttons both report the visit's time before the apartment loads.
TEST_F(PcRepairSceneTest, TheFirstHandNamesTheRepairsTutorialStepAndLeavingReportsTheVisit) {
    TutorialDataSo steps;
    steps.tutorialEventInfos = {{1, "apartment"}, {2, "street"}, {3, "pcfix"}};
    struct Case {
        const char* name;
        bool tutorialShown;
        bool analytics;
        bool completeFirst;  // and leave with the OK button, else with the exit button
        const char* step;
    };
    const Case cases[] = {
        {"first visit, OK", false, true, true, "3_pcfix"},
        {"later visit, exit", true, true, false, ""},
        {"no analytics", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.tutorialShown);
        PcFixAnalyticsManager* analytics =
            runner->world().CreateObject("Test Analytics").AddComponent<PcFixAnalyticsManager>();
        analytics->tutorialDataSo = &steps;
        if (c.analytics) {
            Registry().pcFixAnalyticsManager = analytics;
        }
        runner->Step();
        runner->Advance(0.6f);
        EXPECT_EQ(Registry().pcFixTutorialManager->IsRunning(), !c.tutorialShown);
        EXPECT_EQ(analytics->tutorialStepName(), c.step);

        analytics->startTime = -5;
        std::string error;
        if (c.completeFirst) {
            for (const auto& wire : Level().wires) {
                for (const auto& socket : Level().sockets) {
                    socket->CollidedWithWire(*wire);
                }
            }
            runner->Advance(Levels().gameOverWait + 0.1f);
            ASSERT_TRUE(runner->Click("Canvas/Screens/GameOver/Panel/OkButton", &error)) << error;
        } else {
            ASSERT_TRUE(runner->Click("Canvas/Screens/ExitButton", &error)) << error;
        }
        EXPECT_EQ(analytics->timeDifference, c.analytics ? GameClockCount() + 5 : 0);
        runner->Advance(3.0f);
        EXPECT_EQ(engine::World::Get().activeSceneName(), "Apartment");
    }
}

}  // namespace
