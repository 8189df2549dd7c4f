/*
 * Runs the gym window, where heroes train on wooden stakes. A click either changes m_eShowType and
 * redraws through Refresh, or enters a Try method that checks the rules and sends an operation
 * through GymNet. Stake data is read from GameHeroMgr at each draw; the window itself keeps the
 * view, the chosen stake, hero and trick, and a copy of the trick list. InitData has to build
 * m_GymUI first, because widget lookups go through it. List cells are held weakly and reused by
 * position.
 */
#include "features/activities/GymLogic.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "character/CWSInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "creatures/CHeroMonster.h"
#include "features/activities/ActivityWidgets.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/GymNet.h"
#include "features/activities/WoodenStakeCtrl.h"
#include "features/exploration/GuideData.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CTrickTables.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

using activities::Item;
using activities::SetActive;
using activities::SetText;
using common_net::ShowTip;
using common_net::Text;

namespace {

using K = UIWidgetKind;

// Loops index this by stake slot up to kWoodenStakeSlots, so it needs at least that many names.
// Slots count from 0 and names from 1: slot 0 is obj_WStake1.
constexpr const char* kStakes[] = {"obj_WStake1", "obj_WStake2", "obj_WStake3", "obj_WStake4", "obj_WStake5"};

// Null means no table or no row for the level. RefreshLvUp depends on this: a null row for the
// next level tells it there is nothing further to show.
const CWoodenStakePair* StakeRow(int32_t nLevel) {
    const CWoodenStakeTable* table = CWoodenStakeTable::Instance();
    return table ? table->GetWoodenStakePair(nLevel) : nullptr;
}

// Gives 0 without a main role or main hero, so callers can compare levels without a null test of
// their own.
int32_t MainHeroLevel() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->GetMainHero() ? role->GetMainHero()->GetLevel() : 0;
}

// The first stake with a hero unit, or -1.
int32_t FirstTrainingStake() {
    // Callers here test only the sign of the result, as a check that at least one stake has a
    // hero.
    const GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i)
        if (const CWSInfo* slot = heroes.GetWSData(i); slot && slot->n64HeroOnlyID > 0) return i;
    return -1;
}

// The small stakes and the large one share this part list. Each part is placed under its stake's
// own name, which keeps the equal part names of different stakes apart.
void DeclareStake(UIWindowLayout& layout, const char* name) {
    const std::string s = name;
    layout.widgets.push_back({name, K::Button, "", ""});
    layout.widgets.push_back({"Sprite_BtnBg", K::Sprite, s, ""});
    layout.widgets.push_back({"obj_model_hero", K::Object, s, ""});
    layout.widgets.push_back({"obj_model_wstake", K::Object, s, ""});
    layout.widgets.push_back({"Label_WSLv", K::Label, s, ""});
    layout.widgets.push_back({"Button_WaitTeach", K::Button, s, "", false});
    // The add mark shows a free or unlockable stake; the stake itself takes
    // the click.
    layout.widgets.push_back(NoClick({"Button_Add", K::Button, s, ""}));
    // Parents can be paths: for obj_WStake1 the alert mark belongs to obj_WStake1/Button_Add, not
    // to the stake directly.
    layout.widgets.push_back({UICommon::s_strAlert, K::Sprite, s + "/Button_Add", "", false});
    layout.widgets.push_back({"Sprite_WaitTeach", K::Sprite, s, "", false});
    layout.widgets.push_back({"Label_Time", K::Label, s, ""});
}

}  // namespace

// The names have to match those used by InitData and the drawing methods. A lookup that finds no
// widget is skipped silently there, so a misspelt name shows up as a dead button or an unchanged
// label.
UIWindowLayout GymUI::Layout() {
    UIWindowLayout layout{"Gym", {}};
    auto& w = layout.widgets;
    w.push_back({"MainInfo", K::Object, "", ""});
    for (const char* name : {"Button_Close", "Button_TrickBag", "Button_Speed", "Button_GetAll"})
        w.push_back({name, K::Button, "", ""});
    w.push_back({UICommon::s_strAlert, K::Sprite, "Button_Speed", "", false});
    w.push_back({"Label", K::Label, "", ""});
    for (const char* name : kStakes) DeclareStake(layout, name);
    w.push_back({"WoodenStakeInfo", K::Object, "", ""});
    DeclareStake(layout, "WoodenStake");
    // These two act as tabs of the stake view: the first opens the training part, the second the
    // level-up part.
    for (const char* name : {"Toggle_LianWu", "Toggle_Wood"}) w.push_back({name, K::Toggle, "WoodenStakeInfo", ""});
    w.push_back({"Button_CloseWS", K::Button, "WoodenStakeInfo", ""});
    w.push_back({"WoodenInfo", K::Object, "WoodenStakeInfo", ""});
    w.push_back({"Grid_Hero", K::Grid, "WoodenInfo", ""});
    // Template of the hero list: RefreshHeroLst hides it and clones it for each cell it needs.
    w.push_back(NoClick({"HeroInfo", K::Button, "Grid_Hero", "", false}));
    HeroInfoBigCtrl::DeclareParts(w, "Grid_Hero/HeroInfo");
    for (const char* name : {"Button_Start", "Button_Stop"}) w.push_back({name, K::Button, "WoodenInfo", ""});
    for (const char* name : {"Label_SingleExp", "Label_SingleTrick", "Label_SumExp", "Label_SumTrick",
                             "Label_IdleMaxTime", "Label_IdleTime", "Label_GuideTime"})
        w.push_back({name, K::Label, "WoodenInfo", ""});
    w.push_back({"WSLvUpInfo", K::Object, "WoodenStakeInfo", ""});
    for (const char* name : {"Label_CurLV", "Label_CurExpAdd", "Label_CurSuperTime", "Label_NextLv", "Label_NextExpAdd",
                             "Label_NextSuperTime"})
        w.push_back({name, K::Label, "WSLvUpInfo", ""});
    w.push_back({"Grid_NeedItem", K::Grid, "WSLvUpInfo", ""});
    // The material cells' template.
    DeclareItemSlot(layout, NoClick({"NeedItem", K::Button, "Grid_NeedItem", "", false}));
    // RefreshLvUp finds this label as a direct child of the cell, so it can't be moved deeper.
    w.push_back({"Label_Need", K::Label, "Grid_NeedItem/NeedItem", ""});
    w.push_back({"Button_ReqLvUp", K::Button, "WSLvUpInfo", ""});
    w.push_back({"Panel_TrickBag", K::Object, "", ""});
    w.push_back({"Grid_TrickSelect", K::Grid, "Panel_TrickBag", ""});
    w.push_back(NoClick({"TrickInfo", K::Button, "Grid_TrickSelect", "", false}));
    // A teaching cell is a skill cell with its parts.
    HeroDetailSkillInfoCtrl::DeclareParts(w, "Grid_TrickSelect/TrickInfo");
    w.push_back({"Label_BagSize", K::Label, "Panel_TrickBag", ""});
    for (const char* name : {"Button_ReqRewardAll", "Button_CloseTrickBag"})
        w.push_back({name, K::Button, "Panel_TrickBag", ""});
    w.push_back({"Panel_QuickGet", K::Object, "", ""});
    for (const char* name : {"Label_Message", "Label_QuickCount", "Label_ResetTime", "Label_NeedMoney"})
        w.push_back({name, K::Label, "Panel_QuickGet", ""});
    for (const char* name : {"Button_QuickGet", "Button_CloseQuick"})
        w.push_back({name, K::Button, "Panel_QuickGet", ""});
    w.push_back({"Panel_GymGuide", K::Object, "", ""});
    w.push_back({"Label_GymGuideDeac", K::Label, "Panel_GymGuide", ""});
    for (const char* name : {"Button_GymGuide", "Button_CloseGymGuide"})
        w.push_back({name, K::Button, "Panel_GymGuide", ""});
    return layout;
}

