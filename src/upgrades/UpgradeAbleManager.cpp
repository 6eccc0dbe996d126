/*
 * Carries one furniture piece from its saved level to the model, icon and need that level affects.
 * Start finds the piece's levels and reads the saved index before it spawns anything, since the
 * model and the need's value depend on both. UpgradeModel raises the index, swaps and shakes the
 * model, and writes the index to the saved record. The trigger callbacks report the character's
 * coming and going to ApartmentUpgradeManager and drive the icon's bob. The index is kept as saved
 * even outside the levels, so it must be clamped or checked before it picks a level.
 */
#include "upgrades/UpgradeAbleManager.h"

#include <algorithm>
#include <string>

#include "apartment/ArcadeGameManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenService.h"
#include "player/PlayerStatsManager.h"
#include "player/PlayerStatsSo.h"
#include "upgrades/ApartmentUpgradeManager.h"
#include "util/CustomDebug.h"
#include "util/UniversalPoolAble.h"
#include "util/UniversalPoolManager.h"

namespace {

IconBob::Motion IconMotion(const UpgradeAbleInteractionIconSo& so) {
    return {so.targetOffset, so.animationDuration, so.animationEase};
}

}  // namespace

void UpgradeAbleManager::Reflect(engine::Reflector<UpgradeAbleManager>& r) {
    r.Field("apartmentUpgradeType", &UpgradeAbleManager::apartmentUpgradeType)
        .Field("modelSpawnTransform", &UpgradeAbleManager::modelSpawnTransform)
        .Required()
        .Field("apartmentUpgradeAbleSo", &UpgradeAbleManager::apartmentUpgradeAbleSo)
        .Required()
        .Field("modelSpawnAnimationSo", &UpgradeAbleManager::modelSpawnAnimationSo)
        .Required()
        .Field("interactionIcon", &UpgradeAbleManager::interactionIcon)
        .Required()
        .Field("interactionIconSo", &UpgradeAbleManager::interactionIconSo)
        .Required();
}

// An unset asset is passed over here because Required() in Reflect already covers it.
void UpgradeAbleManager::Validate(engine::LoadContext& context) const {
    // A piece whose type has no levels in the asset would stand empty: stop the load instead.
    if (apartmentUpgradeAbleSo && apartmentUpgradeAbleSo->Find(apartmentUpgradeType) == nullptr) {
        context.FieldError("apartmentUpgradeAbleSo",
                           "the furniture asset has no levels for this piece's type");
    }
}

// Hands back a reference, so loading and saving share this one mapping and cannot disagree on the
// field. ArcadeMachine leaves the switch for the last return, which also gives a value outside the
// enum a valid reference.
int32_t& UpgradeAbleManager::SavedIndexOf(GameInformation& saved, ApartmentUpgradeType type) {
    switch (type) {
        case ApartmentUpgradeType::Bed:
            return saved.currentBedUpgradeIndex;
        case ApartmentUpgradeType::Pc:
            return saved.currentPcUpgradeIndex;
        case ApartmentUpgradeType::Table:
            return saved.currentTableUpgradeIndex;
        case ApartmentUpgradeType::Fridge:
            return saved.currentFridgeUpgradeIndex;
        case ApartmentUpgradeType::ArcadeMachine:
            break;
    }
    return saved.currentArcadeMachineUpgradeIndex;
}

void UpgradeAbleManager::Start() {
    _iconBob.Rest(interactionIcon);
    _referenceManager = ReferenceManager::Instance;
    SetUpUpgradeAbleAtStart();
    SetCurrentUpgradeIndexFromSavedFile(apartmentUpgradeType);
    // With no levels there is no model to index, so the piece stops here with its icon showing and
    // no model.
    if (LevelCount() == 0) {
        return;
    }
    // The clamped level is used for both the model and the need, while currentUpgradeIndex stays
    // as saved: with 3 levels and a saved index of 5, level 2 is shown and 5 is kept.
    const int level = ShownLevel();
    SpawnModel(level);
    AnimateObject();
    SetInteractionValue(level);
}

void UpgradeAbleManager::SetUpUpgradeAbleAtStart() {
    ActiveInterActionIcon();
    // A piece made in code may have no levels; it then shows nothing, as LevelCount says.
    apartmentUpgradeInfo =
        apartmentUpgradeAbleSo ? apartmentUpgradeAbleSo->Find(apartmentUpgradeType) : nullptr;
}

