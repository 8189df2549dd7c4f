/*
 * Runs the recharge window: it draws one of four pages, takes the clicks and carries a purchase
 * from the buy button to the payment call and the delivery notice. The page is kept in VPRcData
 * and Refresh reads it from there, so a page change stores the type first and then refreshes. A
 * buy normally goes through ByVPItemByID, ByVPItem and ReqAB; the result comes back in ByResult,
 * which also works with the window closed. Cells are cloned from hidden templates, held by weak
 * pointers and reused between refreshes.
 */
#include "features/shops/VPRcLogic.h"

#include <algorithm>

#include "account/DataAnalyst.h"
#include "account/Purchase.h"
#include "account/TouTiaoAds.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/CardIconCtrl.h"
#include "features/shops/ExchangeLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LvGiftRcItemCtrl.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/ShowItemCtrl.h"
#include "features/shops/VPDayItemCtrl.h"
#include "features/shops/VPRcItemCtrl.h"
#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/MessagesHooks.h"
#include "messages/ShopMessages.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "tables/eString_EnumType.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The home bar's tabs the window returns to.
constexpr int32_t kHomeGame = 1;
constexpr int32_t kHomeJiangHu = 6;
// The sound of a delivered recharge.
constexpr int32_t kDeliveredSound = 9;
// The card daily counters follow the card keys from here.
constexpr int32_t kCardRewardCounter = 25;

// onChecked runs when the toggle turns on and not when it turns off, so the tab being left does
// not switch the page. The press callback holds logic by reference, so logic must outlive the
// widget's callbacks.
void WireToggle(platform::GameObject* obj, Logic& logic, std::function<void()> onChecked) {
    if (!obj) return;
    Logic::RegisterEventClick(*obj);
    UIMessageManager::GetInstance().AddPressNotify(
        *obj, [&logic](platform::GameObject& o, bool bDown) { logic.OnBtnPress(o, bDown); });
    if (auto* toggle = obj->GetComponent<platform::UIToggle>())
        toggle->onChange.emplace_back([onChecked = std::move(onChecked)](bool bOn) {
            if (bOn) onChecked();
        });
}

// Refresh calls this from inside a toggle's own callback. A Set that notified would call
// SetCurShowType and Refresh again in a loop, so keep the false.
void SetToggle(platform::GameObject* obj, bool bOn) {
    if (auto* toggle = obj ? obj->GetComponent<platform::UIToggle>() : nullptr) toggle->Set(bOn, false);
}

// Reads the pack's purchase count from the quest counters. The same count is compared with
// m_nDayBuyCount and with m_nCanBuyCount.
int32_t Bought(const CDiamondPair& pack) {
    return GameQuestMgr::GetInstance().GetQuestCount(pack.m_nQuestID, eQT_Diamond);
}

const CDiamondPair* Pack(int32_t nID) {
    const CDiamondTable* table = CDiamondTable::Instance();
    return table ? table->GetDiamondPair(nID) : nullptr;
}

// nDefault is returned when there is no role or no main hero. RefreshPacks passes 1, so packs with
// m_nShowLevel up to 1 still pass its level test.
int32_t MainHeroLevel(int32_t nDefault) {
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    return hero ? hero->GetLevel() : nDefault;
}

const DictionaryView<int32_t, int32_t>* LevelGiftItems() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    return gift ? gift->GetRewardItems() : nullptr;
}

// Zero means there is no level gift; callers test for a positive ID before they use it.
int32_t LevelGiftDiamondID() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    return gift ? gift->m_nDiamondID : 0;
}

}  // namespace

VPRcLogic::ABSucceedTouTiaoCallBack VPRcLogic::m_ABSucceedTouTiaoCallBack;

VPRcLogic::~VPRcLogic() = default;

void VPRcLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// Without a root object m_VPRcUI stays null, which is why the methods that can be called from
// outside test it first. The handlers are wired here and not in Refresh, so redrawing does not add
// them again.
void VPRcLogic::InitData() {
    if (!m_RootObj) return;
    m_VPRcUI = std::make_unique<VPRcUI>(*m_RootObj);
    VPRcUI& ui = *m_VPRcUI;
    ShopTexts::WireButton(
        ui.Get("Button_Close"), *this, [this] { Button_CloseOnButtonClick(); }, true);
    WireToggle(ui.Get("Toggle_Day"), *this, [this] {
        // The home window is told before the page changes, and a missing home window does not stop
        // the change.
        if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetRechargeDay(true);
        SetCurShowType(eDiamond_ShowTypeScope::eShowType_Day, false);
    });
    WireToggle(ui.Get("Toggle_Sliver"), *this,
               [this] { SetCurShowType(eDiamond_ShowTypeScope::eShowType_Sliver, false); });
    WireToggle(ui.Get("Toggle_VIP"), *this, [this] { SetCurShowType(eDiamond_ShowTypeScope::eShowType_VP, false); });
    WireToggle(ui.Get("Toggle_LevelGift"), *this,
               [this] { SetCurShowType(eDiamond_ShowTypeScope::eShowType_LeveGift, false); });
    ShopTexts::WireButton(ui.Get("Button_Cancle"), *this, [this] { ShowRcItemDetail(false); });
    ShopTexts::WireButton(
        ui.Get("Button_BuyRc"), *this, [this] { BySelRc(); }, true);
    ShopTexts::WireButton(
        ui.Get("Button_GetLimit"), *this, [this] { Button_GetLimitOnButtonClick(); }, true);
    ShopTexts::WireButton(
        ui.Get("Button_Gift"), *this, [this] { Button_GiftOnButtonClick(); }, true);
    // The two cards are fixed widgets: their buttons take their clicks now
    // and act on the pack the card was last drawn with.
    CardCell("BigCard");
    CardCell("SmallCard");
    ShopTexts::SetActive(ui.Get("VPRcItem"), false);
    ShopTexts::SetActive(ui.Get("Button_RestoreBuy"), false);
    ShowRcItemDetail(false);
}

