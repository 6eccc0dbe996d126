#include "apartment/ArcadeMachine.h"

#include "engine/data/FieldCodec.h"

void ArcadeMachine::Reflect(engine::Reflector<ArcadeMachine>& r) {
    (void)r;
}

void ArcadeMachine::ActiveMonitor() {
}

void ArcadeMachine::DeActiveMonitor() {
}
