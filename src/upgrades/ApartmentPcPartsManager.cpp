/*
 * Carries each part's level from the save to the parts asset and from there to a spawned model.
 * SetUpIndex copies saved levels into the asset's currentIndex fields, and SetUpPcParts then
 * rebuilds the models from those fields, so the order matters both in Start and in
 * OnGameStartResponse. A part type selects a save field, a parent object and a slot that holds the
 * placed copy. The headphones take their parent from the registry's player references instead of a
 * reflected field, and the character's pose actions switch them on and off.
 */
#include "upgrades/ApartmentPcPartsManager.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "player/PlayerAnimationManager.h"
#include "player/PlayerManager.h"
#include "player/PlayerReferences.h"
#include "util/CustomDebug.h"

// Returns a pointer into `saved` itself, so ReadSavedLevels and WriteSavedLevels share one mapping
// from type to field. The pointer is good only as long as that object lives.
int32_t* ApartmentPcPartsManager::SavedIndexOf(PcPartsIndex& saved, PcUpgradeType type) {
    switch (type) {
        case PcUpgradeType::Monitor:
            return &saved.monitorIndex;
        case PcUpgradeType::Keyboard:
            return &saved.keyboardIndex;
        case PcUpgradeType::Mouse:
            return &saved.mouseIndex;
        case PcUpgradeType::Cpu:
            return &saved.cpuIndex;
        case PcUpgradeType::Webcam:
            return &saved.webcamIndex;
        case PcUpgradeType::Headphone:
            return &saved.headphoneIndex;
    }
    // Reached only by a value that matches no enumerator, such as an unknown number cast to the
    // type.
    return nullptr;
}

void ApartmentPcPartsManager::Reflect(engine::Reflector<ApartmentPcPartsManager>& r) {
    r.Field("monitorParent", &ApartmentPcPartsManager::monitorParent)
        .Required()
        .Field("keyboardParent", &ApartmentPcPartsManager::keyboardParent)
        .Required()
        .Field("mouseParent", &ApartmentPcPartsManager::mouseParent)
        .Required()
        .Field("cpuParent", &ApartmentPcPartsManager::cpuParent)
        .Required()
        .Field("webcamParent", &ApartmentPcPartsManager::webcamParent)
        .Required()
        .Field("pcUpgradeSo", &ApartmentPcPartsManager::pcUpgradeSo)
        .Required();
}

void ApartmentPcPartsManager::Start() {
    // Has to be set before SetUpPcParts runs, because ParentOf reads it to find the headphones'
    // parent.
    _referenceManager = ReferenceManager::Instance;
    // Listens from Start rather than Awake: the character finds its poses in its own Awake, and the
    // headphones are placed just below, so an earlier pose change had nothing to show or hide.
    const ReferenceManager* registry = _referenceManager.Get();
    PlayerAnimationManager* poses =
        registry && registry->playerManager ? registry->playerManager->playerAnimationManager.Get() : nullptr;
    if (poses != nullptr) {
        poses->SitPoseAction.Add(*this, [this] { ActiveHeadPhone(); });
        poses->FollowPoseAction.Add(*this, [this] { DeActiveHeadPhone(); });
    } else {
        engine::Log::Error("ApartmentPcPartsManager on '" + gameObject().Path() +
                           "': no character with poses in the apartment registry; the headphones never show");
    }
    // Levels first, models second: UpdatePcPart spawns from currentIndex, so the reverse order
    // would show the levels the asset held before the save was read.
    SetUpIndex();
    SetUpPcParts();
}

void ApartmentPcPartsManager::OnGameStartResponse() {
    SetUpIndex();
    SetUpPcParts();
}

void ApartmentPcPartsManager::SetUpIndex() {
    // Without game data the asset keeps the levels it already holds, and SetUpPcParts still places
    // models from them.
    if (!GameDataManager::Instance) {
        return;
    }
    ReadSavedLevels(*pcUpgradeSo, GameDataManager::Instance->gameInformation.pcPartsIndex);
}

void ApartmentPcPartsManager::ReadSavedLevels(PcUpgradeSo& parts, PcPartsIndex& saved) {
    for (PcUpgradeInfo& info : parts.pcUpgrades) {
        // An entry whose type has no save field keeps its currentIndex. The value is copied
        // unchecked; SpawnPcPart deals with levels out of range.
        if (const int32_t* level = SavedIndexOf(saved, info.pcUpgradeType)) {
            info.currentIndex = *level;
        }
    }
}

