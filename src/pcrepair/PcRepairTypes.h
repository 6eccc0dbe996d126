#pragma once

// Registers the repair scene's components by name.
void RegisterPcRepairTypes();
