#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/IconBob.h"
#include "upgrades/PcUpgradeType.h"
#include "upgrades/ShopIconAnimationSo.h"

class PcShopManager;

// One part's floor area in the shop: stepping in offers the part and bobs its icon.
class PcShopSector : public engine::Component {
public:
    // The parts asset needs an entry of this type, or stepping in bobs the icon without opening
    // the popup.
    PcUpgradeType pcUpgradeType = PcUpgradeType::Monitor;
    engine::Ref<engine::GameObject> interactionIcon;
    engine::Ref<ShopIconAnimationSo> shopIconAnimationSo;

    static void Reflect(engine::Reflector<PcShopSector>& r);

    bool IsIconBobbing() const { return _iconBob.IsBobbing(); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The street registry's shop; said once when it is missing.
    PcShopManager* Shop() const;
    void StartBob();
    void StopBob();

    // Holds this icon's rest position and tweens; the animation asset supplies only the motion's
    // settings.
    IconBob _iconBob;
};
