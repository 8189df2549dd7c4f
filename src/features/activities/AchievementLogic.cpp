/*
 * Runs the achievement window: its tabs, the level panel with its rewards and the list of
 * achievement cells. InitLogic binds the widgets once, and each showing goes through SetVisible to
 * Refeash, which has AchievementData rebuild its lists before the cells are filled from them.
 * Level figures come from the main role and the level table instead. Cells of both grids are
 * pooled through weak references: they are reused by index, hidden when there are too many and
 * instantiated again when the object is gone. Claims are sent as requests, and nothing here
 * changes the counters itself.
 */
#include "features/activities/AchievementLogic.h"

#include <algorithm>
#include <string>

#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/AchievementData.h"
#include "features/activities/AchievementItemCtrl.h"
#include "features/activities/AchievementNet.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/TaskPoolData.h"
#include "features/activities/TaskPoolLogic.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "tables/CAchievementTables.h"
#include "tables/CItemTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;
using TaskType = eTaskPoolEx_TaskTypeScope;

// Passes over a null object or one without a UIToggle, so callers can hand in the result of a
// lookup unchecked.
void SetToggle(platform::GameObject* obj, bool bOn) {
    if (!obj) return;
    if (auto* toggle = obj->GetComponent<platform::UIToggle>()) toggle->Set(bOn, false);
}

}  // namespace

UIWindowLayout AchievementUI::Layout() {
    UIWindowLayout layout{"Achievement",
                          {
                              {"Achievement", K::Animated, "", ""},
                              {"Label_AchLevel", K::Label, "", ""},
                              {"Label_AchExp", K::Label, "", ""},
                              {"Label_AchMaxLevel", K::Label, "", ""},
                              {"Button_AchLvReward", K::Button, "", ""},
                              {"Button_Close", K::Button, "", ""},
                              {"Toggle_Task", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Task", "", false},
                              {"Toggle_Day", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Day", "", false},
                              {"Toggle_Achievement", K::Toggle, "", ""},
                              {UICommon::s_strAlert, K::Sprite, "Toggle_Achievement", "", false},
                              {"ScrollView_Level", K::ScrollView, "", ""},
                              {"Grid_AchLevelReward", K::Grid, "ScrollView_Level", ""},
                              {"ScrollView_Achievement", K::ScrollView, "", ""},
                              {"Grid_Achievement", K::Grid, "ScrollView_Achievement", ""},
                              NoClick({"AchievementItem", K::Object, "Grid_Achievement", "", false}),
                          }};
    DeclareItemSlot(layout, "LevelRewardInfo", "Grid_AchLevelReward", K::Button, false);
    // The slot's entry exists only after DeclareItemSlot, so the flag is set here by looking the
    // entry up by name. Each cell made from this template gets its own click handler in
    // RefreshAchLevelReward.
    for (UIWidgetDecl& decl : layout.widgets)
        if (decl.name == "LevelRewardInfo") decl.noClick = true;  // the level-reward cells' template
    // These names are the ones AchievementItemCtrl looks for among the cell's direct children; a
    // name changed here must change there too.
    const std::string cell = "AchievementItem";
    for (const char* label : {"Label_Name", "Label_Desc", "Label_Count"})
        layout.widgets.push_back({label, K::Label, cell, ""});
    layout.widgets.push_back({"Sprite_Icon", K::Sprite, cell, ""});
    layout.widgets.push_back({"Slider_Process", K::Slider, cell, ""});
    layout.widgets.push_back({"Button_Reward", K::Button, cell, ""});
    layout.widgets.push_back({"Sprite_FinishBg", K::Sprite, cell, ""});
    layout.widgets.push_back({"Sprite_NoComplete", K::Sprite, cell, ""});
    for (const char* slot : {"RewardItem1", "RewardItem2", "RewardItem3"}) DeclareItemSlot(layout, slot, cell);
    return layout;
}

void AchievementLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root object m_AchievementUI stays null, which is what Refeash tests before it
    // touches a widget.
    if (!m_RootObj) return;
    m_AchievementUI = std::make_unique<AchievementUI>(*m_RootObj);
    // A widget that is not found simply gets no handler. The click action is moved into the
    // registered callback, because bind's own parameter ends with the call.
    const auto bind = [this](const char* name, std::function<void()> onClick,
                             ButtonPress onPress = &Logic::OnBtnPress) {
        if (const auto obj = m_AchievementUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this, onPress);
    };
    // Both buttons sound as a window closing.
    bind(
        "Button_Close", [this] { Button_CloseOnButtonClick(); }, &Logic::OnBtnCloseWindowPress);
    bind(
        "Button_AchLvReward", [this] { TryReqAchLvReward(); }, &Logic::OnBtnCloseWindowPress);
    // Makes a click action for one tab. The type is captured by value, as the parameter is gone by
    // the time of the click, and the task pool window is looked up only then, so a window that is
    // absent now can still be found later.
    const auto tab = [](eTaskPoolEx_TaskType type) {
        return [type] {
            if (TaskPoolLogic* pool = Window<TaskPoolLogic>()) pool->SetCurShowType(type);
        };
    };
    bind("Toggle_Task", tab(TaskType::eTaskType_Main));
    bind("Toggle_Day", tab(TaskType::eTaskType_Day));
    bind("Toggle_Achievement", tab(TaskType::eTaskType_Achievement));
    InitHeroAnim();
    if (const auto templ = m_AchievementUI->Get("AchievementItem")) templ->SetActive(false);
}

void AchievementLogic::InitHeroAnim() {
    m_pHeroAnim = &m_RootObj->GetOrAddComponent<HeroAnim>();
    platform::GameObject* body = activities::AnimatedBody(*m_RootObj, "Achievement");
    if (body) HeroAnim::WireClose(m_RootObj, *body, "CloseAchievement", &HeroAnim::CloseAchievement);
}

// The flag is stored before the animation starts, and also when there is no animated body to play
// it. Opening plays forward and clears the flag; closing plays in reverse and sets it.
void AchievementLogic::PlayAchievementAnim(bool bForward) {
    HeroData::GetInstance().m_bIsCloseAchievement = !bForward;
    platform::GameObject* body = m_RootObj ? activities::AnimatedBody(*m_RootObj, "Achievement") : nullptr;
    if (auto* play = body ? body->GetComponent<platform::UIPlayAnimation>() : nullptr)
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
}

void AchievementLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    // Hiding needs no refresh. Showing asks for a full one, which also renews the tab alerts and
    // resets the list's scroll position.
    if (bVisable) Refeash(true);
}

void AchievementLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    if (const auto bar = Window<GameMainHomeLogic>()) bar->SetCurShowType(eMainHome_Game, true);
}

// Caches the three alert flags for RefreshBtn. The achievement flag is taken from the main home
// window and is false when that window is absent, so it is not worked out from the lists here.
void AchievementLogic::CheckShowTiShi() {
    TaskPoolData& pool = TaskPoolData::GetInstance();
    m_bHaveFinishTask = pool.IsHaveFinishTask();
    m_bHaveFinishDay = pool.IsHaveFinishTaskDay();
    const auto bar = Window<GameMainHomeLogic>();
    m_bHaveFinishAch = bar && bar->GetShowTiShi(eShowTiShiType_Ach);
}

void AchievementLogic::RefreshBtn() {
    const auto task = m_AchievementUI->Get("Toggle_Task");
    const auto day = m_AchievementUI->Get("Toggle_Day");
    const auto ach = m_AchievementUI->Get("Toggle_Achievement");
    // A tab click may have moved the selection, so each refresh puts it back on the achievement
    // tab, the one this window stands for.
    SetToggle(task.get(), false);
    SetToggle(day.get(), false);
    SetToggle(ach.get(), true);
    UICommon::ShowAlert(task.get(), m_bHaveFinishTask);
    UICommon::ShowAlert(day.get(), m_bHaveFinishDay);
    UICommon::ShowAlert(ach.get(), m_bHaveFinishAch);
}

// With bReset false the cached alert flags and the scroll position are kept, so a refresh while
// the player is reading does not move the list.
void AchievementLogic::Refeash(bool bReset) {
    if (!m_AchievementUI) return;
    if (bReset) CheckShowTiShi();
    if (const auto templ = m_AchievementUI->Get("AchievementItem")) templ->SetActive(false);
    if (!m_AchievementUI->Get("Grid_Achievement")) return;
    RefreshBtn();
    // Must come before RefreshAchItem, which reads the list rebuilt here.
    AchievementData::GetInstance().UpdateAchieve(false);
    RefreshAchLevel();
    RefreshAchItem(bReset);
}

