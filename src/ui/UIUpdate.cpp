#include "ui/UIUpdate.h"

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "net/CacheMsg.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "ui/Logic.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

using enum eAllUIs;

// The redraw pass, in its order: the money bar first, so that every window
// redrawn after it sees the new amounts already shown.
constexpr eAllUIs kRefreshRows[] = {
    eUI_CommonMoney,
    eUI_WineHouseScene,
    eUI_Store,
    eUI_HeroBattle,
    eUI_Hero,
    eUI_HeroDetail,
    eUI_ItemInfoTips,
    eUI_HeroEquip,
    eUI_Achievement,
    eUI_Market,
    eUI_GameMain,
    eUI_MainProbe,
    eUI_SystemSetting,
    eUI_HeroWuXing,
    eUI_LearnSkill,
    eUI_TaskPool,
    eUI_AddjingMainInfo,
    eUI_HeroQuickLvUp,
    eUI_HeroSkill,
    eUI_SkillTrick,
    eUI_SkillTrickLevelUp,
    eUI_PaTa,
    eUI_Arena,
    eUI_Equip,
    eUI_NpcAsk,
    eUI_Shop,
    eUI_Create,
    eUI_LevelReward,
    eUI_LevelUpSkillQuality,
    eUI_FirstCh,
    eUI_Gym,
    eUI_VPRc,
    eUI_Gift,
    eUI_TaskReward,
    eUI_Signin,
    eUI_HeroAddPoint,
    eUI_Card,
    eUI_ArenaShop,
    eUI_QiFu,
    eUI_CangKu,
    eUI_FateBag,
    eUI_FateLevelUp,
};

constexpr eAllUIs kAlertRows[] = {eUI_GameMainHome, eUI_HeroDetail, eUI_MainProbe, eUI_VPRc};

constexpr eAllUIs kCountdownRows[] = {
    eUI_WineHouseScene, eUI_Market,   eUI_SystemSetting, eUI_MainProbe, eUI_LevelReward, eUI_VPRc,
    eUI_TaskPool,       eUI_GameMain, eUI_VerifyBox,     eUI_Gym,       eUI_MapLevel,    eUI_ArenaShop,
    eUI_TaskReward,     eUI_Arena,    eUI_QiFu,          eUI_FateCopy,
};

// The recharge window's earnings, then the hero detail's earnings and its
// breakthrough timers: the latter run with the window closed too, so a
// breakthrough that ran out is reported to the server within a second.
constexpr eAllUIs kEarningsRows[] = {eUI_VPRc, eUI_HeroDetail};

static_assert(std::size(kRefreshRows) == 42);
static_assert(std::size(kCountdownRows) == 16);

}  // namespace

UIUpdate::UIUpdate() : m_lLastSaveTime(UnManagedHelper::HQ_TimeGetTime()) {
    m_Refresh.ids = kRefreshRows;
    m_Refresh.count = std::size(kRefreshRows);
    m_Alert.ids = kAlertRows;
    m_Alert.count = std::size(kAlertRows);
    m_Countdown.ids = kCountdownRows;
    m_Countdown.count = std::size(kCountdownRows);
    m_Earnings.ids = kEarningsRows;
    m_Earnings.count = std::size(kEarningsRows);
}

UIUpdate::JobList& UIUpdate::List(eJobList eList) {
    switch (eList) {
        case eJobList::eAlert: return m_Alert;
        case eJobList::eCountdown: return m_Countdown;
        case eJobList::eEarnings: return m_Earnings;
        case eJobList::eRefresh: break;
    }
    return m_Refresh;
}

const eAllUIs* UIUpdate::Rows(eJobList eList, size_t& nCount) {
    switch (eList) {
        case eJobList::eAlert: nCount = std::size(kAlertRows); return kAlertRows;
        case eJobList::eCountdown: nCount = std::size(kCountdownRows); return kCountdownRows;
        case eJobList::eEarnings: nCount = std::size(kEarningsRows); return kEarningsRows;
        case eJobList::eRefresh: break;
    }
    nCount = std::size(kRefreshRows);
    return kRefreshRows;
}

bool UIUpdate::Bind(eJobList eList, eAllUIs id, WindowJob job) {
    JobList& list = List(eList);
    for (size_t i = 0; i < list.count; ++i)
        if (list.ids[i] == id) {
            list.jobs[i] = std::move(job);
            return true;
        }
    return false;
}

void UIUpdate::RunRows(const JobList& list, bool bOpenOnly) {
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    for (size_t i = 0; i < list.count; ++i) {
        if (!list.jobs[i]) continue;
        const std::shared_ptr<Logic> logic = hub.FindLogicModule(list.ids[i]);
        if (!logic || (bOpenOnly && !logic->IsShow())) continue;
        list.jobs[i](*logic);
    }
}

void UIUpdate::Update(float fTime, float fElsp) {
    (void)fTime;
    if (!GameLogicManager::GetInstance().m_bInited) return;
    CServerTime::Instance().UpdateUI(fElsp);
    CacheMsg::GetInstance().UpdateTime(fElsp);
    if (!m_bNeedUpdateUI) return;
    // Cleared before the pass: a redraw that raises the flag again asks for
    // one more pass on the next frame, never a loop within this one.
    m_bNeedUpdateUI = false;
    CheckUpdateUI();
}

void UIUpdate::CheckUpdateUI() { RunRows(m_Refresh, true); }

bool UIUpdate::CanCheck() {
    if (m_nCheckIndex == 4) {
        m_nCheckIndex = 0;
        return true;
    }
    ++m_nCheckIndex;
    return false;
}

void UIUpdate::CheckAllAlert() {
    if (!GameMain::MainRole()) return;
    // A forced check leaves the count where it is.
    if (!m_bNowUpdateAlert && !CanCheck()) return;
    RunRows(m_Alert, true);
    m_bNowUpdateAlert = false;
}

void UIUpdate::RefreshEarnings() { RunRows(m_Earnings, false); }

void UIUpdate::RefeashUI(bool bInitTime) {
    if (!bInitTime) return;
    RefreshEarnings();
    RunRows(m_Countdown, true);
    GameMonsterMgr::GetInstance().UpdateMatRefTime();
}

void UIUpdate::CheckSave() {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;
    const BaseDataInfo* base = role->GetCharInfo().m_baseinfo;
    // A role in its first game is never saved: the save would store a role
    // the server has not created yet. The raised flag waits.
    if (!base || base->m_bFirstGame) return;
    const int64_t now = UnManagedHelper::HQ_TimeGetTime();
    if (!m_bNowSave && now - m_lLastSaveTime <= 59'999) return;
    role->SaveDataFile();
    m_lLastSaveTime = now;
    m_bNowSave = false;
}

void UIUpdate::SaveNow() {
    GameMain::MainRole()->SaveDataFile();
    m_lLastSaveTime = UnManagedHelper::HQ_TimeGetTime();
    m_bNowSave = false;
}

void UIUpdate::ExitSave() {
    if (!GameMain::MainRole()) return;
    GameLogicManager::GetInstance().m_bExitGameAutoSave = true;
    SaveNow();
}

void UIUpdate::SetLastSaveTime() { m_lLastSaveTime = UnManagedHelper::HQ_TimeGetTime(); }

template class StaticInstance<UIUpdate>;

}  // namespace tolvane
