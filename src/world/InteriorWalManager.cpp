/*
 * Shows or hides a wall section by switching its three renderers together. Both public calls set a
 * fixed state, so repeating one, as the camera trigger does, changes nothing further.
 */
#include "world/InteriorWalManager.h"

#include "engine/data/FieldCodec.h"

void InteriorWalManager::DisAbleWall() {
    SetRenderersEnabled(false);
}

void InteriorWalManager::EnableWall() {
    SetRenderersEnabled(true);
}

void InteriorWalManager::SetRenderersEnabled(bool enabled) {
    for (const auto* renderer : {&wallMeshRenderer, &wallHighMeshRenderer, &windowsMeshRenderer}) {
        // Unassigned renderers are skipped, so a section without windows still works.
        if (engine::MeshRenderer* mesh = renderer->Get()) {
            mesh->SetEnabled(enabled);
        }
    }
}

void InteriorWalManager::Reflect(engine::Reflector<InteriorWalManager>& r) {
    r.Field("wallMeshRenderer", &InteriorWalManager::wallMeshRenderer)
        .Field("wallHighMeshRenderer", &InteriorWalManager::wallHighMeshRenderer)
        .Field("windowsMeshRenderer", &InteriorWalManager::windowsMeshRenderer);
}
