/*
 * Checks the comment game from its first comment to the end: which texts and names appear, what
 * each answer pays or costs, the progress bar, the reward labels, the tutorial and the return to
 * the mini game director. The fixture builds the screen, the ledger and the managers in code, and
 * tests adjust the comments asset before Launch starts the game. Most answers go through real
 * button clicks, while direct calls to the handlers test presses that the buttons would block. Two
 * tests outside the fixture cover loading the comments asset and playing on the authored apartment
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/PcFixSo.h"
#include "core/ReferenceManager.h"
#include "currency/CommentFloatingSo.h"
#include "currency/CommentFloatingUi.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/haptics/Haptics.h"
#include "engine/sdk/ConsentService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "game/GameRegistration.h"
#include "production/CommentGameManager.h"
#include "production/CommentReferences.h"
#include "production/CommentsSo.h"
#include "production/MiniGameManager.h"
#include "support/GameLaunch.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"
#include "support/TestSettings.h"
#include "support/TutorialFixture.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

namespace {

// The log line is how the tests see the end of a game; counting it also reveals an end that runs
// twice.
constexpr const char* kFinished = "Comment Game Finished";

// The numbered texts differ from one another and start with their kind, which lets a test
// recognise where a text came from.
std::vector<CommentInfo> Comments(int count, bool isNice) {
    std::vector<CommentInfo> list;
    for (int i = 0; i < count; ++i) {
        list.push_back({isNice, (isNice ? "Nice " : "Nasty ") + std::to_string(i)});
    }
    return list;
}

// The names are all different, so a repeated commenter can be detected.
std::vector<CommenterNames> Names(int count) {
    std::vector<CommenterNames> list;
    for (int i = 0; i < count; ++i) {
        list.push_back({"Viewer" + std::to_string(i)});
    }
    return list;
}

// The comment game on the director's object, its widgets, the ledger, the saved game and the pool of
// reward labels, built in code. Tests set `so` before Launch.
class CommentGameTest : public ::testing::Test {
protected:
    CommentGameTest() {
        // The settings files are written before a runner exists, so the first launch already finds
        // them.
        WritePlainSaveSettings(assets);
        WriteShownDebugLog(assets);
        engine::Log::AddSink(log);
        engine::Haptics::ClearRecorded();
        coin.spriteName = "coin";
        subscriber.spriteName = "subscriber";
        thumb.spriteName = "thumb";
        // Different amounts for money and subscribers, so paying out the wrong one cannot give the
        // right total.
        currency.perCommentMoney = 5;
        currency.perCommentSubs = 2;
        floating.moneySprite = &coin;
        floating.youtubeSprite = &subscriber;
        // The label travels 300 units in one second at constant speed, so its height at a given
        // time is easy to work out: half way through it should be at 0.
        floating.startPosition = {0.0f, -150.0f};
        floating.floatTarget = {0.0f, 150.0f};
        floating.floatDuration = 1.0f;
        floating.floatingEase = engine::Ease::Linear;
        so.totalNumberOfComments = 5;
        // Three texts serve a game of five because texts may repeat. Names may not, so there must
        // be at least one per comment.
        so.commentsList = Comments(3, true);
        so.commenterList = Names(5);
    }
    // The game is closed by hand because the sprites and assets are declared after the runner and
    // would otherwise be destroyed while the game still pointed at them. The log sink goes last,
    // so lines written during closing are still captured.
    ~CommentGameTest() override {
        CloseGame(runner);
        engine::Log::RemoveSink(log);
    }

    void Launch() {
        runner = std::make_unique<engine::HeadlessRunner>(engine::WorldSettings{assets.path(), data.path()},
                                                          &RegisterGame);
        runner->world().BuildScene("Apartment", [&](engine::World& world) { Build(world); });
        // The first frame must come before the totals are set, or the ledger's start would
        // overwrite them.
        runner->Step();
        // The saved totals replace the asset's at the ledger's start.
        currency.totalCoin = 100;
        currency.totalSubs = 50;
        GameDataManager::Instance->gameInformation.playerName = "Ada";
    }

    void Build(engine::World& world) {
        engine::GameObject& managers = world.CreateObject("GameManager");
        managers.AddComponent<GameManager>()->currencyManager = managers.AddComponent<CurrencyManager>();
        managers.GetComponent<CurrencyManager>()->currencyInformationSo = &currency;
        world.CreateObject("GameData").AddComponent<GameDataManager>();
        world.CreateObject("Pool").AddComponent<UniversalPoolManager>();
        registry = world.CreateObject("Registry").AddComponent<ReferenceManager>();
        registry->commentPoolAble = LabelTemplate(world);
        registry->commentReferences = Screen(world);

        engine::GameObject& miniGames = world.CreateObject("Mini Games");
        director = miniGames.AddComponent<MiniGameManager>();
        director->pcFixSo = &pcFix;
        game = miniGames.AddComponent<CommentGameManager>();
        game->comments = &so;
        game->currencyInformationSo = &currency;
        game->commentFloatingSo = &floating;
        game->defaultVideoSprite = &thumb;
    }

    static engine::GameObject& Child(engine::World& world, const char* name, engine::GameObject& parent) {
        engine::GameObject& child = world.CreateObject(name, &parent.transform());
        child.AddComponent<engine::RectTransform>();
        return child;
    }

    // Builds the label that the pool works from. It ends up inactive and outside the floating
    // parent, so Labels() does not count it.
    static UniversalPoolAble* LabelTemplate(engine::World& world) {
        engine::GameObject& label = world.CreateObject("Label");
        label.AddComponent<engine::RectTransform>();
        auto* ui = label.AddComponent<CommentFloatingUi>();
        ui->icon = Child(world, "Icon", label).AddComponent<engine::Image>();
        ui->valueText = Child(world, "Value", label).AddComponent<engine::Text>();
        auto* poolAble = label.AddComponent<UniversalPoolAble>();
        poolAble->objectName = "Label";
        label.SetActive(false);
        return poolAble;
    }

    CommentReferences* Screen(engine::World& world) {
        engine::GameObject& screen = world.CreateObject("Comments");
        screen.AddComponent<engine::RectTransform>();
        auto* refs = screen.AddComponent<CommentReferences>();
        engine::GameObject& card = Child(world, "View", screen);
        refs->commentGameView = card.AddComponent<engine::View>();
        refs->nameText = Child(world, "Name", card).AddComponent<engine::Text>();
        refs->commentText = Child(world, "Comment", card).AddComponent<engine::Text>();
        refs->videoIcon = Child(world, "Icon", card).AddComponent<engine::Image>();
        refs->filledImage = Child(world, "Fill", card).AddComponent<engine::Image>();
        refs->likeButton = Child(world, "Like", card).AddComponent<engine::Button>();
        refs->deleteButton = Child(world, "Delete", card).AddComponent<engine::Button>();
        refs->commentAmountText = Child(world, "Counter", card).AddComponent<engine::Text>();
        refs->videoThumb = Child(world, "Thumb", card).AddComponent<engine::Image>();
        refs->playerNameText = Child(world, "Player", card).AddComponent<engine::Text>();
        // Hangs under the screen rather than the card, so hiding the card's view at the end of a
        // game does not take the last reward label with it.
        refs->floatingParent = Child(world, "Floating", screen).GetComponent<engine::RectTransform>();
        return refs;
    }

    CommentReferences& Ui() const { return *registry->commentReferences; }
    std::string Counter() const { return Ui().commentAmountText->text; }
    bool Shown() const { return Ui().commentGameView->IsVisible(); }
    float Bar() const { return Ui().filledImage->fillAmount(); }
    // Asking rfind to search at position 0 only makes this a starts-with test. The green colour
    // tag marks a nice comment.
    bool ShownIsNice() const { return Ui().commentText->text.rfind("<color=#00ff00ff>", 0) == 0; }

    // Takes the children whether active or not, so a label that has finished rising may still be
    // in the list.
    std::vector<engine::GameObject*> Labels() const {
        std::vector<engine::GameObject*> labels;
        for (engine::Transform* child : Ui().floatingParent->transform().children()) {
            labels.push_back(&child->gameObject());
        }
        return labels;
    }

    TempFolder assets;
    TempFolder data;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::Sprite coin;
    engine::Sprite subscriber;
    engine::Sprite thumb;
    CurrencyInformationSo currency;
    CommentFloatingSo floating;
    CommentsSo so;
    PcFixSo pcFix;
    ReferenceManager* registry = nullptr;
    MiniGameManager* director = nullptr;
    CommentGameManager* game = nullptr;
    ApartmentTutorialFixture tutorial;
};

// The counter starts at 1/5 and each answer raises it, so the fourth answer brings it to 5/5.
// Reaching the total ends the game, which is why the fifth comment is never put up for an answer.
TEST_F(CommentGameTest, FiveCommentsShowFourAndTheFourthAnswerFillsTheBarAndEnds) {
    Launch();
    game->StartCommentGame();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Ui().playerNameText->text, "Ada");
    for (int answered = 0; answered < 4; ++answered) {
        EXPECT_EQ(Counter(), std::to_string(answered + 1) + "/5");
        EXPECT_TRUE(Ui().likeButton->interactable && Ui().deleteButton->interactable);
        // Gives the bar time to finish filling. With answered at 0 it should stand at 0.2, with 3
        // at 0.8.
        runner->Advance(0.55f);
        EXPECT_NEAR(Bar(), 0.2f * static_cast<float>(answered + 1), 1e-4f) << "after " << answered;
        EXPECT_FALSE(Logged(*log, kFinished));
        ASSERT_TRUE(Ui().likeButton->Click());
    }
    EXPECT_EQ(Counter(), "5/5");
    EXPECT_FALSE(Shown());
    // The expression is false only when both buttons are off.
    EXPECT_FALSE(Ui().likeButton->interactable || Ui().deleteButton->interactable);
    EXPECT_EQ(CountLogged(*log, kFinished), 1);
    runner->Advance(0.55f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // Four nice comments liked at 5 coins each make 20 on top of the starting 100.
    EXPECT_EQ(currency.totalCoin, 100 + 4 * 5);

    // A press that reaches the game after its end answers nothing.
    EXPECT_FALSE(Ui().deleteButton->Click());
    // The disabled button already refuses the click, so the handlers are called directly to show
    // that the game itself also ignores answers after its end.
    game->OnLikeButtonCLicked();
    game->OnDeleteButtonCLicked();
    game->StopCommentGame();
    EXPECT_EQ(Counter(), "5/5");
    EXPECT_EQ(currency.totalCoin, 120);
    EXPECT_EQ(currency.totalSubs, 50);
    EXPECT_EQ(CountLogged(*log, kFinished), 1);
    // The view counts as hidden at once, but its object is switched off only after the hiding has
    // played out.
    runner->Advance(0.5f);
    EXPECT_FALSE(Ui().commentGameView->gameObject().activeSelf());
}

TEST_F(CommentGameTest, OneCommentEndsInsideItsStartAndItsViewStaysHidden) {
    // The first comment already makes the counter equal the total, so the end is reached within
    // StartCommentGame, before any answer.
    so.totalNumberOfComments = 1;
    Launch();
    game->StartCommentGame();
    EXPECT_EQ(Counter(), "1/1");
    EXPECT_EQ(CountLogged(*log, kFinished), 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Ui().likeButton->interactable);
    // Waits long enough for a showing that was still under way to bring the view back, if the end
    // had failed to stop it.
    runner->Advance(0.6f);
    EXPECT_FALSE(Ui().commentGameView->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

// Covers the four pairs of comment kind and answer. Starting from 100 coins and 50 subscribers, a
// right answer gives 105 coins, deleting a nice comment leaves 48 subscribers, and liking a nasty
// one changes neither.
TEST_F(CommentGameTest, EachAnswerPaysChargesOrDoesNothingByTheCommentsKind) {
    struct Case {
        const char* name;
        bool isNice;
        bool like;
        int coins;
        int subs;
        const char* label;  // the value shown, or null for no label
        const engine::Sprite* icon;
        std::vector<engine::HapticPreset> felt;
    };
    const Case cases[] = {
        {"nice liked", true, true, 105, 50, "+5", &coin, {engine::HapticPreset::Success}},
        {"nasty deleted", false, false, 105, 50, "+5", &coin, {engine::HapticPreset::Success}},
        {"nasty liked", false, true, 100, 50, nullptr, nullptr, {}},
        {"nice deleted", true, false, 100, 48, "-2", &subscriber, {engine::HapticPreset::Failure}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new game, so totals and labels from the previous one cannot leak in.
        CloseGame(runner);
        // With a single text in the list, the draw can only show this one, which fixes the kind of
        // the comment.
        so.commentsList = {{c.isNice, "Hello"}};
        Launch();
        // Cleared after Launch so that only haptics from this game and its answer are compared.
        engine::Haptics::ClearRecorded();
        game->StartCommentGame();
        EXPECT_EQ(Ui().commentText->text,
                  c.isNice ? "<color=#00ff00ff>Hello</color>" : "<color=#ff0000ff>Hello</color>");
        // The colour tags are markup and must not be part of the text the player reads.
        EXPECT_EQ(Ui().commentText->PlainText(), "Hello");
        ASSERT_TRUE((c.like ? Ui().likeButton : Ui().deleteButton)->Click());
        // The counter moves on even when the answer pays and costs nothing.
        EXPECT_EQ(Counter(), "2/5");
        EXPECT_EQ(currency.totalCoin, c.coins);
        EXPECT_EQ(currency.totalSubs, c.subs);
        EXPECT_EQ(engine::Haptics::Recorded(), c.felt);
        const std::vector<engine::GameObject*> labels = Labels();
        // Fatal on a mismatch, because front() below needs a label to be there.
        ASSERT_EQ(labels.size(), c.label ? 1u : 0u);
        if (c.label == nullptr) {
            continue;
        }
        engine::GameObject& label = *labels.front();
        const auto& ui = *label.GetComponent<CommentFloatingUi>();
        EXPECT_EQ(ui.valueText->text, c.label);
        EXPECT_EQ(ui.icon->sprite.Get(), c.icon);
        auto& rect = *label.GetComponent<engine::RectTransform>();
        EXPECT_TRUE(label.activeSelf());
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -150.0f);
        runner->Advance(0.5f);
        // At 300 units per second the tolerance of 6 allows for 0.02 seconds of travel, enough to
        // absorb where the frames happen to fall.
        EXPECT_NEAR(rect.anchoredPosition.y, 0.0f, 6.0f) << "rising";
        // Brings the total to 1.05 seconds, just past the one-second rise.
        runner->Advance(0.55f);
        EXPECT_FALSE(label.activeSelf()) << "back in the pool at the top";
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 150.0f);
    }
}

TEST_F(CommentGameTest, LikingEveryCommentPaysForTheNiceOnesOnly) {
    so.totalNumberOfComments = 9;
    so.commenterList = Names(9);
    so.commentsList = {{true, "Love it"}, {false, "Boring"}};
    // A fixed seed makes the draw repeatable. The assertions after the loop then check that it
    // really gave both kinds, since the totals would prove little otherwise.
    engine::Random::Shared().InitState(11);
    Launch();
    game->StartCommentGame();
    int nice = 0;
    int nasty = 0;
    for (int answered = 0; answered < 8; ++answered) {
        // Must be read before the click, because the click replaces the shown text with the next
        // comment's.
        ShownIsNice() ? ++nice : ++nasty;
        Ui().likeButton->Click();
    }
    ASSERT_GT(nice, 1) << "the draw shows both kinds";
    ASSERT_GT(nasty, 0) << "the draw shows both kinds";
    EXPECT_EQ(currency.totalCoin, 100 + 5 * nice);
    EXPECT_EQ(currency.totalSubs, 50);
    // No time passes between the answers, so no label can finish and be used again: each paid
    // answer has a label of its own.
    EXPECT_EQ(Labels().size(), static_cast<size_t>(nice));
}

// Ten names for ten comments leave none to spare, so every name has to be used exactly once in
// each game.
TEST_F(CommentGameTest, EveryNameWritesOnceAndTheCommentsMayRepeat) {
    so.totalNumberOfComments = 10;
    so.commenterList = Names(10);
    so.commentsList = Comments(10, true);
    Launch();
    // Starting again after an end must deal a fresh set; names used up by the previous round would
    // make the second comparison fail.
    for (int round = 0; round < 3; ++round) {
        game->StartCommentGame();
        // A multiset keeps duplicates, so one name used twice in place of another makes the
        // comparison fail, where a set would hide how often it occurred.
        std::multiset<std::string> names;
        for (const CommentDetails& details : game->commentsDetails) {
            names.insert(details.commenterNames.commenterName);
            EXPECT_EQ(details.commentInfo.comment.rfind("Nice ", 0), 0u);
        }
        std::multiset<std::string> expected;
        for (const CommenterNames& name : so.commenterList) {
            expected.insert(name.commenterName);
        }
        EXPECT_EQ(names, expected);
        std::set<std::string> shown;
        // Nine answers end a game of ten, so the tenth name is dealt but never collected here.
        for (int answered = 0; answered < 9; ++answered) {
            shown.insert(Ui().nameText->text);
            Ui().likeButton->Click();
        }
        EXPECT_EQ(shown.size(), 9u) << "nine comments shown by nine different names";
    }
}

TEST_F(CommentGameTest, TheThumbnailIsTheVideosBannerOrTheDefault) {
    Launch();
    game->StartCommentGame();
    EXPECT_EQ(Ui().videoThumb->sprite.Get(), &thumb);
    engine::Sprite banner;
    // Set on the director, not on the game: the banner is picked up from the chosen video when the
    // next game starts.
    director->videoItemInfo.bannerSprite = &banner;
    game->StartCommentGame();
    EXPECT_EQ(Ui().videoThumb->sprite.Get(), &banner);
    // This call changes the small video icon, a different image from the thumbnail checked above.
    game->SetCommentThumb(&coin);
    EXPECT_EQ(Ui().videoIcon->sprite.Get(), &coin);
}

TEST_F(CommentGameTest, TheEndHandsTheDeskVisitBackToTheDirectorOnce) {
    so.totalNumberOfComments = 3;
    Launch();
    // The saved game's record, the one the director counts on.
    MiniGameInfo& visits = GameDataManager::Instance->gameInformation.miniGameInfo;
    visits.currentPcFixNumber = 1000;
    director->StartTableMiniGames();
    // Starting the visit counts as the first interaction, so the end of the comment game should
    // bring the count to 2.
    ASSERT_EQ(visits.gameInteractionCount, 1);
    const int before = visits.gameInteractionCount;
    game->StartCommentGame();
    // A game of three ends with the second answer, so this first one must leave the count alone.
    Ui().likeButton->Click();
    EXPECT_EQ(visits.gameInteractionCount, before);
    Ui().deleteButton->Click();
    EXPECT_EQ(visits.gameInteractionCount, before + 1);
    // A press after the end must not hand the visit back a second time, which would skip a step in
    // the director's count.
    game->OnLikeButtonCLicked();
    EXPECT_EQ(visits.gameInteractionCount, before + 1);
}

TEST_F(CommentGameTest, TheCommentTutorialComesWithTheFirstGameAndEitherAnswerPutsItAway) {
    Launch();
    // Added to a world that is already running, then given one frame before the game starts.
    tutorial = AddApartmentTutorial(runner->world(), *registry);
    runner->Step();
    engine::View& explanation = *tutorial.views->commentMiniGame;
    game->StartCommentGame();
    EXPECT_TRUE(explanation.IsVisible());
    EXPECT_TRUE(GameDataManager::Instance->gameInformation.tutorialInfo.isCommentTutorialShown);
    for (engine::Button* answer : {Ui().likeButton.Get(), Ui().deleteButton.Get()}) {
        // Shown again by hand for each button, because the first answer has already put it away. A
        // game of five is still running after both clicks, so both buttons remain usable.
        explanation.Show();
        ASSERT_TRUE(answer->Click());
        EXPECT_FALSE(explanation.IsVisible());
    }
}

// Each broken asset differs from a loadable one in a single respect. A game needs at least one
// comment to play, at least one text to draw from, a name for each comment and no empty text.
TEST(CommentsSoLoadTest, RefusesCountsAGameCannotBeBuiltFrom) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // part of the message, or null for a clean load
    };
    const Case cases[] = {
        {"enough of everything",
         R"({"type": "CommentsSo", "totalNumberOfComments": 2, "commentsList": [{"isNice": true, "comment": "Hi"}],
             "commenterList": [{"commenterName": "A"}, {"commenterName": "B"}]})",
         nullptr},
        {"no comment to show",
         R"({"type": "CommentsSo", "totalNumberOfComments": 1, "commentsList": [],
             "commenterList": [{"commenterName": "A"}]})",
         "commentsList"},
        {"a game of no comments",
         R"({"type": "CommentsSo", "totalNumberOfComments": 0, "commentsList": [{"isNice": true, "comment": "Hi"}],
             "commenterList": [{"commenterName": "A"}]})",
         "totalNumberOfComments"},
        {"fewer names than comments",
         R"({"type": "CommentsSo", "totalNumberOfComments": 3, "commentsList": [{"isNice": true, "comment": "Hi"}],
             "commenterList": [{"commenterName": "A"}, {"commenterName": "B"}]})",
         "commenterList"},
        {"an empty comment",
         R"({"type": "CommentsSo", "totalNumberOfComments": 1, "commentsList": [{"isNice": true, "comment": ""}],
             "commenterList": [{"commenterName": "A"}]})",
         "comment"},
    };
    // Every case has its own folders and runner, so an asset loaded for one case cannot be handed
    // back for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder assets;
        TempFolder data;
        assets.Write("data/Comments.json", c.json);
        engine::HeadlessRunner runner({assets.path(), data.path()}, &RegisterGame);
        std::string error;
        const engine::DataAsset* loaded =
            runner.world().Service<engine::AssetDatabase>().LoadDataAsset("data/Comments", error);
        if (c.error == nullptr) {
            EXPECT_NE(loaded, nullptr) << error;
        } else {
            EXPECT_EQ(loaded, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // The message must also name the file, so whoever edits the data knows where to look.
            EXPECT_NE(error.find("Comments.json"), std::string::npos) << error;
        }
    }
}

// The authored apartment: the screen is wired to the game and its buttons reach it.
TEST(CommentScreenTest, TheAuthoredScreenPlaysAGameThroughItsButtons) {
    TempFolder data;
    // Consent answered on an earlier run, so its form does not cover the screen.
    data.Write(engine::PlayerPrefs::kFileName,
               std::string("{\"") + engine::ConsentService::kPreferenceKey + "\": 1}");
    std::unique_ptr<engine::HeadlessRunner> runner;
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    WaitForCurtain(*runner);
    ReferenceManager& registry = *ReferenceManager::Instance;
    registry.nameView->Hide(false);
    registry.playView->Hide(false);
    ASSERT_TRUE(registry.miniGameManager && registry.miniGameManager->commentGameManager);
    CommentGameManager& game = *registry.miniGameManager->commentGameManager;
    CommentReferences& ui = *registry.commentReferences;
    // Ties the registry's screen to the object at this path, so the button paths clicked below
    // belong to the same screen whose texts are read through ui.
    ASSERT_EQ(&ui.gameObject(), runner->world().Find("Canvas/Comments"));
    CurrencyInformationSo& currency = *game.currencyInformationSo;
    GameDataManager::Instance->gameInformation.playerName = "Ada";
    EXPECT_FALSE(ui.commentGameView->gameObject().activeInHierarchy()) << "hidden until started";

    game.StartCommentGame();
    runner->Advance(0.4f);
    const int total = game.comments->totalNumberOfComments;
    EXPECT_EQ(ui.commentAmountText->text, "1/" + std::to_string(total));
    EXPECT_EQ(ui.playerNameText->text, "Ada");
    EXPECT_EQ(ui.videoThumb->sprite.Get(), game.defaultVideoSprite.Get());
    EXPECT_FALSE(ui.nameText->text.empty());
    std::string error;
    // Starts at 1 because the first comment is already counted, which gives total - 1 answers, the
    // number that ends a game.
    for (int answered = 1; answered < total; ++answered) {
        // The game holds the rewarded answer for the comment on show. It is read before the click,
        // which moves on to the next comment.
        const bool nice = game.commentInteraction == CommentInteraction::Like;
        // The authored totals are not known here, so each answer is checked by the difference it
        // makes.
        const int coins = currency.totalCoin;
        const char* button = nice ? "Canvas/Comments/View/Like Button" : "Canvas/Comments/View/Delete Button";
        ASSERT_TRUE(runner->Click(button, &error)) << error;
        EXPECT_EQ(currency.totalCoin, coins + currency.perCommentMoney);
        EXPECT_EQ(ui.commentAmountText->text, std::to_string(answered + 1) + "/" + std::to_string(total));
        runner->Advance(0.1f);
    }
    EXPECT_FALSE(ui.commentGameView->IsVisible());
    // The rewards must have put their labels under this authored parent.
    EXPECT_FALSE(runner->world().Find("Canvas/Comments/Floating")->transform().children().empty());
    // There is no fixture to do this, so the game is closed before its data folder goes out of
    // scope.
    CloseGame(runner);
}

}  // namespace