// Each opening starts on the VP page and the first gift tab, whatever page VPRcData held before.
// Both values are set before Refresh because Refresh draws from them. Hiding the window goes no
// further than the base class.
void VPRcLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    m_nLvGiftIndex = 0;
    VPRcData::Instance().CurShowType(eDiamond_ShowTypeScope::eShowType_VP);
    Refresh(true, false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetVPRCShow(true);
    ChangeAlert();
}

void VPRcLogic::SetCurShowType(eDiamond_ShowType eType, bool bFirstOpen) {
    (void)bFirstOpen;
    VPRcData::Instance().CurShowType(eType);
    Refresh(true, false);
}

// Draws the page named by VPRcData. bReset sends the pack or fund list back to its start; ByResult
// passes false for a restore, so the player's scroll position is kept. The null test here also
// covers RefreshBtnShow and the page methods, which use m_VPRcUI without testing it.
void VPRcLogic::Refresh(bool bReset, bool bFirstOpen) {
    (void)bFirstOpen;
    if (!m_VPRcUI) return;
    RefreshBtnShow();
    switch (VPRcData::Instance().CurShowType()) {
        case eDiamond_ShowTypeScope::eShowType_Sliver:
            RefreshPacks<VPRcItemCtrl>(eDiamond_ShowTypeScope::eShowType_Sliver, "Grid_VPRc", "VPRcItem", m_mapShow,
                                       bReset);
            RefreshLimitGift(bReset);
            break;
        case eDiamond_ShowTypeScope::eShowType_VP:
            RefreshCard();
            RefreshLimitGift(bReset);
            break;
        case eDiamond_ShowTypeScope::eShowType_Day:
            RefreshPacks<VPDayItemCtrl>(eDiamond_ShowTypeScope::eShowType_Day, "Grid_DayRc", "DayRcItem", m_mapDayObj,
                                        bReset);
            RefreshLimitGift(bReset);
            break;
        case eDiamond_ShowTypeScope::eShowType_LeveGift:
            // This must come first: it fills m_lstFundAll, the list from which RefreshGiftItem
            // draws its cells.
            RefreshFigtInfo(false);
            RefreshGiftItem(bReset);
            break;
        default: break;
    }
}

// Matches panels and toggles to the current page, so exactly one toggle is on for the four known
// pages. The LimitGift panel is shared by three of them and hidden on the level gift page, which
// shows the fund steps instead.
void VPRcLogic::RefreshBtnShow() {
    VPRcUI& ui = *m_VPRcUI;
    const eDiamond_ShowType ePage = VPRcData::Instance().CurShowType();
    const LogicCommon& common = LogicCommon::Instance();
    ShopTexts::SetActive(ui.Get("VPDetail"), ePage == eDiamond_ShowTypeScope::eShowType_VP);
    SetToggle(ui.Get("Toggle_VIP"), ePage == eDiamond_ShowTypeScope::eShowType_VP);
    UICommon::ShowAlert(ui.Get("Toggle_VIP"), common.IsHaveVipReward());
    ShopTexts::SetActive(ui.Get("DayInfo"), ePage == eDiamond_ShowTypeScope::eShowType_Day);
    SetToggle(ui.Get("Toggle_Day"), ePage == eDiamond_ShowTypeScope::eShowType_Day);
    UICommon::ShowAlert(ui.Get("Toggle_Day"), common.IsHaveDayReward());
    ShopTexts::SetActive(ui.Get("VPRcInfo"), ePage == eDiamond_ShowTypeScope::eShowType_Sliver);
    SetToggle(ui.Get("Toggle_Sliver"), ePage == eDiamond_ShowTypeScope::eShowType_Sliver);
    ShopTexts::SetActive(ui.Get("LevelGiftDetail"), ePage == eDiamond_ShowTypeScope::eShowType_LeveGift);
    SetToggle(ui.Get("Toggle_LevelGift"), ePage == eDiamond_ShowTypeScope::eShowType_LeveGift);
    ShopTexts::SetActive(ui.Get("LimitGift"), ePage != eDiamond_ShowTypeScope::eShowType_LeveGift);
}

