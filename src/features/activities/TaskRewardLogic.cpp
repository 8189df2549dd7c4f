/*
 * Runs the window for the one bounty the role holds: it shows target, progress and rewards, hands
 * the bounty in and exchanges it for another. InitLogic builds the widgets and binds the buttons,
 * and showing the window redraws it through Refresh. Redraws and clicks read the role, the bag,
 * the daily counters and the settings afresh instead of keeping copies. The hand-in and exchange
 * buttons check what they can here and then send through TaskPoolNet; the bounty itself is changed
 * by the answers, not by this window.
 */
#include "features/activities/TaskRewardLogic.h"

#include <algorithm>
#include <string>

#include "character/CharRecords.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/TaskPoolNet.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CTaskPoolTables.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

using activities::Item;
using activities::SetText;

namespace {

using K = UIWidgetKind;
using Kind = eTaskPoolNew_TaskTypeScope;

// The held bounty's row, or none without a bounty.
const CTaskPoolNewPair* HeldRow() {
    // Any missing link, be it role, record, task ID, table or row, gives the same null, which the
    // window treats as holding no bounty.
    const CMainRole* role = GameMain::MainRole();
    const CRewardTaskInfo* held = role ? role->GetRewardTaskInfo() : nullptr;
    if (!held || held->GetTaskID() <= 0) return nullptr;
    const CTaskPoolNewTable* table = CTaskPoolNewTable::Instance();
    return table ? table->GetTaskPoolNewPair(held->GetTaskID()) : nullptr;
}

// The counter in the role's bounty record. For item bounties the callers look at the bag as well,
// since the goods there decide.
int32_t HeldCount() {
    const CMainRole* role = GameMain::MainRole();
    const CRewardTaskInfo* held = role ? role->GetRewardTaskInfo() : nullptr;
    return held ? held->GetCount() : 0;
}

// Collect and item bounties are met by what lies in the bag rather than by the counter, so this
// tells callers which of the two counts to use.
bool IsItemKind(const CTaskPoolNewPair& row) {
    const auto kind = CTaskPoolNewTable::GetTaskType(row.m_strTaskType);
    return kind == Kind::eTaskType_Collect || kind == Kind::eTaskType_Item;
}

int32_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role ? static_cast<int32_t>(role->GetItemCount(nItemID)) : 0;
}

// A paid refresh is due: today's free ones are used and a cost is set.
bool PaidRefresh() {
    // With 3 free refreshes, a count of 2 is still free and a count of 3 has to be paid. If the
    // item ID or the amount is 0, no cost is set and the refresh is never treated as paid.
    const CommonXML& xml = CommonXML::Instance();
    return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_RewardTaskRef) >= xml.m_nXuanShFreeCount &&
           xml.m_nXuanShNeedItemID > 0 && xml.m_nXuanShNeedItemCnt > 0;
}

}  // namespace

UIWindowLayout TaskRewardUI::Layout() {
    // Get and bind look widgets up by these names, so a name changed here has to change at its
    // uses below.
    UIWindowLayout layout{"TaskReward",
                          {
                              {"TaskReward", K::Object, "", ""},
                              {"Label_Place", K::Label, "", ""},
                              {"Label_Target", K::Label, "", ""},
                              {"Slider_TaskExp", K::Slider, "", ""},
                              {"Label_TaskExp", K::Label, "", ""},
                              {"Label_TaskCount", K::Label, "", ""},
                              {"Label_ResetTime", K::Label, "", ""},
                              {"ScrollView_TaskReward", K::ScrollView, "", ""},
                              {"Grid_TaskReward", K::Grid, "ScrollView_TaskReward", ""},
                              {"Button_Reward", K::Button, "", ""},
                              {"Button_RefTask", K::Button, "", ""},
                              {"Button_Close", K::Button, "", ""},
                              {"Panel_RefTask", K::Object, "", ""},
                              {"Label_RefDesc", K::Label, "Panel_RefTask", ""},
                              {"Label_NeedItem", K::Label, "Panel_RefTask", ""},
                              {"Button_Ref", K::Button, "Panel_RefTask", ""},
                              {"Button_CloseRef", K::Button, "Panel_RefTask", ""},
                          }};
    // Declares the reward cell that RefreshItemList clones once per reward.
    DeclareItemSlot(layout, "TaskRewardItem", "Grid_TaskReward", K::Button, false);
    return layout;
}

