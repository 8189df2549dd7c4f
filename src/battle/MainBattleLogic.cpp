/*
 * Draws the battle display from live game data and carries the player's give-up choice back to the
 * game. InitLogic binds the widget component and the click handlers, SetVisible then rebuilds the
 * panels, and UpdateUI keeps the labels in step with the fight. Data is pulled at each refresh
 * from the main role, the hero roster, the current fight and the server-fight queue, so widgets
 * are redrawn and not patched. Order matters for the shared lists: RefreshSilder fills the table
 * that GetBattleHeroByOnlyID searches, and UpdateCurAttackInfo fills the attacker list that
 * UpdateNextAttackInfo and ShowDieAnim read. Lookups give null for a missing widget, row or fight,
 * and the callers skip that part of the drawing.
 */
#include "battle/MainBattleLogic.h"

#include <utility>

#include "battle/ArenaFightMgr.h"
#include "battle/BattleHeroCtrl.h"
#include "battle/Btn_buffCtrl.h"
#include "battle/DoneBattleLogic.h"
#include "battle/FightMonsterRecords.h"
#include "battle/MainBattleAnimCtrl.h"
#include "battle/MainBattleUI.h"
#include "battle/ServerFightMgrEx.h"
#include "battle/SkillIconCtrl.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/TournData.h"
#include "features/hero/HeroHeadCtrl.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/BattleRequests.h"
#include "platform/ProcessState.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgetTweens.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CActivityTables.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/GameMainLogic.h"
#include "ui/HeroAnim.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using W = MainBattleUI::eWidget;

// The daily counter that holds the running prayer's id.
constexpr int32_t kResetTaskQiFuID = 51;
// Also the highest battle position a tournament record may have to get a cell in Refresh.
constexpr int32_t kHeroCells = 5;
// Used twice: for the skill icons of the current attacker and for the icons of the attackers that
// follow.
constexpr int32_t kNextAttackIcons = 3;

const std::string& Text(int32_t nID) { return common_net::Text(nID); }

void SetShown(const std::shared_ptr<platform::GameObject>& obj, bool bShow) {
    if (obj) obj->SetActive(bShow);
}

// Gives null both for a null object and for an object without the component, so callers need one
// check instead of two.
template <class T>
T* WidgetOf(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Adds the quality to the first quality colour, so it relies on the quality colours standing in
// sequence in the ColorConfigure enum: quality 2 gives CC_CHATCHN_HYPER_QUALITY_2.
platform::Color QualityColor(int32_t nQuality) {
    return CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + nQuality));
}

// Cart, tournament and arena fights are the server's: no buffs, no give-up,
// a fixed speed.
bool IsServerRunFight() { return CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight(); }

// A borrowed pointer that is null without a fight. The manager keeps ownership, so callers fetch
// it anew in each method and don't store it.
Fight* CurFight() { return GameLogicManager::GetInstance().m_Fight.get(); }

// The record stays owned by the server-fight manager's map, so the pointer is for use within the
// current call only. An unknown id gives null, which the drawing code takes as "nobody in this
// slot".
const CFightMonsterInfo* FightMonsterInfo(uint64_t uId) {
    const auto& infos = ServerFightMgrEx::Instance().m_dicFightMonsterInfo;
    const auto it = infos.find(uId);
    return it != infos.end() ? it->second.get() : nullptr;
}

const CHeroPair* HeroRow(int32_t nID) {
    const CHeroTable* heroes = CHeroTable::Instance();
    return heroes ? heroes->GetHeroPair(nID) : nullptr;
}

// The skill in the member's current attack slot, 0 without one.
int64_t CurrentSkill(const CTimeManger::CMember* member) {
    if (!member) return 0;
    const int32_t nSlot = member->m_nAttSkillIndex;
    // The slot can lie outside the skill list, for example when the list is empty, so it is tested
    // at both ends before it is cast to an unsigned index.
    if (nSlot < 0 || nSlot >= static_cast<int32_t>(member->m_lstFightSkill.size())) return 0;
    return member->m_lstFightSkill[static_cast<size_t>(nSlot)].m_nSkillID;
}

std::string SkillName(int64_t lSkillID) {
    if (lSkillID <= 0) return {};
    // Custom skills are looked up first, so one of them wins over a table row with the same id.
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID))
        return custom->strSkillName;
    const CSkillTable* skills = CSkillTable::Instance();
    // Table rows are keyed by 32-bit ids. A larger id would be cut by the cast below and could
    // then name a different skill.
    if (!skills || lSkillID > INT32_MAX) return {};
    const CSkillPair* row = skills->GetSkillPair(static_cast<int32_t>(lSkillID));
    return row ? row->strName() : std::string();
}

void StopEffect(const std::shared_ptr<platform::GameObject>& obj) {
    if (auto* effect = WidgetOf<UIEffectCtrl>(obj)) effect->ReleaseEffect();
}

