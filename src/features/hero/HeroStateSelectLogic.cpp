/*
 * Fills a pick list for one material slot of another window and hands the player's choice back to
 * that window. ShowStateHeroList and ShowTrickLvList clear the last choice, record the slot and
 * its needs, show the picker and call Refresh, which switches the two panels and fills the list of
 * the current mode. Candidates are mapped to pooled cells by list position; a cell click stores
 * the chosen id, and the confirm button passes it with m_nIndex to HeroDetailLogic or
 * SkillTrickLevelUpLogic. InitLogic has to find the root object first, since Refresh does nothing
 * without the widget view.
 */
#include "features/hero/HeroStateSelectLogic.h"

#include <string>
#include <vector>

#include "character/BagRecords.h"
#include "character/LogicCommonNetSend.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CTrickTables.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

void Reposition(platform::GameObject& grid) {
    if (auto* layout = grid.GetComponent<platform::UIGrid>()) layout->Reposition();
}

// Positions left over from a longer earlier list are switched off but stay in the pool: with ten
// pooled cells and four candidates, nFrom 4 hides positions 4 to 9. An nFrom of 0 hides the whole
// pool.
void HideFrom(std::map<int32_t, std::shared_ptr<platform::GameObject>>& pool, int32_t nFrom) {
    for (auto& [nPos, cell] : pool)
        if (nPos >= nFrom && cell) cell->SetActive(false);
}

// The limit depends on the unit's own quality and star level, so it can differ from row to row.
// Without the star table the table class's default constant stands in.
int32_t QualityLimit(const CHero& hero) {
    const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance();
    return stars ? stars->GetQualityLimit(hero.GetQuality(), hero.GetStarLevel())
                 : CExp_HeroStarTable::kDefaultQualityLimit;
}

}  // namespace

void HeroStateSelectLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_HeroStateSelectUI = std::make_unique<HeroStateSelectUI>(*m_RootObj);
    const HeroStateSelectUI& ui = *m_HeroStateSelectUI;
    // A button the view did not find is skipped, so the others are still wired. The member pointer
    // is captured by value because the click arrives long after this call has returned.
    const auto wire = [this](const std::shared_ptr<platform::GameObject>& obj, void (HeroStateSelectLogic::*fn)()) {
        if (!obj) return;
        RegisterButton(
            *obj, [this, fn](platform::GameObject&) { (this->*fn)(); }, *this);
    };
    wire(ui.GetButton_SelectObject(), &HeroStateSelectLogic::Button_SelectOnButtonClick);
    wire(ui.GetButton_CloseObject(), &HeroStateSelectLogic::Button_CloseOnButtonClick);
    wire(ui.GetButton_SelectTrickObject(), &HeroStateSelectLogic::Button_SelectTrickOnButtonClick);
    wire(ui.GetButton_CloseTrickObject(), &HeroStateSelectLogic::Button_CloseTrickOnButtonClick);
}

// m_dicMaterial is not touched here; RefreshTrickList empties it itself when it runs with bReset.
void HeroStateSelectLogic::ClearData() {
    m_nIndex = 0;
    m_lHeroOnlyID = 0;
    m_nNeedQuality = 0;
    m_nNeedStateLv = 0;
    m_nNeedTrickType = 0;
    m_lSelHeroOnlyID = 0;
    m_nSelTrickID = 0;
    m_objSelect.reset();
}

void HeroStateSelectLogic::ShowStateHeroList(int32_t nIndex, int64_t lHeroOnlyID, int32_t nNeedQuality,
                                             int32_t nNeedStateLv) {
    // Clearing has to come first, because it also zeroes the slot and need fields that are set
    // below.
    ClearData();
    m_eShowType = eSST_State;
    m_nIndex = nIndex;
    m_lHeroOnlyID = lHeroOnlyID;
    m_nNeedQuality = nNeedQuality;
    m_nNeedStateLv = nNeedStateLv;
    if (!IsShow()) SetVisible(true);
    Refresh(true);
}

void HeroStateSelectLogic::ShowTrickLvList(int32_t nIndex, int32_t nNeedTrickType, int32_t nNeedQuality) {
    ClearData();
    // The owner unit and the state level stay 0 in this mode; they serve the hero list refresh.
    m_eShowType = eSST_Trick;
    m_nIndex = nIndex;
    m_nNeedTrickType = nNeedTrickType;
    m_nNeedQuality = nNeedQuality;
    if (!IsShow()) SetVisible(true);
    Refresh(true);
}