int32_t TaskRewardLogic::LeftToday() {
    // Clamped so that a counter past the limit cannot go negative: 7 used leaves 3, 12 used leaves
    // 0.
    return std::max(0, kMaxRewardTask - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_RewardTask));
}

void TaskRewardLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root the widgets are never built. m_TaskRewardUI then stays null, which the redraw
    // methods test for.
    if (!m_RootObj) return;
    m_TaskRewardUI = std::make_unique<TaskRewardUI>(*m_RootObj);
    // A name that yields no object is skipped. The click function is moved into the stored handler
    // because the parameter itself ends with this call.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_TaskRewardUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { SetVisible(false); });
    // The template does nothing when clicked; its clones get their own handler in RefreshItemList.
    bind("TaskRewardItem", [] {});
    bind("Button_Reward", [this] { TryStarTaskReward(); });
    // Passing true makes a refusal show its tip. The panel opens only if the exchange is allowed
    // and is hidden otherwise.
    bind("Button_RefTask", [this] { ShowRefTask(IsCanRefTaskReward(true)); });
    bind("Button_CloseRef", [this] { ShowRefTask(false); });
    bind("Button_Ref", [this] { TryRefTaskReward(); });
    ShowRefTask(false);
}

void TaskRewardLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Hiding ends here. This also stops recursion: a redraw without a bounty calls
    // SetVisible(false) from inside Refresh, and that inner call must not redraw again.
    if (!bVisable) return;
    ShowRefTask(false);
    Refresh(true);
}

void TaskRewardLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshItemList(bReset);
    UpDateTime();
}

void TaskRewardLogic::UpDateTime() {
    if (m_TaskRewardUI)
        SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_ResetTime"), LogicCommon::Instance().GetLeftTime_22());
}

void TaskRewardLogic::ShowRefTask(bool bVisable) {
    const auto panel = m_TaskRewardUI ? m_TaskRewardUI->Get("Panel_RefTask") : nullptr;
    if (!panel) return;
    panel->SetActive(bVisable);
    // Filled on every opening, so the price and its colour follow the current counters and bag.
    if (bVisable) RefTaskReward();
}

void TaskRewardLogic::RefreshInfo() {
    if (!m_TaskRewardUI) return;
    const CTaskPoolNewPair* row = HeldRow();
    if (!row) {
        // Tested first, so that redrawing a window already hidden does not hide it once more.
        if (IsShow()) SetVisible(false);
        return;
    }
    SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_Place"), row->m_strdesc);
    // Starts from the counter, which stays in use for monster bounties; an item bounty replaces it
    // with the bag count below.
    int32_t nProgress = HeldCount();
    std::string strTarget;
    const auto kind = CTaskPoolNewTable::GetTaskType(row->m_strTaskType);
    if (kind == Kind::eTaskType_Monster) {
        const CMonsterTable* monsters = CMonsterTable::Instance();
        if (const CMonsterPair* monster = monsters ? monsters->GetMonsterPair(row->m_nTargetID) : nullptr)
            strTarget = FormatComposite("{0}*{1}", {monster->m_strName, row->m_nTargetCount});
    } else if (IsItemKind(*row)) {
        if (const CItemPair* item = Item(row->m_nTargetID)) {
            strTarget = FormatComposite("{0}*{1}", {item->m_strName, row->m_nTargetCount});
            nProgress = BagCount(row->m_nTargetID);
        }
    }
    SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_Target"), strTarget);
    // A target below 1 would mean dividing by zero, so the bar stays empty. The casts keep the
    // fraction: 3 of 12 gives 0.25, where integer division would give 0.
    if (auto* slider = m_TaskRewardUI->Get<platform::UISlider>("Slider_TaskExp"))
        slider->value =
            row->m_nTargetCount < 1 ? 0.0f : static_cast<float>(nProgress) / static_cast<float>(row->m_nTargetCount);
    SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_TaskExp"),
            FormatComposite("{0}/{1}", {nProgress, row->m_nTargetCount}));
    SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_TaskCount"), std::to_string(LeftToday()));
    // TryStarTaskReward tests both conditions again on the click, because the counts may have
    // changed since this redraw.
    if (auto* button = m_TaskRewardUI->Get<platform::UIButton>("Button_Reward"))
        button->isEnabled = LeftToday() > 0 && nProgress >= row->m_nTargetCount;
}

