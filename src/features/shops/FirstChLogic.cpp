/*
 * Shows a reward, a hero and a set of items read from CommonXML, and lets the player claim it when
 * a quest counter allows. Each showing calls Refresh, which builds the item slots on the first
 * pass, redraws them and sets the buttons by the counter. The claim goes out through VPRcNet,
 * while the other button opens the VPRcLogic window. The items' ids tie the parts together: they
 * key both dictionaries and name the slot objects, so a click can find its item.
 */
#include "features/shops/FirstChLogic.h"

#include <string>

#include "character/LogicCommon.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/eString_EnumType.h"
#include "ui/AllUIDefines.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The display items roll their quality up to this.
constexpr int32_t kMaxShowQuality = 7;

int32_t FirstChCounter() {
    return GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID, eQT_quest);
}

void ShowHero(int32_t nHeroID) {
    if (nHeroID <= 0) return;
    if (HeroCommonLogic* card = Window<HeroCommonLogic>()) card->ShowHeroInfo(nHeroID, false, nullptr);
}

}  // namespace

FirstChLogic::~FirstChLogic() = default;

void FirstChLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_FirstChUI = std::make_unique<FirstChUI>(*m_RootObj);
    FirstChUI& ui = *m_FirstChUI;
    if (platform::GameObject* close = ui.Get("Button_Close")) {
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this,
            &Logic::OnBtnCloseWindowPress);
    }
    if (platform::GameObject* go = ui.Get("Button_FirstCh"))
        RegisterButton(
            *go, [this](platform::GameObject&) { Button_FirstChOnButtonClick(); }, *this);
    if (platform::GameObject* claim = ui.Get("Button_Reward"))
        RegisterButton(
            *claim, [this](platform::GameObject&) { ApplyFirstCh(); }, *this);
    if (platform::GameObject* hero = ui.Get("FirstHeroInfo"))
        RegisterButton(
            *hero, [](platform::GameObject&) { ShowHero(CommonXML::Instance().m_sFirstCh.nHeroID); }, *this);
    // The hero head is a fixed widget: its click shows the hero its head was
    // drawn with, and nothing before the reward layout gives it one.
    if (platform::GameObject* icon = ui.Get("Icon_HeroInfo"))
        RegisterButton(
            *icon,
            [](platform::GameObject& clicked) {
                if (const auto* h = clicked.GetComponent<HeroHeadCtrl>()) ShowHero(h->m_nHeroID);
            },
            *this);
    // The template only gets an empty click and is hidden; the copies that InitReward makes from
    // it are switched on and given their real click there.
    if (platform::GameObject* templ = ui.Get("ShowItem")) {
        RegisterButton(
            *templ, [](platform::GameObject&) {}, *this);
        templ->SetActive(false);
    }
}

void FirstChLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh();
}

void FirstChLogic::Refresh() {
    if (!m_FirstChUI) return;
    InitReward();
    RefreshItem();
    platform::GameObject* claim = m_FirstChUI->Get("Button_Reward");
    if (!claim) return;
    // At 1 the claim button is shown and enabled and the other two widgets are hidden. At 0 or -1
    // the claim button is hidden and Button_FirstCh shows if IsOpenRc allows it; Sprite_RewardBg
    // appears only at -1.
    const int32_t nCounter = FirstChCounter();
    claim->SetActive(nCounter == 1);
    if (auto* button = claim->GetComponent<platform::UIButton>(); button && button->isEnabled != (nCounter == 1))
        button->isEnabled = nCounter == 1;
    ShopTexts::SetActive(m_FirstChUI->Get("Button_FirstCh"), nCounter != 1 && LogicCommon::IsOpenRc());
    ShopTexts::SetActive(m_FirstChUI->Get("Sprite_RewardBg"), nCounter == -1);
}