// Awake is called by hand, and only when the control is added here. Later calls for the same
// object return the control it already holds, so icons can be redrawn any number of times.
HeroHeadCtrl& Head(platform::GameObject& obj) {
    if (HeroHeadCtrl* held = obj.GetComponent<HeroHeadCtrl>()) return *held;
    HeroHeadCtrl& head = obj.AddComponent<HeroHeadCtrl>();
    head.Awake();
    return head;
}

}  // namespace

MainBattleLogic::MainBattleLogic() : Logic(kWindowID) {}

// Null until InitData has bound the widget component, which is why update methods can run before
// that and simply draw nothing.
std::shared_ptr<platform::GameObject> MainBattleLogic::Widget(size_t eWidget) const {
    const MainBattleUI* ui = CurUI();
    return ui ? ui->Get(static_cast<W>(eWidget)) : nullptr;
}

void MainBattleLogic::InitLogic(const std::string& rootName) {
    // The base call comes first because InitData works on m_RootObj and gives up without it.
    Logic::InitLogic(rootName);
    InitData();
}

void MainBattleLogic::InitData() {
    if (!m_RootObj) return;
    auto& ui = m_RootObj->GetOrAddComponent<MainBattleUI>();
    ui.Awake();
    // From here on CurUI finds the widgets. The other methods depend on this reference and do
    // nothing while it is empty.
    m_MainBattleUI = &ui;
    using Handler = void (MainBattleLogic::*)(platform::GameObject&);
    // Pairs each button object with its member function, so one loop does the wiring and a button
    // the layout lacks is skipped.
    const std::pair<std::shared_ptr<platform::GameObject>, Handler> buttons[] = {
        {ui.GetButton_speedObject(), &MainBattleLogic::Button_SpeedOnButtonClick},
        {ui.GetButton_GiveUpObject(), &MainBattleLogic::Button_GiveUpOnButtonClick},
        {ui.GetBtn_buffLiLianObject(), &MainBattleLogic::Btn_buffLiLianOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        if (!obj) continue;
        // A copy with a plain name for the lambda to capture by value: the click comes long after
        // this local array is gone.
        const Handler bound = handler;
        RegisterButton(
            *obj, [this, bound](platform::GameObject& clicked) { (this->*bound)(clicked); }, *this);
    }
    // Both buff objects start hidden. RefreshBuffer shows the prayer button when a prayer runs,
    // while the other one serves as the template that is copied for each buff and stays hidden
    // itself.
    SetShown(ui.GetBtn_buffLiLianObject(), false);
    SetShown(ui.GetBtn_buffObject(), false);
    if (const auto label = ui.GetFightHeroObject(); label && label->activeSelf()) label->SetActive(false);
    for (int32_t i = 0; i < kHeroCells; ++i) {
        const auto cell = ui.GetBattleHero(i);
        if (!cell) continue;
        cell->GetOrAddComponent<BattleHeroCtrl>().Awake();
        if (CommonDefine::ComCore()) cell->SetActive(false);
    }
    // The attacker panel's clip carries the relay: at its end the panel
    // redraws for the next attacker.
    if (const auto panel = Widget(static_cast<size_t>(W::BattleMonsterInfo))) {
        // The animation component is put on the panel before the clip's end is wired to it.
        panel->GetOrAddComponent<HeroAnim>();
        HeroAnim::WireClose(panel, *panel, "MainBattleAnimCallBack", &HeroAnim::MainBattleAnimCallBack);
        // And the taker of the clip's skill event.
        panel->GetOrAddComponent<MainBattleAnimCtrl>();
    }
}

void MainBattleLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Fights run by the server show neither the role's buffs nor the give-up button.
    const bool bCanShow = !IsServerRunFight();
    // The attacker panel is hidden first and comes back only if UpdateFightInfo, the last step,
    // finds an attack queue. A panel left over from an earlier fight therefore doesn't stay on
    // screen.
    HideBattleAnim();
    RefreshMainHero();
    RefreshBuffer(bCanShow);
    SetGiveUpBtnEnable(bCanShow);
    Refresh();
    UpdateFightInfo(false);
}

void MainBattleLogic::UpdateUI(float, float) {
    if (GameMain::GetInstance().GetGameState() == eGameState::eFight) {
        UpdateFightSpeed();
        UpdateLimitTime();
        return;
    }
    if (const auto label = Widget(static_cast<size_t>(W::FightHero)); label && label->activeSelf())
        label->SetActive(false);
}

void MainBattleLogic::UpdateFightSpeed() {
    const CMainRole* role = GameMain::MainRole();
    auto* label = WidgetOf<platform::UILabel>(Widget(static_cast<size_t>(W::Label_speed)));
    if (!role || !label) return;
    const int32_t nStep = role->GetCurVipAddSpeed();
    // A step below 1 is shown as 1, so a role without a speed bonus reads "x1" and not "x0".
    label->text = FormatComposite("x{0}", {nStep < 1 ? 1 : nStep});
}

