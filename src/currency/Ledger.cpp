/*
 * Follows the game manager to its currency manager on each call, caching nothing.
 */
#include "currency/Ledger.h"

#include "core/GameManager.h"
#include "currency/CurrencyManager.h"

CurrencyManager* Ledger() {
    GameManager* game = GameManager::Instance.Get();
    return game != nullptr ? game->currencyManager.Get() : nullptr;
}
