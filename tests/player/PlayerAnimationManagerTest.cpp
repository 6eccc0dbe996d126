/*
 * A table of draws pins which gesture a bubble gets: a draw up to and including 0.5 picks the
 * second gesture, anything above it the first, so 0.5 gives "happy 2" and 0.51 "happy 1".
 */
#include <gtest/gtest.h>

#include "player/PlayerAnimationManager.h"

namespace {

TEST(PlayerMoodGesture, AGoodBubbleCheersAndABadOneSulksByTheDraw) {
    struct Case {
        BubbleType bubble;
        float draw;
        const char* gesture;
    };
    const Case cases[] = {
        {BubbleType::Green, 0.0f, "happy 2"},  {BubbleType::Green, 0.5f, "happy 2"},
        {BubbleType::Green, 0.51f, "happy 1"}, {BubbleType::Green, 1.0f, "happy 1"},
        {BubbleType::Red, 0.5f, "sad 2"},      {BubbleType::Red, 0.51f, "sad 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerAnimationManager::GetFellingName(c.bubble, c.draw), c.gesture) << c.draw;
    }
}

}  // namespace
