/*
 * Times a pooled burst: each activation starts a routine that switches the object off after
 * lifeTime.
 */
#include "production/BubbleExplosion.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/fx/ParticleBurst.h"

void BubbleExplosion::Reflect(engine::Reflector<BubbleExplosion>& r) {
    r.Field("particleSystem", &BubbleExplosion::particleSystem)
        .Required()
        .Field("lifeTime", &BubbleExplosion::lifeTime)
        .Min(0);
}

void BubbleExplosion::OnEnable() {
    // A timer left from an earlier activation would otherwise cut the new burst short.
    StopRoutine(_lifeRoutine);
    _lifeRoutine = StartRoutine(DeActiveExplosionCo());
}

engine::Routine BubbleExplosion::DeActiveExplosionCo() {
    co_await engine::WaitForSeconds(lifeTime);
    // Cleared before the object goes inactive, so the next OnEnable does not try to stop a
    // finished routine.
    _lifeRoutine = 0;
    gameObject().SetActive(false);
}

void BubbleExplosion::SetExplosionColor(BubbleType type) {
    particleSystem->SetColor(type == BubbleType::Red ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                     : engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
}
