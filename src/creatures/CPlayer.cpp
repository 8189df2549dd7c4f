/*
 * Stores the class id its creator passes in and hands updates and both position setters unchanged
 * to CBiology.
 */
#include "creatures/CPlayer.h"

namespace tolvane {

CPlayer::CPlayer(tEntity_Class eClass, uint64_t uId) : CBiology(uId) { m_classId = eClass; }

void CPlayer::Update(float fTime, float fDTime) { CBiology::Update(fTime, fDTime); }

void CPlayer::SetPos(float fx, float fz, float fHeight) { CBiology::SetPos(fx, fz, fHeight); }

void CPlayer::SetPos(const platform::Vector3& vPos) { CBiology::SetPos(vPos); }

}  // namespace tolvane
