/*
 * Runs the task window: it builds the widgets, switches between the main, daily and achievement
 * tabs, and redraws the lists and the daily score. InitLogic has to run first, as it creates the
 * widget set that the rest looks widgets up in. A tab click goes through SetCurShowType to
 * Refresh, which sorts the offered table rows into groups by the counters and hands them to
 * ShowRows, where TaskItemCtrl fills a pooled widget per row. The lists of widgets are weak
 * references, so a widget may be gone and is checked before use.
 */
#include "features/activities/TaskPoolLogic.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/AchievementLogic.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/Icon_ScoreItemCtrl.h"
#include "features/activities/TaskItemCtrl.h"
#include "features/activities/TaskPoolData.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;
using TaskType = eTaskPoolEx_TaskTypeScope;

// The order matters: InitTaskScoreItem collects the widgets in it, and RefreshScoreItem matches
// them by position to the rows of the gift table.
constexpr const char* kScoreItems[] = {"Icon_ScoreItem1", "Icon_ScoreItem2", "Icon_ScoreItem3", "Icon_ScoreItem4"};

// The same split as in the rows: main tasks are counted in task-pool counters, day tasks in day
// counters.
int32_t PoolCount(int32_t nID) { return GameQuestMgr::GetInstance().GetQuestCount(nID, eQT_TaskPool); }
int32_t DayCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskDayCount(nID); }

// Declares one row template under its grid. Both lists use the same child names, so the children
// are declared under the template's own name to keep the two apart. The names have to match those
// TaskItemCtrl binds.
void DeclareRow(UIWindowLayout& layout, const char* templ, const char* grid) {
    const std::string t = templ;
    // The row template: its clones get the clicks.
    layout.widgets.push_back(NoClick({templ, K::Object, grid, "", false}));
    for (const char* label : {"Label_Count", "Label_Name", "Label_TaskType"})
        layout.widgets.push_back({label, K::Label, t, ""});
    layout.widgets.push_back({"Item_Bg", K::Sprite, t, ""});
    layout.widgets.push_back({"Button_Reward", K::Button, t, ""});
    layout.widgets.push_back({"Sprite_FinishBg", K::Sprite, t, ""});
    layout.widgets.push_back({"Sprite_NoComplete", K::Sprite, t, ""});
    layout.widgets.push_back({"Slider_TaskExp", K::Slider, t, ""});
    DeclareItemSlot(layout, "RewardItem1", t);
    DeclareItemSlot(layout, "RewardItem2", t);
}

// Accepts null and objects without a toggle, so RefreshBtn can pass its lookups straight in.
void SetToggle(platform::GameObject* obj, bool bOn) {
    if (!obj) return;
    if (auto* toggle = obj->GetComponent<platform::UIToggle>()) toggle->Set(bOn, false);
}

// The three groups a list shows its rows in: finished, open, claimed, each
// in table order.
struct Groups {
    // The pointers refer to table rows and do not own them; the groups live for one redraw.
    std::vector<const CTaskPoolExPair*> finished, open, claimed;
    // Puts rewards that can be claimed on top and claimed tasks at the bottom. With 5 finished, 2
    // and 3 open and 1 claimed the order is 5, 2, 3, 1.
    std::vector<const CTaskPoolExPair*> Ordered() const {
        std::vector<const CTaskPoolExPair*> rows = finished;
        rows.insert(rows.end(), open.begin(), open.end());
        rows.insert(rows.end(), claimed.begin(), claimed.end());
        return rows;
    }
};

}  // namespace

