/*
 * Answers three separate lookups of TableCommon, each worked out afresh from the loaded tables and
 * the player's current state: a skill's fighting-status deltas for the selected hero, the coloured
 * bonus text of a skill's equipment, and the task-pool rows that fit a level. They share no state
 * and need no order of calls. A missing hero leaves the skill value at 0, while a missing role,
 * equipment row or pool table ends the lookup early with an empty result.
 */
#include "battle/MainBattleLogic.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CEquipTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskPoolTables.h"
#include "world/GameLogicManager.h"

namespace tolvane {

LV2Deltas TableCommon::GetLV2(int64_t lSkillID, std::string_view strBufferType) const {
    int32_t nValue = 0;
    if (const auto hero = GameHeroMgr::GetInstance().FindHero(MainBattleLogic::SelectedHeroID(), false)) {
        const auto tricks = hero->GetAddTrickProInfo(lSkillID, false);
        nValue = GameHeroMgr::GetInstance().GetHeroSkillValue(lSkillID, hero->GetSkillLevel(lSkillID),
                                                              tricks ? &*tricks : nullptr, 0);
    }
    enumFightingLV2 eKind = eFightingLV2_None;
    DataWeight::SingleUnion data;
    CSkillTable::ParseBuffer(nValue, eKind, data, strBufferType);
    LV2Deltas out;
    // ParseBuffer picks the kind from strBufferType. A kind below 1 leaves the returned deltas as
    // they were constructed.
    if (eKind >= 1) {
        // The status applies the value as a whole number whatever kind the
        // attribute keeps.
        data.Set_iVal(nValue);
        out.Set(eKind, data);
    }
    return out;
}

std::string TableCommon::GetSpeWeaponAddProInfo(const CSkillPair* pSkill, bool bActive, bool bOneLine) const {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenSpeWeapon() || !pSkill || pSkill->m_nEquipID < 1) return std::string();
    const CEquipTable* equips = CEquipTable::Instance();
    const CEquipPair* equip = equips ? equips->GetEquipPair(pSkill->m_nEquipID) : nullptr;
    if (!equip) return std::string();
    const CStringTable* strings = CStringTable::Instance();
    const std::string format =
        strings ? strings->GetString(pSkill->m_bAddDamPer ? eEnumType_SpeWeaponAddDamPer : eEnumType_SpeWeaponAddDam)
                : std::string();
    const std::string bonus = FormatComposite(format, {equip->m_strName, pSkill->m_nAddDam});
    const std::string colour = CColor_Configure::Instance().getColorString(bActive ? CC_Meet_Color : CC_NotMeet_Color);
    std::string text = FormatComposite("{0}{1}[-]", {colour, bonus});
    if (!bOneLine) text += "\n";
    return text;
}

std::vector<const CTaskPoolExPair*> TableCommon::GetTaskPoolExList(bool bMainTask, int32_t nMainLevel) const {
    std::vector<const CTaskPoolExPair*> list;
    const CTaskPoolExTable* table = CTaskPoolExTable::Instance();
    if (!table) return list;
    const auto inRange = [&](const CTaskPoolExPair& row) {
        return row.m_nMinLv <= nMainLevel && nMainLevel <= row.m_nMaxLv;
    };
    if (bMainTask) {
        // Each child type gives at most one main task: the first row in table order that fits the
        // level, has a positive reward value and has a quest count of 0 for that value. At level
        // 30 a 1-20 row is passed over, and so is a 20-40 row already counted, and the search goes
        // on to the next row.
        for (const auto& [childType, rows] : table->m_lstMainTaskPair) {
            for (const CTaskPoolExPair* row : rows) {
                if (!inRange(*row) || row->m_nRewardValue <= 0) continue;
                if (GameQuestMgr::GetInstance().GetQuestCount(row->m_nRewardValue, eQT_TaskPool) != 0) continue;
                list.push_back(row);
                break;
            }
        }
    }
    // Day tasks follow the main ones in the list and need only the level range; no quest count is
    // asked for.
    for (const auto& [childType, rows] : table->m_lstDayTaskPair) {
        for (const CTaskPoolExPair* row : rows) {
            if (!inRange(*row)) continue;
            list.push_back(row);
            break;
        }
    }
    return list;
}

}  // namespace tolvane
