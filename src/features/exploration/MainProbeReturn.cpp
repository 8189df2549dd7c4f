// The exploration screen's return to the city (50 / 1084) with its
// two-second guard, the advert buff (82 / 1175) and the buff icons.

#include "account/SystemSettingLogic.h"
#include "battle/Btn_buffCtrl.h"
#include "battle/DoneBattleLogic.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "environment/WeatherInstance.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/MapMessages.h"
#include "messages/TravelRequests.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/Animation.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CItemTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::NeedUpdateUI;
using common_net::ShowTip;
using common_net::Text;

namespace {

// This prefix alone goes out with a return to the city's arrival point; a return to the role's
// last position appends "LastPos", so the two kinds of position report can be told apart.
const char* const kReturnTag = "MainProbeLogic-OnMsgAckReturnMainCity-";

// An item ID below 1 means the return needs no item, so the slot is hidden.
// Button_RerurnOKOnButtonClick reads the same setting the same way, and the two tests have to stay
// in step.
void NeedItemSlot(platform::GameObject& slot) {
    const int32_t nItemID = CommonXML::Instance().m_nReturnCityItemID;
    if (nItemID < 1) {
        slot.SetActive(false);
        return;
    }
    slot.SetActive(true);
    UICommon::SetItemBaseIcon(&slot, static_cast<uint16_t>(nItemID), 1, 1);
}

// The main city's arrival point: world-map row 1's birth point when that row
// is the main city.
bool CityBirthPoint(platform::Vector3& pos) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* city = maps ? maps->GetWorldMapCfgPair(1) : nullptr;
    // On false, pos is left untouched, so the caller's earlier value remains as the fallback.
    if (!city || !city->IsMainCity()) return false;
    // The table's point is flat: its Y becomes the world's z, and the height is set to 0.
    pos = {city->m_fBronPointX, 0.0f, city->m_fBronPointY};
    return true;
}

}  // namespace

// ---- the return panel ----

void MainProbeLogic::SetReturnCityInfoVisable(bool bShow) {
    // The item slot is looked up before the panel. Without the slot the method neither opens nor
    // closes anything.
    const auto item = m_MainProbeUI ? m_MainProbeUI->Get("ProbeNeedItem") : nullptr;
    if (!item) return;
    if (const auto panel = m_MainProbeUI->GetPanel_ReturnCityInfoObject()) {
        auto* anim = panel->GetComponent<platform::Animation>();
        auto* trigger = panel->GetComponent<platform::UIPlayAnimation>();
        if (anim && trigger) {
            anim->enabled = true;
            trigger->Play(bShow ? platform::UIPlayAnimation::Direction::Forward
                                : platform::UIPlayAnimation::Direction::Reverse);
        }
        // The active state follows bShow at once, even when the animation parts are missing.
        panel->SetActive(bShow);
    }
    // The slot is filled only on opening, so it shows the configured item as of that moment.
    if (bShow) NeedItemSlot(*item);
}

// There are two ways to pay. With no item configured, or at least one in the bag, the request goes
// out with every flag false. Otherwise a yes/no box offers silver, and ReturnMainCityCallBack
// takes the answer. Without a main role the bag is null, which counts as not holding the item.
void MainProbeLogic::Button_RerurnOKOnButtonClick(platform::GameObject&) {
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nItemID = xml.m_nReturnCityItemID;
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (nItemID < 1 || (bag && bag->GetItemCount(static_cast<uint16_t>(nItemID)) >= 1)) {
        ReqReturnMainCity(false, false, false, false);
        return;
    }
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* item = items ? items->GetItemPair(nItemID) : nullptr;
    // The box needs the item's name, so without a table row the click ends here: no box, no
    // request, and the panel stays as it is.
    if (!item) return;
    MessageBoxLogic::Show(
        Text(eEnumType_WarmAlarm),
        FormatComposite(Text(eEnumType_NoReturnCityItemBySliver), {item->GetItemName(), xml.m_nReturnCityItemIDPrice}),
        [this](bool bYes) { ReturnMainCityCallBack(bYes); }, eTypeYesNo, false, false, true, true);
}

