/*
 * Exposes the camera type and its virtual camera to the data loader.
 */
#include "world/CameraTypeReference.h"

#include "engine/data/FieldCodec.h"

void CameraTypeReference::Reflect(engine::Reflector<CameraTypeReference>& r) {
    r.Field("cameraType", &CameraTypeReference::cameraType)
        .Field("virtualCamera", &CameraTypeReference::virtualCamera);
}
