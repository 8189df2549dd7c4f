/*
 * Turns the ticked quality toggles into one sell request for the current item type. A toggle
 * change updates m_lstSelQuality, and the ticks and labels are then redrawn from that list.
 * TryQuickSellItem checks type, ticks, candidates and bag room, asks first if needed, and ends in
 * QuickSellItemCallBack, which sends the request, clears the ticks and closes the window. The list
 * is the state that counts; the toggles only mirror it between changes.
 */
#include "features/items/QuickSellLogic.h"

#include <algorithm>
#include <string>

#include "core/DictionaryView.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// A stack of returned goods holds at most this many.
constexpr int64_t kStack = 999;

// The returned pointer does not keep the object alive, so it is for use at once and not for
// storing.
template <class T>
T* Widget(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

void QuickSellLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void QuickSellLogic::InitData() {
    // Without a root object m_QuickSellUI stays null, which GetToggleQuality and RefreshInfo test
    // for.
    if (!m_RootObj) return;
    m_QuickSellUI = std::make_unique<QuickSellUI>(*m_RootObj);
    if (const auto sell = m_QuickSellUI->Get("Button_QuickSell"))
        RegisterButton(
            *sell, [this](platform::GameObject&) { TryQuickSellItem(); }, *this);
    if (const auto cancel = m_QuickSellUI->Get("Button_Cancle"))
        RegisterButton(
            *cancel,
            [this](platform::GameObject&) {
                ResetSelQuality();
                SetVisible(false);
            },
            *this);
    // Qualities run from 1 and toggle indexes from 0: quality 1 has index 0, which
    // GetToggleQuality turns into the widget name ending in 1.
    for (int32_t q = 1; q <= 6; ++q) {
        const auto obj = GetToggleQuality(q - 1);
        if (!obj) continue;
        RegisterButton(
            *obj, [](platform::GameObject&) {}, *this);
        // The bool passed in is ignored, since SelQuaity reads toggle->value itself; the value
        // must therefore be up to date before onChange runs.
        if (auto* toggle = obj->GetComponent<platform::UIToggle>())
            toggle->onChange.push_back([this, q](bool) { SelQuaity(q); });
    }
}

void QuickSellLogic::ShowQuickSellItem(int32_t type) {
    // The type is set before the reset, because RefreshInfo picks its texts and candidates by it.
    m_eCurItemType = type;
    if (!IsShow()) SetVisible(true);
    ResetSelQuality();
}

void QuickSellLogic::ResetSelQuality() {
    // The list is emptied before the ticks are redrawn, as they are drawn from it.
    m_lstSelQuality.clear();
    RefreshSelQualityList();
    RefreshInfo();
}

void QuickSellLogic::SelQuaity(int32_t nQuality) {
    if (nQuality < 1) return;
    const auto obj = GetToggleQuality(nQuality - 1);
    const auto* toggle = Widget<platform::UIToggle>(obj);
    if (!toggle) return;
    if (toggle->value) AddQuaity(nQuality);
    else RemoveQuality(nQuality);
    RefreshSelQualityList();
    RefreshInfo();
}

void QuickSellLogic::AddQuaity(int32_t nQuality) {
    // Each quality is kept at most once, so RemoveQuality needs to erase only one entry.
    if (std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), nQuality) == m_lstSelQuality.end())
        m_lstSelQuality.push_back(nQuality);
}

void QuickSellLogic::RemoveQuality(int32_t nQuality) {
    const auto it = std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), nQuality);
    if (it != m_lstSelQuality.end()) m_lstSelQuality.erase(it);
}

std::shared_ptr<platform::GameObject> QuickSellLogic::GetToggleQuality(int32_t nIndex) const {
    if (!m_QuickSellUI || nIndex < 0 || nIndex > 5) return nullptr;
    return m_QuickSellUI->Get("Toggle_Quility" + std::to_string(nIndex + 1));
}

void QuickSellLogic::RefreshSelQualityList() {
    for (int32_t q = 1; q <= 6; ++q)
        if (auto* toggle = Widget<platform::UIToggle>(GetToggleQuality(q - 1)))
            toggle->value = std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), q) != m_lstSelQuality.end();
}

std::vector<QuickSellLogic::ItemPtr> QuickSellLogic::Candidates(int64_t& nMoney) const {
    // Zeroed first, so that the early returns also leave a defined sum.
    nMoney = 0;
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (m_lstSelQuality.empty() || !bag) return {};
    int32_t nIgnored = 0;
    const auto found = bag->GetItemListByTypeQuality(m_eCurItemType, &m_lstSelQuality, nIgnored, true, true);
    if (!found) return {};
    // An item without a positive price or count adds no money but stays in the list, so it still
    // counts in the number shown. The price is widened before the product: 3,000,000 times 999 is
    // 2,997,000,000, more than 32 signed bits hold.
    for (const ItemPtr& item : *found)
        if (item->GetPrice() > 0 && item->GetItemCount() > 0)
            nMoney += static_cast<int64_t>(item->GetPrice()) * item->GetItemCount();
    return *found;
}

