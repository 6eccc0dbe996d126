#pragma once

#include "core/BubbleType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class ParticleBurst;
}

// The burst left where a bubble was tapped, green or red; returns itself to the pool `lifeTime`
// seconds after each activation.
class BubbleExplosion : public engine::Component {
public:
    engine::Ref<engine::ParticleBurst> particleSystem;
    float lifeTime = 1.0f;

    static void Reflect(engine::Reflector<BubbleExplosion>& r);

    void SetExplosionColor(BubbleType type);

protected:
    void OnEnable() override;

private:
    engine::Routine DeActiveExplosionCo();

    engine::RoutineId _lifeRoutine = 0;
};
