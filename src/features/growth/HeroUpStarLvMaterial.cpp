// The material side of the star-up window: the candidate list, choosing and
// unchoosing hero units one by one, and the quick selection by quality.

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/activities/TournData.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CExp_HeroStarTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"

namespace tolvane {

namespace {

using HeroPtr = std::shared_ptr<CHero>;

// Keyed by the material's own quality and star level, not the target's; the row's m_nGetExp is
// what consuming the unit gives.
const CExp_HeroStarPair* MaterialRow(const CHero& hero) {
    const CExp_HeroStarTable* table = CExp_HeroStarTable::Instance();
    return table ? table->GetExp_HeroStarPair(hero.GetQuality(), hero.GetStarLevel()) : nullptr;
}

// The lowest quality a material may have, with a fixed default when the table is not loaded.
int32_t QualityLimit(int32_t nQuality, int32_t nStar) {
    const CExp_HeroStarTable* table = CExp_HeroStarTable::Instance();
    return table ? table->GetQualityLimit(nQuality, nStar) : CExp_HeroStarTable::kDefaultQualityLimit;
}

// The roster's normal-state units that may be consumed to star up the unit
// of that only-id, in roster order.
std::vector<HeroPtr> Candidates(int64_t lTargetOnlyID, bool bLeaveOutBusy) {
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const HeroPtr target = lTargetOnlyID > 0 ? roster.FindHero(lTargetOnlyID, false) : nullptr;
    // The limit follows the target's quality and current star. If the target is not found it is 1,
    // so units of quality 1 and up pass.
    const int32_t nLimit = target ? QualityLimit(target->GetQuality(), target->GetStarLevel()) : 1;
    const CMainRole* role = GameMain::MainRole();
    std::vector<HeroPtr> candidates;
    for (const HeroPtr& hero : roster.GetHeroListByState(eHS_Normal)) {
        // The target, the main hero and locked units can never be consumed. With a limit of 3, a
        // unit of quality 2 is skipped and one of quality 3 is kept.
        if (!hero || hero->OnlyID() == lTargetOnlyID || hero->IsMainHero() || hero->IsLock() ||
            hero->GetQuality() < nLimit)
            continue;
        // CheckUpgradeList asks for this when building the cards; GetUpgradeList, which feeds the
        // panel's totals, does not.
        if (bLeaveOutBusy &&
            (TournData::Instance().HasThisHero(hero->OnlyID()) || (role && role->IsWsWoodHero(hero->OnlyID()))))
            continue;
        candidates.push_back(hero);
    }
    return candidates;
}

bool Contains(const std::vector<int64_t>& ids, int64_t lOnlyID) {
    return std::find(ids.begin(), ids.end(), lOnlyID) != ids.end();
}

// Gives null for a missing cell as well as for one without the control, so callers need a single
// test.
HeroInfoBigCtrl* Card(const std::shared_ptr<platform::GameObject>& cell) {
    return cell ? cell->GetComponent<HeroInfoBigCtrl>() : nullptr;
}

}  // namespace

void HeroUpStarLvLogic::CheckUpgradeList() {
    HeroData& data = HeroData::GetInstance();
    m_lstAllHeroList.clear();
    // Reads the confirmed ticks in HeroData, not the ones being edited in m_vSelQuality. An entry
    // that is present but false does not count as a tick.
    const bool bTicked =
        std::any_of(data.m_dicSelQuality.begin(), data.m_dicSelQuality.end(), [](const auto& e) { return e.second; });
    std::vector<HeroPtr> listed = Candidates(data.m_lSelOnlyID, true);
    if (bTicked) {
        std::vector<HeroPtr> chosen;
        for (const HeroPtr& hero : listed) {
            const auto tick = data.m_dicSelQuality.find(hero->GetQuality());
            if (tick == data.m_dicSelQuality.end() || !tick->second || Contains(data.m_lstSelectList, hero->OnlyID()))
                continue;
            // Units are taken in roster order, before the sort below. With 310 matching units and
            // nothing chosen yet, the first 300 of the roster are chosen, whatever the sorted
            // order would be.
            data.m_lstSelectList.push_back(hero->OnlyID());
            chosen.push_back(hero);
            // Checked after the push, so the tip also appears when the unit that reaches the cap
            // was the last candidate.
            if (static_cast<int32_t>(data.m_lstSelectList.size()) >= kMaxSelect) {
                ItemTips::Show(300);
                break;
            }
        }
        listed = std::move(chosen);
    }
    LogicCommon::Instance().SortHero(listed);
    for (const HeroPtr& hero : listed) m_lstAllHeroList.push_back(hero->OnlyID());
}

void HeroUpStarLvLogic::RefreshMaterial(bool bReset) {
    // Without a reset the stored ids are drawn again in the same order, and no unit is chosen
    // here.
    if (bReset) CheckUpgradeList();
    const auto grid = Widget("Grid_HeroInfo");
    const auto templ = Widget("HeroInfo");
    if (!grid || !templ) return;
    // The template stays hidden and serves just for cloning, which is why a new cell is activated
    // explicitly.
    templ->SetActive(false);
    if (m_lstAllHeroList.empty()) {
        ClearAllHero();
        return;
    }
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const auto count = static_cast<int32_t>(m_lstAllHeroList.size());
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<platform::GameObject> cell;
        // Cells are reused by list position. The map holds weak references, so a cell destroyed
        // elsewhere fails to lock and is created anew.
        if (const auto found = m_mapShowHero.find(i); found != m_mapShowHero.end()) cell = found->second.lock();
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            cell->SetActive(true);
            cell->AddComponent<HeroInfoBigCtrl>().Awake();
            // Registered once, when the cell is made. The handler takes the id from the card at
            // click time, so the cell may later show another unit.
            RegisterButton(
                *cell, [this](platform::GameObject& o) { ClickHeroCtrl(o); }, *this);
            m_mapShowHero[i] = cell;
        }
        const int64_t lOnlyID = m_lstAllHeroList[static_cast<std::size_t>(i)];
        // ShownCell finds cards by this name, so it has to be rewritten whenever the position gets
        // another unit.
        cell->name = std::to_string(lOnlyID);
        // A unit consumed since the list was built shows no card.
        const HeroPtr hero = roster.FindHero(lOnlyID, false);
        const bool bShow = hero && hero->GetQuality() >= QualityLimit(hero->GetQuality(), hero->GetStarLevel());
        cell->SetActive(bShow);
        if (bShow)
            if (HeroInfoBigCtrl* card = Card(cell)) card->InitHeroData(hero.get(), false);
    }
    // Surplus cells are hidden, not destroyed. After a list of 8 shrinks to 5, cells 5 to 7 go
    // inactive and wait for reuse.
    for (auto& [nIndex, ref] : m_mapShowHero)
        if (nIndex >= count) widget::SetActive(ref.lock(), false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    // Left out on a plain redraw, so the scroll view is not sent back to its start.
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// Hides the cards but keeps them in the map, so the next non-empty list can reuse them.
void HeroUpStarLvLogic::ClearAllHero() {
    for (const auto& entry : m_mapShowHero) widget::SetActive(entry.second.lock(), false);
    if (const auto grid = Widget("Grid_HeroInfo"))
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

std::shared_ptr<platform::GameObject> HeroUpStarLvLogic::ShownCell(int64_t lOnlyID) const {
    const std::string strName = std::to_string(lOnlyID);
    // Inactive cells are passed over because they keep the name of the unit they last showed and
    // would match an id that is no longer listed.
    for (const auto& entry : m_mapShowHero)
        if (const auto cell = entry.second.lock(); cell && cell->activeSelf() && cell->name == strName) return cell;
    return nullptr;
}

// Marks the cards of the chosen units. With bReset it also recounts the waiting experience from
// zero; OnUpgradeStar passes false because it has already adjusted the sum.
void HeroUpStarLvLogic::RefreshSelectHero(bool bReset) {
    HeroData& data = HeroData::GetInstance();
    if (bReset) data.m_nWaitAddValue = 0;
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    for (const int64_t lOnlyID : data.m_lstSelectList) {
        const auto cell = ShownCell(lOnlyID);
        // A chosen unit without a shown card is neither marked nor counted.
        if (!cell) continue;
        if (HeroInfoBigCtrl* card = Card(cell)) card->SetCurSelect(true);
        if (!bReset) continue;
        const HeroPtr hero = roster.FindHero(lOnlyID, false);
        const CExp_HeroStarPair* row = hero ? MaterialRow(*hero) : nullptr;
        if (row && row->m_nGetExp > 0) data.m_nWaitAddValue += row->m_nGetExp;
    }
}

void HeroUpStarLvLogic::ClickHeroCtrl(platform::GameObject& obj) {
    if (const HeroInfoBigCtrl* card = obj.GetComponent<HeroInfoBigCtrl>()) ClickHeroState(card->m_lOnlyID);
}

// Runs the checks for one click on a material and then toggles it, at once or after a question.
// The unit is looked up again by id, since it may have left the roster after the card was drawn.
void HeroUpStarLvLogic::ClickHeroState(int64_t lHeroOnlyID) {
    const auto cell = ShownCell(lHeroOnlyID);
    if (!cell) return;
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    if (!hero || hero->State() == eHS_Fight) return;
    CMainRole* role = GameMain::MainRole();
    if (role && role->IsWsWoodHero(lHeroOnlyID)) {
        ItemTips::Show(1362);
        return;
    }
    // A unit wearing equipment needs bag room for its parts: with 3 parts worn, the click stops
    // here unless HaveNullBagCount(3) holds.
    if (const int32_t nParts = hero->GetEquipPartCount(); nParts > 0 && role && !role->HaveNullBagCount(nParts)) return;
    HeroData& data = HeroData::GetInstance();
    // At the cap every click only says so, on a chosen cell too; the quick
    // selection or a redraw starts the choice afresh.
    if (static_cast<int32_t>(data.m_lstSelectList.size()) >= kMaxSelect) {
        ItemTips::Show(300);
        return;
    }
    // The pending id is kept in HeroData because the message box answers later and OnUpgradeStar
    // receives just yes or no.
    data.m_lSelMatHeroOnlyID = lHeroOnlyID;
    const HeroInfoBigCtrl* card = Card(cell);
    // Cheap units and units already marked skip the question. With m_nSellItemQuality at 2, a unit
    // of quality 2 and star 0 is chosen at once, while one of quality 3, or of star 1, asks first.
    // Unchoosing does not ask.
    if ((hero->GetQuality() <= CommonXML::Instance().m_nSellItemQuality && hero->GetStarLevel() < 1) ||
        (card && card->IsSel())) {
        OnUpgradeStar(true);
        return;
    }
    MessageBoxLogic::Show(
        ItemTips::Text(74), ItemTips::Text(119), [this](bool bYes) { OnUpgradeStar(bYes); }, eTypeYesNo, false, false,
        true, true);
}

// Toggles the pending unit in the chosen list and keeps the waiting experience in step. A refusal
// changes nothing, and the next accepted click overwrites the pending id.
void HeroUpStarLvLogic::OnUpgradeStar(bool bPressYes) {
    if (!bPressYes) return;
    HeroData& data = HeroData::GetInstance();
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // The card is looked up again, because the list may have been redrawn while the question was
    // open.
    if (const auto cell = ShownCell(data.m_lSelMatHeroOnlyID)) {
        const HeroPtr hero = roster.FindHero(data.m_lSelMatHeroOnlyID, false);
        const CExp_HeroStarPair* row = hero ? MaterialRow(*hero) : nullptr;
        if (!row) return;
        auto& chosen = data.m_lstSelectList;
        // Presence in the list decides the direction. With a row giving 50, the first click takes
        // the sum from 0 to 50 and the second brings it back to 0.
        if (const auto at = std::find(chosen.begin(), chosen.end(), data.m_lSelMatHeroOnlyID); at == chosen.end()) {
            data.m_nWaitAddValue += row->m_nGetExp;
            chosen.push_back(data.m_lSelMatHeroOnlyID);
        } else {
            data.m_nWaitAddValue -= row->m_nGetExp;
            chosen.erase(at);
            // Cleared here because RefreshSelectHero just sets marks and never removes one.
            if (HeroInfoBigCtrl* card = Card(cell)) card->SetCurSelect(false);
        }
        // Keeps the sum from going below zero, which would draw the wait bar shorter than the held
        // experience.
        data.m_nWaitAddValue = std::max(data.m_nWaitAddValue, 0);
        // Redraws the stars and bars alone; a full reset would rebuild the list and start the
        // choice again.
        if (const HeroPtr target = roster.FindHero(data.m_lSelOnlyID, false)) RefreshStarExp(*target);
    }
    RefreshSelectHero(false);
    data.m_lSelMatHeroOnlyID = 0;
}

// ---- the quick selection ----

void HeroUpStarLvLogic::ShowQuickSelectPanel(bool bShow) {
    const auto panel = Widget("Panel_SelectObj");
    if (!panel) return;
    panel->SetActive(bShow);
    RefreshSelQualityObj();
}

// The range check also guards SetSelQuality, which indexes the six-entry array after getting a
// widget from here.
std::shared_ptr<platform::GameObject> HeroUpStarLvLogic::GetQualityObj(int32_t nQuality) const {
    return nQuality >= 1 && nQuality <= 6 ? Widget("Button_Quality" + std::to_string(nQuality)) : nullptr;
}

void HeroUpStarLvLogic::RefreshSelQualityObj() {
    // Qualities run from 1 to 6 and the array from 0 to 5, so quality 4 is read from index 3.
    for (int32_t q = 1; q <= 6; ++q)
        widget::SetToggle(GetQualityObj(q), m_vSelQuality[static_cast<std::size_t>(q - 1)]);
    widget::SetLabel(Widget("Label_SelAddExp"), ItemTips::Format(1299, {m_nSelHeroCount, m_nSelHeroAddExp}));
}

// Takes a tick over from its toggle into the edited set, without confirming it. The totals are
// recomputed before Refresh, which prints them through RefreshSelQualityObj.
void HeroUpStarLvLogic::SetSelQuality(int32_t nQuality) {
    const auto obj = GetQualityObj(nQuality);
    if (const auto* toggle = obj ? obj->GetComponent<platform::UIToggle>() : nullptr) {
        m_vSelQuality[static_cast<std::size_t>(nQuality - 1)] = toggle->value;
        UpdateSelQualityAddExp();
    }
    Refresh(true);
}

// Recomputes both totals from scratch. Three listed units whose rows give 10, 20 and 0 make a
// count of 3 and an experience of 30.
void HeroUpStarLvLogic::UpdateSelQualityAddExp() {
    m_nSelHeroCount = 0;
    m_nSelHeroAddExp = 0;
    const std::vector<HeroPtr> list = GetUpgradeList();
    m_nSelHeroCount = static_cast<int32_t>(list.size());
    for (const HeroPtr& hero : list)
        if (const CExp_HeroStarPair* row = MaterialRow(*hero); row && row->m_nGetExp > 0)
            m_nSelHeroAddExp += row->m_nGetExp;
}

std::vector<HeroPtr> HeroUpStarLvLogic::GetUpgradeList() const {
    // Without a unit to star up the list is empty, so the panel's totals become 0.
    if (!SelHero()) return {};
    std::vector<HeroPtr> candidates = Candidates(m_lHeroOnlyID, false);
    const bool bTicked = std::find(m_vSelQuality.begin(), m_vSelQuality.end(), true) != m_vSelQuality.end();
    if (bTicked) {
        std::vector<HeroPtr> taken;
        for (const HeroPtr& hero : candidates) {
            const int32_t q = hero->GetQuality();
            // The range test comes first, so a quality outside 1 to 6 never reaches the array
            // index.
            if (q < 1 || q > 6 || !m_vSelQuality[static_cast<std::size_t>(q - 1)]) continue;
            taken.push_back(hero);
            if (static_cast<int32_t>(taken.size()) >= kMaxSelect) break;
        }
        candidates = std::move(taken);
    }
    LogicCommon::Instance().SortHero(candidates);
    return candidates;
}

void HeroUpStarLvLogic::Button_SelectOKOnButtonClick() {
    // The ticks must be confirmed before Refresh(true), whose CheckUpgradeList reads them from
    // HeroData to choose the units.
    SynSelQuality();
    ShowQuickSelectPanel(false);
    Refresh(true);
}

// Confirms nothing: m_dicSelQuality keeps the ticks of the last confirmation.
void HeroUpStarLvLogic::Button_SelectCancelOnButtonClick() { ShowQuickSelectPanel(false); }

void HeroUpStarLvLogic::SynSelQuality() {
    HeroData& data = HeroData::GetInstance();
    // Writes all six entries, false ones included, so a tick taken away also overrides the one
    // confirmed earlier.
    for (int32_t q = 1; q <= 6; ++q) data.m_dicSelQuality[q] = m_vSelQuality[static_cast<std::size_t>(q - 1)];
}

void HeroUpStarLvLogic::ClearSelQuality() {
    m_vSelQuality.fill(false);
    m_nSelHeroCount = 0;
    m_nSelHeroAddExp = 0;
    // Copies the cleared ticks to HeroData too; otherwise the first Refresh(true) after opening
    // would choose units by the ticks confirmed last time.
    SynSelQuality();
}

}  // namespace tolvane
