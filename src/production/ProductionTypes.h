#pragma once

// Names the video production records and the floating comment for the loaders.
void RegisterProductionTypes();
