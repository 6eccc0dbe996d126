#include "guidance/TargetIndicatorUpgradeAbles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

constexpr engine::Color kRayColor{1, 0, 1, 1};
constexpr engine::Color kForwardColor{0, 0, 1, 1};
constexpr engine::Color kUpColor{0, 1, 0, 1};
constexpr engine::Color kRightColor{1, 0, 0, 1};

// Kept `edge` pixels inside 0..extent. On a screen narrower than twice the margin the lower bound wins,
// so the icon stays on screen at the low edge rather than past it.
float KeepInside(float value, float extent, float edge) {
    const float limited = std::min(value, extent - edge);
    return limited < edge ? edge : limited;
}

}  // namespace

void TargetIndicatorUpgradeAbles::Reflect(engine::Reflector<TargetIndicatorUpgradeAbles>& r) {
    r.Field("indicatorInfo", &TargetIndicatorUpgradeAbles::indicatorInfo)
        .Field("mainCanvas", &TargetIndicatorUpgradeAbles::mainCanvas)
        .Required()
        .Field("m_targetIconOnScreen", &TargetIndicatorUpgradeAbles::m_targetIconOnScreen)
        .Field("m_targetIconOffScreen", &TargetIndicatorUpgradeAbles::m_targetIconOffScreen)
        .Field("m_edgeBuffer", &TargetIndicatorUpgradeAbles::m_edgeBuffer)
        .Range(0, 100)
        .Field("m_targetIconScale", &TargetIndicatorUpgradeAbles::m_targetIconScale)
        .Field("PointTarget", &TargetIndicatorUpgradeAbles::PointTarget)
        .Field("ShowDebugLines", &TargetIndicatorUpgradeAbles::ShowDebugLines)
        .Field("offset", &TargetIndicatorUpgradeAbles::offset)
        .Field("onScreenIndicatorColor", &TargetIndicatorUpgradeAbles::onScreenIndicatorColor)
        .Field("offScreenIndicatorColor", &TargetIndicatorUpgradeAbles::offScreenIndicatorColor)
        .Field("prefab", &TargetIndicatorUpgradeAbles::prefab)
        .Required()
        .Field("isReplaceOnScreenIcon", &TargetIndicatorUpgradeAbles::isReplaceOnScreenIcon);
}

void TargetIndicatorUpgradeAbles::Start() {
    mainCamera = engine::Camera::main();
    InstainateTargetIcon();
}

void TargetIndicatorUpgradeAbles::OnEnable() {
    if (!m_icon) {
        return;
    }
    m_icon->gameObject().SetActive(true);
    // An image on the icon's root came back with it: it keeps the shown or hidden state it had.
    if (m_iconImage) {
        m_iconImage->gameObject().SetActive(isShowIndicator);
    }
}

void TargetIndicatorUpgradeAbles::OnDisable() {
    if (m_icon) {
        m_icon->gameObject().SetActive(false);
    }
}

void TargetIndicatorUpgradeAbles::Update() {
    if (!isShowIndicator || !m_icon || !m_iconImage) {
        return;
    }
    if (!mainCamera) {
        ReportMissing("a camera tagged MainCamera to place the icon with");
        return;
    }
    if (ShowDebugLines) {
        DrawDebugLines();
    }
    UpdateTargetIconPosition();
}

void TargetIndicatorUpgradeAbles::InstainateTargetIcon() {
    if (!prefab || !mainCanvas) {
        ReportMissing("the icon template (prefab) or the canvas (mainCanvas); no icon is shown");
        return;
    }
    engine::GameObject* copy = gameObject().world().Instantiate(*prefab, &mainCanvas->transform());
    if (copy == nullptr) {
        return;  // the world has said why
    }
    copy->name = gameObject().name + ": OTI icon";
    copy->transform().localScale = m_targetIconScale;
    m_icon = copy->GetComponent<engine::RectTransform>();
    m_iconImage = copy->GetComponentInChildren<engine::Image>(true);
    if (!m_icon || !m_iconImage) {
        ReportMissing("a RectTransform on the icon template's root and an Image in it");
        m_icon = nullptr;
        m_iconImage = nullptr;
        return;
    }
    m_iconImage->sprite = m_targetIconOnScreen;
    m_iconImage->color = onScreenIndicatorColor;
    // Hidden until set or shown, unless that was asked for before the icon existed.
    m_iconImage->gameObject().SetActive(_pendingImageActive.value_or(false));
    _pendingImageActive.reset();
}

