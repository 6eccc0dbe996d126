#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenService.h"
#include "support/TempFolder.h"

namespace {

class Holder : public engine::Component {
public:
    float value = 0.0f;
};

// Tweens run on the world's clock, after the frame's updates, and die with their owner.
TEST(TweenService, StepsOnTheWorldClockAndDiesWithItsOwner) {
    TempFolder folder;
    engine::World world({folder.path(), folder.path()});
    auto* holder = world.CreateObject("Holder").AddComponent<Holder>();
    engine::Ref<Holder> target(holder);
    bool completed = false;
    engine::Tweens::Manager()
        .To(
            target, [target] { return target->value; }, [target](float v) { target->value = v; }, 10.0f, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([&] { completed = true; });

    world.time().timeScale = 0.5f;
    world.Step(0.1f);  // the first update reads the start value and plays this frame's 0.05 s
    EXPECT_NEAR(holder->value, 0.5f, 1e-4f);
    world.time().timeScale = 1.0f;
    world.Step(0.25f);
    EXPECT_NEAR(holder->value, 3.0f, 1e-4f);

    engine::Destroy(holder->gameObject());
    world.Step(0.1f);
    world.Step(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::Tweens::Manager().ActiveCount(), 0);
}

}  // namespace
