#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class SceneTransitionSo;
class SceneTransitionUiReference;

// Every scene change goes through here: the curtain closes, the next scene loads behind it, and that
// scene's own manager opens its curtain on its first frame.
class SceneTransitionManager : public engine::Component {
public:
    enum class CurtainState { Open, Closing, Opening };

    engine::Ref<SceneTransitionUiReference> sceneTransitionUiReference;
    engine::Ref<SceneTransitionSo> sceneTransitionSo;
    // Fired when the next scene failed to load and the curtain opens on this scene again.
    engine::Action LoadFailedAction;

    static void Reflect(engine::Reflector<SceneTransitionManager>& r);

    // Closes the curtain, then loads `sceneName`. Ignored while a close is already under way, so a
    // second request cannot start a second load.
    void LoadScene(const std::string& sceneName);
    // Closes the curtain, then loads the scene last named to LoadScene.
    void CloseScene();
    void OpenScene();

    CurtainState curtainState() const { return _state; }

protected:
    void Start() override { OpenScene(); }

private:
    // Both halves and the fade start from where they are, so a close interrupting an open never jumps.
    void Slide(glm::vec2 topEnd, glm::vec2 downEnd, engine::Ease ease, float fadeEnd);
    void KillTweens();
    void OnClosed();
    void OnLoadFailed(const std::string& error);

    std::string _loadSceneName;
    CurtainState _state = CurtainState::Open;
    engine::Tween _fade;
    engine::Tween _top;
    engine::Tween _down;
};