void ApartmentPcPartsManager::WriteSavedLevels(const PcUpgradeSo& parts, PcPartsIndex& saved) {
    // Goes through the asset's entries, so a save field with no matching entry keeps its old
    // value. If two entries share a type, the later one's level is what remains.
    for (const PcUpgradeInfo& info : parts.pcUpgrades) {
        if (int32_t* level = SavedIndexOf(saved, info.pcUpgradeType)) {
            *level = info.currentIndex;
        }
    }
}

void ApartmentPcPartsManager::SetUpPcParts() {
    for (const PcUpgradeInfo& info : pcUpgradeSo->pcUpgrades) {
        UpdatePcPart(info);
    }
}

void ApartmentPcPartsManager::UpdatePcPart(const PcUpgradeInfo& info) {
    engine::Ref<engine::GameObject>* slot = PartSlot(info.pcUpgradeType);
    // A type without a slot is dropped before anything is spawned, since nothing would hold the
    // copy for a later replacement.
    if (slot == nullptr) {
        return;
    }
    // The old copy goes before the new one is made. If SpawnPcPart then returns null, the part is
    // left with no model rather than with the previous level's.
    if (*slot) {
        engine::Destroy(**slot);
        *slot = nullptr;
    }
    *slot = SpawnPcPart(ParentOf(info.pcUpgradeType), info);
    // Each new copy starts hidden, and SitPoseAction brings it up. The slot is tested again
    // because the spawn may have returned null.
    if (info.pcUpgradeType == PcUpgradeType::Headphone && *slot) {
        (*slot)->SetActive(false);
    }
}

engine::GameObject* ApartmentPcPartsManager::SpawnPcPart(engine::GameObject* parent,
                                                         const PcUpgradeInfo& info) {
    // A level below the first (a damaged save) shows the first; the stored value stays as it is.
    const auto level = static_cast<size_t>(std::max(info.currentIndex, 0));
    // With three levels, index 2 gives the third model, index 3 gives none, and -1 was raised to 0
    // above. An entry without levels ends here for every index.
    if (level >= info.pcUpgradeTypeInfos.size()) {
        CustomDebug::Log("No upgrade Model Found");
        return nullptr;
    }
    // Only the headphones' parent can be missing, and ParentOf has said so.
    if (parent == nullptr) {
        return nullptr;
    }
    const engine::GameObject& model = *info.pcUpgradeTypeInfos[level].upgradeModel;
    engine::GameObject* copy = gameObject().world().Instantiate(model, &parent->transform());
    copy->transform().localPosition = glm::vec3(0.0f);
    return copy;
}

void ApartmentPcPartsManager::ActiveHeadPhone() {
    // The slot is empty when the headphones could not be placed, and a pose change then has
    // nothing to switch.
    if (_currentHeapPhone) {
        _currentHeapPhone->SetActive(true);
    }
}

void ApartmentPcPartsManager::DeActiveHeadPhone() {
    if (_currentHeapPhone) {
        _currentHeapPhone->SetActive(false);
    }
}

engine::GameObject* ApartmentPcPartsManager::CurrentPart(PcUpgradeType type) const {
    // Null stands both for a type without a slot and for a slot with nothing in it.
    const engine::Ref<engine::GameObject>* slot = SlotOf(*this, type);
    return slot ? slot->Get() : nullptr;
}

engine::Ref<engine::GameObject>* ApartmentPcPartsManager::PartSlot(PcUpgradeType type) {
    return SlotOf(*this, type);
}

engine::GameObject* ApartmentPcPartsManager::ParentOf(PcUpgradeType type) const {
    switch (type) {
        case PcUpgradeType::Monitor:
            return monitorParent.Get();
        case PcUpgradeType::Keyboard:
            return keyboardParent.Get();
        case PcUpgradeType::Mouse:
            return mouseParent.Get();
        case PcUpgradeType::Cpu:
            return cpuParent.Get();
        case PcUpgradeType::Webcam:
            return webcamParent.Get();
        case PcUpgradeType::Headphone: {
            const ReferenceManager* registry = _referenceManager.Get();
            // The character's references are looked up at each call rather than kept, so a later
            // rebuild uses whatever the registry holds by then.
            if (registry == nullptr || !registry->playerReferences) {
                ReportMissing("playerReferences in the apartment registry; the headphones are not placed");
                return nullptr;
            }
            return registry->playerReferences->headPhoneParent.Get();
        }
    }
    return nullptr;
}
