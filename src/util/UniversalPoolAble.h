#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/ReflectionFwd.h"

// Marks an object as pooled under `objectName`; deactivating the object, by whoever, returns it to the
// running scene's pool.
class UniversalPoolAble : public engine::Component {
public:
    std::string objectName;

    static void Reflect(engine::Reflector<UniversalPoolAble>& r);

protected:
    void OnDisable() override;
};
