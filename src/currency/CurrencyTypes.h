#pragma once

// Names the currency classes for the loaders, and the ledger's operations that authored buttons
// may call.
void RegisterCurrencyTypes();
