#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/View.h"

namespace {

using engine::Script;
using engine::ScriptRunner;

struct ParseCase {
    const char* text;
    const char* error;
};

TEST(ScriptParse, ReportsTheLineAndWhatIsWrong) {
    const ParseCase cases[] = {
        {"clik Canvas/Play", "t.txt:1: unknown command 'clik'"},
        {"# start\n\nwait soon", "t.txt:3: expected 'wait SECONDS', 'soon' is not a number"},
        {"wait -1", "t.txt:1: a time cannot be negative"},
        {"click", "t.txt:1: expected 'click PATH', something is missing"},
        {"click Canvas/A Canvas/B", "t.txt:1: expected 'click PATH', got too many words"},
        {"tap 270", "t.txt:1: expected 'tap X Y', something is missing"},
        {"joystick 2 0 1", "t.txt:1: a joystick direction runs from -1 to 1 on each axis"},
        {"screenshot shots/start.bmp",
         "t.txt:1: a screenshot is saved as a .png file, got 'shots/start.bmp'"},
        {"assert-text Canvas/Label \"open", "t.txt:1: a quoted text has no closing quote"},
        {"assert-text Canvas/Label \"a\" b", "t.txt:1: unexpected 'b' after the quoted text"},
        {"assert-text Canvas/Label", "t.txt:1: expected 'assert-text PATH TEXT', something is missing"},
        {"wait 1\r\nquit now", "t.txt:2: expected 'quit', got too many words"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        Script script;
        script.name = "t.txt";
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(c.text, script, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptParse, ReadsQuotedWordsAndTextToTheEndOfTheLine) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        ScriptRunner::Parse("  # comment\r\n"
                            "click \"Canvas/Coin View/Button\"\r\n"
                            "type Canvas/Name/Input Ada Lovelace  \n"
                            "assert-text Canvas/HUD/CoinText \" 0\"\n"
                            "assert-text Canvas/Label \"say \\\"hi\\\" <color=#FF0000>\"\n"
                            "joystick -1 0.5 2\n"
                            "tap 270 480\n",
                            script, error))
        << error;
    ASSERT_EQ(script.steps.size(), 6u);
    EXPECT_EQ(script.steps[0].path, "Canvas/Coin View/Button");
    EXPECT_EQ(script.steps[0].line, 2);
    EXPECT_EQ(script.steps[1].text, "Ada Lovelace");
    EXPECT_EQ(script.steps[2].text, " 0");
    EXPECT_EQ(script.steps[3].text, "say \"hi\" <color=#FF0000>");
    EXPECT_EQ(script.steps[4].point, glm::vec2(-1.0f, 0.5f));
    EXPECT_FLOAT_EQ(script.steps[4].seconds, 2.0f);
    EXPECT_EQ(script.steps[5].point, glm::vec2(270.0f, 480.0f));
}

// A screen with a button that writes a label and shows a view.
class ScriptedUi : public ::testing::Test {
protected:
    ScriptedUi() {
        using engine::test::Placement;
        engine::World& world = ui.world;
        engine::GameObject& canvas = engine::test::MakeCanvas(world, "Canvas");
        engine::Button& play = engine::test::MakeButton(world, "PlayButton", canvas, Placement{});
        engine::GameObject& labelObject = world.CreateObject("Label", &canvas.transform());
        label = labelObject.AddComponent<engine::Text>();
        label->text = "<b>Ready</b>";
        engine::GameObject& panel = world.CreateObject("Panel", &canvas.transform());
        view = panel.AddComponent<engine::View>();
        view->Hide(false);
        play.onClick.Add(play, [this] {
            label->text = "Clicked";
            view->Show(false);
        });
        world.Step(1.0f / 60.0f);
    }

    // Runs the script the way the app does: one Update before each frame.
    ScriptRunner::Status Run(const std::string& text, int maxFrames = 600) {
        Script script;
        script.name = "t.txt";
        std::string error;
        EXPECT_TRUE(ScriptRunner::Parse(text, script, error)) << error;
        runner = std::make_unique<ScriptRunner>(ui.world, script, engine::ScriptHooks{&output, {}});
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (runner->Update() != ScriptRunner::Status::Running) {
                break;
            }
            ui.world.Step(1.0f / 60.0f);
            ++frames;
        }
        return runner->status();
    }

    engine::test::UiWorld ui;
    engine::Text* label = nullptr;
    engine::View* view = nullptr;
    std::ostringstream output;
    std::unique_ptr<ScriptRunner> runner;
    int frames = 0;
};

TEST_F(ScriptedUi, ClicksAButtonAndChecksWhatItChanged) {
    const auto status =
        Run("assert-text Canvas/Label Ready\n"
            "assert-hidden Canvas/Panel\n"
            "click Canvas/PlayButton\n"
            "assert-text Canvas/Label Clicked\n"
            "assert-visible Canvas/Panel\n"
            "print-text Canvas/Label\n"
            "print-position Canvas/PlayButton\n"
            "wait 0.5\n"
            "quit\n"
            "assert-text Canvas/Label never\n");
    EXPECT_EQ(status, ScriptRunner::Status::Finished) << runner->error();
    EXPECT_TRUE(runner->quitRequested());
    EXPECT_EQ(label->text, "Clicked");
    const glm::vec3 p = ui.world.Find("Canvas/PlayButton")->transform().position();
    char position[96];
    std::snprintf(position, sizeof position, "(%.3f, %.3f, %.3f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    EXPECT_EQ(output.str(), "Canvas/Label: \"Clicked\"\nCanvas/PlayButton: " + std::string(position) + "\n");
    // One frame after the click, then half a second of game time.
    EXPECT_GE(frames, 31);
    EXPECT_LE(frames, 33);
}

TEST_F(ScriptedUi, PrintsTheFillOfAnImage) {
    ui.world.Find("Canvas/PlayButton")->GetComponent<engine::Image>()->SetFillAmount(0.25f);
    EXPECT_EQ(Run("print-fill Canvas/PlayButton\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(output.str(), "Canvas/PlayButton: 0.250\n");
}

TEST_F(ScriptedUi, StopsAtTheFirstFailingLine) {
    const ParseCase cases[] = {
        {"wait 0\nclick Canvas/Play", "t.txt:2: no object at path 'Canvas/Play'"},
        {"assert-text Canvas/Label \"Nope\"",
         "t.txt:1: assert-text 'Canvas/Label': expected \"Nope\", got \"Ready\""},
        {"\nassert-visible Canvas/Panel", "t.txt:2: 'Canvas/Panel' is hidden, expected it visible"},
        {"assert-hidden Canvas", "t.txt:1: 'Canvas' is visible, expected it hidden"},
        {"print-text Canvas/Panel", "t.txt:1: 'Canvas/Panel' shows no text"},
        {"print-fill Canvas/Label", "t.txt:1: 'Canvas/Label' has no image"},
        {"screenshot shots/a.png", "t.txt:1: screenshot needs a window (this run is headless)"},
        {"joystick 1 0 1", "t.txt:1: there is no active joystick to hold"},
        {"click Canvas/Label",
         "t.txt:1: cannot click 'Canvas/Label': 'Canvas/Label' has no button or input field to click"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(c.text), ScriptRunner::Status::Failed);
        EXPECT_EQ(runner->error(), c.error);
        EXPECT_EQ(runner->Update(), ScriptRunner::Status::Failed);  // stays stopped
    }
}

TEST_F(ScriptedUi, TapPressesAndReleasesOnAScreenPoint) {
    // The button sits in the middle of the 1080 x 1920 screen.
    EXPECT_EQ(Run("tap 540 960\nassert-text Canvas/Label Clicked\nassert-visible Canvas/Panel"),
              ScriptRunner::Status::Finished)
        << runner->error();
    EXPECT_EQ(frames, 2);
}

}  // namespace
