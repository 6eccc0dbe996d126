#pragma once

// Lets the saved-game record be authored as a component field (the first-run record), while the
// record itself stays a plain struct.

#include "core/GameInformation.h"
#include "core/LevelStateSo.h"
#include "engine/data/Reflection.h"

template <class T>
requires kIsSaveRecord<T>
struct engine::RecordReflection<T> {
    static void Reflect(Reflector<T>& r) {
        T::VisitFields([&r](const char* key, auto member) { r.Field(key, member); });
    }
};
