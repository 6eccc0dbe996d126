#include "production/VideoPercentageManager.h"

#include <algorithm>

#include "core/Hud.h"
#include "core/ReferenceManager.h"
#include "core/StatsUiReferences.h"
#include "engine/data/FieldCodec.h"
#include "production/PercentText.h"
#include "production/PublishUiReference.h"

void VideoPercentageManager::Reflect(engine::Reflector<VideoPercentageManager>& r) {
    r.Field("videoPercentageSo", &VideoPercentageManager::videoPercentageSo)
        .Required()
        .Field("pcUpgradeSo", &VideoPercentageManager::pcUpgradeSo)
        .Required()
        .Field("videoQualityText", &VideoPercentageManager::videoQualityText);
    r.NeedsInScene<ReferenceManager>();
}

void VideoPercentageManager::Start() {
    _referenceManager = ReferenceManager::Instance;
}

void VideoPercentageManager::CalculateVideoPercentage() {
    // The bars as drawn this moment, one still animating included.
    float food = 0.0f;
    float energy = 0.0f;
    float happiness = 0.0f;
    if (const StatsUiReferences* hud = Hud()) {
        // A test's HUD may hold only some of its widgets; a bar it lacks counts as empty.
        food = hud->foodFillImage ? hud->foodFillImage->fillAmount() : 0.0f;
        energy = hud->energyFillImage ? hud->energyFillImage->fillAmount() : 0.0f;
        happiness = hud->happinessFillImage ? hud->happinessFillImage->fillAmount() : 0.0f;
    } else {
        ReportMissing("a HUD (StatsUiReferences) whose need bars the quality is read from");
    }
    CalculatePcPercentage();
    videoPercentageSo->CalculateVideoPercentage(food, energy, happiness);
    UpdateVideoPercentageUi();
}

void VideoPercentageManager::CalculatePcPercentage() {
    const std::vector<PcUpgradeInfo>& parts = pcUpgradeSo->pcUpgrades;
    // The asset's load check guarantees a part with levels; the step divides by both counts.
    const auto partCount = static_cast<float>(parts.size());
    const auto levelCount = static_cast<float>(parts.front().pcUpgradeTypeInfos.size());
    // With a maximum of 40, four parts and five levels, a step is 40 / 4 / 5 = 2 points. A part at
    // index 0 earns 2 and one at index 4 earns 10, so four full parts reach 40. The first part's
    // level count stands for all parts.
    const float step = videoPercentageSo->maxPercentagePc / partCount / levelCount;
    float total = 0.0f;
    for (const PcUpgradeInfo& part : parts) {
        // A level below the first (a hand-edited save) counts as the first.
        total += step * static_cast<float>(std::max(part.currentIndex, 0) + 1);
    }
    videoPercentageSo->pcPercentage = total;
}

void VideoPercentageManager::UpdateVideoPercentageUi() {
    // Before this component's first frame the registry has not been taken yet.
    const ReferenceManager& registry = _referenceManager ? *_referenceManager : *ReferenceManager::Instance;
    PublishUiReference* panel = registry.publishUiReference.Get();
    if (panel == nullptr) {
        ReportMissing("the registry's publishUiReference to show the quality on");
        return;
    }
    const VideoPercentageSo& figures = *videoPercentageSo;
    panel->videoQualityText->text = videoQualityText + " " + PercentText(figures.totalVideoPercentage);
    panel->foodText->text = PercentText(figures.foodPercentage);
    panel->energyText->text = PercentText(figures.energyPercentage);
    panel->happinessText->text = PercentText(figures.happinessPercentage);
    // The base points every video gets are shown on the PC line.
    panel->pcText->text = PercentText(figures.pcPercentage + figures.minimumPercentage);
}
