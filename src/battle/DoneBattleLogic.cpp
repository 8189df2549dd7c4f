/*
 * Carries a finished fight from its outcome to the way back to the map. DoneBattleType stores the
 * outcome and OnDoneBattle arms a timer; the next UpdateUI calls UpdateDoneBattleVisable, which
 * picks the panel and asks the server, fills in the reward or leaves at once. A win leaves through
 * DoneFight, which clears the feature data and changes the map, while the loss panel's button goes
 * home through MainProbeLogic. While m_bWaitServerResult is set, the win button only notes the
 * click. Both timers use a negative value for idle.
 */
#include "battle/DoneBattleLogic.h"

#include "account/AdsRecords.h"
#include "account/SystemSettingLogic.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleNet.h"
#include "battle/DoneBattleUI.h"
#include "battle/FightVerifyMgr.h"
#include "battle/HeroDoneInfoCtrl.h"
#include "battle/MainBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "environment/WeatherInstance.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kTipNotSliver = 11;    // "not enough silver", followed by the missing amount
constexpr int32_t kTextFailDesc = 1340;  // the loss description
constexpr int32_t kColourShort = 16;     // the relive price while the silver is short
constexpr int32_t kColourEnough = 1;

const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (!obj) return;
    if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = text;
}

void Activate(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

void EnterMainCity() { GameMain::GetInstance().EnterMainCity(false, true); }

}  // namespace

// Defaulted here, where DoneBattleUI is a complete type, because destroying the unique_ptr that
// holds it needs one.
DoneBattleLogic::DoneBattleLogic() : Logic(kWindowID) {}
DoneBattleLogic::~DoneBattleLogic() = default;

bool DoneBattleLogic::WaitingServerResult() {
    const DoneBattleLogic* result = Window<DoneBattleLogic>();
    return result && result->m_bWaitServerResult;
}

void DoneBattleLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void DoneBattleLogic::InitData() {
    if (!m_RootObj) return;
    m_DoneBattleUI = std::make_unique<DoneBattleUI>(*m_RootObj);
    m_mapRewardItemInfo.clear();
    using Handler = void (DoneBattleLogic::*)();
    const std::pair<std::shared_ptr<platform::GameObject>, Handler> buttons[] = {
        {m_DoneBattleUI->GetButton_DoneBattleObject(), &DoneBattleLogic::Button_DoneBattleOnButtonClick},
        {m_DoneBattleUI->GetButton_DoneBattleFailureObject(), &DoneBattleLogic::Button_DoneBattleFailureOnButtonClick},
        {m_DoneBattleUI->GetButton_DiamondReliveObject(), &DoneBattleLogic::Button_DiamondReliveOnButtonClick},
        // The layout's advert button on the loss panel: a watched advert
        // pays the relive and the way home.
        {m_DoneBattleUI->GetButton_AdvertiseObject(), &DoneBattleLogic::Button_AdvertiseOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        if (!obj) continue;
        // The lambda keeps its own copy of the handler, as the table it comes from ends with this
        // call.
        const Handler bound = handler;
        RegisterButton(
            *obj, [this, bound](platform::GameObject&) { (this->*bound)(); }, *this);
    }
    if (const auto tmpl = m_DoneBattleUI->GetRewardItemObject()) {
        RegisterEventClick(*tmpl);
        tmpl->SetActive(false);
    }
    InitBattleHeroInfo();
}

void DoneBattleLogic::InitBattleHeroInfo() {
    if (!m_DoneBattleUI) return;
    // Each cell found is given no hero, so heroes of the fight before do not linger when the
    // window is shown again.
    for (int32_t i = 0; i < kHeroCells; ++i) {
        const auto cell = m_DoneBattleUI->GetHeroInfoObject(i);
        if (!cell) continue;
        cell->SetActive(true);
        cell->GetOrAddComponent<HeroDoneInfoCtrl>().InitHeroData(nullptr, 0, false);
    }
}

void DoneBattleLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // A guide step drawn over the fight would cover the result.
    if (GuideLogic* guide = Window<GuideLogic>(); guide && guide->IsShow()) guide->SetVisible(false);
    // Runs on each show, so the cells have to be filled after SetVisible(true);
    // RefeashDoneBattleInfo keeps to that order.
    InitBattleHeroInfo();
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_MainBattle, false);
}

