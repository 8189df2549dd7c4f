/*
 * Draws one card from its record in the recharge table and passes its clicks on to the recharge
 * window. Init wires the two buttons; InitData then fills the card and remembers the record's ID,
 * which the click handlers use later. The daily rewards are merged into one list and drawn as
 * icons that the card keeps by weak reference for the next draw.
 */
#include "features/shops/CardIconCtrl.h"

#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcUI.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "tables/CDiamondTable.h"
#include "tables/eString_EnumType.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Added to a card's m_nCradTimeID to get the counter of rewards taken: a time ID of 3 reads
// counter 28.
constexpr int32_t kCardRewardCounter = 25;

}  // namespace

// The search starts at this card's own scroll view, so cards with equal widget names each reach
// their own grid. Null if the scroll view or the widget is missing.
platform::GameObject* CardIconCtrl::InScroll(const char* name) const {
    platform::GameObject* scroll = platform::FindOwnChild(*this, "ScrollView_CardItem");
    return scroll ? platform::FindDescendant(*scroll, name) : nullptr;
}

void CardIconCtrl::Init(VPRcLogic& window) {
    const std::pair<platform::GameObject*, void (CardIconCtrl::*)()> buttons[] = {
        {GetButton_PriceObject(), &CardIconCtrl::Button_ByOnButtonClick},
        {GetButton_RewardObject(), &CardIconCtrl::Button_RewardOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        if (!obj) continue;
        // The init-capture copies the member pointer, since the array it comes from is gone by the
        // time of a click.
        RegisterButton(
            *obj, [this, onClick = handler](platform::GameObject&) { (this->*onClick)(); }, window);
    }
}

// A key without a record still draws the card: the texts are empty, the price button shows, and
// the ID of 0 makes both click handlers return at once.
void CardIconCtrl::InitData(int32_t nCardKey) {
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetCardPair(nCardKey) : nullptr;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nDays = pack && role ? role->GetCardDays(pack->m_nCradTimeID) : 0;
    const int32_t nBought = pack ? GameQuestMgr::GetInstance().GetQuestCount(pack->m_nQuestID, eQT_Diamond) : 0;
    m_nDiamondID = pack ? pack->m_nID : 0;
    platform::GameObject* time = platform::FindOwnChild(*this, "Label_Time");
    ShopTexts::SetActive(time, nBought > 0);
    if (nDays > 0) ShopTexts::SetLabel(time, FormatComposite(ShopTexts::Text(eEnumType_AdsDaysInfo), {nDays}));
    platform::GameObject* noActive = platform::FindOwnChild(*this, "Label_NoActive");
    ShopTexts::SetActive(noActive, nBought < 1);
    ShopTexts::SetLabel(
        noActive,
        pack ? FormatComposite("{0}{1}", {pack->m_strName, ShopTexts::Text(eEnumType_NoActiveInfo)}) : std::string());
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_CardDesc"), pack ? pack->m_strDesc : std::string());
    RefreshCardReward(pack);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Price"), pack ? VPRcUI::PriceText(*pack) : std::string());
    const int32_t nTaken =
        pack ? GameTaskCountMgr::GetInstance().GetTaskCount(pack->m_nCradTimeID + kCardRewardCounter) : 0;
    // The two conditions are exact opposites, so one button shows at a time. With 5 days left and
    // nothing taken it is the reward button; once the reward is taken, or with 0 days left, it is
    // the price button. The finish mark follows the taken count alone.
    ShopTexts::SetActive(GetButton_PriceObject(), nTaken > 0 || nDays < 1);
    ShopTexts::SetActive(GetButton_RewardObject(), nTaken < 1 && nDays > 0);
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_FinishBg"), nTaken > 0);
}

void CardIconCtrl::RefreshCardReward(const CDiamondPair* pack) {
    std::vector<std::pair<int32_t, int32_t>> rewards;
    // Adds up equal item IDs and keeps the order of first appearance. Diamonds count as item 2 and
    // gold as item 1, so 50 diamonds plus a table entry of 10 of item 2 give one icon with 60.
    const auto add = [&rewards](int32_t nItemID, int32_t nCount) {
        for (auto& entry : rewards)
            if (entry.first == nItemID) {
                entry.second += nCount;
                return;
            }
        rewards.emplace_back(nItemID, nCount);
    };
    if (pack) {
        if (pack->m_nOnceDayGetDiamond > 0) add(2, pack->m_nOnceDayGetDiamond);
        if (pack->m_nOnceDayGetGold > 0) add(1, pack->m_nOnceDayGetGold);
        for (const auto& entry : pack->m_lstOnceDayGetItem) add(entry.nItemID, entry.nCnt);
    }
    platform::GameObject* grid = InScroll("Grid_CardItem");
    platform::GameObject* templ = InScroll("Icon_CardItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    if (rewards.empty()) {
        ClearAllCard();
        return;
    }
    VPRcUI::DrawRewardIcons(grid, templ, m_lstShowCardObj, rewards);
}

// Hides the icons without destroying them and keeps the list, so a later draw is handed the same
// ones. Icons that no longer exist are skipped.
void CardIconCtrl::ClearAllCard() {
    for (const auto& weak : m_lstShowCardObj)
        if (const auto icon = weak.lock()) icon->SetActive(false);
    if (platform::GameObject* grid = InScroll("Grid_CardItem"))
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void CardIconCtrl::Button_ByOnButtonClick() {
    if (m_nDiamondID <= 0) return;
    if (VPRcLogic* window = Window<VPRcLogic>()) window->ByVPItemByID(m_nDiamondID);
}

void CardIconCtrl::Button_RewardOnButtonClick() {
    if (m_nDiamondID <= 0) return;
    if (VPRcLogic* window = Window<VPRcLogic>()) window->TryStartDayReward(m_nDiamondID);
}

}  // namespace tolvane
