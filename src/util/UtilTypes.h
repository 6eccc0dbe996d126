#pragma once

// Names the shared utility components for the scene loader.
void RegisterUtilTypes();
