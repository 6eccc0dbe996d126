#include "world/InteriorWalManager.h"

void InteriorWalManager::DisAbleWall() {
    SetRenderersEnabled(false);
}

void InteriorWalManager::EnableWall() {
    SetRenderersEnabled(true);
}

void InteriorWalManager::SetRenderersEnabled(bool enabled) {
    for (const auto* renderer : {&wallMeshRenderer, &wallHighMeshRenderer, &windowsMeshRenderer}) {
        if (engine::MeshRenderer* mesh = renderer->Get()) {
            mesh->SetEnabled(enabled);
        }
    }
}