// ---- set-up ---------------------------------------------------------------------------

void GymLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// Without a root object nothing is built, and the drawing methods then do nothing because m_GymUI
// stays null. The order matters: m_GymUI first, then the button bindings and stakes that look
// widgets up in it.
void GymLogic::InitData() {
    if (!m_RootObj) return;
    m_GymUI = std::make_unique<GymUI>(*m_RootObj);
    // Skips names without a widget. The action is moved into the button's own handler because it
    // has to outlive this call.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_GymUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_Speed", [this] { SetShowType(eGST_QuickGet, true); });
    bind("Button_GetAll", [this] { TryGetAll(true); });
    bind("Button_TrickBag", [this] { SetShowType(eGST_TrickBag, true); });
    bind("Button_Start", [this] { TryStartWS(); });
    bind("Button_Stop", [this] { TryStopWS(); });
    // The index is captured by value, so each button keeps its own slot. ShowWoonderStake comes
    // first because it selects the slot the single view draws; for a locked stake the view stays
    // as it is.
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i)
        bind(kStakes[i], [this, i] {
            if (ShowWoonderStake(i)) SetShowType(eGST_Single, true);
        });
    bind("Button_ReqLvUp", [this] { TryLvUpWS(); });
    bind("Button_ReqRewardAll", [this] { TryGetAll(false); });
    // These return to the main view but leave the chosen stake, hero and trick as they are, unlike
    // Button_Close on the stake view.
    for (const char* name : {"Button_CloseTrickBag", "Button_CloseQuick", "Button_CloseWS"})
        bind(name, [this] { SetShowType(eGST_Main, false); });
    bind("Button_QuickGet", [this] { TryQuickGet(); });
    // Switching tabs passes false, so the hero list keeps its scroll position.
    bind("Toggle_LianWu", [this] { SetShowType(eGST_Single, false); });
    bind("Toggle_Wood", [this] { SetShowType(eGST_LvUp, false); });
    bind("Button_GymGuide", [this] { TryGymGuide(); });
    bind("Button_CloseGymGuide", [this] { ShowGymGuide(false); });
    InitWoodenStake();
    ShowGymGuide(false);
}

// Called at set-up and again at each showing. The flag makes later calls return at once, and it
// stays unset while m_GymUI is missing, so a later call can still do the work.
void GymLogic::InitWoodenStake() {
    if (m_bInitWS || !m_GymUI) return;
    m_bInitWS = true;
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i) {
        const auto obj = m_GymUI->Get(kStakes[i]);
        if (!obj || obj->GetComponent<WoodenStakeCtrl>()) continue;
        WoodenStakeCtrl& ctrl = WoodenStakeCtrl::Attach(*obj);
        // The first argument counts from 1: slot 0 passes 1 and slot 4 passes 5. The second is
        // false for the small stakes and true for the large one.
        ctrl.InitWoodenStakeModel(i + 1, false);
        // Listeners add up, so each button is wired once, when its widget
        // gets its controller.
        if (platform::GameObject* teach = ctrl.GetButton_WaitTeach())
            RegisterButton(
                *teach,
                [this, i](platform::GameObject&) {
                    // The slot has to be selected before the guide opens, since its text and its
                    // request both use the selected slot.
                    if (ShowWoonderStake(i)) ShowGymGuide(true);
                },
                *this);
    }
    const auto big = m_GymUI->Get("WoodenStake");
    if (!big || big->GetComponent<WoodenStakeCtrl>()) return;
    WoodenStakeCtrl& ctrl = WoodenStakeCtrl::Attach(*big);
    // The 1 is only a starting value; RefreshSingle later gives the controller the slot, level and
    // hero to show.
    ctrl.InitWoodenStakeModel(1, true);
    // The large stake's click does nothing but its press sounds; its teach
    // button offers the teaching of the stake it was last drawn for.
    RegisterButton(
        *big, [](platform::GameObject&) {}, *this);
    if (platform::GameObject* teach = ctrl.GetButton_WaitTeach())
        RegisterButton(
            *teach,
            [this](platform::GameObject&) {
                // The slot is read at the moment of the click and not captured, because this one
                // widget is redrawn for different stakes.
                const auto* drawn = m_GymUI ? m_GymUI->Get<WoodenStakeCtrl>("WoodenStake") : nullptr;
                if (drawn && ShowWoonderStake(drawn->m_nWSIndex)) ShowGymGuide(true);
            },
            *this);
}

