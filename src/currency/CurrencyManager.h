#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class StatsUiReferences;

// The coin and subscriber ledger. It lives on the game manager's object, so it outlives scenes; the
// HUD of whichever scene loaded last registers itself here.
class CurrencyManager : public engine::Component {
public:
    engine::Ref<StatsUiReferences> statsUiReferences;

    static void Reflect(engine::Reflector<CurrencyManager>&) {}
};