// Fills a grid with one cell per pack, keyed by pack ID so that a later refresh finds the same
// cell again. Every held ID starts out as stale and is struck off when its pack is drawn; what
// remains at the end is hidden. Cell must offer Init and UpdateRcItem(pack, index).
template <class Cell>
void VPRcLogic::RefreshPacks(eDiamond_ShowType ePage, const char* gridName, const char* templName,
                             DictionaryView<int32_t, std::weak_ptr<platform::GameObject>>& cells, bool bReset) {
    platform::GameObject* grid = m_VPRcUI->Get(gridName);
    const auto templ = m_VPRcUI->GetShared(templName);
    if (!grid || !templ) return;
    templ->SetActive(false);
    const CDiamondTable* table = CDiamondTable::Instance();
    const std::vector<CDiamondPair*>* packs = table ? table->GetDiamondListByType(ePage) : nullptr;
    const int32_t nLevel = MainHeroLevel(1);
    const bool bComCore = CommonDefine::m_bComCore;
    std::vector<int32_t> stale;
    for (const auto& entry : cells) stale.push_back(entry.Key);
    int32_t nIndex = 0;
    if (packs)
        for (const CDiamondPair* pack : *packs) {
            if (!pack || !(pack->m_bIsShow || bComCore)) continue;
            // A pack with m_bIsShow false gets past both tests only on the LeveGift page with
            // m_bComCore set.
            if (!pack->m_bIsShow && !(ePage == eDiamond_ShowTypeScope::eShowType_LeveGift && bComCore)) continue;
            const int32_t nBought = Bought(*pack);
            // A limit below 1 means no limit. With a limit of 2, a count of 1 keeps the pack and a
            // count of 2 skips it; its ID then stays in stale, so a cell drawn earlier is hidden
            // below.
            if (pack->m_nDayBuyCount >= 1 && nBought >= pack->m_nDayBuyCount) continue;
            if (pack->m_nCanBuyCount >= 1 && nBought >= pack->m_nCanBuyCount) continue;
            const bool bVisible = nLevel >= pack->m_nShowLevel || bComCore;
            std::shared_ptr<platform::GameObject> obj;
            // The map holds weak pointers, so an entry may outlive its object. A failed lock is
            // treated like a missing entry and a new cell is made.
            if (const auto* held = cells.Find(pack->m_nID)) obj = held->lock();
            if (!obj) {
                obj = platform::GameObject::Instantiate(*templ);
                obj->name = templ->name + "_" + IntToString(pack->m_nID);
                obj->transform().SetParent(&grid->transform());
                Cell& cell = obj->AddComponent<Cell>();
                // Init registers the click handlers, so it runs once, when the cell is created,
                // and not for a reused cell.
                cell.Init(*this);
                // Drops the entry of a destroyed cell before its key is added again.
                cells.Remove(pack->m_nID);
                cells.Add(pack->m_nID, obj);
            }
            obj->SetActive(bVisible);
            // A pack above the hero's level leaves without raising nIndex, so the line pattern
            // runs over visible cells: if the second of three packs is hidden, the third gets
            // index 1.
            if (!bVisible) continue;
            std::erase(stale, pack->m_nID);
            if (Cell* cell = obj->GetComponent<Cell>()) cell->UpdateRcItem(pack, nIndex);
            ++nIndex;
        }
    // Hidden rather than destroyed, so the cell can be shown again if its pack returns.
    for (int32_t nID : stale)
        if (const auto* held = cells.Find(nID))
            if (const auto obj = held->lock()) obj->SetActive(false);
    if (ePage == eDiamond_ShowTypeScope::eShowType_Sliver) RefreshTime();
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) {
        // Comes after the cells have been switched on or off, so that the layout is made from
        // their final state.
        layout->Reposition();
        if (bReset) UICommon::ResetScrollViewPosByGrid(layout);
    }
}

void VPRcLogic::RefreshCard() {
    VPRcUI& ui = *m_VPRcUI;
    const std::pair<const char*, int32_t> cards[] = {{"BigCard", 2}, {"SmallCard", 1}};
    for (const auto& [name, nKey] : cards)
        if (CardIconCtrl* card = CardCell(name)) card->InitData(nKey);
    ShopTexts::SetLabel(ui.Get("Label_AllCardDesc"), ShopTexts::Text(eEnumType_DoubleCardReward));
}

// Returns the card's component, adding it and wiring its buttons on the first call. Later calls
// find the existing one, so RefreshCard can run repeatedly without registering the buttons twice.
// Null means there is no view or no such widget.
CardIconCtrl* VPRcLogic::CardCell(const char* name) {
    platform::GameObject* obj = m_VPRcUI ? m_VPRcUI->Get(name) : nullptr;
    if (!obj) return nullptr;
    if (auto* card = obj->GetComponent<CardIconCtrl>()) return card;
    auto& card = obj->AddComponent<CardIconCtrl>();
    card.Init(*this);
    return &card;
}

