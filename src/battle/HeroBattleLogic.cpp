/*
 * Runs the line-up window: a list of hero units, the battle positions they are placed on, two
 * restore item slots, and the checks before a fight starts. Clicks and drags only send requests
 * through HeroBattleNet; AckSetHeroFight applies the answer to the units and to m_vBattleHero,
 * then redraws. Positions count from 1 on the units, the cells and in the requests, while
 * m_vBattleHero is indexed from 0. SynHeroPos rebuilds that array from the units, so it has to run
 * before a redraw that should show their current places. Picked units are kept by id and selected
 * cells by weak pointer, and both are looked up again at each use.
 */
#include "battle/HeroBattleLogic.h"

#include <algorithm>

#include "battle/BattleItemInfoCtrl.h"
#include "battle/BoomBirthTipsLogic.h"
#include "battle/HeroBattleCommon.h"
#include "battle/HeroBattleData.h"
#include "battle/HeroBattleNet.h"
#include "battle/HeroHeadInfoCtrl.h"
#include "battle/HeroPosExCtrl.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/exploration/BigMapData.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/eString_EnumType.h"
#include "ui/CommonMoneyLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using hero_battle::ShowTip;
using hero_battle::Text;
using hero_battle::TintButton;

namespace {

// The fight limit texts are 208 + the limit (209 to 213 for 1 to 5).
constexpr int32_t kMaxFightHeroTipsBase = 208;
const char* const kFightStep = "zhandou";

GameHeroMgr& Roster() { return GameHeroMgr::GetInstance(); }

// Position 0 means "not placed" and fails this test, so a valid nPos can be turned into the array
// index nPos - 1 without going below 0.
bool IsPosition(int32_t nPos) { return nPos >= 1 && nPos <= HeroBattleLogic::kPositions; }

bool InPlayingState() { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }

void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

int32_t MainHeroLevel() {
    const auto main = Roster().GetMainHero();
    // Without a main hero unit the level counts as 0, and the fight limit is then asked for level
    // 0.
    return main ? main->GetLevel(true) : 0;
}

}  // namespace

void HeroBattleLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    // The refresh job hands over a plain Logic, so the cast makes sure it is this window. Both
    // flags are false: the list keeps its order and the remove button its state.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_HeroBattle, [](Logic& logic) {
        if (auto* window = dynamic_cast<HeroBattleLogic*>(&logic)) window->Refresh(false, false);
    });
}

void HeroBattleLogic::WireButton(const ObjPtr& obj, void (HeroBattleLogic::*handler)(platform::GameObject&),
                                 bool bClosePress) {
    if (!obj) return;
    RegisterButton(
        *obj, [this, handler](platform::GameObject& clicked) { (this->*handler)(clicked); }, *this,
        bClosePress ? &Logic::OnBtnCloseWindowPress : &Logic::OnBtnPress);
}

void HeroBattleLogic::InitData() {
    // Without a root object m_HeroBattleUI stays null, which is why the other methods test it
    // before they touch a widget.
    if (!m_RootObj) return;
    m_HeroBattleUI = std::make_unique<HeroBattleUI>(*m_RootObj);
    HeroBattleUI& ui = *m_HeroBattleUI;
    WireButton(ui.GetButton_CloseObject(), &HeroBattleLogic::Button_CloseOnButtonClick, true);
    WireButton(ui.GetButton_BattleObject(), &HeroBattleLogic::Button_BattleOnButtonClick, false);
    WireButton(ui.GetButton_OKObject(), &HeroBattleLogic::Button_OKOnButtonClick, false);
    WireButton(ui.GetButton_RemoveObject(), &HeroBattleLogic::Button_RemoveOnButtonClick, false);
    WireButton(ui.GetBattle_Item1Object(), &HeroBattleLogic::Battle_Item1OnButtonClick, false);
    WireButton(ui.GetBattle_Item2Object(), &HeroBattleLogic::Battle_Item2OnButtonClick, false);
    WireButton(ui.GetButton_CloseRestoreObject(), &HeroBattleLogic::Button_CloseRestoreOnButtonClick, false);
    WireButton(ui.GetButton_RestoreOKObject(), &HeroBattleLogic::Button_RestoreOKOnButtonClick, false);
    WireButton(ui.GetButton_RestoreCancleObject(), &HeroBattleLogic::Button_RestoreCancleOnButtonClick, false);
    // The list cell in the layout serves only as a template. It stays hidden, and UpdateHeroData
    // activates each copy it makes.
    SetActive(ui.GetHeroHeadInfoObject(), false);

    SetActive(ui.Getobj_posNewObject(), true);
    m_mapHeroPosObj.Clear();
    for (int32_t nPos = 1; nPos <= kPositions; ++nPos) {
        const ObjPtr obj = ui.GetHeroPosInfoObject(nPos);
        if (!obj) continue;
        HeroPosExCtrl& cell = HeroPosExCtrl::Attach(*obj);
        RegisterHeroPos(cell, *obj);
        // Keyed by the position counted from 1. A position whose object is absent from the layout
        // has no entry, so lookups in this map must allow for null.
        m_mapHeroPosObj.Set(nPos, obj);
    }
    ShowRestoreItem(false);
}

