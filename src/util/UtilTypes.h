#pragma once

// Names the shared utility components and the debug log's settings for the loaders.
void RegisterUtilTypes();
