/*
 * Checks a mini game in which clips are dealt to a timeline and to a row of buttons, and tapping a
 * button of the right type fills the waiting slot. One fixture builds the scene in code: Start
 * wires slots, buttons, manager and registry together and begins a game, and taps then travel from
 * a button through the registry to the manager. Results are read back from slot pictures, shine
 * effects, recorded haptics and a captured log. A second fixture writes scenes to disk to see
 * which clip, button and slot counts the loader accepts. The last test plays the authored scene by
 * clicking button paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/PcFixSo.h"
#include "core/ReferenceManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/View.h"
#include "game/GameRegistration.h"
#include "production/EditVideoGameManager.h"
#include "production/EditVideoReferences.h"
#include "production/MiniGameManager.h"
#include "production/VideoContentButton.h"
#include "production/VideoEditSo.h"
#include "production/VideoTimeline.h"
#include "support/DirectorScene.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "support/TutorialFixture.h"

namespace {

using engine::HapticPreset;
using ::testing::HasSubstr;
using Type = VideoContentType;

// Each clip gets pictures of its own, so a test can tell which clip a button or a slot shows.
struct ClipPictures {
    // A clip's button shows this picture. The other two belong to its timeline slot, which shows
    // `empty` after the deal and `full` once the slot has been matched.
    engine::Sprite button;
    engine::Sprite empty;
    engine::Sprite full;
};

// The editing game built in code: the registry, the director with the game's manager on its object,
// and an edit screen with one slot and one button per clip. The view hides at once, so its hide is
// seen within the tap that ends the game.
class EditingGameTest : public ::testing::Test {
protected:
    EditingGameTest() : runner({assets.path(), data.path()}, &RegisterGame) {
        WriteShownDebugLog(assets);
        engine::Log::AddSink(log);
        // The haptics record is reached through static calls, so it outlives a single test.
        // Without this, buzzes from an earlier test would still be in it when this one first reads
        // it.
        engine::Haptics::ClearRecorded();
    }
    // The log is shared by the whole process too, so the sink has to be taken off again or it
    // would go on collecting the lines of later tests.
    ~EditingGameTest() override { engine::Log::RemoveSink(log); }

    // Builds a scene with one slot and one button per entry of `types`, then starts a game in it.
    // A test may call it more than once: the pictures, the clip list and the scene pointers are
    // set anew, but hapticsAtHide and the log keep what they hold.
    void Start(const std::vector<Type>& types) {
        // Sized in one go before any address is taken. The clip list below points into this
        // vector, so growing it element by element could move the sprites and leave those pointers
        // dangling.
        pictures = std::vector<ClipPictures>(types.size());
        edit.videoContentInfos.clear();
        for (size_t i = 0; i < types.size(); ++i) {
            edit.videoContentInfos.push_back(
                {types[i], &pictures[i].button, &pictures[i].empty, &pictures[i].full});
        }
        // All references between the components are set inside this function, so the scene is
        // fully wired by the time the first Step runs.
        runner.world().BuildScene("Edit", [&](engine::World& world) {
            world.CreateObject("GameData").AddComponent<GameDataManager>();
            auto* registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
            engine::GameObject& games = world.CreateObject("Mini Games");
            director = games.AddComponent<MiniGameManager>();
            director->pcFixSo = &pcFix;
            manager = games.AddComponent<EditVideoGameManager>();
            manager->videoEditSo = &edit;
            manager->defaultSprite = &fallback;
            engine::GameObject& screen = world.CreateObject("Edit");
            references = screen.AddComponent<EditVideoReferences>();
            engine::GameObject& viewObject = world.CreateObject("View", &screen.transform());
            references->editVideoView = viewObject.AddComponent<engine::View>();
            references->editVideoView->hideDuration = 0.0f;
            references->editVideoThumb =
                world.CreateObject("Thumb", &viewObject.transform()).AddComponent<engine::Image>();
            // Slot i and button i are made together only for convenience. They need not hold the
            // same clip, since the manager deals the two rows separately.
            for (size_t i = 0; i < types.size(); ++i) {
                engine::GameObject& slotObject = world.CreateObject("Slot", &viewObject.transform());
                auto* slot = slotObject.AddComponent<VideoTimeline>();
                slot->timelineImage = slotObject.AddComponent<engine::Image>();
                slot->shineEffect = slotObject.AddComponent<engine::ShineEffect>();
                slot->videoBar = &world.CreateObject("Bar", &slotObject.transform());
                slot->outLine = &world.CreateObject("Outline", &slotObject.transform());
                // Hidden to begin with, so a test that finds the outline shown after Start knows
                // that the game turned it on.
                slot->outLine->SetActive(false);
                references->videoTimeLines.push_back(slot);

                engine::GameObject& buttonObject = world.CreateObject("Clip", &viewObject.transform());
                auto* button = buttonObject.AddComponent<VideoContentButton>();
                button->videoButton = buttonObject.AddComponent<engine::Button>();
                button->buttonIcon =
                    world.CreateObject("Icon", &buttonObject.transform()).AddComponent<engine::Image>();
                references->videoContentButtons.push_back(button);
            }
            registry->editVideoReferences = references;
            registry->editVideoGameManager = manager;
            registry->miniGameManager = director;
            // The fixture's tutorial is filled in only on this path, so a test that reads it has
            // to set withTutorial before calling Start.
            if (withTutorial) {
                tutorial = AddApartmentTutorial(world, *registry);
            }
            // Copies the whole haptics record at the moment the view has hidden. Comparing that
            // copy with the record after the tap tells whether a buzz came before or after the
            // hide.
            references->editVideoView->onHidden.Add(
                *manager, [this] { hapticsAtHide.push_back(engine::Haptics::Recorded()); });
        });
        runner.Step();
        manager->StartVideoEditGame();
        // The buttons wake with the view and take taps from their first frame on.
        runner.Step();
    }

    VideoTimeline& Slot(size_t i) const { return *references->videoTimeLines[i]; }
    VideoContentButton& Button(size_t i) const { return *references->videoContentButtons[i]; }
    // Finds the clip that owns a picture by comparing addresses. A picture of no clip, such as the
    // fallback or null, gives pictures.size(): with three clips the result 3 means "none", so
    // callers check the range before using it as an index.
    size_t ClipOf(const engine::Sprite* picture) const {
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (picture == &pictures[i].button || picture == &pictures[i].empty ||
                picture == &pictures[i].full) {
                return i;
            }
        }
        return pictures.size();
    }
    // Whether `picture` is the `which` picture of one of the clips.
    bool Shows(const engine::Sprite* picture, engine::Sprite ClipPictures::*which) const {
        // `which` is a pointer to a member of ClipPictures, so one function serves all three
        // pictures. The range test has to come first in the condition below, because an unknown
        // picture yields an index one past the end.
        const size_t clip = ClipOf(picture);
        return clip < pictures.size() && picture == &(pictures[clip].*which);
    }
    // The first button whose clip is (or is not) of this type; with `shown`, only one whose icon is
    // still shown.
    VideoContentButton* ButtonOf(Type type, bool sameType = true, bool shown = false) const {
        // Comparing the type test with `sameType` lets one loop answer both questions. In a row of
        // Blue, Green, Red, asking for Blue with sameType false gives the Green button.
        for (const auto& button : references->videoContentButtons) {
            if ((!shown || button->buttonIcon->enabled()) &&
                (button->videoContentInfo.videoContentType == type) == sameType) {
                return button.Get();
            }
        }
        // Reached when no button fits, for instance when asking for another type in a scene whose
        // clips are all Blue. Callers that dereference the result must know that a fitting button
        // exists.
        return nullptr;
    }
    // Tap as the player does: the button's click reaches the manager through the registry.
    static void Tap(VideoContentButton& button) { ASSERT_TRUE(button.videoButton->Click()); }
    // Counts over the whole test, since the fixture never clears its log. A restarted game
    // therefore adds to the count instead of beginning again from zero.
    int Matched() const { return CountLogged(*log, "matched"); }
    // A snapshot of the picture in each slot, in timeline order. Taken before and after a tap, two
    // of them show whether the tap changed any slot.
    std::vector<const engine::Sprite*> SlotPictures() const {
        std::vector<const engine::Sprite*> shown;
        for (const auto& slot : references->videoTimeLines) {
            shown.push_back(slot->timelineImage->sprite.Get());
        }
        return shown;
    }
    // One flag per slot in timeline order, so a whole row can be compared at once. That also
    // catches a second slot shining by mistake, which a look at the current slot alone would not
    // show.
    std::vector<bool> Shines() const {
        std::vector<bool> playing;
        for (const auto& slot : references->videoTimeLines) {
            playing.push_back(slot->shineEffect->IsPlaying());
        }
        return playing;
    }

    // Both folders are declared ahead of the runner because its initializer reads their paths.
    // Members are destroyed in reverse order, so the folders also outlast the runner that uses
    // them.
    TempFolder assets;
    TempFolder data;
    engine::HeadlessRunner runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    VideoEditSo edit;
    PcFixSo pcFix;
    std::vector<ClipPictures> pictures;
    engine::Sprite fallback;
    // This pointer and the manager and references below point at components inside the runner's
    // world. They are null until Start has run, and each new Start replaces them.
    MiniGameManager* director = nullptr;
    EditVideoGameManager* manager = nullptr;
    // Read once, inside Start. Setting it afterwards has no effect on the scene already built.
    bool withTutorial = false;
    ApartmentTutorialFixture tutorial;
    EditVideoReferences* references = nullptr;
    // The haptics played so far, each time the edit view finished hiding.
    std::vector<std::vector<HapticPreset>> hapticsAtHide;
};

// Plays a whole game of three clips. For each slot it first makes the wrong taps and checks that
// nothing but a failure buzz came of them, then makes the right tap and checks the move to the
// next slot.
TEST_F(EditingGameTest, RightTapsFillTheSlotsInTurnWrongOnesOnlyBuzzAndTheLastEndsTheGame) {
    Start({Type::Blue, Type::Green, Type::Red});
    ASSERT_TRUE(references->editVideoView->IsVisible());
    // The shine marks the slot waiting to be filled, which is the first one right after a start.
    EXPECT_EQ(Shines(), (std::vector<bool>{true, false, false}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shows(Slot(i).timelineImage->sprite.Get(), &ClipPictures::empty));
        EXPECT_TRUE(Slot(i).videoBar->activeSelf());
        EXPECT_TRUE(Slot(i).outLine->activeSelf()) << "every slot keeps its outline";
    }

    // The button that filled the slot before, null while the first slot is played. It serves as a
    // second wrong tap from the second slot on.
    VideoContentButton* used = nullptr;
    for (int32_t index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        VideoTimeline& slot = Slot(static_cast<size_t>(index));
        // Read from the slot rather than from the list given to Start, because the deal is
        // shuffled and slot 0 may hold any of the three clips.
        const Type wanted = slot.videoContentInfo.videoContentType;
        // Wrong taps: another colour, and the button already placed (one clip per type here).
        std::vector<VideoContentButton*> wrong{ButtonOf(wanted, false)};
        if (used != nullptr) {
            wrong.push_back(used);
        }
        for (VideoContentButton* button : wrong) {
            const auto before = SlotPictures();
            // Cleared ahead of each tap, so the exact comparison below sees the buzz of this tap
            // alone.
            engine::Haptics::ClearRecorded();
            Tap(*button);
            EXPECT_EQ(engine::Haptics::Recorded(), std::vector<HapticPreset>{HapticPreset::Failure});
            // The index counts the slots filled so far and at the same time names the slot that is
            // waiting. A wrong tap must leave it where it was.
            EXPECT_EQ(manager->currentVideoEditIndex, index);
            EXPECT_EQ(SlotPictures(), before);
            EXPECT_TRUE(slot.shineEffect->IsPlaying());
            EXPECT_TRUE(slot.videoBar->activeSelf());
        }
        // The wrong taps logged no match: at the third slot, for example, the count is still 2
        // after two wrong taps.
        EXPECT_EQ(Matched(), index);

        // The last argument passes over buttons whose icon is already hidden, so this is a button
        // that has not been placed yet.
        VideoContentButton* right = ButtonOf(wanted, true, true);
        ASSERT_NE(right, nullptr);
        engine::Haptics::ClearRecorded();
        Tap(*right);
        EXPECT_EQ(Matched(), index + 1);
        EXPECT_EQ(manager->currentVideoEditIndex, index + 1);
        EXPECT_TRUE(Shows(slot.timelineImage->sprite.Get(), &ClipPictures::full));
        EXPECT_FALSE(slot.videoBar->activeSelf());
        EXPECT_FALSE(slot.shineEffect->IsPlaying());
        EXPECT_FALSE(right->buttonIcon->enabled());
        EXPECT_TRUE(right->videoButton->interactable) << "only the picture goes";
        EXPECT_EQ(engine::Haptics::Recorded(), std::vector<HapticPreset>{HapticPreset::Success});
        // After the first two matches the game goes on: the shine moves one slot along and the
        // view has not hidden yet. The third match has no next slot and is checked after the loop.
        if (index < 2) {
            EXPECT_TRUE(Slot(static_cast<size_t>(index) + 1).shineEffect->IsPlaying());
            EXPECT_TRUE(references->editVideoView->IsVisible());
            EXPECT_TRUE(hapticsAtHide.empty());
        }
        used = right;
    }

    // The last match hid the view once, and its success buzz came after the game had ended.
    EXPECT_FALSE(references->editVideoView->IsVisible());
    ASSERT_EQ(hapticsAtHide.size(), 1u);
    // The record was cleared just before the last tap. Had the success buzz come before the hide,
    // this copy would hold one Success instead of being empty.
    EXPECT_TRUE(hapticsAtHide[0].empty());
    EXPECT_EQ(Shines(), (std::vector<bool>{false, false, false}));

    // A tap that lands after the end has no slot to fill: nothing happens.
    engine::Haptics::ClearRecorded();
    // Called directly because the view with its buttons is hidden by now. The index stands at 3,
    // one past the last slot, so the manager must return before it looks up a slot.
    manager->OnVideoContentButtonClicked(Button(0).videoContentInfo, Button(0));
    EXPECT_EQ(manager->currentVideoEditIndex, 3);
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
    EXPECT_EQ(Matched(), 3);
    EXPECT_EQ(hapticsAtHide.size(), 1u);
}

// Both clips are Blue, so any tap on either button is right. The cases with the same button twice
// show that a placed button still counts: only the type is compared, not whether the icon is still
// visible.
TEST_F(EditingGameTest, OnlyTheColourCountsSoEitherButtonOfATypeFillsEitherOfItsSlots) {
    // Which button goes first, and whether the same button (its icon hidden) is tapped again.
    struct Case {
        const char* name;
        size_t first;
        size_t second;
    };
    for (const Case& c : {Case{"in order", 0, 1}, Case{"reversed", 1, 0}, Case{"same button twice", 0, 0},
                          Case{"other button twice", 1, 1}}) {
        SCOPED_TRACE(c.name);
        Start({Type::Blue, Type::Blue});
        Tap(Button(c.first));
        EXPECT_EQ(manager->currentVideoEditIndex, 1);
        EXPECT_FALSE(Button(c.first).buttonIcon->enabled());
        Tap(Button(c.second));
        EXPECT_EQ(manager->currentVideoEditIndex, 2);
        EXPECT_FALSE(references->editVideoView->IsVisible());
        EXPECT_EQ(hapticsAtHide.size(), 1u);
        // Each slot shows its own clip filled, whichever button filled it.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(Shows(Slot(i).timelineImage->sprite.Get(), &ClipPictures::full));
        }
        // Start leaves this list alone, so without clearing it the second case would find two
        // entries where it expects one.
        hapticsAtHide.clear();
    }
}

// Deals forty times and collects which clip comes first in each row. With fair shuffles of five
// clips, a given clip fails to lead a row in all forty deals with a chance of 0.8 to the 40th,
// about 0.00013, so a failure by bad luck is rare.
TEST_F(EditingGameTest, EachStartDealsBothRowsAsTwoIndependentShufflesOfTheClips) {
    // Blue and Green appear twice on purpose. The type alone cannot tell such clips apart, so the
    // test identifies each clip by its own pictures.
    const std::vector<Type> types{Type::Blue, Type::Green, Type::Red, Type::Blue, Type::Green};
    Start(types);
    std::set<size_t> leadingSlot;
    std::set<size_t> leadingButton;
    bool rowsDiffer = false;
    for (int run = 0; run < 40; ++run) {
        // The first pass looks at the deal made by Start. Each later pass fills one slot first, so
        // the restart has an index, a shine and a hidden icon to put back.
        if (run > 0) {
            // A game part-played and started again begins afresh.
            Tap(*ButtonOf(Slot(0).videoContentInfo.videoContentType));
            manager->StartVideoEditGame();
        }
        EXPECT_EQ(manager->currentVideoEditIndex, 0);
        EXPECT_EQ(Shines(), (std::vector<bool>{true, false, false, false, false}));
        std::vector<size_t> slots;
        std::vector<size_t> buttons;
        for (size_t i = 0; i < types.size(); ++i) {
            const size_t slotClip = ClipOf(Slot(i).timelineImage->sprite.Get());
            const size_t buttonClip = ClipOf(Button(i).buttonIcon->sprite.Get());
            // ClipOf gives 5 for a picture that belongs to no clip. Stopping here keeps that value
            // from being used as an index into `types` below.
            ASSERT_LT(slotClip, types.size());
            ASSERT_LT(buttonClip, types.size());
            EXPECT_TRUE(Shows(Slot(i).timelineImage->sprite.Get(), &ClipPictures::empty));
            EXPECT_TRUE(Shows(Button(i).buttonIcon->sprite.Get(), &ClipPictures::button));
            EXPECT_EQ(Slot(i).videoContentInfo.videoContentType, types[slotClip]);
            EXPECT_EQ(Button(i).videoContentInfo.videoContentType, types[buttonClip]);
            slots.push_back(slotClip);
            buttons.push_back(buttonClip);
        }
        // The sorted copies show that a row is a full deal: 2, 0, 4, 1, 3 sorts to 0 to 4, while a
        // repeated or dropped clip would not. The unsorted rows are still needed for the order
        // checks.
        std::vector<size_t> sortedSlots = slots;
        std::vector<size_t> sortedButtons = buttons;
        std::sort(sortedSlots.begin(), sortedSlots.end());
        std::sort(sortedButtons.begin(), sortedButtons.end());
        const std::vector<size_t> all{0, 1, 2, 3, 4};
        EXPECT_EQ(sortedSlots, all) << "every clip once on the timeline";
        EXPECT_EQ(sortedButtons, all) << "every clip once in the button row";
        // The lists used for dealing have to be used up by the end of a start, or leftovers would
        // mix into the next deal.
        EXPECT_TRUE(manager->tempContentInfosButton.empty());
        EXPECT_TRUE(manager->tempContentInfosTimeline.empty());
        leadingSlot.insert(slots[0]);
        leadingButton.insert(buttons[0]);
        // One run in which the rows differ is enough. Two independent shuffles of five clips agree
        // by chance in 1 of 120 deals, so a single equal pair proves nothing.
        rowsDiffer = rowsDiffer || slots != buttons;
    }
    EXPECT_EQ(leadingSlot.size(), types.size()) << "any clip can come first";
    EXPECT_EQ(leadingButton.size(), types.size());
    EXPECT_TRUE(rowsDiffer);
}

// Goes from no banner to a banner and back. The last step shows that a picture from an earlier
// game does not stay on the thumbnail when the next video has none.
TEST_F(EditingGameTest, TheThumbnailShowsTheVideosBannerOrTheDefaultPicture) {
    engine::Sprite banner;
    Start({Type::Red});
    EXPECT_EQ(references->editVideoThumb->sprite.Get(), &fallback);
    // The thumbnail is chosen when a game starts, so each change of the banner is followed by a
    // new start before it is checked.
    director->videoItemInfo.bannerSprite = &banner;
    manager->StartVideoEditGame();
    EXPECT_EQ(references->editVideoThumb->sprite.Get(), &banner);
    director->videoItemInfo.bannerSprite = nullptr;
    manager->StartVideoEditGame();
    EXPECT_EQ(references->editVideoThumb->sprite.Get(), &fallback);
}

// An edit screen written to a scene file, checked by the loader as the game's own scene is.
class EditingGameLoadTest : public ::testing::Test {
protected:
    // The sprite files hold just a few letters and no image data, which is enough here because
    // these tests check how the scene is put together, not how it is drawn.
    EditingGameLoadTest() {
        assets.Write("sprites/clip.png", "png");
        assets.Write("sprites/thumb.png", "png");
        WriteDirectorAssets(assets);
    }

    // Writes an edit with `clips` clips and a scene with the given numbers of buttons and slots,
    // then loads it. Returns an empty string when the load succeeds and the loader's message when
    // it fails. With `director` false the manager's object is written without the director
    // component.
    std::string Load(int clips, int buttons, int slots, bool director = true) {
        std::string list;
        for (int i = 0; i < clips; ++i) {
            // The comma goes before each entry but the first, since JSON allows none after the
            // last.
            list += std::string(i ? "," : "") +
                    R"({"videoContentType": "Red", "buttonSprite": "clip", "timeLineSprite": "clip",
                        "timelineButtonSprite": "clip"})";
        }
        assets.Write("data/Video Edit.json",
                     R"({"type": "VideoEditSo", "videoContentInfos": [)" + list + "]}");
        std::string objects;
        std::string buttonPaths;
        std::string slotPaths;
        for (int i = 0; i < buttons; ++i) {
            // The button, its image and the clip component sit on one object, so the same path,
            // such as Edit/Clip0, serves for both videoButton and buttonIcon. The entry opens with
            // a comma because it follows the Thumb object in the child list.
            const std::string name = "Clip" + std::to_string(i);
            objects += R"(,{"name": ")" + name + R"(", "components": [{"type": "Button"}, {"type": "Image"},
                {"type": "VideoContentButton", "videoButton": "Edit/)" +
                       name + R"(", "buttonIcon": "Edit/)" + name + R"("}]})";
            buttonPaths += std::string(i ? "," : "") + "\"Edit/" + name + "\"";
        }
        for (int i = 0; i < slots; ++i) {
            // A slot's single child Bar stands for both the video bar and the outline, which keeps
            // the written scene small while still giving both fields an object.
            const std::string name = "Slot" + std::to_string(i);
            const std::string path = "Edit/" + name;
            objects += R"(,{"name": ")" + name +
                       R"(", "components": [{"type": "Image"}, {"type": "ShineEffect"},
                {"type": "VideoTimeline", "timelineImage": ")" +
                       path + R"(", "shineEffect": ")" + path + R"(", "videoBar": ")" + path + R"(/Bar",
                 "outLine": ")" +
                       path + R"(/Bar"}], "children": [{"name": "Bar"}]})";
            slotPaths += std::string(i ? "," : "") + "\"" + path + "\"";
        }
        assets.Write("scenes/Edit.json",
                     R"({"objects": [
          {"name": "Registry", "components": [{"type": "ReferenceManager", "editVideoReferences": "Edit",
             "editVideoGameManager": "Mini Games", "miniGameManager": "Mini Games", )" +
                         std::string(kRegistryScreenSlots) + R"(}]},
          {"name": "Mini Games", "components": [)" +
                         (director ? std::string(kDirectorComponent) + "," : std::string()) +
                         R"(
             {"type": "EditVideoGameManager", "videoEditSo": "data/Video Edit", "defaultSprite": "thumb"}]},
          {"name": "Edit", "components": [{"type": "EditVideoReferences", "editVideoView": "Edit/View",
             "editVideoThumb": "Edit/Thumb", "videoContentButtons": [)" +
                         buttonPaths + R"(], "videoTimeLines": [)" + slotPaths +
                         R"(]}], "children": [
             {"name": "View", "components": [{"type": "View"}]},
             {"name": "Thumb", "components": [{"type": "Image"}]})" +
                         objects + "]}," + kRegistryScreens + "," + kGameDataObject + "]}");
        // Made only after all files are written, and anew for each call, so no state of one load
        // reaches the next.
        engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
        std::string error;
        return runner.LoadScene("Edit", &error) ? "" : error;
    }

    TempFolder assets;
    TempFolder data;
};

// A matching 3, 3, 3 is loaded first, so the failures that follow come from the one thing each
// case changes and not from the written scene itself.
TEST_F(EditingGameLoadTest, AnEditNeedsClipsAndOneButtonAndOneSlotForEach) {
    EXPECT_EQ(Load(3, 3, 3), "");
    struct Case {
        int clips;
        int buttons;
        int slots;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, 0, "an edit needs at least one clip in videoContentInfos"},
        {3, 2, 3,
         "Edit: EditVideoReferences.videoContentButtons: holds 2 clip buttons but the edit data/Video Edit "
         "has "
         "3 clips"},
        {3, 3, 4,
         "Edit: EditVideoReferences.videoTimeLines: holds 4 timeline slots but the edit data/Video Edit "
         "has 3 clips"},
    };
    EXPECT_THAT(
        Load(3, 3, 3, false),
        HasSubstr("Mini Games: EditVideoGameManager: sits on the director's object, and this object has no "
                  "MiniGameManager"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string error = Load(c.clips, c.buttons, c.slots);
        EXPECT_THAT(error, HasSubstr(c.message));
        // A row with the right count must not be blamed. With 3 clips, 3 buttons and 4 slots, the
        // message names the slots and leaves the buttons out.
        if (c.buttons == c.clips) {
            EXPECT_THAT(error, ::testing::Not(HasSubstr("videoContentButtons")));
        }
        if (c.slots == c.clips) {
            EXPECT_THAT(error, ::testing::Not(HasSubstr("videoTimeLines")));
        }
    }
}

// The authored apartment: the edit screen is wired to the manager and the registry.
TEST_F(EditingGameTest, TheEditTutorialComesWithTheFirstEditAndAnyTapPutsItAway) {
    // Has to be set before Start, which is where the tutorial is added to the scene.
    withTutorial = true;
    Start({Type::Blue, Type::Green});
    engine::View& explanation = *tutorial.views->editMiniGame;
    EXPECT_TRUE(explanation.IsVisible());
    // The flag is set as soon as the tutorial is shown, not when it is put away. It is what keeps
    // the restart below from showing it again.
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isEditTutorialShown);
    Tap(*ButtonOf(Slot(0).videoContentInfo.videoContentType, false));
    EXPECT_FALSE(explanation.IsVisible()) << "a wrong tap too";
    manager->StartVideoEditGame();
    EXPECT_FALSE(explanation.IsVisible()) << "once only";
}

// Runs the game's own scene from launch to the end of an edit, so it covers what the built scenes
// cannot: the authored wiring, the object paths and the clip list.
TEST(EditingGameSceneTest, TheAuthoredScreenPlaysThroughItsButtons) {
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Log::AddSink(log);
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    WaitForCurtain(*runner);
    // Past the start screen; the consent form it held back then comes up and is answered.
    ReferenceManager& registry = *ReferenceManager::Instance;
    registry.nameView->Hide(false);
    registry.playView->Hide(false);
    runner->Frames(2);
    std::string error;
    ASSERT_TRUE(runner->Click("Consent Dialog/Card/AcceptButton", &error)) << error;
    EditVideoGameManager& manager = *registry.editVideoGameManager;
    const EditVideoReferences& references = *registry.editVideoReferences;
    // Taken from the authored edit, so the test keeps working when clips are added or removed, as
    // long as buttons and slots keep pace.
    const size_t clips = manager.videoEditSo->videoContentInfos.size();
    ASSERT_EQ(references.videoContentButtons.size(), clips);
    ASSERT_EQ(references.videoTimeLines.size(), clips);
    EXPECT_FALSE(references.editVideoView->IsVisible()) << "hidden until a recording ends";

    manager.StartVideoEditGame();
    runner->Advance(0.5f);
    // No video has been recorded in this run, so there is no banner and the thumbnail falls back
    // to the default picture.
    EXPECT_EQ(references.editVideoThumb->sprite, manager.defaultSprite);
    // Each slot in turn, by clicking the button path of a clip of its colour.
    for (size_t slot = 0; slot < clips; ++slot) {
        const VideoContentType wanted = references.videoTimeLines[slot]->videoContentInfo.videoContentType;
        // Starting at `clips` means that nothing was found yet, and the loop stops at the first
        // fit. The assertion below turns a fruitless search into a failure before a path is built
        // from it.
        size_t pick = clips;
        for (size_t i = 0; i < clips && pick == clips; ++i) {
            const VideoContentButton& button = *references.videoContentButtons[i];
            if (button.buttonIcon->enabled() && button.videoContentInfo.videoContentType == wanted) {
                pick = i;
            }
        }
        ASSERT_LT(pick, clips);
        // The number in the path is the button's position in the registry's list, so the authored
        // list has to be in the same order as the objects' names.
        ASSERT_TRUE(runner->Click("Canvas/Edit/View/Clips/Clip " + std::to_string(pick), &error)) << error;
        EXPECT_EQ(manager.currentVideoEditIndex, static_cast<int32_t>(slot + 1));
    }
    EXPECT_EQ(CountLogged(*log, "matched"), static_cast<int>(clips));
    EXPECT_FALSE(references.editVideoView->IsVisible());
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    CloseGame(runner);
    engine::Log::RemoveSink(log);
}

}  // namespace
