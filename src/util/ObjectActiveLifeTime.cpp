/*
 * Runs a restartable timer that switches its own object off when it ends.
 */
#include "util/ObjectActiveLifeTime.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

void ObjectActiveLifeTime::OnEnable() {
    // Re-enabling while a life time runs restarts it in full.
    StopRoutine(_deActiveRoutine);
    _deActiveRoutine = StartRoutine(DeActiveObjectCo());
}

engine::Routine ObjectActiveLifeTime::DeActiveObjectCo() {
    co_await engine::WaitForSeconds(objectLifeTime);
    // Cleared before deactivating, so an enable that follows does not try to stop this finished
    // routine.
    _deActiveRoutine = 0;
    gameObject().SetActive(false);
}

void ObjectActiveLifeTime::Reflect(engine::Reflector<ObjectActiveLifeTime>& r) {
    r.Field("objectLifeTime", &ObjectActiveLifeTime::objectLifeTime).Min(0);
}
