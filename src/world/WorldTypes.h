#pragma once

// Names the camera and visibility component classes for the loaders.
void RegisterWorldTypes();
