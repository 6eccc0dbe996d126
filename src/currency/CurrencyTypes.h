#pragma once

// Names the currency classes for the loaders and the ledger's operations that authored buttons may
// call, and makes the ledger the keeper of the HUD (core's Hud()).
void RegisterCurrencyTypes();