// Shows the level up to which rewards are claimed, not the level reached. With L = 5, R = 3 and M
// = 10, the label says 3, the button is on and the grid shows the rewards of level 4. With L = R =
// 5 the button is off and the experience towards level 6 is shown.
void AchievementLogic::RefreshAchLevel() {
    const CMainRole* role = GameMain::MainRole();
    const CAchLevelTable* levels = CAchLevelTable::Instance();
    if (!role || !levels) return;
    const int32_t L = role->GetAchLevel();
    const int32_t R = role->GetAchRewardLevel();
    const int32_t M = levels->m_nMaxAchLevel;
    // A rewarded level ahead of the reached one counts only up to the reached one: L = 5 and R = 6
    // give 5. The second minimum keeps the shown level within the table's highest.
    const int32_t r = std::min(L, R);
    const int32_t n = std::min(r, M);
    bool bMax = r >= M;
    bool bButton = false;
    std::string strExp;
    platform::UILabel* exp = m_AchievementUI->Get<platform::UILabel>("Label_AchExp");
    if (exp) {
        exp->gameObject().SetActive(r < M);
        if (!bMax) {
            const CAchLevelPair* row = levels->GetAchLevelPair(n + 1);
            // A table without a row for the next level is treated as finished, even below M. The
            // text then falls back to the row of the current level.
            if (!row) {
                row = levels->GetAchLevelPair(n);
                bMax = true;
            }
            if (n < L) {
                // A level reward waits: the bar shows that level's need full.
                if (row) strExp = FormatComposite("({0}/{1})", {row->m_nNeedExp, row->m_nNeedExp});
                bButton = true;
            } else if (row) {
                // Experience beyond the need is cut off: 1200 with a need of 1000 reads
                // "(1000/1000)". The comparison is made in 64 bits so that the two values share
                // one type.
                strExp = FormatComposite("({0}/{1})",
                                         {std::min<int64_t>(role->GetAchExp(), row->m_nNeedExp), row->m_nNeedExp});
            }
        }
        exp->text = strExp;
    }
    if (auto* level = m_AchievementUI->Get<platform::UILabel>("Label_AchLevel"))
        level->text = FormatComposite(common_net::Text(eEnumType_SpeWeaponNameInfo), {n, strExp});
    if (const auto max = m_AchievementUI->Get("Label_AchMaxLevel")) max->SetActive(bMax);
    if (const auto button = m_AchievementUI->Get("Button_AchLvReward")) button->SetActive(bButton);
    RefreshAchLevelReward(n + 1, bMax);
}

// Hides the cells but keeps them in the list, so a later level can use them again.
void AchievementLogic::ClearAchRewardLeevl() {
    for (const auto& held : m_lstAchRewardObj)
        if (const auto cell = held.lock()) cell->SetActive(false);
    if (auto* grid = m_AchievementUI->Get<platform::UIGrid>("Grid_AchLevelReward")) grid->Reposition();
}

// Cell i shows reward i of the level's row. A missing table or row counts as no rewards, which
// hides each cell still alive.
void AchievementLogic::RefreshAchLevelReward(int32_t nLevel, bool bMaxLevel) {
    if (bMaxLevel) {
        ClearAchRewardLeevl();
        return;
    }
    const auto grid = m_AchievementUI->Get("Grid_AchLevelReward");
    const auto templ = m_AchievementUI->Get("LevelRewardInfo");
    if (!grid || !templ) return;
    templ->SetActive(false);
    const CAchLevelTable* levels = CAchLevelTable::Instance();
    const CAchLevelPair* row = levels ? levels->GetAchLevelPair(nLevel) : nullptr;
    const size_t nCount = row ? row->lstRewardItem.size() : 0;
    const CItemTable* items = CItemTable::Instance();
    for (size_t i = 0; i < nCount; ++i) {
        // The list does not keep cells alive, so lock gives null for one that was destroyed. A new
        // cell then takes the same index instead of being appended, which keeps index and reward
        // in step.
        std::shared_ptr<platform::GameObject> cell =
            i < m_lstAchRewardObj.size() ? m_lstAchRewardObj[i].lock() : nullptr;
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            // Registered once per cell, at its creation. The handler reads the name at the click,
            // so renaming a reused cell below is enough to redirect it.
            RegisterButton(
                *cell, [this](platform::GameObject& clicked) { Button_AchRewardItemOnBtnClick(clicked); }, *this);
            if (i < m_lstAchRewardObj.size()) m_lstAchRewardObj[i] = cell;
            else m_lstAchRewardObj.push_back(cell);
        }
        cell->SetActive(true);
        const CAchRewardItem& reward = row->lstRewardItem[i];
        cell->name = std::to_string(reward.nItemID);
        const CItemPair* item = items ? items->GetItemPair(reward.nItemID) : nullptr;
        if (item)
            UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(reward.nItemID), item->GetFirstQuality(),
                                      reward.nItemCnt);
        else UICommon::ClearItemIcon(cell.get(), false, false);
    }
    // Going from 5 rewards to 3 hides the cells at indices 3 and 4.
    for (size_t i = nCount; i < m_lstAchRewardObj.size(); ++i)
        if (const auto cell = m_lstAchRewardObj[i].lock()) cell->SetActive(false);
    // Comes last, once it is settled which cells are active.
    if (auto* g = grid->GetComponent<platform::UIGrid>()) g->Reposition();
}