// The alert sprite has the same name under all three tabs and is told apart by its parent. The two
// row templates and the four gift widgets are added after the fixed part, because their children
// follow a shared pattern.
UIWindowLayout TaskPoolUI::Layout() {
    UIWindowLayout layout{"TaskPool",
                          {
                              {"TaskPool", K::Animated, "", ""},
                              {"Button_Close", K::Button, "", ""},
                              {"Toggle_Task", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Task", "", false},
                              {"Toggle_Day", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Day", "", false},
                              {"Toggle_Achievement", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Achievement", "", false},
                              {"ScrollView_TaskPool", K::ScrollView, "", ""},
                              {"Grid_TaskPool", K::Grid, "ScrollView_TaskPool", ""},
                              {"ScrollView_TaskPoolDay", K::ScrollView, "", ""},
                              {"Grid_TaskPoolDay", K::Grid, "ScrollView_TaskPoolDay", ""},
                              {"TaskScore", K::Object, "", ""},
                              {"Label_TaskScore", K::Label, "TaskScore", ""},
                              {"Slider_TaskScore", K::Slider, "TaskScore", ""},
                              {"Grid_TaskScore", K::Grid, "TaskScore", ""},
                              {"Label_NeedTimeInfo", K::Label, "", ""},
                          }};
    DeclareRow(layout, "TaskItem", "Grid_TaskPool");
    DeclareRow(layout, "TaskItemDay", "Grid_TaskPoolDay");
    for (const char* name : kScoreItems) {
        DeclareItemSlot(layout, name, "Grid_TaskScore");
        // The part names repeat in all four gift widgets, so the full path is needed as their
        // parent.
        const std::string path = std::string("Grid_TaskScore/") + name;
        for (const char* part : {"Item_Bg", "Sprite", "Sprite_FinishBg", "Sprite_Eff"})
            layout.widgets.push_back({part, K::Sprite, path, "", false});
    }
    return layout;
}

// InitData comes before InitHeroAnim, which returns early while m_TaskPoolUI is not set.
void TaskPoolLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    InitHeroAnim();
}

void TaskPoolLogic::InitHeroAnim() {
    if (!m_RootObj || !m_TaskPoolUI) return;
    m_pHeroAnim = &m_RootObj->GetOrAddComponent<HeroAnim>();
    platform::GameObject* body = activities::AnimatedBody(*m_RootObj, "TaskPool");
    // Ties the end of the body's closing clip to CloseTaskPool; without an animated body nothing
    // is wired.
    if (body) HeroAnim::WireClose(m_RootObj, *body, "CloseTaskPool", &HeroAnim::CloseTaskPool);
}

void TaskPoolLogic::PlayTaskPoolAnim(bool bForward) {
    // Set before the clip starts, and also when there is no body to play it on, so the flag
    // follows the request and not the animation.
    HeroData::GetInstance().m_bIsCloseTaskPool = !bForward;
    platform::GameObject* body = m_RootObj ? activities::AnimatedBody(*m_RootObj, "TaskPool") : nullptr;
    if (auto* play = body ? body->GetComponent<platform::UIPlayAnimation>() : nullptr)
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
}

// The widget set is created first because the click bindings, the templates and the gift widgets
// are all looked up in it.
void TaskPoolLogic::InitData() {
    if (!m_RootObj) return;
    m_TaskPoolUI = std::make_unique<TaskPoolUI>(*m_RootObj);
    // Skips a name that has no widget. The wrapper drops the clicked object, which the close
    // button and the tabs have no use for.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_TaskPoolUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Toggle_Task", [this] { Toggle_TaskOnCheckBoxChecked(); });
    bind("Toggle_Day", [this] { Toggle_DayOnCheckBoxChecked(); });
    bind("Toggle_Achievement", [this] { Toggle_AchievementOnCheckBoxChecked(); });
    // The templates stay hidden and serve as the source for clones; ShowRows turns a clone on once
    // it has its row.
    for (const char* templ : {"TaskItem", "TaskItemDay"})
        if (const auto obj = m_TaskPoolUI->Get(templ)) obj->SetActive(false);
    InitTaskScoreItem();
    // The window starts hidden, so the first drawing waits until it is shown.
    if (IsShow()) SetVisible(false);
}

void TaskPoolLogic::InitTaskScoreItem() {
    for (const char* name : kScoreItems) {
        const auto obj = m_TaskPoolUI->Get(name);
        if (!obj) continue;
        // Guards against a second controller on a widget that already has one.
        if (!obj->GetComponent<Icon_ScoreItemCtrl>()) Icon_ScoreItemCtrl::Attach(*obj);
        m_lstTaskScoreObj.push_back(obj);
        RegisterButton(
            *obj, [this](platform::GameObject& clicked) { ButtonScoreItemOnButtonClick(clicked); }, *this);
    }
}

// Hiding ends after the base call. Showing sets the tab before Refresh, which chooses the list by
// it, and updates the time last, which needs the window to count as shown.
void TaskPoolLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    if (const auto bar = Window<GameMainHomeLogic>()) bar->SetVisible(true);
    // Refresh draws no list for the achievement type, so a window opened with it would stay empty;
    // the daily tab takes its place.
    if (m_eCurTaskType == TaskType::eTaskType_Achievement) m_eCurTaskType = TaskType::eTaskType_Day;
    Refresh(true);
    UpDateTime();
}

// Stores the type before touching either window, because SetVisible and Refresh read it. For the
// achievement tab this window hides before the other one shows, and for the other two the
// achievement window hides first.
void TaskPoolLogic::SetCurShowType(eTaskPoolEx_TaskType type) {
    m_eCurTaskType = type;
    AchievementLogic* achievement = Window<AchievementLogic>();
    if (type == TaskType::eTaskType_Achievement) {
        SetVisible(false);
        if (achievement) achievement->SetVisible(true);
        return;
    }
    if (achievement) achievement->SetVisible(false);
    // Going from the main to the daily tab finds the window shown and just redraws it. Coming back
    // from the achievement window finds it hidden, and SetVisible then does the redraw itself, so
    // the list is not drawn twice.
    if (IsShow()) Refresh(true);
    else SetVisible(true);
}

// Tabs and scroll views are switched before the list is filled. The score is redrawn with the
// daily tab alone, since its panel is hidden on the main one. bReset is passed on to decide
// whether the list scrolls back.
void TaskPoolLogic::Refresh(bool bReset) {
    if (!m_TaskPoolUI) return;
    RefreshBtn();
    if (m_eCurTaskType == TaskType::eTaskType_Day) {
        RefreshQuestDay(bReset);
        RefreshTaskScore();
    } else if (m_eCurTaskType == TaskType::eTaskType_Main) {
        RefreshQuest(bReset);
    }
}

void TaskPoolLogic::UpDateTime() {
    if (IsShow()) ShowTime(LogicCommon::Instance().GetLeftTime_22());
}

void TaskPoolLogic::ShowTime(const std::string& strNextTime) {
    // The label is looked up only when the widget set exists, so a call before InitLogic does
    // nothing.
    if (auto* label = m_TaskPoolUI ? m_TaskPoolUI->Get<platform::UILabel>("Label_NeedTimeInfo") : nullptr)
        label->text = strNextTime;
}

void TaskPoolLogic::Button_CloseOnButtonClick() {
    // The close releases a completion still waiting for its answer.
    LogicCommonNet::IsLock(false);
    // Without the UI table there is no switch of windows, though the lock above has been released
    // by then.
    if (GameLogicManager::GetInstance().m_pAllUIDefines)
        GameLogicManager::GetInstance().m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
}

void TaskPoolLogic::ButtonScoreItemOnButtonClick(platform::GameObject& obj) {
    if (auto* gift = obj.GetComponent<Icon_ScoreItemCtrl>()) gift->ButtonScoreItemOnButtonClick();
}

// Shows the one scroll view that belongs to the current tab, and the score panel with the daily
// one. For the achievement type both lists are off.
void TaskPoolLogic::RefreshBtn() {
    const bool bMain = m_eCurTaskType == TaskType::eTaskType_Main;
    const bool bDay = m_eCurTaskType == TaskType::eTaskType_Day;
    if (const auto obj = m_TaskPoolUI->Get("ScrollView_TaskPool")) obj->SetActive(bMain);
    if (const auto obj = m_TaskPoolUI->Get("ScrollView_TaskPoolDay")) obj->SetActive(bDay);
    if (const auto obj = m_TaskPoolUI->Get("TaskScore")) obj->SetActive(bDay);
    SetToggle(m_TaskPoolUI->Get("Toggle_Task").get(), bMain);
    SetToggle(m_TaskPoolUI->Get("Toggle_Day").get(), bDay);
    const auto ach = m_TaskPoolUI->Get("Toggle_Achievement");
    SetToggle(ach.get(), false);
    // The achievement alert comes from the home bar and stays off without it. The alerts of the
    // other two tabs are set by their own list redraws, which know whether a row is finished.
    const auto bar = Window<GameMainHomeLogic>();
    UICommon::ShowAlert(ach.get(), bar && bar->GetShowTiShi(eShowTiShiType_Ach));
}

// Reuses the widgets of earlier redraws by position and clones the template just for what is
// lacking. After 5 rows, a redraw with 3 refills widgets 0 to 2 and hides 3 and 4, which stay in
// the list for later. The caller passes its own widget list, so main and daily rows never mix.
void TaskPoolLogic::ShowRows(const std::vector<const CTaskPoolExPair*>& rows, const char* templ, const char* grid,
                             const char* scroll, std::vector<std::weak_ptr<platform::GameObject>>& widgets,
                             bool bReset) {
    const auto gridObj = m_TaskPoolUI->Get(grid);
    const auto templObj = m_TaskPoolUI->Get(templ);
    size_t i = 0;
    for (const CTaskPoolExPair* row : rows) {
        // Null either past the end of the list or when the widget at this position has been
        // destroyed; both cases lead to a new clone.
        std::shared_ptr<platform::GameObject> widget = i < widgets.size() ? widgets[i].lock() : nullptr;
        if (!widget) {
            // Without a grid or template no clone can be made. The rows filled so far stay, and
            // the steps after the loop still run.
            if (!gridObj || !templObj) break;
            widget = platform::GameObject::Instantiate(*templObj);
            widget->transform().SetParent(&gridObj->transform());
            // The controller must be attached before the clicks are registered, because
            // RegisterRewardBtnClick looks it up on the row. Both happen once per clone, not on
            // reuse, so a click is not registered again with every redraw.
            TaskItemCtrl::Attach(*widget);
            RegisterRewardBtnClick(*widget);
            // A destroyed widget is replaced in its place, so that position i keeps standing for
            // row i.
            if (i < widgets.size()) widgets[i] = widget;
            else widgets.push_back(widget);
        }
        widget->name = std::to_string(row->m_nID);
        widget->SetActive(true);
        // The false leaves the goal text plain, without the finished or not-finished wording
        // around it.
        if (auto* ctrl = widget->GetComponent<TaskItemCtrl>()) ctrl->UpdateItemInfo(row, false);
        ++i;
    }
    // Continues from the row where filling stopped and hides the leftovers, which would otherwise
    // still show tasks of the last redraw.
    for (; i < widgets.size(); ++i)
        if (const auto widget = widgets[i].lock()) widget->SetActive(false);
    // Laid out after rows were shown and hidden, so that the grid arranges the final set.
    if (auto* g = gridObj ? gridObj->GetComponent<platform::UIGrid>() : nullptr) g->Reposition();
    // A redraw without bReset leaves the scroll position where the player had it.
    if (bReset) UICommon::ResetScrollViewPos(m_TaskPoolUI->Get<platform::UIScrollView>(scroll));
}

// The handlers capture the row's controller and not a task id. The controller is asked at click
// time, so a reused row claims the task it shows now.
void TaskPoolLogic::RegisterRewardBtnClick(platform::GameObject& row) {
    auto* ctrl = row.GetComponent<TaskItemCtrl>();
    if (!ctrl) return;
    if (platform::GameObject* button = ctrl->GetButton_RewardObj())
        RegisterButton(
            *button, [ctrl](platform::GameObject&) { ctrl->Button_RewardOnBtnClick(); }, *this);
    for (int32_t i = 0; i < 2; ++i)
        if (platform::GameObject* slot = ctrl->GetRewardObj(i))
            RegisterButton(
                *slot, [ctrl](platform::GameObject& clicked) { ctrl->RewardObjOnButtonClick(clicked); }, *this);
}

// Sorts the offered main tasks into claimed, finished and open and shows them in the order of
// Groups. Without a role or main hero it returns early and leaves the list and the alert as they
// were.
void TaskPoolLogic::RefreshQuest(bool bReset) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return;
    Groups groups;
    // The offered list carries the day rows as well; this list shows the
    // main ones.
    for (const CTaskPoolExPair* row :
         TableCommon::Instance().GetTaskPoolExList(true, TaskPoolData::GetOfferedLevel())) {
        if (!row->IsMainTask()) continue;
        // A reward counter id below 1 can never count as claimed, so such a row stays among the
        // finished or open ones. With a valid id, a count of 1 is enough.
        const bool bClaimed = row->m_nRewardValue >= 1 && PoolCount(row->m_nRewardValue) >= 1;
        bool bFinished = false;
        // Claimed wins over finished: a claimed task has usually reached its goal as well, and
        // must not light the alert again.
        if (!bClaimed) {
            // A map goal needs the first full exploration, and a missing record counts as open.
            // Otherwise the counter decides: 4 against a need of 5 is open, 5 is finished.
            if (row->m_nMapID > 0) {
                const auto map = role->GetMapInfoByID(row->m_nMapID);
                bFinished = map && map->m_bDoneFirstFullExplore;
            } else {
                bFinished = PoolCount(row->m_nTaskValue) >= row->m_nNeedCount;
            }
        }
        (bClaimed ? groups.claimed : bFinished ? groups.finished : groups.open).push_back(row);
    }
    ShowRows(groups.Ordered(), "TaskItem", "Grid_TaskPool", "ScrollView_TaskPool", m_lstQuestObj, bReset);
    // The alert means a reward is waiting; claimed rows do not count, as they are in another
    // group.
    const bool bHaveFinish = !groups.finished.empty();
    UICommon::ShowAlert(m_TaskPoolUI->Get("Toggle_Task").get(), bHaveFinish);
    // The achievement window gets the same answer for its own use, since this window is hidden
    // while that one is open.
    if (AchievementLogic* achievement = Window<AchievementLogic>()) achievement->m_bHaveFinishTask = bHaveFinish;
}

