/*
 * Hears of the character sitting down at the desk and passes on that the desk was left. Awake
 * subscribes to the registry's SeatedAction, whose handler here only logs. The exit response
 * refreshes the tutorial's indicators and then has MiniGameManager end the desk visit.
 */
#include "production/TableManager.h"

#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "guidance/ApartmentTutorialManager.h"
#include "production/MiniGameManager.h"
#include "upgrades/TableUpgradeUiManager.h"
#include "util/CustomDebug.h"

void TableManager::Awake() {
    // The registry was set up by an earlier Awake.
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry != nullptr && registry->tableUpgradeUiManager) {
        registry->tableUpgradeUiManager->SeatedAction.Add(*this, [this] { TableInteractionResponse(); });
    } else {
        engine::Log::Error(
            "TableManager on '" + gameObject().Path() +
            "': no tableUpgradeUiManager in the apartment registry; sitting at the desk goes unheard");
    }
}

void TableManager::TableInteractionResponse() {
    CustomDebug::Log("table Interaction enter");
}

void TableManager::TableInteractionExitResponse() {
    CustomDebug::Log("table Interaction exit");
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->CheckForUpgradeAblesIndicators();
    }
    // The registry is looked up afresh at each call, not kept from Awake, so one that is gone by
    // now leads to the report instead of a null access.
    if (ReferenceManager::Instance && ReferenceManager::Instance->miniGameManager) {
        ReferenceManager::Instance->miniGameManager->EndDeskVisit();
    } else {
        ReportMissing("the apartment registry's miniGameManager to end the desk visit with");
    }
}
