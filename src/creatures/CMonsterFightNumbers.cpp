#include "creatures/CBiology.h"
#include "creatures/GameHUDMgr.h"
#include "fight/AttackResult.h"

namespace tolvane {

FightNumberType GameHUDMgr::GetFightNumberType(int16_t ucStatus, int32_t nTagNum, int32_t nSrcNum) {
    if (ucStatus & eFIGHT_CRITICALHIT) return FNT_Crit;
    if (ucStatus & eFIGHT_MISS) return FNT_Miss;
    if (ucStatus & eFIGHT_WARD) return FNT_ParryAttack;
    if (ucStatus & (eFIGHT_IMMUMITY_PHYSIC | eFIGHT_IMMUMITY_MAGIC)) return FNT_Immunity;
    if (nTagNum < 0 || nSrcNum < 0) return FNT_Restore;
    if (ucStatus & eFIGHT_STATUS) return FNT_Status;
    return FNT_NormalAttack;
}

void GameHUDMgr::ShowFightNumber(const CBiology& target, const CBiology* attacker, FightNumberType eType,
                                 int32_t nNumber, int32_t nColor, int32_t nPosition) {
    GameHUDMgr* hud = Instance();
    if (!hud) return;
    hud->m_lstShown.push_back(
        {target.GetUId(), attacker ? attacker->GetUId() : 0, eType, nNumber, nColor, nPosition, {}, 0.0f});
}

void GameHUDMgr::ShowFightNumberEx(const CBiology& target, const CBiology* attacker, const std::string& strPrefix,
                                   FightNumberType eType, int32_t nNumber, float fHeight) {
    GameHUDMgr* hud = Instance();
    if (!hud) return;
    hud->m_lstShown.push_back(
        {target.GetUId(), attacker ? attacker->GetUId() : 0, eType, nNumber, 0, 0, strPrefix, fHeight});
}

}  // namespace tolvane
