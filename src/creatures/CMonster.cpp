#include "creatures/CMonster.h"

#include <algorithm>
#include <string>

#include "attributes/CCharAttr.h"
#include "battle/ArenaFightMgr.h"
#include "core/DebugCustom.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "tables/CMonsterTable.h"

namespace tolvane {

void CMonster::SetHp(int32_t nHp) {
    if (!m_formulardata) return;
    m_nHP = std::min(GetMaxHp(), nHp);
    m_formulardata->SetCharAttr(eCharAttr_HP, m_nHP);
    UpdateHp();
}

void CMonster::SetMaxHp(int32_t nMaxHp) {
    if (!m_formulardata) return;
    m_nMaxHP = nMaxHp;
    m_formulardata->SetCharAttr(eCharAttr_HPMax, m_nMaxHP);
}

bool CMonster::IsRed() {
    if (ArenaFightMgr::Instance().m_bBeFight) return m_lHeroMonsterID == 0;
    return m_lHeroMonsterID > 0;
}

}  // namespace tolvane