// Checks the price against the role's silver before asking the server; nothing is deducted here.
// Holding exactly the price is enough. With a price of 500 and 320 silver, the tip ends in 180,
// the missing amount, and no request is sent.
void MainProbeLogic::ReturnMainCityCallBack(bool bPress) {
    if (!bPress) return;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nSilver = role ? role->GetSliver() : 0;
    const int32_t nPrice = CommonXML::Instance().m_nReturnCityItemIDPrice;
    if (nSilver < nPrice) {
        ShowTip(Text(eEnumType_notsliver) + IntToString(nPrice - nSilver));
        return;
    }
    ReqReturnMainCity(false, true, false, false);
}

void MainProbeLogic::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    // The mark stays on while the answer is awaited; OnMsgAckReturnMainCity takes it off, whether
    // the return was granted or refused.
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReturnMainCity>(Msg_C_S_ReturnMainCity::kCode);
    if (!msg) return;
    msg->bDie = bDie;
    msg->bUseSilver = bUseSilver;
    msg->bStuck = bStuck;
    msg->bAds = bAds;
    MsgMgr::InsertMsg(msg, 0, true);
}

bool MainProbeLogic::OnMsgAckReturnMainCity(MsgBase* msg) {
    // The deferred message is taken out on every call, so it is used at most once, and it is
    // dropped when a fresh message is passed in. The local pointer keeps it alive to the end of
    // the method, since msg may point into it.
    std::shared_ptr<MsgBase> pending = std::move(m_pWaitProMsg);
    m_pWaitProMsg.reset();
    if (!msg) msg = pending.get();
    const auto* ack = dynamic_cast<const Msg_S_C_AckReturnMainCity*>(msg);
    // A null msg fails the cast too, so this one test covers both no message at all and a message
    // of another type.
    if (!ack) return false;
    CMainRole* role = GameMain::MainRole();
    if (ack->bCanReturn) {
        if (DoneBattleLogic* result = Window<DoneBattleLogic>(); result && result->IsShow()) result->SetVisible(false);
        LogicCommon::Instance().CheckClearAutoGenMapByte();
        GameLogicManager& hub = GameLogicManager::GetInstance();
        platform::Vector3 pos;
        std::string strTag;
        if (ack->bReturnBindPos) {
            // The last fly position is the fallback; CityBirthPoint overwrites it when world-map
            // row 1 is the main city, and only then is PauseWeather(false) called.
            pos = hub.m_vLastFlyPos;
            if (CityBirthPoint(pos)) WeatherInstance::GetInstance().PauseWeather(false);
            hub.SetCurMapID(1);
        } else {
            if (role) pos = role->GetLastPos();
            // Only a return to the last position starts the guard; UpdateUI ends it.
            SetWaitReturnCity(true);
            strTag = "LastPos";
        }
        if (role) {
            // The role gets its new map and position before EnterMainCity runs, so whatever the
            // city's entry reads from the role is already the destination.
            role->SetPos(pos);
            role->ChangeMapIDAndPos(1, pos.x, pos.y, pos.z);
        }
        GameMain::GetInstance().EnterMainCity(false, false);
        LogicCommonNet::Instance().ReqChangeMainRolePos(kReturnTag + strTag, pos);
        // The pointer passed leads into the answer itself and is valid only while that message
        // lives; null stands for an answer that carries no item ID.
        if (role) role->ClearSpoilPack_Server(ack->nDelItemOnlyID ? &*ack->nDelItemOnlyID : nullptr);
    }
    // Reached on a refusal as well: the role stops counting as travelling and the panel closes,
    // though the role has not moved.
    if (role) role->SetIsFlyMap(false);
    SetReturnCityInfoVisable(false);
    return true;
}

// Follows the granted last-position path of OnMsgAckReturnMainCity, with three differences: the
// return guard is not started, the finds are cleared through ClearSpoilPack(true) instead of the
// server variant, and the travelling mark and the return panel are left alone.
void MainProbeLogic::ReturnHome() {
    LogicCommon::Instance().CheckClearAutoGenMapByte();
    CMainRole* role = GameMain::MainRole();
    platform::Vector3 pos;
    if (role) {
        pos = role->GetLastPos();
        role->SetPos(pos);
        role->ChangeMapIDAndPos(1, pos.x, pos.y, pos.z);
    }
    GameMain::GetInstance().EnterMainCity(false, false);
    LogicCommonNet::Instance().ReqChangeMainRolePos("MainProbeLogic-ReturnHome", pos);
    if (role) role->ClearSpoilPack(true);
}

