/*
 * Connects the exit and OK buttons to one handler that loads the indoor scene, and shows the
 * game-over view when asked. Start keeps the registry and the handler ids, and OnDestroy uses them
 * to unsubscribe. The widgets are looked up through the registry at each use instead of being
 * stored.
 */
#include "pcrepair/PcFixUiManager.h"

#include "core/SceneTransitionManager.h"
#include "engine/core/Log.h"
#include "engine/data/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/View.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixUiReference.h"

void PcFixUiManager::Start() {
    _pcFixReferenceManager = PcFixReferenceManager::Instance;
    PcFixUiReference* widgets =
        _pcFixReferenceManager ? _pcFixReferenceManager->pcFixUiReference.Get() : nullptr;
    if (widgets == nullptr) {
        engine::Log::Error("PcFixUiManager: the registry has no pcFixUiReference; the buttons do nothing");
        return;
    }
    // The buttons are independent: with one missing, the other still gets its handler.
    if (widgets->gameExitButton) {
        _exitHandler = widgets->gameExitButton->onClick.Add(*this, [this] { OnPcFixButtonClicked(); });
    }
    if (widgets->gameOverOkButton) {
        _okHandler = widgets->gameOverOkButton->onClick.Add(*this, [this] { OnPcFixButtonClicked(); });
    }
}

void PcFixUiManager::OnDestroy() {
    PcFixUiReference* widgets =
        _pcFixReferenceManager ? _pcFixReferenceManager->pcFixUiReference.Get() : nullptr;
    if (widgets == nullptr) {
        return;
    }
    // The handlers capture this component, so they must not stay registered after it is destroyed;
    // the ids tell the buttons which entry to drop.
    if (widgets->gameExitButton) {
        widgets->gameExitButton->onClick.Remove(_exitHandler);
    }
    if (widgets->gameOverOkButton) {
        widgets->gameOverOkButton->onClick.Remove(_okHandler);
    }
}

void PcFixUiManager::OnPcFixButtonClicked() {
    SceneTransitionManager* transition =
        _pcFixReferenceManager ? _pcFixReferenceManager->sceneTransitionManager.Get() : nullptr;
    // The scene names are not a required field, so their absence shows up here, on the click, as a
    // logged error and no scene change.
    if (transition == nullptr || !sceneInfoSo) {
        engine::Log::Error(
            "PcFixUiManager: no scene transition or scene names; cannot leave the repair scene");
        return;
    }
    transition->LoadScene(sceneInfoSo->indoorScene);
}

void PcFixUiManager::GameOverResponse() {
    PcFixUiReference* widgets =
        _pcFixReferenceManager ? _pcFixReferenceManager->pcFixUiReference.Get() : nullptr;
    // Without a view this returns silently. Leaving the scene is left to the OK button's handler.
    if (widgets != nullptr && widgets->gameOverView) {
        widgets->gameOverView->Show();
    }
}

void PcFixUiManager::Reflect(engine::Reflector<PcFixUiManager>& r) {
    r.Field("sceneInfoSo", &PcFixUiManager::sceneInfoSo);
}