void DoneBattleLogic::DoneBattleType(int32_t nType) {
    m_eDoneBattleType = nType;
    // A playing after-fight cut scene opens the result from its timeline.
    if (!PlayEndCut || !GameMain::GetInstance().PlayCut(false, nType == eDoneBattleType_Succed)) OnDoneBattle();
    if (nType != eDoneBattleType_Succed) ArenaFightMgr::GetInstance().m_bIsArenaFight = false;
}

void DoneBattleLogic::OnDoneBattle() {
    // 0 arms the delayed result and UpdateUI fires it on its next call. It is set ahead of the
    // give-up check, so the result comes whether or not the fight was given up.
    m_fDelayedShowEndFight = 0.0f;
    const auto battle = Window<MainBattleLogic>();
    if (!battle || !battle->IsGiveUp()) return;
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_MessageBox, false);
    battle->ReqEnter(false);
}

void DoneBattleLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    if (m_fDelayedShowEndFight >= 0.0f) {
        m_fDelayedShowEndFight = -1.0f;
        UpdateDoneBattleVisable();
    }
    if (m_fWaitResultTime >= 0.0f) {
        // Adds up frame time until kWaitResultSeconds. At the limit DoneFight is called directly,
        // since the button handler would only note a click while m_bWaitServerResult is still set.
        m_fWaitResultTime += fDTime;
        if (m_fWaitResultTime >= kWaitResultSeconds) {
            m_fWaitResultTime = -1.0f;
            m_bResultTimedOut = true;
            DebugCustom::LogError("DoneBattle: the server's battle result did not come within " +
                                  IntToString(static_cast<int32_t>(kWaitResultSeconds)) +
                                  " s; the fight is left without its rewards");
            DoneFight();
            LogicCommonNet::IsLock(false);
            m_bWaitServerResult = false;
        }
    }
}

void DoneBattleLogic::UpdateDoneBattleVisable() {
    if (!m_DoneBattleUI) return;
    // A fight the server did not decide has no result to show or report:
    // the player goes back to the map it was fought from.
    ServerFightMgrEx::Instance().VerdictAtEnd();
    if (ServerFightMgrEx::Instance().IsUndecided()) {
        DoneFight();
        return;
    }
    m_bResultTimedOut = false;
    CMainRole* role = GameMain::MainRole();
    if (role) {
        const BaseDataInfo* base = role->GetBaseInfo();
        // A first game gets no result panel: the player goes straight on to the map, and neither
        // verification nor result is sent from here.
        if (base && base->m_bFirstGame) {
            ChangeMap(false);
            return;
        }
    }
    if (!IsShow()) SetVisible(true);
    const bool bWin = m_eDoneBattleType == eDoneBattleType_Succed;
    Activate(m_DoneBattleUI->GetDoneBattleSuccedObject(), bWin);
    Activate(m_DoneBattleUI->GetDoneBattleFailureObject(), !bWin);
    // Such a fight sends no verification from here, just a request for the server's result. After
    // a win nothing more is done in this call; after a loss the way home is asked for at once.
    if (role && role->IsOpenServerFight() && !FightVerifyMgr::GetInstance().NeedFightVersify()) {
        if (bWin) {
            DoneBattleNet::Instance().ReqServerFightResult(true);
            return;
        }
        DoneBattleNet::Instance().ReqServerFightResult(false);
        // Marks the loss display as running until CloseDoneBattle clears it. It is set before the
        // way home is requested, so that it already holds when the answer comes.
        m_bWaitFailAnim = true;
        Button_DoneBattleFailureOnButtonClick();
        return;
    }
    if (!bWin) {
        RefeashDoneBattleInfo(false);
        return;
    }
    ClearAllItemObj();
    ClearDropEquip();
    ClearDropItem();
    ClearAddHeroExp();
    // These three kinds go through CheckArenaReward and send no result here, so the panel is
    // filled at once. Other wins send their verification and result instead.
    if (CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight()) {
        CheckArenaReward();
        RefeashDoneBattleInfo(true);
    } else {
        DoneBattleNet& net = DoneBattleNet::Instance();
        const int32_t nVer = ServerFightMgrEx::Instance().m_nFightServerVer;
        // Version 1 and below sends the first form of the verification, version 2 both forms,
        // version 3 and up the second alone. In each case it goes out before the result.
        if (nVer <= 1) {
            net.ReqFightVerify();
        } else if (nVer == 2) {
            net.ReqFightVerify();
            net.ReqFightVerify_v2(false);
        } else {
            net.ReqFightVerify_v2(false);
        }
        ReqResult(false);
    }
    m_bBoomFight = false;
}