// Setting true again restarts the full wait from the current time; setting false also resets the
// start time to 0.
void MainProbeLogic::SetWaitReturnCity(bool bValue) {
    m_bWaitReturnCity = bValue;
    m_lWaitTime = bValue ? UnManagedHelper::HQ_TimeGetTime() : 0;
}

void MainProbeLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // The comparison is strict: a guard started at 10000 still holds at 12000 and ends at 12001.
    // It ends only when this method runs, so IsWaitReturnCity can stay true for longer if updates
    // pause.
    if (m_bWaitReturnCity && UnManagedHelper::HQ_TimeGetTime() - m_lWaitTime > kReturnGuardMs) {
        m_bWaitReturnCity = false;
        m_lWaitTime = 0;
    }
}

// ---- the advert buff ----

void MainProbeLogic::Button_AdvertiseOnButtonClick(platform::GameObject&) {
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) {
        // The settings window's handler takes no argument, so the kind of advert has to be stored
        // before it is called.
        settings->m_eFuncAdsType = FAT_AdsReturnCity;
        settings->Button_AdvertiseOnButtonClick();
    }
    // The panel closes even when there is no settings window to run the advert.
    SetReturnCityInfoVisable(false);
}

void MainProbeLogic::Button_ViewOKOnButtonClick(platform::GameObject&) {
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) {
        settings->m_eFuncAdsType = FAT_AdsBuff;
        settings->Button_AdvertiseOnButtonClick();
    }
}

void MainProbeLogic::Btn_adsbuffOnButtonClick(platform::GameObject&) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenAdsBuff() || IsEndAdsBuff()) return;
    const auto& data = LogicCommon::Instance().m_sAdsBuffData;
    MessageBoxLogic::Show(data.strAdsBuff_Name, data.strAdsBuff_Desc);
}

bool MainProbeLogic::IsEndAdsBuff() {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenAdsBuff()) return true;
    return CServerTime::Instance().GetNowTime() >= role->GetTime(eRT_AdsBuffEndTime);
}

void MainProbeLogic::ReqAddAdsBuff() {
    if (auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_AdsBuff>(Msg_C_S_Req_AdsBuff::kCode))
        MsgMgr::InsertMsg(msg, 0, true);
}

bool MainProbeLogic::OnMsgAckAdsBuff(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_AdsBuff*>(msg);
    if (!ack) return false;
    // Result 0 refreshes the UI and 3 shows the cool-down tip; other results pass without a word.
    // All of them go on to free the lock, while a message of another type has already returned
    // false without touching it.
    if (ack->nResult == 0) NeedUpdateUI();
    else if (ack->nResult == 3) ShowTip(eEnumType_AdsBuffCD);
    LogicCommonNet::IsLock(false);
    return true;
}

// ---- the buff icons ----

void MainProbeLogic::RefreshLiLian() {
    if (!m_MainProbeUI) return;
    // The task count doubles as the row ID in the prayer table: a count of 3 looks up row 3, and 0
    // or less hides the button. A missing row falls back to quality 1.
    const int32_t nQiFu = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_QiFuID);
    const auto button = m_MainProbeUI->Get("Btn_buffLiLian");
    exploration::Show(button, nQiFu > 0);
    if (nQiFu <= 0) return;
    const CQiFuTable* prayers = CQiFuTable::Instance();
    const CQiFuPair* row = prayers ? prayers->GetQiFuPair(nQiFu) : nullptr;
    exploration::SetSprite(m_MainProbeUI->Get("Sprite_LiLianQuality"),
                           UICommon::GetIconQualityName(row ? row->m_nQuality : 1));
}