void HeroBattleLogic::RegisterHeroPos(HeroPosExCtrl& cell, platform::GameObject& obj) {
    (void)cell;
    RegisterEventClick(obj);
    UIMessageManager& messages = UIMessageManager::GetInstance();
    // The cell is looked up on every event: the object may outlive nothing
    // it was wired with.
    messages.AddClickNotify(obj, [](platform::GameObject& clicked) {
        if (auto* pos = clicked.GetComponent<HeroPosExCtrl>()) pos->Button_CancelOnClick(clicked);
    });
    messages.AddPressNotify(obj, [this](platform::GameObject& pressed, bool bDown) { OnBtnPress(pressed, bDown); });
    // The drag end event carries both the dragged object and the one under it; OnDropItem tells
    // from their components what was dropped where.
    messages.AddDragEndNotify(
        obj, [this](platform::GameObject& dragged, platform::GameObject& target) { OnDropItem(&dragged, &target); });
}

void HeroBattleLogic::RegisterHeroHeadBtnOnClick(HeroHeadInfoCtrl& cell, platform::GameObject& obj) {
    (void)cell;
    RegisterButton(
        obj,
        [](platform::GameObject& clicked) {
            // The component is fetched from the clicked object instead of capturing the cell, so
            // the handler holds no reference that could dangle once UpdateHeroData destroys the
            // list cell.
            if (auto* head = clicked.GetComponent<HeroHeadInfoCtrl>()) head->Button_HeroHeadInfoOnClick(clicked);
        },
        *this);
}

void HeroBattleLogic::RegisterHeroPosEx(HeroPosExCtrl* cell, platform::GameObject* obj) {
    if (!cell || !obj) return;
    UIMessageManager& messages = UIMessageManager::GetInstance();
    const auto click = [](platform::GameObject& clicked) {
        platform::GameObject* owner = &clicked;
        // The click may come from the cell itself or from its model background. If the clicked
        // object has no cell component, its direct parent is tried, one level up and no further.
        if (!owner->GetComponent<HeroPosExCtrl>() && owner->transform().parent())
            owner = &owner->transform().parent()->gameObject();
        if (auto* pos = owner->GetComponent<HeroPosExCtrl>()) pos->Button_HeroPosOnClick(clicked);
    };
    const auto press = [this](platform::GameObject& pressed, bool bDown) { OnBtnPress(pressed, bDown); };
    RegisterEventClick(*obj);
    messages.AddClickNotify(*obj, click);
    messages.AddPressNotify(*obj, press);
    // The background receives its own events, so it gets the same click and press handlers as the
    // cell object.
    if (const auto bg = cell->GetSprite_ModelBgObj()) {
        RegisterEventClick(*bg);
        messages.AddClickNotify(*bg, click);
        messages.AddPressNotify(*bg, press);
    }
}

void HeroBattleLogic::RegisterPackItemInfo(platform::GameObject& obj) {
    RegisterButton(
        obj, [this](platform::GameObject& clicked) { BattleItemInfoOnButtonClick(clicked); }, *this);
}

// ---- showing and closing ----------------------------------------------------------

void HeroBattleLogic::SetVisible(bool bShow) {
    GameMain& game = GameMain::GetInstance();
    if (!bShow) {
        // The tower and the arena open the line-up over themselves and keep
        // the window lighting while they stay.
        const GameLogicManager& hub = GameLogicManager::GetInstance();
        const auto tower = hub.FindLogicModule(eAllUIs::eUI_PaTa);
        const auto arena = hub.FindLogicModule(eAllUIs::eUI_Arena);
        // The light goes off only if both modules exist and both are hidden. If either one is not
        // found, the light is left as it is.
        if (tower && arena && !tower->IsShow() && !arena->IsShow()) game.SetMainLight(false);
        Logic::SetVisible(false);
        return;
    }
    Logic::SetVisible(true);
    game.SetMainLight(true);
    // Clear comes before Refresh because it rebuilds m_vBattleHero, which UpdateHeroPos then
    // draws. The other way round the cells would show the places from the last time the window was
    // used.
    Clear();
    Refresh(true, true);
    if (const auto money = Window<CommonMoneyLogic>(); money && money->IsShow()) money->SetVisible(false);
}

void HeroBattleLogic::Clear() {
    // The mark is taken off while m_pMoveHero still names the unit; after it is zeroed the list
    // cell could no longer be found.
    if (m_pMoveHero) {
        SetHeroSelete(m_pMoveHero, false);
        m_pMoveHero = 0;
    }
    SynHeroPos();
    HideSelHeroPos();
}

void HeroBattleLogic::Button_CloseOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    LogicCommonNet::IsLock(false);
    // Drops the chosen world map, since TryBattle would otherwise read it as the destination.
    BigMapData::GetInstance().m_nCurSelWorldMapID = -1;
    LogicCommon& logic = LogicCommon::Instance();
    // A prepared speed, arena or cart fight is cancelled here and the window just hides. With none
    // of them pending, HeroBattleData decides which window comes back, and SetVisible at the end
    // is skipped.
    if (logic.IsSpeedFight()) {
        logic.ClearSpeedFight();
    } else if (ArenaLogic::IsArenaFight()) {
        if (ArenaLogic* arena = Window<ArenaLogic>()) arena->ClearFightData();
    } else if (CartData::IsCartFight()) {
        CartData& cart = CartData::GetInstance();
        cart.m_bNeedShowCart = true;
        cart.ClearCartFightData();
    } else {
        HeroBattleData::GetInstance().CloseHeroBattle();
        return;
    }
    SetVisible(false);
}

void HeroBattleLogic::Button_OKOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    HeroBattleData::GetInstance().CloseHeroBattle();
}

void HeroBattleLogic::Button_BattleOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    TryBattle();
}

// ---- redraw ------------------------------------------------------------------------

