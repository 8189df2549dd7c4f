/*
 * Shows one time card with its daily rewards, its price and its remaining time. ShowCard picks the
 * table record, rebuilds the reward list and makes the window visible, and becoming visible
 * triggers the redraw. Refresh draws from that stored record and list, so both have to be set
 * before it runs. Reward icons are kept between draws and carry their item ID in the object name,
 * where the click handler reads it.
 */
#include "features/shops/CardLogic.h"

#include <string>

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/ShowItemCtrl.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcUI.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// A duration counter above this runs without end.
constexpr int32_t kEndlessCard = 9998;

}  // namespace

CardLogic::~CardLogic() = default;

void CardLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root object no view is made, and Refresh then returns at once.
    if (!m_RootObj) return;
    m_CardUI = std::make_unique<CardUI>(*m_RootObj);
    const auto hide = [this](platform::GameObject&) { SetVisible(false); };
    if (platform::GameObject* close = m_CardUI->Get("Button_Close")) RegisterButton(*close, hide, *this);
    if (platform::GameObject* renew = m_CardUI->Get("Button_Renew")) RegisterButton(*renew, hide, *this);
    // The record is read at the click and not captured here: at this point no card has been
    // chosen, and a later ShowCard may change it.
    if (platform::GameObject* buy = m_CardUI->Get("Button_Buy"))
        RegisterButton(
            *buy,
            [this](platform::GameObject&) {
                if (!m_pCurDPair) return;
                if (VPRcLogic* recharge = Window<VPRcLogic>()) recharge->ByVPItemByID(m_pCurDPair->m_nID);
            },
            *this);
}

void CardLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh();
}

void CardLogic::ShowCard(int32_t nIndex) {
    const CDiamondTable* table = CDiamondTable::Instance();
    // Points to the table's record; the window doesn't own it.
    m_pCurDPair = table ? table->GetCardPair(nIndex) : nullptr;
    if (!m_pCurDPair) return;
    // Has to come before SetVisible, which redraws the icons from m_lstReward.
    UpdateRewardItem();
    SetVisible(true);
}

// Diamonds come first as item 2, then the table's entries in their order. Equal IDs are not merged
// here, so each entry gets its own icon.
void CardLogic::UpdateRewardItem() {
    m_lstReward.clear();
    if (!m_pCurDPair) return;
    if (m_pCurDPair->m_nOnceDayGetDiamond > 0) m_lstReward.push_back({2, m_pCurDPair->m_nOnceDayGetDiamond});
    for (const FullExplore& entry : m_pCurDPair->m_lstOnceDayGetItem) m_lstReward.push_back(entry);
}

void CardLogic::Refresh() {
    if (!m_CardUI) return;
    RefreshRewardItem();
    const CDiamondPair* card = m_pCurDPair;
    if (!card) return;
    CardUI& ui = *m_CardUI;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    ShopTexts::SetLabel(ui.Get("Label_CardTitle"), card->m_strName);
    const int32_t nBought = quests.GetQuestCount(card->m_nQuestID, eQT_Diamond);
    ShopTexts::SetActive(ui.Get("Button_Buy"), nBought == 0);
    ShopTexts::SetActive(ui.Get("Button_Renew"), nBought > 0);
    ShopTexts::SetLabel(ui.Get("Label_Desc"), card->m_strDesc);
    ShopTexts::SetLabel(ui.Get("Label_Price"), VPRcUI::PriceText(*card));
    std::string strDays;
    if (nBought == 0) {
        strDays = ShopTexts::Text(eEnumType_NoBuyCard);
    } else {
        // The duration counter only decides whether the card is endless; the number of days on
        // show comes from the role. A counter of 9998 still shows days, while 9999, or a quest
        // that is done, shows the endless text.
        const int32_t nDuration = quests.GetQuestCount(card->m_nCardQuestID, eQT_Diamond);
        const bool bEndless = nDuration > kEndlessCard || quests.IsDone(card->m_nCardQuestID, eQT_Diamond);
        const CMainRole* role = GameMain::MainRole();
        // An expired card shows its day count as the role gives it, unclamped.
        strDays = bEndless ? FormatComposite(ShopTexts::Text(eEnumType_CardTimes),
                                             {ShopTexts::Text(eEnumType_DiamondBuffTime)})
                           : FormatComposite(ShopTexts::Text(eEnumType_CardTimes),
                                             {role ? role->GetCardDays(card->m_nCradTimeID) : 0});
    }
    ShopTexts::SetLabel(ui.Get("Label_LeftDay"), strDays);
}

// Reward i uses icon i of the earlier draws, and a copy of the template is made only where that
// icon is missing or gone. With 5 icons and 3 rewards, icons 3 and 4 are hidden at the end. Uses
// m_CardUI unchecked, because Refresh, its caller, has tested it.
void CardLogic::RefreshRewardItem() {
    platform::GameObject* grid = m_CardUI->Get("Grid_EveryDay");
    platform::GameObject* templ = m_CardUI->Get("ShowEveryItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    for (size_t i = 0; i < m_lstReward.size(); ++i) {
        std::shared_ptr<platform::GameObject> obj = i < m_lstRewardObj.size() ? m_lstRewardObj[i].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            obj->SetActive(true);
            // Registered once per copy. A reused icon keeps this handler, which reads the item
            // from the object's current name.
            RegisterButton(
                *obj, [this](platform::GameObject& clicked) { ButtonShowItemOnButtonClick(clicked); }, *this);
            // A new copy for a vanished icon takes over its place, so that indexes in the two
            // lists keep matching.
            if (i < m_lstRewardObj.size()) m_lstRewardObj[i] = obj;
            else m_lstRewardObj.push_back(obj);
        }
        const FullExplore& entry = m_lstReward[i];
        obj->name = IntToString(entry.nItemID);
        // An entry with a count or an ID below 1 still uses up its icon, only hidden, which keeps
        // the later ones lined up.
        const bool bShow = entry.nCnt >= 1 && entry.nItemID >= 1;
        obj->SetActive(bShow);
        if (bShow)
            UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(entry.nItemID), RewardItemQuality(entry.nItemID),
                                      entry.nCnt, false, false, false, true);
    }
    for (size_t i = m_lstReward.size(); i < m_lstRewardObj.size(); ++i)
        if (const auto obj = m_lstRewardObj[i].lock()) obj->SetActive(false);
    // Runs last, when it is settled which icons are visible.
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void CardLogic::ButtonShowItemOnButtonClick(platform::GameObject& obj) {
    int32_t nItemID = 0;
    // A name that is not a positive number, such as one no draw has set, opens nothing.
    if (!TryParseInt32(obj.name, nItemID) || nItemID <= 0) return;
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(static_cast<uint16_t>(nItemID), 1, eType_SpoilPack, nullptr, true, true, false, false, false,
                           1);
}

}  // namespace tolvane