// The daily counterpart of RefreshQuest, with its own template, grid and widget list. It needs no
// check of the kind of row or of maps, as IsDoneTaskPair decides by the day counter.
void TaskPoolLogic::RefreshQuestDay(bool bReset) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return;
    Groups groups;
    for (const CTaskPoolExPair* row :
         TableCommon::Instance().GetTaskPoolExList(false, TaskPoolData::GetOfferedLevel())) {
        // The claim is tested first, so a finished task with its reward taken goes to the bottom.
        // Any count other than 0 marks it as taken.
        if (row->m_nRewardValue > 0 && DayCount(row->m_nRewardValue) != 0) groups.claimed.push_back(row);
        else if (TaskPoolData::IsDoneTaskPair(row)) groups.finished.push_back(row);
        else groups.open.push_back(row);
    }
    ShowRows(groups.Ordered(), "TaskItemDay", "Grid_TaskPoolDay", "ScrollView_TaskPoolDay", m_lstQuestDayObj, bReset);
    const bool bHaveFinish = !groups.finished.empty();
    UICommon::ShowAlert(m_TaskPoolUI->Get("Toggle_Day").get(), bHaveFinish);
    if (AchievementLogic* achievement = Window<AchievementLogic>()) achievement->m_bHaveFinishDay = bHaveFinish;
}