void TaskRewardLogic::RefreshItemList(bool bReset) {
    if (!m_TaskRewardUI) return;
    const CTaskPoolNewPair* row = HeldRow();
    if (!row) {
        if (IsShow()) SetVisible(false);
        return;
    }
    const auto grid = m_TaskRewardUI->Get("Grid_TaskReward");
    const auto templ = m_TaskRewardUI->Get("TaskRewardItem");
    if (!grid || !templ) return;
    templ->SetActive(false);
    size_t i = 0;
    for (const auto& reward : row->m_lstReward) {
        // Cells are reused by position. The list holds them weakly, so a destroyed cell locks to
        // null and a new clone takes over its place in the list.
        std::shared_ptr<platform::GameObject> cell = i < m_lstTaskObj.size() ? m_lstTaskObj[i].lock() : nullptr;
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            RegisterButton(
                *cell, [this](platform::GameObject& clicked) { Button_RewardItemOnButtonClick(clicked); }, *this);
            if (i < m_lstTaskObj.size()) m_lstTaskObj[i] = cell;
            else m_lstTaskObj.push_back(cell);
        }
        // Advanced before the item is checked, so an unknown item still uses up its cell: with the
        // second of three rewards unknown, cell 1 is hidden and the third reward sits in cell 2.
        ++i;
        if (!Item(reward.nItemID)) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        // The click handler reads the item ID back from this name, so nothing else may be written
        // to it.
        cell->name = std::to_string(reward.nItemID);
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(reward.nItemID), 1, reward.nCnt);
    }
    // Cells left over from a longer list are hidden, not destroyed: going from 5 rewards to 3
    // hides cells 3 and 4.
    for (; i < m_lstTaskObj.size(); ++i)
        if (const auto cell = m_lstTaskObj[i].lock()) cell->SetActive(false);
    // Runs after every cell has its final active state, so the layout matches what is shown.
    // Without bReset the scroll position is left alone.
    if (auto* g = grid->GetComponent<platform::UIGrid>()) g->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

void TaskRewardLogic::TryStarTaskReward() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (LeftToday() <= 0) {
        common_net::ShowTip(eEnumType_RewardTaskMax);
        return;
    }
    const CTaskPoolNewPair* row = HeldRow();
    if (!row) return;
    int32_t nProgress = HeldCount();
    if (IsItemKind(*row)) {
        nProgress = BagCount(row->m_nTargetID);
        // Needing 10 with 7 in the bag, the tip names 3 missing. An item without a table row is
        // refused without a tip.
        if (nProgress < row->m_nTargetCount) {
            if (const CItemPair* item = Item(row->m_nTargetID))
                common_net::ShowTip(FormatComposite(common_net::Text(eEnumType_NoPackItem),
                                                    {item->m_strName, row->m_nTargetCount - nProgress}));
            return;
        }
    }
    // Refuses silently. A progress of 0 is never enough, even if the row's target is 0.
    if (nProgress <= 0 || nProgress < row->m_nTargetCount) return;
    const DictionaryView<int32_t, int32_t> rewards = row->GetRewardItem();
    // The whole reward list is tested against the bag before anything is sent; a refusal ends in a
    // tip and the bounty stays held.
    if (role->HaveNullBagCount(&rewards)) TaskPoolNet::Instance().ReqTaskReward(row->m_nID);
    else common_net::ShowTip(eEnumType_Pack_NoEnoughtCount);
}

