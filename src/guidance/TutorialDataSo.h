#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class LoadContext;
}

// One tutorial's step, as the analytics name it: "<tutorialCount>_<tutorialStep>".
struct TutorialEventInfo {
    int32_t tutorialCount = 0;
    std::string tutorialStep;

    static void Reflect(engine::Reflector<TutorialEventInfo>& r);
};

// The tutorials' steps: entry 0 is the apartment's, 1 the street's, 2 the repair's.
class TutorialDataSo : public engine::DataAsset {
public:
    static constexpr std::size_t kApartment = 0;
    static constexpr std::size_t kStreet = 1;
    static constexpr std::size_t kPcRepair = 2;

    std::vector<TutorialEventInfo> tutorialEventInfos;

    static void Reflect(engine::Reflector<TutorialDataSo>& r);
    // Each scene's analytics read their own entry, so all three must be there.
    void Validate(engine::LoadContext& context) const;
};
