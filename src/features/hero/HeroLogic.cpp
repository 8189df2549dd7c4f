/*
 * Runs the hero list window: it reads the roster into an ordered list of only-ids and shows a
 * stretch of it through a pool of reusable cells. InitScrollView and InitSubData measure the clip
 * panel and grid first, because the cell pitch decides the pool size and whether scrolling
 * recycles cells at all. RefreshHeroList builds the pool on its first run and afterwards refills
 * and moves the same cells, with m_bInit telling the two cases apart. UpdateUI triggers such a
 * refill as the panel moves. The remaining methods answer questions about the list and about the
 * equipment the units wear.
 */
#include "features/hero/HeroLogic.h"

#include <algorithm>
#include <cmath>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "frame/GameMain.h"
#include "platform/TransformPlacement.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "ui/AllUIDefines.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

std::shared_ptr<CHero> Unit(int64_t lOnlyID) { return GameHeroMgr::GetInstance().FindHero(lOnlyID, false); }

// The shown order: fighting, then dead, then idle units, each in the
// common hero order.
std::vector<int64_t> ShownOrder() {
    std::vector<int64_t> ids;
    for (const eHeroState state : {eHS_Fight, eHS_Dead, eHS_Normal}) {
        GameHeroMgr::HeroList list = GameHeroMgr::GetInstance().GetHeroListByState(state);
        // The list is a local copy, so sorting it leaves the roster's own order alone.
        LogicCommon::Instance().SortHero(list);
        for (const auto& hero : list)
            if (hero) ids.push_back(hero->OnlyID());
    }
    return ids;
}

// The fighting, then the idle units, in the roster's list order.
std::vector<std::shared_ptr<CHero>> Wearers() {
    std::vector<std::shared_ptr<CHero>> units;
    // Dead units are left out, so their equipment does not appear in the results of the getters
    // built on this. A state that has no list is skipped.
    for (const eHeroState state : {eHS_Fight, eHS_Normal})
        if (const GameHeroMgr::HeroList* list = GameHeroMgr::GetInstance().FindHeroList(state))
            units.insert(units.end(), list->begin(), list->end());
    return units;
}

}  // namespace

void HeroLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    InitSubData();
    // A queued refresh passes false, which renews the cells and the size label without resetting
    // the scroll position.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* list = dynamic_cast<HeroLogic*>(&logic)) list->Refresh(false);
    });
}

void HeroLogic::InitData() {
    if (!m_RootObj) return;
    m_HeroUI = std::make_unique<HeroUI>(*m_RootObj);
    if (const auto close = m_HeroUI->GetButton_CloseObject())
        RegisterButton(
            *close, [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); }, *this,
            &Logic::OnBtnCloseWindowPress);
    // The list's scroll view clips its content with its own panel.
    if (const auto view = m_HeroUI->GetScrollView_HeroInfoObject()) view->GetOrAddComponent<platform::UIPanel>();
    // The panel has to exist by now: InitScrollView sets its clip height, and InitSubData gives up
    // without one.
    InitScrollView();
    if (IsShow()) SetVisible(false);
}

platform::UIScrollView* HeroLogic::ScrollView() const {
    const auto view = m_HeroUI ? m_HeroUI->GetScrollView_HeroInfoObject() : nullptr;
    return view ? view->GetComponent<platform::UIScrollView>() : nullptr;
}

// Scrolling moves the scroll view object itself, so its local y is the distance scrolled, growing
// towards the end of the list. A missing view reads as 0, the start.
float HeroLogic::PanelY() const {
    const auto view = m_HeroUI ? m_HeroUI->GetScrollView_HeroInfoObject() : nullptr;
    return view ? platform::TransformPlacement::LocalPosition(view->transform()).y : 0.0f;
}

void HeroLogic::InitSubData() {
    if (!m_HeroUI) return;
    const auto view = m_HeroUI->GetScrollView_HeroInfoObject();
    const auto gridObj = m_HeroUI->GetGrid_HeroInfoObject();
    auto* panel = view ? view->GetComponent<platform::UIPanel>() : nullptr;
    auto* grid = gridObj ? gridObj->GetComponent<platform::UIGrid>() : nullptr;
    if (!view || !view->GetComponent<platform::UIScrollView>() || !panel || !grid) return;
    m_height = panel->GetViewSize().y;
    m_cellWidth = static_cast<int32_t>(grid->cellWidth);
    m_cellHeight = static_cast<int32_t>(grid->cellHeight);
    // The rows that fit, rounded up, plus three spare ones so that a partly scrolled view stays
    // filled between two refills. With a view height of 500 and cells 120 high this is ceil(4.17)
    // + 3 = 8 rows, or 40 cells. The check on the cell height also keeps the division from meeting
    // a zero.
    m_maxLine = CanRecycle() ? static_cast<int32_t>(std::ceil(m_height / static_cast<float>(m_cellHeight))) + 3 : 0;
}

