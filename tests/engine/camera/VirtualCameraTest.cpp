/*
 * Drives a CameraBrain through frames of 0.1 s and reads the result from the real camera on the
 * same object. Tests create, activate, deactivate or destroy virtual cameras, step the world, then
 * check which one is live and whether the view cut or is blending towards it. Activation order and
 * priority decide the live camera; whether the previous one still exists decides between a blend
 * and a cut. Changes take effect on the next Step, and a new blend shows its starting pose on that
 * first frame.
 */
#include <gtest/gtest.h>

#include "support/GlmExpect.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace {

using engine::CameraBlend;
using engine::CameraBlendStyle;
using engine::CameraBrain;
using engine::VirtualCamera;

class VirtualCameras : public ::testing::Test {
protected:
    VirtualCameras() : world(engine::WorldSettings{}) {
        engine::GameObject& object = world.CreateObject("Main Camera");
        object.tag = "MainCamera";
        camera = object.AddComponent<engine::Camera>();
        brain = object.AddComponent<CameraBrain>();
        // Counts arrivals at a live camera, cuts included. Tests that care about one blend set it
        // to 0 first.
        brain->onBlendComplete.Add(*brain, [this] { ++arrivals; });
    }

    // The object's active state is set before the component is added, so a camera made with active
    // = false is not in the running until the test activates it. That leaves time to set its
    // blend.
    VirtualCamera& Make(const std::string& name, glm::vec3 position, bool active = true) {
        engine::GameObject& object = world.CreateObject(name);
        object.transform().localPosition = position;
        object.SetActive(active);
        return *object.AddComponent<VirtualCamera>();
    }
    // Reads the real camera, not a virtual one, so it shows the blended pose.
    glm::vec3 Seen() const { return camera->transform().position(); }

    engine::World world;
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    int arrivals = 0;
};

// With no earlier camera there is nothing to blend from, so position and field of view are taken
// over in one frame, and that counts as an arrival.
TEST_F(VirtualCameras, TheFirstCameraIsACut) {
    VirtualCamera& first = Make("Follow", {0, 5, -10});
    first.fieldOfView = 40.0f;
    world.Step(0.1f);
    ExpectNear(Seen(), {0, 5, -10});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &first);
    EXPECT_EQ(arrivals, 1);
}

struct BlendCase {
    const char* name;
    // When false, blend is still copied to the camera but the default blend is expected to apply.
    bool custom;
    CameraBlend blend;
    float timeScale;
    float seconds;  // of game time after the frame that saw the switch
    // Expected share of the way from x = 0 to x = 10.
    float weight;
};

TEST_F(VirtualCameras, BlendProgressFollowsTheEaseInScaledTime) {
    // The default blend lasts 2 s and eases as 3t² - 2t³: 0.5 s gives t = 0.25 and 0.1875 -
    // 0.03125 = 0.15625. InQuad is t², so 0.5 gives 0.25.
    const BlendCase cases[] = {
        {"default at a quarter", false, {}, 1.0f, 0.5f, 0.15625f},
        {"default halfway", false, {}, 1.0f, 1.0f, 0.5f},
        {"default at three quarters", false, {}, 1.0f, 1.5f, 0.84375f},
        {"default on half-speed time", false, {}, 0.5f, 1.0f, 0.5f},
        {"custom linear", true, {CameraBlendStyle::Linear, 1.0f}, 1.0f, 0.3f, 0.3f},
        {"custom tween ease", true, {CameraBlendStyle::Curve, 1.0f, engine::Ease::InQuad}, 1.0f, 0.5f, 0.25f},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The half-speed case leaves its time scale behind, so each case starts by restoring it.
        engine::World::Get().time().timeScale = 1.0f;
        VirtualCamera& from = Make("From", {0, 0, 0});
        world.Step(0.1f);
        // Created inactive so that its blend is in place before the brain sees it.
        VirtualCamera& to = Make("To", {10, 0, 0}, false);
        to.hasCustomBlend = c.custom;
        to.customBlend = c.blend;
        arrivals = 0;
        to.gameObject().SetActive(true);
        world.time().timeScale = c.timeScale;
        world.Step(0.1f);
        ExpectNear(Seen(), {0, 0, 0});  // the blend starts from where the view is
        EXPECT_TRUE(brain->IsBlending());
        // Advance takes unscaled time, hence the division: 1 s of game time at half speed needs 2
        // s here.
        world.Advance(c.seconds / c.timeScale, 0.1f);
        EXPECT_NEAR(Seen().x, 10.0f * c.weight, 1e-3f);
        EXPECT_EQ(brain->ActiveVirtualCamera(), &to);
        EXPECT_EQ(arrivals, 0);
        // Two more game seconds outlast even the longest blend in the table.
        world.Advance(2.0f / c.timeScale, 0.1f);
        ExpectNear(Seen(), {10, 0, 0});
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(arrivals, 1);
        // Both cameras are destroyed, not just deactivated, so that the next case's "From" is
        // reached by a cut.
        engine::Destroy(from.gameObject());
        engine::Destroy(to.gameObject());
        world.Step(0.1f);
    }
}

