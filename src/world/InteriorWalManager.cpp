/*
 * Shows or hides a wall section by switching up to three renderers together, so its parts never
 * differ in visibility through these calls.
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
    wallMeshRenderer->SetEnabled(enabled);
    // Only some sections have a high part or windows.
    for (const auto* renderer : {&wallHighMeshRenderer, &windowsMeshRenderer}) {
        // An unassigned optional renderer yields null and is skipped, while the main wall above is
        // used unchecked.
        if (engine::MeshRenderer* mesh = renderer->Get()) {
            mesh->SetEnabled(enabled);
        }
    }
}

void InteriorWalManager::Reflect(engine::Reflector<InteriorWalManager>& r) {
    // Only this renderer is required, matching the unchecked use in SetRenderersEnabled.
    r.Field("wallMeshRenderer", &InteriorWalManager::wallMeshRenderer)
        .Required()
        .Field("wallHighMeshRenderer", &InteriorWalManager::wallHighMeshRenderer)
        .Field("windowsMeshRenderer", &InteriorWalManager::windowsMeshRenderer);
}
