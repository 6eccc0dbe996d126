#include "upgrades/PcShopSector.h"

#include "core/OutDoorReferenceManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "services/AdService.h"
#include "upgrades/PcShopManager.h"

namespace {

bool IsCharacter(const engine::Collider& other) {
    return !other.isTrigger && other.tag() == "Player";
}

PcShopManager* Shop() {
    OutDoorReferenceManager* registry = OutDoorReferenceManager::Instance.Get();
    return registry != nullptr ? registry->pcShopManager.Get() : nullptr;
}

}  // namespace

void PcShopSector::Start() {
    if (interactionIcon) {
        _iconStartPosition = interactionIcon->transform().localPosition;
    }
}

void PcShopSector::OnTriggerEnter(engine::Collider& other) {
    if (!IsCharacter(other)) {
        return;
    }
    if (PcShopManager* shop = Shop()) {
        shop->OnPcShopInteraction(pcUpgradeType);
    }
    StartBob();
}

void PcShopSector::OnTriggerExit(engine::Collider& other) {
    if (!IsCharacter(other)) {
        return;
    }
    if (PcShopManager* shop = Shop(); shop != nullptr && shop->pcShopUiManager) {
        PcShopUiManager& ui = *shop->pcShopUiManager;
        // Sectors may overlap: the character can stand in the next one before leaving this one, and
        // the popup then belongs to the next.
        if (ui.currentUpgradeInfo != nullptr && ui.currentUpgradeInfo->pcUpgradeType == pcUpgradeType) {
            ui.HidePcShopInteractionPopUp();
        } else if (AdService::Instance) {
            AdService::Instance->CheckToShowInterstitialAd();
        }
    }
    StopBob();
}

void PcShopSector::StartBob() {
    if (!interactionIcon || !shopIconAnimationSo) {
        return;
    }
    // Two tweens on the icon would both write its position: whatever moves it now stops first.
    _tween.Kill();
    _returnTween.Kill();
    engine::Ref<engine::GameObject> icon = interactionIcon;
    _tween = engine::Tweens::Manager()
                 .To(
                     icon, [icon] { return icon->transform().localPosition; },
                     [icon](const glm::vec3& position) { icon->transform().localPosition = position; },
                     _iconStartPosition + glm::vec3(0.0f, shopIconAnimationSo->targetOffset, 0.0f),
                     shopIconAnimationSo->animationDuration)
                 .SetEase(shopIconAnimationSo->animationEase)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void PcShopSector::StopBob() {
    _tween.Kill();
    _returnTween.Kill();
    if (!interactionIcon || !shopIconAnimationSo) {
        return;
    }
    engine::Ref<engine::GameObject> icon = interactionIcon;
    _returnTween = engine::Tweens::Manager()
                       .To(
                           icon, [icon] { return icon->transform().localPosition; },
                           [icon](const glm::vec3& position) { icon->transform().localPosition = position; },
                           _iconStartPosition, shopIconAnimationSo->animationDuration * 0.5f)
                       .SetEase(shopIconAnimationSo->animationEase);
}

void PcShopSector::Reflect(engine::Reflector<PcShopSector>& r) {
    r.Field("pcUpgradeType", &PcShopSector::pcUpgradeType)
        .Field("interactionIcon", &PcShopSector::interactionIcon)
        .Required()
        .Field("shopIconAnimationSo", &PcShopSector::shopIconAnimationSo)
        .Required();
}
