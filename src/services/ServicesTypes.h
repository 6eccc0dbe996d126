#pragma once

// Registers the advertising and analytics components with the loader.
void RegisterServicesTypes();
