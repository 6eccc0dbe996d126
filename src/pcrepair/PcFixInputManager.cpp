#include "pcrepair/PcFixInputManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiInput.h"
#include "pcrepair/PcFixDragAbleManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixTutorialManager.h"

void PcFixInputManager::Awake() {
    _mainCamera = engine::Camera::main();
    // Bounds authored the wrong way round still mean the span between them.
    if (horizontalBoundary.x > horizontalBoundary.y) {
        std::swap(horizontalBoundary.x, horizontalBoundary.y);
    }
    if (verticalBoundary.x > verticalBoundary.y) {
        std::swap(verticalBoundary.x, verticalBoundary.y);
    }
}

void PcFixInputManager::Update() {
    // The release is read before the UI check: a drag let go over a button still ends.
    if (engine::Input::GetPointerUp()) {
        isMouseDragging = false;
    }
    if (!IsMoveOverUi()) {
        HandleMouseInput();
    }
}

bool PcFixInputManager::IsMoveOverUi() const {
    return gameObject().world().Service<engine::UiInput>().IsPointerOverUi(engine::Input::pointerPosition());
}

engine::GameObject* PcFixInputManager::ReturnClickedObject() const {
    if (!_mainCamera) {
        ReportMissing("a camera tagged MainCamera to pick cable ends with");
        return nullptr;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_mainCamera->ScreenPointToRay(engine::Input::pointerPosition()),
                                  rayDistance, targetLayerMask, hit) ||
        hit.collider == nullptr || !hit.collider->CompareTag(kDragAbleTag)) {
        return nullptr;
    }
    return &hit.collider->gameObject();
}

void PcFixInputManager::HandleMouseInput() {
    if (engine::Input::GetPointerDown()) {
        engine::GameObject* picked = ReturnClickedObject();
        if (picked == nullptr) {
            return;
        }
        _target = picked->GetComponent<PcFixDragAbleManager>();
        if (!_target) {
            ReportMissing("a PcFixDragAbleManager on '" + picked->Path() + "', which is tagged " +
                          kDragAbleTag);
        } else if (_target->canMove) {
            BeginDrag(*_target);
        }
    }
    if (engine::Input::GetPointerUp()) {
        isMouseDragging = false;
    } else if (isMouseDragging) {
        DragTarget();
    }
}

void PcFixInputManager::BeginDrag(PcFixDragAbleManager& dragged) {
    PcFixReferenceManager::Instance->pcFixTutorialManager->StopAnimation();
    isMouseDragging = true;
    const glm::vec3 position = dragged.transform().position();
    _screenPosition = _mainCamera->WorldToScreenPoint(position);
    _dragHeight = position.y;
    _offset = position - PointerWorld();
}

glm::vec3 PcFixInputManager::PointerWorld() const {
    // Where the pointer's ray meets the horizontal plane at the dragged end's height, so the end stays
    // under the finger on a tilted camera; a ray along the plane falls back to the start depth.
    const glm::vec2 pointer = engine::Input::pointerPosition();
    const engine::Ray ray = _mainCamera->ScreenPointToRay(pointer);
    if (std::abs(ray.direction.y) > 1e-4f) {
        const float along = (_dragHeight - ray.origin.y) / ray.direction.y;
        if (along > 0.0f) {
            return ray.origin + ray.direction * along;
        }
    }
    return _mainCamera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, _screenPosition.z));
}

void PcFixInputManager::DragTarget() {
    // The plug was accepted while held (or the end is gone): the socket takes it from here.
    if (!_target || !_target->canMove || !_mainCamera) {
        isMouseDragging = false;
        return;
    }
    engine::Transform& dragged = _target->transform();
    const glm::vec3 p = PointerWorld() + _offset;
    dragged.SetPosition({std::clamp(p.x, horizontalBoundary.x, horizontalBoundary.y), dragged.position().y,
                         std::clamp(p.z, verticalBoundary.x, verticalBoundary.y)});
}

void PcFixInputManager::Reflect(engine::Reflector<PcFixInputManager>& r) {
    r.Field("horizontalBoundary", &PcFixInputManager::horizontalBoundary)
        .Field("verticalBoundary", &PcFixInputManager::verticalBoundary)
        .Field("rayDistance", &PcFixInputManager::rayDistance)
        .Above(0)
        .Field("targetLayerMask", &PcFixInputManager::targetLayerMask);
    r.NeedsInScene<PcFixReferenceManager>();
}