// Hiding only runs the base step. Showing switches the main camera off, asks for fresh data and
// starts from the main view with nothing chosen, whatever was open before.
void GymLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    GameMain::GetInstance().UpdateGameMainCamera(false);
    InitWoodenStake();
    // The request doesn't hold up the drawing: the Refresh below shows the stake data held at this
    // moment.
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_ReqData, -1, 0);
    m_eShowType = eGST_Main;
    m_nSelWStakeIndex = -1;
    m_lSelHeroOnlyID = 0;
    m_nSelTrickID = 0;
    Refresh(false);
}

// Time counts only while the window is shown. When the interval is reached the sum restarts from
// zero, so any excess is dropped and not carried into the next round.
void GymLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!IsShow()) return;
    m_fSumTime += fDTime;
    if (m_fSumTime < kCalcInterval) return;
    // The count starts again whether or not anything was sent.
    m_fSumTime = 0.0f;
    ReqCallReward();
}

void GymLogic::ReqCallReward() {
    // Operations that concern no single stake pass -1 as the slot. With all stakes empty there is
    // nothing to calculate and no request goes out.
    if (FirstTrainingStake() >= 0) GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_ReqCalc, -1, 0);
}

// Works in two steps: from the training or level-up view it goes back to the main view, and from
// any other view it closes the window.
void GymLogic::Button_CloseOnButtonClick() {
    if (m_eShowType == eGST_Single || m_eShowType == eGST_LvUp) {
        m_eShowType = eGST_Main;
        m_nSelWStakeIndex = -1;
        m_lSelHeroOnlyID = 0;
        m_nSelTrickID = 0;
        Refresh(false);
        return;
    }
    // Cleared so that the next opening waits a full interval before its first calculation request.
    m_fSumTime = 0.0f;
    SetVisible(false);
    if (const auto home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_Game, true);
    // Undoes the camera switch made when the window was shown; leaving it out would keep the main
    // camera in its gym setting.
    GameMain::GetInstance().UpdateGameMainCamera(true);
}

// Only the small stakes are placed again here; the large stake isn't touched.
void GymLogic::UpdatePos() {
    if (!m_GymUI) return;
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i)
        if (auto* ctrl = m_GymUI->Get<WoodenStakeCtrl>(kStakes[i])) ctrl->UpdateWSPos(i);
}

// The view is stored before drawing because Refresh chooses panels by it. What bReset does depends
// on the view: the hero list scrolls back to its start, and the trick bag takes a new copy of its
// contents.
void GymLogic::SetShowType(eGymShowType eType, bool bReset) {
    m_eShowType = eType;
    Refresh(bReset);
}

// Without bUpdate the screen keeps its old picture until the next draw. The copied trick list
// isn't emptied here; it is replaced when the bag is next drawn with a reset.
void GymLogic::ClearData(bool bUpdate) {
    m_eShowType = eGST_Main;
    m_nSelWStakeIndex = -1;
    m_lSelHeroOnlyID = 0;
    m_nSelTrickID = 0;
    if (bUpdate) Refresh(false);
}

// ---- the idle look --------------------------------------------------------------------

void GymLogic::UpdateGymHeroIdleState() {
    // Runs on each UpDateTime that finds the window shown, so a hero's look changes soon after its
    // idle time runs out.
    const GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    const GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    for (int32_t nIndex = 0; nIndex < GameHeroMgr::kWoodenStakeSlots; ++nIndex) {
        const CWSInfo* stake = heroes.GetWSData(nIndex);
        if (!stake || stake->n64HeroOnlyID <= 0) continue;
        // The stake's model is registered under the hero unit's id.
        const auto model =
            std::dynamic_pointer_cast<CHeroMonster>(monsters.Get(static_cast<uint64_t>(stake->n64HeroOnlyID)));
        // The model may be absent or of another type, and the cast then gives null. The strained
        // look holds while idle time is left and ends at zero.
        if (model) model->IsStrain(stake->GetIdleLeftTime() > 0);
    }
}

// ---- rules ----------------------------------------------------------------------------

const CWSInfo* GymLogic::SelectedSlot() const { return GameHeroMgr::GetInstance().GetWSData(m_nSelWStakeIndex); }

// Despite its name this draws nothing: it selects the slot if the main hero's level allows it and
// tells the caller whether to go on. On refusal the earlier selection stays.
bool GymLogic::ShowWoonderStake(int32_t nIndex) {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return false;
    // The level is asked for by number from 1. For slot 2 it asks for number 3; if that gives 30
    // and the main hero is level 29, the tip names 30 and the result is false.
    const int32_t nNeed = CommonXML::Instance().GetFightHeroLevel(nIndex + 1);
    if (MainHeroLevel() < nNeed) {
        ShowTip(FormatComposite(Text(eEnumType_OpenExpLevelInfo), {nNeed}));
        return false;
    }
    m_nSelWStakeIndex = nIndex;
    return true;
}

void GymLogic::ClickHeroCtrl(int64_t lHeroOnlyID) {
    // Has to be worked out before the next line overwrites the old choice.
    const bool bFirst = m_lSelHeroOnlyID <= 0 && lHeroOnlyID > 0;
    m_lSelHeroOnlyID = lHeroOnlyID;
    // The frame moves to the chosen cell.
    const std::string strName = std::to_string(lHeroOnlyID);
    // Cells are matched by name, which RefreshHeroLst sets to the unit's id. Every living cell is
    // visited, so the frame also leaves the cell chosen before.
    for (const auto& held : m_mapShowHero)
        if (const auto cell = held.lock())
            if (auto* ctrl = cell->GetComponent<HeroInfoBigCtrl>()) ctrl->SetCurSelect(cell->name == strName);
    // Only the first choice changes what the detail view offers.
    if (bFirst) Refresh(false);
}

