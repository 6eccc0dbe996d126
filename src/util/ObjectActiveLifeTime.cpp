#include "util/ObjectActiveLifeTime.h"

#include "engine/core/GameObject.h"

void ObjectActiveLifeTime::OnEnable() {
    // Re-enabling while a life time runs restarts it in full.
    StopRoutine(_deActiveRoutine);
    _deActiveRoutine = StartRoutine(DeActiveObjectCo());
}

engine::Routine ObjectActiveLifeTime::DeActiveObjectCo() {
    co_await engine::WaitForSeconds(objectLifeTime);
    _deActiveRoutine = 0;
    gameObject().SetActive(false);
}