void MainBattleLogic::UpdateLimitTime() {
    const auto obj = Widget(static_cast<size_t>(W::Lable_CountDown));
    if (!obj) return;
    const Fight* fight = CurFight();
    const float fLeft = fight ? fight->CountDownTime() : 0.0f;
    // No fight counts as no time left, so the label disappears together with the fight.
    obj->SetActive(fLeft > 0.0f);
    auto* label = obj->GetComponent<platform::UILabel>();
    if (fLeft <= 0.0f || !label) return;
    // The cast drops the fraction: 100.2 seconds shows 100 in the quality colour, 99.7 shows 99 in
    // the CC_NotMeet_Color warning tone, and 0.5 still shows 0 until the time is used up.
    const int32_t nSeconds = static_cast<int32_t>(fLeft);
    label->text = FormatComposite(Text(eEnumType_CountDownTime), {nSeconds});
    label->color =
        CColor_Configure::Instance().getColorex(nSeconds > 99 ? CC_CHATCHN_HYPER_QUALITY_2 : CC_NotMeet_Color);
}

void MainBattleLogic::RefreshMainHero() {
    const CMainRole* role = GameMain::MainRole();
    const MainBattleUI* ui = CurUI();
    if (!role || !ui) return;
    const auto& hero = role->GetMainHero();
    const CHeroPair* row = hero ? HeroRow(hero->ID()) : nullptr;
    // Without a main hero or its table row nothing is touched, and the panel keeps what it showed
    // before.
    if (!row) return;
    if (auto* name = WidgetOf<platform::UILabel>(ui->GetLabel_NameObject())) {
        // The player's own name goes before the hero's table name, which only fills in while the
        // role has none. RefeashFightHeroInfo follows the same rule for the main hero.
        name->text = role->Name().empty() ? row->strName() : role->Name();
        name->color = QualityColor(hero->GetQuality());
    }
    if (auto* level = WidgetOf<platform::UILabel>(ui->GetLabel_LevelObject()))
        level->text = "Lv" + IntToString(hero->GetLevel());
    if (auto* head = WidgetOf<platform::UISprite>(ui->GetSprite_HeroHeadObject()))
        head->spriteName = row->m_strBigIconName;
    auto* slider = WidgetOf<platform::UISlider>(ui->GetSlider_ExpObject());
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero->GetQuality()) : nullptr;
    if (!slider || !quality) return;
    const CExp_HeroTable* exps = CExp_HeroTable::Instance();
    // The needed amount is filed under the level to be reached, hence the + 1. A hero at level 9
    // with 250 points, where the row for level 10 needs 1000, gets a bar of 0.25. At the quality's
    // top level, or with no further row, the bar is full.
    const CExp_HeroPair* next = exps ? exps->GetExp_HeroPair(hero->GetLevel() + 1) : nullptr;
    // A row without a needed amount counts as full rather than dividing by 0.
    if (hero->GetLevel() == quality->m_nHeroMaxLv || !next || next->m_lNeedExp <= 0) slider->value = 1.0f;
    else slider->value = static_cast<float>(hero->GetExp()) / static_cast<float>(next->m_lNeedExp);
}