bool TaskRewardLogic::IsCanRefTaskReward(bool bShowTips) {
    if (LeftToday() <= 0) {
        if (bShowTips) common_net::ShowTip(eEnumType_RewardTaskMax);
        return false;
    }
    const CTaskPoolNewPair* row = HeldRow();
    if (!row) return false;
    // Only an unfinished bounty may be exchanged. A counter below the target settles that for
    // other kinds, but an item bounty must be short in the bag too: target 10, counter 0 and 10 in
    // the bag counts as finished and gets the tip below.
    if (HeldCount() < row->m_nTargetCount) {
        if (!IsItemKind(*row) || BagCount(row->m_nTargetID) < row->m_nTargetCount) return true;
    }
    if (bShowTips) common_net::ShowTip(eEnumType_GetRewardTask);
    return false;
}

void TaskRewardLogic::TryRefTaskReward() {
    // Checked again on confirming, since progress or the day's count may have changed while the
    // panel stood open.
    if (!IsCanRefTaskReward(true)) return;
    const CommonXML& xml = CommonXML::Instance();
    if (PaidRefresh()) {
        const int32_t nHeld = BagCount(xml.m_nXuanShNeedItemID);
        // Only compares; nothing is taken from the bag here. Needing 5 with 2 held, the tip names
        // 3 missing.
        if (nHeld < xml.m_nXuanShNeedItemCnt) {
            if (const CItemPair* item = Item(xml.m_nXuanShNeedItemID))
                common_net::ShowTip(FormatComposite(common_net::Text(eEnumType_NoPackItem),
                                                    {item->GetItemName(), xml.m_nXuanShNeedItemCnt - nHeld}));
            return;
        }
    }
    TaskPoolNet::Instance().ReqTaskRewardRef();
    // Closes as soon as the request is sent, without waiting for the answer.
    ShowRefTask(false);
}

void TaskRewardLogic::RefTaskReward() {
    if (!m_TaskRewardUI) return;
    SetText(m_TaskRewardUI->Get<platform::UILabel>("Label_RefDesc"), common_net::Text(eEnumType_RefTaskReward));
    auto* need = m_TaskRewardUI->Get<platform::UILabel>("Label_NeedItem");
    if (!need) return;
    const CommonXML& xml = CommonXML::Instance();
    bool bShort = false;
    // Three cases: free refreshes left, a cost to pay, or neither, which leaves the text empty.
    // Only the paid case can set bShort, so the other two get the colour for a met condition.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_RewardTaskRef) < xml.m_nXuanShFreeCount) {
        need->text = common_net::Text(eEnumType_Free);
    } else if (PaidRefresh()) {
        const CItemPair* item = Item(xml.m_nXuanShNeedItemID);
        need->text = item ? FormatComposite("{0}*{1}", {item->GetItemName(), xml.m_nXuanShNeedItemCnt}) : std::string();
        bShort = BagCount(xml.m_nXuanShNeedItemID) < xml.m_nXuanShNeedItemCnt;
    } else {
        need->text.clear();
    }
    need->color = CColor_Configure::Instance().getColorex(bShort ? CC_NotMeet_Color : CC_Meet_Color);
}

void TaskRewardLogic::Button_RewardItemOnButtonClick(platform::GameObject& obj) {
    // The icon is named after the item it shows.
    const int32_t nItemID = ParseInt32OrZero(obj.name);
    // A name that is not a number gives 0 and opens no tips.
    if (nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
}

}  // namespace tolvane