void HeroBattleLogic::Refresh(bool bSort, bool bReset) {
    // The list is brought up to date first because UpdateHeroData may sort and rebuild it. bSort
    // also rereads the units and scrolls the list to its start; bReset recomputes the remove
    // button from the picked unit.
    UpdateHeroData(bSort);
    UpdateHeroPos();
    RefreshBattleItemInfo();
    RefreshShowBtn(bReset);
    Roster().UpdateFightHero();
}

void HeroBattleLogic::RefreshShowBtn(bool bReset) {
    if (!m_HeroBattleUI) return;
    // Fights start from the windows that prepare them, through TryBattle.
    SetActive(m_HeroBattleUI->GetButton_BattleObject(), false);
    SetActive(m_HeroBattleUI->GetButton_OKObject(), false);
    if (bReset) ShowRemoveOpe(GetMoveHero().get());
    if (platform::UILabel* tips = m_HeroBattleUI->GetLable_HeroTipsObject())
        tips->text = Text(eEnumType_HeroMoveTipsMain);
}

void HeroBattleLogic::SynHeroPos() {
    // Emptied first so that units which left their place do not linger. A unit with PosIndex 3
    // lands in entry 2; one with a position out of range is set to 0 and gets no entry.
    m_vBattleHero.fill(0);
    // Dead units keep their places; a later claim on one position wins.
    for (const eHeroState eState : {eHS_Fight, eHS_Dead}) {
        for (const HeroPtr& hero : Roster().GetHeroListByState(eState)) {
            if (!hero) continue;
            const int32_t nPos = hero->PosIndex();
            if (!IsPosition(nPos)) hero->PosIndex(0);
            else m_vBattleHero[static_cast<size_t>(nPos - 1)] = hero->OnlyID();
        }
    }
}

GameHeroMgr::HeroPtr HeroBattleLogic::GetBattleHero(int32_t k) const {
    if (k < 0 || k >= kPositions) return nullptr;
    const int64_t lOnlyID = m_vBattleHero[static_cast<size_t>(k)];
    // An entry of 0 is an empty place. A stored id that the roster no longer knows also gives
    // null, so callers treat both cases as empty.
    return lOnlyID ? Roster().FindHero(lOnlyID, false) : nullptr;
}

GameHeroMgr::HeroPtr HeroBattleLogic::GetMoveHero() const {
    return m_pMoveHero ? Roster().FindHero(m_pMoveHero, false) : nullptr;
}

void HeroBattleLogic::UpdateHeroData(bool bSort) {
    if (!m_HeroBattleUI) return;
    const ObjPtr templ = m_HeroBattleUI->GetHeroHeadInfoObject();
    if (!templ) return;
    if (bSort) {
        m_lstAllHeroList.clear();
        // The groups are sorted one by one and joined in this order, so fighting units lead the
        // list, dead ones follow and the rest come last, whatever SortHero does within a group.
        for (const eHeroState eState : {eHS_Fight, eHS_Dead, eHS_Normal}) {
            std::vector<HeroPtr> group = Roster().GetHeroListByState(eState);
            LogicCommon::Instance().SortHero(group);
            m_lstAllHeroList.insert(m_lstAllHeroList.end(), group.begin(), group.end());
        }
    }
    platform::UIGrid* grid = m_HeroBattleUI->GetGrid_HeroHeadInfoObject();
    if (m_lstAllHeroList.empty()) {
        ClearAllHero();
    } else {
        const HeroPtr picked = GetMoveHero();
        // Starts with the id of every existing cell. Each unit still in the list strikes its own
        // id out, so what remains are cells without a unit, which are destroyed below. Copying the
        // ids also avoids changing the map while walking it.
        std::vector<int64_t> noted;
        for (const auto& entry : m_mapShowHero) noted.push_back(entry.Key);
        for (const HeroPtr& hero : m_lstAllHeroList) {
            if (!hero) continue;
            const int64_t lOnlyID = hero->OnlyID();
            if (const ObjPtr* cell = m_mapShowHero.Find(lOnlyID)) {
                if (auto* head = (*cell)->GetComponent<HeroHeadInfoCtrl>())
                    head->InitBattleHeroData(hero.get(), picked.get(), true);
                noted.erase(std::remove(noted.begin(), noted.end(), lOnlyID), noted.end());
                continue;
            }
            if (!grid) continue;
            ObjPtr obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->gameObject().transform());
            obj->name = IntToString(lOnlyID);
            // A copy of the hidden template starts out inactive as well, so it has to be switched
            // on.
            obj->SetActive(true);
            HeroHeadInfoCtrl& head = HeroHeadInfoCtrl::Attach(*obj);
            head.InitBattleHeroData(hero.get(), picked.get(), true);
            RegisterHeroHeadBtnOnClick(head, *obj);
            m_mapShowHero.Set(lOnlyID, obj);
        }
        for (const int64_t lOnlyID : noted) {
            if (const ObjPtr* cell = m_mapShowHero.Find(lOnlyID)) platform::GameObject::Destroy(*cell);
            m_mapShowHero.Remove(lOnlyID);
        }
        if (grid) grid->Reposition();
        // New cells were added behind the old ones, so their order may differ from the sorted
        // list. This call hands the units out again over the cells in list order.
        ResetShowHeroInfo(m_lstAllHeroList, true);
        if (bSort && grid) UICommon::SetScrollViewInitPos(&grid->gameObject(), true);
    }
    if (platform::UILabel* tips = m_HeroBattleUI->GetLable_MaxFightHeroTipsObject())
        tips->text = Text(kMaxFightHeroTipsBase + CommonXML::Instance().GetMaxFightHero(MainHeroLevel()));
}

