#pragma once

#include <cstdint>

#include "core/GameInformation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "upgrades/PcUpgradeSo.h"
#include "upgrades/PcUpgradeType.h"

class ReferenceManager;

// The PC on the desk: copies each part's saved level into the parts asset when the apartment is set
// up and places that level's model on the part's anchor. The headphones go on the character's head,
// hidden until the character sits at the desk.
class ApartmentPcPartsManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> monitorParent;
    engine::Ref<engine::GameObject> keyboardParent;
    engine::Ref<engine::GameObject> mouseParent;
    engine::Ref<engine::GameObject> cpuParent;
    engine::Ref<engine::GameObject> webcamParent;
    engine::Ref<PcUpgradeSo> pcUpgradeSo;

    static void Reflect(engine::Reflector<ApartmentPcPartsManager>& r);
    // The saved level field of `type`; null for a type the save has no field for.
    static int32_t* SavedIndexOf(PcPartsIndex& saved, PcUpgradeType type);
    // Every part's level from the save into `parts`, and back.
    static void ReadSavedLevels(PcUpgradeSo& parts, PcPartsIndex& saved);
    static void WriteSavedLevels(const PcUpgradeSo& parts, PcPartsIndex& saved);

    void SetUpIndex();
    void SetUpPcParts();
    // A copy of the part's current level under `parent`, or null when the level is past the last.
    engine::GameObject* SpawnPcPart(engine::GameObject* parent, const PcUpgradeInfo& info);
    // Replaces the part's model with its current level's.
    void UpdatePcPart(const PcUpgradeInfo& info);
    void OnGameStartResponse();
    void ActiveHeadPhone();
    void DeActiveHeadPhone();

    // The placed copy of the part, null when its slot is empty.
    engine::GameObject* CurrentPart(PcUpgradeType type) const;

protected:
    void Start() override;

private:
    // The slot holding the placed copy of `type`, for a const or a mutable manager.
    template <class Self>
    static auto SlotOf(Self& self, PcUpgradeType type) -> decltype(&self._currentMonitor) {
        switch (type) {
            case PcUpgradeType::Monitor:
                return &self._currentMonitor;
            case PcUpgradeType::Keyboard:
                return &self._currentKeyboard;
            case PcUpgradeType::Mouse:
                return &self._currentMouse;
            case PcUpgradeType::Cpu:
                return &self._currentCpu;
            case PcUpgradeType::Webcam:
                return &self._currentWebCam;
            case PcUpgradeType::Headphone:
                return &self._currentHeapPhone;
        }
        return nullptr;
    }
    engine::Ref<engine::GameObject>* PartSlot(PcUpgradeType type);
    engine::GameObject* ParentOf(PcUpgradeType type) const;

    engine::Ref<engine::GameObject> _currentMonitor;
    engine::Ref<engine::GameObject> _currentKeyboard;
    engine::Ref<engine::GameObject> _currentMouse;
    engine::Ref<engine::GameObject> _currentCpu;
    engine::Ref<engine::GameObject> _currentWebCam;
    engine::Ref<engine::GameObject> _currentHeapPhone;
    engine::Ref<ReferenceManager> _referenceManager;
};
