#pragma once

// Registers the guidance components by name.
void RegisterGuidanceTypes();
