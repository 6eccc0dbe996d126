/*
 * Drives an Animator on a small hand-built skeleton and checks which state it is in and where the
 * bones end up. Tests set triggers or bools, step the world, and then read the state name, the
 * pitch of a bone or the height of the body. The states and transitions are shared by the tests,
 * which rely on their order, angles and times, so a change in the fixture shifts the expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::Animator;

// The angle of a bone about x, in degrees, from its local rotation.
float PitchOf(const engine::GameObject& bone) {
    // Euler angles may come back as 0 to 360, so anything above 180 is turned into its negative
    // twin: 330 becomes -30, which the backward half of the walk swing needs.
    return bone.transform().localEulerAngles().x > 180.0f ? bone.transform().localEulerAngles().x - 360.0f
                                                          : bone.transform().localEulerAngles().x;
}

// A small character: the model with the animator, a body with an arm, and a leg.
class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture() : world(engine::WorldSettings{}) {
        engine::Log::AddSink(log);
        engine::GameObject& model = world.CreateObject("Model");
        // States name bones by their path below the model, such as "Leg" or "Body/Arm", so these
        // names and parents must match the strings used further down.
        body = &world.CreateObject("Body", &model.transform());
        body->transform().localPosition = {0, 1, 0};
        arm = &world.CreateObject("Arm", &body->transform());
        leg = &world.CreateObject("Leg", &model.transform());

        animator = model.AddComponent<Animator>();
        // Used by transitions whose last value is -1; a last value of 0 switches pose at once.
        animator->blendTime = 0.2f;
        engine::AnimatorState idle;
        idle.name = "Idle";
        engine::AnimatorState walk;
        walk.name = "Walk";
        // Swings the leg 30 degrees either way, one cycle a second.
        walk.swings.push_back({"Leg", {30, 0, 0}, 1.0f, 0.0f});
        engine::AnimatorState sit;
        sit.name = "Sit";
        sit.bones.push_back({"Leg", engine::Transform::QuaternionFromEuler({80, 0, 0}), false, {}});
        // The true flag makes the offset count: Sit lowers the body from 1 to 0.5, while the other
        // poses turn their bone and leave its position alone.
        sit.bones.push_back({"Body", {1, 0, 0, 0}, true, {0, 0.5f, 0}});
        engine::AnimatorState happy;
        happy.name = "Happy";
        happy.bones.push_back({"Body/Arm", engine::Transform::QuaternionFromEuler({60, 0, 0}), false, {}});
        // Happy needs no trigger to end: after one second in the state it goes to Idle by itself.
        happy.exitTime = 1.0f;
        happy.exitTo = "Idle";
        // The order matters, as a test below reaches Sit as states[2].
        animator->states = {idle, walk, sit, happy};
        // An empty first name means from whatever state is current. The third value is a trigger,
        // the fourth a bool, and the fifth the value that bool must have, so Walk goes back to
        // Idle once "walk" is false.
        animator->transitions = {
            {"", "Sit", "sit", "", true, -1.0f},      {"", "Idle", "idle", "", true, -1.0f},
            {"", "Happy", "happy", "", true, 0.0f},   {"Sit", "Idle", "stand", "", true, -1.0f},
            {"Idle", "Walk", "", "walk", true, 0.0f}, {"Walk", "Idle", "", "walk", false, 0.0f},
        };
    }
    ~AnimatorFixture() override { engine::Log::RemoveSink(log); }

    engine::World world;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    engine::GameObject* body = nullptr;
    engine::GameObject* arm = nullptr;
    engine::GameObject* leg = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorFixture, TriggersMoveBetweenPosesWithABlend) {
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("sit");
    world.Step(0.1f);  // taken this frame; the blend starts from the idle pose
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_TRUE(animator->IsInTransition());
    world.Step(0.1f);  // halfway through the 0.2 s blend
    // Half of the blend from 0 to 80 degrees is 40, and half of the way from height 1 to 0.5 is
    // 0.75.
    EXPECT_NEAR(PitchOf(*leg), 40.0f, 0.1f);
    EXPECT_NEAR(body->transform().localPosition.y, 0.75f, 1e-4f);
    world.Step(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(PitchOf(*leg), 80.0f, 0.1f);
    EXPECT_NEAR(body->transform().localPosition.y, 0.5f, 1e-4f);

    // A trigger is taken once: the pose holds, and leaving goes back to where the bones began.
    world.Advance(0.5f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    animator->SetTrigger("stand");
    // Idle poses no bones at all, so the leg and body have to be led back to the placement they
    // had before the first pose. Half a second leaves ample room for the 0.2 s blend.
    world.Advance(0.5f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(PitchOf(*leg), 0.0f, 0.1f);
    EXPECT_NEAR(body->transform().localPosition.y, 1.0f, 1e-4f);
}

TEST_F(AnimatorFixture, TriggersNoTransitionTakesAreDroppedAndResetOnesNeverFire) {
    world.Step(0.1f);
    animator->SetTrigger("stand");  // only leaves Sit, and we are idle
    world.Step(0.1f);
    animator->SetTrigger("sit");
    world.Advance(1.0f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");  // the stale "stand" did not pull it back up

    animator->SetTrigger("idle");
    // Both calls come before the next step, so the trigger is withdrawn before a transition could
    // take it.
    animator->ResetTrigger("idle");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
}

TEST_F(AnimatorFixture, TriggersFiredInOneFrameAreTakenInTheOrderFired) {
    world.Step(0.1f);
    animator->SetTrigger("idle");
    animator->SetTrigger("sit");
    // Both triggers are used up in this one step, in turn, so the later one decides: idle then sit
    // ends in Sit, and the reverse order below ends in Idle.
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    animator->SetTrigger("sit");
    animator->SetTrigger("idle");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, BoolsDriveTheWalkSwingAndGesturesReturnAfterTheirTime) {
    EXPECT_FALSE(animator->GetBool("walk"));
    world.Step(0.1f);
    animator->SetBool("walk", true);
    EXPECT_TRUE(animator->GetBool("walk"));
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // The swing's time counts from the step that entered Walk. After 0.25 s it is at its peak of
    // 30, and 0.5 s more brings it to three quarters of the cycle, which is -30.
    world.Advance(0.25f, 0.05f);  // a quarter cycle: the leg at full swing forward
    EXPECT_NEAR(PitchOf(*leg), 30.0f, 0.1f);
    world.Advance(0.5f, 0.05f);
    EXPECT_NEAR(PitchOf(*leg), -30.0f, 0.1f);
    animator->SetBool("walk", false);
    // This transition has no blend, so one step both changes the state and puts the leg back at
    // rest.
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(PitchOf(*leg), 0.0f, 0.1f);

    animator->SetTrigger("happy");
    world.Step(0.1f);
    EXPECT_NEAR(PitchOf(*arm), 60.0f, 0.1f);
    // At 0.8 s the gesture is still short of its 1 s exit time; the next 0.2 s reaches it.
    world.Advance(0.8f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
    world.Advance(0.2f, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, ReportsUnknownParametersBonesAndStatesOnce) {
    // The faulty bone and transition go in before the first step, since the animator reports on
    // its setup when it starts.
    animator->states[2].bones.push_back({"Tail", {1, 0, 0, 0}, false, {}});
    animator->transitions.push_back({"", "Dance", "dance", "", true, -1.0f});
    world.Step(0.1f);
    animator->SetTrigger("stit");
    // The second identical call must add no second warning. No step follows before the log is
    // read, so the report comes from SetTrigger itself.
    animator->SetTrigger("stit");
    const auto warnings = log->Texts(engine::LogLevel::Warning);
    const auto errors = log->Texts(engine::LogLevel::Error);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Animator on 'Model': no bone at 'Tail'",
                                        "Animator on 'Model': no transition uses the parameter 'stit'"}));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Animator on 'Model': a transition goes to unknown state 'Dance'"}));
    // The parameter is known, but its target state is not, so the animator has to stay where it
    // is.
    animator->SetTrigger("dance");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