void FirstChLogic::InitReward() {
    if (m_bInit || !m_FirstChUI) return;
    // Set before the work, so the layout is built a single time and the reward data has to be
    // loaded by the first showing; later refreshes just redraw the slots through RefreshItem.
    m_bInit = true;
    const SFirstChReward& reward = CommonXML::Instance().m_sFirstCh;
    FirstChUI& ui = *m_FirstChUI;
    if (reward.nHeroID > 0) {
        const CHeroTable* heroes = CHeroTable::Instance();
        const CHeroPair* row = heroes ? heroes->GetHeroPair(reward.nHeroID) : nullptr;
        if (row)
            ShopTexts::SetLabel(ui.Get("Label_FirstHeroName"),
                                LogicCommon::GetHeroColorName(reward.nHeroID, row->GetMinQuality(), false));
        if (platform::GameObject* icon = ui.Get("Icon_HeroInfo")) {
            HeroHeadCtrl* head = icon->GetComponent<HeroHeadCtrl>();
            // A head already on the icon is reused; one added here has its Awake called by hand
            // before it is drawn.
            if (!head) {
                head = &icon->AddComponent<HeroHeadCtrl>();
                head->Awake();
            }
            if (row) head->InitHeroHeadEx(reward.nHeroID, row->GetQuality(), true);
            else head->ClearHeroHead();
        }
    }
    if (!reward.dicItem || reward.dicItem->Count() == 0) return;
    platform::GameObject* table = ui.Get("Table_Show");
    platform::GameObject* templ = ui.Get("ShowItem");
    m_dicShowItem.Clear();
    for (const auto& entry : *reward.dicItem) {
        std::shared_ptr<CCharItem> item =
            LogicCommon::Instance().CreateItem(entry.Key, entry.Value, kMaxShowQuality, nullptr, false);
        if (!item) continue;
        m_dicShowItem.Add(item->nOnlyInt(), item);
        if (!table || !templ) continue;
        std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*templ);
        obj->transform().SetParent(&table->transform());
        // The id goes into the name as text and comes back in ShowItemOnButtonClick: id 42 gives
        // the name "42", which is parsed to 42 and looked up in m_dicShowItem. Renaming a slot
        // would break its click.
        obj->name = std::to_string(item->nOnlyInt());
        obj->SetActive(true);
        UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), true, false, false,
                                  false, true, false);
        RegisterButton(
            *obj, [this](platform::GameObject& clicked) { ShowItemOnButtonClick(clicked); }, *this);
        // Removing first makes a slot already stored under this id give way to the new one.
        m_dicShowItemObj.Remove(item->nOnlyInt());
        m_dicShowItemObj.Add(item->nOnlyInt(), obj);
    }
    if (auto* layout = table ? table->GetComponent<platform::UITable>() : nullptr) layout->Reposition();
}

void FirstChLogic::RefreshItem() {
    if (!m_FirstChUI) return;
    const int32_t nEffect = CommonXML::Instance().m_nShowEffQuality;
    for (const auto& entry : m_dicShowItemObj) {
        // The dictionary holds weak handles, so a slot that has been destroyed is skipped, as is
        // one without an item.
        const auto obj = entry.Value.lock();
        const auto* item = m_dicShowItem.Find(entry.Key);
        if (!obj || !item || !*item) continue;
        obj->SetActive(true);
        // This redraw replaces the fixed true passed at creation: with m_nShowEffQuality at 5, an
        // item of quality 5 passes true and one of quality 4 passes false.
        UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>((*item)->GetItemID()), item->get(),
                                  (*item)->GetQuality() >= nEffect, false, false, false, true, false);
    }
    platform::GameObject* table = m_FirstChUI->Get("Table_Show");
    if (auto* layout = table ? table->GetComponent<platform::UITable>() : nullptr) layout->Reposition();
}

// The counter is tested again at the click, since it may have changed after the button was shown.
// The result is true only when the request is sent; a counter other than 1 ends silently, while a
// missing role or one whose IsOpenFirstCh is false gets a tip.
bool FirstChLogic::ApplyFirstCh() {
    if (FirstChCounter() != 1) return false;
    const CMainRole* role = GameMain::MainRole();
    if (role && role->IsOpenFirstCh()) {
        VPRcNet::Instance().ReqFirstChReward();
        return true;
    }
    ShopTexts::Tip(eEnumType_NoOpenFunction);
    return false;
}

void FirstChLogic::Button_FirstChOnButtonClick() {
    // The same condition helps show the button in Refresh; it is tested again because it may have
    // changed since.
    if (!LogicCommon::IsOpenRc()) return;
    VPRcLogic* recharge = Window<VPRcLogic>();
    if (!recharge) return;
    LogicCommon::Instance().Info("mai");
    recharge->SetVisible(true);
}

void FirstChLogic::Button_CloseOnButtonClick() {
    // Closing is a switch to the main game window through the shared UI table, not a direct
    // SetVisible(false).
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_pAllUIDefines) hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
}

void FirstChLogic::ShowItemOnButtonClick(platform::GameObject& obj) {
    int64_t lOnlyID = 0;
    // A name that is not a number, or an id without an item, ends here without opening the tips
    // window.
    if (!TryParseInt64(obj.name, lOnlyID)) return;
    const auto* item = m_dicShowItem.Find(lOnlyID);
    if (!item || !*item) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(*item, eType_SpoilPack, nullptr, true, true, false);
}

}  // namespace tolvane
