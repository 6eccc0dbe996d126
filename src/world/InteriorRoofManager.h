#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

// The apartment's roof: hidden from the first frame of every load, shown while the recording
// mini-game's camera looks at the desk.
class InteriorRoofManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> roof;

    static void Reflect(engine::Reflector<InteriorRoofManager>& r);

    void ActiveRoof();
    void DeActiveRoof();

protected:
    void Start() override;

private:
    void SetRoofActive(bool active);
};