void MainBattleLogic::RefreshBuffer(bool bCanShow) {
    const MainBattleUI* ui = CurUI();
    if (!ui) return;
    const auto prayerBtn = ui->GetBtn_buffLiLianObject();
    const int32_t nQiFu = GameTaskCountMgr::GetInstance().GetTaskCount(kResetTaskQiFuID);
    // The prayer button follows its daily counter alone. bCanShow has no say here and only gates
    // the role's buffs further down.
    SetShown(prayerBtn, nQiFu > 0);
    if (nQiFu > 0) {
        if (auto* frame = WidgetOf<platform::UISprite>(ui->GetSprite_LiLianQualityObject())) {
            const CQiFuTable* prayers = CQiFuTable::Instance();
            const CQiFuPair* prayer = prayers ? prayers->GetQiFuPair(nQiFu) : nullptr;
            // A prayer id without a table row falls back to the frame of quality 1.
            frame->spriteName = UICommon::GetIconQualityName(prayer ? prayer->m_nQuality : 1);
        }
    }

    const CMainRole* role = GameMain::MainRole();
    if (!role || role->GetAllBuffer().Count() == 0 || !bCanShow) {
        ClearAll();
        return;
    }
    // Begins with the id of every button held, and each buff that still deserves one is struck
    // off. What remains is removed at the end. With buttons for 3 and 7 and buffs 7 and 9, button
    // 7 is updated, 9 is created and 3 is destroyed.
    std::vector<int32_t> stale;
    for (const auto& [nID, button] : m_mapBuffer) stale.push_back(nID);
    const auto grid = ui->GetGridObject();
    const auto tmpl = ui->GetBtn_buffObject();
    const CAltarBuffTable* altars = CAltarBuffTable::Instance();
    // The role files its buffs by status class; the buttons go by status id.
    for (const auto& entry : role->GetAllBuffer()) {
        const CMRStatusInfo* info = entry.Value.get();
        if (!info) continue;
        const int32_t nID = info->nStatusID;
        const CAltarBuffPair* row = altars ? altars->GetAltarBuffPair(nID) : nullptr;
        // Only buffs with a keep time in the table get a button. One skipped here isn't struck off
        // the stale list, so a button it already had goes away below.
        if (!row || row->m_nKeepTimeOfStatus <= 0) continue;
        const auto held = m_mapBuffer.find(nID);
        // The map holds weak references. If the button object has been destroyed elsewhere, the
        // lock fails and a new button is made under the same id.
        const auto button = held != m_mapBuffer.end() ? held->second.lock() : nullptr;
        if (button) {
            // The held button gets the role's current status record again, so a renewed buff shows
            // its new data without a second button.
            if (auto* ctrl = button->GetComponent<Btn_buffCtrl>()) ctrl->InitBufferData(info);
            std::erase(stale, nID);
            continue;
        }
        if (!tmpl || !grid) continue;
        auto copy = platform::GameObject::Instantiate(*tmpl);
        copy->name = IntToString(nID);
        copy->transform().SetParent(&grid->transform());
        copy->SetActive(true);
        auto& ctrl = copy->AddComponent<Btn_buffCtrl>();
        ctrl.Awake();
        ctrl.InitBufferData(info);
        RegisterBufferBtnOnClick(&ctrl, copy.get());
        m_mapBuffer[nID] = copy;
        std::erase(stale, nID);
    }
    for (const int32_t nID : stale) {
        // The object is destroyed before its entry is erased, since the entry is the only way this
        // class has to reach the button.
        if (const auto button = m_mapBuffer[nID].lock()) platform::GameObject::Destroy(button);
        m_mapBuffer.erase(nID);
    }
    // Laid out once after all additions and removals, not once for each button.
    if (auto* layout = WidgetOf<platform::UIGrid>(grid)) layout->Reposition();
}

void MainBattleLogic::ClearAll() {
    if (const MainBattleUI* ui = CurUI())
        if (auto* layout = WidgetOf<platform::UIGrid>(ui->GetGridObject())) layout->Reposition();
    for (const auto& [nID, ref] : m_mapBuffer)
        if (const auto button = ref.lock()) platform::GameObject::Destroy(button);
    // Emptied after the walk, so the next RefreshBuffer starts without held buttons and creates
    // what it needs.
    m_mapBuffer.clear();
}

void MainBattleLogic::RegisterBufferBtnOnClick(Btn_buffCtrl* pCtrl, platform::GameObject* pObj) {
    if (!pCtrl || !pObj) return;
    // The control lives on the clicked object: found again at each click.
    RegisterButton(
        *pObj,
        [](platform::GameObject& clicked) {
            if (auto* ctrl = clicked.GetComponent<Btn_buffCtrl>()) ctrl->Button_BufferOnClick(clicked);
        },
        *this);
}

// Enabling means showing here: the whole button object is switched on or off.
void MainBattleLogic::SetGiveUpBtnEnable(bool bEnable) {
    SetShown(Widget(static_cast<size_t>(W::Button_GiveUp)), bEnable);
}

bool MainBattleLogic::IsGiveUp() const {
    const auto* button = WidgetOf<platform::UIButton>(Widget(static_cast<size_t>(W::Button_GiveUp)));
    return button && !button->isEnabled;
}

// Null when the widgets aren't bound, the cell is missing or it carries no control. Callers skip
// such a cell.
BattleHeroCtrl* MainBattleLogic::CellCtrl(int32_t nIndex) const {
    const MainBattleUI* ui = CurUI();
    return ui ? WidgetOf<BattleHeroCtrl>(ui->GetBattleHero(nIndex)) : nullptr;
}