void HeroBattleLogic::ResetShowHeroInfo(std::vector<HeroPtr>& lst, bool bMainCity) {
    // The loop below pairs the k-th map entry with the k-th unit. Equal counts keep lst[k++]
    // within range; with unequal counts nothing is reassigned.
    if (static_cast<int32_t>(lst.size()) != m_mapShowHero.Count()) return;
    const HeroPtr picked = GetMoveHero();
    DictionaryView<int64_t, ObjPtr> byList;
    size_t k = 0;
    for (const auto& entry : m_mapShowHero) {
        const HeroPtr& hero = lst[k++];
        if (!hero) continue;
        const ObjPtr& cell = entry.Value;
        // Cells stay where they are and only their content moves. With cells for A, B, C and a
        // list B, A, C, the first cell is refilled with B, the second with A, and the third is
        // left alone.
        if (entry.Key != hero->OnlyID()) {
            if (auto* head = cell->GetComponent<HeroHeadInfoCtrl>())
                head->InitBattleHeroData(hero.get(), picked.get(), bMainCity);
            cell->name = IntToString(hero->OnlyID());
        }
        byList.Set(hero->OnlyID(), cell);
    }
    // The new map is built aside and swapped in at the end, because changing keys during the walk
    // would disturb the entries still to be read.
    m_mapShowHero = std::move(byList);
}

void HeroBattleLogic::ClearAllHero() {
    if (m_HeroBattleUI)
        if (platform::UIGrid* grid = m_HeroBattleUI->GetGrid_HeroHeadInfoObject()) grid->Reposition();
    for (const auto& entry : m_mapShowHero) platform::GameObject::Destroy(entry.Value);
    m_mapShowHero.Clear();
}

void HeroBattleLogic::UpdateHeroPos() {
    for (int32_t nPos = 1; nPos <= kPositions; ++nPos) {
        const ObjPtr* obj = m_mapHeroPosObj.Find(nPos);
        if (!obj) continue;
        // An empty place passes a null unit, so a cell whose unit has left is updated too.
        if (auto* cell = (*obj)->GetComponent<HeroPosExCtrl>()) cell->UpdateData(nPos, GetBattleHero(nPos - 1), {});
    }
}

// ---- picking -------------------------------------------------------------------------

HeroHeadInfoCtrl* HeroBattleLogic::ListCell(int64_t lOnlyID) const {
    const ObjPtr* cell = m_mapShowHero.Find(lOnlyID);
    return cell ? (*cell)->GetComponent<HeroHeadInfoCtrl>() : nullptr;
}

void HeroBattleLogic::SetHeroSelete(int64_t lOnlyID, bool bSel) {
    // A unit without a list cell is skipped silently, which lets Clear run before the list was
    // ever built.
    if (HeroHeadInfoCtrl* cell = ListCell(lOnlyID)) cell->SetSelPicVisable(bSel);
}

// Works as a toggle with at most one unit picked. A second click on the picked unit only drops it;
// a click on another unit moves the pick there, provided CanAddFight agrees.
void HeroBattleLogic::ClickHeroState(int64_t lOnlyID, bool bRefeash) {
    const HeroPtr hero = Roster().FindHero(lOnlyID);
    if (!hero) return;
    if (m_pMoveHero) {
        const int64_t lPicked = m_pMoveHero;
        SetHeroSelete(lPicked, false);
        m_pMoveHero = 0;
        if (lPicked == lOnlyID) {
            ShowRemoveOpe(nullptr);
            return;
        }
    }
    // The earlier pick has already been dropped at this point, so a refusal leaves no unit picked.
    if (!CanAddFight(lOnlyID)) return;
    m_pMoveHero = lOnlyID;
    SetHeroSelete(lOnlyID, true);
    HeroPosExCtrl* pos = nullptr;
    // A unit that already stands on a position gets its cell selected along with it: PosIndex 3
    // asks for index 2, which GetHeroPosObjByIndex turns back into key 3. For an unplaced unit pos
    // stays null, which clears the selection.
    if (hero->PosIndex() >= 1)
        if (const ObjPtr obj = GetHeroPosObjByIndex(hero->PosIndex() - 1)) pos = obj->GetComponent<HeroPosExCtrl>();
    SetCurSelHeroPos(pos);
    if (bRefeash) Refresh(false, false);
}

bool HeroBattleLogic::CanAddFight(int64_t lOnlyID) {
    GameHeroMgr& roster = Roster();
    if (!roster.FindHeroList(eHS_Fight)) return true;
    const HeroPtr hero = roster.FindHero(lOnlyID, false);
    // A unit that already fights takes no further place, so it may be picked to be moved even when
    // the limit is reached.
    if (hero && hero->State() == eHS_Fight) return true;
    const int32_t nLimit = CommonXML::Instance().GetMaxFightHero(MainHeroLevel());
    const int32_t nFight = static_cast<int32_t>(roster.GetHeroListByState(eHS_Fight).size());
    if (nFight >= nLimit) {
        ShowTip(eEnumType_Hero_FightMax);
        return false;
    }
    // The last free place is kept for the main hero unit.
    const HeroPtr main = roster.GetMainHero();
    const bool bMainFights = main && main->State() == eHS_Fight;
    const bool bClickedIsMain = hero && hero->IsMainHero();
    // With a limit of 4 and 3 units fighting, none of them the main hero unit, one place is left.
    // Any other unit is refused then, and only the main hero unit may be picked.
    if (nFight == nLimit - 1 && !bMainFights && !bClickedIsMain) {
        ShowTip(eEnumType_MainHeroMustFight);
        return false;
    }
    return true;
}

