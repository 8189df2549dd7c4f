/*
 * Runs the gift window: three period tabs, a list of pack cells and the time left until the shown
 * period resets. Opening or changing tab sets m_eCurShowType and calls Refresh, which redraws
 * tabs, time and list from that one value. The list takes its rows from CGiftTable and hands each
 * to a GiftItemCtrl on a cloned cell; the cells call back to register their reward icons' clicks.
 * Cells are held by weak pointers and reused across tabs.
 */
#include "features/shops/GiftLogic.h"

#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/NumberText.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/GiftItemCtrl.h"
#include "features/shops/ShopTexts.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CFundGiftSigninTables.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// These values serve as tab ids and as the type passed to CGiftTable; GiftNet accepts the same 1
// to 3 range for bought lists.
constexpr int32_t kDay = 1;
constexpr int32_t kWeek = 2;
constexpr int32_t kMonth = 3;
// 7 days * 24 hours * 3600 seconds.
constexpr int64_t kWeekSeconds = 604'800;
// The home bar's tab the close returns to.
constexpr int32_t kHomeGame = 1;

}  // namespace

GiftLogic::~GiftLogic() = default;

void GiftLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root no view is made, and Refresh then returns early because m_GiftUI stays null.
    if (!m_RootObj) return;
    m_GiftUI = std::make_unique<GiftUI>(*m_RootObj);
    GiftUI& ui = *m_GiftUI;
    if (platform::GameObject* close = ui.Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this);
    const std::pair<const char*, int32_t> tabs[] = {
        {"Toggle_Day", kDay}, {"Toggle_Week", kWeek}, {"Toggle_Month", kMonth}};
    for (const auto& [name, nType] : tabs) {
        platform::GameObject* obj = ui.Get(name);
        if (!obj) continue;
        RegisterEventClick(*obj);
        UIMessageManager::GetInstance().AddPressNotify(
            *obj, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
        // The init-capture copies nType, because the binding refers to the local tabs array, which
        // is gone when the toggle fires.
        if (auto* toggle = obj->GetComponent<platform::UIToggle>())
            toggle->onChange.emplace_back([this, nType = nType](bool bOn) {
                // The tab being switched off is ignored; the one switched on selects the period.
                if (bOn) SetCurShowType(nType);
            });
    }
}

void GiftLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Assigned directly: SetCurShowType returns early if the day tab is already current, and
    // reopening would then skip the refresh.
    m_eCurShowType = kDay;
    Refresh(true);
}

void GiftLogic::SetCurShowType(int32_t eType) {
    if (eType == m_eCurShowType) return;
    m_eCurShowType = eType;
    Refresh(true);
}

void GiftLogic::Refresh(bool bReset) {
    if (!m_GiftUI) return;
    RefreshBtnShow();
    RefreshTime();
    RefreshGiftList(bReset);
}

void GiftLogic::RefreshBtnShow() {
    const std::pair<const char*, int32_t> tabs[] = {
        {"Toggle_Day", kDay}, {"Toggle_Week", kWeek}, {"Toggle_Month", kMonth}};
    // m_eCurShowType already holds the new tab here, so a callback for the toggle turned on would
    // stop in SetCurShowType instead of refreshing again.
    for (const auto& [name, nType] : tabs)
        if (auto* toggle = m_GiftUI->Widget<platform::UIToggle>(name)) toggle->Set(nType == m_eCurShowType, false);
    ShopTexts::SetLabel(m_GiftUI->Get("Label_DayTitle"), "");
    ShopTexts::SetLabel(m_GiftUI->Get("Label_DayDesc"), "");
}

void GiftLogic::RefreshTime() {
    platform::GameObject* label = m_GiftUI ? m_GiftUI->Get("Label_GiftTime") : nullptr;
    // Public and callable apart from Refresh, so it checks the view and the visibility itself.
    if (!IsShow() || !label) return;
    const LogicCommon& common = LogicCommon::Instance();
    std::string strTime;
    switch (m_eCurShowType) {
        case kDay: strTime = common.GetLeftTime_22(); break;
        // The week text comes back through strTime, unlike the other two, which return theirs.
        case kWeek: common.CheckReset_Time(eRT_RankWeekTime, kWeekSeconds, strTime, true); break;
        case kMonth: strTime = common.GetLeftMonthTime(); break;
        default: break;
    }
    // An empty text, as from an unknown tab value, hides the label.
    label->SetActive(!strTime.empty());
    if (!strTime.empty()) ShopTexts::SetLabel(label, strTime);
}

// Relies on Refresh having checked m_GiftUI. A missing table or type list counts as zero rows,
// which hides the cells already made.
void GiftLogic::RefreshGiftList(bool bReset) {
    platform::GameObject* grid = m_GiftUI->Get("Grid_DayRc");
    platform::GameObject* templ = m_GiftUI->Get("DayRcItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    const CGiftTable* table = CGiftTable::Instance();
    const std::vector<CGiftPair*>* packs = table ? table->GetGiftListByType(m_eCurShowType) : nullptr;
    const size_t nRows = packs ? packs->size() : 0;
    for (size_t i = 0; i < nRows; ++i) {
        std::shared_ptr<platform::GameObject> obj = i < m_lstGiftObj.size() ? m_lstGiftObj[i].lock() : nullptr;
        if (!obj) {
            obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->transform());
            obj->SetActive(true);
            // Init registers the buy click, so it runs once per cell; reused cells only get a new
            // row below.
            obj->AddComponent<GiftItemCtrl>().Init(*this);
            if (i < m_lstGiftObj.size()) m_lstGiftObj[i] = obj;
            else m_lstGiftObj.push_back(obj);
        }
        obj->SetActive(true);
        if (auto* cell = obj->GetComponent<GiftItemCtrl>()) cell->UpdateGiftItem((*packs)[i], static_cast<int32_t>(i));
    }
    // Moving from a tab with six packs to one with four hides cells 4 and 5 and keeps them for
    // later.
    for (size_t i = nRows; i < m_lstGiftObj.size(); ++i)
        if (const auto obj = m_lstGiftObj[i].lock()) obj->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) {
        // Runs after the cells are shown or hidden, so the grid is laid out from their final
        // state, and before the scroll reset that uses the grid.
        layout->Reposition();
        if (bReset) UICommon::ResetScrollViewPosByGrid(layout);
    }
}

void GiftLogic::RegisterRewardItemBtnOnClick(platform::GameObject& obj) {
    RegisterButton(
        obj,
        [](platform::GameObject& clicked) {
            int32_t nItemID = 0;
            if (!TryParseInt32(clicked.name, nItemID)) return;
            if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
        },
        *this);
}

void GiftLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(kHomeGame, true);
    // Closing also releases the request lock, as the answers in GiftNet do.
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