void AchievementLogic::Button_AchRewardItemOnBtnClick(platform::GameObject& obj) {
    // The cell is named after the item it shows.
    const int32_t nItemID = ParseInt32OrZero(obj.name);
    // A name that is no number parses to 0 and opens nothing.
    if (nItemID <= 0) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
}

void AchievementLogic::TryReqAchLvReward() {
    const CMainRole* role = GameMain::MainRole();
    const CAchLevelTable* levels = CAchLevelTable::Instance();
    if (!role) return;
    const int32_t R = role->GetAchRewardLevel();
    // Without a level table the highest level counts as 0, so a rewarded level of 0 or more ends
    // here with the tip. Below the highest level, R = L = 4 sends nothing and shows no tip.
    if (R >= (levels ? levels->m_nMaxAchLevel : 0)) {
        common_net::ShowTip(eEnumType_GetRewardEnd);
        return;
    }
    // The request names the levels already rewarded, not the one claimed.
    if (R < role->GetAchLevel()) AchievementNet::Instance().ReqAchLevelReward(R);
}

// Matches cells to rows by position, so after a claim a cell may show another achievement than
// before. UpdateItemInfo therefore runs for reused and new cells alike.
void AchievementLogic::RefreshAchItem(bool bReset) {
    const auto grid = m_AchievementUI->Get("Grid_Achievement");
    const auto templ = m_AchievementUI->Get("AchievementItem");
    const auto& rows = AchievementData::GetInstance().m_vecAllInfo;
    size_t i = 0;
    for (const CAchievementPair* row : rows) {
        std::shared_ptr<platform::GameObject> cell = i < m_lstAchieveObj.size() ? m_lstAchieveObj[i].lock() : nullptr;
        if (cell) {
            cell->SetActive(true);
        } else {
            // Without a template or grid no cell can be made. The loop stops with i at this row,
            // and the hiding loop below starts from there.
            if (!templ || !grid) break;
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            cell->name = std::to_string(row->m_nID);
            cell->SetActive(true);
            AchievementItemCtrl& ctrl = AchievementItemCtrl::Attach(*cell);
            // The handler refers to the control on its own cell, and it is registered only at
            // creation; registering it again on reuse is not needed.
            if (platform::GameObject* button = ctrl.GetButton_RewardObj())
                RegisterButton(
                    *button, [&ctrl](platform::GameObject& clicked) { ctrl.Button_RewardOnBtnClick(clicked); }, *this);
            if (i < m_lstAchieveObj.size()) m_lstAchieveObj[i] = cell;
            else m_lstAchieveObj.push_back(cell);
        }
        if (auto* ctrl = cell->GetComponent<AchievementItemCtrl>()) ctrl->UpdateItemInfo(row);
        ++i;
    }
    // Cells past the last row are left over from a longer list and would otherwise keep showing
    // old rows.
    for (; i < m_lstAchieveObj.size(); ++i)
        if (const auto cell = m_lstAchieveObj[i].lock()) cell->SetActive(false);
    if (bReset) UICommon::ResetScrollViewPos(m_AchievementUI->Get<platform::UIScrollView>("ScrollView_Achievement"));
    if (auto* g = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) g->Reposition();
}

}  // namespace tolvane
