#include "production/TableManager.h"

#include "util/CustomDebug.h"

void TableManager::TableInteractionResponse() {
    CustomDebug::Log("table Interaction enter");
}

void TableManager::TableInteractionExitResponse() {
    CustomDebug::Log("table Interaction exit");
}
