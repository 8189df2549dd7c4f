/*
 * Draws one row of a task list from a table row and the live counters. UpdateItemInfo takes one
 * snapshot through StateOf and sets the labels, slider, reward slots and marks from it, so they
 * agree with each other. Attach has to come first, since it binds the child widgets the drawing
 * works on. Between redraws the row keeps its task id and reward counts, which the click handlers
 * read at click time, so a row can be refilled with another task without registering its clicks
 * again.
 */
#include "features/activities/TaskItemCtrl.h"

#include <memory>
#include <string>

#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/GameTaskMgr.h"
#include "features/activities/TaskPoolData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

using activities::Item;
using activities::SetActive;
using activities::SetText;

namespace {

// Returns a reference, so the fallback is a static string that outlives the call when the string
// table is not there.
const std::string& Text(eString_EnumType eType) {
    static const std::string kEmpty;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(eType) : kEmpty;
}

// Main tasks keep progress and claim marks in task-pool counters, day tasks in day counters;
// StateOf must ask the kind that fits the row.
int32_t PoolCount(int32_t nID) { return GameQuestMgr::GetInstance().GetQuestCount(nID, eQT_TaskPool); }
int32_t DayCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskDayCount(nID); }

// What a row's widget shows of its task: progress, target, whether the goal
// is reached, and the claim mark.
struct RowState {
    int32_t nProgress = 0;
    int32_t nTarget = 0;
    bool bFinish = false;
    int32_t nClaim = 0;
};

RowState StateOf(const CTaskPoolExPair& pair) {
    RowState state;
    // Day task: the finished flag comes from TaskPoolData, which also refuses a task whose counter
    // id is below 1, whatever its target.
    if (!pair.IsMainTask()) {
        state.nProgress = DayCount(pair.m_nTaskValue);
        state.nTarget = pair.m_nNeedCount;
        state.bFinish = TaskPoolData::IsDoneTaskPair(&pair);
        state.nClaim = DayCount(pair.m_nRewardValue);
        return state;
    }
    state.nClaim = PoolCount(pair.m_nRewardValue);
    const CMainRole* role = GameMain::MainRole();
    // With a map the exploration record decides, not the counter. Without a role or a record the
    // target stays 0 and the goal unfinished, so the row shows no count and an empty slider.
    if (pair.m_nMapID > 0) {
        const std::shared_ptr<CMapInfo> map = role ? role->GetMapInfoByID(pair.m_nMapID) : nullptr;
        if (map) {
            state.nTarget = map->MaxCount();
            state.nProgress = map->DoneCount();
            state.bFinish = map->m_bDoneFirstFullExplore;
        }
        return state;
    }
    // Without a map the table gives the target: need 10 and counter 7 read as 7 of 10, unfinished;
    // at 10 the goal is reached.
    state.nTarget = pair.m_nNeedCount;
    if (pair.m_nTaskValue >= 1) {
        state.nProgress = PoolCount(pair.m_nTaskValue);
    } else if (role) {
        // A goal without a counter reads the role's own record of it.
        switch (CTaskPoolExTable::GetTaskChildType(pair.m_strTaskChildType)) {
            case eTaskPoolEx_TaskChildTypeScope::eTaskChildType_TongTianTa:
                state.nProgress = role->GetCurPaTaLayer();
                break;
            case eTaskPoolEx_TaskChildTypeScope::eTaskChildType_MainLevel:
                state.nProgress = role->GetMainHero() ? role->GetMainHero()->GetLevel() : 0;
                break;
            default: break;
        }
    }
    state.bFinish = state.nProgress >= pair.m_nNeedCount;
    return state;
}

}  // namespace

// Binds at once, so the returned component is ready for UpdateItemInfo and its button and slots
// can be registered for clicks.
TaskItemCtrl& TaskItemCtrl::Attach(platform::GameObject& obj) {
    TaskItemCtrl& ctrl = obj.AddComponent<TaskItemCtrl>();
    ctrl.Bind();
    return ctrl;
}

void TaskItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChild(obj, "Item_Bg");
    m_Label_Count = platform::FindDirectChild(obj, "Label_Count");
    m_Label_Name = platform::FindDirectChild(obj, "Label_Name");
    m_Label_TaskType = platform::FindDirectChild(obj, "Label_TaskType");
    m_Button_Reward = platform::FindDirectChild(obj, "Button_Reward");
    m_Sprite_FinishBg = platform::FindDirectChild(obj, "Sprite_FinishBg");
    m_Sprite_NoComplete = platform::FindDirectChild(obj, "Sprite_NoComplete");
    m_RewardItem1 = platform::FindDirectChild(obj, "RewardItem1");
    m_RewardItem2 = platform::FindDirectChild(obj, "RewardItem2");
    m_Slider_TaskExp = platform::FindDirectChild(obj, "Slider_TaskExp");
}

// Shows as many slots as there are rewards, at most two: a count of 1 shows the first and hides
// the second, 0 hides both.
void TaskItemCtrl::ShowReward(int32_t nCount) {
    SetActive(m_RewardItem1, nCount > 0);
    SetActive(m_RewardItem2, nCount > 1);
}

