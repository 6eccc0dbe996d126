/*
 * Starts a passer-by's leg cycle by raising one animator flag.
 */
#include "world/NpcBehaviourManager.h"

#include "engine/data/FieldCodec.h"

void NpcBehaviourManager::SetNpcAnimation(NpcMoveType moveType) {
    // The other flag is left alone, so calling this again with the other type would leave both
    // true.
    npcAnimator->SetBool(moveType == NpcMoveType::Run ? "run" : "walk", true);
}

void NpcBehaviourManager::Reflect(engine::Reflector<NpcBehaviourManager>& r) {
    r.Field("splineFollower", &NpcBehaviourManager::splineFollower)
        .Required()
        .Field("npcAnimator", &NpcBehaviourManager::npcAnimator)
        .Required();
}
