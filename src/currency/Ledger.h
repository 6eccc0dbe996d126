#pragma once

class CurrencyManager;

// The running game's ledger: the game manager's currency manager, which outlives scenes. Null
// without a running game manager (a scene built without one).
CurrencyManager* Ledger();