void DoneBattleLogic::ReqResult(bool bServer) {
    // Version 1 reports the HP the units keep after the battle; the server
    // decides it from version 2 on.
    if (ServerFightMgrEx::Instance().m_nFightServerVer <= 1) GameHeroMgr::GetInstance().SynHeroHP();
    if (m_bBoomFight && m_nElementPointID > 0) {
        m_bBoomFight = false;
        GameLogicManager& hub = GameLogicManager::GetInstance();
        if (hub.m_bStartBoom) hub.m_bStartBoom = false;
    }
    DoneBattleNet::Instance().ReqBatleResult(m_nElementPointID, m_bBoomFight);
    if (bServer) m_bBoomFight = false;
}

void DoneBattleLogic::RefeashDoneBattleInfo(bool bDoneBattleSuc) {
    if (!IsShow()) SetVisible(true);
    if (!bDoneBattleSuc) {
        m_nGetExp = 0;
        InitBattleReliveInfo();
        return;
    }
    if (!m_DoneBattleUI) return;
    const auto heroes = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    if (!heroes.empty()) {
        for (int32_t i = 0; i < kHeroCells; ++i) {
            const auto cell = m_DoneBattleUI->GetHeroInfoObject(i);
            if (!cell) continue;
            cell->SetActive(true);
            // With two heroes in the fight, cells 0 and 1 get them and later cells get null. A
            // hero without an entry in m_dicAddHeroExp shows 0 experience and no level-up.
            const CHero* hero = static_cast<size_t>(i) < heroes.size() ? heroes[static_cast<size_t>(i)].get() : nullptr;
            const CDoneBattleHeroLevelUp* exp = hero ? m_dicAddHeroExp.Find(hero->OnlyID()) : nullptr;
            cell->GetOrAddComponent<HeroDoneInfoCtrl>().InitHeroData(hero, exp ? exp->m_nAddExpValue : 0,
                                                                     exp && exp->m_bLevelUpSucc);
        }
    }
    // The grid sits on the cells' parent and is reached through the first cell. It is laid out
    // after the loop, when the cells have been made active.
    if (const auto first = m_DoneBattleUI->GetHeroInfoObject(0))
        if (platform::Transform* parent = first->transform().parent())
            if (auto* grid = parent->gameObject().GetComponent<platform::UIGrid>()) grid->Reposition();
    UIUpdate::Instance().m_bNowUpdateAlert = true;
    RandRewardItem();
    RefeashItem();
}

void DoneBattleLogic::InitBattleReliveInfo() {
    if (!m_DoneBattleUI) return;
    // Called diamond, but the price is held against the role's silver, here and in
    // Button_DiamondReliveOnButtonClick. Without a main role the silver counts as 0, so a price
    // above 0 shows as short.
    const int32_t nPrice = CommonXML::Instance().m_nReliveDiamond;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nSliver = role ? role->GetSliver() : 0;
    if (const auto label = m_DoneBattleUI->GetLabel_DiamondCountObject()) {
        SetText(label, FormatComposite("X{0}", {nPrice}));
        if (auto* text = label->GetComponent<platform::UILabel>())
            text->color = CColor_Configure::Instance().getColorex(
                static_cast<ColorConfigure>(nSliver < nPrice ? kColourShort : kColourEnough));
    }
    SetText(m_DoneBattleUI->GetLabel_FailDescObject(), common_net::Text(kTextFailDesc));
}

void DoneBattleLogic::Button_DoneBattleOnButtonClick() {
    if (m_bWaitServerResult) {
        // A click while the result is pending is only remembered; the fight is not left yet.
        m_bNeedDone = true;
        DebugCustom::Log("WaitServerResult");
        return;
    }
    m_bNeedDone = false;
    DoneFight();
}

// Leaves the fight without asking whether a result is pending, which the timeout in UpdateUI
// relies on. ClearOtherData comes before ChangeMap, so the flags that reopen the feature windows
// are set by the time the map changes.
void DoneBattleLogic::DoneFight() {
    m_bNeedDone = false;
    m_DoneBattleEquipCount = 1;
    if (MessageTipsLogic* tips = Window<MessageTipsLogic>()) tips->ClearlstTipsInfo();
    ClearOtherData();
    ChangeMap(CommonDefine::ComCore());
}

