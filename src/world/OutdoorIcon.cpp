/*
 * Turns the icon towards the main camera on each update, using the camera looked up once in Awake.
 */
#include "world/OutdoorIcon.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

void OutdoorIcon::Awake() {
    mainCamera = engine::Camera::main();
}

void OutdoorIcon::Update() {
    if (!mainCamera) {
        ReportMissing("a camera tagged MainCamera to face");
        return;
    }
    engine::Transform& own = transform();
    // Camera position minus own position points from the icon to the camera.
    own.SetForward(mainCamera->transform().position() - own.position());
}
