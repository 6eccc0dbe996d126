/*
 * Switches the machine's play screen on and off, doing nothing when the reference is empty; the
 * field is marked as required data.
 */
#include "apartment/ArcadeMachine.h"

#include "engine/data/FieldCodec.h"

void ArcadeMachine::ActiveMonitor() {
    if (playMonitor) {
        playMonitor->SetActive(true);
    }
}

void ArcadeMachine::DeActiveMonitor() {
    if (playMonitor) {
        playMonitor->SetActive(false);
    }
}

void ArcadeMachine::Reflect(engine::Reflector<ArcadeMachine>& r) {
    r.Field("playMonitor", &ArcadeMachine::playMonitor).Required();
}