void TaskPoolLogic::RefreshTaskScore() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const int32_t nScore = role->GetTaskScore();
    if (auto* label = m_TaskPoolUI->Get<platform::UILabel>("Label_TaskScore")) label->text = std::to_string(nScore);
    // The slider is full at 100 points: 45 gives 0.45, 99 gives 0.99, and from 100 on it stays at
    // 1.
    if (auto* slider = m_TaskPoolUI->Get<platform::UISlider>("Slider_TaskScore"))
        slider->value = nScore > 99 ? 1.0f : static_cast<float>(nScore) / 100.0f;
    RefreshScoreItem();
}

// Matches the gift rows to the collected widgets by position and tells each one whether its score
// is reached and whether its gift has been taken.
void TaskPoolLogic::RefreshScoreItem() {
    const CMainRole* role = GameMain::MainRole();
    const CTaskScoreGiftTable* gifts = CTaskScoreGiftTable::Instance();
    // The check for an empty list is needed below: size() - 1 on an unsigned 0 would wrap round to
    // a huge index.
    if (!role || !gifts || m_lstTaskScoreObj.empty()) return;
    const int32_t nScore = role->GetTaskScore();
    size_t i = 0;
    for (const auto& pair : gifts->GetList()) {
        // More rows than widgets: the last widget takes each further row, so
        // it ends with the last one.
        const auto widget = m_lstTaskScoreObj[std::min(i, m_lstTaskScoreObj.size() - 1)].lock();
        // Advanced before the check, so a destroyed widget uses up its row and the later gifts
        // keep their places.
        ++i;
        if (!widget) continue;
        widget->SetActive(true);
        // Gift ids are passed on less one, so gift 1 asks for index 0 and gift 4 for index 3.
        if (auto* ctrl = widget->GetComponent<Icon_ScoreItemCtrl>())
            ctrl->UpdateItem(pair.get(), nScore >= pair->m_nNeedScore, role->IsFinishTaskScore(pair->m_nID - 1));
    }
    // Fewer rows than widgets: with 3 gifts and 4 widgets the last one is hidden, and the grid
    // then closes up around those left.
    for (; i < m_lstTaskScoreObj.size(); ++i)
        if (const auto widget = m_lstTaskScoreObj[i].lock()) widget->SetActive(false);
    if (auto* grid = m_TaskPoolUI->Get<platform::UIGrid>("Grid_TaskScore")) grid->Reposition();
}

}  // namespace tolvane
