#pragma once

#include <glm/glm.hpp>

#include "core/SceneInfoSo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// Sends the character out of the apartment into the street, through the curtain.
class InteriorDoorManager : public engine::Component {
public:
    engine::Ref<SceneInfoSo> sceneInfo;
    // The character's root (it walks) and its body (it turns).
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerBody;
    // Where the character stands, and the way it faces, when it comes home from the street.
    glm::vec3 arrivalPosition{0.0f};
    glm::vec3 arrivalForward{0.0f, 0.0f, -1.0f};

    static void Reflect(engine::Reflector<InteriorDoorManager>& r);

    void OnCollisionWithDoorResponse();

    // Set by the street's door before it loads the apartment, taken by the next apartment set-up.
    static bool arrivingFromStreet;

protected:
    void Start() override;
};
