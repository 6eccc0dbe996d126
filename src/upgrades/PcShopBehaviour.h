#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"

// The shop's roof and front wall, taken away while the character is inside so the inside shows.
class PcShopBehaviour : public engine::Component {
public:
    engine::Ref<engine::GameObject> shopRoof;
    engine::Ref<engine::MeshRenderer> wallMeshRenderer;

    static void Reflect(engine::Reflector<PcShopBehaviour>& r);

    void DisableRoof();
    void EnableRoof();
    void DisableWall();
    void EnableWall();
};
