#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "guidance/IndicatorInfo.h"

// A screen-space icon leading the player to a place in the world. While the place is on screen the
// icon sits over it; off screen or behind the camera it is pinned to the nearest edge, inset by
// `m_edgeBuffer` pixels, with the off-screen colour and sprite. The tutorials decide when it shows.
class TargetIndicatorUpgradeAbles : public engine::Component {
public:
    // One construction line, in world space.
    struct DebugLine {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        engine::Color color;
    };

    IndicatorInfo indicatorInfo;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RectTransform> m_icon;
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::Sprite> m_targetIconOnScreen;
    engine::Ref<engine::Sprite> m_targetIconOffScreen;
    float m_edgeBuffer = 0.0f;  // screen pixels
    glm::vec3 m_targetIconScale{1.0f};
    bool PointTarget = true;
    bool ShowDebugLines = false;
    bool m_outOfScreen = false;
    engine::Ref<engine::GameObject> targetObject;
    glm::vec3 offset{0.0f};
    engine::Color onScreenIndicatorColor = engine::Color::White();
    engine::Color offScreenIndicatorColor = engine::Color::White();
    engine::Ref<engine::GameObject> prefab;
    bool isShowIndicator = false;
    bool isReplaceOnScreenIcon = false;

    static void Reflect(engine::Reflector<TargetIndicatorUpgradeAbles>& r);

    void InstainateTargetIcon();
    // Tracks the target's position as it is now; later moves of the target are not followed.
    void SetInstructionIndicator();
    void ShowIndicator();
    void HideIndicator();
    void UpdateTargetIconPosition();
    void DrawDebugLines();

    // Each component divided by the largest of x, y, z and 0.
    static glm::vec3 Vector3Maxamize(const glm::vec3& v);

    // The segments of the last DrawDebugLines: ray to the target, then its forward, up and right parts.
    const std::vector<DebugLine>& debugLines() const { return _debugLines; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 TrackedPoint() const;
    // Shows or hides the image now, or once the icon is made when it is not yet.
    void SetImageActive(bool active);
    void RotateTowardTarget(const glm::vec3& point);

    std::optional<bool> _pendingImageActive;
    std::vector<DebugLine> _debugLines;
};
