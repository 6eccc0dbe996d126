/*
 * Stands between the apartment's furniture pieces and the code that acts on them, with the
 * registry's upgradeAbles list as the only source of pieces. Awake subscribes to the character's
 * follow state and to three activities' completion, which lead to the icons and to the burst on
 * the matching piece. Upgrade requests and bursts find their piece by type through
 * GetUpgradeAbleManager. Walking up to a piece or leaving it goes the other way: the piece is
 * passed in, and its type picks the panel call on the dispatcher and, on arrival, the tutorial
 * check.
 */
#include "upgrades/ApartmentUpgradeManager.h"

#include <string>

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodManager.h"
#include "apartment/SleepManager.h"
#include "core/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "guidance/ApartmentTutorialManager.h"
#include "player/PlayerManager.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "util/CustomDebug.h"

void ApartmentUpgradeManager::Reflect(engine::Reflector<ApartmentUpgradeManager>& r) {
    (void)r;
}

void ApartmentUpgradeManager::Awake() {
    // The registry was set up by an earlier Awake; listening from here misses nothing of the scene.
    _referenceManager = ReferenceManager::Instance;
    ReferenceManager* registry = _referenceManager.Get();
    // Builds the shared start of each error line from this object's path. It is used only within
    // Awake, so capturing `this` holds no risk of outliving the component.
    const auto missing = [this](const std::string& what) {
        engine::Log::Error("ApartmentUpgradeManager on '" + gameObject().Path() + "': no " + what);
    };
    if (registry == nullptr) {
        missing("apartment registry; the pieces never hear of the character or the activities");
        // Each subscription below goes through the registry, so there is nothing left to set up
        // without it.
        return;
    }
    // The four sources are checked one by one, so a missing one costs only its own reaction and
    // the others are still connected.
    if (registry->playerManager) {
        registry->playerManager->FollowStateAction.Add(*this, [this] { ActiveInterActionIcons(); });
    } else {
        missing("playerManager in the registry; the furniture icons stay hidden after an activity");
    }
    if (registry->sleepManager) {
        registry->sleepManager->TaskCompleteAction.Add(
            *this, [this] { SpawnTaskCompleteParticle(ApartmentUpgradeType::Bed); });
    } else {
        missing("sleepManager in the registry; a finished sleep shows no burst");
    }
    if (registry->arcadeGameManager) {
        registry->arcadeGameManager->TaskCompleteAction.Add(
            *this, [this] { SpawnTaskCompleteParticle(ApartmentUpgradeType::ArcadeMachine); });
    } else {
        missing("arcadeGameManager in the registry; a finished game shows no burst");
    }
    if (registry->foodManager) {
        registry->foodManager->TaskCompleteAction.Add(
            *this, [this] { SpawnTaskCompleteParticle(ApartmentUpgradeType::Fridge); });
    } else {
        missing("foodManager in the registry; a full meal shows no burst");
    }
}

void ApartmentUpgradeManager::ActiveInterActionIcons() {
    // Without a registry the Awake has said so already.
    if (!_referenceManager) {
        return;
    }
    for (const engine::Ref<UpgradeAbleManager>& upgradeAble : _referenceManager->upgradeAbles) {
        upgradeAble->ActiveInterActionIcon();
    }
}

bool ApartmentUpgradeManager::Upgrade(ApartmentUpgradeType type, bool saveNow) {
    // Runs before the piece is looked up, so the tutorials are hidden even when the call goes on
    // to return false.
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideApartmentInteractableTutorials();
    }
    UpgradeAbleManager* upgradeAble = GetUpgradeAbleManager(type);
    if (upgradeAble == nullptr) {
        return false;
    }
    upgradeAble->UpgradeModel(saveNow);
    // True means that a piece was found and asked to upgrade; UpgradeModel's own outcome is not
    // passed on.
    return true;
}

void ApartmentUpgradeManager::InstantiateUpgradeModel(UpgradeAbleManager& upgradeAble) {
    // Passes no save choice, so UpgradeModel's default argument decides, unlike in Upgrade, which
    // hands on the caller's.
    upgradeAble.UpgradeModel();
}

