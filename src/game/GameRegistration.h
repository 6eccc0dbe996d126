#pragma once

namespace engine {
class World;
}

// Names every component and data asset class of the game for the loaders, and adds the game's
// start-up steps to the world. Called once per world, before the first scene loads.
void RegisterGame(engine::World& world);
