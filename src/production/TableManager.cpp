#include "production/TableManager.h"

#include "core/ReferenceManager.h"
#include "production/MiniGameManager.h"
#include "util/CustomDebug.h"

void TableManager::TableInteractionResponse() {
    CustomDebug::Log("table Interaction enter");
}

void TableManager::TableInteractionExitResponse() {
    CustomDebug::Log("table Interaction exit");
    if (ReferenceManager::Instance && ReferenceManager::Instance->miniGameManager) {
        ReferenceManager::Instance->miniGameManager->EndDeskVisit();
    } else {
        ReportMissing("the apartment registry's miniGameManager to end the desk visit with");
    }
}
