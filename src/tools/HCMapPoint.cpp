/*
 * Keeps a map point standing on the scenery and replaces its marker object when its id changes. A
 * new id leads to Generate, which starts with Clear, so it leaves one marker at most in the list.
 * Update works apart from both and changes just the point's height.
 */
#include "tools/HCMapPoint.h"

#include "frame/GameMain.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"

namespace tolvane {

void HCMapPoint::ID(int32_t value) {
    if (m_nID == value) return;
    m_nID = value;
    Generate();
}

void HCMapPoint::Generate() {
    Clear();
    // Clear has already run, so a point without a game object ends up with no marker.
    if (!hasGameObject()) return;
    platform::Transform& point = gameObject().transform();
    auto marker = platform::GameObject::Create(kMarkerName);
    marker->transform().SetParent(&point);
    // Zero local placement: the stand-in keeps world values, so the marker
    // stands where the point stands, turned as it is, at unit scale.
    marker->transform().position = point.position;
    marker->transform().rotation = point.rotation;
    marker->transform().localScale = platform::Vector3{1.0f, 1.0f, 1.0f};
    m_listSingle.push_back(marker);
}

void HCMapPoint::Clear() {
    for (const auto& held : m_listSingle)
        if (auto marker = held.lock()) platform::GameObject::Destroy(marker);
    m_listSingle.clear();
}

bool HCMapPoint::IsGroundLayer(int32_t layer) {
    switch (layer) {
        case GameMain::eLayer_Terrain:
        case GameMain::eLayer_StaticCollision:
        case GameMain::eLayer_StaticNoCulling:
        case GameMain::eLayer_StaticNoWalking:
        case GameMain::eLayer_StaticNoRcShadow:
        case GameMain::eLayer_Static: return true;
        default: return false;
    }
}

void HCMapPoint::Update() {
    if (!hasGameObject()) return;
    // Held by reference, so the assignment at the end moves the point itself.
    platform::Vector3& position = gameObject().transform().position;
    const platform::Vector3 origin{position.x, kRayHeight, position.z};
    // Taking the maximum makes the order of the hits irrelevant: hits at 3, 12 and -5 give 12.
    float height = 0.0f;
    for (const auto& hit : platform::Physics::RaycastAll(origin, platform::Vector3::down, platform::Mathf::Infinity))
        if (hit.collider && IsGroundLayer(hit.collider->CurrentLayer()) && hit.point.y > height) height = hit.point.y;
    position.y = height;
}

}  // namespace tolvane
