#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"

// A wall section that can come between the follow camera and the room. Hiding switches only its
// renderers off: the object and its collider stay, so it keeps touching the camera's trigger.
class InteriorWalManager : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> wallMeshRenderer;
    engine::Ref<engine::MeshRenderer> wallHighMeshRenderer;
    engine::Ref<engine::MeshRenderer> windowsMeshRenderer;

    static void Reflect(engine::Reflector<InteriorWalManager>& r);

    void DisAbleWall();
    void EnableWall();

private:
    void SetRenderersEnabled(bool enabled);
};
