#include "FightRun.h"

#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include "RunFaults.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/DoneBattleUI.h"
#include "battle/FightVerifyMgr.h"
#include "battle/HeroBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/RWCharData.h"
#include "core/DebugCustom.h"
#include "creatures/CMonster.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/VrelNetPlugin.h"
#include "player/CMainRole.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::app {

namespace {

namespace fs = std::filesystem;

bool OnTheMap(eGameState state) { return state == eGameState::eProbe || state == eGameState::eGame; }

// What the box that stopped the game says.
std::string StoppedBoxText() {
    UiDriver driver;
    std::string text = driver.LabelText("MessageBox/Label_MessageInfo");
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text.empty() ? "(a box without text)" : text;
}

}  // namespace

FightWalk::FightWalk(fs::path dataFolder, StageOut stageOut)
    : m_dataFolder(std::move(dataFolder)), m_stageOut(std::move(stageOut)) {}

void FightWalk::Stage(const std::string& strStage) {
    m_strLastStage = strStage;
    if (m_stageOut) m_stageOut(strStage);
}

void FightWalk::Fail(const std::string& strCause) {
    m_strFailure = strCause;
    DebugCustom::LogError("tolvane: " + m_strFailure + " after stage " + m_strLastStage);
}

void FightWalk::Frame() {
    if (m_bBack || Failed()) return;
    // The client connects again as soon as it finds its connection closed,
    // which may be before this walk looks: a close since the walk began is
    // the loss all the same.
    const bool bConnected = NetworkUtility::IsConnected(0);
    const std::string strClose = platform::VrelNetPlugin::LastCloseReason(0);
    if (!m_strCloseAtStart) m_strCloseAtStart = strClose;
    if (!bConnected || strClose != *m_strCloseAtStart) {
        Fail("the connection to the game server was lost");
        return;
    }
    if (const ServerFightMgrEx& server = ServerFightMgrEx::Instance(); server.IsUndecided()) {
        Fail("the game server did not decide the fight: " + server.UndecidedCause());
        return;
    }
    if (const std::string cause = RunFaultCause(); !cause.empty()) {
        Fail(cause);
        return;
    }
    if (LogicCommon::m_bNotGame) {
        Fail("the game stopped: " + StoppedBoxText());
        return;
    }
    const eGameState state = GameMain::GetInstance().GetGameState();
    SceneManager& scenes = SceneManager::GetInstance();
    UiDriver driver;
    if (!m_bStarted) {
        if (state == eGameState::eFight) {
            m_bStarted = true;
            Stage("fight started");
            return;
        }
        // Each request the way to the fight waits on has its bound: the
        // connection and its pings may be fine while an answer never comes.
        const std::string bound = std::to_string(static_cast<int>(kAnswerBound)) + " s";
        // The start-fight answer (1252) brings the fight's key; from it on
        // the client lays the fight out on its own.
        if (DoneBattleNet::GetInstance().m_bIsReqBattle) {
            if (FightVerifyMgr::GetInstance().GetKey() > 0) m_layOut.Start();
            else m_startAnswer.Start();
        }
        if (m_layOut.Over(kAnswerBound)) {
            Fail("the fight was not laid out within " + bound +
                 " of the game server's start-fight answer (1252): its map or its creatures did not load");
            return;
        }
        if (!m_layOut.Started() && m_startAnswer.Over(kAnswerBound)) {
            Fail("the game server did not answer the start-fight request (201) within " + bound);
            return;
        }
        if (OnTheMap(state) && scenes.IsLoaded()) {
            m_mapAnswer.Start();
            WalkToTheEncounter();
            // The map's monsters come with the answer to the map-loaded
            // request; a map that has it and still no monster to fight
            // lacks them for a reason of its own.
            if (m_uTarget == 0 && m_mapAnswer.Over(kAnswerBound)) {
                const uint32_t uScene = scenes.GetCurSceneID();
                if (LogicCommonNet::GetInstance().m_nMapElementsID != GameLogicManager::GetInstance().CurMapID()) {
                    Fail("no monster came on the field map within " + bound +
                         " of its load (the map-loaded request (44) went unanswered)");
                } else {
                    Fail("no monster to fight stood on the field map (scene " + std::to_string(uScene) + ") within " +
                         bound + " of its load, though the map-loaded request (44) was answered: " +
                         std::to_string(GameMonsterMgr::GetInstance().MonsterMgr().Count()) +
                         " monsters on the map, none on a map point with hit points (see the map points and their "
                         "rows in the monster table)");
                }
                return;
            }
        }
        return;
    }
    // The line-up window asks before the fight: its start goes as it is.
    if (HeroBattleLogic* lineUp = Window<HeroBattleLogic>(); lineUp && lineUp->IsShow() && !m_bResult) {
        driver.Click("HeroBattle/Button_Battle");
    }
    // A fight that stands still on the fight map has its bound as an
    // answer has (a rival whose monster row is gone or names no model is
    // seen sooner, as the fight is laid out); so has the way back from its
    // result.
    {
        const float fNow = platform::Time::GetInstance().realtimeSinceStartup;
        if (m_fStartedAt < 0.0f) m_fStartedAt = fNow;
        if (!m_bResult && m_nRivalRow == 0) m_nRivalRow = RivalRow();
        const std::string bound = std::to_string(static_cast<int>(kFightBound)) + " s";
        if (!m_bResult && fNow - m_fStartedAt > kFightBound) {
            Fail("the fight with its rival, the monster " + std::to_string(m_nRivalRow) + ", did not end within " +
                 bound + " of its start (see its row in the monster table)");
            return;
        }
        if (m_bResult && m_fResultAt < 0.0f) m_fResultAt = fNow;
        if (m_bResult && fNow - m_fResultAt > kFightBound) {
            Fail("the fight's result (" + std::string(m_bWon ? "won" : "lost") +
                 ") did not lead back to the world within " + bound);
            return;
        }
    }
    DoneBattleLogic* window = Window<DoneBattleLogic>();
    if (!window) return;
    DoneBattleLogic& result = *window;
    if (result.m_bResultTimedOut && !m_bRewards) {
        Fail("the game server's battle result did not come within " +
             std::to_string(static_cast<int>(DoneBattleLogic::kWaitResultSeconds)) + " s");
        return;
    }
    if (!m_bResult) {
        ++m_nFramesInFight;
        // The server's result has come when the window no longer waits.
        if (!result.IsShow() || result.m_bWaitServerResult) return;
        const DoneBattleUI* ui = result.GetUI();
        const bool bWon = ui && ui->GetDoneBattleSuccedObject() && ui->GetDoneBattleSuccedObject()->activeSelf();
        m_bResult = true;
        m_bWon = bWon;
        Stage(std::string("fight result ") + (bWon ? "1" : "0"));
        return;
    }
    if (!m_bRewards) {
        // A lost fight has none to show: its window is confirmed as it is.
        const bool bShown = !result.m_mapRewardItemInfo.empty() || result.GetDropEquipCount() > 0;
        if (bShown || !m_bWon || !result.IsShow()) {
            m_bRewards = true;
            m_nSavesBefore = RWCharData::GetInstance().SavesWritten();
            if (bShown) Stage("rewards");
        }
        return;
    }
    if (!m_bConfirmed) {
        if (result.IsShow()) {
            if (driver.Click("DoneBattle/Button_DoneBattle") || driver.Click("DoneBattle/Button_DoneBattleFailure"))
                m_bConfirmed = true;
        } else {
            m_bConfirmed = true;
        }
        return;
    }
    // The save is seen by its completion: two saves can fall within one tick
    // of the file clock.
    if (!m_bSaved && RWCharData::GetInstance().SavesWritten() > m_nSavesBefore) {
        m_bSaved = true;
        Stage("saved");
    }
    // A won fight goes back to its field map; a lost one to wherever the
    // game sends the beaten role (the main city).
    if (m_bSaved && OnTheMap(state) && scenes.IsLoaded() && (!m_bWon || scenes.GetCurSceneID() == m_uFieldScene)) {
        m_bBack = true;
        Stage("back in the world");
    }
}

