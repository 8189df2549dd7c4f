// The game main driver's local set-up: a main role with the start-up
// record's skill bar and one monster to try them on, without a server.

#include <array>
#include <memory>
#include <vector>

#include "core/GlobleConfig.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "world/GameMonsterMgr.h"
#include "world/GameSkillMgr.h"
#include "world/SkillElement.h"

namespace tolvane {

namespace {

// The test monster stands this many blocks off the start-up position.
constexpr int32_t kMonsterOffset = 8;

}  // namespace

void GameMain::SetPlayerInfo() {
    const stChangeLandInfo& info = m_stChangeLandInfo;
    GlobleConfig::m_bLogState = info.m_bLogState;
    GlobleConfig::m_bLogAction = info.m_bLogAction;
    if (m_GameMainPlayer) return;
    m_GameMainPlayer = std::dynamic_pointer_cast<CMainRole>(CreatePlayer(tEntity_Class_Player, 0, true, 0));
    if (!m_GameMainPlayer) return;
    m_GameMainPlayer->Init();

    const std::array<int32_t, 9> skills{
        info.m_singlePlayerSkill1, info.m_singlePlayerSkill2, info.m_singlePlayerSkill3,
        info.m_singlePlayerSkill4, info.m_singlePlayerSkill5, info.m_singlePlayerSkill6,
        info.m_singlePlayerSkill7, info.m_singlePlayerSkill8, info.m_singlePlayerSkill9};
    std::vector<std::shared_ptr<SkillElement>> bar;
    for (const int32_t nSkill : skills) {
        auto element = std::make_shared<SkillElement>();
        // Skill ids are 16 bits wide on the bar; wider ids wrap as they
        // always have.
        element->ustSkillID = static_cast<uint16_t>(static_cast<uint32_t>(nSkill));
        element->fCDTotalTime = 1.0f;
        element->fCDLeftTime = 0.0f;
        bar.push_back(std::move(element));
    }
    GameSkillMgr::GetInstance().UpdateSkills(bar);

    const std::shared_ptr<CMonster> monster = GameMonsterMgr::GetInstance().Create(
        static_cast<tEntity_Class>(2), static_cast<tEntity_Class>(2), 2, false, 0, 0, nullptr);
    EnterScene(monster.get(), info.m_x + kMonsterOffset, info.m_y + kMonsterOffset, 0.0f);
}

}  // namespace tolvane
