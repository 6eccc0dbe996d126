/*
 * Checks what reaches the log when a component keeps reporting the same missing thing. LampUser
 * calls ReportMissing from Update, so stepping the world repeats the report frame after frame, and
 * the tests count the warnings that a capture sink collected. A report is expected once per
 * component and text, prefixed with the object's path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../data/TempAssetsFolder.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A guard that meets its missing lamp on every frame.
class LampUser : public Component {
public:
    std::string missing = "lamp";

protected:
    void Update() override { ReportMissing(missing); }
};

class MissingCollaboratorTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the sink exists when it is added and the
    // world is already built. The destructor removes the same sink, so later tests do not log into
    // it.
    MissingCollaboratorTest() { Log::AddSink(capture); }
    ~MissingCollaboratorTest() override { Log::RemoveSink(capture); }

    TempAssetsFolder assets;
    World world{WorldSettings{assets.root(), assets.root() / "data"}};
    std::shared_ptr<CaptureLogSink> capture = std::make_shared<CaptureLogSink>();
};

TEST_F(MissingCollaboratorTest, SaidOnceAsAWarningWithThePathHoweverManyFramesMeetIt) {
    world.BuildScene("main", [](World& w) {
        GameObject& room = w.CreateObject("Room");
        w.CreateObject("Desk", &room.transform()).AddComponent<LampUser>();
    });
    // Five frames give five reports of the same text; one warning is expected from them.
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(1.0f / 60.0f);
    }

    const auto warnings = capture->Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], AllOf(StartsWith("Room/Desk: "), EndsWith("missing lamp")));
    EXPECT_THAT(capture->Texts(LogLevel::Error), IsEmpty());
    EXPECT_THAT(capture->Texts(LogLevel::Info), IsEmpty());
}

TEST_F(MissingCollaboratorTest, EachComponentAndEachMissingThingIsSaidOnItsOwn) {
    LampUser* first = nullptr;
    world.BuildScene("main", [&](World& w) {
        first = w.CreateObject("First").AddComponent<LampUser>();
        w.CreateObject("Second").AddComponent<LampUser>();
    });
    world.Step(1.0f / 60.0f);
    first->missing = "chair";
    world.Step(1.0f / 60.0f);
    // Going back to "lamp" must stay silent, because First already reported it in the first frame.
    // The total is two lamps from that frame plus one chair, so 3.
    first->missing = "lamp";
    world.Step(1.0f / 60.0f);

    const auto warnings = capture->Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings, ElementsAre(AllOf(StartsWith("First: "), EndsWith("missing lamp")),
                                      AllOf(StartsWith("Second: "), EndsWith("missing lamp")),
                                      AllOf(StartsWith("First: "), EndsWith("missing chair"))));
}

}  // namespace
}  // namespace engine