void MainBattleLogic::Refresh() {
    CMainRole* role = GameMain::MainRole();
    if (!role || !CurUI()) return;
    const int32_t nAllowed = role->GetMaxBattleHero();
    std::vector<std::shared_ptr<CHero>> units;
    LogicCommon& common = LogicCommon::Instance();
    if (TournData::IsTournFight()) {
        for (const SArenaHeroInfo& record : TournData::GetInstance().GetFightHeroLst()) {
            if (record.nPosition < 1 || record.nPosition > kHeroCells) continue;
            // A tournament line-up comes as records and not as roster heroes, so a temporary unit
            // is built from each record for the cells to show. The units vector keeps them alive
            // until this method ends.
            auto unit = std::make_shared<CHero>();
            unit->InitArena(&record, static_cast<uint64_t>(record.nOnlyID));
            units.push_back(std::move(unit));
        }
        common.SortHero(units);
    } else {
        const GameHeroMgr& roster = GameHeroMgr::GetInstance();
        units = roster.GetHeroListByState(eHS_Fight);
        common.SortHero(units);
        // The fallen units are sorted on their own and then appended, so they fill the cells after
        // those still fighting, whatever the sort order would say.
        auto dead = roster.GetHeroListByState(eHS_Dead);
        common.SortHero(dead);
        units.insert(units.end(), dead.begin(), dead.end());
    }
    for (int32_t i = 0; i < kHeroCells; ++i) {
        BattleHeroCtrl* cell = CellCtrl(i);
        if (!cell) continue;
        cell->m_nIndex = i;
        // Cells from the allowed number on are locked. With 3 allowed and 2 units, cells 0 and 1
        // show units, cell 2 is open but empty, and cells 3 and 4 are locked.
        const bool bLock = i >= nAllowed;
        const CHero* unit =
            !bLock && static_cast<size_t>(i) < units.size() ? units[static_cast<size_t>(i)].get() : nullptr;
        cell->InitHeroData(bLock, unit, 0, 0);
        ResetBattleAnim(cell->GetOnlyID());
    }
    // Runs after the cells are filled and takes the same list in the same order, so entry and cell
    // belong to the same unit.
    RefreshSilder(units);
    RefeashSpeedShow();
}

// Rebuilds the table from nothing, so units that left the line-up can't be found by id any more. A
// cell without a slider or a unit gets no entry.
void MainBattleLogic::RefreshSilder(const std::vector<std::shared_ptr<CHero>>& lst) {
    m_dicslider.clear();
    for (int32_t i = 0; i < kHeroCells; ++i) {
        BattleHeroCtrl* cell = CellCtrl(i);
        const auto slider = cell ? cell->GetSlider() : nullptr;
        if (!slider || static_cast<size_t>(i) >= lst.size() || !lst[static_cast<size_t>(i)]) continue;
        m_dicslider.push_back({slider, static_cast<uint64_t>(lst[static_cast<size_t>(i)]->OnlyID())});
    }
}

std::shared_ptr<platform::GameObject> MainBattleLogic::GetBattleHeroByOnlyID(uint64_t uOnlyID) const {
    std::shared_ptr<platform::GameObject> found;
    for (const SliderEntry& entry : m_dicslider) {
        const auto slider = entry.slider.lock();
        // A hidden slider doesn't count as showing its unit, so the search passes over it.
        if (!slider || entry.uOnlyID != uOnlyID || !slider->activeSelf()) continue;
        // The slider hangs directly under its cell, so the parent is the cell object. If several
        // entries match, the last one is returned.
        if (platform::Transform* parent = slider->transform().parent()) found = parent->gameObject().shared_from_this();
    }
    return found;
}

std::shared_ptr<platform::GameObject> MainBattleLogic::GetBattleHeroByIndex(int32_t nIndex) const {
    const MainBattleUI* ui = CurUI();
    return ui ? ui->GetBattleHero(nIndex) : nullptr;
}

void MainBattleLogic::ResetBattleAnim(uint64_t uOnlyID) {
    const auto cell = GetBattleHeroByOnlyID(uOnlyID);
    auto* tween = WidgetOf<platform::TweenPosition>(cell);
    // WidgetOf gives null for a null object, so this check covers a missing cell too and the cell
    // can be used below.
    if (!tween) return;
    // The tween is stopped before the position is set. If it kept running, it would move the cell
    // away from its start point again.
    tween->enabled = false;
    cell->transform().position = tween->from;
}

void MainBattleLogic::UpdateHeroState(uint64_t uOnlyID) {
    const auto cell = GetBattleHeroByOnlyID(uOnlyID);
    auto* ctrl = WidgetOf<BattleHeroCtrl>(cell);
    if (!ctrl || uOnlyID == 0) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(static_cast<int64_t>(uOnlyID), false);
    // Redraws one cell from the roster without a full Refresh. A hero the roster doesn't find is
    // passed as null, which is how Refresh draws an empty open cell.
    ctrl->InitHeroData(false, hero.get(), 0, 0);
}

void MainBattleLogic::RefeashSpeedShow() {
    // Only ever hides the button. When the check passes, its state is left as it is.
    if (!LogicCommon::IsOpenRc()) SetShown(Widget(static_cast<size_t>(W::Button_speed)), false);
}

void MainBattleLogic::Button_SpeedOnButtonClick(platform::GameObject&) {
    // The speed is fixed in cart and tournament fights.
    if (CartData::IsCartFight() || TournData::IsTournFight()) return;
    if (CMainRole* role = GameMain::MainRole()) role->TryOpeVipAddSpeed(true);
}