// The stake itself isn't changed here. An occupied stake is reported before the chosen hero is
// looked at, so that tip wins when both checks would fail.
void GymLogic::TryStartWS() {
    const CWSInfo* slot = SelectedSlot();
    if (!slot) return;
    if (slot->n64HeroOnlyID > 0) {
        ShowTip(eEnumType_WSErrTip2);
        return;
    }
    // No tip is needed: RefreshSingle hides the start button while no hero is chosen.
    if (m_lSelHeroOnlyID <= 0) return;
    // A hero can train on one stake at a time, so one already placed on any stake is refused.
    if (GameHeroMgr::GetInstance().IsInWoondonStake(m_lSelHeroOnlyID)) {
        ShowTip(eEnumType_WSErrTip1);
        return;
    }
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_Start, m_nSelWStakeIndex, m_lSelHeroOnlyID);
}

void GymLogic::TryStopWS() {
    const CWSInfo* slot = SelectedSlot();
    CMainRole* role = GameMain::MainRole();
    if (!slot || slot->n64HeroOnlyID <= 0 || !role) return;
    // One free bag place is asked for per different item, not per piece: entries of 3 and 2 pieces
    // of item 101 and 1 piece of item 205 make two ids, so two places.
    std::unordered_set<int32_t> ids;  // only counted
    for (const auto& entry : slot->vWsBag)
        if (entry && entry->GetItemID() > 0 && entry->GetItemCnt() > 0) ids.insert(entry->GetItemID());
    // With nothing to hand over the room check is skipped, so a full bag doesn't keep the hero on
    // the stake.
    if (!ids.empty() && !role->HaveNullBagCount(static_cast<int32_t>(ids.size()))) return;
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_Stop, m_nSelWStakeIndex, 0);
}

void GymLogic::TryLvUpWS() {
    const CWSInfo* slot = SelectedSlot();
    CMainRole* role = GameMain::MainRole();
    const CWoodenStakeTable* table = CWoodenStakeTable::Instance();
    if (!slot || !role || !table) return;
    // Checked before the costs, so a stake at its highest level gets its own tip and not one about
    // materials.
    if (table->IsMax(slot->nLevel)) {
        ShowTip(eEnumType_MaxLevel);
        return;
    }
    const CWoodenStakePair* row = table->GetWoodenStakePair(slot->nLevel);
    if (!row) return;
    // The current level's row holds the price of the step to the next level. The loop ends at the
    // first material that is short and names just that one: with 10 needed and 4 held, the tip
    // says 6.
    for (const auto& [nItemID, nNeed] : row->m_dicLvUpNeed) {
        const int64_t nHeld = role->GetItemCount(nItemID);
        if (nHeld >= nNeed) continue;
        if (const CItemPair* item = Item(nItemID))
            ShowTip(FormatComposite(Text(eEnumType_NoPackItem), {item->m_strName, nNeed - nHeld}));
        // Returns even when the item has no table row, in which case no tip appears but the
        // request is still held back.
        return;
    }
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_LvUp, m_nSelWStakeIndex, 0);
}

// True collects the experience, false the tricks. Only the trick path changes the view, since its
// button sits in the bag panel that should close afterwards.
void GymLogic::TryGetAll(bool bExp) {
    if (FirstTrainingStake() < 0) {
        ShowTip(eEnumType_WSErrTip3);
        return;
    }
    if (bExp) {
        // Less than one point of experience sends nothing and shows no tip.
        if (GameHeroMgr::GetInstance().GetWSSumIdleExp() < 1) return;
        GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_GetAll, -1, 0);
        return;
    }
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_GetAllTrick, -1, 0);
    SetShowType(eGST_Main, false);
}

// The configured count, plus a bonus while the linked card is running: a base of 3 and a bonus of
// 2 give 5 with the card and 3 without. A missing card row or role leaves the base.
int32_t GymLogic::GetMaxQuickGetCount() {
    const SWStakeCfg& cfg = CommonXML::Instance().m_sWStakeCfg;
    int32_t nCount = cfg.nQuickCnt;
    const CDiamondTable* cards = CDiamondTable::Instance();
    const CDiamondPair* card = cards ? cards->GetDiamondPair(cfg.nMCardAddQuickID) : nullptr;
    const CMainRole* role = GameMain::MainRole();
    if (card && role && role->IsInMonthCardTime(card->m_nCradTimeID)) nCount += cfg.nMCardAddQuickCnt;
    return nCount;
}

// The price row is keyed by the uses already made today: the first use reads row 0, and after two
// uses the next reads row 2. Null when there is no table or no such row.
const CRefreshConsumePair* GymLogic::QuickCostRow() {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    return table ? table->GetRefreshConsumePair(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_WSQuickCnt))
                 : nullptr;
}

void GymLogic::TryQuickGet() {
    // Comes before the checks, so during a guide the panel closes even if the request is then
    // refused.
    if (GuideData::GetInstance().IsGuiding()) SetShowType(eGST_Main, false);
    if (FirstTrainingStake() < 0) {
        ShowTip(eEnumType_WSErrTip3);
        return;
    }
    // Can fall below zero when the allowed count shrinks after uses were made; the test below
    // treats that like none left.
    const int32_t nLeft = GetMaxQuickGetCount() - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_WSQuickCnt);
    const CRefreshConsumePair* row = QuickCostRow();
    // A price of 0 is free, and a negative one means this use can't be bought.
    if (nLeft > 0 && row && row->m_nWSQuick >= 0) {
        const CMainRole* role = GameMain::MainRole();
        const int32_t nSliver = role ? role->GetSliver() : 0;
        if (row->m_nWSQuick > 0 && nSliver < row->m_nWSQuick) {
            // The tip names the missing amount: a price of 50 with 20 held shows 30.
            ShowTip(FormatComposite("{0}*{1}", {Text(eEnumType_notsliver), row->m_nWSQuick - nSliver}));
            return;
        }
        // Neither the money nor the use count is changed here.
        GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_QuickGet, -1, 0);
        return;
    }
    // Reached when the uses are spent, when no price row exists or when its price is negative.
    ShowTip(eEnumType_TodayNotCount);
}