// Without a GameDataManager the index keeps the value it had, which is 0 for a new piece.
void UpgradeAbleManager::SetCurrentUpgradeIndexFromSavedFile(ApartmentUpgradeType type) {
    if (GameDataManager::Instance) {
        currentUpgradeIndex = SavedIndexOf(GameDataManager::Instance->gameInformation, type);
    }
}

// The record in memory is updated in either case; saveNow only decides whether SaveData follows at
// once. A caller passing false has to save later, or the new level stays in memory only.
void UpgradeAbleManager::SaveCurrentUpgradeToFile(ApartmentUpgradeType type, bool saveNow) {
    if (!GameDataManager::Instance) {
        return;
    }
    SavedIndexOf(GameDataManager::Instance->gameInformation, type) = currentUpgradeIndex;
    if (saveNow) {
        GameDataManager::Instance->SaveData();
    }
}

int UpgradeAbleManager::LevelCount() const {
    return apartmentUpgradeInfo ? static_cast<int>(apartmentUpgradeInfo->upgradeTypeInfos.size()) : 0;
}

int UpgradeAbleManager::ShownLevel() const {
    // The inner max keeps the upper bound at 0 when there are no levels; std::clamp with bounds 0
    // and -1 would be undefined. The result is then 0 although no level 0 exists, so check
    // LevelCount before indexing with it.
    return std::clamp(currentUpgradeIndex, 0, std::max(LevelCount() - 1, 0));
}

// The level must already be in range, because the list is indexed unchecked: Start passes
// ShownLevel, and UpgradeModel tests the index first.
void UpgradeAbleManager::SpawnModel(int level) {
    if (currentUpgradeModel) {
        engine::Destroy(*currentUpgradeModel);
        currentUpgradeModel = nullptr;
    }
    const engine::GameObject& model =
        *apartmentUpgradeInfo->upgradeTypeInfos[static_cast<size_t>(level)].upgradeModel;
    currentUpgradeModel = gameObject().world().Instantiate(model, &modelSpawnTransform->transform());
    if (apartmentUpgradeType != ApartmentUpgradeType::ArcadeMachine) {
        return;
    }
    // The arcade manager keeps its own reference to the machine's model, so it has to be given the
    // new one after each swap; the old model has just been destroyed.
    if (_referenceManager && _referenceManager->arcadeGameManager) {
        _referenceManager->arcadeGameManager->currentArcadeModel = currentUpgradeModel;
    } else {
        ReportMissing("arcadeGameManager in the apartment registry; the machine's screen never lights");
    }
}

void UpgradeAbleManager::UpgradeModel(bool saveNow) {
    // The index moves before the range test and is saved whichever way the test goes. With 3
    // levels, going from 1 to 2 spawns the last model; going from 2 to 3 only logs, leaves the
    // model standing and saves 3, which ShownLevel turns back into 2 on the next start.
    currentUpgradeIndex += 1;
    if (currentUpgradeIndex >= 0 && currentUpgradeIndex < LevelCount()) {
        SpawnModel(currentUpgradeIndex);
        AnimateObject();
        ShowSpawnParticle();
    } else {
        CustomDebug::Log("No upgrade Model Found");
    }
    SaveCurrentUpgradeToFile(apartmentUpgradeType, saveNow);
}

void UpgradeAbleManager::ShowSpawnParticle() {
    if (!_referenceManager || !_referenceManager->taskCompleteParticle) {
        ReportMissing("taskCompleteParticle in the apartment registry; no burst shows at the piece");
        return;
    }
    if (!UniversalPoolManager::Instance) {
        return;
    }
    // Placed before it wakes: the burst throws its particles where it stands when activated.
    engine::GameObject* burst =
        UniversalPoolManager::Instance->GetObject(*_referenceManager->taskCompleteParticle, false);
    if (burst == nullptr) {
        return;
    }
    const glm::vec3 at = transform().position();
    // Only x and z come from the piece; the burst keeps its own height. A piece at (2, 0, 5) and a
    // burst at height 1 give (2, 1, 5).
    burst->transform().SetPosition({at.x, burst->transform().position().y, at.z});
    burst->SetActive(true);
}