void HeroStateSelectLogic::Refresh(bool bReset) {
    if (!m_HeroStateSelectUI) return;
    // Both panels are set on every refresh, so the page of the earlier mode goes off when the
    // picker reopens in the other one.
    if (const auto panel = m_HeroStateSelectUI->GetPanel_StateSelectObject())
        panel->SetActive(m_eShowType == eSST_State);
    if (const auto panel = m_HeroStateSelectUI->GetPanel_TrickSelectObject())
        panel->SetActive(m_eShowType == eSST_Trick);
    if (m_eShowType == eSST_State) RefreshHeroList(bReset);
    else RefreshTrickList(bReset);
}

// Returns the pooled cell at nPos, or copies the template under the grid and wires the copy.
// Handlers are added only at creation, so a reused cell never collects a second set. They are
// bound to the cell and not to a candidate: the click handlers read the id from the cell's
// controller at click time, which lets a later refresh put another candidate in the same cell.
std::shared_ptr<platform::GameObject> HeroStateSelectLogic::Cell(
    std::map<int32_t, std::shared_ptr<platform::GameObject>>& pool, int32_t nPos, platform::GameObject& templ,
    platform::GameObject& grid, bool bHero) {
    // An entry whose pointer is null counts as absent and is replaced by the new cell below.
    if (const auto found = pool.find(nPos); found != pool.end() && found->second) return found->second;
    auto cell = platform::GameObject::Instantiate(templ);
    cell->transform().SetParent(&grid.transform());
    // Both refreshes switch the template off before they ask for cells, so the copy is switched on
    // explicitly.
    cell->SetActive(true);
    UIMessageManager& events = UIMessageManager::GetInstance();
    RegisterEventClick(*cell);
    if (bHero) {
        cell->AddComponent<HeroInfoBigCtrl>().Awake();
        events.AddClickNotify(*cell, [this](platform::GameObject& o) { ClickHeroCtrl(o); });
        events.AddPressNotify(*cell, [this](platform::GameObject& o, bool bDown) { OnBtnPress_SelectHero(o, bDown); });
    } else {
        HeroDetailSkillInfoCtrl::Attach(*cell);
        events.AddClickNotify(*cell, [this](platform::GameObject& o) { SelectTrickOnClick(o); });
        events.AddPressNotify(*cell, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
    }
    pool[nPos] = cell;
    return cell;
}

void HeroStateSelectLogic::RefreshHeroList(bool bReset) {
    HeroData& data = HeroData::GetInstance();
    // The candidates live in the HeroData singleton and not in this window. The rebuild gets the
    // units already chosen in the detail window, or null when that window does not exist.
    if (bReset) {
        const HeroDetailLogic* detail = Window<HeroDetailLogic>();
        const std::vector<int64_t> chosen = detail ? detail->GetStateMaterialLst() : std::vector<int64_t>{};
        data.CheckStateList(m_lHeroOnlyID, m_nNeedQuality, m_nNeedStateLv, detail ? &chosen : nullptr);
    }
    const auto grid = m_HeroStateSelectUI->GetGrid_StateSelectObject();
    const auto templ = m_HeroStateSelectUI->GetHeroInfoObject();
    if (!grid || !templ) return;
    // The template sits in the same grid as its copies, so it is switched off to keep it from
    // showing as a row.
    templ->SetActive(false);
    const std::vector<HeroData::HeroPtr>& list = data.m_lstAllHeroList;
    if (list.empty()) {
        HideFrom(m_mapShowHero, 0);
        Reposition(*grid);
        return;
    }
    for (size_t k = 0; k < list.size(); ++k) {
        const CHero& hero = *list[k];
        const auto cell = Cell(m_mapShowHero, static_cast<int32_t>(k), *templ, *grid, true);
        cell->name = std::to_string(hero.OnlyID());
        // A unit under its quality limit keeps its list position but its cell is hidden. With
        // three units of which the second falls short, positions 0 and 2 show and position 1 stays
        // off.
        const bool bShow = hero.GetQuality() >= QualityLimit(hero);
        cell->SetActive(bShow);
        if (bShow)
            if (auto* ctrl = cell->GetComponent<HeroInfoBigCtrl>()) ctrl->InitHeroData(&hero, false);
    }
    HideFrom(m_mapShowHero, static_cast<int32_t>(list.size()));
    // The layout runs after the active states are settled, as they change with every refresh.
    Reposition(*grid);
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// Builds one row for each trick id. Without bReset the stored candidates are drawn again as they
// are, so a selection click does not read the bag anew.
void HeroStateSelectLogic::RefreshTrickList(bool bReset) {
    if (bReset) {
        m_dicMaterial.Clear();
        CMainRole* role = GameMain::MainRole();
        if (!role || !role->GetTrickBag()) return;
        const CTrickTable* tricks = CTrickTable::Instance();
        for (const auto& secret : role->GetTrickListByType(m_nNeedTrickType)) {
            // Null entries and entries with nothing left are passed over. A trick without a table
            // row is dropped too, because its quality cannot be compared; with no trick table the
            // list ends up empty.
            if (!secret || secret->GetCount() <= 0) continue;
            const int32_t nID = secret->GetSkillSecretID();
            const CTrickPair* row = tricks ? tricks->GetTrickPair(nID) : nullptr;
            if (!row || row->m_nQuality != m_nNeedQuality) continue;
            // Several bag entries may share an id: entries of 3 and 2 for the same id become one
            // row with the count 5.
            if (int32_t* count = m_dicMaterial.Find(nID)) *count += secret->GetCount();
            else m_dicMaterial.Add(nID, secret->GetCount());
        }
        // A trick already placed in the level-up window is taken out as a whole id, not by one
        // from its count: a row of 5 disappears entirely. Values of 0 or less are skipped.
        if (const SkillTrickLevelUpLogic* levelUp = Window<SkillTrickLevelUpLogic>())
            for (const int32_t nChosen : levelUp->GetSelTrickID())
                if (nChosen > 0) m_dicMaterial.Remove(nChosen);
    }
    const auto grid = m_HeroStateSelectUI->GetGrid_TrickSelectObject();
    const auto templ = m_HeroStateSelectUI->GetTrickInfoObject();
    if (!grid || !templ) return;
    templ->SetActive(false);
    if (m_dicMaterial.Count() == 0) {
        HideFrom(m_mapShowTrick, 0);
        Reposition(*grid);
        return;
    }
    int32_t nPos = 0;
    for (const auto& entry : m_dicMaterial) {
        const auto cell = Cell(m_mapShowTrick, nPos, *templ, *grid, false);
        cell->name = std::to_string(entry.Key);
        cell->SetActive(true);
        // Each row is given the current choice, which is why SelectTrickOnClick only has to
        // refresh and does not track the old cell.
        HeroDetailSkillInfoCtrl::Attach(*cell).InitTrickData(entry.Key, m_nSelTrickID, entry.Value);
        ++nPos;
    }
    HideFrom(m_mapShowTrick, nPos);
    Reposition(*grid);
    // The list scrolls back only on a rebuild; a refresh after a click leaves the player's scroll
    // position as it was.
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// Moves the highlight directly, without a refresh. The old cell is switched off before the new one
// is switched on, so clicking the same cell twice leaves it selected.
void HeroStateSelectLogic::ClickHeroCtrl(platform::GameObject& obj) {
    auto* ctrl = obj.GetComponent<HeroInfoBigCtrl>();
    if (!ctrl) return;
    // The handle is weak: if the earlier cell no longer exists, the lock gives null and there is
    // nothing to switch off.
    if (const auto old = m_objSelect.lock())
        if (auto* oldCtrl = old->GetComponent<HeroInfoBigCtrl>()) oldCtrl->SetCurSelect(false);
    m_objSelect = obj.weak_from_this();
    ctrl->SetCurSelect(true);
    m_lSelHeroOnlyID = ctrl->m_lOnlyID;
}

void HeroStateSelectLogic::SelectTrickOnClick(platform::GameObject& obj) {
    const auto* ctrl = obj.GetComponent<HeroDetailSkillInfoCtrl>();
    if (!ctrl) return;
    m_nSelTrickID = static_cast<int32_t>(ctrl->m_ustSkillID);
    // The candidates stay as they are; only the rows are filled again with the new choice.
    Refresh(false);
}

// Hands the chosen unit to the detail window and closes. With no choice, or with no detail window,
// the picker closes without setting anything.
void HeroStateSelectLogic::Button_SelectOnButtonClick() {
    if (m_eShowType == eSST_State && m_lSelHeroOnlyID > 0) {
        const CMainRole* role = GameMain::MainRole();
        // For such a unit a tip is shown and the picker stays open, so the player can choose
        // another one.
        if (role && role->IsWsWoodHero(m_lSelHeroOnlyID)) {
            common_net::ShowTip(eEnumType_HeroLianWu);
            return;
        }
        if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->SetMaterialHero(m_nIndex, m_lSelHeroOnlyID);
    }
    SetVisible(false);
}

// Closes in every case; the trick is handed over only when one is chosen and the level-up window
// exists.
void HeroStateSelectLogic::Button_SelectTrickOnButtonClick() {
    if (m_eShowType == eSST_Trick && m_nSelTrickID > 0)
        if (SkillTrickLevelUpLogic* levelUp = Window<SkillTrickLevelUpLogic>())
            levelUp->SetMaterialTrick(m_nIndex, m_nSelTrickID);
    SetVisible(false);
}

}  // namespace tolvane
