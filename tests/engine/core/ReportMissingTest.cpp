/*
 * Checks the exact warning text of ReportMissing and that it is logged once per component and
 * missing thing. Reports come both from Update, while the world steps, and from direct calls in
 * the tests. The fixture registers MissingLampProbe under a name and leaves UnnamedProbe
 * unregistered, because the class part of the message depends on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/TempAssetsFolder.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Asks for its lamp every frame, as a guard in Update would.
class MissingLampProbe : public Component {
public:
    static void Reflect(Reflector<MissingLampProbe>&) {}

protected:
    void Update() override { ReportMissing("lamp"); }
};

// Made by code only: no registered name to show.
class UnnamedProbe : public Component {};

class ReportMissingTest : public ::testing::Test {
protected:
    ReportMissingTest() {
        // The name given here is the one the warnings print between the object path and the text.
        TypeRegistry::Instance().RegisterComponent<MissingLampProbe>("MissingLampProbe");
        Log::AddSink(capture);
        // The world is made after the sink is added, so its own messages would be captured too.
        world = std::make_unique<World>(WorldSettings{assets.root(), assets.root() / "data"});
    }
    ~ReportMissingTest() override { Log::RemoveSink(capture); }

    TempAssetsFolder assets;
    std::unique_ptr<World> world;
    std::shared_ptr<CaptureLogSink> capture = std::make_shared<CaptureLogSink>();
};

TEST_F(ReportMissingTest, WarnsOncePerComponentAndWhatWithThePathAndTheClass) {
    MissingLampProbe* first = nullptr;
    MissingLampProbe* second = nullptr;
    world->BuildScene("main", [&](World& w) {
        GameObject& desk = w.CreateObject("Desk");
        first = w.CreateObject("Lamp", &desk.transform()).AddComponent<MissingLampProbe>();
        second = w.CreateObject("Shelf").AddComponent<MissingLampProbe>();
    });
    for (int frame = 0; frame < 5; ++frame) {
        world->Step(0.016f);
    }
    EXPECT_THAT(capture->Texts(LogLevel::Warning), ElementsAre("Desk/Lamp: MissingLampProbe: missing lamp",
                                                               "Shelf: MissingLampProbe: missing lamp"));

    // Something else missing on the same component is news; the lamp again is not.
    capture->Clear();
    // Of these four calls and the step after them, only the first is new for its component. The
    // second "bulb" and the three lamp reports repeat pairs already logged, and clearing the
    // capture does not make them news again.
    first->ReportMissing("bulb");
    first->ReportMissing("lamp");
    first->ReportMissing("bulb");
    second->ReportMissing("lamp");
    world->Step(0.016f);
    EXPECT_THAT(capture->Texts(LogLevel::Warning), ElementsAre("Desk/Lamp: MissingLampProbe: missing bulb"));
    EXPECT_THAT(capture->Texts(LogLevel::Error), IsEmpty());
    EXPECT_THAT(capture->Texts(LogLevel::Info), IsEmpty());
}

TEST_F(ReportMissingTest, AComponentWithoutARegisteredNameIsCalledComponent) {
    UnnamedProbe* probe = nullptr;
    world->BuildScene("main", [&](World& w) { probe = w.CreateObject("Door").AddComponent<UnnamedProbe>(); });
    // The lambda has set probe by now, since BuildScene runs it before returning. No step is
    // needed, as the warning is logged during the call.
    probe->ReportMissing("the scene transition manager");
    EXPECT_THAT(capture->Texts(LogLevel::Warning),
                ElementsAre("Door: component: missing the scene transition manager"));
}

}  // namespace
}  // namespace engine
