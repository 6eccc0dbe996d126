#pragma once

// Names the character's component classes for the loaders.
void RegisterPlayerTypes();