void MainBattleLogic::Btn_buffLiLianOnButtonClick(platform::GameObject&) {
    if (const auto city = Window<GameMainLogic>()) city->ShowLiLianScaleInfo();
}

void MainBattleLogic::Button_GiveUpOnButtonClick(platform::GameObject&) {
    // The answer arrives later, perhaps after the window is gone. The weak reference lets the
    // callback notice that and do nothing.
    const std::weak_ptr<Logic> self = weak_from_this();
    MessageBoxLogic::Show(
        Text(eEnumType_WarmAlarm), Text(eEnumType_AreYouGiveUP),
        [self](bool bPressYes) {
            if (const auto logic = std::dynamic_pointer_cast<MainBattleLogic>(self.lock())) logic->ReqEnter(bPressYes);
        },
        eTypeYesNo);
    // Hidden while the question is open, so it can't be asked twice. ReqEnter brings the button
    // back on a "no" or on a failed try.
    SetGiveUpBtnEnable(false);
}

void MainBattleLogic::ReqEnter(bool bPressYes) {
    if (!bPressYes) {
        SetGiveUpBtnEnable(true);
        return;
    }
    // Giving up can fail: draws up to and including 29 are refused with a tip and the fight goes
    // on, while 30 and above carry through.
    const int32_t nDraw = UnManagedHelper::rand(static_cast<int32_t>(GlobleConfig::m_fRate_Per_100));
    if (nDraw <= 29) {
        MessageTipsLogic::ShowTips(Text(eEnumType_GiveupFailed));
        SetGiveUpBtnEnable(true);
        return;
    }
    // From here the loss is final. The fight is reset first, then the battle is ended as lost,
    // then the result window is set up, and the units are marked dead last.
    SetFightOver();
    GameLogicManager::GetInstance().EndTurnBasedFight(eWinOrLos_Los);
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) {
        result->PlayEndCut = false;
        result->DoneBattleType(1);
    }
    // Marking a unit dead moves it out of the fighting list: walk a copy.
    for (const auto& hero : GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight)) {
        if (!hero) continue;
        // The server is told of each fallen unit by its id. The unit is marked dead locally even
        // when no message could be created.
        if (auto msg = common_net::Create<Msg_C_S_ReqHeroDie>()) {
            msg->lOnlyID = hero->OnlyID();
            common_net::Send(msg);
        }
        hero->SetDie();
    }
}

void MainBattleLogic::SetFightOver() {
    if (Fight* fight = CurFight()) {
        fight->StartPause(false);
        fight->Reset();
    }
}

bool MainBattleLogic::IsFightOver() {
    const Fight* fight = CurFight();
    // No fight counts as over, so a caller waiting for the end doesn't wait on a fight that was
    // never there.
    return fight ? fight->IsOver() : true;
}

int64_t MainBattleLogic::SelectedHeroID() {
    const MainBattleLogic* battle = Window<MainBattleLogic>();
    return battle ? battle->m_nOnlyID : 0;
}

void MainBattleLogic::HeroUseSkill(int64_t lHeroOnlyID, int32_t nTrick, const std::string& strName) {
    // Stored before the redraw, because RefeashFightHeroInfo takes the unit from this field and
    // not from a parameter.
    m_nOnlyID = lHeroOnlyID;
    RefeashFightHeroInfo(false, static_cast<uint32_t>(nTrick), strName);
}

void MainBattleLogic::RefeashFightHeroInfo(bool, uint32_t, const std::string& strName) {
    const auto obj = Widget(static_cast<size_t>(W::FightHero));
    Fight* fight = CurFight();
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    auto* label = WidgetOf<platform::UILabel>(obj);
    // An id of 0 means no unit has been announced yet, so there is nothing to write.
    if (!label || m_nOnlyID == 0 || !times) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(m_nOnlyID, false);
    const auto member = times->GetMember(static_cast<uint64_t>(m_nOnlyID), true);
    std::string strHero;
    std::string strSkill;
    // Both the roster hero and the fight member are needed. If either is missing, the hero name
    // stays empty and the label is hidden below, even when a skill name was passed in.
    if (hero && member) {
        const CHeroPair* row = HeroRow(hero->ID());
        const std::string strRow = row ? row->strName() : std::string();
        const CMainRole* role = GameMain::MainRole();
        const auto& mainHero = role ? role->GetMainHero() : nullptr;
        const bool bMain = mainHero && mainHero->OnlyID() == hero->OnlyID();
        strHero = bMain && !role->Name().empty() ? role->Name() : strRow;
        strSkill = SkillName(CurrentSkill(member.get()));
    }
    // A name given by the caller goes before the name of the skill in the member's current slot.
    const std::string& strShown = strName.empty() ? strSkill : strName;
    if (strHero.empty() || strShown.empty()) {
        obj->SetActive(false);
    } else {
        label->text = FormatComposite(Text(eEnumType_HeroUseSkill), {strHero, strShown});
        label->color = {0.0f, 1.0f, 0.0f, 1.0f};
        obj->SetActive(true);
        auto& fade = obj->GetOrAddComponent<platform::TweenAlpha>();
        // Rewound before playing, so a second announcement during a running fade starts again from
        // the beginning.
        fade.ResetToBeginning();
        fade.PlayForward();
    }
    // The wait flag is cleared whether or not a text was shown, so a skill without a name doesn't
    // leave the member waiting.
    if (member) member->m_bWaitUseSkill = false;
}

