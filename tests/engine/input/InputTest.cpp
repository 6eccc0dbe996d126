/*
 * Feeds pointer, key, text and stick input into a world's Input service by hand and checks what
 * game code reads back. In the frame tests, events go in between steps. World::Step then runs the
 * probe's Update, which copies the static Input queries into a new Seen record, and the fixture
 * hands back the newest one. Some tests also look at the service's queue of pointer events before
 * any step. The direction test never steps: it asks for the direction straight after setting keys
 * and stick.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine::test {
namespace {

// What game code saw of the input in each frame's Update.
struct Seen {
    bool down = false;
    bool held = false;
    bool up = false;
    bool keyDown = false;
    bool key = false;
};

class InputProbe : public Component {
public:
    std::vector<Seen> frames;

protected:
    // Sampling happens inside Update because that is when game code reads input. Each Update
    // appends one record, so the last one belongs to the latest step.
    void Update() override {
        frames.push_back({Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(),
                          Input::GetKeyDown(Key::Space), Input::GetKey(Key::Space)});
    }
};

class InputFrames : public ::testing::Test {
protected:
    InputFrames() : world(WorldSettings{}) { probe = world.CreateObject("Probe").AddComponent<InputProbe>(); }
    Input& input() { return world.Service<Input>(); }
    // The reference points into the probe's vector, which the next step may reallocate. Callers
    // therefore copy the result into a Seen, or read one field at once, before stepping again.
    const Seen& Step() {
        world.Step(1.0f / 60.0f);
        return probe->frames.back();
    }

    World world;
    InputProbe* probe = nullptr;
};

TEST_F(InputFrames, EdgesLastOneFrameAndHeldStatesLastUntilReleased) {
    input().PointerDown({10, 20});
    input().KeyDown(Key::Space);
    Seen seen = Step();
    EXPECT_TRUE(seen.down && seen.held && !seen.up);
    EXPECT_TRUE(seen.keyDown && seen.key);

    // Nobody called BeginFrame: the edges still end with their frame.
    seen = Step();
    EXPECT_TRUE(!seen.down && seen.held && !seen.up);
    EXPECT_TRUE(!seen.keyDown && seen.key);

    // A key already held gives no second edge.
    input().KeyDown(Key::Space);
    EXPECT_FALSE(Step().keyDown);

    input().PointerMove({30, 40});
    input().PointerUp({30, 40});
    input().KeyUp(Key::Space);
    seen = Step();
    EXPECT_TRUE(!seen.down && !seen.held && seen.up);
    EXPECT_FALSE(seen.key);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 40));
    EXPECT_FALSE(Step().up);
}

TEST_F(InputFrames, BeginFrameClearsEdgesButNotWhatIsHeld) {
    input().PointerDown({1, 1});
    input().KeyDown(Key::Space);
    input().TextTyped("a");
    // Called after the events, this wipes their edges, the typed text and the pointer queue before
    // Update can see them. A loop that calls it must do so before feeding in the frame's events.
    input().BeginFrame();
    const Seen seen = Step();
    EXPECT_FALSE(seen.down);
    EXPECT_FALSE(seen.keyDown);
    EXPECT_TRUE(seen.held);
    EXPECT_TRUE(seen.key);
    EXPECT_TRUE(input().typedText().empty());
    EXPECT_TRUE(input().pointerEvents().empty());
}

TEST_F(InputFrames, ATapWithinOneFrameKeepsBothEdgesInOrder) {
    input().PointerDown({5, 5});
    input().PointerUp({6, 5});
    // A release with nothing held is not an event.
    input().PointerUp({7, 5});
    ASSERT_EQ(input().pointerEvents().size(), 2u);
    EXPECT_EQ(input().pointerEvents()[0].phase, Input::PointerPhase::Down);
    EXPECT_EQ(input().pointerEvents()[1].phase, Input::PointerPhase::Up);
    const Seen seen = Step();
    // Held is already false by the time Update runs, so code that polls only the held state would
    // miss such a quick tap.
    EXPECT_TRUE(seen.down && seen.up && !seen.held);
}

TEST_F(InputFrames, ASecondPressWithoutAReleaseReleasesTheFirst) {
    input().PointerDown({5, 5});
    input().PointerDown({50, 50});
    const auto& events = input().pointerEvents();
    // Two calls give three events: down at (5, 5), an added release at that same place, then down
    // at (50, 50).
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].phase, Input::PointerPhase::Up);
    EXPECT_EQ(events[1].position, glm::vec2(5, 5));
    EXPECT_EQ(events[2].position, glm::vec2(50, 50));
}

TEST(InputDirection, KeysAndStickMakeOneDirectionNeverLongerThanOne) {
    // W and D add up to (1, 1), of length 1.414, which is scaled to 0.7071 on each axis. The stick
    // at (0.5, -0.25) is shorter than one and passes unchanged. Opposite keys cancel, and two keys
    // for the same way count no more than one.
    const struct {
        std::vector<Key> keys;
        glm::vec2 stick;
        glm::vec2 expected;
    } cases[] = {
        {{Key::Right}, {0, 0}, {1, 0}},
        {{Key::A}, {0, 0}, {-1, 0}},
        {{Key::Up}, {0, 0}, {0, 1}},
        {{Key::S}, {0, 0}, {0, -1}},
        {{Key::W, Key::D}, {0, 0}, {0.70710678f, 0.70710678f}},
        {{Key::Left, Key::Right}, {0, 0}, {0, 0}},
        {{Key::Right, Key::D}, {0, 0}, {1, 0}},
        {{}, {0.5f, -0.25f}, {0.5f, -0.25f}},
        {{}, {3.0f, 0.0f}, {1, 0}},  // out-of-range stick values are clamped
        {{Key::Right}, {0.0f, 1.0f}, {0.70710678f, 0.70710678f}},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps keys held in one case from leaking into the next.
        World fresh(WorldSettings{});
        Input& in = fresh.Service<Input>();
        for (const Key key : c.keys) {
            in.KeyDown(key);
        }
        in.SetGamepadStick(c.stick);
        const glm::vec2 direction = Input::KeyboardDirection();
        EXPECT_NEAR(direction.x, c.expected.x, 1e-5f) << c.keys.size() << " keys, stick " << c.stick.x;
        EXPECT_NEAR(direction.y, c.expected.y, 1e-5f) << c.keys.size() << " keys, stick " << c.stick.x;
    }
}

}  // namespace
}  // namespace engine::test
