#pragma once

// Names the video production records and the comment game for the loaders.
void RegisterProductionTypes();