void HeroLogic::InitScrollView() {
    if (!m_HeroUI) return;
    const auto bgObj = m_HeroUI->GetSprite_HeroItemBgObject();
    auto* bg = bgObj ? bgObj->GetComponent<platform::UISprite>() : nullptr;
    if (!bg) return;
    const int32_t nHeight = bg->height;
    if (const auto inner = m_HeroUI->GetSprite_HeroItemViewBgObject())
        if (auto* sprite = inner->GetComponent<platform::UISprite>()) sprite->height = nHeight;
    const auto view = m_HeroUI->GetScrollView_HeroInfoObject();
    auto* panel = view ? view->GetComponent<platform::UIPanel>() : nullptr;
    if (panel) {
        panel->baseClipRegion.w = static_cast<float>(nHeight);
        // Sits between two steps that depend on it: the row count should come from the clip height
        // just set, and the grid position below needs m_cellHeight.
        InitSubData();
        if (const auto gridObj = m_HeroUI->GetGrid_HeroInfoObject()) {
            const auto nTop = static_cast<int32_t>(panel->baseClipRegion.y + static_cast<float>(nHeight));
            platform::Vector3 local = platform::TransformPlacement::LocalPosition(gridObj->transform());
            // Puts the middle of the first row half a cell below the top edge. With a region y of
            // 0, a height of 600 and cells 120 high, that is 300 - 60 = 240.
            local.y = static_cast<float>(nTop / 2 - m_cellHeight / 2);
            platform::TransformPlacement::SetLocalPosition(gridObj->transform(), local);
        }
    }
    UICommon::ResetScrollViewPos(ScrollView());
}

void HeroLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Comes before the refill because RefreshHeroList works with the cell pitch and row count
    // measured here.
    InitScrollView();
    RefreshHeroList(true);
    RefreshOther();
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_CommonMoney, false);
}

void HeroLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!m_bInit || !CanRecycle()) return;
    const float y = PanelY();
    // The threshold is an integer division, so cells 120 high refill after 40 units of movement.
    // For a height below 3 it becomes 0, and the equality test then still stops a refill on a list
    // at rest.
    if (y == lastY || std::fabs(y - lastY) < static_cast<float>(m_cellHeight / 3)) return;
    RefreshHeroList(false);
    // Stored only after a refill, so that slow scrolling adds up across frames until it reaches
    // the threshold.
    lastY = y;
}

int32_t HeroLogic::PoolSize() const {
    if (CanRecycle()) return m_maxLine * Row_ItemCnt;
    const auto count = static_cast<int32_t>(m_lstAllHero.size());
    // Without recycling the pool covers the whole list, rounded up to full rows: 12 units give (12
    // + 4) / 5 * 5 = 15 cells.
    return (count + Row_ItemCnt - 1) / Row_ItemCnt * Row_ItemCnt;
}

