#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "attributes/CCharAttr.h"
#include "attributes/CFightingLV2.h"
#include "battle/FightVerifyRecords.h"
#include "battle/ServerFightMgrEx.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "fight/Fight.h"
#include "frame/GameData.h"
#include "platform/GameObject.h"
#include "ui/UIGameMainUI.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

using Lv2 = std::pair<enumFightingLV2, int32_t>;

// A simulation fighter: position, HP, base level-2 values and one skill
// (slot 0) with the given interval, its skill data plain (one hit, its
// weapon on, an empty level-2 set).
inline std::shared_ptr<SVersifyFightCharData> SimFighter(int32_t position, int32_t hp,
                                                         std::initializer_list<Lv2> attrs = {}, int32_t interval = 1000,
                                                         int64_t skill = 101) {
    auto c = std::make_shared<SVersifyFightCharData>();
    c->nPosition = static_cast<uint8_t>(position);
    c->nHP = c->nMaxHP = c->nBeginHP = hp;
    c->nTempFightTime = interval;
    c->formulardata = std::make_shared<CFormularData>();
    c->formulardata->CharAttr(std::make_unique<CCharAttr>());
    c->formulardata->CharAttr()->SetCharAttr(eCharAttr_OnlyID, position);
    c->formulardata->LV2(std::make_unique<CFightingLV2>());
    for (const auto& [kind, value] : attrs)
        c->formulardata->LV2()->UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value),
                                                 DataWeight::DataFlag_Base, true);
    c->formulardata->CharOtherData(std::make_unique<CCharOtherData>());
    c->formulardata->Status(std::make_unique<CCharaFightStatus>());
    c->formulardata->CharOtherData()->m_lstSkill[0].m_nSkillID = skill;
    for (std::size_t i = 0; i < c->lstSkillData.size(); ++i) {
        auto data = std::make_shared<CSkillData>();
        data->m_bHaveSkillWeapon = true;
        data->LV2(CFightingLV2{});
        c->lstSkillData[i] = data;
        c->vSkillTime[i] = std::make_shared<SFightSkillTime>();
    }
    c->lstSkillID[0] = skill;
    c->lstSkillData[0]->m_nID = skill;
    c->vSkillTime[0]->nInitCDTime = c->vSkillTime[0]->nCDTime = c->vSkillTime[0]->nTempFightTime = interval;
    return c;
}

// The main UI object and its component, on which the simulation runs as a
// frame-driven routine.
inline void InstallFightHost() {
    auto ui = platform::GameObject::Create("ui_game_main(Clone)");
    ui->AddComponent<UIGameMainUI>();
    GameData::GetInstance().SetGameMainUI(ui);
}

// A finished local run over these steps met by the server's verdict, the way
// the server's result message brings them: the values' arrival resets the
// record, the run leaves its steps and round count, and the verdict is
// compared and the order handed to the fight engine. The cursor stands
// before the first step. The verdict's key is always a new one, so every
// call is a fresh message. The run's own winner is the server's unless given.
inline void ReplayFromServer(std::vector<std::shared_ptr<SVersifyFightDetail>> steps, bool bServerWin = true,
                             std::optional<bool> bLocalWin = std::nullopt) {
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    // The order needs a fight engine to go to.
    if (!GameLogicManager::GetInstance().m_Fight) GameLogicManager::GetInstance().m_Fight = std::make_shared<Fight>();
    mgr.ClearData_Re();
    SVersifyFightData& data = *mgr.m_pFightData;
    data.lstFightDetail = std::move(steps);
    data.bCanFight = true;
    data.bWin = bLocalWin.value_or(bServerWin);
    mgr.m_nSumFightRound = static_cast<int32_t>(data.lstFightDetail.size());
    SServerFightData_v2 verdict;
    verdict.lKey = mgr.m_pServerFightData ? mgr.m_pServerFightData->lKey + 1 : 1;
    verdict.bWin = bServerWin;
    verdict.nRounds = mgr.m_nSumFightRound;
    mgr.SetServerFightData_v2(&verdict);
}

// A modifier row whose rate conversion is value / 100 (+ percent), every
// other factor neutral: no restraint bonus, no cultivation bonus, skill and
// all-targets factors 1, critical x2, block /2.
inline std::vector<float> PlainMods() {
    std::vector<float> m(26, 1.0f);
    m[16] = 2.0f;
    m[17] = 2.0f;
    m[23] = 1.0f;
    m[24] = 0.01f;
    m[25] = 1.0f;
    return m;
}

}  // namespace tolvane::test
