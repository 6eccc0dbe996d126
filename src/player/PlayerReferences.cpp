/*
 * Exposes the character's parts to the loaders under their field names; all five are required,
 * since users such as PlayerMovementManager dereference the ones they need without a check.
 */
#include "player/PlayerReferences.h"

#include "engine/data/FieldCodec.h"

void PlayerReferences::Reflect(engine::Reflector<PlayerReferences>& r) {
    r.Field("playerTransform", &PlayerReferences::playerTransform)
        .Required()
        .Field("playerAnimator", &PlayerReferences::playerAnimator)
        .Required()
        .Field("characterController", &PlayerReferences::characterController)
        .Required()
        .Field("characterModel", &PlayerReferences::characterModel)
        .Required()
        .Field("headPhoneParent", &PlayerReferences::headPhoneParent)
        .Required();
}