// The index counts from 0 while the widget names count from 1. Null for other indexes also tells
// UpdateItemInfo that no slot is left for the stamina.
platform::GameObject* TaskItemCtrl::GetRewardObj(int32_t nIndex) const {
    switch (nIndex) {
        case 0: return m_RewardItem1;
        case 1: return m_RewardItem2;
        default: return nullptr;
    }
}

int32_t TaskItemCtrl::GetRewardCount(int32_t nItemID) const {
    const int32_t* count = m_dicRewardItem.Find(nItemID);
    return count ? *count : 0;
}

void TaskItemCtrl::ShowRewardItem(int32_t nIndex, int32_t nItemID, int32_t nCount) {
    platform::GameObject* slot = GetRewardObj(nIndex);
    const CItemPair* item = Item(nItemID);
    if (!slot) return;
    if (!item) {
        slot->SetActive(false);
        return;
    }
    slot->SetActive(true);
    UICommon::SetItemBaseIcon(slot, static_cast<uint16_t>(nItemID), item->GetFirstQuality(), nCount);
    // The name carries the item id to RewardObjOnButtonClick, which has nothing but the clicked
    // object to go by.
    slot->name = std::to_string(nItemID);
}

void TaskItemCtrl::UpdateItemInfo(const CTaskPoolExPair* pPair, bool bShowFinish) {
    // Clearing the id keeps a hidden row from holding on to the task it showed before.
    if (!pPair || pPair->m_nID <= 0) {
        m_nTaskID = 0;
        gameObject().SetActive(false);
        return;
    }
    // Rows are reused, so the rewards of the task shown before must go first, or GetRewardCount
    // would still find them.
    m_dicRewardItem.Clear();
    m_nTaskID = pPair->m_nID;
    SetText(m_Label_TaskType, pPair->m_strTypeName);
    const int32_t nRewards = pPair->m_dicReward.Count();
    ShowReward(nRewards);
    int32_t i = 0;
    // The first two rewards get a slot and an entry in m_dicRewardItem; further ones are passed
    // over.
    for (const auto& [nItemID, nCount] : pPair->m_dicReward) {
        if (i < 2) {
            m_dicRewardItem.Set(nItemID, nCount);
            ShowRewardItem(i, nItemID, nCount);
        }
        ++i;
    }
    // The stamina takes the slot after the rewards, when one is left.
    if (platform::GameObject* slot = GetRewardObj(nRewards)) {
        // One reward leaves index 1 for the stamina. With none it goes to index 0, which
        // ShowReward has just hidden and ShowRewardItem turns on again.
        const int32_t nTPItemID = CommonXML::Instance().m_nTPItemID;
        if (pPair->m_nRewardTiLi > 0 && Item(nTPItemID)) ShowRewardItem(nRewards, nTPItemID, pPair->m_nRewardTiLi);
        else slot->SetActive(false);
    }

    const RowState state = StateOf(*pPair);
    // Together with the two marks set at the end this leaves one of three showing: the button when
    // finished and unclaimed, Sprite_FinishBg when claimed, Sprite_NoComplete when still open.
    SetActive(m_Button_Reward, state.nClaim < 1 && state.bFinish);

    std::string strName;
    // A battle goal names its map in the text, other goals their needed count. A map that is not
    // found leaves the name blank.
    if (CTaskPoolExTable::GetTaskChildType(pPair->m_strTaskChildType) ==
        eTaskPoolEx_TaskChildTypeScope::eTaskChildType_Battle) {
        const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
        const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(pPair->m_nMapID) : nullptr;
        strName = FormatComposite(pPair->m_strdesc, {map ? map->m_strMapName : std::string()});
    } else {
        strName = FormatComposite(pPair->m_strdesc, {pPair->m_nNeedCount});
    }
    // The finished goal text becomes the argument of the outer text, so this has to follow the
    // formatting above.
    if (bShowFinish)
        strName = FormatComposite(Text(state.bFinish ? eEnumType_TaskFinish : eEnumType_TaskNoFinish), {strName});
    SetText(m_Label_Name, strName);

    SetText(m_Label_Count,
            state.nTarget >= 1 ? FormatComposite("{0}/{1}", {state.nProgress, state.nTarget}) : std::string());
    // Progress 3 of 5 sets 0.6; a target below 1 sets 0, which avoids dividing by zero.
    if (m_Slider_TaskExp)
        if (auto* slider = m_Slider_TaskExp->GetComponent<platform::UISlider>())
            slider->value =
                state.nTarget < 1 ? 0.0f : static_cast<float>(state.nProgress) / static_cast<float>(state.nTarget);
    SetActive(m_Sprite_FinishBg, state.nClaim > 0);
    SetActive(m_Sprite_NoComplete, state.nClaim < 1 && !state.bFinish);
}

void TaskItemCtrl::Button_RewardOnBtnClick() { GameTaskMgr::GetInstance().DoneTask(m_nTaskID); }

void TaskItemCtrl::RewardObjOnButtonClick(platform::GameObject& obj) {
    int32_t nItemID = 0;
    // A name that is not a number counts as item 0, and ids below 1 get a count of 0 without a
    // lookup.
    if (!TryParseInt32(obj.name, nItemID)) nItemID = 0;
    const int32_t nCount = nItemID < 1 ? 0 : GetRewardCount(nItemID);
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(static_cast<uint16_t>(nItemID), nCount, eType_StorePack, nullptr, true, true, false, false,
                           false, 0);
}

}  // namespace tolvane
