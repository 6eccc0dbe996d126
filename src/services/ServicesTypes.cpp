/*
 * Adds AdService to the type registry under the name "AdService".
 */
#include "services/ServicesTypes.h"

#include "engine/data/Reflection.h"
#include "services/AdService.h"

void RegisterServicesTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<AdService>("AdService");
}