void VPRcLogic::RefreshLimitGift(bool bReset) {
    (void)bReset;
    if (!m_VPRcUI) return;
    platform::GameObject* info = m_VPRcUI->Get("LimitGiftInfo");
    if (!info) return;
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    const int32_t nPackID = LevelGiftDiamondID();
    const CDiamondPair* pack = Pack(nPackID);
    // A true bOffer guarantees that gift and pack are not null, and the code after the early
    // return relies on it.
    const bool bOffer = gift && gift->m_nID > 0 && nPackID > 0 && pack;
    info->SetActive(bOffer);
    if (!bOffer) return;
    VPRcUI& ui = *m_VPRcUI;
    const std::pair<const char*, int32_t> tabs[] = {{"Toggle_Gift1", 0}, {"Toggle_Gift2", 1}, {"Toggle_Gift3", 2}};
    for (const auto& [name, nTab] : tabs) {
        // Tabs show up to the current index and the toggle is on for the current one alone: index
        // 0 shows only the first tab, index 2 shows three with the third on.
        ShopTexts::SetActive(ui.Get(name), m_nLvGiftIndex >= nTab);
        SetToggle(ui.Get(name), m_nLvGiftIndex == nTab);
    }
    RefreshLimitTime();
    RefreshLimiteRewardItem(gift->GetRewardItems(), gift->m_nHeroID);
    ShopTexts::SetActive(ui.Get("Button_GetLimit"), true);
    ShopTexts::SetLabel(ui.Get("Label_LimitPrice"), VPRcUI::PriceText(*pack));
}

void VPRcLogic::RefreshLimitTime() {
    platform::GameObject* label = m_VPRcUI ? m_VPRcUI->Get("Label_LimitTime") : nullptr;
    if (!label) return;
    const std::string strTime = LevelRewardData::GetInstance().GetLevelRewardTime();
    ShopTexts::SetLabel(label, strTime);
    // Set on every refresh, so a label hidden for an empty time comes back when there is a time to
    // show again.
    label->SetActive(!strTime.empty());
}

// Draws the gift's hero and items into reused cells. The hero has a cell of its own and the items
// use m_lstLimiteItemObj by position, so the handlers given at creation never have to change.
// m_VPRcUI must not be null; RefreshLimitGift tests it before calling.
void VPRcLogic::RefreshLimiteRewardItem(const DictionaryView<int32_t, int32_t>* rewards, int32_t nHeroID) {
    platform::GameObject* grid = m_VPRcUI->Get("Grid_LimitGift");
    platform::GameObject* templ = m_VPRcUI->Get("Icon_LimitItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    const auto makeCell = [&](void (VPRcLogic::*onClick)(platform::GameObject&)) {
        std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*templ);
        obj->transform().SetParent(&grid->transform());
        obj->AddComponent<ShowItemCtrl>();
        RegisterButton(
            *obj, [this, onClick](platform::GameObject& clicked) { (this->*onClick)(clicked); }, *this);
        return obj;
    };
    std::shared_ptr<platform::GameObject> hero = m_pLimiteHeroObj.lock();
    if (!hero) {
        hero = makeCell(&VPRcLogic::Button_HeroOnButtonClick);
        m_pLimiteHeroObj = hero;
    }
    hero->name = IntToString(nHeroID);
    // With no hero in the gift the cell is kept but hidden, ready for a gift that has one.
    hero->SetActive(nHeroID > 0);
    if (nHeroID > 0)
        if (auto* cell = hero->GetComponent<ShowItemCtrl>()) cell->UpdateHeroData(nHeroID);
    size_t nUsed = 0;
    if (rewards)
        for (const auto& entry : *rewards) {
            std::shared_ptr<platform::GameObject> obj =
                nUsed < m_lstLimiteItemObj.size() ? m_lstLimiteItemObj[nUsed].lock() : nullptr;
            if (!obj) {
                obj = makeCell(&VPRcLogic::Button_ByitemOnButtonClick);
                // A destroyed cell is replaced in its own slot, so slot n keeps matching the n-th
                // reward; the list grows only when rewards outnumber the slots.
                if (nUsed < m_lstLimiteItemObj.size()) m_lstLimiteItemObj[nUsed] = obj;
                else m_lstLimiteItemObj.push_back(obj);
            }
            obj->SetActive(true);
            obj->name = IntToString(entry.Key);
            if (auto* cell = obj->GetComponent<ShowItemCtrl>()) cell->UpdateData(entry.Key, entry.Value);
            ++nUsed;
        }
    // Cells left from a longer reward list are cleared, or just hidden if they carry no
    // ShowItemCtrl. After five rewards a gift with three clears slots 3 and 4.
    for (size_t i = nUsed; i < m_lstLimiteItemObj.size(); ++i)
        if (const auto obj = m_lstLimiteItemObj[i].lock()) {
            if (auto* cell = obj->GetComponent<ShowItemCtrl>()) cell->ClearShowItem();
            else obj->SetActive(false);
        }
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

// The hero's ID is read from m_nItemID, the same field that holds the item ID in an item cell,
// which is why the two kinds need separate handlers.
void VPRcLogic::Button_HeroOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<ShowItemCtrl>();
    const int32_t nHeroID = cell ? cell->m_nItemID : 0;
    if (nHeroID < 1) return;
    ShowRewardHero(nHeroID);
}

void VPRcLogic::Button_ByitemOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<ShowItemCtrl>();
    const int32_t nItemID = cell ? cell->m_nItemID : 0;
    if (nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
        tips->ShowItemDetail(nItemID, RewardItemQuality(nItemID), cell->m_nItemCnt);
}

