/*
 * Binds the passers-by data of a street to its authored names and checks it on load: speeds may
 * not be negative and pathFollowers must be given.
 */
#include "world/NpcReferences.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void PathInfo::Reflect(engine::Reflector<PathInfo>& r) {
    r.Field("path", &PathInfo::path).Required().Field("pathType", &PathInfo::pathType);
}

void NpcReferences::Reflect(engine::Reflector<NpcReferences>& r) {
    r.Field("walkSpeed", &NpcReferences::walkSpeed)
        .Min(0)
        .Field("runSpeed", &NpcReferences::runSpeed)
        .Min(0)
        .Field("pathFollowers", &NpcReferences::pathFollowers)
        .Required()
        .Field("pathInfos", &NpcReferences::pathInfos);
}

// pathInfos is not Required because a street without passers-by needs no paths, so the two lists
// are checked together here.
void NpcReferences::Validate(engine::LoadContext& context) const {
    if (!pathFollowers.empty() && pathInfos.empty()) {
        context.Error("the street has passers-by in pathFollowers but no path in pathInfos");
    }
}
