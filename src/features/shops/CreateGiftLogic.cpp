/*
 * Runs two reward windows. The first has two steps, creating the gift and then claiming it, and
 * reads the progress of both from quest counters whose IDs come from CommonXML. The second shows
 * the side-bar reward and picks its buttons from a switch, an entry flag and a claim counter. Both
 * draw their item icons from lists in CommonXML, and a click finds its item through the number in
 * the icon's name. The claim and create handlers only send requests; the windows show a new state
 * at the next refresh.
 */
#include "features/shops/CreateGiftLogic.h"

#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/CreateGiftNet.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/ShowItemCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/eString_EnumType.h"
#include "ui/AllUIDefines.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kMaxShowQuality = 7;
// The daily counter of side-bar claims.
constexpr int32_t kSideBarCounter = 39;

// Switches only the button's ability to be used, so it stays on screen, unlike with SetActive. A
// missing object or one without a UIButton is passed over.
void SetEnabled(platform::GameObject* obj, bool bEnable) {
    if (auto* button = obj ? obj->GetComponent<platform::UIButton>() : nullptr) button->isEnabled = bEnable;
}

}  // namespace

CreateGiftLogic::~CreateGiftLogic() = default;

// A counter of -1 means done, just like one above 0. So 1 and -1 give true, and 0 gives false.
bool CreateGiftLogic::IsStepDone(int32_t nCounterID) {
    const int32_t nValue = GameQuestMgr::GetInstance().GetQuestCount(nCounterID, eQT_quest);
    return nValue > 0 || nValue == -1;
}

void CreateGiftLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_CreateGiftUI = std::make_unique<CreateGiftUI>(*m_RootObj);
    CreateGiftUI& ui = *m_CreateGiftUI;
    if (platform::GameObject* templ = ui.Get("ShowGiftItem"))
        RegisterButton(
            *templ, [](platform::GameObject&) {}, *this);
    if (platform::GameObject* claim = ui.Get("Button_GiftReward"))
        RegisterButton(
            *claim, [this](platform::GameObject&) { ReqStartGiftReward(); }, *this);
    if (platform::GameObject* create = ui.Get("Button_CreateGift"))
        RegisterButton(
            *create, [this](platform::GameObject&) { ReqStartCreateGift(); }, *this);
    if (platform::GameObject* close = ui.Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this);
}

void CreateGiftLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow || !m_CreateGiftUI) return;
    // ReqStartCreateGift disables its button after sending, so opening the window enables both
    // again first. Refresh then disables what the counters don't allow; in the other order it
    // would be overruled.
    SetEnabled(m_CreateGiftUI->Get("Button_CreateGift"), true);
    SetEnabled(m_CreateGiftUI->Get("Button_GiftReward"), true);
    Refresh(true);
}

void CreateGiftLogic::Refresh(bool /*bReset*/) {
    if (!m_CreateGiftUI) return;
    InitReward();
    const CommonXML& xml = CommonXML::Instance();
    const bool bCreated = IsStepDone(xml.m_nCreateGiftVar);
    const bool bClaimed = IsStepDone(xml.m_nCreateGiftRewardVar);
    platform::GameObject* create = m_CreateGiftUI->Get("Button_CreateGift");
    // With neither step done, the create button works and the claim button can't be used. After
    // creation the create button is gone and the claim button works. After the claim that one is
    // hidden as well.
    if (bCreated) {
        SetEnabled(create, false);
        ShopTexts::SetActive(create, false);
    } else {
        SetEnabled(create, true);
    }
    platform::GameObject* claim = m_CreateGiftUI->Get("Button_GiftReward");
    SetEnabled(claim, bCreated && !bClaimed);
    if (bClaimed) ShopTexts::SetActive(claim, false);
}

// Items and icons are built on the first call only, which m_bInit records; later calls just redraw
// them through RefreshItem.
void CreateGiftLogic::InitReward() {
    if (!m_CreateGiftUI) return;
    platform::GameObject* table = m_CreateGiftUI->Get("Table_GiftShow");
    platform::GameObject* templ = m_CreateGiftUI->Get("ShowGiftItem");
    if (!table || !templ) return;
    templ->SetActive(false);
    if (!m_bInit) {
        m_bInit = true;
        const DictionaryView<int32_t, int32_t>& items = CommonXML::Instance().m_dicCreateGiftItem;
        if (items.Count() == 0) return;
        m_dicShowItem.Clear();
        for (const auto& entry : items) {
            // These items are made for display and held by m_dicShowItem, not put into the role's
            // bag. One that can't be created gets no icon.
            std::shared_ptr<CCharItem> item =
                LogicCommon::Instance().CreateItem(entry.Key, entry.Value, kMaxShowQuality, nullptr, false);
            if (!item) continue;
            m_dicShowItem.Add(item->nOnlyInt(), item);
            std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&table->transform());
            // The item's own number is the object's name and also the key in both dictionaries, so
            // a click or a redraw can get from the icon to the item.
            obj->name = std::to_string(item->nOnlyInt());
            obj->SetActive(true);
            UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), true, false,
                                      false, false, true, false);
            RegisterButton(
                *obj, [this](platform::GameObject& clicked) { Button_RewarditemOnButtonClick(clicked); }, *this);
            // Removing first lets the new icon replace one already stored under that number.
            m_dicShowItemObj.Remove(item->nOnlyInt());
            m_dicShowItemObj.Add(item->nOnlyInt(), obj);
        }
        if (auto* layout = table->GetComponent<platform::UITable>()) layout->Reposition();
    }
    // Runs after the build as well, so the fixed flag passed to SetItemBaseIcon above is replaced
    // at once by the one that depends on quality.
    RefreshItem();
}

