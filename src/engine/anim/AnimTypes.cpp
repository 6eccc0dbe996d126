/*
 * Enters Animator into the shared type registry under its class name.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterAnimTypes() {
    TypeRegistry::Instance().RegisterComponent<Animator>("Animator");
}

}  // namespace engine