void HeroBattleLogic::ClickHeroHeadInfo(int64_t lOnlyID) {
    if (const ObjPtr* cell = m_mapShowHero.Find(lOnlyID))
        if (auto* head = (*cell)->GetComponent<HeroHeadInfoCtrl>()) head->Button_HeroHeadInfoOnClick(**cell);
}

void HeroBattleLogic::ShowRemoveOpe(const CHero* pHero) {
    if (!m_HeroBattleUI) return;
    // The main hero unit is never offered for removal, and neither is a unit that does not fight.
    // A null pHero hides the button.
    const bool bShow = pHero && pHero->State() == eHS_Fight && !pHero->IsMainHero() && InPlayingState();
    SetActive(m_HeroBattleUI->GetButton_RemoveObject(), bShow);
}

HeroPosExCtrl* HeroBattleLogic::CurSelHeroPos() const {
    // The weak pointer yields null once the cell object is gone, so a destroyed cell simply counts
    // as no selection.
    const ObjPtr obj = m_pCurSelHeroPosCtrl.lock();
    return obj ? obj->GetComponent<HeroPosExCtrl>() : nullptr;
}

void HeroBattleLogic::SetCurSelHeroPos(HeroPosExCtrl* pCtrl) {
    // The old cell is unmarked before the pointer moves on, as it could not be reached afterwards.
    // Passing null therefore just clears the selection and hides the remove button.
    if (HeroPosExCtrl* previous = CurSelHeroPos()) previous->SetSelect(false);
    m_pCurSelHeroPosCtrl.reset();
    if (pCtrl) {
        m_pCurSelHeroPosCtrl = pCtrl->gameObject().weak_from_this();
        pCtrl->SetSelect(true);
    }
    ShowRemoveOpe(pCtrl ? pCtrl->GetHero().get() : nullptr);
}

void HeroBattleLogic::HideSelHeroPos() {
    if (HeroPosExCtrl* previous = CurSelHeroPos()) previous->SetSelect(false);
    m_pCurSelHeroPosCtrl.reset();
    if (m_HeroBattleUI) SetActive(m_HeroBattleUI->GetButton_RemoveObject(), false);
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetHeroPosObjByIndex(int32_t k) const {
    // k counts from 0 but the map is keyed from 1, so index 0 looks up key 1.
    const ObjPtr* obj = m_mapHeroPosObj.Find(static_cast<int64_t>(k) + 1);
    return obj ? *obj : nullptr;
}

// ---- positions -----------------------------------------------------------------------

void HeroBattleLogic::ClickHeroPos(int32_t nPos) {
    if (!IsPosition(nPos)) return;
    if (GameMain::GetInstance().IsProbeState()) {
        ShowTip(eEnumType_NoCanFightByProbe);
        // Redraws the cells from the unchanged m_vBattleHero, as no request is sent in this state.
        UpdateHeroPos();
        return;
    }
    // An occupied position is cleared first, even with another unit picked.
    if (const HeroPtr occupant = GetBattleHero(nPos - 1)) {
        // The last argument of the request tells its direction: true takes the unit off the
        // position, false puts it there.
        if (occupant->OnlyID() >= 1)
            HeroBattleNet::GetInstance().ReqSetHeroFightAndPosIndex(occupant->OnlyID(), nPos, true);
    } else if (m_pMoveHero) {
        if (m_pMoveHero >= 1) HeroBattleNet::GetInstance().ReqSetHeroFightAndPosIndex(m_pMoveHero, nPos, false);
    }
    Refresh(false, false);
}

void HeroBattleLogic::MoveHeroPos(int32_t nSrcPos, int32_t nTargetPos) {
    if (nSrcPos == nTargetPos || !IsPosition(nSrcPos) || !IsPosition(nTargetPos)) return;
    // An occupied target is allowed. The answer then names both units and AckSetHeroFight swaps
    // them. An empty source position sends nothing.
    if (const HeroPtr hero = GetBattleHero(nSrcPos - 1))
        HeroBattleNet::GetInstance().ReqSetHeroFightAndPosIndex(hero->OnlyID(), nTargetPos, false);
}

void HeroBattleLogic::OnDropItem(platform::GameObject* pDrag, platform::GameObject* pTarget) {
    if (!pDrag || !pTarget) return;
    auto* target = pTarget->GetComponent<HeroPosExCtrl>();
    if (!target) return;
    // A drag from one position to another becomes a move. A drag from the list is treated as two
    // clicks, first on the unit and then on the position, so the checks of both click paths apply
    // to it.
    if (auto* from = pDrag->GetComponent<HeroPosExCtrl>()) {
        MoveHeroPos(from->GetIndex(), target->GetIndex());
        return;
    }
    if (auto* head = pDrag->GetComponent<HeroHeadInfoCtrl>()) {
        const int32_t nPos = target->GetIndex();
        // No redraw is asked for here because ClickHeroPos, called next, does its own.
        ClickHeroState(head->GetOnlyID(), false);
        ClickHeroPos(nPos);
    }
}

void HeroBattleLogic::Button_RemoveOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    HeroPosExCtrl* cell = CurSelHeroPos();
    if (!cell || !cell->GetHero()) return;
    const CHero& hero = *cell->GetHero();
    // Repeats the main hero check of ShowRemoveOpe, so the rule holds even if the button was left
    // visible.
    if (hero.IsMainHero() || hero.OnlyID() < 1) return;
    HeroBattleNet::GetInstance().ReqSetHeroFightAndPosIndex(hero.OnlyID(), cell->GetIndex(), true);
}