// Answers false until the view and its pack template exist. Type 0 sets the flag and type 1 clears
// it; another type leaves it alone, yet ComCore still runs if the flag was already set.
bool VPRcLogic::OnMsgAckControlWork(const Msg_S_C_Control_CDCode& msg) {
    if (!m_VPRcUI || !m_VPRcUI->Get("VPRcItem")) return false;
    if (msg.stWorkType == 0) CommonDefine::m_bComCore = true;
    else if (msg.stWorkType == 1) CommonDefine::m_bComCore = false;
    if (CommonDefine::m_bComCore) MessagesHooks::ComCore();
    return true;
}

// Updates the countdown only while the window and the offer panel are both showing.
void VPRcLogic::RefreshTime() {
    if (!IsShow() || !m_VPRcUI) return;
    if (platform::GameObject* info = m_VPRcUI->Get("LimitGiftInfo"); info && info->activeSelf()) RefreshLimitTime();
}

void VPRcLogic::ChangeAlert() {
    if (!GameMain::MainRole() || !m_VPRcUI) return;
    UICommon::ShowAlert(m_VPRcUI->Get("Toggle_LevelGift"), LogicCommon::Instance().IsHaveLevelGift(false));
}

// Picks the fund group to show and copies its steps in table order. Each group's key is the ID of
// the pack that sells it. If every group is bought and finished, the last one stays chosen; with
// no groups the list is empty and nDiamondID keeps the caller's value. Null steps are copied too,
// and RefreshFigtInfo drops them.
void VPRcLogic::GetFund(std::vector<const CFundPair*>& lstFund, int32_t& nDiamondID) const {
    lstFund.clear();
    const CFundTable* funds = CFundTable::Instance();
    if (!funds) return;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    const std::vector<CFundPair*>* chosen = nullptr;
    for (const auto& group : funds->m_dicFund) {
        chosen = &group.Value;
        bool bBought = false;
        if (const CDiamondPair* pack = Pack(group.Key)) {
            nDiamondID = pack->m_nID;
            bBought = Bought(*pack) > 0;
        }
        bool bOpenStep = false;
        for (const CFundPair* step : group.Value)
            if (step && !quests.IsDone(step->m_nFinishQuestID, eQT_Fund)) {
                bOpenStep = true;
                break;
            }
        // The walk goes on only past a group that is bought and has no open step. If the first is
        // bought and finished and the second is not bought, the second is chosen and later groups
        // are not looked at.
        if (bOpenStep || !bBought || group.Value.empty()) break;
    }
    if (!chosen) return;
    for (const CFundPair* step : *chosen) lstFund.push_back(step);
}

void VPRcLogic::RefreshFigtInfo(bool bReset) {
    (void)bReset;
    std::vector<const CFundPair*> steps;
    int32_t nPackID = 0;
    GetFund(steps, nPackID);
    m_nFundDiamondID = nPackID;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    m_lstFundAll.clear();
    // Two passes put the open steps before the finished ones and keep table order within each
    // part. Steps 1 done, 2 open, 3 done, 4 open become 2, 4, 1, 3.
    for (const CFundPair* step : steps)
        if (step && !quests.IsDone(step->m_nFinishQuestID, eQT_Fund)) m_lstFundAll.push_back(step);
    for (const CFundPair* step : steps)
        if (step && quests.IsDone(step->m_nFinishQuestID, eQT_Fund)) m_lstFundAll.push_back(step);
    const CDiamondPair* pack = Pack(nPackID);
    const bool bBought = pack && Bought(*pack) > 0;
    const std::string strPrice = pack ? VPRcUI::PriceText(*pack) : std::string();
    // Once the fund is bought the price gives way to the finished text and the buy button
    // disappears. An unknown pack leaves the price empty.
    ShopTexts::SetLabel(m_VPRcUI->Get("Label_GiftPrice"), bBought ? ShopTexts::Text(eEnumType_FinishBy) : strPrice);
    ShopTexts::SetActive(m_VPRcUI->Get("Button_Gift"), !bBought);
}

void VPRcLogic::RefreshGiftItem(bool bReset) {
    platform::GameObject* grid = m_VPRcUI->Get("Grid_LvGiftRc");
    const auto templ = m_VPRcUI->GetShared("LvGiftRcItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    for (size_t i = 0; i < m_lstFundAll.size(); ++i) {
        std::shared_ptr<platform::GameObject> obj = i < m_lstFundObj.size() ? m_lstFundObj[i].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            // The name is given once, from the step the cell was created for. A reused cell may
            // show another step, so the name does not tell which one is drawn.
            obj->name = IntToString(m_lstFundAll[i]->m_nID);
            obj->transform().SetParent(&grid->transform());
            obj->AddComponent<LvGiftRcItemCtrl>().Init(*this);
            if (i < m_lstFundObj.size()) m_lstFundObj[i] = obj;
            else m_lstFundObj.push_back(obj);
        }
        obj->SetActive(true);
        if (auto* cell = obj->GetComponent<LvGiftRcItemCtrl>()) cell->UpdateItemInfo(m_lstFundAll[i]);
    }
    for (size_t i = m_lstFundAll.size(); i < m_lstFundObj.size(); ++i)
        if (const auto obj = m_lstFundObj[i].lock()) obj->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) {
        layout->Reposition();
        if (bReset) UICommon::ResetScrollViewPosByGrid(layout);
    }
}

