/*
 * Checks that changes made through the static Preferences functions reach the next World built on
 * the same data folder.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "support/TempFolder.h"

namespace {

TEST(Preferences, ChangesAreOnDiskForTheNextRun) {
    TempFolder data;
    {
        // The block ends this World before the next is built. No save is requested, so the changes
        // must be written without one.
        engine::World world({data.path(), data.path()});
        EXPECT_EQ(engine::Preferences::GetInt("level_count", 7), 7);
        engine::Preferences::SetInt("level_count", 3);
        engine::Preferences::SetInt("other", 1);
        engine::Preferences::DeleteKey("other");
    }
    engine::World world({data.path(), data.path()});
    EXPECT_EQ(engine::Preferences::GetInt("level_count"), 3);
    EXPECT_FALSE(engine::Preferences::HasKey("other"));
}

}  // namespace
