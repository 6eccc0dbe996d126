/*
 * Fills two engine registries for the repair scene: component types under string names, and one UI
 * operation that can be looked up by name. The single function touches no other state.
 */
#include "pcrepair/PcRepairTypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/UiOperations.h"
#include "pcrepair/PcFixCableView.h"
#include "pcrepair/PcFixDragAbleManager.h"
#include "pcrepair/PcFixEffectsManager.h"
#include "pcrepair/PcFixFanRotation.h"
#include "pcrepair/PcFixInputManager.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixRopeCollisionHandler.h"
#include "pcrepair/PcFixSocketManager.h"
#include "pcrepair/PcFixTutorialManager.h"
#include "pcrepair/PcFixUiManager.h"
#include "pcrepair/PcFixUiReference.h"
#include "pcrepair/PcFixWireManager.h"

// The names are plain strings beside the template arguments, so renaming a class does not rename
// its entry, and changing a string breaks data that uses the old one. A new repair component needs
// both its header above and a line here.
void RegisterPcRepairTypes() {
    auto& types = engine::TypeRegistry::Instance();
    types.RegisterComponent<PcFixReferenceManager>("PcFixReferenceManager");
    types.RegisterComponent<PcFixUiReference>("PcFixUiReference");
    types.RegisterComponent<PcFixUiManager>("PcFixUiManager");
    types.RegisterComponent<PcFixLevelManager>("PcFixLevelManager");
    types.RegisterComponent<PcFixLevel>("PcFixLevel");
    types.RegisterComponent<PcFixSocketManager>("PcFixSocketManager");
    types.RegisterComponent<PcFixWireManager>("PcFixWireManager");
    types.RegisterComponent<PcFixRopeCollisionHandler>("PcFixRopeCollisionHandler");
    types.RegisterComponent<PcFixEffectsManager>("PcFixEffectsManager");
    types.RegisterComponent<PcFixFanRotation>("PcFixFanRotation");
    types.RegisterComponent<PcFixDragAbleManager>("PcFixDragAbleManager");
    types.RegisterComponent<PcFixInputManager>("PcFixInputManager");
    types.RegisterComponent<PcFixTutorialManager>("PcFixTutorialManager");
    types.RegisterComponent<PcFixCableView>("PcFixCableView");
    auto& operations = engine::UiOperations::Instance();
    // The same method that PcFixUiManager::Start adds to the exit and OK buttons. GameOverResponse
    // has no entry here, so it is reached from code and not by this name lookup.
    operations.Register<PcFixUiManager>("OnPcFixButtonClicked", &PcFixUiManager::OnPcFixButtonClicked);
}