void HeroLogic::RefreshHeroList(bool bReset) {
    if (!m_HeroUI) return;
    const auto templ = m_HeroUI->GetHeroInfoObject();
    // The template is a pattern for the clones and must not show up as a cell; each clone is
    // switched on by itself below.
    if (templ) templ->SetActive(false);
    const auto gridObj = m_HeroUI->GetGrid_HeroInfoObject();
    if (!gridObj) return;
    m_lstAllHero = ShownOrder();
    if (m_lstAllHero.empty()) {
        ClearAll();
        return;
    }
    HeroData& data = HeroData::GetInstance();
    const int64_t lSelOnlyID = data.SelOnlyID();
    int32_t nFirst = 0;
    // Index of the first unit in the topmost row to draw. Scrolled by 250 with cells 120 high,
    // floor(2.08) * 5 = 10. Pulling the list beyond its start gives a negative y, which is held at
    // 0 so the index cannot go negative.
    if (CanRecycle()) nFirst = static_cast<int32_t>(std::floor(std::max(PanelY(), 0.0f) / m_cellHeight)) * Row_ItemCnt;
    const int32_t nPool = PoolSize();
    const auto count = static_cast<int32_t>(m_lstAllHero.size());
    if (!m_bInit) {
        for (int32_t i = 0; i < nPool && templ; ++i) {
            const std::shared_ptr<CHero> hero = i < count ? Unit(m_lstAllHero[static_cast<std::size_t>(i)]) : nullptr;
            auto cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&gridObj->transform());
            cell->name = hero ? std::to_string(hero->OnlyID()) : "0";
            cell->SetActive(true);
            HeroInfoBigCtrl& ctrl = cell->AddComponent<HeroInfoBigCtrl>();
            ctrl.Awake();
            // A pool cell with no unit to show is kept but switched off, ready for a roster that
            // grows later.
            if (hero) ctrl.InitHeroData(hero.get(), hero->OnlyID() == lSelOnlyID);
            else cell->SetActive(false);
            RegisterHeroItemBtnOnClick(*cell);
            m_mapShowHero.push_back(cell);
            if (hero && hero->OnlyID() == lSelOnlyID) data.SetCurSelObj(cell);
        }
        // The first build leaves the layout to the grid; later refills in a recycling list place
        // each cell themselves.
        if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
        m_bInit = true;
    } else {
        for (int32_t i = 0; i < nPool && i < static_cast<int32_t>(m_mapShowHero.size()); ++i) {
            const auto& cell = m_mapShowHero[static_cast<std::size_t>(i)];
            // Cell i takes the unit i places after the first drawn one, so a scroll reassigns
            // units to cells and creates no objects.
            const int32_t nIndex = nFirst + i;
            if (nIndex < count) {
                const std::shared_ptr<CHero> hero = Unit(m_lstAllHero[static_cast<std::size_t>(nIndex)]);
                // A unit that left the roster since the list was read ends
                // the refresh here.
                if (!hero) break;
                if (auto* ctrl = cell->GetComponent<HeroInfoBigCtrl>())
                    ctrl->InitHeroData(hero.get(), hero->OnlyID() == lSelOnlyID);
                cell->name = std::to_string(hero->OnlyID());
                // The position follows from the index in the whole list, not from the cell's place
                // in the pool. Index 12 with a pitch of 100 by 120 is column 2, row 2, so x is 200
                // and y is -240.
                platform::TransformPlacement::SetLocalPosition(
                    cell->transform(), {static_cast<float>(m_cellWidth * (nIndex % Row_ItemCnt)),
                                        static_cast<float>(-m_cellHeight * (nIndex / Row_ItemCnt)), 0.0f});
                cell->SetActive(true);
                if (hero->OnlyID() == lSelOnlyID) data.SetCurSelObj(cell);
            } else {
                // Cells left over past the end of the list are parked one row above the first and
                // hidden.
                platform::TransformPlacement::SetLocalPosition(cell->transform(),
                                                               {0.0f, static_cast<float>(m_cellHeight), 0.0f});
                cell->SetActive(false);
            }
        }
        // Without a clipping panel the list reads no pitch and never
        // recycles: its grid lays the cells out again instead.
        if (!CanRecycle())
            if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
    }
    if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
    UIUpdate::Instance().m_bNowUpdateAlert = true;
    if (bReset) UICommon::ResetScrollViewPos(ScrollView());
}

void HeroLogic::RefreshOther() {
    if (!m_HeroUI) return;
    if (const auto size = m_HeroUI->GetLable_SizeObject())
        if (auto* label = size->GetComponent<platform::UILabel>())
            label->text = FormatComposite("{0} / {1}", {GameHeroMgr::GetInstance().GetHeroCount(), kHeroMax});
    // The close button is shown in the probe state and hidden otherwise.
    if (const auto close = m_HeroUI->GetButton_CloseObject()) close->SetActive(GameMain::GetInstance().IsProbeState());
}

void HeroLogic::CheckPos() {
    LogicCommon& common = LogicCommon::Instance();
    if (!common.m_bNeedCheckBtnPos) return;
    if (const auto close = GetButton_CloseObject()) common.UpdatePlatShowPosX(close.get(), false);
}

void HeroLogic::Button_CloseOnButtonClick(platform::GameObject& obj) {
    (void)obj;
    SetVisible(false);
    // Leaving the roster screen drops any request still waiting.
    LogicCommonNet::IsLock(false);
    if (const auto table = GameLogicManager::GetInstance().m_pAllUIDefines)
        table->ChangeTo(eAllUIs::eUI_HeroDetail,
                        GameMain::GetInstance().IsProbeState() ? eAllUIs::eUI_MainProbe : eAllUIs::eUI_GameMain);
}

void HeroLogic::RegisterHeroItemBtnOnClick(platform::GameObject& obj) {
    RegisterButton(
        obj,
        [](platform::GameObject& clicked) {
            // The cell component is looked up at click time and opens the only-id it holds then.
            // One registration per cell therefore stays right however often the cell is refilled.
            if (auto* cell = clicked.GetComponent<HeroInfoBigCtrl>()) cell->Button_HeroInfoOnClick(clicked);
        },
        *this);
}

