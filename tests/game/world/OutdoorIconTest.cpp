/*
 * Checks that a street icon faces the main camera and that a missing camera is reported once. Each
 * test picks its scene through Build, runs frames, then reads the icon's direction or the captured
 * warnings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/HeadlessRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "game/GameRegistration.h"
#include "support/GlmExpect.h"
#include "support/TempFolder.h"
#include "world/OutdoorIcon.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A street icon alone, with a main camera behind it or none.
class OutdoorIconTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so the sink added here must be removed again in the
    // destructor; otherwise it would go on collecting messages from later tests.
    OutdoorIconTest() : runner({assets.path(), data.path()}, &RegisterGame) { engine::Log::AddSink(log); }
    ~OutdoorIconTest() override { engine::Log::RemoveSink(log); }

    void Build(bool withCamera) {
        runner.world().BuildScene("Street", [&](engine::World& world) {
            if (withCamera) {
                engine::GameObject& camera = world.CreateObject("Main Camera");
                camera.tag = "MainCamera";
                camera.transform().SetPosition({3.0f, 0.0f, 0.0f});
                camera.AddComponent<engine::Camera>();
            }
            icon = &world.CreateObject("Shop Icon");
            icon->AddComponent<OutdoorIcon>();
        });
    }

    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    engine::GameObject* icon = nullptr;
};

TEST_F(OutdoorIconTest, TurnsToTheCameraEveryFrame) {
    Build(true);
    runner.Frames(2);
    // The icon stands at the origin and the camera at (3, 0, 0), so the unit direction between
    // them is (1, 0, 0).
    ExpectNear(icon->transform().forward(), {1.0f, 0.0f, 0.0f});
    EXPECT_THAT(log->Texts(engine::LogLevel::Warning), IsEmpty());
}

TEST_F(OutdoorIconTest, WithoutACameraItSaysSoOnceNotEveryFrame) {
    Build(false);
    runner.Frames(30);
    // ElementsAre with one text demands exactly one warning, so a second one within the 30 frames
    // fails.
    EXPECT_THAT(log->Texts(engine::LogLevel::Warning),
                ElementsAre("Shop Icon: OutdoorIcon: missing a camera tagged MainCamera to face"));
}

}  // namespace
