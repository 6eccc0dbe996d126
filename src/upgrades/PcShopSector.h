#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "upgrades/PcUpgradeType.h"
#include "upgrades/ShopIconAnimationSo.h"

// One part's floor area in the shop: stepping in offers the part and bobs its icon.
class PcShopSector : public engine::Component {
public:
    PcUpgradeType pcUpgradeType = PcUpgradeType::Monitor;
    engine::Ref<engine::GameObject> interactionIcon;
    engine::Ref<ShopIconAnimationSo> shopIconAnimationSo;

    static void Reflect(engine::Reflector<PcShopSector>& r);

    bool IsIconBobbing() const { return _tween.IsActive(); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void StartBob();
    void StopBob();

    glm::vec3 _iconStartPosition{0.0f};
    engine::Tween _tween;
    engine::Tween _returnTween;
};