// An empty result is a signal and not just missing text: ShowGymGuide keeps the panel closed on
// it. It comes back when no stake is selected, the stake has no hero or the hero can't be found.
std::string GymLogic::GymGuideText() const {
    const CWSInfo* slot = SelectedSlot();
    if (!slot || slot->n64HeroOnlyID <= 0) return std::string();
    const auto hero = GameHeroMgr::GetInstance().FindHero(slot->n64HeroOnlyID, false);
    if (!hero) return std::string();
    std::string strName;
    // The main hero goes by the role's own name; other heroes take theirs from the hero table.
    if (hero->IsMainHero()) {
        if (const CMainRole* role = GameMain::MainRole()) strName = role->Name();
    } else if (const CHeroTable* heroes = CHeroTable::Instance()) {
        if (const CHeroPair* row = heroes->GetHeroPair(hero->ID())) strName = row->m_strName;
    }
    const CWoodenStakePair* row = StakeRow(slot->nLevel);
    return FormatComposite(Text(eEnumType_GymGuideDesc),
                           {strName, row ? row->m_nTeachExpAdd : 0, row ? row->m_nTeachTime : 0});
}

// Asking to show can still hide the panel, when the selected stake has nobody to teach. Whether
// teaching is due isn't tested here but in TryGymGuide, at the moment of sending.
void GymLogic::ShowGymGuide(bool bShow) {
    const auto panel = m_GymUI ? m_GymUI->Get("Panel_GymGuide") : nullptr;
    if (!panel) return;
    const std::string strText = bShow ? GymGuideText() : std::string();
    if (strText.empty()) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    SetText("Label_GymGuideDeac", strText);
}

// The slot is checked again because its hero or its teaching state may have changed while the
// panel was open. The panel closes right after sending, without waiting for the answer.
void GymLogic::TryGymGuide() {
    const CWSInfo* slot = SelectedSlot();
    if (!slot || slot->n64HeroOnlyID <= 0 || !slot->bWaitTeach) return;
    GymNet::Instance().ReqWSOpe(eWSOpeType::eWSOT_Teach, m_nSelWStakeIndex, slot->n64HeroOnlyID);
    ShowGymGuide(false);
}

// Without a hero the level 1 experience row is used, and without a slot the level 1 stake row.
// With 20 from the hero's level, 5 from the stake, a stake bonus of 10 and 2 from the hero's
// state, the text starts with (25 +12%). The percentage is shown beside the base and not applied
// to it.
std::string GymLogic::GetExpRateText(const CWSInfo* pSlot) {
    const CWoodenStakePair* row = StakeRow(pSlot ? pSlot->nLevel : 1);
    const auto hero =
        pSlot && pSlot->n64HeroOnlyID > 0 ? GameHeroMgr::GetInstance().FindHero(pSlot->n64HeroOnlyID, false) : nullptr;
    const CExp_HeroTable* exps = CExp_HeroTable::Instance();
    const CExp_HeroPair* expRow = exps ? exps->GetExp_HeroPair(hero ? hero->GetLevel() : 1) : nullptr;
    const int32_t nBase = (expRow ? expRow->m_nWoodExp : 0) + (row ? row->m_nBaseExp : 0);
    int32_t nAdd = row ? row->m_nExpAdd : 0;
    if (hero && hero->GetStateLevel() > 0) {
        const CHeroStateTable* states = CHeroStateTable::Instance();
        const CHeroStatePair* state = states ? states->GetHeroStatePair(hero->GetStateLevel()) : nullptr;
        // A tenth of a percent per point, truncated: 25 adds 2.
        if (state && state->m_nAddPilingExpPer > 0)
            nAdd += static_cast<int32_t>(static_cast<float>(state->m_nAddPilingExpPer) / 10.0f);
    }
    return FormatComposite("({0} +{1}%)/{2}", {nBase, nAdd, Text(eEnumType_MinuteInfo)});
}

// Hours don't roll over into days: 90061 seconds give 25:01:01. Each part has at least two digits,
// so zero reads 00:00:00.
std::string GymLogic::IdleTimeText(int64_t nSeconds) {
    return FormatComposite("{0:d2}:{1:d2}:{2:d2}", {nSeconds / 3600, nSeconds % 3600 / 60, nSeconds % 60});
}

// ---- drawing --------------------------------------------------------------------------

void GymLogic::SetText(const char* name, const std::string& strText) {
    // Inside the class's methods this member and SetActive hide the imported functions of the same
    // names. A missing label is skipped.
    if (auto* label = m_GymUI ? m_GymUI->Get<platform::UILabel>(name) : nullptr) label->text = strText;
}

void GymLogic::SetActive(const char* name, bool bShow) {
    if (const auto obj = m_GymUI ? m_GymUI->Get(name) : nullptr) obj->SetActive(bShow);
}