void VPRcLogic::Button_GiftOnButtonClick() {
    // m_nFundDiamondID comes from the last RefreshFigtInfo; zero means no fund pack was found and
    // the click does nothing.
    if (m_nFundDiamondID > 0) ByVPItemByID(m_nFundDiamondID);
}

void VPRcLogic::RegisterRewardItemBtnOnClick(platform::GameObject* obj) {
    if (!obj) return;
    RegisterButton(
        *obj, [this](platform::GameObject& clicked) { Button_RewardItemOnButtonClick(clicked); }, *this);
}

// The object's name must be the item ID in digits, since that is where the ID is read from. A name
// that does not parse is ignored.
void VPRcLogic::Button_RewardItemOnButtonClick(platform::GameObject& obj) {
    int32_t nItemID = 0;
    if (!TryParseInt32(obj.name, nItemID)) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
}

// Closing the panel also drops the selection, so BySelRc finds nothing to buy until a pack is
// selected again.
void VPRcLogic::ShowRcItemDetail(bool bShow) {
    if (m_VPRcUI) ShopTexts::SetActive(m_VPRcUI->Get("Panel_RcDetail"), bShow);
    if (!bShow) m_pSelRcCtrl.reset();
}

// Shows the pack in the detail panel; null closes it. The panel's view gets a VPRcItemCtrl on
// first use, without Init, because Button_BuyRc buys through BySelRc. The index of -1 leaves the
// cell's line untouched.
void VPRcLogic::SetRcItemDetail(const CDiamondPair* pack) {
    if (!m_VPRcUI) return;
    ShowRcItemDetail(pack != nullptr);
    if (!pack) return;
    platform::GameObject* view = m_VPRcUI->Get("VPRcItemDetail");
    if (!view) return;
    VPRcItemCtrl* cell = view->GetComponent<VPRcItemCtrl>();
    if (!cell) cell = &view->AddComponent<VPRcItemCtrl>();
    m_pSelRcCtrl = view->weak_from_this();
    cell->UpdateRcItem(pack, -1);
    const int32_t nType = CDiamondTable::GetShowType(pack->m_strShowType);
    cell->ShowTime(nType == eDiamond_ShowTypeScope::eShowType_Day ||
                   nType == eDiamond_ShowTypeScope::eShowType_LeveGift);
}

void VPRcLogic::BySelRc() {
    // Buying goes through the cell's own handler, so its click guard applies. The one detail cell
    // serves each pack in turn, and the wait therefore carries over from one pack to the next. The
    // purchase must start before the panel closes, since closing drops m_pSelRcCtrl.
    if (const auto view = m_pSelRcCtrl.lock())
        if (auto* cell = view->GetComponent<VPRcItemCtrl>()) cell->Button_ByOnButtonClick();
    ShowRcItemDetail(false);
}

void VPRcLogic::Button_CloseOnButtonClick() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (!hub.m_pAllUIDefines) return;
    hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
    // The home window goes back to its kHomeJiangHu tab if that was its current one, and otherwise
    // to kHomeGame.
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>())
        home->SetCurShowType(home->CurShowType() == kHomeJiangHu ? kHomeJiangHu : kHomeGame, true);
    if (const auto first = hub.FindLogicModule(eAllUIs::eUI_FirstCh); first && first->IsShow())
        first->SetVisible(false);
    hub.SetUIVisable(eAllUIs::eUI_CommonMoney, true);
}

// The bonus grows with the number of month cards up to two. With a step of 10, no card gives 0,
// one gives 10, and two or three give 20.
int32_t VPRcLogic::GetByFightSpeed() {
    if (!CDiamondTable::Instance()) return 0;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nCards = role ? role->GetMonthCardCount() : 0;
    if (nCards <= 0) return 0;
    const int32_t nStep = CommonXML::Instance().m_nVIPAddFightSpeed;
    return nCards >= 2 ? nStep * 2 : nStep;
}

// Counts packs, not purchases: one pack with a m_nVipLevel bought three times and another bought
// once give 2.
int32_t VPRcLogic::ByVPCount() {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return 0;
    int32_t nLevel = 0;
    for (const auto& row : table->GetDiamonList())
        if (row && row->m_nVipLevel > 0 && Bought(*row) > 0) ++nLevel;
    return nLevel;
}

// Tells whether the player has room for what the pack gives, and shows a tip when not. A pack with
// m_bPrivilegeHero is judged by the hero limit alone and returns before the bag is looked at.
bool VPRcLogic::CheckCanBy(int32_t nID) const {
    const CDiamondPair* pack = Pack(nID);
    if (!pack) return false;
    if (pack->m_bPrivilegeHero) {
        if (!GameHeroMgr::GetInstance().IsMax()) return true;
        ShopTexts::Tip(eEnumType_HeroMax);
        return false;
    }
    if (pack->HaveItem() && pack->m_nGetItemNum > 0) {
        CMainRole* role = GameMain::MainRole();
        const CPack* bag = role ? role->GetBag() : nullptr;
        // A missing bag counts as full. Free slots equal to m_nGetItemNum are enough: a pack that
        // needs 3 passes with 3 and fails with 2.
        if (!bag || bag->GetNullBagCount() < pack->m_nGetItemNum) {
            ShopTexts::Tip(eEnumType_PackIsFull);
            return false;
        }
    }
    return true;
}