void UpgradeAbleManager::AnimateObject() {
    if (!currentUpgradeModel) {
        return;
    }
    // The tween's callbacks hold this copy instead of reading the member, which a later upgrade
    // points at another model; a shake still running would otherwise carry over to the new one.
    engine::Ref<engine::GameObject> model = currentUpgradeModel;
    const ModelSpawnAnimationSo& shake = *modelSpawnAnimationSo;
    engine::Tweens::Manager()
        .Shake(
            model, [model] { return model->transform().localScale; },
            [model](const glm::vec3& scale) { model->transform().localScale = scale; }, shake.duration,
            shake.strength, shake.vibrato, shake.randomness, shake.fadeOut)
        .SetEase(shake.ease);
}

// A level outside the list, or a scene without a GameManager, leaves the stats as they are.
void UpgradeAbleManager::SetInteractionValue(int level) {
    if (!apartmentUpgradeInfo || level < 0 || level >= LevelCount() || !GameManager::Instance) {
        return;
    }
    PlayerStatsSo& stats = *GameManager::Instance->playerStatsManager->playerStats;
    const auto value =
        static_cast<float>(apartmentUpgradeInfo->upgradeTypeInfos[static_cast<size_t>(level)].modifyingValue);
    switch (apartmentUpgradeType) {
        case ApartmentUpgradeType::Bed:
            // Computed from the default and not from the present value, so repeated calls do not
            // add up: a default of 10 and a level value of 5 give 15 however often this runs. The
            // fridge and the arcade machine work the same way.
            stats.energyIdleDifference = stats.energyIdleDefault + value;
            break;
        case ApartmentUpgradeType::Fridge:
            stats.foodIdleDifference = stats.foodIdleDefault + value;
            break;
        case ApartmentUpgradeType::ArcadeMachine:
            stats.happinessIdleDifference = stats.happinessIdleDefault + value;
            break;
        // These two change no need's interval; their levels show in the model alone as far as this
        // method goes.
        case ApartmentUpgradeType::Pc:
        case ApartmentUpgradeType::Table:
            break;
    }
}

void UpgradeAbleManager::OnTriggerEnter(engine::Collider& other) {
    // Another trigger volume is a sensor, not a body standing at the piece: the follow camera's wall
    // probe sweeps the room, and its going away when another view is taken must not show the icon of
    // the piece in use.
    if (other.isTrigger) {
        return;
    }
    if (other.tag() == "Player") {
        if (ApartmentUpgradeManager* pieces = Pieces()) {
            pieces->ShowUpgradeAbleInteraction(*this);
        }
    }
    // Outside the Player test, so another solid body entering the area also starts the bob, though
    // it opens no panel.
    DoInteractionIconAnimation();
}

void UpgradeAbleManager::OnTriggerExit(engine::Collider& other) {
    if (other.isTrigger) {
        return;
    }
    if (other.tag() == "Player") {
        if (ApartmentUpgradeManager* pieces = Pieces()) {
            pieces->HideUpgradeAbleInteraction(*this);
        }
    }
    // Using the piece hides its icon through UpgradeUiManager's PrepareUse, so leaving the area
    // has to bring it back.
    ActiveInterActionIcon();
    StopInteractionAnimation();
}

void UpgradeAbleManager::DoInteractionIconAnimation() {
    _iconBob.Start(interactionIcon, IconMotion(*interactionIconSo));
}

void UpgradeAbleManager::StopInteractionAnimation() {
    _iconBob.Stop(interactionIcon, IconMotion(*interactionIconSo));
}

void UpgradeAbleManager::HideInteractionIcon() {
    interactionIcon->SetActive(false);
}

void UpgradeAbleManager::ActiveInterActionIcon() {
    interactionIcon->SetActive(true);
}

// Returns null after reporting a missing manager, so callers must test the result; the trigger
// callbacks then skip the panel but still handle the icon.
ApartmentUpgradeManager* UpgradeAbleManager::Pieces() const {
    ApartmentUpgradeManager* pieces =
        _referenceManager ? _referenceManager->apartmentUpgradeManager.Get() : nullptr;
    if (pieces == nullptr) {
        ReportMissing("apartmentUpgradeManager in the apartment registry; walking up opens no panel");
    }
    return pieces;
}
