/*
 * Pairs each service component's class with the string name under which the shared type registry
 * holds it.
 */
#include "services/ServicesTypes.h"

#include "engine/data/Reflection.h"
#include "services/AdService.h"
#include "services/AnalyticsService.h"

void RegisterServicesTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<AdService>("AdService");
    types.RegisterComponent<AnalyticsService>("AnalyticsService");
}
