/*
 * Sends one fixed sample message through each CustomDebug level, so all three obey its settings
 * switch.
 */
#include "util/CustomDebugManager.h"

#include "engine/data/FieldCodec.h"
#include "util/CustomDebug.h"

void CustomDebugManager::ShowNormalDebug() {
    CustomDebug::Log("something");
}
void CustomDebugManager::ShowDebugWarning() {
    CustomDebug::LogWarning("something");
}
void CustomDebugManager::ShowDebugError() {
    CustomDebug::LogError("something");
}