void MainBattleLogic::ShowBattleAnim(uint64_t uAttackerID, int32_t nSkillIndex) {
    if (const auto panel = Widget(static_cast<size_t>(W::BattleMonsterInfo))) {
        panel->SetActive(true);
        if (auto* anim = panel->GetComponent<platform::UIPlayAnimation>())
            anim->Play(platform::UIPlayAnimation::Direction::Forward);
    }
    // Handed over even when the panel is missing: the server-fight manager's record of the attack
    // doesn't depend on the display.
    ServerFightMgrEx::Instance().AddBattleTime(uAttackerID, nSkillIndex);
}

void MainBattleLogic::SetFightShowInfo(bool bShow) {
    SetShown(Widget(static_cast<size_t>(W::BattleMonsterInfo)), bShow);
}

void MainBattleLogic::UpdateFightInfo(bool bShowAnim) {
    if (!IsShow()) return;
    // Which manager answers depends on the kind of fight: the arena manager for cart, tournament
    // and arena fights, the server-fight manager for the rest. Without a queue the whole panel is
    // hidden.
    const bool bQueue =
        IsServerRunFight() ? ArenaFightMgr::GetInstance().m_bCanFight : ServerFightMgrEx::Instance().IsCanServerFight();
    Fight* fight = CurFight();
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    if (!bQueue || !times) {
        SetFightShowInfo(false);
        return;
    }
    SetFightShowInfo(true);
    // The current attacker goes first, because this call may fetch the list that
    // UpdateNextAttackInfo draws from.
    UpdateCurAttackInfo(FightMonsterInfo(times->GetArenaAttack()), bShowAnim);
    UpdateNextAttackInfo();
}

void MainBattleLogic::UpdateCurAttackInfo(const CFightMonsterInfo* pInfo, bool bShowAnim) {
    const MainBattleUI* ui = CurUI();
    if (!ui) return;
    if (const auto head = ui->GetIcon_CurBattleHeroObject()) {
        head->SetActive(pInfo != nullptr);
        HeroHeadCtrl& ctrl = Head(*head);
        if (pInfo) {
            // The hero id is tested before the monster id, so a record that carries both is drawn
            // as a hero. With neither, the head is cleared.
            if (pInfo->m_nHeroID >= 0) ctrl.InitHeroHead(pInfo->m_nHeroID, pInfo->m_nQuality);
            else if (pInfo->m_nMonsterID >= 1) ctrl.InitMonsterHead(pInfo->m_nMonsterID, pInfo->m_nQuality);
            else ctrl.ClearHeroHead();
        }
    }
    Fight* fight = CurFight();
    CTimeManger* times = fight ? fight->TimeManger() : nullptr;
    const uint64_t uId = pInfo ? pInfo->m_lOnlyID : 0;
    const int64_t lCurSkill = uId != 0 && times ? CurrentSkill(times->GetMember(uId, true).get()) : 0;
    // The list is fetched anew only for an animated update or when it is empty. A plain redraw
    // keeps the attackers already on show, so the row doesn't move ahead of the animation.
    if (bShowAnim || m_lstNextAttack.empty()) m_lstNextAttack = ServerFightMgrEx::Instance().GetNextAttackList(uId, 0);
    for (int32_t i = 0; i < kNextAttackIcons; ++i) {
        const auto icon = ui->GetSkillWai(i);
        if (!icon) continue;
        SkillIconCtrl* ctrl = icon->GetComponent<SkillIconCtrl>();
        if (!ctrl) {
            ctrl = &icon->AddComponent<SkillIconCtrl>();
            ctrl->Awake();
        }
        const int64_t lSkill = pInfo && static_cast<size_t>(i) < pInfo->m_lstSkillInfo.size()
                                   ? pInfo->m_lstSkillInfo[static_cast<size_t>(i)]
                                   : 0;
        // Icon i stands for skill i of the attacker. One past the end of the list, or without an
        // attacker, gets skill 0 and is hidden.
        icon->SetActive(lSkill > 0);
        if (lSkill <= 0) continue;
        // With skills 11, 12 and 13 and 12 as the current one, only the middle icon is marked. It
        // pulses only on an animated update, so plain redraws stay still.
        const bool bSelected = lCurSkill > 0 && lSkill == lCurSkill;
        ctrl->InitSkillIcon(lSkill, bSelected);
        if (bSelected && bShowAnim) {
            auto& pulse = icon->GetOrAddComponent<platform::TweenScale>();
            pulse.ResetToBeginning();
            pulse.PlayForward();
        }
    }
}