// Matches the icons to the role's buffs without rebuilding those that stay. With icons 3 and 5 and
// buffs 5 and 8, stale starts as 3 and 5; buff 5 refreshes its icon and is struck off, 8 gets a
// new clone, and 3 is left over and destroyed. If the grid or the template is missing, the icons
// stay as they are.
void MainProbeLogic::RefreshBuffer(bool bCanShow) {
    RefreshLiLian();
    const CMainRole* role = GameMain::MainRole();
    const auto grid = m_MainProbeUI ? m_MainProbeUI->GetGridObject() : nullptr;
    const auto templ = m_MainProbeUI ? m_MainProbeUI->GetBtn_buffObject() : nullptr;
    if (!role || role->GetAllBuffer().Count() == 0 || !bCanShow) {
        ClearAll();
    } else if (grid && templ) {
        std::vector<int32_t> stale;
        // The IDs are copied so that the removal loop below does not walk m_mapBuffer while
        // erasing from it.
        for (const auto& entry : m_mapBuffer) stale.push_back(entry.Key);
        const CAltarBuffTable* buffs = CAltarBuffTable::Instance();
        for (const auto& entry : role->GetAllBuffer()) {
            const CMRStatusInfo* info = entry.Value.get();
            if (!info) continue;
            const int32_t nStatusID = info->nStatusID;
            const CAltarBuffPair* row = buffs ? buffs->GetAltarBuffPair(nStatusID) : nullptr;
            // A buff without a table row or without a positive keep time gets no icon. Its ID also
            // stays in stale, so an icon it already had is removed.
            if (!row || row->m_nKeepTimeOfStatus <= 0) continue;
            if (const auto* held = m_mapBuffer.Find(nStatusID)) {
                if (auto* ctrl = (*held)->GetComponent<Btn_buffCtrl>()) ctrl->InitBufferData(info);
                std::erase(stale, nStatusID);
                continue;
            }
            const auto icon = exploration::CloneUnder(*templ, *grid);
            icon->name = IntToString(nStatusID);
            auto& ctrl = icon->AddComponent<Btn_buffCtrl>();
            ctrl.Awake();
            ctrl.InitBufferData(info);
            if (const auto obj = ctrl.GetBufferObject()) RegisterBufferBtnOnClick(ctrl, *obj);
            m_mapBuffer.Add(nStatusID, icon);
        }
        for (const int32_t nStatusID : stale) {
            // held points at the map's own entry, so the icon is destroyed before that entry is
            // removed.
            if (const auto* held = m_mapBuffer.Find(nStatusID)) platform::GameObject::Destroy(*held);
            m_mapBuffer.Remove(nStatusID);
        }
    }
    // Clones and removals change the grid's children, so the layout counter is raised after them.
    // On the clearing path ClearAll has already raised it once.
    if (grid)
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) ++layout->repositionCount;
}

// Updates only icons that already exist. A buff that has started or ended since the last
// RefreshBuffer is not added or removed here.
void MainProbeLogic::UpdateBufferTime() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    for (const auto& entry : role->GetAllBuffer()) {
        if (!entry.Value) continue;
        if (const auto* held = m_mapBuffer.Find(entry.Value->nStatusID))
            if (auto* ctrl = (*held)->GetComponent<Btn_buffCtrl>()) ctrl->UpdateTime(entry.Value.get());
    }
}

void MainProbeLogic::ClearAll() {
    const auto grid = m_MainProbeUI ? m_MainProbeUI->GetGridObject() : nullptr;
    if (grid)
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) ++layout->repositionCount;
    // The icons are destroyed while the map still holds them; clearing it first would lose the
    // only list of what to destroy. This does not depend on the grid being found.
    for (const auto& entry : m_mapBuffer) platform::GameObject::Destroy(entry.Value);
    m_mapBuffer.Clear();
}

// The click handler keeps a reference to ctrl, not a copy, so ctrl must exist for as long as obj
// can be clicked. ctrl is a component of the icon and goes when RefreshBuffer or ClearAll destroys
// it.
void MainProbeLogic::RegisterBufferBtnOnClick(Btn_buffCtrl& ctrl, platform::GameObject& obj) {
    RegisterButton(
        obj, [&ctrl](platform::GameObject& clicked) { ctrl.Button_BufferOnClick(clicked); }, *this);
}

}  // namespace tolvane
