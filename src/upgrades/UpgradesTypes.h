#pragma once

// Registers the furniture upgrades' components and data assets with the loader.
void RegisterUpgradesTypes();