// Draws the whole window from m_eShowType. It is safe to call before set-up has built the widgets,
// as it then returns at once.
void GymLogic::Refresh(bool bReset) {
    if (!m_GymUI) return;
    const int32_t v = m_eShowType;
    // The quick-get panel lies over the main view, so both keep MainInfo on. The training and
    // level-up views share WoodenStakeInfo in the same way and differ only in the part inside it.
    SetActive("MainInfo", v == eGST_Main || v == eGST_QuickGet);
    SetActive("WoodenStakeInfo", v == eGST_Single || v == eGST_LvUp);
    SetActive("WoodenInfo", v == eGST_Single);
    SetActive("WSLvUpInfo", v == eGST_LvUp);
    SetActive("Panel_TrickBag", v == eGST_TrickBag);
    SetActive("Panel_QuickGet", v == eGST_QuickGet);
    // The main light goes out only while a single stake is on screen. Testing IsShow as well means
    // a redraw of the hidden window turns the light on and not off.
    GameMain::GetInstance().SetMainLight(!(IsShow() && (v == eGST_Single || v == eGST_LvUp)));
    // The tabs follow the view: a click changes m_eShowType first, and the marks are then set from
    // it here.
    if (auto* toggle = m_GymUI->Get<platform::UIToggle>("Toggle_LianWu")) toggle->Set(v == eGST_Single, false);
    if (auto* toggle = m_GymUI->Get<platform::UIToggle>("Toggle_Wood")) toggle->Set(v == eGST_LvUp, false);
    switch (m_eShowType) {
        case eGST_Single:
        case eGST_LvUp:
            // The level-up view draws the single view first, because the large stake above the
            // tabs belongs to both.
            RefreshSingle(bReset);
            if (m_eShowType == eGST_LvUp) RefreshLvUp();
            break;
        case eGST_TrickBag: RefreshTrickList(bReset); break;
        default:
            RefreshMain();
            if (m_eShowType == eGST_QuickGet) RefreshQuickGet();
            break;
    }
}

void GymLogic::RefreshWSModel(platform::GameObject& widget, int32_t nIndex, bool bBig) {
    auto* ctrl = widget.GetComponent<WoodenStakeCtrl>();
    if (!ctrl) return;
    const CWSInfo* slot = GameHeroMgr::GetInstance().GetWSData(nIndex);
    // Slots count from 0, so slot 2 is enabled once the main hero's level allows at least 3
    // fighting heroes.
    const bool bEnable = CommonXML::Instance().GetMaxFightHero(MainHeroLevel()) >= nIndex + 1;
    // A slot without data is drawn as a level 1 stake with no hero.
    ctrl->UpdateData(nIndex, slot ? slot->nLevel : 1, slot ? slot->n64HeroOnlyID : 0, bEnable, bBig);
}

void GymLogic::RefreshMain() {
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i)
        if (const auto obj = m_GymUI->Get(kStakes[i])) RefreshWSModel(*obj, i, false);
    const CRefreshConsumePair* row = QuickCostRow();
    // The mark appears when the next quick use costs nothing.
    UICommon::ShowAlert(m_GymUI->Get("Button_Speed").get(), row && row->m_nWSQuick == 0);
}

void GymLogic::RefreshQuickGet() {
    const SWStakeCfg& cfg = CommonXML::Instance().m_sWStakeCfg;
    SetText("Label_Message", FormatComposite(Text(eEnumType_WSQuickGet), {cfg.nQuickTime}));
    // Held at zero for display: if a card ends after 4 uses and the limit drops from 5 to 3, the
    // label shows 0 and not -1.
    const int32_t nLeft =
        std::max(0, GetMaxQuickGetCount() - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_WSQuickCnt));
    SetText("Label_QuickCount", std::to_string(nLeft));
    const CRefreshConsumePair* row = QuickCostRow();
    // The same conditions as in TryQuickGet apart from the money, so a player who is short still
    // sees the price. It also proves row is set for the label below.
    const bool bAvailable = nLeft > 0 && row && row->m_nWSQuick >= 0;
    SetActive("Label_NeedMoney", bAvailable);
    SetActive("Button_QuickGet", bAvailable);
    if (bAvailable) SetText("Label_NeedMoney", std::to_string(row->m_nWSQuick));
    SetText("Label_ResetTime", LogicCommon::Instance().GetLeftTime_22());
}

void GymLogic::RefreshSingle(bool bReset) {
    // The index is -1 while nothing is selected, and drawing the large stake with it would ask for
    // a slot that doesn't exist.
    if (m_nSelWStakeIndex < 0 || m_nSelWStakeIndex >= GameHeroMgr::kWoodenStakeSlots) return;
    if (const auto big = m_GymUI->Get("WoodenStake")) RefreshWSModel(*big, m_nSelWStakeIndex, true);
    const CWSInfo* slot = SelectedSlot();
    const CWoodenStakePair* row = StakeRow(slot ? slot->nLevel : 1);
    const SWStakeCfg& cfg = CommonXML::Instance().m_sWStakeCfg;
    SetText("Label_SingleExp", GetExpRateText(slot));
    SetText("Label_SingleTrick",
            FormatComposite(Text(eEnumType_WSCalTrickTime), {row ? row->m_nTrickRate : 0, cfg.nCalTrickTime}));
    SetText("Label_IdleMaxTime", FormatComposite(Text(eEnumType_WSIdleMaxTime), {cfg.nIdleTime}));
    const bool bHero = slot && slot->n64HeroOnlyID > 0;
    // Counts pieces, unlike TryStopWS, which counts different items: 3 of item 101 and 1 of item
    // 205 give 4 here.
    int32_t nTricks = 0;
    if (bHero)
        for (const auto& entry : slot->vWsBag)
            if (entry && entry->GetItemID() > 0) nTricks += entry->GetItemCnt();
    // An empty stake gets blank labels, so it can be told from a stake whose hero has earned 0 so
    // far.
    SetText("Label_SumExp", bHero ? std::to_string(slot->nGetExp) : std::string());
    SetText("Label_SumTrick", bHero ? std::to_string(nTricks) : std::string());
    // Offered only on a free stake with a hero chosen, which is why the first choice in
    // ClickHeroCtrl needs a full redraw.
    SetActive("Button_Start", slot && !bHero && m_lSelHeroOnlyID > 0);
    SetActive("Button_Stop", bHero);
    // Fills the countdown texts at once, so they don't show the previous stake's time until the
    // next tick.
    UpDateTime();
    RefreshHeroLst(bReset);
}