void TargetIndicatorUpgradeAbles::SetInstructionIndicator() {
    targetObject = indicatorInfo.targetTransform;
    if (targetObject) {
        offset = targetObject->transform().position();
    } else {
        ReportMissing("indicatorInfo.targetTransform; the indicator keeps its offset");
    }
    isShowIndicator = true;
    SetImageActive(true);
}

void TargetIndicatorUpgradeAbles::ShowIndicator() {
    isShowIndicator = true;
    SetImageActive(true);
}

void TargetIndicatorUpgradeAbles::HideIndicator() {
    isShowIndicator = false;
    SetImageActive(false);
}

void TargetIndicatorUpgradeAbles::SetImageActive(bool active) {
    if (m_iconImage) {
        m_iconImage->gameObject().SetActive(active);
    } else {
        _pendingImageActive = active;
    }
}

glm::vec3 TargetIndicatorUpgradeAbles::TrackedPoint() const {
    return transform().position() + offset;
}

glm::vec3 TargetIndicatorUpgradeAbles::Vector3Maxamize(const glm::vec3& v) {
    const float largest = std::max({v.x, v.y, v.z, 0.0f});
    // Nothing positive to scale to 1: v stays as it is. For a target behind the camera that leaves
    // the mirrored point at or past the bottom-left corner, which is where the target lies (left of
    // and below the view), and the margin clamp pins the icon into that corner.
    if (largest <= 0.0f) {
        return v;
    }
    return v / largest;
}

void TargetIndicatorUpgradeAbles::UpdateTargetIconPosition() {
    if (!mainCamera || !m_icon || !m_iconImage || !mainCanvas) {
        return;
    }
    const glm::vec3 point = TrackedPoint();
    glm::vec3 viewport = mainCamera->WorldToViewportPoint(point);
    m_outOfScreen = viewport.x > 1.0f || viewport.y > 1.0f || viewport.x < 0.0f || viewport.y < 0.0f;
    if (viewport.z < 0.0f) {
        // Behind the camera the projection is mirrored; the larger mirrored coordinate lands on the
        // top or right border.
        viewport = Vector3Maxamize(glm::vec3(1.0f - viewport.x, 1.0f - viewport.y, 0.0f));
    }
    const glm::vec3 screen = mainCamera->ViewportToScreenPoint(viewport);
    const glm::vec2 size = mainCanvas->screenSize();
    const glm::vec2 placed(KeepInside(screen.x, size.x, m_edgeBuffer),
                           KeepInside(screen.y, size.y, m_edgeBuffer));
    m_icon->SetScreenPosition(placed);

    if (m_outOfScreen) {
        m_iconImage->color = offScreenIndicatorColor;
        m_iconImage->sprite = m_targetIconOffScreen;
        if (PointTarget) {
            RotateTowardTarget(point);
        }
        return;
    }
    m_iconImage->color = onScreenIndicatorColor;
    if (PointTarget) {
        RotateTowardTarget(point);
    }
    if (isReplaceOnScreenIcon) {
        m_iconImage->sprite = m_targetIconOnScreen;
    }
}

void TargetIndicatorUpgradeAbles::RotateTowardTarget(const glm::vec3& point) {
    const glm::vec3 local = mainCamera->transform().InverseTransformPoint(point);
    // The angle is 0 straight up and grows toward the right.
    const float angle = std::atan2(local.x, local.y);
    m_icon->transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, -angle * kDegreesPerRadian - 90.0f));
}

void TargetIndicatorUpgradeAbles::DrawDebugLines() {
    // The engine has no scene view to draw into: the segments are only worked out and kept, for
    // whoever inspects the indicator (debugLines()).
    _debugLines.clear();
    if (!mainCamera) {
        return;
    }
    const engine::Transform& camera = mainCamera->transform();
    const glm::vec3 from = camera.position();
    const glm::vec3 toTarget = TrackedPoint() - from;
    const glm::vec3 forward = camera.forward();
    const glm::vec3 up = camera.up();
    const glm::vec3 right = camera.right();
    const glm::vec3 foot = from + forward * glm::dot(toTarget, forward);
    _debugLines.push_back({from, from + toTarget, kRayColor});
    _debugLines.push_back({from, foot, kForwardColor});
    _debugLines.push_back({foot, foot + up * glm::dot(toTarget, up), kUpColor});
    _debugLines.push_back({foot, foot + right * glm::dot(toTarget, right), kRightColor});
}
