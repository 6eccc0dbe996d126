#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/ReflectionFwd.h"

// Deactivates its own object `objectLifeTime` seconds of game time after each enable; on a pooled
// object that returns it to the pool.
class ObjectActiveLifeTime : public engine::Component {
public:
    float objectLifeTime = 1.0f;

    static void Reflect(engine::Reflector<ObjectActiveLifeTime>& r);

protected:
    void OnEnable() override;

private:
    engine::Routine DeActiveObjectCo();

    engine::RoutineId _deActiveRoutine = 0;
};