int32_t FightWalk::RivalRow() const {
    // The monsters the fight was asked against; the map creature that
    // started it stands for them only before the request names them.
    for (const auto& entry : GameLogicManager::GetInstance().m_dicCurBattleRival) return entry.Key;
    return m_nTargetRow;
}

void FightWalk::WalkToTheEncounter() {
    const std::shared_ptr<CMainRole> role = GameMain::m_GameMainPlayer;
    if (!role) return;
    m_uFieldScene = SceneManager::GetInstance().GetCurSceneID();
    // The nearest monster of the map that has its monster row.
    const platform::Vector3 at = role->GetPos();
    std::shared_ptr<CMonster> nearest;
    float fBest = std::numeric_limits<float>::max();
    for (const auto& [uId, monster] : GameMonsterMgr::GetInstance().MonsterMgr()) {
        if (!monster || monster->m_nPosition > 0 || monster->GetHp() < 1) continue;
        const platform::Vector3 pos = monster->GetPos();
        const float fDistance = (pos.x - at.x) * (pos.x - at.x) + (pos.z - at.z) * (pos.z - at.z);
        if (fDistance < fBest) {
            fBest = fDistance;
            nearest = monster;
        }
    }
    if (!nearest || nearest->GetUId() == m_uTarget) return;
    m_uTarget = nearest->GetUId();
    m_nTargetRow = nearest->GetMonsterID();
    const platform::Vector3 pos = nearest->GetPos();
    DebugCustom::Log("tolvane: walking to the monster " + std::to_string(m_uTarget) + " at " +
                     std::to_string(static_cast<int>(pos.x)) + "," + std::to_string(static_cast<int>(pos.z)));
    role->MoveToPos(pos.x, pos.z, eCM_mouse, 0, nullptr, false);
}

}  // namespace tolvane::app
