#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

namespace engine {
class Camera;
}
class PcFixDragAbleManager;

// Drags cable ends with the pointer across the table, in the horizontal plane and inside the authored
// bounds. A press on anything but a movable "dragAble" object starts nothing; a release always ends
// the drag, wherever the pointer is.
class PcFixInputManager : public engine::Component {
public:
    static constexpr const char* kDragAbleTag = "dragAble";

    glm::vec2 horizontalBoundary{-1.0f, 1.0f};  // world x
    glm::vec2 verticalBoundary{-1.0f, 1.0f};    // world z
    float rayDistance = 100.0f;
    bool isMouseDragging = false;
    int targetLayerMask = ~0;

    static void Reflect(engine::Reflector<PcFixInputManager>& r);

    engine::GameObject* ReturnClickedObject() const;
    bool IsMoveOverUi() const;
    PcFixDragAbleManager* target() const { return _target.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleMouseInput();
    void BeginDrag(PcFixDragAbleManager& target);
    void DragTarget();
    glm::vec3 PointerWorld() const;

    glm::vec3 _screenPosition{0.0f};
    glm::vec3 _offset{0.0f};
    float _dragHeight = 0.0f;
    engine::Ref<PcFixDragAbleManager> _target;
    engine::Ref<engine::Camera> _mainCamera;
};
