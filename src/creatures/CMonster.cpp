#include "creatures/CMonster.h"

#include <algorithm>
#include <optional>
#include <string>

#include "attributes/CCharAttr.h"
#include "battle/ArenaFightMgr.h"
#include "battle/FightMonsterRecords.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/Rounding.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "messages/ArenaRecords.h"
#include "platform/ProcessState.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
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

bool CMonster::bChangedResIDForCOMCORE = false;

namespace {

void ResetClassValues() { CMonster::bChangedResIDForCOMCORE = false; }

const bool kClassValuesReset = platform::RegisterProcessReset(&ResetClassValues);

void SetBase(CFightingLV2& lv2, enumFightingLV2 eType, int32_t nValue) {
    lv2.UpdateSingleData(eType, DataWeight::SingleUnion::FromInt(nValue), DataWeight::DataFlag_Base, true);
}

// A level-2 final value cut to an integer.
int32_t FinalInt(CFightingLV2& lv2, enumFightingLV2 eType) { return SaturatingFloatToInt32(lv2.GetFloatData(eType)); }

// Server arrays are read only within their bounds; a slot past the end is
// missing.
template <class Array>
auto Entry(const Array& values, size_t nIndex) -> std::optional<typename Array::value_type> {
    if (nIndex >= values.size()) return std::nullopt;
    return values[nIndex];
}

}  // namespace

bool CMonster::InitConfigureAndChangeModel() {
    (void)kClassValuesReset;
    const CMonsterTable* table = CMonsterTable::Instance();
    if (!table) return false;
    int32_t nID = m_nMonsterID;
    // In a fight the battle ids carry the row id in their last four digits.
    if (GameMain::GetInstance().GetGameState() == eGameState::eFight && nID >= 10001) nID %= 10000;
    const CMonsterPair* row = table->GetMonsterPair(nID);
    if (!row && m_pArenaHero) row = table->GetMonsterPair(1);
    if (!row) {
        DebugCustom::LogError("error monsterid---" + std::to_string(m_uId) + ",id--" + std::to_string(nID));
        return false;
    }
    m_MonsterInfo = row->ToCopy();
    if (!m_MonsterInfo) {
        DebugCustom::LogError("error monsterid---" + std::to_string(m_uId));
        return false;
    }
    if (!m_formulardata) {
        m_formulardata = std::make_shared<CFormularData>();
        m_formulardata->Status(std::make_unique<CCharaFightStatus>());
        m_formulardata->CharOtherData(std::make_unique<CCharOtherData>());
        m_formulardata->LV2(std::make_unique<CFightingLV2>());
        if (m_pArenaHero) {
            SetArenaHeroData();
        } else if (!CheckMonsterInfo()) {
            CFightingLV2& lv2 = *m_formulardata->LV2();
            const CMonsterPair& r = *m_MonsterInfo;
            SetBase(lv2, eFightingLV2_HPMax, r.m_nHP);
            SetBase(lv2, eFightingLV2_Attack, r.m_nAttack);
            SetBase(lv2, eFightingLV2_Def, r.m_nDef);
            SetBase(lv2, eFightingLV2_Hit, r.m_nHit);
            SetBase(lv2, eFightingLV2_Dodge, r.m_nDoge);
            SetBase(lv2, eFightingLV2_Crit, r.m_nCrit);
            SetBase(lv2, eFightingLV2_CritDef, r.m_nCritDef);
            SetBase(lv2, eFightingLV2_DamDeepen, r.m_nDamDeepen);
            SetBase(lv2, eFightingLV2_DamCut, r.m_nDamCut);
            m_formulardata->CharOtherData()->m_nStrikeID = r.GetSkillID(0);
        }
        m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        m_formulardata->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(m_uId));
        SetMaxHp(FinalInt(*m_formulardata->LV2(), eFightingLV2_HPMax));
        CheckSetHP();
    }
    return CBiology::InitConfigureAndChangeModel();
}

void CMonster::SetArenaHero(bool bMonster, std::shared_ptr<const SArenaHeroInfo> pData) {
    m_bArenaHero = !bMonster;
    m_pArenaHero = std::move(pData);
    if (!m_pArenaHeroInfo) m_pArenaHeroInfo = std::make_shared<CHero>();
    m_pArenaHeroInfo->InitArena(m_pArenaHero.get(), m_uId);
}

void CMonster::SetArenaHeroData() {
    if (!m_pArenaHero || !m_formulardata || !m_formulardata->LV2()) return;
    const SArenaHeroInfo& record = *m_pArenaHero;
    CFightingLV2& lv2 = *m_formulardata->LV2();
    if (TournData::IsTournFight()) {
        SetBase(lv2, eFightingLV2_HP, record.nHP);
        SetBase(lv2, eFightingLV2_HPMax, record.GetvAttr(1));
    } else {
        SetBase(lv2, eFightingLV2_HPMax, record.nHP);
    }
    SetBase(lv2, eFightingLV2_Attack, record.GetvAttr(3));
    SetBase(lv2, eFightingLV2_Def, record.GetvAttr(4));
    SetBase(lv2, eFightingLV2_Hit, record.GetvAttr(6));
    SetBase(lv2, eFightingLV2_Dodge, record.GetvAttr(5));
    SetBase(lv2, eFightingLV2_Crit, record.GetvAttr(7));
    SetBase(lv2, eFightingLV2_CritDef, record.GetvAttr(8));
    SetBase(lv2, eFightingLV2_DamDeepen, record.GetvAttr(9));
    SetBase(lv2, eFightingLV2_DamCut, record.GetvAttr(10));
    if (CCharOtherData* other = m_formulardata->CharOtherData()) {
        for (size_t slot = 0; slot < 3; ++slot) {
            CCharSkillOther* skill = other->GetSkill(static_cast<int32_t>(slot));
            const auto id = Entry(record.vSkillID, slot);
            if (!skill || !id) continue;
            skill->m_nSkillLv = 1;
            skill->m_nSkillID = *id;
        }
    }
}

