#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "guidance/IndicatorType.h"
#include "upgrades/ApartmentUpgradeType.h"

class CameraManager;
class PlayerManager;
class ReferenceManager;

// Dispatches a furniture piece's enter, leave, upgrade and use requests to that piece's panel and
// activity.
class UpgradeUiManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<UpgradeUiManager>& r);

    // Open responses: the piece's panel opens unless its activity holds it.
    void OnBedInteractionResponse();
    void OnArcadeMachineInteractionResponse();
    void OnTableInteractionResponse();
    void OnFridgeInteractionResponse();

    // Close responses.
    void OnBedInteractionHide();
    void OnArcadeMachineInteractionHide();
    void OnTableInteractionHide();
    void OnFridgeInteractionHide();

    // Upgrade responses. With `saveNow` false the new level is only written into the saved record,
    // so the coin charge that follows saves both together. False when no piece of the type exists.
    bool OnBedUpgradeButtonResponse(bool saveNow = true);
    bool OnArcadeMachineUpgradeButtonResponse(bool saveNow = true);
    bool OnTableUpgradeButtonResponse(bool saveNow = true);
    bool OnFridgeUpgradeButtonResponse(bool saveNow = true);
    bool UpgradeButtonResponse(ApartmentUpgradeType type, bool saveNow = true);

    // Use responses: start the activity, or end it when it runs.
    void OnBedInteractionButtonResponse();
    void OnArcadeMachineInteractionButtonResponse();
    void OnTableInteractionButtonResponse();
    void OnFridgeInteractionButtonResponse();

    void UpgradeInteraction();
    void ExitUpgradeInteraction();

protected:
    void Start() override;

private:
    // The steps every use response shares before its own activity switch; `indicator` leads to the
    // piece of `type`.
    void PrepareUse(ApartmentUpgradeType type, IndicatorType indicator);
    // What the registry holds for the pieces; each is said once when it is missing.
    template <class Panel>
    Panel* PanelOf(engine::Ref<Panel> ReferenceManager::*slot, const char* name) const;
    PlayerManager* Player() const;
    CameraManager* Cameras() const;

    engine::Ref<ReferenceManager> _referenceManager;
};
