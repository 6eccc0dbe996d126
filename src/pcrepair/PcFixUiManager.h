#pragma once

#include "core/SceneInfoSo.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class PcFixReferenceManager;

// The repair scene's screens: the exit and OK buttons lead back to the apartment, the game-over view
// follows a completed level.
class PcFixUiManager : public engine::Component {
public:
    engine::Ref<SceneInfoSo> sceneInfoSo;

    static void Reflect(engine::Reflector<PcFixUiManager>& r);

    void OnPcFixButtonClicked();
    void GameOverResponse();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<PcFixReferenceManager> _pcFixReferenceManager;
    engine::Action::HandlerId _exitHandler = 0;
    engine::Action::HandlerId _okHandler = 0;
};
