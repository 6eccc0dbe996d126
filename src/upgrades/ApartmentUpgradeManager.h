#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/ApartmentUpgradeType.h"

class ReferenceManager;
class UpgradeAbleManager;
class UpgradeUiManager;

// Finds a furniture piece by its type and forwards requests to it; plays the pieces' part when the
// character walks again and when an activity completes.
class ApartmentUpgradeManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<ApartmentUpgradeManager>& r);

    // False when no piece of `type` exists; `saveNow` as UpgradeAbleManager::UpgradeModel.
    bool Upgrade(ApartmentUpgradeType type, bool saveNow = true);
    void InstantiateUpgradeModel(UpgradeAbleManager& upgradeAble);
    // The last piece of `type` in the registry; null (and a log line) when there is none.
    UpgradeAbleManager* GetUpgradeAbleManager(ApartmentUpgradeType type);
    void SpawnTaskCompleteParticle(ApartmentUpgradeType type);
    void ShowUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble);
    void HideUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble);

protected:
    void Awake() override;

private:
    // Every piece's icon shows again, in the registry's order.
    void ActiveInterActionIcons();
    // The registry's dispatcher to the panels; said once when it is missing.
    UpgradeUiManager* Dispatcher() const;

    engine::Ref<ReferenceManager> _referenceManager;
};
