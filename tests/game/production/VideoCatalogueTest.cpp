/*
 * Exercises the video catalogue, the recording screen and the name editor twice: in a small scene
 * whose JSON is assembled here, and in the authored apartment. Both fixtures attach a capturing
 * log sink, launch a headless runner with a temporary data folder, then call the managers or press
 * widgets. Results are read back from the live widgets, from the ReferenceManager and
 * GameDataManager singletons, and from the saved record. In the small scene the catalogue asset
 * must be written before the launch, and the subscriber count must be set before ShowVideoList,
 * because locks are worked out when the list is filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameInformationJson.h"
#include "core/GameUiManager.h"
#include "core/ReferenceManager.h"
#include "currency/CurrencyInformationSo.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/sdk/ConsentService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/View.h"
#include "player/PlayerManager.h"
#include "production/MiniGameManager.h"
#include "production/VideoItem.h"
#include "production/VideoItemsSo.h"
#include "production/VideoUiManager.h"
#include "production/VideoUiReferences.h"
#include "support/DirectorScene.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/RegistryScreens.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "upgrades/UpgradeUiManager.h"

namespace {

// One catalogue entry of the small scene, with every widget it drives.
std::string Entry(int index) {
    // The same name builds both the object and the paths that refer to it, so Entry(1) points at
    // Videos/List/Item1/Veil/Count. The prefix must match where Scene nests the entries, or the
    // references lead nowhere.
    const std::string name = "Item" + std::to_string(index);
    const std::string path = "Videos/List/" + name;
    // Picture serves both iconSprite and shineEffect, since it carries an Image and a ShineEffect.
    // The button is on the entry's own object, next to VideoItem, so itemButton is simply the
    // entry's path.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "VideoItem", "iconSprite": ")" +
           path + R"(/Picture", "lockedIcon": ")" + path + R"(/Lock", "itemButton": ")" + path +
           R"(", "shineEffect": ")" + path + R"(/Picture", "subsAmountText": ")" + path +
           R"(/Veil/Count", "subsParent": ")" + path + R"(/Veil",
         "currencyInformationSo": "data/Currency Information"}], "children": [
          {"name": "Picture", "components": [{"type": "Image"}, {"type": "ShineEffect"}]},
          {"name": "Lock", "components": [{"type": "Image"}]},
          {"name": "Veil", "children": [{"name": "Count", "components": [{"type": "Text"}]}]}]})";
}

// The catalogue's screens and manager alone, in a scene of their own: a saved game, the registry and
// a director that only remembers the video it was handed.
class VideoCatalogueTest : public ::testing::Test {
protected:
    // Writes what stays the same for each launch. The catalogue and the scene vary by test, so
    // Catalogue and Launch write those later.
    VideoCatalogueTest() {
        WritePlainSaveSettings(assets);
        WriteShownDebugLog(assets);
        assets.Write("data/Currency Information.json", R"({"type": "CurrencyInformationSo"})");
        WriteDirectorAssets(assets);
        for (const char* sprite : {"zero", "hundred", "more"}) {
            // Never decoded without a window; the loader only needs the files.
            assets.Write(std::string("sprites/") + sprite + ".png", "png");
        }
        // Added before a test can launch, so messages logged while the scene loads are captured
        // too.
        engine::Log::AddSink(log);
    }
    ~VideoCatalogueTest() override {
        // The game closes while the sink is still attached, so anything logged during shutdown
        // still reaches it.
        CloseGame(runner);
        engine::Log::RemoveSink(log);
    }

    // The catalogue holds one video per threshold, each with its own picture.
    void Catalogue(const std::vector<int>& thresholds) {
        // The names match the sprite files written by the constructor. The index wraps at three,
        // so a fourth video would share the picture of the first.
        static const char* const kPictures[] = {"zero", "hundred", "more"};
        std::string videos;
        for (size_t i = 0; i < thresholds.size(); ++i) {
            // Rewards rise by ten per position: thresholds {0, 100, 101} give bonuses 10, 20 and
            // 30, which lets a test tell videos apart by reward. An empty list leaves a valid,
            // empty JSON array.
            videos += std::string(i ? "," : "") + R"({"videoIcon": ")" + kPictures[i % 3] +
                      R"(", "subscriberAmount": )" + std::to_string(thresholds[i]) +
                      R"(, "bonusMoneyAward": )" + std::to_string(10 * (i + 1)) + "}";
        }
        assets.Write("data/Video Items.json",
                     R"({"type": "VideoItemsSo", "videoItemInfos": [)" + videos + "]}");
    }

    // The number of entries is independent of the number of videos passed to Catalogue, so a test
    // can make the two disagree.
    std::string Scene(int entries) const {
        std::string items;
        std::string paths;
        for (int i = 0; i < entries; ++i) {
            // Objects and reference paths are gathered in the same order, so videoItems[i] is the
            // object named Item followed by i.
            items += (i ? "," : "") + Entry(i);
            paths += std::string(i ? "," : "") + "\"Videos/List/Item" + std::to_string(i) + "\"";
        }
        // VideoUiReferences and VideoUiManager sit on the one Videos object, which is what lets
        // Manager() find the manager from the references. The player name Ada is what the first
        // test expects on the list.
        return R"({"objects": [
          {"name": "GameData", "components": [{"type": "GameDataManager", "gameInfoFileName": "GameInfo",
            "gameInformation": {"playerName": "Ada"}}]},
          {"name": "Registry", "components": [{"type": "ReferenceManager", "videoUiReferences": "Videos",
            "miniGameManager": "Director", )" +
               std::string(kRegistryScreenSlots) + R"(}]},
          {"name": "Director", "components": [)" +
               std::string(kDirectorComponent) + R"(]},
          {"name": "Videos", "components": [
            {"type": "VideoUiReferences", "videoListView": "Videos/List", "recordGameView": "Videos/Record",
             "remainingText": "Videos/Record/Remaining", "playerNameText": "Videos/List/Name",
             "nameEditView": "Videos/Name Edit", "nameInputField": "Videos/Name Edit/Field",
             "videoListExitButton": "Videos/List/Exit", "recordGameExitButton": "Videos/Record/Exit",
             "goodJobMessage": "Videos/Record/Good Job", "remainFillImage": "Videos/Record/Fill",
             "videoItems": [)" +
               paths + R"(]},
            {"type": "VideoUiManager", "videoItemsSo": "data/Video Items"}], "children": [
            {"name": "List", "components": [{"type": "View"}], "children": [
              {"name": "Name", "components": [{"type": "Text"}]},
              {"name": "Exit", "components": [{"type": "Image"}, {"type": "Button"}]}, )" +
               items + R"(]},
            {"name": "Record", "components": [{"type": "View"}], "children": [
              {"name": "Remaining", "components": [{"type": "Text"}]},
              {"name": "Exit", "components": [{"type": "Image"}, {"type": "Button"}]},
              {"name": "Good Job"},
              {"name": "Fill", "components": [{"type": "Image"}]}]},
            {"name": "Name Edit", "components": [{"type": "View"}], "children": [
              {"name": "Field", "components": [{"type": "InputField"}]}]}]},)" +
               kRegistryScreens + "]}";
    }

    // Launches the small scene; false with the loader's report.
    ::testing::AssertionResult Launch(int entries) {
        // The scene is rewritten on each call, so one test can launch several layouts in turn. The
        // data folder stays the same between those launches.
        assets.Write("scenes/Catalogue.json", Scene(entries));
        return Relaunch(runner, assets.path(), data.path(), "Catalogue");
    }

    // The count is stored before the action is invoked, so listeners that read the field find the
    // new value.
    void SetSubscribers(int subscribers) {
        Currency().totalSubs = subscribers;
        Currency().SubsChangeAction.Invoke();
    }
    // Reached through entry 0, as all entries name the same currency asset. It therefore needs a
    // successful launch with at least one entry.
    static CurrencyInformationSo& Currency() { return *Item(0).currencyInformationSo; }
    static VideoUiReferences& Widgets() { return *ReferenceManager::Instance->videoUiReferences; }
    static VideoUiManager& Manager() { return *Widgets().gameObject().GetComponent<VideoUiManager>(); }
    // An index past the end throws from at() and fails the test, where operator[] would be
    // undefined behaviour.
    static VideoItem& Item(size_t index) { return *Widgets().videoItems.at(index); }

    // Members are destroyed in reverse order, so the runner goes before the two folders its game
    // was launched on.
    TempFolder assets;
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(VideoCatalogueTest, AnEntryIsOpenFromExactlyItsSubscriberCountAndShowsTheCountWhileLocked) {
    // With 100 subscribers the thresholds fall below, on and just above the count: 0 and 100 are
    // open, 101 is locked. An off-by-one in the comparison would flip the second or third entry.
    Catalogue({0, 100, 101});
    ASSERT_TRUE(Launch(3));
    SetSubscribers(100);
    Manager().ShowVideoList();

    EXPECT_TRUE(Widgets().videoListView->IsVisible());
    EXPECT_EQ(Widgets().playerNameText->text, "Ada");
    const struct { bool locked; } expected[] = {{false}, {false}, {true}};
    const std::vector<VideoItemInfo>& videos = Manager().videoItemsSo->videoItemInfos;
    for (size_t i = 0; i < 3; ++i) {
        const VideoItem& item = Item(i);
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(item.isLocked, expected[i].locked);
        EXPECT_EQ(item.lockedIcon->gameObject().activeSelf(), expected[i].locked);
        EXPECT_EQ(item.subsParent->activeSelf(), expected[i].locked);
        EXPECT_EQ(item.itemButton->interactable, !expected[i].locked);
        EXPECT_EQ(item.shineEffect->IsPlaying(), !expected[i].locked);
        // Without this check, two missing sprites would compare equal on the next line and the
        // picture test would pass on nothing.
        ASSERT_TRUE(item.iconSprite->sprite);
        EXPECT_EQ(item.iconSprite->sprite.Get(), videos[i].videoIcon.Get())
            << "each entry shows its own video";
    }
    // The text is the video's threshold, neither the current count of 100 nor the one subscriber
    // still missing.
    EXPECT_EQ(Item(2).subsAmountText->text, "101");
    EXPECT_FALSE(Item(2).itemButton->Click()) << "a locked entry cannot be chosen";
}

TEST_F(VideoCatalogueTest, TheLockIsReadWhenTheCatalogueIsFilledAndNotWhileItIsOpen) {
    Catalogue({0, 100, 101});
    ASSERT_TRUE(Launch(3));
    SetSubscribers(100);
    Manager().ShowVideoList();
    // 5000 is far beyond 101 and the change is announced. The two frames that follow give a
    // listener or a per-frame update the chance to unlock the entry, which must not happen.
    SetSubscribers(5000);
    runner->Frames(2);
    EXPECT_TRUE(Item(2).isLocked);
    EXPECT_FALSE(Item(2).itemButton->interactable);

    // A shine stopped by an earlier lock starts again once the entry opens at the next fill.
    Manager().ShowVideoList();
    EXPECT_FALSE(Item(2).isLocked);
    EXPECT_FALSE(Item(2).subsParent->activeSelf());
    EXPECT_TRUE(Item(2).shineEffect->IsPlaying());
    // The lock works in both directions: at 0 subscribers, entry 1 with its threshold of 100 was
    // open before and is locked again by the next fill.
    SetSubscribers(0);
    Manager().ShowVideoList();
    EXPECT_TRUE(Item(1).isLocked);
    EXPECT_FALSE(Item(1).shineEffect->IsPlaying());
    EXPECT_EQ(Item(1).subsAmountText->text, "100");
}

TEST_F(VideoCatalogueTest, ChoosingAnEntryHandsItsVideoToTheDirector) {
    // Two zero thresholds make the middle entry open without setting subscribers. Choosing it, and
    // not the first, shows that the pressed entry's own video is passed on.
    Catalogue({0, 0, 101});
    ASSERT_TRUE(Launch(3));
    Manager().ShowVideoList();
    runner->Step();  // the entries' first frame, where they start listening
    // Drops what the launch and the fill logged, so the count below covers this press alone.
    log->Clear();
    ASSERT_TRUE(Item(1).itemButton->Click());

    const VideoItemInfo& chosen = ReferenceManager::Instance->miniGameManager->videoItemInfo;
    EXPECT_EQ(chosen.videoIcon.Get(), Item(1).videoItemInfo.videoIcon.Get());
    // Entry 1 is the second video, so its reward is 10 * (1 + 1) = 20.
    EXPECT_EQ(chosen.bonusMoneyAward, 20);
    // Exactly one line: a press handled twice would log two.
    EXPECT_EQ(CountLogged(*log, "video button clicked"), 1);
}

TEST_F(VideoCatalogueTest, RenamingStoresTheNameAsTypedOrTheDefaultAndShowsItAtOnce) {
    Catalogue({0});
    ASSERT_TRUE(Launch(1));
    Manager().ShowVideoList();
    // Only a truly empty field falls back to the default name. Surrounding spaces are kept, and a
    // single space counts as a name.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"", "Player"}, {"  Ada Lovelace ", "  Ada Lovelace "}, {" ", " "}};
    // The cases share one running game, so each opens on the name stored by the one before: Ada
    // first, then Player, then the padded name.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        log->Clear();
        Manager().OnNameEditButtonClicked();
        EXPECT_TRUE(Widgets().nameEditView->IsVisible());
        EXPECT_EQ(Widgets().nameInputField->text, GameDataManager::Instance->gameInformation.playerName)
            << "the field opens on the saved name";
        EXPECT_TRUE(Logged(*log, "name edit view"));

        Widgets().nameInputField->SetText(c.typed);
        Manager().OnNameInputOkButtonClicked();
        EXPECT_FALSE(Widgets().nameEditView->IsVisible());
        EXPECT_EQ(Widgets().playerNameText->text, c.stored);
        // No frame is run between pressing Ok and this read, so the save cannot depend on a later
        // update.
        EXPECT_EQ(SavedRecord().playerName, c.stored) << "saved at once";
    }
}

TEST_F(VideoCatalogueTest, TheRemainingCountReadsAsTheRecordingGameShowsIt) {
    Catalogue({0});
    ASSERT_TRUE(Launch(1));
    Manager().ShowVideoRecordGameUi();
    EXPECT_TRUE(Widgets().recordGameView->IsVisible());
    Manager().UpdateGreenBubbleRemainingText(5);
    EXPECT_EQ(Widgets().remainingText->text, "REMAINING: 5");
    // Zero is still written out as a number; the text is neither blanked nor replaced.
    Manager().UpdateGreenBubbleRemainingText(0);
    EXPECT_EQ(Widgets().remainingText->text, "REMAINING: 0");
}

TEST_F(VideoCatalogueTest, ACatalogueItsEntriesCannotShowOrAnEmptyOneStopsTheLoad) {
    // Each case pairs a catalogue with an entry count that must stop the load: three videos for
    // two entries, then no videos at all for one entry.
    const struct {
        std::vector<int> thresholds;
        int entries;
        const char* error;
    } cases[] = {
        {{0, 50, 200}, 2, "videoItemsSo holds 3 videos but VideoUiReferences.videoItems has only 2 entries"},
        {{}, 1, "videoItemsSo holds no videos"},
    };
    for (const auto& c : cases) {
        Catalogue(c.thresholds);
        // The result is kept so that the loader's report can be searched both for the reason and
        // for the component that raised it.
        const ::testing::AssertionResult launched = Launch(c.entries);
        ASSERT_FALSE(launched) << c.error;
        EXPECT_NE(std::string(launched.message()).find(c.error), std::string::npos) << launched.message();
        EXPECT_NE(std::string(launched.message()).find("Videos: VideoUiManager"), std::string::npos)
            << "names the object and the component: " << launched.message();
    }
    // More entries than videos are fine: the extra ones stay as authored.
    Catalogue({0});
    ASSERT_TRUE(Launch(3));
    Manager().ShowVideoList();
    EXPECT_TRUE(Item(0).iconSprite->sprite);
    // The authored Image has no sprite, so an empty one here shows that the fill did not touch the
    // entry beyond the last video.
    EXPECT_FALSE(Item(2).iconSprite->sprite);
}

// The authored apartment: the desk's screens as the player reaches them.
class VideoScreensSceneTest : public ::testing::Test {
protected:
    static constexpr const char* kList = "Canvas/Videos/Video List";
    static constexpr const char* kRecord = "Canvas/Videos/Record View";

    VideoScreensSceneTest() { engine::Log::AddSink(log); }
    ~VideoScreensSceneTest() override {
        CloseGame(runner);
        engine::Log::RemoveSink(log);
    }

    // A run under way with the character seated at the desk.
    void LaunchAndSit() {
        // Called once per pass by the exit test. The previous game has to close before its data
        // folder is replaced, because assigning the new TempFolder destroys the old one.
        CloseGame(runner);
        data = std::make_unique<TempFolder>();
        // Consent answered on an earlier launch, so its form does not cover the desk's screens.
        data->Write(engine::PlayerPrefs::kFileName,
                    std::string("{\"") + engine::ConsentService::kPreferenceKey + "\": 1}");
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data->path()));
        WaitForCurtain(*runner);
        // The steps follow the player's route: accept the name, press play, let half a second
        // pass, then open the desk's interaction and press its button. The table response is
        // called directly, in place of walking the character to the desk.
        Registry().gameUiManager->OnNameOkButtonClicked();
        Registry().gameUiManager->OnPlayButtonClicked();
        runner->Advance(0.5f);
        Registry().upgradeUiManager->OnTableInteractionResponse();
        ASSERT_TRUE(Registry().tableUpgradeUiManager->interactionButton->Click());
        ASSERT_TRUE(Registry().playerManager->isSittings);
    }
    // Returns void because gtest's ASSERT macros can only be used in void functions. The runner's
    // own explanation is printed when the press fails.
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(runner->Click(path, &error)) << error;
    }

    static ReferenceManager& Registry() { return *ReferenceManager::Instance; }
    static VideoUiReferences& Widgets() { return *Registry().videoUiReferences; }
    // Taken from the game UI manager, so these tests use the instance that the rest of the
    // authored scene is wired to.
    static VideoUiManager& Manager() { return *Registry().gameUiManager->videoUiManager; }
    static GameInformation& Saved() { return GameDataManager::Instance->gameInformation; }

    // Held by pointer so that each launch can start with an empty folder, and thus a new game.
    std::unique_ptr<TempFolder> data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(VideoScreensSceneTest, BothExitsStandTheCharacterUpAndLeaveTheDeskVisitRecordAndTheTotalsAlone) {
    for (const bool fromRecording : {false, true}) {
        SCOPED_TRACE(fromRecording ? "from the recording game" : "from the catalogue");
        LaunchAndSit();
        Manager().ShowVideoList();
        if (fromRecording) {
            // The recording screen is opened by hand, without choosing a video, so the list has to
            // be hidden first.
            Manager().HideVideoListView();
            Manager().ShowVideoRecordGameUi();
        }
        runner->Advance(0.5f);
        if (fromRecording) {
            // The bubbles fly in the middle of the screen: the recording's view leaves it to them.
            const engine::UiInput& ui = runner->world().Service<engine::UiInput>();
            for (const glm::vec2 point :
                 {glm::vec2(540, 900), glm::vec2(540, 1100), glm::vec2(200, 1000), glm::vec2(880, 1000)}) {
                EXPECT_FALSE(ui.IsPointerOverUi(point)) << point.x << ", " << point.y;
            }
        }
        // A copy, not a reference, so it keeps the values from before the exit for comparison with
        // both the live and the saved record.
        const MiniGameInfo before = Saved().miniGameInfo;
        const int coins = Saved().totalCoin;
        const int subscribers = Saved().totalSubs;
        log->Clear();

        // The list's button is nested in its Card while the recording's sits directly under the
        // view: Video List/Card/Exit Button against Record View/Exit Button.
        Click(std::string(fromRecording ? kRecord : kList) + "/" + (fromRecording ? "" : "Card/") +
              "Exit Button");
        runner->Advance(0.5f);
        // Both views are checked on each pass, whichever one was open, since either exit must
        // leave the whole desk area clear.
        EXPECT_FALSE(Widgets().videoListView->IsVisible());
        EXPECT_FALSE(Widgets().recordGameView->IsVisible());
        EXPECT_FALSE(Registry().playerManager->isSittings);
        const TableUpgradeUiManager& desk = *Registry().tableUpgradeUiManager;
        EXPECT_FALSE(desk.isInteraction);
        EXPECT_FALSE(desk.interactionView->IsVisible());
        EXPECT_TRUE(desk.upgradeParent->activeSelf());
        EXPECT_EQ(CountLogged(*log, "table Interaction exit"), 1);
        EXPECT_EQ(Saved().miniGameInfo, before);
        EXPECT_EQ(SavedRecord().miniGameInfo, before);
        EXPECT_EQ(Saved().totalCoin, coins);
        EXPECT_EQ(Saved().totalSubs, subscribers);
        EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
    }
}

TEST_F(VideoScreensSceneTest, TheAuthoredScreensReachTheManagerWhenPressed) {
    LaunchAndSit();
    Manager().ShowVideoList();
    runner->Advance(0.5f);
    EXPECT_EQ(Widgets().playerNameText->text, Saved().playerName);
    // Equal sizes mean that no authored entry is left without a video, which the loop below relies
    // on when it reads each entry's own video.
    ASSERT_EQ(Widgets().videoItems.size(), Manager().videoItemsSo->videoItemInfos.size());
    for (const auto& item : Widgets().videoItems) {
        EXPECT_EQ(item->isLocked, item->videoItemInfo.subscriberAmount > 0)
            << "a new channel has no subscribers";
    }

    // Pressed by path instead of calling the manager, so the button's wiring in the authored scene
    // is tested along with the handler.
    Click(std::string(kList) + "/Card/Name Row/Rename Button");
    runner->Advance(0.5f);
    ASSERT_TRUE(Widgets().nameEditView->IsVisible());
    std::string error;
    // The field opens on the saved name; clearing it first makes the typed text the whole of the
    // new name.
    Widgets().nameInputField->SetText("");
    ASSERT_TRUE(runner->Type("Canvas/Videos/Name Edit/Card/Field", "Grace H", &error)) << error;
    Click("Canvas/Videos/Name Edit/Card/Ok Button");
    runner->Advance(0.5f);
    EXPECT_FALSE(Widgets().nameEditView->IsVisible());
    EXPECT_EQ(Widgets().playerNameText->text, "Grace H");
    EXPECT_EQ(SavedRecord().playerName, "Grace H");

    // Goes through the authored entry, which must be unlocked for the press to count, and expects
    // the first video of the catalogue to reach the mini-game manager.
    Click(std::string(kList) + "/Card/Items/Item0");
    EXPECT_EQ(Registry().miniGameManager->videoItemInfo.videoIcon.Get(),
              Manager().videoItemsSo->videoItemInfos[0].videoIcon.Get());
    EXPECT_TRUE(Logged(*log, "video button clicked"));
}

}  // namespace
