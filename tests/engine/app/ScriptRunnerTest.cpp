/*
 * Checks a small line-based script language that drives a game's UI: parsing text into steps or
 * one worded error, then carrying the steps out on a live world. The fixture builds a canvas with
 * a button, a label and a hidden view, and its helper alternates a runner update with a world step
 * until the runner stops or a frame cap is reached. Results are read from the status, the error,
 * the printed output, the frame count and components that record the pointer or joystick. World,
 * recorders and frame count last for a whole test, so a second script starts from what the first
 * left.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/View.h"

namespace {

using engine::Script;
using engine::ScriptRunner;

// A script and the message it must stop with. The tables of run-time failures use it too, and the
// one for tap-object compares the message as a prefix.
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
        {"press 10", "t.txt:1: expected 'press X Y', something is missing"},
        {"release 10 y", "t.txt:1: expected 'release X Y', 'y' is not a number"},
        {"drag 0 0 10 10", "t.txt:1: expected 'drag X1 Y1 X2 Y2 SECONDS', something is missing"},
        {"drag 0 0 10 10 -2", "t.txt:1: a time cannot be negative"},
        {"tap-object", "t.txt:1: expected 'tap-object PATH', something is missing"},
        {"wait-until Canvas/Panel shown 1",
         "t.txt:1: expected 'wait-until PATH visible|hidden SECONDS', 'shown' is neither visible nor hidden"},
        {"wait-until Canvas/Panel visible",
         "t.txt:1: expected 'wait-until PATH visible|hidden SECONDS', something is missing"},
    };
    for (const ParseCase& c : cases) {
        // The expectations in the loop share their source lines, so the trace is what tells which
        // script failed.
        SCOPED_TRACE(c.text);
        Script script;
        // Set before parsing, because the expected messages start with this name.
        script.name = "t.txt";
        std::string error;
        EXPECT_FALSE(ScriptRunner::Parse(c.text, script, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScriptParse, ReadsQuotedWordsAndTextToTheEndOfTheLine) {
    Script script;
    std::string error;
    // An assertion that ends the test, like the size check after it, since the indexing below
    // would run past the end of a shorter list.
    ASSERT_TRUE(
        ScriptRunner::Parse("  # comment\r\n"
                            "click \"Canvas/Coin View/Button\"\r\n"
                            "type Canvas/Name/Input Ada Lovelace  \n"
                            "assert-text Canvas/HUD/CoinText \" 0\"\n"
                            "assert-text Canvas/Label \"say \\\"hi\\\" <color=#FF0000>\"\n"
                            "joystick -1 0.5 2\n"
                            "tap 270 480\n"
                            "drag 10 20 30 40 1.5\n"
                            "wait-until \"Canvas/Coin View\" hidden 3\n",
                            script, error))
        << error;
    ASSERT_EQ(script.steps.size(), 8u);
    EXPECT_EQ(script.steps[0].path, "Canvas/Coin View/Button");
    EXPECT_EQ(script.steps[0].line, 2);
    // Unquoted text keeps its inner space and loses the blanks at the end of the line; the quoted
    // " 0" in the next step keeps its leading one.
    EXPECT_EQ(script.steps[1].text, "Ada Lovelace");
    EXPECT_EQ(script.steps[2].text, " 0");
    // Inside quotes a backslash before a quote gives the quote itself, and a # does not start a
    // comment.
    EXPECT_EQ(script.steps[3].text, "say \"hi\" <color=#FF0000>");
    // The joystick keeps its direction in the same field that holds the screen point of a tap.
    // Both values are exact in binary, so plain equality is enough.
    EXPECT_EQ(script.steps[4].point, glm::vec2(-1.0f, 0.5f));
    EXPECT_FLOAT_EQ(script.steps[4].seconds, 2.0f);
    EXPECT_EQ(script.steps[5].point, glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(script.steps[6].point, glm::vec2(10.0f, 20.0f));
    // A drag is the step that needs two points: it starts at point and ends at to.
    EXPECT_EQ(script.steps[6].to, glm::vec2(30.0f, 40.0f));
    EXPECT_FLOAT_EQ(script.steps[6].seconds, 1.5f);
    EXPECT_EQ(script.steps[7].path, "Canvas/Coin View");
    EXPECT_FALSE(script.steps[7].visible);
    EXPECT_FLOAT_EQ(script.steps[7].seconds, 3.0f);
}

// Where the pointer was on each frame it was held, and where it came up.
class PointerTrace : public engine::Component {
public:
    // One entry for each frame the pointer is down, so the size is also the length of the hold in
    // frames.
    std::vector<glm::vec2> held;
    std::vector<glm::vec2> releases;

protected:
    // The two states are read apart because the frame of the release no longer counts as held: a
    // tap leaves one entry in each list.
    void Update() override {
        if (engine::Input::GetPointer()) {
            held.push_back(engine::Input::pointerPosition());
        }
        if (engine::Input::GetPointerUp()) {
            releases.push_back(engine::Input::pointerPosition());
        }
    }
};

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
        // The tags are there on purpose: the scripts expect plain "Ready", so a text check has to
        // compare what is shown, not the markup.
        label->text = "<b>Ready</b>";
        engine::GameObject& panel = world.CreateObject("Panel", &canvas.transform());
        view = panel.AddComponent<engine::View>();
        // Starts hidden, so that finding it visible later proves the click handler ran.
        view->Hide(false);
        play.onClick.Add(play, [this] {
            label->text = "Clicked";
            view->Show(false);
        });
        trace = world.CreateObject("Trace").AddComponent<PointerTrace>();
        // One frame passes before any script starts. It is not counted, since the counter goes up
        // in Run alone.
        world.Step(1.0f / 60.0f);
    }

    // Runs the script the way the app does: one Update before each frame.
    ScriptRunner::Status Run(const std::string& text, int maxFrames = 600) {
        // Parses the text, puts a new runner in place of the last one and returns its final
        // status. At the default cap of 600 frames, ten seconds of game time, a stuck script comes
        // back as Running and fails the caller's check instead of hanging the test.
        Script script;
        script.name = "t.txt";
        std::string error;
        // The fatal ASSERT form needs a function returning void, so after a parse error this goes
        // on to run whatever the script holds.
        EXPECT_TRUE(ScriptRunner::Parse(text, script, error)) << error;
        // Kept in a member so that a test can read the error or call Update again after Run
        // returns. The second hook is left empty; here a screenshot line is expected to be refused
        // as headless.
        runner = std::make_unique<ScriptRunner>(ui.world, script, engine::ScriptHooks{&output, {}});
        for (int frame = 0; frame < maxFrames; ++frame) {
            // Leaving before the step means the update that ends the script adds no frame: a
            // script of checks alone finishes with the count at 0.
            if (runner->Update() != ScriptRunner::Status::Running) {
                break;
            }
            ui.world.Step(1.0f / 60.0f);
            ++frames;
        }
        return runner->status();
    }

    // Declared before the output and the runner, so it is destroyed after them: the runner was
    // given both the world and the stream.
    engine::test::UiWorld ui;
    engine::Text* label = nullptr;
    engine::View* view = nullptr;
    PointerTrace* trace = nullptr;
    std::ostringstream output;
    std::unique_ptr<ScriptRunner> runner;
    // Adds up over all runs in a test and is not reset, so an exact check is meaningful after the
    // first run, or after runs that took no frame.
    int frames = 0;
};

TEST_F(ScriptedUi, ClicksAButtonAndChecksWhatItChanged) {
    // The line after quit would fail if it ran, as the label never reads "never"; finishing proves
    // that quit ends the script there.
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
    // The expected text is built from the live transform with three decimals, so moving the button
    // in the fixture does not break the test.
    const glm::vec3 p = ui.world.Find("Canvas/PlayButton")->transform().position();
    char position[96];
    std::snprintf(position, sizeof position, "(%.3f, %.3f, %.3f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    EXPECT_EQ(output.str(), "Canvas/Label: \"Clicked\"\nCanvas/PlayButton: " + std::string(position) + "\n");
    // One frame after the click, then half a second of game time.
    EXPECT_GE(frames, 31);
    // 1 + 0.5 x 60 = 31 frames; the two to spare leave room for rounding in the summed frame
    // times.
    EXPECT_LE(frames, 33);
}

// A plain click fails both on a label without a button and on a path that does not exist, as the
// failure table below shows. Here both are skipped, and the last click proves that a real button
// is still pressed.
TEST_F(ScriptedUi, TryClickPressesWhatCanBePressedAndPassesOverTheRest) {
    const auto status =
        Run("try-click Canvas/Label\n"
            "try-click Canvas/Nowhere\n"
            "assert-text Canvas/Label Ready\n"
            "try-click Canvas/PlayButton\n"
            "assert-text Canvas/Label Clicked\n");
    EXPECT_EQ(status, ScriptRunner::Status::Finished) << runner->error();
}

TEST_F(ScriptedUi, PrintsTheFillOfAnImage) {
    ui.world.Find("Canvas/PlayButton")->GetComponent<engine::Image>()->SetFillAmount(0.25f);
    EXPECT_EQ(Run("print-fill Canvas/PlayButton\n"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_EQ(output.str(), "Canvas/PlayButton: 0.250\n");
}

TEST_F(ScriptedUi, StopsAtTheFirstFailingLine) {
    // All rows run on one world, so a new row must leave the label at "Ready" and the panel
    // hidden. Two rows differ on a missing object: waiting for it to be hidden fails at once,
    // while waiting for it to be visible uses up its time first, since the object may still
    // appear.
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
        {"wait-until Canvas/Nowhere hidden 1", "t.txt:1: no object at path 'Canvas/Nowhere'"},
        {"wait-until Canvas/Later visible 0.1", "t.txt:1: no object at path 'Canvas/Later' after 0.1 s"},
        {"wait-until Canvas/Label hidden 0.2",
         "t.txt:1: 'Canvas/Label' is still visible after 0.2 s, expected it hidden"},
        {"tap-object Canvas/Nowhere", "t.txt:1: no object at path 'Canvas/Nowhere'"},
        {"tap-object Canvas/Label",
         "t.txt:1: cannot tap 'Canvas/Label': there is no camera to see it through"},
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
    // One frame for the press and one for the release; the checks that follow take none.
    EXPECT_EQ(frames, 2);
}

TEST_F(ScriptedUi, PressAndReleaseMakeAClickOnlyOnTheSameButton) {
    EXPECT_EQ(Run("press 540 960\nassert-text Canvas/Label Ready\nrelease 540 960\n"
                  "assert-text Canvas/Label Clicked"),
              ScriptRunner::Status::Finished)
        << runner->error();
    EXPECT_EQ(frames, 2) << "a frame after each";
    // Put back by hand, because the first run's click changed it and the second run uses the same
    // world.
    label->text = "Ready";
    EXPECT_EQ(Run("press 540 960\nrelease 100 100\nassert-text Canvas/Label Ready"),
              ScriptRunner::Status::Finished)
        << "released off the button: " << runner->error();
    // The last entry, as the release of the first run is still in the list.
    EXPECT_EQ(trace->releases.back(), glm::vec2(100, 100));
}

TEST_F(ScriptedUi, DragHoldsThePointerAndMovesItEveryFrameOfGameTime) {
    ASSERT_EQ(Run("drag 100 200 700 500 0.5"), ScriptRunner::Status::Finished) << runner->error();
    ASSERT_GE(trace->held.size(), 30u) << "half a second of frames, held";
    // 0.5 s x 60 is 30 frames, with two to spare for rounding.
    EXPECT_LE(trace->held.size(), 32u);
    EXPECT_EQ(trace->held.front(), glm::vec2(100, 200));
    for (size_t i = 1; i < trace->held.size(); ++i) {
        // Strictly greater: a frame that repeated the last position would fail here.
        EXPECT_GT(trace->held[i].x, trace->held[i - 1].x) << "moved on frame " << i;
        // On the straight line between the two points.
        EXPECT_NEAR(trace->held[i].y - 200.0f, (trace->held[i].x - 100.0f) * 0.5f, 1e-2f);
    }
    // Compared exactly and as a whole list: a single release, on the end point itself and not
    // merely near it.
    EXPECT_EQ(trace->releases, std::vector<glm::vec2>{glm::vec2(700, 500)});
}

TEST_F(ScriptedUi, TapObjectTapsWhereTheMainCameraSeesIt) {
    engine::World& world = ui.world;
    // Left at the origin and unturned, it looks along +z, which puts "Ahead" in the middle of the
    // screen. It has no MainCamera tag, so it serves as the main camera for want of a tagged one.
    world.CreateObject("Eye").AddComponent<engine::Camera>();
    const auto place = [&](const char* name, glm::vec3 position) {
        world.CreateObject(name).transform().SetPosition(position);
    };
    place("Ahead", {0, 0, 5});
    place("Behind", {0, 0, -5});
    // 100 to the side at a depth of 5 is about 87 degrees off the view direction, far outside the
    // picture.
    place("Aside", {100, 0, 5});
    ASSERT_EQ(Run("tap-object Ahead"), ScriptRunner::Status::Finished) << runner->error();
    const glm::vec2 middle = glm::vec2(world.screenSize) * 0.5f;
    ASSERT_EQ(trace->held.size(), 1u) << "down one frame, up the next";
    EXPECT_NEAR(trace->held[0].x, middle.x, 1e-2f);
    EXPECT_NEAR(trace->held[0].y, middle.y, 1e-2f);
    EXPECT_EQ(trace->releases.size(), 1u);

    // An inactive object is skipped and the script still finishes, unlike a path where nothing
    // exists, which is an error.
    world.Find("Ahead")->SetActive(false);
    EXPECT_EQ(Run("tap-object Ahead"), ScriptRunner::Status::Finished) << "passed over while not in play";
    EXPECT_EQ(trace->held.size(), 1u) << "no second tap";

    const ParseCase cases[] = {
        {"tap-object Behind",
         "t.txt:1: cannot tap 'Behind': it is behind the main camera or nearer than its near plane"},
        {"tap-object Aside", "t.txt:1: cannot tap 'Aside': the main camera sees it off screen at"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(c.text), ScriptRunner::Status::Failed);
        // A prefix check, because the message for "Aside" goes on with the screen position, which
        // the table leaves out.
        EXPECT_TRUE(runner->error().starts_with(c.error)) << runner->error();
    }
}

TEST_F(ScriptedUi, WaitUntilGoesOnAsSoonAsTheViewShows) {
    // Timed before the run starts, as game time moves on only while Run steps the world. 0.5 s is
    // about 30 frames, against 120 for the full two seconds.
    view->Invoke("ShowLater", 0.5f, [this] { view->Show(false); });
    EXPECT_EQ(Run("wait-until Canvas/Panel visible 2\nassert-visible Canvas/Panel"),
              ScriptRunner::Status::Finished)
        << runner->error();
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32) << "it does not wait the whole two seconds";

    view->Invoke("HideLater", 0.2f, [this] { view->Hide(false); });
    EXPECT_EQ(Run("wait-until Canvas/Panel hidden 1"), ScriptRunner::Status::Finished) << runner->error();
    // Due after 0.5 s, so the 0.2 s limit below runs out while the panel is still hidden.
    view->Invoke("ShowLater", 0.5f, [this] { view->Show(false); });
    EXPECT_EQ(Run("wait-until Canvas/Panel visible 0.2"), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner->error(), "t.txt:1: 'Canvas/Panel' is still hidden after 0.2 s, expected it visible");
}

}  // namespace

namespace {

// Reads the joystick each frame, as the character's movement does.
class StickTrace : public engine::Component {
public:
    // Must be set before the next world step, since Update reads it without a check.
    engine::Joystick* stick = nullptr;
    std::vector<glm::vec2> directions;

protected:
    void Update() override { directions.push_back(stick->Direction()); }
};

TEST_F(ScriptedUi, FollowSteersTheJoystickTowardTheFloorUnderAnIcon) {
    engine::World& world = ui.world;
    // Looking straight down on the walker: screen right is +x on the floor, screen up is +z.
    engine::GameObject& eye = world.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 10, 0});
    // A quarter turn about x tips the +z view direction down to -y. With the eye 10 above the
    // origin, the walker is seen in the middle of the screen.
    eye.transform().localRotation = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
    // Nothing moves this object, so it stays at the origin and the wanted direction is the same
    // throughout a run.
    world.CreateObject("Walker");
    engine::GameObject& canvas = *world.Find("Canvas");
    engine::GameObject& stickObject = world.CreateObject("Stick", &canvas.transform());
    stickObject.AddComponent<engine::RectTransform>();
    auto* sticks = world.CreateObject("Stick Trace").AddComponent<StickTrace>();
    sticks->stick = stickObject.AddComponent<engine::Joystick>();
    engine::GameObject& icon = world.CreateObject("Icon", &canvas.transform());
    auto* layout = icon.AddComponent<engine::RectTransform>();
    // The icon draws nothing itself; its picture is this child. That lets the test hide the
    // picture further down while the icon object stays active.
    engine::GameObject& arrow = world.CreateObject("Arrow", &icon.transform());
    arrow.AddComponent<engine::RectTransform>();
    arrow.AddComponent<engine::Image>();
    world.Step(1.0f / 60.0f);
    const glm::vec2 middle = glm::vec2(world.screenSize) * 0.5f;

    // The wanted direction is the offset from the middle scaled to length 1: (-300, 300) is about
    // 424.26 long, which gives -0.7071 and 0.7071.
    const struct {
        glm::vec2 screenOffset;
        glm::vec2 way;
    } cases[] = {{{300, 0}, {1, 0}}, {{0, -300}, {0, -1}}, {{-300, 300}, {-0.7071f, 0.7071f}}};
    for (const auto& c : cases) {
        layout->SetScreenPosition(middle + c.screenOffset);
        // Cleared so that the first entry belongs to this run and not to the frames before it.
        sticks->directions.clear();
        ASSERT_EQ(Run("follow Walker Canvas/Icon 0 0.1"), ScriptRunner::Status::Finished) << runner->error();
        ASSERT_FALSE(sticks->directions.empty());
        EXPECT_NEAR(sticks->directions.front().x, c.way.x, 1e-3f);
        EXPECT_NEAR(sticks->directions.front().y, c.way.y, 1e-3f);
        EXPECT_EQ(sticks->stick->Direction(), glm::vec2(0.0f)) << "let go at the end";
    }

    // A card of the game over the joystick is walked around; an overlay above the game's canvas (an
    // advert) ends the walk: a thumb could not steer through it.
    engine::GameObject& card = world.CreateObject("Card", &canvas.transform());
    card.AddComponent<engine::RectTransform>()->sizeDelta = {2000, 2000};
    card.AddComponent<engine::Image>();
    sticks->directions.clear();
    ASSERT_EQ(Run("follow Walker Canvas/Icon 0 0.2"), ScriptRunner::Status::Finished) << runner->error();
    // 0.2 s is 12 frames, so at least 11 records mean the card did not cut the walk short.
    EXPECT_GE(sticks->directions.size(), 11u);
    card.SetActive(false);
    engine::GameObject& cover = world.CreateObject("Advert");
    cover.AddComponent<engine::Canvas>()->sortingOrder = 1000;
    auto* coverLayout = cover.AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 stretch the overlay over its whole canvas, joystick included.
    coverLayout->anchorMin = {0, 0};
    coverLayout->anchorMax = {1, 1};
    cover.AddComponent<engine::Image>();
    cover.SetActive(false);
    // The overlay comes up after about 6 frames of a walk that could last 300, so at most 20
    // records show that it ended the walk.
    sticks->Invoke("Cover", 0.1f, [&cover] { cover.SetActive(true); });
    sticks->directions.clear();
    ASSERT_EQ(Run("follow Walker Canvas/Icon 0 5"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_LE(sticks->directions.size(), 20u);
    // Taken away again, or the next walk could end because of the overlay and not because of the
    // hidden icon.
    cover.SetActive(false);

    // The icon put away mid-walk ends the walk; a hidden or missing icon cannot be followed.
    sticks->directions.clear();
    sticks->Invoke("Hide", 0.1f, [&arrow] { arrow.SetActive(false); });
    ASSERT_EQ(Run("follow Walker Canvas/Icon 0 5"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_LE(sticks->directions.size(), 20u);
    // The first row relies on the arrow still being off from the walk above.
    const ParseCase failures[] = {
        {"follow Walker Canvas/Icon 0 1", "t.txt:1: cannot follow 'Canvas/Icon': the icon is not shown"},
        {"follow Walker Canvas/Nowhere 0 1",
         "t.txt:1: cannot follow 'Canvas/Nowhere': no icon on a canvas has that path"},
        {"follow Nobody Canvas/Icon 0 1", "t.txt:1: no object at path 'Nobody'"},
    };
    for (const ParseCase& c : failures) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(c.text), ScriptRunner::Status::Failed);
        EXPECT_EQ(runner->error(), c.error);
    }
}

}  // namespace

namespace {

TEST_F(ScriptedUi, WaitClickableWaitsOnlyForACardThatIsUp) {
    // Not up: nothing to wait for.
    EXPECT_EQ(Run("wait-clickable Canvas/Panel 5"), ScriptRunner::Status::Finished) << runner->error();
    // No frame at all, which also keeps the range below valid, since the count carries over to the
    // next run.
    EXPECT_EQ(frames, 0);
    // Up but locked: waits until it unlocks.
    engine::Button& play = *ui.world.Find("Canvas/PlayButton")->GetComponent<engine::Button>();
    play.interactable = false;
    trace->Invoke("Unlock", 0.5f, [&play] { play.interactable = true; });
    EXPECT_EQ(Run("wait-clickable Canvas/PlayButton 2"), ScriptRunner::Status::Finished) << runner->error();
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32);
    // Locked again with no timer to unlock it, so the wait has to run out of time.
    play.interactable = false;
    EXPECT_EQ(Run("wait-clickable Canvas/PlayButton 0.2"), ScriptRunner::Status::Failed);
    // A prefix check: the message goes on after the colon with a reason that is not compared here.
    EXPECT_TRUE(
        runner->error().starts_with("t.txt:1: 'Canvas/PlayButton' still cannot be clicked after 0.2 s: "))
        << runner->error();
}

}  // namespace