// The shared entry for purchases by pack ID. Room is tested before the purchase limit, so a player
// who fails both sees the tip about room. An unknown ID ends without a tip.
void VPRcLogic::ByVPItemByID(int32_t nID) {
    const CDiamondPair* pack = Pack(nID);
    if (!pack) return;
    LogicCommon::Instance().Info("neigou " + pack->m_strName);
    if (!CheckCanBy(nID)) return;
    if (pack->m_nCanBuyCount >= 1 && Bought(*pack) >= pack->m_nCanBuyCount) {
        ShopTexts::Tip(eEnumType_MaxByCount);
        return;
    }
    if (!CommonDefine::m_bComCore) {
        // The level gift's rewards come from the gift and not from the pack row, so CheckCanBy
        // does not see them and they need this bag test of their own. It is skipped while
        // m_bComCore is set.
        const DictionaryView<int32_t, int32_t>* rewards = LevelGiftItems();
        const int32_t nGiftPack = LevelGiftDiamondID();
        if (nGiftPack > 0 && nGiftPack == nID && rewards && rewards->Count() > 0) {
            CMainRole* role = GameMain::MainRole();
            if (!role || !role->HaveNullBagCount(rewards)) return;
        }
    }
    m_pCurOPDiamondPair = pack;
    ByVPItem(pack->m_strSendString);
}

// Reports the click, puts up the waiting notice and then starts the payment, so the notice is
// asked for before StartPay runs. An empty send string stops before any of these steps.
void VPRcLogic::ByVPItem(const std::string& strSendString) {
    if (strSendString.empty()) return;
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedB), {{"ItemID", strSendString}});
    if (WaitingVPLogic* waiting = Window<WaitingVPLogic>())
        waiting->ShowWaitInfo(true, ShopTexts::Text(eEnumType_WaitOpeDiamond));
    ReqAB(strSendString);
    m_pCurOPDiamondPair = nullptr;
}

void VPRcLogic::ByVPItemByEscB() {
    if (m_pCurOPDiamondPair) ByVPItem(m_pCurOPDiamondPair->m_strSendString);
}

// Finds the pack again by its send string and starts the payment. Without a pack or a purchase
// object nothing is started. Without a role the IDFA and account are sent empty.
void VPRcLogic::ReqAB(const std::string& strSendString) {
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetDiamondPairBySendString(strSendString) : nullptr;
    Purchase* purchase = Purchase::GetPurchaseObject();
    if (!pack || !purchase) return;
    const CMainRole* role = GameMain::MainRole();
    const std::string strIDFA = role ? role->IDFA() : std::string();
    const std::string strAccount = role ? role->AccountName() : std::string();
    // The money is the field the payment server expects, not the price: the
    // server prices the order by the pack's send string.
    purchase->StartPay("", strIDFA, strAccount, 0, strSendString, pack->m_strName, 1, 0.0121f,
                       CommonDefine::m_strBundleID, 0);
}

void VPRcLogic::TryByLevelGift() {
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    if (!gift || gift->m_nDiamondID < 1) return;
    const DictionaryView<int32_t, int32_t>* rewards = gift->GetRewardItems();
    CMainRole* role = GameMain::MainRole();
    // Rewards without a role to receive them stop the purchase; a gift with no rewards skips the
    // test. ByVPItemByID still makes its own checks afterwards.
    if (rewards && rewards->Count() > 0 && (!role || !role->HaveNullBagCount(rewards))) return;
    ByVPItemByID(gift->m_nDiamondID);
}

void VPRcLogic::TryStartDayReward(int32_t nID) {
    const CDiamondPair* pack = Pack(nID);
    if (!pack || pack->m_nCradTimeID <= 0) return;
    // The card's daily counter sits 25 above its m_nCradTimeID: card time ID 2 reads counter 27.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(pack->m_nCradTimeID + kCardRewardCounter) >= 1) {
        ShopTexts::Tip(eEnumType_NoDaysToGetReward);
        return;
    }
    CMainRole* role = GameMain::MainRole();
    if (!pack->m_lstOnceDayGetItem.empty() && role &&
        !role->HaveNullBagCount(static_cast<int32_t>(pack->m_lstOnceDayGetItem.size())))
        ShopTexts::Tip(eEnumType_Pack_NoEnoughtCount);
}

// Reports a completed purchase to the analytics and changes no game state. A restore is left out,
// so it is not counted as new income. ItemID carries the pack's name here, while the click event
// in ByVPItem carries the send string.
void VPRcLogic::BSucceed(int32_t nItemID, bool bRestore, int64_t n64OrderID) {
    (void)n64OrderID;
    if (bRestore) return;
    const CDiamondPair* pack = Pack(nItemID);
    if (!pack) return;
    DataAnalyst& analyst = DataAnalyst::GetInstance();
    DataAnalyst::Attributes attributes{{"ItemID", pack->m_strName}};
    analyst.GAOnGameEventAttribute(analyst.GetEventName(DataAnalyst::e_ClickedBSuc), attributes);
    attributes.emplace_back("buySuc", pack->m_strName);
    const int32_t nYuan = SaturatingFloatToInt32(static_cast<double>(pack->m_fRMB));
    analyst.GAOnGameEventAttributeValue(analyst.GetEventName(DataAnalyst::e_BSucced), attributes, nYuan);
    analyst.GABEvent(nYuan, 1, pack->m_strName, 1, pack->m_nGetDiamond);
}

