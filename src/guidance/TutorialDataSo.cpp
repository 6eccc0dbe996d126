/*
 * Maps the tutorial step entries to named data fields and rejects an asset whose list is too short
 * for the fixed entry indices.
 */
#include "guidance/TutorialDataSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"

void TutorialEventInfo::Reflect(engine::Reflector<TutorialEventInfo>& r) {
    r.Field("tutorialCount", &TutorialEventInfo::tutorialCount)
        .Field("tutorialStep", &TutorialEventInfo::tutorialStep);
}

void TutorialDataSo::Reflect(engine::Reflector<TutorialDataSo>& r) {
    r.Field("tutorialEventInfos", &TutorialDataSo::tutorialEventInfos);
}

void TutorialDataSo::Validate(engine::LoadContext& context) const {
    // The highest index used is 2, so two entries fail and three pass; extra entries are accepted.
    if (tutorialEventInfos.size() <= kPcRepair) {
        context.Error(
            "tutorialEventInfos needs an entry for the apartment, the street and the repair (3), found " +
            std::to_string(tutorialEventInfos.size()));
    }
}