// An occupied stake lists just its own hero. A free one lists the heroes who can be put on it, in
// groups by state. Cells are reused by position and created only when the list outgrows them.
void GymLogic::RefreshHeroLst(bool bReset) {
    const auto grid = m_GymUI->Get("Grid_Hero");
    const auto templ = m_GymUI->Get("HeroInfo");
    if (templ) templ->SetActive(false);
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    std::vector<std::shared_ptr<CHero>> candidates;
    bool bAlone = false;
    const CWSInfo* slot = SelectedSlot();
    if (slot && slot->n64HeroOnlyID > 0) {
        // The hero on the stake replaces any earlier choice.
        m_lSelHeroOnlyID = slot->n64HeroOnlyID;
        if (const auto hero = heroes.FindHero(slot->n64HeroOnlyID, false)) candidates.push_back(hero);
        bAlone = true;
    } else {
        // The groups keep this order, and sorting happens inside each, so a fighting hero comes
        // before a normal one however the sort ranks them.
        for (eHeroState state : {eHS_Fight, eHS_Dead, eHS_Normal}) {
            auto group = heroes.GetHeroListByState(state);
            // Null entries go here too, so the loop below can use each hero without a test. Heroes
            // training on any stake are left out, since TryStartWS would refuse them.
            std::erase_if(group, [&heroes](const auto& h) { return !h || heroes.IsInWoondonStake(h->OnlyID()); });
            LogicCommon::Instance().SortHero(group);
            candidates.insert(candidates.end(), group.begin(), group.end());
        }
    }
    const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance();
    size_t i = 0;
    for (const auto& hero : candidates) {
        // A cell that has been destroyed gives null here, and its place in the list is then filled
        // with a new one.
        std::shared_ptr<platform::GameObject> cell = i < m_mapShowHero.size() ? m_mapShowHero[i].lock() : nullptr;
        if (!cell) {
            // Stops the loop without raising i, so the clean-up below starts at the right cell.
            if (!grid || !templ) break;
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            cell->AddComponent<HeroInfoBigCtrl>().Awake();
            // Wired once; the cell is named by the unit it shows.
            RegisterButton(
                *cell,
                [this](platform::GameObject& clicked) {
                    // The id is read from the name at the click, because a reused cell may stand
                    // for another hero by then.
                    int64_t lOnlyID = 0;
                    if (TryParseInt64(clicked.name, lOnlyID)) ClickHeroCtrl(lOnlyID);
                },
                *this);
            if (i < m_mapShowHero.size()) m_mapShowHero[i] = cell;
            else m_mapShowHero.push_back(cell);
        }
        const int64_t lOnlyID = hero->OnlyID();
        cell->name = std::to_string(lOnlyID);
        // Without the star table the limit is 7. A hero below the limit still takes up a cell,
        // which is just switched off.
        const int32_t nLimit = stars ? stars->GetQualityLimit(hero->GetQuality(), hero->GetStarLevel()) : 7;
        // The unit on the stake is listed whatever its quality.
        const bool bShow = bAlone || hero->GetQuality() >= nLimit;
        cell->SetActive(bShow);
        // The stake's own unit trains and is never framed as a choice.
        if (auto* ctrl = cell->GetComponent<HeroInfoBigCtrl>(); ctrl && bShow)
            ctrl->InitHeroDataWS(hero.get(), !bAlone && lOnlyID == m_lSelHeroOnlyID,
                                 bAlone || heroes.IsInWoondonStake(lOnlyID));
        ++i;
    }
    // Cells left over from a longer list are hidden and kept for later draws.
    for (; i < m_mapShowHero.size(); ++i)
        if (const auto cell = m_mapShowHero[i].lock()) cell->SetActive(false);
    // Has to follow the switching on and off above, so that the grid arranges the cells as they
    // now stand.
    if (auto* g = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) g->Reposition();
    if (bReset && grid) UICommon::SetScrollViewInitPos(grid.get(), false);
}

void GymLogic::RefreshLvUp() {
    const CWSInfo* slot = SelectedSlot();
    const int32_t nLevel = slot ? slot->nLevel : 1;
    const CWoodenStakePair* row = StakeRow(nLevel);
    // Without a row for the level, the texts and cells of the last draw stay as they are.
    if (!row) return;
    SetText("Label_CurLV", std::to_string(nLevel));
    SetText("Label_CurExpAdd", FormatComposite("+{0}%", {row->m_nExpAdd}));
    // Despite the label's name, the value shown is the stake's base experience.
    SetText("Label_CurSuperTime", std::to_string(row->m_nBaseExp));
    // Null past the highest level; the labels for the next level and all material cells are then
    // hidden.
    const CWoodenStakePair* next = StakeRow(nLevel + 1);
    for (const char* name : {"Label_NextLv", "Label_NextExpAdd", "Label_NextSuperTime"})
        SetActive(name, next != nullptr);
    if (next) {
        SetText("Label_NextLv", std::to_string(nLevel + 1));
        SetText("Label_NextExpAdd", FormatComposite("+{0}%", {next->m_nExpAdd}));
        SetText("Label_NextSuperTime", std::to_string(next->m_nBaseExp));
    }
    const auto grid = m_GymUI->Get("Grid_NeedItem");
    const auto templ = m_GymUI->Get("NeedItem");
    if (templ) templ->SetActive(false);
    CMainRole* role = GameMain::MainRole();
    size_t i = 0;
    for (const auto& [nItemID, nNeed] : row->m_dicLvUpNeed) {
        std::shared_ptr<platform::GameObject> cell = i < m_lstNeedItemObj.size() ? m_lstNeedItemObj[i].lock() : nullptr;
        if (!cell) {
            if (!grid || !templ) break;
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            if (i < m_lstNeedItemObj.size()) m_lstNeedItemObj[i] = cell;
            else m_lstNeedItemObj.push_back(cell);
        }
        // Raised before the item checks, so a hidden material keeps its cell and the next one
        // moves on to its own.
        ++i;
        const CItemPair* item = Item(nItemID);
        if (!next || nItemID < 1 || !item) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        cell->name = std::to_string(nItemID);
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(nItemID), item->GetFirstQuality(), 0);
        // Without a role the material counts as short.
        const bool bShort = !role || role->GetItemCount(nItemID) < nNeed;
        // Only the needed amount is printed, and its colour tells whether enough is held: with 4
        // held and 10 needed, a 10 in the colour for not met.
        if (auto* label = platform::FindDirectChildComponent<platform::UILabel>(*cell, "Label_Need"))
            label->text = FormatComposite(
                "{0}{1}[-]",
                {CColor_Configure::Instance().getColorString(bShort ? CC_NotMeet_Color : CC_Meet_Color), nNeed});
    }
    for (; i < m_lstNeedItemObj.size(); ++i)
        if (const auto cell = m_lstNeedItemObj[i].lock()) cell->SetActive(false);
    if (auto* g = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) g->Reposition();
}

