#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class ReferenceManager;
class VideoUiManager;

// The apartment's start screen and HUD refresh: the name entry on the first launch, then the Play
// view, which starts the game run. Skipped when the apartment is entered again during a run.
class GameUiManager : public engine::Component {
public:
    static constexpr const char* kDefaultName = "Player";

    // The desk's video screens; the production director reaches them through here.
    engine::Ref<VideoUiManager> videoUiManager;
    // Fired when the start screen opens for a new game run, so the desk forgets a repair that a
    // previous run left pending.
    engine::Action NewRunAction;
    // Fired when the apartment is entered again during a run (from the street or the repair), so the
    // apartment tutorial brings back the indicators it had shown.
    engine::Action RunResumedAction;

    static void Reflect(engine::Reflector<GameUiManager>& r);

    // The HUD's bars and counters from the needs and the ledger, then its two views shown.
    void UpdateUiStats();
    void OnPlayButtonClicked();
    void OnNameOkButtonClicked();
    void SetPlayerName();
    // The name rule of every name entry: the typed text as it is, "Player" when nothing was typed;
    // stored in the saved game, which is written at once.
    static void StorePlayerName(const std::string& typed);
    // Shows the HUD's coin and character views again when an activity ends.
    void ActiveRoamingView();

    // The three steps of UpdateUiStats, shared with the street.
    static void RefreshHud();

protected:
    void Start() override;

private:
    void SetJoystickActive(bool active);

    engine::Ref<ReferenceManager> _referenceManager;
};
