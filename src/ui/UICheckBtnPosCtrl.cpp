/*
 * Applies the offset at most once: the flag is set before the camera test, so a missing camera
 * uses up the chance.
 */
#include "ui/UICheckBtnPosCtrl.h"

#include "character/LogicCommon.h"
#include "frame/GameData.h"

namespace tolvane {

void UICheckBtnPosCtrl::Update() {
    if (m_bIsCheck || !LogicCommon::Instance().m_bNeedCheckBtnPos) return;
    m_bIsCheck = true;
    if (GameData::GetInstance().GetGameMainUICamera()) gameObject().transform().position += m_vecPos;
}

}  // namespace tolvane
