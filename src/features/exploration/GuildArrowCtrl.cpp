/*
 * Computes the angle on the ground plane from the main role to a world position, adds the main
 * camera's y turn and writes the sum into the z rotation of its own object. Update reads role,
 * camera and vecTarget afresh, so a moving role needs no notification. The weakly held target
 * object feeds only GetGuideUIAngle, which Update doesn't use.
 */
#include "features/exploration/GuildArrowCtrl.h"

#include <cmath>
#include <numbers>

#include "features/exploration/ExplorationWidgets.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/Quaternion.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"

namespace tolvane {

void GuildArrowCtrl::Bind() {
    if (hasGameObject()) m_Sprite_Arrow = platform::FindDirectChildShared(gameObject(), "Sprite_Arrow");
}

// Height is ignored: with the role at the origin, a target at (1, 5, 1) gives 45 degrees, and a
// camera turned by 30 makes it 75. Without a role the origin stands in for its position, and the
// sum isn't wrapped at 360.
float GuildArrowCtrl::AngleTo(platform::Vector3 to) const {
    const CMainRole* role = GameMain::MainRole();
    const platform::Vector3 from = role ? role->GetPos() : platform::Vector3{};
    const double fDegrees = std::atan2(static_cast<double>(to.z) - static_cast<double>(from.z),
                                       static_cast<double>(to.x) - static_cast<double>(from.x)) *
                            180.0 / std::numbers::pi;
    float fCameraY = 0.0f;
    if (const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
        camera && camera->hasGameObject())
        fCameraY = camera->gameObject().transform().rotation.eulerAngles().y;
    return static_cast<float>(fDegrees) + fCameraY;
}

float GuildArrowCtrl::GetGuideUIAngleVec() const { return AngleTo(vecTarget); }

float GuildArrowCtrl::GetGuideUIAngle() const {
    const auto held = target.lock();
    return AngleTo(held ? held->transform().position : platform::Vector3{});
}

void GuildArrowCtrl::Update() {
    if (!m_bShowArrow || !hasGameObject()) return;
    platform::Transform& t = gameObject().transform();
    const platform::Vector3 euler = t.rotation.eulerAngles();
    // The x and y angles are written back as read, so the arrow keeps its tilt.
    t.rotation = platform::Quaternion::Euler(euler.x, euler.y, GetGuideUIAngleVec());
}

}  // namespace tolvane
