/*
 * Connects the currency code to the engine's lookups by name and to the HUD access functions.
 * Components and assets go to the type registry, three methods become UI operations, and the HUD
 * slot is pointed at the ledger's own field. It has to run before data that names these types is
 * loaded.
 */
#include "currency/CurrencyTypes.h"

#include "core/GameManager.h"
#include "core/Hud.h"
#include "currency/CommentFloatingSo.h"
#include "currency/CommentFloatingUi.h"
#include "currency/CurrencyAnimationManager.h"
#include "currency/CurrencyInformationSo.h"
#include "currency/CurrencyManager.h"
#include "currency/CurrencyUiManager.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"

void RegisterCurrencyTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<CurrencyManager>("CurrencyManager");
    types.RegisterComponent<CurrencyUiManager>("CurrencyUiManager");
    types.RegisterComponent<CurrencyAnimationManager>("CurrencyAnimationManager");
    types.RegisterAsset<CurrencyInformationSo>("CurrencyInformationSo");
    types.RegisterComponent<CommentFloatingUi>("CommentFloatingUi");
    types.RegisterAsset<CommentFloatingSo>("CommentFloatingSo");

    auto& operations = engine::UiOperations::Instance();
    // Operations are registered under text names, so renaming a method leaves its name here as it
    // was; changing the string also means changing what refers to it.
    operations.Register<CurrencyManager>("ShowingForViedo", &CurrencyManager::ShowingForViedo);
    operations.Register<CurrencyManager>("UpdateCurrencyValues", &CurrencyManager::UpdateCurrencyValues);
    operations.Register<CurrencyAnimationManager>("ReduceCurrencyEffect",
                                                  &CurrencyAnimationManager::ReduceCurrencyEffect);

    // Every HUD is reached through the running game's ledger.
    SetHudSlot([]() -> engine::Ref<StatsUiReferences>* {
        // The game manager is looked up on each call, so this can be set up before one exists and
        // follows whichever is current. Null means there is no ledger to hold a HUD.
        GameManager* game = GameManager::Instance.Get();
        if (game == nullptr || !game->currencyManager) {
            return nullptr;
        }
        return &game->currencyManager->statsUiReferences;
    });
}
