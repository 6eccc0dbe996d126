#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Tween.h"
#include "upgrades/ApartmentUpgradeSo.h"
#include "upgrades/ApartmentUpgradeType.h"
#include "upgrades/IconBob.h"
#include "upgrades/ModelSpawnAnimationSo.h"
#include "upgrades/UpgradeAbleInteractionIconSo.h"

namespace engine {
class LoadContext;
}

struct GameInformation;
class ApartmentUpgradeManager;
class ReferenceManager;

// One upgradeable furniture piece: shows its current level's model, keeps that level in the save,
// swaps the model with a shake when upgraded, and opens or closes its panel as the character walks
// into or out of its use area.
class UpgradeAbleManager : public engine::Component {
public:
    ApartmentUpgradeType apartmentUpgradeType = ApartmentUpgradeType::Bed;
    engine::Ref<engine::GameObject> modelSpawnTransform;
    engine::Ref<ApartmentUpgradeSo> apartmentUpgradeAbleSo;
    // This type's entry of the asset, found on the first frame; null when the asset has none.
    const ApartmentUpgradeInfo* apartmentUpgradeInfo = nullptr;
    // As saved; may lie past the last level, which the model and the decay interval clamp to.
    int currentUpgradeIndex = 0;
    engine::Ref<engine::GameObject> currentUpgradeModel;
    engine::Ref<ModelSpawnAnimationSo> modelSpawnAnimationSo;
    engine::Ref<engine::GameObject> interactionIcon;
    engine::Ref<UpgradeAbleInteractionIconSo> interactionIconSo;

    static void Reflect(engine::Reflector<UpgradeAbleManager>& r);
    // A type the asset has no levels for stops the load.
    void Validate(engine::LoadContext& context) const;

    void SetUpUpgradeAbleAtStart();
    void SetCurrentUpgradeIndexFromSavedFile(ApartmentUpgradeType type);
    void SaveCurrentUpgradeToFile(ApartmentUpgradeType type, bool saveNow = true);
    // One level up; past the last level only the index moves. With `saveNow` false the index only
    // goes into the saved record, for a caller that saves it together with something else.
    void UpgradeModel(bool saveNow = true);
    void ShowSpawnParticle();
    void AnimateObject();
    // The need's decay interval from level `level` (bed, fridge and arcade machine only).
    void SetInteractionValue(int level);
    void DoInteractionIconAnimation();
    void StopInteractionAnimation();
    void HideInteractionIcon();
    void ActiveInterActionIcon();
    engine::GameObject* GetModelParentTransform() const { return modelSpawnTransform.Get(); }

    // The number of levels, 0 when the asset has no entry for this type.
    int LevelCount() const;
    // `currentUpgradeIndex` clamped to the levels there are.
    int ShownLevel() const;
    // The saved record's level field of `type`.
    static int32_t& SavedIndexOf(GameInformation& saved, ApartmentUpgradeType type);
    bool IsIconBobbing() const { return _iconBob.IsBobbing(); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SpawnModel(int level);
    // The registry's manager of the pieces; said once when it is missing.
    ApartmentUpgradeManager* Pieces() const;

    IconBob _iconBob;
    engine::Ref<ReferenceManager> _referenceManager;
};
