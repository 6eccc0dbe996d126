/*
 * Shows and hides a single object set through the reflected field, which Reflect marks as
 * required.
 */
#include "apartment/ArcadeMachine.h"

#include "engine/data/FieldCodec.h"

void ArcadeMachine::ActiveMonitor() {
    playMonitor->SetActive(true);
}

void ArcadeMachine::DeActiveMonitor() {
    playMonitor->SetActive(false);
}

void ArcadeMachine::Reflect(engine::Reflector<ArcadeMachine>& r) {
    r.Field("playMonitor", &ArcadeMachine::playMonitor).Required();
}