UpgradeAbleManager* ApartmentUpgradeManager::GetUpgradeAbleManager(ApartmentUpgradeType type) {
    UpgradeAbleManager* found = nullptr;
    if (_referenceManager) {
        // The loop has no early exit, so a later match replaces an earlier one: with beds at
        // positions 0 and 3, the bed at 3 is returned.
        for (const engine::Ref<UpgradeAbleManager>& upgradeAble : _referenceManager->upgradeAbles) {
            if (upgradeAble->apartmentUpgradeType == type) {
                found = upgradeAble.Get();
            }
        }
    }
    // Covers both a missing registry and a registry without a piece of this type; callers get null
    // either way.
    if (found == nullptr) {
        CustomDebug::Log("there is something wrong upgrade able not found");
    }
    return found;
}

void ApartmentUpgradeManager::SpawnTaskCompleteParticle(ApartmentUpgradeType type) {
    // Nothing is reported here for a missing piece, because the lookup has already logged it.
    if (UpgradeAbleManager* upgradeAble = GetUpgradeAbleManager(type)) {
        upgradeAble->ShowSpawnParticle();
    }
}

UpgradeUiManager* ApartmentUpgradeManager::Dispatcher() const {
    UpgradeUiManager* ui = _referenceManager ? _referenceManager->upgradeUiManager.Get() : nullptr;
    // A missing registry and a registry without the dispatcher end in the same report. Callers
    // still have to handle null.
    if (ui == nullptr) {
        ReportMissing("upgradeUiManager in the apartment registry; walking up to a piece opens nothing");
    }
    return ui;
}

void ApartmentUpgradeManager::ShowUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    ApartmentTutorialManager* tutorial = ApartmentTutorial();
    // Comes before the Check calls below; hiding afterwards would also remove whatever they had
    // just put up.
    if (tutorial != nullptr) {
        tutorial->HideTutorial();
    }
    // A piece explains itself even when its panel cannot open.
    UpgradeUiManager* ui = Dispatcher();
    switch (upgradeAble.apartmentUpgradeType) {
        case ApartmentUpgradeType::Bed:
            if (ui != nullptr) {
                ui->OnBedInteractionResponse();
            }
            if (tutorial != nullptr) {
                tutorial->CheckBedTutorial();
            }
            break;
        // The table opens a panel but has no tutorial check of its own.
        case ApartmentUpgradeType::Table:
            if (ui != nullptr) {
                ui->OnTableInteractionResponse();
            }
            break;
        case ApartmentUpgradeType::Fridge:
            if (ui != nullptr) {
                ui->OnFridgeInteractionResponse();
            }
            if (tutorial != nullptr) {
                tutorial->CheckFridgeTutorial();
            }
            break;
        case ApartmentUpgradeType::ArcadeMachine:
            if (ui != nullptr) {
                ui->OnArcadeMachineInteractionResponse();
            }
            if (tutorial != nullptr) {
                tutorial->CheckArcadeTutorial();
            }
            break;
        // The PC opens no panel from here, though the tutorial hide above has already run for it.
        case ApartmentUpgradeType::Pc:
            break;
    }
}

void ApartmentUpgradeManager::HideUpgradeAbleInteraction(UpgradeAbleManager& upgradeAble) {
    // The dispatcher is needed only for the panels. When it is null the switch is skipped and the
    // tutorials below are still hidden.
    if (UpgradeUiManager* ui = Dispatcher()) {
        switch (upgradeAble.apartmentUpgradeType) {
            case ApartmentUpgradeType::Bed:
                ui->OnBedInteractionHide();
                break;
            case ApartmentUpgradeType::Table:
                ui->OnTableInteractionHide();
                break;
            case ApartmentUpgradeType::Fridge:
                ui->OnFridgeInteractionHide();
                break;
            case ApartmentUpgradeType::ArcadeMachine:
                ui->OnArcadeMachineInteractionHide();
                break;
            case ApartmentUpgradeType::Pc:
                break;
        }
    }
    if (ApartmentTutorialManager* tutorial = ApartmentTutorial()) {
        tutorial->HideApartmentInteractableTutorials();
    }
}
