/*
 * Exposes the character's parts to reflection under their field names; none is marked required, so
 * PlayerMovementManager tests each part it uses.
 */
#include "player/PlayerReferences.h"

#include "engine/data/FieldCodec.h"

void PlayerReferences::Reflect(engine::Reflector<PlayerReferences>& r) {
    r.Field("playerTransform", &PlayerReferences::playerTransform)
        .Field("playerAnimator", &PlayerReferences::playerAnimator)
        .Field("characterController", &PlayerReferences::characterController)
        .Field("characterModel", &PlayerReferences::characterModel)
        .Field("headPhoneParent", &PlayerReferences::headPhoneParent);
}
