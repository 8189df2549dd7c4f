/*
 * Four independent scene behaviours, sharing no state and driven by the component callbacks. Start
 * does one-time setup and Update advances the texture animation. The billboard and the follower
 * work in LateUpdate, after the frame's Update calls have moved things.
 */
#include "environment/SmallBehaviours.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"

namespace tolvane {

void Delay::Start() {
    gameObject().SetActive(false);
    Invoke([this] { DelayFunc(); }, delayTime);
}

void MyBillBoard::LateUpdate() {
    const auto camera = platform::Camera::main();
    if (!camera) return;
    platform::Transform& t = gameObject().transform();
    const platform::Vector3 c = camera->position;
    const platform::Vector3 p = t.position;
    const float h = isLookAtCamera ? c.y : p.y;
    // Subtracting the camera makes forward point away from it. For an object at (0,1,5) and a
    // camera at (0,3,0), h = 1 gives (0,0,5), upright, while h = 3 gives (0,-2,5), tilted.
    const platform::Vector3 d = p - platform::Vector3{c.x, h, c.z};
    const platform::Vector3 forward = platform::Vector3::Normalize(d);
    // A camera at the same point, or straight above in upright mode, gives no direction, so the
    // old rotation stays.
    if (forward == platform::Vector3::zero) return;
    t.rotation = platform::Quaternion::LookRotation(forward);
}

void UVAnimCtrl::Start() {
    singleTextureSize = platform::Vector2{1.0f / countX, 1.0f / countY};
    if (auto* renderer = gameObject().GetComponent<platform::Renderer>())
        for (const auto& material : renderer->sharedMaterials())
            if (material) material->SetTextureScale("_MainTex", singleTextureSize);
}

void UVAnimCtrl::Update() {
    if (_isEnable) _OnUpdate();
    else enabled = false;
}

void UVAnimCtrl::setIsEnable(bool value) {
    _isEnable = value;
    // Update clears enabled once it sees the flag off and then no longer runs, so switching back
    // on has to happen here.
    if (value) enabled = true;
}

void UVAnimCtrl::_OnUpdate() {
    if (isOffset) {
        if (loop) {
            // The wrap comes before the step: 0.99 + 0.02 is applied as 1.01, and the next call
            // continues from 0.01.
            if (offsetX < -1.0f) offsetX += 1.0f;
            if (offsetX > 1.0f) offsetX -= 1.0f;
            if (offsetY < -1.0f) offsetY += 1.0f;
            if (offsetY > 1.0f) offsetY -= 1.0f;
        } else if (offsetX < -1.0f || offsetX > 1.0f || offsetY < -1.0f || offsetY > 1.0f) {
            return;
        }
        offsetX += ox;
        offsetY += oy;
        Apply();
        return;
    }
    if (stepy >= countY) {
        if (!loop) return;
        stepy = 0.0f;
    }
    _frame += platform::Time::GetInstance().deltaTime;
    stepx = std::floor(_frame * scrollSpeed);
    offsetX = stepx / countX;
    // With 4 columns at speed 5 a row lasts 0.8 s; then the row advances and its clock restarts.
    if (stepx >= countX) {
        stepy += 1.0f;
        _frame = 0.0f;
    }
    offsetY = stepy / countY;
    Apply();
}

void UVAnimCtrl::Apply() {
    if (auto* renderer = gameObject().GetComponent<platform::Renderer>())
        for (const auto& material : renderer->sharedMaterials())
            if (material) material->SetTextureOffset("_MainTex", platform::Vector2{offsetX, offsetY});
}

std::unique_ptr<platform::Component> FollowObject::Clone() const {
    // target is left out on purpose, so the copy looks up its own by name.
    auto copy = std::make_unique<FollowObject>();
    copy->enabled = enabled;
    copy->offset = offset;
    copy->m_strTargetName = m_strTargetName;
    return copy;
}

void FollowObject::LateUpdate() {
    if (target.expired() && !m_strTargetName.empty())
        if (const platform::Transform* parent = gameObject().transform().parent())
            if (const platform::Transform* named = parent->Find(m_strTargetName))
                target = named->gameObject().weak_from_this();
    const auto followed = target.lock();
    if (!followed) return;
    gameObject().transform().position = followed->transform().position + offset;
}

}  // namespace tolvane