// Applies the answer in one of three ways. With bNewAdd, lFightOnlyID joins at nIndex and
// lCancleOnlyID, if given, leaves. Without it, an lFightOnlyID below 1 means that lCancleOnlyID
// just leaves; otherwise lFightOnlyID moves to nIndex and lCancleOnlyID, if given, takes over its
// old place.
void HeroBattleLogic::AckSetHeroFight(int64_t lFightOnlyID, int64_t lCancleOnlyID, int32_t nIndex, bool bNewAdd) {
    if (!IsPosition(nIndex)) return;
    const size_t k = static_cast<size_t>(nIndex - 1);
    GameHeroMgr& roster = Roster();
    const auto leave = [this, &roster, k](int64_t lOnlyID) {
        const HeroPtr hero = roster.FindHero(lOnlyID);
        if (!hero) return;
        hero->State(eHS_Normal);
        hero->PosIndex(0);
        m_vBattleHero[k] = 0;
        hero->Update();
    };
    if (bNewAdd) {
        // The leaving unit goes first because leave() zeroes entry k. Run after the joiner was
        // written, it would wipe the new unit from the place.
        if (lCancleOnlyID >= 1) leave(lCancleOnlyID);
        if (const HeroPtr joiner = roster.FindHero(lFightOnlyID)) {
            joiner->State(eHS_Fight);
            joiner->PosIndex(nIndex);
            m_vBattleHero[k] = joiner->OnlyID();
            const std::string strName = LogicCommon::GetHeroColorName(joiner->ID(), joiner->GetQuality(true), false);
            const std::string strTip = FormatComposite(Text(eEnumType_HeroBattleName), {strName});
            if (!strTip.empty()) MessageTipsLogic::ShowTips(strTip);
        }
    } else if (lFightOnlyID < 1) {
        leave(lCancleOnlyID);
    } else {
        const HeroPtr mover = roster.FindHero(lFightOnlyID);
        if (!mover) return;
        // Read before the mover gets its new position, since the occupant or an empty entry goes
        // to the old one. Example: A moves from 2 to 4 where B stands; B gets position 2 and entry
        // 1, then A gets position 4 and entry 3.
        const int32_t nOld = mover->PosIndex();
        const HeroPtr occupant = lCancleOnlyID >= 1 ? roster.FindHero(lCancleOnlyID) : nullptr;
        if (lCancleOnlyID < 1 || occupant) {
            // The mover must come from a real position: the answer contradicts
            // the slots otherwise.
            if (!IsPosition(nOld)) {
                ShowTip(eEnumType_DataError_ReLogin);
                // Leaves before anything is written, so units and entries stay as they were.
                return;
            }
            if (occupant) {
                occupant->PosIndex(nOld);
                m_vBattleHero[static_cast<size_t>(nOld - 1)] = occupant->OnlyID();
            } else {
                m_vBattleHero[static_cast<size_t>(nOld - 1)] = 0;
            }
        }
        mover->PosIndex(nIndex);
        m_vBattleHero[k] = mover->OnlyID();
    }
    // Drops the pick and the cell selection, then rebuilds the entries from the units' own
    // positions, so the redraw follows PosIndex even where an entry was not updated above.
    Clear();
    Refresh(true, true);
    HeroData& heroes = HeroData::GetInstance();
    // A unit selected in HeroData is deselected if this change touched it. The test for 0 keeps an
    // absent id of 0 from matching an empty selection.
    if (heroes.m_lSelOnlyID != 0 && (heroes.m_lSelOnlyID == lFightOnlyID || heroes.m_lSelOnlyID == lCancleOnlyID))
        heroes.m_lSelOnlyID = 0;
}

// ---- restore items --------------------------------------------------------------------

void HeroBattleLogic::RefreshBattleItemInfo() {
    if (!m_HeroBattleUI) return;
    CMainRole* role = GameMain::MainRole();
    const ObjPtr buttons[] = {m_HeroBattleUI->GetBattle_Item1Object(), m_HeroBattleUI->GetBattle_Item2Object()};
    for (int32_t nSlot = 0; nSlot < 2; ++nSlot) {
        const ObjPtr& obj = buttons[nSlot];
        if (!obj) continue;
        // The item is what can be used now, the id is what the slot is set to. They are read
        // separately because the id can remain when no item is found. Without a role both count as
        // empty.
        const CPack::ItemPtr item = role ? role->GetRestoreItem(nSlot) : nullptr;
        const int32_t nItemID = role ? role->GetRestoreItemID(nSlot) : 0;
        if (item) {
            UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, false,
                                      false, false, true, false);
            TintButton(*obj, {1.0f, 1.0f, 1.0f, 1.0f}, false);
            continue;
        }
        // The slot keeps an item the bag no longer holds: its icon on black.
        if (nItemID >= 1) UICommon::SetItemBaseIcon(obj.get(), static_cast<uint16_t>(nItemID), 0, 0);
        else UICommon::ClearItemIcon(obj.get(), true, false);
        TintButton(*obj, {0.0f, 0.0f, 0.0f, 1.0f}, false);
    }
}

void HeroBattleLogic::Battle_Item1OnButtonClick(platform::GameObject& obj) {
    (void)obj;
    SetRestoreIndex(0);
}

void HeroBattleLogic::Battle_Item2OnButtonClick(platform::GameObject& obj) {
    (void)obj;
    SetRestoreIndex(1);
}

void HeroBattleLogic::SetRestoreIndex(int32_t nIndex) {
    // Remembers which of the two slots is being filled. The choice from the item list comes later,
    // and ReqStartSetRestoreItem then sends this index along.
    m_nIndex = nIndex;
    ShowRestoreItem(true);
}