void QuickSellLogic::RefreshInfo() {
    if (!m_QuickSellUI) return;
    auto* info = Widget<platform::UILabel>(m_QuickSellUI->Get("Label_SellInfo"));
    auto* warm = Widget<platform::UILabel>(m_QuickSellUI->Get("Label_LockWarmInfo"));
    int64_t nMoney = 0;
    const auto candidates = Candidates(nMoney);
    const int64_t n = static_cast<int64_t>(candidates.size());
    int32_t nInfo = 0;
    int32_t nWarm = 0;
    // For other item types both ids stay 0, which blanks both labels below.
    if (m_eCurItemType == eType_JiNeng) {
        nInfo = 1195;
        nWarm = 1197;
    } else if (m_eCurItemType == eType_ZhuangBei) {
        nInfo = 1194;
        nWarm = 1196;
    }
    if (info) info->text = nInfo != 0 && n >= 1 && nMoney >= 0 ? ItemTips::Format(nInfo, {n, nMoney}) : std::string();
    if (warm) warm->text = nWarm != 0 ? ItemTips::Text(nWarm) : std::string();
}

void QuickSellLogic::Refresh() {
    RefreshSelQualityList();
    RefreshInfo();
}

void QuickSellLogic::TryQuickSellItem() {
    // The checks run in order and the first that fails shows its own tip and ends the attempt;
    // nothing has been sent by then.
    if (m_eCurItemType != eType_ZhuangBei && m_eCurItemType != eType_JiNeng) {
        ItemTips::Show(1198);
        return;
    }
    if (m_lstSelQuality.empty()) {
        ItemTips::Show(1200);
        return;
    }
    int64_t nMoney = 0;
    const auto candidates = Candidates(nMoney);
    if (candidates.empty()) {
        ItemTips::Show(1199);
        return;
    }
    // The goods intensified and gem-set pieces give back, by item id.
    DictionaryView<int32_t, int64_t> returned;
    // Counts are summed by item id before slots are worked out, so two pieces giving the same gem
    // need room for one stack of 2, not for two stacks.
    const auto add = [&returned](int32_t nItemID, int64_t nCount) {
        if (int64_t* held = returned.Find(nItemID)) *held += nCount;
        else returned.Add(nItemID, nCount);
    };
    bool bWarn = false;
    const CIntensifyTable* intensify = CIntensifyTable::Instance();
    for (const ItemPtr& item : candidates) {
        const int32_t nLevel = item->GetQiangHuaLevel();
        if (nLevel > 0) {
            const CIntensifyPair* row = intensify ? intensify->GetIntensifyPair(nLevel) : nullptr;
            if (row && row->m_nReturnCnt > 0) add(row->m_nNeedItem, row->m_nReturnCnt);
        }
        if (item->HaveHoleGem())
            for (const int32_t nGem : item->GetHoleGemList())
                if (nGem > 0) add(nGem, 1);
        // Only equipment with a gem or an intensify level asks for confirmation; skill books go
        // without a question.
        if (m_eCurItemType == eType_ZhuangBei && (item->HaveHoleGem() || nLevel > 0)) bWarn = true;
    }
    int64_t nSlots = 0;
    // Rounds up to whole stacks: 999 pieces give 1997 / 999 = 1 slot, 1000 give 1998 / 999 = 2.
    for (const auto& entry : returned) nSlots += (entry.Value + kStack - 1) / kStack;
    // Each sold item is taken to free one slot. Goods needing 3 slots against 2 items sold leave 1
    // to find; at zero or below the bag is not asked.
    nSlots -= static_cast<int64_t>(candidates.size());
    CMainRole* role = GameMain::MainRole();
    if (nSlots > 0 && role && !role->HaveNullBagCount(static_cast<int32_t>(std::min<int64_t>(nSlots, INT32_MAX))))
        return;
    if (!bWarn) {
        QuickSellItemCallBack(true);
        return;
    }
    // The answer comes through the callback, which reads the ticks as they are then; it returns
    // without selling if the list is empty by that time.
    MessageBoxLogic::Show(
        ItemTips::Text(74), ItemTips::Text(1201), [this](bool bYes) { QuickSellItemCallBack(bYes); }, eTypeYesNo, false,
        false, true, true);
}

void QuickSellLogic::QuickSellItemCallBack(bool bPressYes) {
    if (!bPressYes || m_lstSelQuality.empty()) return;
    // The request names the qualities and the type, not the single items found by Candidates.
    ItemInfoNet::Instance().ReqQuickSellItem(m_lstSelQuality, m_eCurItemType);
    // Closes the item tips if they show an item of a ticked quality. This has to come before
    // ResetSelQuality, which empties the list compared here.
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && tips->IsShow() && tips->CurICharItem()) {
        const int32_t nQuality = tips->CurICharItem()->GetQuality();
        if (std::find(m_lstSelQuality.begin(), m_lstSelQuality.end(), nQuality) != m_lstSelQuality.end())
            tips->SetVisible(false);
    }
    ResetSelQuality();
    SetVisible(false);
}

}  // namespace tolvane
