/*
 * Lists the body's one reflected field under its text name.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/FieldCodec.h"

namespace engine {

void Rigidbody::Reflect(Reflector<Rigidbody>& r) {
    r.Field("isKinematic", &Rigidbody::isKinematic);
}

}  // namespace engine