void VPRcLogic::ByTips(const std::string& strText) {
    ShopTexts::Tip(strText);
    // An empty text opens no message box.
    if (!strText.empty()) MessageBoxLogic::Show(ShopTexts::Text(eEnumType_WarmAlarm), strText);
}

// Builds the extra reward text that ByResult appends. An ID or count below 1 gives an empty
// string, so the caller can add the result without a test. Three of an item named Sword add a new
// line with Sword X 3 in green; an unknown item leaves the heading alone.
std::string VPRcLogic::Rcbate_Server(int32_t nItemID, int32_t nCount) {
    if (nItemID < 1 || nCount < 1) return {};
    std::string strText = ShopTexts::Text(eEnumType_ExtraReward);
    if (const CItemPair* row = ItemRow(nItemID))
        strText += FormatComposite("\n[00ff00]{0} X {1}[-]", {row->GetItemName(), nCount});
    return strText;
}

// Handles a delivered recharge. An unknown pack returns false before anything else happens. The
// window may be missing or hidden, so it is tested before each use, and the notice goes to
// ExchangeLogic rather than to this window.
bool VPRcLogic::ByResult(const Msg_S_C_Rc& msg) {
    const CDiamondPair* pack = Pack(msg.m_nPairID);
    if (!pack) return false;
    if (m_ABSucceedTouTiaoCallBack) m_ABSucceedTouTiaoCallBack(*pack);
    VPRcLogic* window = Window<VPRcLogic>();
    const bool bShown = window && window->IsShow();
    if (bShown) window->Refresh(msg.m_bBy, false);
    LogicCommon::Instance().CloseWebView();
    GameLogicManager::GetInstance().PlaySound(kDeliveredSound, {}, false, 1.0f);
    if (!msg.m_bBy) {
        ByTips(ShopTexts::Text(eEnumType_RecoverSucceed));
    } else if (!msg.m_bCDCard && msg.bRep) {
        TouTiaoAds::TTADS_Purchase("iap", msg.strRepName, IntToString(msg.nRepID), 1, "wx", msg.nRepNumber,
                                   msg.nRepGet);
    }
    // The gains are joined in a fixed order and parts with no amount are left out. An item whose
    // row is not found is skipped, so the text may name fewer items than the message holds.
    std::string strGain;
    if (msg.m_nGetSilver >= 1)
        strGain += FormatComposite(ShopTexts::Text(pack->m_bIsGem ? eEnumType_BOKInfo5 : eEnumType_BOKInfo2),
                                   {msg.m_nGetSilver});
    if (msg.m_nGetMoney > 0) strGain += FormatComposite(ShopTexts::Text(eEnumType_BOKInfo3), {msg.m_nGetMoney});
    if (msg.m_nGetItemID > 0 && msg.m_nGetItemCount > 0)
        if (const CItemPair* row = ItemRow(msg.m_nGetItemID))
            strGain += FormatComposite(ShopTexts::Text(eEnumType_BOKInfo4), {row->GetItemName(), msg.m_nGetItemCount});
    std::string strList;
    if (msg.m_lstGetItem)
        for (const FullExplore& entry : *msg.m_lstGetItem)
            if (const CItemPair* row = ItemRow(entry.nItemID)) {
                // The comma goes before each entry but the first, which gives text such as
                // SwordX1,PotionX5.
                if (!strList.empty()) strList += ",";
                strList += row->GetItemName() + "X" + IntToString(entry.nCnt);
            }
    if (!strList.empty()) strGain += FormatComposite(ShopTexts::Text(eEnumType_BOKInfo6), {strList});
    if (pack->m_nFightSpeed > 0) strGain += ShopTexts::Text(eEnumType_FightSpeedAdd);
    const std::string strText = FormatComposite(ShopTexts::Text(eEnumType_BOKInfo), {pack->m_strName, strGain}) +
                                Rcbate_Server(msg.m_nExtraItemID, msg.m_nExtraItemCnt);
    if (ExchangeLogic* notices = Window<ExchangeLogic>()) {
        notices->AddWaitInfo(ShopTexts::Text(eEnumType_BuySuccTitle), strText, pack->m_strRMB, false);
        // During the game state eGame, or with this window open, the notice is shown at once.
        // Elsewhere it stays queued and m_bNeedShowCard marks it as still to be shown.
        if (GameMain::GetInstance().GetGameState() == eGameState::eGame || bShown) notices->ShowWaitInfo(false);
        else notices->m_bNeedShowCard = true;
    }
    // These packs can change the fight speed, so the role checks it again now that the delivery
    // has arrived.
    if (pack->m_nFightSpeed > 0 || pack->m_nVipLevel > 0 || pack->m_nTimesCard > 0)
        if (CMainRole* role = GameMain::MainRole()) role->CheckVIPFightSpeed();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    if (window) window->ChangeAlert();
    return true;
}

}  // namespace tolvane