void GymLogic::RefreshTrickList(bool bReset) {
    // Only a reset copies the bag anew. Other redraws, such as the one after a selection, use the
    // held copy, so the cells don't shift under the player's finger.
    if (bReset) m_dicMaterial = GameHeroMgr::GetInstance().GetWSSumIdleTrickLst();
    const auto grid = m_GymUI->Get("Grid_TrickSelect");
    const auto templ = m_GymUI->Get("TrickInfo");
    if (templ) templ->SetActive(false);
    size_t i = 0;
    for (const auto& [nItemID, nCount] : m_dicMaterial) {
        std::shared_ptr<platform::GameObject> cell = i < m_mapShowTrick.size() ? m_mapShowTrick[i].lock() : nullptr;
        if (!cell) {
            if (!grid || !templ) break;
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            RegisterButton(
                *cell,
                [this](platform::GameObject& clicked) {
                    // The item is read from the cell's name at the click, for the same reason as
                    // in the hero list.
                    int32_t nID = 0;
                    if (!TryParseInt32(clicked.name, nID)) return;
                    SelectTrickOnClick(nID);
                },
                *this);
            if (i < m_mapShowTrick.size()) m_mapShowTrick[i] = cell;
            else m_mapShowTrick.push_back(cell);
        }
        cell->name = std::to_string(nItemID);
        cell->SetActive(true);
        // The selected id goes to each cell, so one redraw both marks the new choice and clears
        // the old.
        HeroDetailSkillInfoCtrl::Attach(*cell).InitWSTrickData(nItemID, nCount, m_nSelTrickID);
        ++i;
    }
    for (; i < m_mapShowTrick.size(); ++i)
        if (const auto cell = m_mapShowTrick[i].lock()) cell->SetActive(false);
    if (auto* g = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) g->Reposition();
    // Counts different items and not pieces: two items with 5 pieces each show as 2.
    SetText("Label_BagSize", FormatComposite("{0}/{1}", {m_dicMaterial.Count(), kTrickBagSize}));
}

// The choice is stored first because the redraw hands it to the cells. An item without a trick row
// is still marked, but no tips window opens for it.
void GymLogic::SelectTrickOnClick(int32_t nItemID) {
    m_nSelTrickID = nItemID;
    Refresh(false);
    const CTrickTable* tricks = CTrickTable::Instance();
    const CTrickPair* trick = tricks && nItemID > 0 ? tricks->GetTrickPair(nItemID) : nullptr;
    if (!trick) return;
    // Points into the held copy, so it has to be read before that copy is replaced. An item no
    // longer in it shows a count of 0.
    const int32_t* nCount = m_dicMaterial.Find(nItemID);
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->ShowItemInfo(static_cast<uint16_t>(nItemID), nCount ? *nCount : 0, eType_SpoilPack, nullptr, true, true,
                           false, false, false, trick->m_nQuality);
}

// The light update for running time: it changes countdown texts and model states and leaves lists
// and buttons alone, so it can be called often.
void GymLogic::UpDateTime() {
    if (!m_GymUI || !IsShow()) return;
    const CWSInfo* slot = SelectedSlot();
    SetText("Label_IdleTime", slot && slot->n64HeroOnlyID > 0 ? IdleTimeText(slot->GetIdleLeftTime()) : std::string());
    UpdateGymHeroIdleState();
    SetText("Label_ResetTime", LogicCommon::Instance().GetLeftTime_22());
    // Only the stakes visible in the current view get their teaching time updated; the bag,
    // quick-get and level-up views update none.
    if (m_eShowType == eGST_Main) {
        for (const char* name : kStakes)
            if (auto* ctrl = m_GymUI->Get<WoodenStakeCtrl>(name)) ctrl->UpdateTeachTime();
    } else if (m_eShowType == eGST_Single) {
        if (auto* ctrl = m_GymUI->Get<WoodenStakeCtrl>("WoodenStake")) ctrl->UpdateTeachTime();
    }
    // With nothing selected the index is -1 and this comparison asks for 0, which is easily met,
    // so the range test below is still needed.
    const bool bUnlocked = CommonXML::Instance().GetMaxFightHero(MainHeroLevel()) >= m_nSelWStakeIndex + 1;
    if (m_nSelWStakeIndex >= 0 && m_nSelWStakeIndex < GameHeroMgr::kWoodenStakeSlots && bUnlocked)
        if (auto* ctrl = m_GymUI->Get<WoodenStakeCtrl>("WoodenStake"))
            ctrl->UpdateHeroPhotoModel(slot && slot->n64HeroOnlyID > 0 && slot->GetIdleLeftTime() > 0);
}

}  // namespace tolvane
