#include "core/StatsUiReferences.h"

#include "core/GameManager.h"
#include "currency/CurrencyManager.h"

void StatsUiReferences::Start() {
    GameManager::Instance->currencyManager->statsUiReferences = this;
}
