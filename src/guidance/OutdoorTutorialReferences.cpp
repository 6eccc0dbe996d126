/*
 * Registers the street's two tutorial views as required links, which OutdoorTutorialManager
 * dereferences without testing them first.
 */
#include "guidance/OutdoorTutorialReferences.h"

#include "engine/data/FieldCodec.h"

void OutdoorTutorialReferences::Reflect(engine::Reflector<OutdoorTutorialReferences>& r) {
    r.Field("shopTutorialView", &OutdoorTutorialReferences::shopTutorialView)
        .Required()
        .Field("outdoorTutorialView", &OutdoorTutorialReferences::outdoorTutorialView)
        .Required();
}