void DoneBattleLogic::ClearOtherData() {
    // The three flags make those features reopen their windows.
    if (ArenaLogic::IsArenaFight()) {
        if (ArenaLogic* arena = Window<ArenaLogic>()) {
            arena->m_bNeedShow = true;
            arena->ClearFightData();
        }
    }
    if (CartData::IsCartFight()) {
        CartData::GetInstance().m_bNeedShowCart = true;
        CartData::GetInstance().ClearCartFightData();
        // A cart fight ends the clearing here, so the tourn data is not looked at; an arena fight
        // goes on through both later checks.
        return;
    }
    if (TournData::IsTournFight()) {
        TournData::GetInstance().m_bNeedShowTourn = true;
        TournData::GetInstance().ClearFightData();
        ArenaFightMgr::GetInstance().ClearTournData();
    }
}

// Picks between the main city and the map stored in the hub. The city is taken when no map is
// stored (an ID below 1), when the stored map is itself the city, when the caller asks for it, or
// when the map has no row.
void DoneBattleLogic::ChangeMap(bool bReturnMainCity) {
    if (bReturnMainCity) ClearAll();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const int32_t nMapID = hub.m_nLastFlyMapID;
    // A copy, so that the position sent to the server after ChangeLand is the one the map was
    // loaded with, whatever the load does to the hub.
    const platform::Vector3 pos = hub.m_vLastFlyPos;
    if (nMapID < 1) {
        EnterMainCity();
        return;
    }
    const CWorldMapCfgPair* row = MapRow(nMapID);
    // Tested before bReturnMainCity, so the weather is also unpaused when the caller asked for the
    // city and the stored map is the city.
    if (row && row->IsMainCity()) {
        WeatherInstance::GetInstance().PauseWeather(false);
        EnterMainCity();
        return;
    }
    if (bReturnMainCity) {
        EnterMainCity();
        return;
    }
    if (!row) {
        // Without its row the map cannot be loaded: staying on the fight map
        // would strand the player, so the way home is taken.
        DebugCustom::LogError("DoneBattle ChangeMap no world map " + IntToString(nMapID));
        EnterMainCity();
        return;
    }
    hub.SetCurMapID(nMapID);
    GameMain::GetInstance().ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(row)), pos.x, pos.z, 0.0f, 0, true,
                                       true, false, nMapID, 0, pos.y);
    LogicCommonNet::Instance().ReqChangeMainRolePos("DoneBattle-ChangeMap-RelivePos", pos);
}

void DoneBattleLogic::ReturnMainCtiy() {
    if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(false, false, false, false);
}

// The arguments set the ways home apart: this one passes true first, the relive passes true twice
// and ReturnMainCtiy passes none.
void DoneBattleLogic::Button_DoneBattleFailureOnButtonClick() {
    ClearOtherData();
    if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(true, false, false, false);
}

void DoneBattleLogic::Button_DiamondReliveOnButtonClick() {
    const int32_t nPrice = CommonXML::Instance().m_nReliveDiamond;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nSliver = role ? role->GetSliver() : 0;
    // Refused before ClearOtherData, so a click without enough silver leaves the arena, cart and
    // tourn data alone. With a price of 50 and 30 silver, the tip ends in 20.
    if (nSliver < nPrice) {
        common_net::ShowTip(common_net::Text(kTipNotSliver) + IntToString(nPrice - nSliver));
        return;
    }
    ClearOtherData();
    if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->ReqReturnMainCity(true, true, false, false);
}

void DoneBattleLogic::Button_AdvertiseOnButtonClick() {
    ClearOtherData();
    SystemSettingLogic* settings = Window<SystemSettingLogic>();
    if (!settings) return;
    // The rewarded advertisement pays for the relive and the way home.
    settings->m_eFuncAdsType = FAT_AdsReLiveAndReCity;
    // Needs the type set just above, as the call itself does not say what the advert is for.
    settings->Button_AdvertiseOnButtonClick();
}

// Run by the animation step of the same name. A win goes through the button handler, so it still
// waits for a pending result; a loss hands on the held answer, and without one does nothing more.
void DoneBattleLogic::CloseDoneBattle() {
    m_bWaitFailAnim = false;
    if (m_eDoneBattleType == eDoneBattleType_Succed) {
        Button_DoneBattleOnButtonClick();
        return;
    }
    // The way home the server granted while the loss was showing goes now.
    if (MainProbeLogic* probe = Window<MainProbeLogic>(); probe && probe->m_pWaitProMsg)
        probe->OnMsgAckReturnMainCity(nullptr);
}

}  // namespace tolvane