bool CMonster::CheckMonsterInfo() {
    if (!IsRed()) return false;
    const auto hero = GameHeroMgr::Instance().FindHero(m_lHeroMonsterID, false);
    if (!hero) {
        DebugCustom::LogError("CheckMonsterInfonot find hero ,id = " + std::to_string(m_lHeroMonsterID));
        return false;
    }
    CHeroTable* heroTable = CHeroTable::Instance();
    CHeroPair* heroRow = heroTable ? heroTable->GetPair(hero->ID()) : nullptr;
    if (!heroRow) {
        DebugCustom::LogError("CheckMonsterInfo not find heroPair ,id = " + std::to_string(hero->ID()));
        return false;
    }
    if (!m_MonsterInfo) {
        DebugCustom::LogError("CheckMonsterInfo m_MonsterInfo is null");
        return false;
    }
    m_MonsterInfo->m_nResID = heroRow->m_nResID;
    // The alternate content draws one monster model for the first own unit
    // of the run and leaves it on that unit's hero row.
    if (CommonDefine::ComCore() && !bChangedResIDForCOMCORE && LogicCommon::NotExploreMap) {
        const CMonsterTable* monsters = CMonsterTable::Instance();
        if (const CMonsterPair* drawn = monsters ? monsters->RandomGetMonsterPair() : nullptr) {
            m_MonsterInfo->m_nResID = drawn->m_nResID;
            heroRow->m_nResID = drawn->m_nResID;
        }
        bChangedResIDForCOMCORE = true;
    }
    m_MonsterInfo->m_fBodyScaleRate = heroRow->m_fBodyScaleRate;
    const auto& role = GameMain::m_GameMainPlayer;
    if (hero->IsMainHero() && role && !role->Name().empty()) {
        m_MonsterInfo->m_strName = role->Name();
    } else {
        m_MonsterInfo->m_strName = heroRow->GetHeroName();
    }
    m_MonsterInfo->m_strNameES = m_MonsterInfo->m_strName;
    *m_formulardata->LV2() = hero->GetHeroInfo().m_cFightLV2;
    return true;
}

void CMonster::CheckSetHP() {
    if (!m_formulardata || !m_formulardata->LV2()) return;
    CFightingLV2& lv2 = *m_formulardata->LV2();
    m_nInitHP = FinalInt(lv2, eFightingLV2_HPMax);
    if (!TournData::IsTournFight() && !IsRed()) {
        SetHp(m_nInitHP);
        return;
    }
    // The hero unit's current HP is carried into the fight.
    SetHp(FinalInt(lv2, eFightingLV2_HP));
    m_nInitHP = GetHp();
}

std::shared_ptr<CHero> CMonster::GetHero() const {
    const bool bArenaSide =
        TournData::IsTournFight() || (CartData::IsCartFight() && !const_cast<CMonster*>(this)->IsRed());
    if (bArenaSide) return m_pArenaHeroInfo;
    if (m_lHeroMonsterID <= 0) return nullptr;
    return GameHeroMgr::Instance().FindHero(m_lHeroMonsterID);
}

void CMonster::GetFightMonsterInfo(CFightMonsterInfo* info) const {
    if (!info) return;
    info->Clear();
    info->m_lOnlyID = m_uId;
    auto* self = const_cast<CMonster*>(this);
    if (self->IsRed() && m_lHeroMonsterID > 0) {
        info->m_bIsMy = true;
        const auto hero = GameHeroMgr::Instance().FindHero(m_lHeroMonsterID, false);
        if (!hero) return;
        info->m_nHeroID = hero->ID();
        info->m_nQuality = hero->GetQuality();
        for (int32_t kind = 0; kind < 3; ++kind) {
            const int64_t id = hero->GetSelSkill(kind);
            if (id > 0) info->AddSkillID(id);
        }
        return;
    }
    const auto firstThree = [info](const auto& ids) {
        int32_t n = 0;
        for (const auto id : ids) {
            if (n == 3) break;
            if (id > 0) {
                info->AddSkillID(id);
                ++n;
            }
        }
    };
    if (m_bArenaHero && m_pArenaHero) {
        info->m_nHeroID = m_pArenaHero->nHeroID;
        info->m_nQuality = m_pArenaHero->nQuality;
        firstThree(m_pArenaHero->vSkillID);
        return;
    }
    if (m_MonsterInfo) {
        info->m_nMonsterID = m_MonsterInfo->m_nID;
        info->m_nQuality = m_MonsterInfo->m_nQuality;
        if (m_MonsterInfo->m_lstSkillID) firstThree(*m_MonsterInfo->m_lstSkillID);
    }
}

}  // namespace tolvane