void HeroLogic::ClearAll() {
    if (m_HeroUI)
        if (const auto gridObj = m_HeroUI->GetGrid_HeroInfoObject())
            if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
    for (const auto& cell : m_mapShowHero) platform::GameObject::Destroy(cell);
    m_mapShowHero.clear();
    // Makes the next refresh with units build a new pool, and stops UpdateUI from refilling until
    // then.
    m_bInit = false;
}

int64_t HeroLogic::GetNextHeroOnlyID(bool bLast) const {
    // Testing HasInstance first avoids creating HeroData merely to ask for a selection.
    if (m_mapShowHero.size() < 2 || !HeroData::HasInstance()) return 0;
    const int64_t lSel = HeroData::GetInstance().SelOnlyID();
    const auto at = std::find(m_lstAllHero.begin(), m_lstAllHero.end(), lSel);
    if (at == m_lstAllHero.end()) return 0;
    // With the list 7, 9, 4 and unit 9 selected, bLast gives 7 and otherwise 4. A selection that
    // is not in the list has already returned 0.
    if (bLast) return at == m_lstAllHero.begin() ? 0 : *(at - 1);
    return at + 1 == m_lstAllHero.end() ? 0 : *(at + 1);
}

// Takes the unit out of the id list that GetNextHeroOnlyID walks. The cells are not touched, and
// the next refresh reads the list from the roster again. Ids below 1 and ids not listed change
// nothing.
void HeroLogic::DelHeroListInfo(int64_t lDelOnlyID) {
    if (lDelOnlyID < 1) return;
    const auto at = std::find(m_lstAllHero.begin(), m_lstAllHero.end(), lDelOnlyID);
    if (at != m_lstAllHero.end()) m_lstAllHero.erase(at);
}

// The returned pointers do not own the items; they hold good while the units keep that equipment.
// Empty slots and item ids outside 1 to 65534 are skipped.
std::vector<CCharItem*> HeroLogic::GetHeroALLEquip() const {
    std::vector<CCharItem*> items;
    for (const auto& hero : Wearers())
        for (const auto& item : hero->GetHeroInfo().m_vecEquip)
            if (item && item->GetItemID() >= 1 && item->GetItemID() <= 65534) items.push_back(item.get());
    return items;
}

std::vector<CCharItem*> HeroLogic::GetHeroALLEquip(std::map<int64_t, int64_t>& dicItemHero, bool bSuitEquip) const {
    std::vector<CCharItem*> items;
    for (const auto& hero : Wearers())
        for (const auto& item : hero->GetHeroInfo().m_vecEquip) {
            if (!item || item->GetItemID() < 1 || item->GetItemID() > 65534) continue;
            if (bSuitEquip && item->GetSuitID() < 1) continue;
            items.push_back(item.get());
            // Entries are added to what the caller's map already holds, and an item met twice ends
            // up with the later unit.
            dicItemHero[item->nOnlyInt()] = hero->OnlyID();
        }
    return items;
}

// The value stored is the unit's table id, not its only-id as in the overload above, so two units
// of the same kind look alike here. The ContainsKey test keeps Add from meeting a key twice.
void HeroLogic::GetHeroALLEquip(DictionaryView<int64_t, int32_t>& dicItemHero) const {
    for (const auto& hero : Wearers())
        for (const auto& item : hero->GetHeroInfo().m_vecEquip)
            if (item && item->GetItemID() >= 1 && !dicItemHero.ContainsKey(item->nOnlyInt()))
                dicItemHero.Add(item->nOnlyInt(), hero->ID());
}

// Decides by level alone: one fighting or idle unit at the opening level is enough. With an
// opening level of 30, a unit at 30 counts and one at 29 does not; dead units are not asked.
bool HeroLogic::IsHaveHeroActiveJingMai() const {
    const int32_t nOpen = CommonXML::Instance().m_nJingMaiOpenLevel;
    for (const eHeroState state : {eHS_Fight, eHS_Normal})
        if (const GameHeroMgr::HeroList* list = GameHeroMgr::GetInstance().FindHeroList(state))
            for (const auto& hero : *list)
                if (hero && hero->GetLevel() >= nOpen) return true;
    return false;
}

// Plays nothing itself but leaves state in HeroData. Forward selects the head view and clears the
// close flag; backward sets the flag and keeps the current view type.
void HeroLogic::ShowHeroAnim(bool bForward) {
    HeroData& data = HeroData::GetInstance();
    if (bForward) data.m_eCurShowHeroDetalType = eType_HeroHead;
    data.m_bIsCloseHeroHead = !bForward;
}

}  // namespace tolvane