void HeroBattleLogic::ShowRestoreItem(bool bShow) {
    if (!m_HeroBattleUI) return;
    SetActive(m_HeroBattleUI->GetPanel_SelRestoreItemObject(), bShow);
    // Filling the list can hide the panel again at once, when the bag has no item for use in
    // battle.
    if (bShow) RefreshCanUseInBattleList(true);
}

BattleItemInfoCtrl* HeroBattleLogic::ChosenItem() const {
    const ObjPtr obj = m_pBattleRestoreItemCtrl.lock();
    return obj ? obj->GetComponent<BattleItemInfoCtrl>() : nullptr;
}

void HeroBattleLogic::RefreshCanUseInBattleList(bool bReset) {
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    platform::UIGrid* grid = m_HeroBattleUI ? m_HeroBattleUI->GetGrid_RestoreItemObject() : nullptr;
    const ObjPtr templ = m_HeroBattleUI ? m_HeroBattleUI->GetRestoreItemObject() : nullptr;
    if (!bag || !grid || !templ) return;
    templ->SetActive(false);
    const CPack::ItemList items = bag->GetItemListOfUseBattle();
    if (items.empty()) {
        SetActive(m_HeroBattleUI->GetPanel_SelRestoreItemObject(), false);
        ShowTip(eEnumType_NoRestoreItemInBag);
        return;
    }
    for (size_t k = 0; k < items.size(); ++k) {
        // Cells are reused and the pool only grows. After 3 items, a list of 5 creates 2 more
        // cells; a later list of 2 fills the first two and hides the other three.
        if (k >= m_lstUseItemInBattle.size()) {
            ObjPtr obj = platform::GameObject::Instantiate(*templ);
            obj->transform().SetParent(&grid->gameObject().transform());
            RegisterPackItemInfo(*obj);
            m_lstUseItemInBattle.push_back(std::move(obj));
        }
        const ObjPtr& cell = m_lstUseItemInBattle[k];
        // A reused cell may have been hidden by a shorter list before, so it is switched on every
        // time.
        cell->SetActive(true);
        cell->name = IntToString(items[k]->nOnlyInt());
        BattleItemInfoCtrl::GetOrAttach(*cell).InitData(items[k]);
        // On a reset the first item becomes the chosen one; otherwise the choice stays on the same
        // cell, whichever item that cell now shows.
        if (bReset && k == 0) m_pBattleRestoreItemCtrl = cell;
    }
    // Surplus cells wait hidden for a longer list.
    for (size_t k = items.size(); k < m_lstUseItemInBattle.size(); ++k) m_lstUseItemInBattle[k]->SetActive(false);
    if (bReset) UICommon::SetScrollViewInitPos(&grid->gameObject(), true);
    grid->Reposition();
    RefreshRestoreItemInfo();
}

void HeroBattleLogic::BattleItemInfoOnButtonClick(platform::GameObject& obj) {
    if (m_nIndex < 0) {
        ShowTip(eEnumType_Hero_FightMax);
        return;
    }
    // The old mark is removed before the pointer is replaced, which keeps the mark on a single
    // cell when the player clicks from item to item.
    if (BattleItemInfoCtrl* previous = ChosenItem()) previous->SetSelect(false);
    m_pBattleRestoreItemCtrl = obj.weak_from_this();
    BattleItemInfoCtrl::GetOrAttach(obj).SetSelect(true);
    RefreshRestoreItemInfo();
}

void HeroBattleLogic::RefreshRestoreItemInfo() {
    // Falls back to the first cell if nothing was chosen yet or the chosen cell is gone, so the
    // details below have an item to show whenever the pool has cells.
    if (!ChosenItem() && !m_lstUseItemInBattle.empty()) m_pBattleRestoreItemCtrl = m_lstUseItemInBattle.front();
    BattleItemInfoCtrl* chosen = ChosenItem();
    if (chosen) chosen->SetSelect(true);
    const int32_t nItemID = chosen ? chosen->GetItemID() : 0;
    CMainRole* role = GameMain::MainRole();
    const bool bInUse = nItemID >= 1 && role && role->IsRestoreItem(nItemID);
    if (!m_HeroBattleUI) return;
    if (const ObjPtr preview = m_HeroBattleUI->GetSelRestoreItemObject())
        BattleItemInfoCtrl::GetOrAttach(*preview).InitData(chosen ? chosen->GetCharItem() : nullptr);
    if (platform::UILabel* desc = m_HeroBattleUI->GetLabel_RestoreDescObject()) {
        const CItemTable* table = CItemTable::Instance();
        const CItemPair* row = nItemID >= 1 && table ? table->GetItemPair(nItemID) : nullptr;
        desc->text = row ? row->m_strDesc : std::string();
    }
    // The two buttons exclude each other: an item not yet in a slot can be confirmed, one already
    // set can be cancelled. With no item, nItemID is 0 and both are hidden.
    SetActive(m_HeroBattleUI->GetButton_RestoreOKObject(), nItemID >= 1 && !bInUse);
    SetActive(m_HeroBattleUI->GetButton_RestoreCancleObject(), bInUse);
}

void HeroBattleLogic::Button_RestoreOKOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    ReqStartSetRestoreItem();
    ShowRestoreItem(false);
}

void HeroBattleLogic::ReqStartSetRestoreItem() {
    const BattleItemInfoCtrl* chosen = ChosenItem();
    if (!chosen || chosen->GetItemID() < 1 || m_nIndex < 0) return;
    HeroBattleNet::GetInstance().ReqSetRestoreItemInBattle(chosen->GetItemID(), m_nIndex);
}

void HeroBattleLogic::Button_RestoreCancleOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    RemoveBattleItem();
    ShowRestoreItem(false);
}

