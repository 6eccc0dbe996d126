#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "support/GameLaunch.h"
#include "support/TempFolder.h"

namespace {

// Follows the coins the way a furniture panel will: from its scene, on the currency asset that
// lives for the whole run.
class CoinListener : public engine::Component {
public:
    engine::Ref<CurrencyInformationSo> info;
    std::string label;
    std::vector<std::string>* heard = nullptr;
    int32_t lastSeen = 0;
    engine::Action::HandlerId handler = 0;

protected:
    void Start() override {
        // Reads and writes the listener itself: run after the scene went, the sanitizer reports it.
        handler = info->CoinChangeAction.Add(*this, [this] {
            lastSeen = info->totalCoin;
            heard->push_back(label);
        });
    }
};

TEST(SceneReloadListenerTest, ARunLongAssetOnlyReachesTheLiveScenesListener) {
    TempFolder data;
    std::unique_ptr<engine::HeadlessRunner> runner;
    ASSERT_TRUE(Relaunch(runner, engine::App::AssetsFolder(), data.path()));
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->currencyManager);
    CurrencyManager& ledger = *GameManager::Instance->currencyManager;
    ASSERT_TRUE(ledger.currencyInformationSo);
    CurrencyInformationSo* info = ledger.currencyInformationSo.Get();

    std::vector<std::string> heard;
    auto listen = [&](const std::string& label) {
        engine::GameObject* furniture = runner->world().Find("Furniture");
        EXPECT_NE(furniture, nullptr);
        auto* listener = furniture->AddComponent<CoinListener>();
        listener->info = info;
        listener->label = label;
        listener->heard = &heard;
        runner->Step();
        return engine::Ref<CoinListener>(listener);
    };

    const engine::Ref<CoinListener> first = listen("first scene");
    ASSERT_TRUE(first);
    const engine::Action::HandlerId firstHandler = first->handler;
    ledger.IncreaseCoin(5, false);
    EXPECT_EQ(heard, std::vector<std::string>{"first scene"});

    engine::SceneManager::LoadScene("Apartment");
    runner->Frames(2);
    EXPECT_FALSE(first) << "the listener went with its scene";
    ASSERT_EQ(GameManager::Instance->currencyManager.Get(), &ledger);
    ASSERT_EQ(ledger.currencyInformationSo.Get(), info) << "the asset outlives the scene";
    // The new scene's own panels listen already; the old listener's handler is gone.
    EXPECT_FALSE(info->CoinChangeAction.Remove(firstHandler));
    // Fired before anyone new subscribes, while the old handler is still on the list.
    info->CoinChangeAction.Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"first scene"});

    const engine::Ref<CoinListener> second = listen("second scene");
    ledger.IncreaseCoin(7, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first scene", "second scene"}));
    EXPECT_EQ(second->lastSeen, info->totalCoin);
    CloseGame(runner);
}

}  // namespace