void CreateGiftLogic::RefreshItem() {
    const int32_t nEffect = CommonXML::Instance().m_nShowEffQuality;
    for (const auto& entry : m_dicShowItemObj) {
        const auto obj = entry.Value.lock();
        const auto* item = m_dicShowItem.Find(entry.Key);
        // The icon is held weakly and may be gone, and the item may be missing. Such a pair is
        // skipped and the rest are still drawn.
        if (!obj || !item || !*item) continue;
        obj->SetActive(true);
        // The first flag is true from the configured quality upwards: with m_nShowEffQuality at 5,
        // an item of quality 5 gets true and one of quality 4 false.
        UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>((*item)->GetItemID()), item->get(),
                                  (*item)->GetQuality() >= nEffect, false, false, false, true, false);
    }
    platform::GameObject* table = m_CreateGiftUI ? m_CreateGiftUI->Get("Table_GiftShow") : nullptr;
    if (auto* layout = table ? table->GetComponent<platform::UITable>() : nullptr) layout->Reposition();
}

void CreateGiftLogic::ReqStartCreateGift() {
    const CommonXML& xml = CommonXML::Instance();
    // A counter ID below 1 means the settings name no such counter, so the click ends without a
    // tip.
    if (xml.m_nCreateGiftVar < 1) return;
    if (!IsStepDone(xml.m_nCreateGiftVar)) {
        CreateGiftNet::Instance().ReqCreateGift(0);
        // Keeps a second click from sending the request again before the counter changes. A
        // refresh while the step is still open enables the button again.
        if (m_CreateGiftUI) SetEnabled(m_CreateGiftUI->Get("Button_CreateGift"), false);
        return;
    }
    ShopTexts::Tip(eEnumType_NoCanCreateGift);
}

// The checks follow the order of the steps: the gift has to be created, not yet claimed, and have
// room in the bag. The first one that fails ends the click, so at most one tip shows.
void CreateGiftLogic::ReqStartGiftReward() {
    const CommonXML& xml = CommonXML::Instance();
    if (xml.m_nCreateGiftVar < 1) return;
    if (!IsStepDone(xml.m_nCreateGiftVar)) {
        ShopTexts::Tip(eEnumType_NoCreateGift);
        return;
    }
    if (xml.m_nCreateGiftRewardVar < 1) return;
    if (IsStepDone(xml.m_nCreateGiftRewardVar)) {
        ShopTexts::Tip(eEnumType_AlreadyRewardCreateGift);
        return;
    }
    // One free bag place is asked for per entry, whatever its amount: 20 of one item and 1 of
    // another need 2 places. An empty list skips the check and the request still goes out.
    const int32_t nEntries = xml.m_dicCreateGiftItem.Count();
    if (nEntries > 0) {
        CMainRole* role = GameMain::MainRole();
        // A missing role gets the same tip as a full bag.
        if (!role || !role->HaveNullBagCount(nEntries)) {
            ShopTexts::Tip(eEnumType_Pack_NoEnoughtCount);
            return;
        }
    }
    CreateGiftNet::Instance().ReqRewardCreateGift(0);
}

void CreateGiftLogic::Button_RewarditemOnButtonClick(platform::GameObject& obj) {
    int64_t lOnlyID = 0;
    if (!TryParseInt64(obj.name, lOnlyID)) return;
    const auto* item = m_dicShowItem.Find(lOnlyID);
    if (!item || !*item) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(*item, eType_SpoilPack, nullptr, true, true, false);
}

// Closing changes over to the main game window and doesn't just hide this one. Without
// m_pAllUIDefines the click does nothing.
void CreateGiftLogic::Button_CloseOnButtonClick() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_pAllUIDefines) hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
}

// ---- the side-bar entry reward ----

SideBarRewardLogic::~SideBarRewardLogic() = default;

void SideBarRewardLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_SideBarRewardUI = std::make_unique<SideBarRewardUI>(*m_RootObj);
    SideBarRewardUI& ui = *m_SideBarRewardUI;
    if (platform::GameObject* close = ui.Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (platform::GameObject* templ = ui.Get("Icon_ItemReward"))
        RegisterButton(
            *templ, [](platform::GameObject&) {}, *this);
    if (platform::GameObject* claim = ui.Get("Button_Reward"))
        RegisterButton(
            *claim, [this](platform::GameObject&) { TryReqGetSideBarReward(); }, *this);
    // The window's own side-bar button marks the entry as the platform
    // bridge would; the server still decides what is granted.
    if (platform::GameObject* sideBar = ui.Get("Button_SideBar"))
        RegisterButton(
            *sideBar,
            [this](platform::GameObject&) {
                LogicCommon::Instance().SetEnterBySideBar(true);
                RefreshBtn();
            },
            *this);
}

void SideBarRewardLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh(true);
}

void SideBarRewardLogic::Refresh(bool bReset) {
    RefeshRewardList(bReset);
    RefreshBtn();
}

// With the switch on and no claim yet, one button shows: the side-bar button before the entry flag
// is set, the reward button after it. From the first claim on both are hidden and the finish mark
// appears, which doesn't depend on the switch.
void SideBarRewardLogic::RefreshBtn() {
    if (!m_SideBarRewardUI) return;
    const bool bSwitch = LogicCommon::IsOpenSideBarReward();
    const bool bEntered = LogicCommon::Instance().IsEnterBySideBarReward();
    const int32_t nClaims = GameTaskCountMgr::GetInstance().GetTaskCount(kSideBarCounter);
    const bool bOpen = nClaims < 1;
    ShopTexts::SetActive(m_SideBarRewardUI->Get("Button_Reward"), bSwitch && bEntered && bOpen);
    ShopTexts::SetActive(m_SideBarRewardUI->Get("Button_SideBar"), bSwitch && bOpen && !bEntered);
    ShopTexts::SetActive(m_SideBarRewardUI->Get("Sprite_FinishBg"), nClaims > 0);
}

void SideBarRewardLogic::TryReqGetSideBarReward() { LogicCommonNet::Instance().ReqSideBarReward(); }

// Icons are reused by position, and the template is copied only where one is missing or no longer
// exists. If the settings hold 2 entries and 4 icons are left from before, the last 2 are hidden.
void SideBarRewardLogic::RefeshRewardList(bool bReset) {
    if (!m_SideBarRewardUI) return;
    platform::GameObject* grid = m_SideBarRewardUI->Get("Grid_Reward");
    platform::GameObject* templ = m_SideBarRewardUI->Get("Icon_ItemReward");
    if (!grid || !templ) return;
    templ->SetActive(false);
    size_t nUsed = 0;
    for (const auto& entry : CommonXML::Instance().m_dicSideBarRewardItem) {
        std::shared_ptr<platform::GameObject> obj =
            nUsed < m_lstRewardObj.size() ? m_lstRewardObj[nUsed].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            // Done once per copy; since the handler reads the name at the click, a reused icon
            // needs no new registration.
            RegisterButton(
                *obj, [this](platform::GameObject& clicked) { Button_RewardItemOnButtonClick(clicked); }, *this);
            if (nUsed < m_lstRewardObj.size()) m_lstRewardObj[nUsed] = obj;
            else m_lstRewardObj.push_back(obj);
        }
        // Counted before the entry is checked, so an entry that can't be shown keeps its icon and
        // the next entry doesn't draw over it.
        ++nUsed;
        obj->SetActive(true);
        obj->name = std::to_string(entry.Key);
        // An entry with an ID or a count below 1 is cleared as well as hidden, so the icon keeps
        // no picture from an earlier draw.
        if (entry.Key < 1 || entry.Value < 1) {
            UICommon::ClearItemIcon(obj.get(), true, false);
            obj->SetActive(false);
            continue;
        }
        UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(entry.Key), RewardItemQuality(entry.Key),
                                  entry.Value, false, false, false, true);
    }
    for (size_t i = nUsed; i < m_lstRewardObj.size(); ++i)
        if (const auto obj = m_lstRewardObj[i].lock()) obj->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    // The list goes back to its start only on a reset, as when the window opens. A refresh with
    // false leaves the player's scroll position alone.
    if (bReset) UICommon::SetScrollViewInitPos(m_SideBarRewardUI->Get("ScrollView_Reward"), false);
}

void SideBarRewardLogic::Button_RewardItemOnButtonClick(platform::GameObject& obj) {
    int32_t nItemID = 0;
    if (!TryParseInt32(obj.name, nItemID) || nItemID < 1) return;
    // The amount is looked up in the settings at the click, as the name holds only the ID. An item
    // no longer listed there opens no tips.
    const int32_t* nCount = CommonXML::Instance().m_dicSideBarRewardItem.Find(nItemID);
    if (!nCount) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(static_cast<uint16_t>(nItemID), *nCount, eType_SpoilPack, nullptr, true, true, false, false,
                           false, 1);
}

}  // namespace tolvane
