/*
 * Finds the HUD through the game manager's currency manager and tests each link, so without a
 * ledger a lookup gives null and a registration does nothing.
 */
#include "core/Hud.h"

#include "core/GameManager.h"
#include "core/StatsUiReferences.h"
#include "currency/CurrencyManager.h"

namespace {

CurrencyManager* Ledger() {
    if (!GameManager::Instance) {
        return nullptr;
    }
    return GameManager::Instance->currencyManager.Get();
}

}  // namespace

StatsUiReferences* Hud() {
    CurrencyManager* ledger = Ledger();
    return ledger != nullptr ? ledger->statsUiReferences.Get() : nullptr;
}

void RegisterHud(StatsUiReferences& hud) {
    if (CurrencyManager* ledger = Ledger()) {
        // A HUD registered later replaces the earlier one.
        ledger->statsUiReferences = &hud;
    }
}