void MainBattleLogic::UpdateNextAttackInfo() {
    for (int32_t i = 0; i < kNextAttackIcons; ++i) UpdateNextAttackInfoByIndex(i);
}

void MainBattleLogic::UpdateNextAttackInfoByIndex(int32_t nIndex) {
    Fight* fight = CurFight();
    if (!fight || !fight->TimeManger()) {
        SetFightShowInfo(false);
        return;
    }
    // A slot past the end of the list gets id 0. Where no record is found for the id, both icons
    // of the slot are hidden.
    const uint64_t uId = nIndex >= 0 && static_cast<size_t>(nIndex) < m_lstNextAttack.size()
                             ? m_lstNextAttack[static_cast<size_t>(nIndex)]
                             : 0;
    const CFightMonsterInfo* info = FightMonsterInfo(uId);
    if (const auto own = GetHeroIcon(nIndex)) {
        // Each slot has one icon for the own side and one for the rival side, and m_bIsMy picks
        // between them. Both are set on each pass, so the icon of the slot's former holder can't
        // stay visible.
        const bool bShow = info && info->m_bIsMy;
        own->SetActive(bShow);
        StopEffect(own);
        if (bShow) Head(*own).InitHeroHead(info->m_nHeroID, info->m_nQuality);
    }
    if (const auto rival = GetMonsterIcon(nIndex)) {
        const bool bShow = info && !info->m_bIsMy;
        rival->SetActive(bShow);
        // Ends an effect still attached to the icon, such as the one ShowDieAnim starts, before
        // the slot is given to another attacker.
        StopEffect(rival);
        if (bShow) {
            if (info->m_nHeroID > 0) Head(*rival).InitHeroHead(info->m_nHeroID, info->m_nQuality);
            else if (info->m_nMonsterID > 0) Head(*rival).InitMonsterHead(info->m_nMonsterID, info->m_nQuality);
        }
    }
}

std::shared_ptr<platform::GameObject> MainBattleLogic::GetHeroIcon(int32_t nIndex) const {
    const MainBattleUI* ui = CurUI();
    return ui ? ui->GetIconBattleHero(nIndex) : nullptr;
}

std::shared_ptr<platform::GameObject> MainBattleLogic::GetMonsterIcon(int32_t nIndex) const {
    const MainBattleUI* ui = CurUI();
    return ui ? ui->GetIconBattleMonster(nIndex) : nullptr;
}

std::shared_ptr<platform::GameObject> MainBattleLogic::GetSkillIcon(int32_t nIndex) const {
    const MainBattleUI* ui = CurUI();
    return ui ? ui->GetSkillWai(nIndex) : nullptr;
}

void MainBattleLogic::ShowDieAnim(uint64_t uId) {
    // Walks the whole list without stopping at the first match, since one unit can stand in
    // several slots. The list itself isn't changed: the dead unit leaves it when it is next
    // fetched.
    for (size_t i = 0; i < m_lstNextAttack.size(); ++i) {
        if (m_lstNextAttack[i] != uId) continue;
        const CFightMonsterInfo* info = FightMonsterInfo(uId);
        if (!info) continue;
        const int32_t nIndex = static_cast<int32_t>(i);
        // An own unit only has its head drawn again. The death effect is for rival icons.
        if (info->m_bIsMy) {
            if (const auto own = GetHeroIcon(nIndex)) {
                own->SetActive(true);
                Head(*own).InitHeroHead(info->m_nHeroID, info->m_nQuality);
            }
            continue;
        }
        auto* effect = WidgetOf<UIEffectCtrl>(GetMonsterIcon(nIndex));
        if (!effect) continue;
        effect->ReleaseEffect();
        // Switched off while the callback is set and on again afterwards, so the callback is in
        // place before the effect is enabled.
        effect->SetEnabled(false);
        // The effect may end after the window is gone, so the callback holds a weak reference, as
        // the give-up question does.
        const std::weak_ptr<Logic> self = weak_from_this();
        effect->SetPlayComplateCallFun([self](platform::GameObject& obj) {
            if (const auto logic = std::dynamic_pointer_cast<MainBattleLogic>(self.lock())) logic->PlayDieCallBack(obj);
        });
        effect->SetEnabled(true);
    }
}

// Hides the rival icon once its effect has ended. UpdateNextAttackInfoByIndex shows it again when
// a rival takes the slot.
void MainBattleLogic::PlayDieCallBack(platform::GameObject& obj) {
    if (auto* effect = obj.GetComponent<UIEffectCtrl>()) effect->ReleaseEffect();
    obj.SetActive(false);
}

}  // namespace tolvane