TEST_F(VirtualCameras, TheMostRecentlyActivatedCameraIsLiveAmongEqualPriorities) {
    VirtualCamera& a = Make("A", {1, 0, 0});
    VirtualCamera& b = Make("B", {2, 0, 0});
    world.Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);  // enabled later in the same frame

    b.gameObject().SetActive(false);
    world.Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);  // falls back to the one still enabled
    EXPECT_TRUE(brain->IsBlending());

    // Re-activating an already active camera changes nothing; re-enabling a disabled one makes it live.
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &b);

    // Priority outranks recency: A wins although B was enabled last.
    a.priority = 20;
    world.Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);

    a.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
    // Both cameras go while the view may still be between them, so the pose is sampled only after
    // this and must then hold still.
    world.Advance(0.5f, 0.1f);
    // With nothing live the view stays where it was left.
    const glm::vec3 left = Seen();
    world.Advance(0.5f, 0.1f);
    ExpectNear(Seen(), left);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(VirtualCameras, ReplacingADestroyedCameraIsACutButReplacingADeactivatedOneBlends) {
    VirtualCamera& a = Make("A", {0, 0, 0});
    world.Step(0.1f);
    VirtualCamera& b = Make("B", {5, 0, 0}, false);
    // The old camera is destroyed and the new one activated before the same Step; the brain must
    // not blend from a camera that is gone.
    engine::Destroy(a.gameObject());
    b.gameObject().SetActive(true);
    world.Step(0.1f);
    ExpectNear(Seen(), {5, 0, 0});
    EXPECT_FALSE(brain->IsBlending());

    // Destroyed a while before the next camera comes: still a cut.
    engine::Destroy(b.gameObject());
    world.Advance(1.0f, 0.1f);
    VirtualCamera& c = Make("C", {9, 0, 0});
    world.Step(0.1f);
    ExpectNear(Seen(), {9, 0, 0});

    // C is only deactivated, so D gets a blend: the first frame still shows C's x = 9 and not D's
    // -9.
    c.gameObject().SetActive(false);
    Make("D", {-9, 0, 0});
    world.Step(0.1f);
    ExpectNear(Seen(), {9, 0, 0});
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(VirtualCameras, AChangeMidBlendStartsFromTheBlendedPose) {
    Make("A", {0, 0, 0});
    world.Step(0.1f);
    Make("B", {10, 0, 0});
    world.Step(0.1f);
    // Half of the default 2 s, so the ease gives 0.5 and x = 5.
    world.Advance(1.0f, 0.1f);
    const glm::vec3 halfway = Seen();
    EXPECT_NEAR(halfway.x, 5.0f, 1e-3f);
    arrivals = 0;
    Make("C", {5, 0, 10});
    world.Step(0.1f);
    // The new blend begins at (5, 0, 0), where the view was, not at B's (10, 0, 0). Halfway to C
    // that gives (5, 0, 5); starting from B would give x = 7.5.
    ExpectNear(Seen(), halfway);
    world.Advance(1.0f, 0.1f);
    ExpectNear(Seen(), {5, 0, 5}, 1e-3f);
    world.Advance(1.0f, 0.1f);
    ExpectNear(Seen(), {5, 0, 10});
    // The arrival at A came before the reset, and the interrupted blend to B is not counted.
    EXPECT_EQ(arrivals, 1);  // only the blend that finished
}

TEST_F(VirtualCameras, FollowsATargetWithAnOffsetAndLooksAtAnother) {
    engine::GameObject& player = world.CreateObject("Player");
    player.transform().localPosition = {2, 0, 3};
    engine::GameObject& desk = world.CreateObject("Desk");
    desk.transform().localPosition = {2, 0, 9};
    VirtualCamera& follow = Make("Follow", {0, 0, 0});
    follow.follow = &player;
    follow.followOffset = {0, 4, -6};
    follow.lookAt = &desk;
    follow.lookAtOffset = {0, 1, 0};
    world.Step(0.1f);
    // Player (2, 0, 3) plus the offset (0, 4, -6). The aim point is the desk plus its offset, (2,
    // 1, 9), and subtracting the camera's position gives the direction (0, -3, 12).
    ExpectNear(Seen(), {2, 4, -3});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(0, -3, 12)));
    // Following moves the virtual camera's own transform as well, not just the view.
    ExpectNear(follow.transform().position(), {2, 4, -3});

    // Moved during the frame's updates, followed in the same frame.
    player.transform().localPosition = {-1, 0, 3};
    world.Step(0.1f);
    ExpectNear(Seen(), {-1, 4, -3});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(3, -3, 12)));

    // A destroyed target leaves the camera where it was.
    engine::Destroy(player);
    engine::Destroy(desk);
    // The second Step checks that the pose also holds on a frame that begins with both targets
    // already destroyed.
    world.Step(0.1f);
    world.Step(0.1f);
    ExpectNear(Seen(), {-1, 4, -3});
    ExpectNear(camera->transform().forward(), glm::normalize(glm::vec3(3, -3, 12)));
}

}  // namespace