void HeroBattleLogic::RemoveBattleItem() {
    const BattleItemInfoCtrl* chosen = ChosenItem();
    CMainRole* role = GameMain::MainRole();
    if (!chosen || chosen->GetItemID() < 1 || !role) return;
    // The slot is found by the item, not by m_nIndex. If the panel was opened for slot 0 but the
    // chosen item sits in slot 1, slot 1 is cleared. Item id 0 in the request stands for an empty
    // slot.
    const int32_t nSlot = role->GetRestoreIndex(chosen->GetItemID());
    if (nSlot >= 0) HeroBattleNet::GetInstance().ReqSetRestoreItemInBattle(0, nSlot);
}

void HeroBattleLogic::Button_CloseRestoreOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    ShowRestoreItem(false);
    m_nIndex = 0;
    // Redraws the two slot buttons from the role's current restore items.
    RefreshBattleItemInfo();
}

void HeroBattleLogic::MovePackItemToBattleItem(platform::GameObject* pDrag, int32_t nIndex) {
    if (!pDrag || nIndex < 0) return;
    // Dragging skips the panel: the slot comes from the caller and neither m_nIndex nor the chosen
    // cell is read or changed.
    const auto* cell = pDrag->GetComponent<BattleItemInfoCtrl>();
    if (cell && cell->GetItemID() >= 1)
        HeroBattleNet::GetInstance().ReqSetRestoreItemInBattle(cell->GetItemID(), nIndex);
}

// ---- starting -------------------------------------------------------------------------

bool HeroBattleLogic::CanBattle() {
    if (!Roster().GetHeroListByState(eHS_Fight).empty()) return true;
    ShowTip(eEnumType_NeedHero);
    return false;
}

void HeroBattleLogic::TryBattle() {
    LogicCommon& logic = LogicCommon::Instance();
    logic.Info(kFightStep);
    // Without exploration maps the alternate content fights the burst
    // encounter instead.
    if (CommonDefine::ComCore() && LogicCommon::NotExploreMap) {
        if (const auto boom = Window<BoomBirthTipsLogic>()) boom->DoneBoom();
        return;
    }
    // Checks run from general to special: some unit must fight, then the main hero unit must be
    // among them, and only then is the kind of fight looked at. Speed fights are tested before
    // arena fights, and the map request is reached when no special fight is pending.
    if (!CanBattle()) {
        // Let the player add hero units to the prepared fight.
        if (logic.IsSpeedFight() || ArenaLogic::IsArenaFight()) SetVisible(true);
        return;
    }
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->MainHeroIsFight()) {
        ShowTip(eEnumType_MainHeroMustFight);
        return;
    }
    if (logic.IsSpeedFight()) {
        logic.StartSpeedFight();
        return;
    }
    if (ArenaLogic::IsArenaFight()) {
        if (ArenaLogic* arena = Window<ArenaLogic>()) arena->StartArenaFight();
        return;
    }
    // A cart fight ends here without a map request, as its battle is not entered through the
    // selected world map.
    if (CartData::IsCartFight()) return;
    const int32_t nMapID = BigMapData::GetInstance().m_nCurSelWorldMapID;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    if (const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr)
        if (CMainRole::IsInMainCity() && row->IsExploreMap() && !row->m_bCanCityIn) return;
    LogicCommonNet::Instance().ReqFlyToMap(nMapID, true);
}

// ---- for the guide --------------------------------------------------------------------

HeroBattleLogic::ObjPtr HeroBattleLogic::GetCanFightHero(int32_t nHeroID) {
    const HeroPtr hero = Roster().GetHeroByHeroID(nHeroID);
    if (!hero) return nullptr;
    // The list is rebuilt first so that a unit gained since the last redraw has a cell to return.
    // This also scrolls the list back to its start.
    UpdateHeroData(true);
    if (m_mapShowHero.Count() == 0) return nullptr;
    const ObjPtr* cell = m_mapShowHero.Find(hero->OnlyID());
    return cell ? *cell : nullptr;
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetEmptyHeroPos() {
    // Tries these positions in order and returns the first free one. Position 4 is not among them,
    // so the result can be null while 4 is still empty.
    for (const int32_t nPos : {1, 2, 3, 5}) {
        const ObjPtr* obj = m_mapHeroPosObj.Find(nPos);
        if (obj && (*obj)->GetComponent<HeroPosExCtrl>() && !GetBattleHero(nPos - 1)) return *obj;
    }
    return nullptr;
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetFirstHeroHead() const {
    for (const auto& entry : m_mapShowHero) {
        const auto* head = entry.Value->GetComponent<HeroHeadInfoCtrl>();
        // Returns during the first pass, so only the first entry is looked at; if its component is
        // absent the result is null and later entries are not tried.
        return head ? head->GetHeroHeadInfoBtnObj() : nullptr;
    }
    return nullptr;
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetButtonBattleObject() const {
    return m_HeroBattleUI ? m_HeroBattleUI->GetButton_BattleObject() : nullptr;
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetHeroPosNewBtn(int32_t k) const {
    // k is passed on unchanged and counts from 1 here, as in InitData, unlike the index of
    // GetHeroPosObjByIndex, which counts from 0.
    return m_HeroBattleUI ? m_HeroBattleUI->GetHeroPosInfoObject(k) : nullptr;
}

HeroBattleLogic::ObjPtr HeroBattleLogic::GetHeroPosBtn(int32_t k) const {
    return m_HeroBattleUI ? m_HeroBattleUI->GetSprite_PosObject(k) : nullptr;
}

}  // namespace tolvane
