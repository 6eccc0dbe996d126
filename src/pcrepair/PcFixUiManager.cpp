/*
 * Connects the repair scene's buttons to the way back to the indoor scene and shows the game-over
 * view on request. Start finds the widgets through the scene registry and keeps the handler ids,
 * which OnDestroy needs to detach from whichever buttons still exist.
 */
#include "pcrepair/PcFixUiManager.h"

#include "core/SceneTransitionManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/View.h"
#include "guidance/SceneAnalyticsManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixUiReference.h"

void PcFixUiManager::Start() {
    _pcFixReferenceManager = PcFixReferenceManager::Instance;
    PcFixUiReference& widgets = *_pcFixReferenceManager->pcFixUiReference;
    // Both buttons run the same method but need separate ids, because each is removed from its own
    // button.
    _exitHandler = widgets.gameExitButton->onClick.Add(*this, [this] { OnPcFixButtonClicked(); });
    _okHandler = widgets.gameOverOkButton->onClick.Add(*this, [this] { OnPcFixButtonClicked(); });
}

void PcFixUiManager::OnDestroy() {
    // The screens may go first when the scene ends.
    PcFixUiReference* widgets =
        _pcFixReferenceManager ? _pcFixReferenceManager->pcFixUiReference.Get() : nullptr;
    if (widgets == nullptr) {
        return;
    }
    if (widgets->gameExitButton) {
        widgets->gameExitButton->onClick.Remove(_exitHandler);
    }
    if (widgets->gameOverOkButton) {
        widgets->gameOverOkButton->onClick.Remove(_okHandler);
    }
}

void PcFixUiManager::OnPcFixButtonClicked() {
    // The finish event goes out before the scene load is requested, and a missing analytics
    // manager does not keep the player from leaving.
    if (PcFixAnalyticsManager* analytics = _pcFixReferenceManager->pcFixAnalyticsManager.Get()) {
        analytics->StageFinishEvent();
    }
    _pcFixReferenceManager->sceneTransitionManager->LoadScene(sceneInfoSo->indoorScene);
}

void PcFixUiManager::GameOverResponse() {
    _pcFixReferenceManager->pcFixUiReference->gameOverView->Show();
}

void PcFixUiManager::Reflect(engine::Reflector<PcFixUiManager>& r) {
    r.Field("sceneInfoSo", &PcFixUiManager::sceneInfoSo).Required().NeedsInScene<PcFixReferenceManager>();
}
