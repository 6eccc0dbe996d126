#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class PcFixReferenceManager;

// Switches the completion effects on, in the registry's order.
class PcFixEffectsManager : public engine::Component {
public:
    static void Reflect(engine::Reflector<PcFixEffectsManager>& r);

    void SpawnParticle();

protected:
    void Start() override;

private:
    engine::Ref<PcFixReferenceManager> _fixReferenceManager;
};
