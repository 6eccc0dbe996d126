#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "player/PlayerStatsSo.h"

// Puts the character at its start position once per run, in the first scene holding this component.
class PlayerPositionManager : public engine::Component {
public:
    glm::vec3 playerGameStartPosition{0.0f};
    engine::Ref<PlayerStatsSo> playerStatsSo;
    // The character's root.
    engine::Ref<engine::GameObject> player;

    static void Reflect(engine::Reflector<PlayerPositionManager>& r);

    void SetPlayerPositionAtGameStart();

protected:
    void Awake() override;
};
