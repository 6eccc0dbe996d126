/*
 * Loads the game's own Apartment, Street and PcRepair scenes and checks that the tutorial objects
 * placed in them are linked, positioned and shown as a new player should meet them. A test
 * launches a scene first, since the registries reached through Instance belong to the running
 * scene. From there it compares the managers' links with objects found by path, then plays time
 * forward to see the welcome and indicators come up. The card test instead measures rectangles at
 * two screen sizes, with no time passing between them.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/ApartmentTutorialReferences.h"
#include "guidance/OutdoorTutorialManager.h"
#include "guidance/OutdoorTutorialReferences.h"
#include "guidance/SceneAnalyticsManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

// The tutorials as authored in the three scenes, on a first launch.
class AuthoredTutorialsTest : public ::testing::Test {
protected:
    // Closes the game in the destructor body, while the data folder and the other members still
    // exist.
    ~AuthoredTutorialsTest() override { CloseGame(runner); }

    // Launches in one test share the data folder, so a later scene starts on whatever the earlier
    // one saved.
    void Launch(const std::string& scene) {
        ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path(), scene));
    }

    engine::GameObject* Find(const std::string& path) const { return runner->world().Find(path); }

    // The indicator leads to an empty child of `piece` at about the height of its top, so the icon sits
    // over it, and tracks it from the world origin: the tracked point is its own position plus the
    // target's. Returns where the target is.
    static glm::vec3 ExpectLeadsInto(const TargetIndicatorUpgradeAbles& indicator,
                                     const engine::GameObject* piece) {
        EXPECT_NE(piece, nullptr);
        const engine::GameObject* target = indicator.indicatorInfo.targetTransform.Get();
        // The ASSERT macros return without a value and so can't be used in a function that returns
        // a vector. The null case is recorded as a failure by hand, and the origin goes back so
        // the caller can carry on with its other pieces.
        if (piece == nullptr || target == nullptr) {
            ADD_FAILURE() << "no target";
            return glm::vec3(0.0f);
        }
        EXPECT_EQ(&target->transform().parent()->gameObject(), piece);
        const glm::vec3 at = target->transform().position();
        EXPECT_GT(at.y, 1.0f);
        EXPECT_LT(at.y, 3.5f);
        EXPECT_EQ(indicator.transform().position(), glm::vec3(0.0f));
        return at;
    }

    // Declared before the runner, so it is destroyed after it.
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(AuthoredTutorialsTest, ApartmentLeadsToEachPieceInOrderAndWelcomesOnPlay) {
    Launch("Apartment");
    ReferenceManager& registry = *ReferenceManager::Instance;
    ASSERT_TRUE(registry.apartmentTutorialManager);
    ASSERT_TRUE(registry.indoorAnalyticsManager);
    ApartmentTutorialManager& tutorial = *registry.apartmentTutorialManager;
    // Both modes have to be off in the scene. With isShowEveryTime on, the indicators would
    // already be up on the first frame and the hidden checks below would fail.
    EXPECT_FALSE(tutorial.isEveryTime);
    EXPECT_FALSE(tutorial.isShowEveryTime);

    const struct {
        IndicatorType type;
        const char* piece;
        const char* useArea;
    } kLeadsTo[] = {{IndicatorType::Pc, "Furniture/Desk/PC", "Furniture/Desk/Use Area"},
                    {IndicatorType::Bed, "Furniture/Bed", "Furniture/Bed/Use Area"},
                    {IndicatorType::Arcade, "Furniture/Arcade Machine", "Furniture/Arcade Machine/Use Area"},
                    {IndicatorType::Fridge, "Furniture/Fridge", "Furniture/Fridge/Use Area"},
                    {IndicatorType::ApartmentDoor, "Room/Exit Door", "Room/Exit Door/Use Area"}};
    // The table follows the order of the manager's list, and the loop indexes both with the same
    // number. Stopping here on a size mismatch keeps the loop from reading past the end of the
    // shorter one.
    ASSERT_EQ(tutorial.targetIndicators.size(), std::size(kLeadsTo));
    for (std::size_t i = 0; i < std::size(kLeadsTo); ++i) {
        SCOPED_TRACE(kLeadsTo[i].piece);
        ASSERT_TRUE(tutorial.targetIndicators[i]);
        const TargetIndicatorUpgradeAbles& indicator = *tutorial.targetIndicators[i];
        EXPECT_EQ(indicator.indicatorInfo.indicatorType, kLeadsTo[i].type);
        const engine::GameObject* piece = Find(kLeadsTo[i].piece);
        const glm::vec3 at = ExpectLeadsInto(indicator, piece);
        // A missing piece has already been reported by ExpectLeadsInto; the origin stands in so
        // that the null is not followed.
        const glm::vec3 base = piece != nullptr ? piece->transform().position() : glm::vec3(0.0f);
        const engine::GameObject* area = Find(kLeadsTo[i].useArea);
        ASSERT_NE(area, nullptr);
        const auto* box = area->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box centre is added as an offset along the world axes, which gives the standing spot
        // only while the use area is neither rotated nor scaled.
        const glm::vec3 standAt = area->transform().position() + box->center;
        // Distance on the floor only. The target hangs near the top of the piece, and its height
        // would otherwise count against it.
        const auto across = [](const glm::vec3& a, const glm::vec3& b) {
            return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
        };
        // Over the piece, on the side it is used from: the icon shows where to walk up to it.
        EXPECT_LT(across(at, base), 1.2f) << "over the piece";
        // With the use area 2 units from the piece's base, a target moved 0.5 straight toward it
        // is 1.5 away and passes. A target exactly above the base fails, because the comparison is
        // strict.
        EXPECT_LT(across(at, standAt), across(base, standAt)) << "toward the side it is used from";
        EXPECT_TRUE(indicator.m_icon) << "its icon is made from the template on its first frame";
        EXPECT_FALSE(indicator.isShowIndicator);
    }

    const ApartmentTutorialReferences& views = *tutorial.apartmentTutorialReference;
    const std::vector<const engine::View*> all = {views.recordMiniGame.Get(),  views.editMiniGame.Get(),
                                                  views.commentMiniGame.Get(), views.apartmentView.Get(),
                                                  views.bedView.Get(),         views.fridgeView.Get(),
                                                  views.arcadeView.Get()};
    for (const engine::View* view : all) {
        // Stops before the messages below read a name through a null view.
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->IsVisible()) << view->gameObject().name;
        EXPECT_FALSE(view->gameObject().activeSelf()) << view->gameObject().name;
    }

    // Play: the welcome, the PC's indicator with its icon up, and the apartment's tutorial step.
    WaitForCurtain(*runner);
    GameManager::Instance->GameStart();
    // Gives the welcome and the PC's icon some frames to come up before they are checked.
    runner->Advance(0.5f);
    EXPECT_TRUE(views.apartmentView->IsVisible());
    // Index 0 is the PC and index 1 the bed, an order the table check above has already confirmed.
    TargetIndicatorUpgradeAbles& pc = *tutorial.targetIndicators[0];
    EXPECT_TRUE(pc.isShowIndicator);
    ASSERT_TRUE(pc.m_iconImage);
    // Also fails when a parent of the icon is inactive, which activeSelf alone would not show.
    EXPECT_TRUE(pc.m_iconImage->gameObject().activeInHierarchy());
    EXPECT_FALSE(tutorial.targetIndicators[1]->isShowIndicator);
    EXPECT_EQ(registry.indoorAnalyticsManager->tutorialStepName(), "1_apartment_welcome");
}

TEST_F(AuthoredTutorialsTest, StreetWelcomesForAWhileAndLeadsToTheShop) {
    Launch("Street");
    OutDoorReferenceManager& registry = *OutDoorReferenceManager::Instance;
    ASSERT_TRUE(registry.outdoorTutorialManager);
    ASSERT_TRUE(registry.outdoorAnalyticsManager);
    OutdoorTutorialManager& tutorial = *registry.outdoorTutorialManager;
    ASSERT_TRUE(tutorial.shopIndicator);
    EXPECT_EQ(tutorial.shopIndicator->indicatorInfo.indicatorType, IndicatorType::PcShop);
    const glm::vec3 door = ExpectLeadsInto(*tutorial.shopIndicator, Find("Pc Shop"));
    // Accepts x from 8.7 to 9.3 and z from 2.5 to 3.5, so moving the shop in the scene means
    // changing these numbers too.
    EXPECT_NEAR(door.x, 9.0f, 0.3f) << "over the doorway, at the shop's front";
    EXPECT_NEAR(door.z, 3.0f, 0.5f);

    const OutdoorTutorialReferences& views = *tutorial.outdoorTutorialReferences;
    // Nothing presses play here: arriving in the street is enough to bring up the welcome.
    EXPECT_TRUE(views.outdoorTutorialView->IsVisible());
    EXPECT_FALSE(views.shopTutorialView->IsVisible());
    EXPECT_EQ(registry.outdoorAnalyticsManager->tutorialStepName(), "2_street_welcome");
    runner->Advance(1.0f);
    EXPECT_TRUE(tutorial.shopIndicator->isShowIndicator);
    // Together with the second above this makes 5.5 s, so a welcome authored to stay longer than
    // that fails here.
    runner->Advance(4.5f);
    EXPECT_FALSE(views.outdoorTutorialView->IsVisible()) << "the welcome goes after its few seconds";
}

TEST_F(AuthoredTutorialsTest, RepairSceneNamesTheThirdTutorialStep) {
    Launch("PcRepair");
    ASSERT_NE(PcFixReferenceManager::Instance, nullptr);
    PcFixAnalyticsManager* analytics = PcFixReferenceManager::Instance->pcFixAnalyticsManager.Get();
    ASSERT_NE(analytics, nullptr) << "the repair registry names its analytics";
    // The call itself forms the name, so no play or arrival step is needed before it.
    EXPECT_EQ(analytics->PcFixTutorialEvent(), "3_pc_repair_start");
}

// Canvas units on the 540 x 960 window and on a phone's taller screen.
const glm::vec2 kScreens[] = {{540, 960}, {390, 844}};

// Rectangles that only share an edge do not overlap: with a from 0 to 10 and b from 10 to 20 on x,
// 10 < 10 is false. Both axes must cross for a hit.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(AuthoredTutorialsTest, CardsStayOnScreenClearOfWhatTheyExplainAndTakeNoPresses) {
    const struct {
        const char* scene;
        const char* card;
        std::vector<const char*> clearOf;
    } kCards[] = {
        {"Apartment", "Welcome", {}},
        {"Apartment", "Bed", {"Canvas/Panels/Bed Panel/View"}},
        {"Apartment", "Fridge", {"Canvas/Panels/Fridge Panel/View"}},
        {"Apartment", "Arcade", {"Canvas/Panels/Arcade Panel/View"}},
        {"Apartment",
         "Record",
         {"Canvas/Videos/Record View/Progress", "Canvas/Videos/Record View/Exit Button"}},
        {"Apartment", "Edit", {"Canvas/Edit/View"}},
        {"Apartment", "Comments", {"Canvas/Comments/View"}},
        {"Street", "Welcome", {}},
        {"Street", "Shop", {"Canvas/Shop Popup/View"}},
    };
    std::string loaded;
    for (const auto& [scene, name, clearOf] : kCards) {
        SCOPED_TRACE(std::string(scene) + " " + name);
        // Rows of one scene stand together, so the nine cards need only two launches. A row out of
        // order would still be checked but would load its scene again.
        if (loaded != scene) {
            Launch(scene);
            loaded = scene;
        }
        engine::GameObject* card = Find(std::string("Canvas/Tutorial Views/") + name);
        ASSERT_NE(card, nullptr);
        // One graphic that takes presses is enough to block the panel under it, so the card's
        // children are checked as well.
        for (const engine::Graphic* graphic : card->GetComponentsInChildren<engine::Graphic>(true)) {
            EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject().name << " would take presses";
        }
        // The HUD widgets apply to each card, so even a welcome with an empty clearOf list is
        // tested against them.
        std::vector<std::string> others = {"Canvas/HUD/CharacterView", "Canvas/HUD/CoinView"};
        others.insert(others.end(), clearOf.begin(), clearOf.end());
        // Looked up again for each card, because a launch replaces the world and a reference kept
        // from the scene before would dangle.
        engine::Canvas& canvas = *Find("Canvas")->GetComponent<engine::Canvas>();
        for (const glm::vec2 screen : kScreens) {
            // The rectangles are read after the size is set, as they depend on it. Each card sets
            // both sizes itself, so the size left by the previous card has no effect.
            canvas.SetScreenSize(screen.x, screen.y);
            const engine::Rect placed = card->GetComponent<engine::RectTransform>()->WorldRect();
            const engine::Rect area = canvas.rect();
            // For an upright rectangle, two opposite corners inside the area mean the whole card
            // is inside.
            EXPECT_TRUE(area.Contains(placed.min) && area.Contains(placed.max))
                << "on " << screen.x << " wide";
            for (const std::string& other : others) {
                engine::GameObject* widget = Find(other);
                // A renamed or removed widget must fail here; skipping it would let the card pass
                // without being measured.
                ASSERT_NE(widget, nullptr) << other;
                EXPECT_FALSE(Overlap(placed, widget->GetComponent<engine::RectTransform>()->WorldRect()))
                    << "covers " << other << " on " << screen.x << " wide";
            }
        }
    }
}

}  // namespace
