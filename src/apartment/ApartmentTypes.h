#pragma once

// Registers the apartment activities' components and data assets with the loader.
void RegisterApartmentTypes();
