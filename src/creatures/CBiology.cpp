/*
 * Stores a creature's position, rotation and latest command as plain values; set-up and both
 * fly-to calls finish by overwriting that one command.
 */
#include "creatures/CBiology.h"

namespace tolvane {

bool CBiology::InitConfigureAndChangeModel() {
    PushCommand(IsBaseMonster() ? StateID_Born : StateID_Auto);
    return true;
}

void CBiology::Update(float fTime, float fDTime) { SetUpdateTime(fTime, fDTime); }

void CBiology::OnEntityLoaded() {}

void CBiology::SetPos(float fx, float fz, float fHeight) { m_vPos = platform::Vector3{fx, fHeight, fz}; }

void CBiology::SetPos(const platform::Vector3& vPos) { m_vPos = vPos; }

void CBiology::SetDirection(const platform::Vector3& vAngles, float /*fRotateUpAngel*/, float /*fVerifyHeight*/) {
    m_vRotation = vAngles;
}

// Here fy is the ground z, not a height: (3, 7, 90, 2) gives position (3, 2, 7) and rotation (0,
// 90, 0).
void CBiology::PlayerFlyToPos(float fx, float fy, float fDir, float fHeight) {
    SetPos(fx, fy, fHeight);
    SetDirection(platform::Vector3{0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushCommand(StateID_Stand);
}

// The height comes from vPos.y; fHeight is not read.
void CBiology::PlayerFlyToPos(const platform::Vector3& vPos, float fDir, float /*fHeight*/) {
    SetPos(vPos);
    SetDirection(platform::Vector3{0.0f, fDir, 0.0f}, 0.0f, 0.0f);
    PushCommand(StateID_Stand);
}

// A second push replaces the first; nothing is queued.
void CBiology::PushCommand(StateID eState) { m_eCommand = eState; }

void CBiology::ChangeEquip(int32_t /*nPart*/, int32_t /*nModelResId*/, int32_t /*nReserved*/, Entity* /*pEntity*/) {}

void CBiology::UnEquip(int32_t /*nPart*/) {}

}  // namespace tolvane
