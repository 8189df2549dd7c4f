/*
 * Runs the cauldron window: the player fills material slots from a list of owned skill items or
 * tricks, by hand or automatically, and starts the raise in quality. The window keeps only widgets
 * and the quality filter; page, slots and product live in LevelUpSkillQualityData, so clicks
 * change that state first and then call Refresh, which redraws from it. Candidates supplies both
 * the visible list and the automatic choice. Start checks the conditions and sends the request
 * through HeroNet; the answer comes back by way of the data class, which empties the slots and
 * calls ShowItemSuccEffect. InitLogic has to create the view before anything can be drawn.
 */
#include "features/skills/LevelUpSkillQualityLogic.h"

#include <algorithm>
#include <map>

#include "character/BagRecords.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/hero/HeroNet.h"
#include "features/skills/LevelUpSkillQualityData.h"
#include "features/skills/SkillQualityCells.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

LevelUpSkillQualityData& State() { return LevelUpSkillQualityData::Instance(); }

const CTrickPair* TrickRow(int64_t lID) {
    const CTrickTable* table = CTrickTable::Instance();
    // The test for a positive id makes an empty slot's 0 resolve to no row.
    return table && lID > 0 ? table->GetTrickPair(static_cast<int32_t>(lID)) : nullptr;
}

const CQualityPair* QualityRow(int32_t nQuality) {
    const CQualityTable* table = CQualityTable::Instance();
    return table ? table->GetQualityPair(nQuality) : nullptr;
}

CPack* Bag() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetBag() : nullptr;
}

// More slots than the view's five have no widget of their own: they
// redraw the last one, and the setting is read as five with an error line.
int32_t SlotCount() {
    const int32_t nCount = CommonXML::Instance().m_nSkillQualityNeedMatCount;
    if (nCount > LevelUpSkillQualityLogic::kSlots) {
        DebugCustom::LogError("m_nSkillQualityNeedMatCount " + IntToString(nCount) + " > 5");
        return LevelUpSkillQualityLogic::kSlots;
    }
    return nCount;
}

bool IsTrickPage() { return State().m_eEventPageType == ePageType_Trick; }
bool IsSkillPage() { return State().m_eEventPageType == ePageType_Skill; }

}  // namespace

// Null as long as InitLogic has not built the view, so callers test the result before using it.
std::shared_ptr<platform::GameObject> LevelUpSkillQualityLogic::Widget(const std::string& name) const {
    return m_LevelUpSkillQualityUI ? m_LevelUpSkillQualityUI->Get(name) : nullptr;
}

void LevelUpSkillQualityLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // The refresh job keeps the scroll position (false), since it can come while the player is
    // browsing the list.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* cauldron = dynamic_cast<LevelUpSkillQualityLogic*>(&logic)) cauldron->Refresh(false);
    });
    if (!m_RootObj) return;
    m_LevelUpSkillQualityUI = std::make_unique<LevelUpSkillQualityUI>(*m_RootObj);
    // A name the view lacks is skipped, so one absent button does not stop the others from being
    // wired.
    const auto wire = [this](const std::string& name, std::function<void()> action) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Close", [this] { SetVisible(false); });
    wire("Toggle_Skill", [this] { SetCurSelType(ePageType_Skill); });
    wire("Toggle_Trick", [this] { SetCurSelType(ePageType_Trick); });
    for (int32_t i = 0; i < kSlots; ++i)
        wire("Button_SelQuality" + std::to_string(i + 1), [this, i] { ToggleQuality(i); });
    // The page is read at the time of the click, not when wiring, so this button and the start
    // button serve both pages; on any other page they do nothing.
    wire("Button_AutoPutIn", [this] {
        if (IsSkillPage()) TryAutoPutIn();
        else if (IsTrickPage()) TryAutoPutIn_Trick();
    });
    wire("Button_LvUpQuality", [this] {
        if (IsSkillPage()) StartSkillQualityLvUp();
        else if (IsTrickPage()) StartTrickQualityLvUp();
    });
    for (int32_t i = 0; i < kSlots; ++i) {
        const auto slot = Widget("SkillMatInfo" + std::to_string(i + 1));
        if (!slot) continue;
        auto& ctrl = slot->AddComponent<SkillMatInfoCtrl>();
        ctrl.Awake();
        // The cell is given its slot number because one handler serves all slots: a click asks the
        // clicked cell for its index and hands that to TakeOut.
        ctrl.m_nIndex = i;
        ctrl.Clear();
        RegisterButton(
            *slot,
            [this](platform::GameObject& o) {
                if (const auto* cell = o.GetComponent<SkillMatInfoCtrl>()) TakeOut(cell->GetSelIndex());
            },
            *this);
        m_lstSelMatObj.push_back(slot);
    }
}

void LevelUpSkillQualityLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Each showing starts afresh: materials and product of the last visit are dropped and all
    // qualities are listed again. This has to precede Refresh, which draws from both.
    State().InitMatInfo();
    m_bCloseQuality.fill(false);
    Refresh(true);
}

void LevelUpSkillQualityLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // The lock can be freed by an answer that never reaches this window, so the button's state is
    // polled while the window is shown.
    if (IsShow()) EnableStart();
}

void LevelUpSkillQualityLogic::EnableStart() {
    if (const auto button = Widget("Button_LvUpQuality"))
        if (auto* part = button->GetComponent<platform::UIButton>()) part->isEnabled = !LogicCommonNet::IsLock();
}

void LevelUpSkillQualityLogic::SetCurSelType(int32_t eType) {
    // The event page needs the role's permission. A refusal leaves the page as it was, and the
    // Refresh sets the two page toggles back to match it.
    if (eType == LevelUpSkillQualityData::kPageEventSpe) {
        const CMainRole* role = GameMain::MainRole();
        if (!role || !role->IsOpenBowlEventItem()) {
            ShowTip(eEnumType_NoOpenFunction);
            Refresh(false);
            return;
        }
    }
    State().m_eEventPageType = eType;
    // Runs after the page is set, because the slot count is taken from the new page. The old ids
    // could not be kept anyway: they are bag only-ids on the skill page and trick ids on the trick
    // page.
    State().InitMatInfo();
    Refresh(true);
}

bool LevelUpSkillQualityLogic::IsShownQuality(int32_t nQuality) const {
    // Quality q uses filter entry q - 1: quality 3 looks at index 2. Qualities outside 1 to
    // kSlots, such as 0, are not shown whatever the filter says; the range test comes first and so
    // also guards the index.
    return nQuality >= 1 && nQuality <= kSlots && !m_bCloseQuality[static_cast<size_t>(nQuality - 1)];
}

// Toggles and product are redrawn for any page, while slots, price and list follow only on the
// skill and trick pages. bReset sends the list back to its start and is meant for changes that
// give it other entries.
void LevelUpSkillQualityLogic::Refresh(bool bReset) {
    if (!m_LevelUpSkillQualityUI) return;
    const int32_t ePage = State().m_eEventPageType;
    if (auto* toggle = m_LevelUpSkillQualityUI->Get<platform::UIToggle>("Toggle_Skill"))
        toggle->Set(ePage == ePageType_Skill, false);
    if (auto* toggle = m_LevelUpSkillQualityUI->Get<platform::UIToggle>("Toggle_Trick"))
        toggle->Set(ePage == ePageType_Trick, false);
    RefreshResult();
    if (ePage != ePageType_Skill && ePage != ePageType_Trick) return;
    const bool bTrick = ePage == ePageType_Trick;
    RefreshSlots(bTrick);
    RefreshMoney(bTrick);
    RefreshBagMaterial(bTrick, bReset);
}

void LevelUpSkillQualityLogic::RefreshResult() {
    const auto cell = Widget("SkillMatSuccInfo");
    if (!cell) return;
    const int64_t lID = State().m_lSkillQualityOnlyID;
    if (lID > 0 && IsSkillPage()) {
        const CPack* bag = Bag();
        const auto item = bag ? bag->GetItemByOnlyeID(lID) : nullptr;
        // The product is drawn only if the bag still holds it with a usable id and quality.
        // Otherwise control falls through to the end, which clears the cell and turns its effect
        // off, so a product that has since left the bag does not linger.
        if (item && item->GetItemID() > 0 && item->GetQuality() > 0) {
            UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(item->GetItemID()), item->GetQuality(), 1,
                                      false, false, false, false, true);
            return;
        }
    } else if (lID > 0 && IsTrickPage()) {
        CMainRole* role = GameMain::MainRole();
        const CTrickPair* row = TrickRow(lID);
        // For a trick both are needed: the table row for its quality and the role's own trick as
        // proof that it is owned.
        if (role && row && role->GetTrickByID(static_cast<int32_t>(lID))) {
            UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(lID), row->m_nQuality, 1, false, false, false,
                                      false, true);
            return;
        }
    }
    UICommon::ClearItemIcon(cell.get(), true, false);
    if (auto* effect = cell->GetComponent<UIEffectCtrl>()) effect->SetEnabled(false);
}

void LevelUpSkillQualityLogic::RefreshSlots(bool bTrick) {
    const std::vector<int64_t>& mats = State().GetSelMat();
    const int32_t nSlots = CommonXML::Instance().m_nSkillQualityNeedMatCount;
    // The test for an empty widget list also protects size() - 1 below, which would wrap around to
    // a huge number.
    for (int32_t i = 0; i < nSlots && !m_lstSelMatObj.empty(); ++i) {
        // With five widgets and a setting of 7, slots 5 and 6 both map to widget 4, so that widget
        // ends up showing slot 6.
        const size_t nWidget = std::min(static_cast<size_t>(i), m_lstSelMatObj.size() - 1);
        const auto slot = m_lstSelMatObj[nWidget].lock();
        auto* ctrl = slot ? slot->GetComponent<SkillMatInfoCtrl>() : nullptr;
        if (!ctrl) continue;
        slot->SetActive(true);
        // The list can be shorter than the setting, for example before its first InitMatInfo; such
        // a slot is drawn as empty.
        const int64_t lID = static_cast<size_t>(i) < mats.size() ? mats[static_cast<size_t>(i)] : 0;
        if (bTrick) ctrl->InitData_Trick(i, lID);
        else ctrl->InitData(i, lID);
    }
}

void LevelUpSkillQualityLogic::RefreshMoney(bool bTrick) {
    const int32_t nBig = CommonXML::Instance().m_nBigQuality;
    // The first material sets the price of the whole raise. With no material this is 0, and at
    // m_nBigQuality or above the price line is hidden and no row is read.
    const int32_t nQuality = State().GetFirstMatQuality();
    if (const auto line = Widget("SkillQuality_NeedGold")) line->SetActive(nQuality < nBig);
    const CQualityPair* row = nQuality < nBig ? QualityRow(nQuality) : nullptr;
    // A price is in money or in sliver, and money wins: money 50 and sliver 300 show 50 with
    // item1, money 0 and sliver 300 show 300 with item2. Without a row the label reads 0 with
    // item1.
    const int32_t nMoney = row ? (bTrick ? row->m_nTrickMoney : row->m_nSkillMoney) : 0;
    const int32_t nSliver = row ? (bTrick ? row->m_nTrickSliver : row->m_nSkillSliver) : 0;
    if (auto* label = m_LevelUpSkillQualityUI->Get<platform::UILabel>("Label_NeedGold"))
        label->text = IntToString(nMoney > 0 ? nMoney : (nSliver > 0 ? nSliver : 0));
    if (auto* sprite = m_LevelUpSkillQualityUI->Get<platform::UISprite>("Sprite_GoldItem"))
        sprite->spriteName = row && nMoney < 1 && nSliver >= 1 ? "item2" : "item1";
}

std::vector<LevelUpSkillQualityLogic::Entry> LevelUpSkillQualityLogic::Candidates(bool bTrick, bool bAll) const {
    const int32_t nBig = CommonXML::Instance().m_nBigQuality;
    // A first quality of 0 means no restriction but the upper limit: everything below
    // m_nBigQuality qualifies. Once a material is in, only entries of exactly its quality are
    // offered. bAll ignores the slots, as the automatic choice is going to replace them.
    const int32_t nFirst = bAll ? 0 : State().GetFirstMatQuality();
    std::vector<Entry> entries;
    if (bTrick) {
        const auto tricks =
            nFirst == 0 ? State().GetTrickListByQuality(nBig) : State().GetTrickListByOnlyQuality(nFirst);
        if (!tricks) return entries;
        std::vector<int32_t> ids;
        std::map<int32_t, std::shared_ptr<CSkillSecret>> byID;
        for (const auto& trick : *tricks) {
            // The sorter takes plain ids, so each trick id is listed once and the map leads back
            // from the sorted id to its record.
            if (!trick || byID.count(trick->GetSkillSecretID())) continue;
            ids.push_back(trick->GetSkillSecretID());
            byID[trick->GetSkillSecretID()] = trick;
        }
        LogicCommon::Instance().SortTrickItem(ids);
        for (const int32_t nID : ids) {
            const CTrickPair* row = TrickRow(nID);
            if (!row || !IsShownQuality(row->m_nQuality)) continue;
            // A trick has no only-id of its own here: its trick id serves both as the slot id and
            // as the item id. For skill items below the two differ.
            entries.push_back({nID, nID, row->m_nQuality, byID[nID]->GetCount(), row->m_nTrickType});
        }
        return entries;
    }
    const CPack* bag = Bag();
    if (!bag) return entries;
    auto items = nFirst == 0 ? bag->GetSkillListByQuality(nBig) : bag->GetSkillListByOnlyQuality(nFirst);
    if (!items) return entries;
    LogicCommon::Instance().SortItem(*items);
    const CSkillTable* skills = CSkillTable::Instance();
    for (const auto& item : *items) {
        if (!item || !IsShownQuality(item->GetQuality())) continue;
        const CSkillPair* row = skills ? skills->GetSkillPair(item->GetItemID()) : nullptr;
        // A skill without a table row gets child type -1. It is still listed, but the automatic
        // choice does not build a group of one type from it.
        entries.push_back({item->nOnlyInt(), item->GetItemID(), item->GetQuality(), item->GetItemCount(),
                           row ? CSkillTable::GetChildType(NullableText(row->m_strChildType)) : -1});
    }
    return entries;
}

void LevelUpSkillQualityLogic::RefreshBagMaterial(bool bTrick, bool bReset) {
    const auto templ = Widget("SkillQualityLvUp");
    const auto grid = Widget("Grid_LvUpSkillQuality");
    // The template stays hidden and serves only for cloning; the clones are switched on one by one
    // below.
    if (templ) templ->SetActive(false);
    if (!grid || !templ) return;
    const std::vector<Entry> entries = Candidates(bTrick, false);
    // Counted once for the whole list, so each cell can be told how many copies of its entry
    // already lie in slots.
    const DictionaryView<int64_t, int32_t> inSlots = State().GetSelMatInfo();
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = Bag();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Cells are pooled: a clone is made only when the list outgrows the pool, and it gets its
        // click handler just this once. The handler therefore asks the cell for its id at click
        // time, since a later redraw may have given it another entry.
        if (i >= m_lstBagMaterilObj.size()) {
            auto cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            cell->AddComponent<SkillQualityLvUpCtrl>().Awake();
            RegisterButton(
                *cell,
                [this](platform::GameObject& o) {
                    if (const auto* ctrl = o.GetComponent<SkillQualityLvUpCtrl>()) PutIn(ctrl->GetOnlyID());
                },
                *this);
            m_lstBagMaterilObj.push_back(cell);
        }
        const auto& cell = m_lstBagMaterilObj[i];
        cell->SetActive(true);
        auto* ctrl = cell->GetComponent<SkillQualityLvUpCtrl>();
        const Entry& entry = entries[i];
        cell->name = IntToString(entry.lID);
        int32_t nInSlots = 0;
        inSlots.TryGetValue(entry.lID, nInSlots);
        if (bTrick) ctrl->InitTrickData(role ? role->GetTrickByID(entry.nItemID) : nullptr, entry.nQuality, nInSlots);
        else ctrl->InitData(bag ? bag->GetItemByOnlyeID(entry.lID) : nullptr, nInSlots);
    }
    // Cells left over from a longer list are hidden before the grid is laid out and stay in the
    // pool for later.
    for (size_t i = entries.size(); i < m_lstBagMaterilObj.size(); ++i) m_lstBagMaterilObj[i]->SetActive(false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

void LevelUpSkillQualityLogic::PutIn(int64_t lID) {
    // Ids below 1 are refused, because 0 marks an empty slot and would be stored without filling
    // anything.
    if (lID < 1) return;
    if (IsTrickPage()) {
        CMainRole* role = GameMain::MainRole();
        if (!role || !role->GetTrickByID(static_cast<int32_t>(lID))) return;
    } else if (IsSkillPage()) {
        const CPack* bag = Bag();
        if (!bag || !bag->GetItemByOnlyeID(lID)) return;
    } else {
        return;
    }
    State().AddMat(lID);
    // The first material narrows the list to its own quality, so the list jumps to its start at
    // that moment; with later ones it keeps its place.
    Refresh(State().GetSelMatCount() == 1);
}

void LevelUpSkillQualityLogic::TakeOut(int32_t nIndex) {
    if (nIndex < 0) return;
    State().DelSelMat(nIndex);
    // With the last material gone the list widens again to all qualities below the limit, hence
    // the jump to its start.
    Refresh(State().GetSelMatCount() == 0);
}

void LevelUpSkillQualityLogic::ToggleQuality(int32_t nIndex) {
    if (nIndex < 0 || nIndex >= kSlots) return;
    bool& bClosed = m_bCloseQuality[static_cast<size_t>(nIndex)];
    // The array stores closed qualities, so the toggle shows the inverse of the entry. Only the
    // list is redrawn afterwards; materials already in the slots stay there even when their
    // quality is now hidden.
    bClosed = !bClosed;
    if (auto* toggle = m_LevelUpSkillQualityUI ? m_LevelUpSkillQualityUI->Get<platform::UIToggle>(
                                                     "Button_SelQuality" + std::to_string(nIndex + 1))
                                               : nullptr)
        toggle->Set(!bClosed, false);
    if (IsSkillPage() || IsTrickPage()) RefreshBagMaterial(IsTrickPage(), true);
}

std::vector<LevelUpSkillQualityLogic::Entry> LevelUpSkillQualityLogic::GetAutoPutInMal(bool bTrick) const {
    const int32_t nNeed = SlotCount();
    const int32_t nBig = CommonXML::Instance().m_nBigQuality;
    // Passing true lets the choice start from all qualities, but those closed in the filter are
    // still left out.
    const std::vector<Entry> entries = Candidates(bTrick, true);
    const auto sum = [](const std::vector<Entry>& list) {
        int64_t n = 0;
        for (const Entry& e : list) n += e.nCount;
        return n;
    };
    std::vector<Entry> quality;
    // The lowest shown quality below m_nBigQuality with enough copies in total is taken, so better
    // materials are spared. Copies are summed, not entries: with 5 needed, two stacks of 3 and 2
    // suffice.
    for (int32_t q = 1; q < nBig && quality.empty(); ++q) {
        if (!IsShownQuality(q)) continue;
        std::vector<Entry> group;
        for (const Entry& e : entries)
            if (e.nQuality == q && e.lID > 0) group.push_back(e);
        if (!group.empty() && sum(group) >= nNeed) quality = std::move(group);
    }
    if (quality.empty()) return {};
    // The last child type, in the order the types first appear, that holds
    // enough copies alone fills every slot.
    std::vector<int32_t> types;
    for (const Entry& e : quality)
        if (e.nChildType >= 0 && std::find(types.begin(), types.end(), e.nChildType) == types.end())
            types.push_back(e.nChildType);
    std::vector<Entry> choice;
    for (const int32_t nType : types) {
        std::vector<Entry> group;
        for (const Entry& e : quality)
            if (e.nChildType == nType) group.push_back(e);
        // Suppose 5 are needed and the stacks are A (type 1, 3 copies), B (type 2, 2) and C (type
        // 2, 4). Type 1 has 3 and fails, type 2 has 6 and is chosen, so the choice is B and C.
        if (sum(group) >= nNeed) choice = std::move(group);
    }
    int64_t nTaken = sum(choice);
    // Adds something only when no single type was enough. The choice is then still empty, so no
    // stack can enter twice, and stacks of mixed types are taken in list order until the copies
    // suffice: with 3, 2 and 1 copies and 5 needed, the first two.
    for (const Entry& e : quality) {
        if (nTaken >= nNeed) break;
        choice.push_back(e);
        nTaken += e.nCount;
    }
    return choice;
}

void LevelUpSkillQualityLogic::AutoPutIn(bool bTrick) {
    const std::vector<Entry> choice = GetAutoPutInMal(bTrick);
    int64_t nTotal = 0;
    for (const Entry& e : choice) nTotal += e.nCount;
    // Checked before InitMatInfo, so a failed attempt leaves the materials already put in
    // untouched.
    if (choice.empty() || nTotal < SlotCount()) {
        ShowTip(bTrick ? eEnumType_NotFindCompoundTrick : eEnumType_NotFindCompoundSkill);
        return;
    }
    State().InitMatInfo();
    // The choice may hold more copies than there are slots, so the inner loop stops when all are
    // filled: stacks of 2 and 4 copies in five slots give 2 of the first and 3 of the second.
    for (const Entry& e : choice)
        for (int32_t k = 0; k < e.nCount && State().GetSelMatCount() < static_cast<int32_t>(State().GetSelMat().size());
             ++k)
            State().AddMat(e.lID);
    Refresh(true);
}

void LevelUpSkillQualityLogic::TryAutoPutIn() { AutoPutIn(false); }
void LevelUpSkillQualityLogic::TryAutoPutIn_Trick() { AutoPutIn(true); }
void LevelUpSkillQualityLogic::StartSkillQualityLvUp() { Start(false); }
void LevelUpSkillQualityLogic::StartTrickQualityLvUp() { Start(true); }

void LevelUpSkillQualityLogic::Start(bool bTrick) {
    CMainRole* role = GameMain::MainRole();
    const std::shared_ptr<CHero> mainHero = role ? role->GetMainHero() : nullptr;
    if (!mainHero) return;
    const CommonXML& xml = CommonXML::Instance();
    // Each page has its own opening level, and the tip names the one that was missed.
    const int32_t nOpen = bTrick ? xml.m_nTrickStarLvUpLevel : xml.m_nJuBaoPenOpenLv;
    if (mainHero->GetLevel() < nOpen) {
        ShowTip(FormatComposite(Text(eEnumType_NoLvOpenJuBaoPen), {nOpen}));
        return;
    }
    const int32_t nCount = State().GetSelMatCount();
    // The unclamped setting is compared here, unlike in the automatic choice, because InitMatInfo
    // sizes the slot list by that same number.
    const int32_t nNeed = xml.m_nSkillQualityNeedMatCount;
    if (nCount < nNeed) {
        ShowTip(bTrick ? eEnumType_NeedTrickQualityCount : eEnumType_NeedSkillQualityCount);
        return;
    }
    if (nCount > nNeed) {
        ShowTip(bTrick ? eEnumType_MoreTrickQualityCount : eEnumType_MoreSkillQualityCount);
        return;
    }
    const int32_t nQuality = State().GetFirstMatQuality();
    // Materials at m_nBigQuality or above cannot be raised, and each page has its own tip for it.
    if (nQuality >= xml.m_nBigQuality) {
        ShowTip(bTrick ? eEnumType_TrickQualityMax : eEnumType_SkillQualityInfo);
        return;
    }
    const CQualityPair* row = QualityRow(nQuality);
    if (!row) return;
    const int32_t nMoney = bTrick ? row->m_nTrickMoney : row->m_nSkillMoney;
    const int32_t nSliver = bTrick ? row->m_nTrickSliver : row->m_nSkillSliver;
    // Sliver is looked at only when the row asks for no money, the same precedence that
    // RefreshMoney shows. The tip gives the shortfall: a price of 500 with 320 held reports 180.
    if (nMoney >= 1) {
        if (role->GetMoney() < nMoney) {
            ShowTip(Text(eEnumType_notmoney) + IntToString(static_cast<int64_t>(nMoney) - role->GetMoney()));
            return;
        }
    } else if (nSliver >= 1 && role->GetSliver() < nSliver) {
        ShowTip(Text(eEnumType_notsliver) + IntToString(static_cast<int64_t>(nSliver) - role->GetSliver()));
        return;
    }
    // The last condition before sending; when it is not met, this method adds no tip of its own.
    if (!role->HaveNullBagCount(1)) return;
    // The slots keep their materials while the request is under way; they are emptied only by the
    // answer of a successful raise, so a refused one can be tried again.
    HeroNet::Instance().ReqSkillQualityLvUp(State().GetSelMat(), bTrick ? ePageType_Trick : ePageType_Skill);
    // Brings the button in line with the lock at once instead of waiting for the next UpdateUI.
    EnableStart();
}

void LevelUpSkillQualityLogic::ShowItemSuccEffect(bool bSkillQuality) {
    if (!bSkillQuality) {
        Refresh(true);
        return;
    }
    const auto cell = Widget("SkillMatSuccInfo");
    const int64_t lID = State().m_lSkillQualityOnlyID;
    int32_t nItemID = 0;
    int32_t nQuality = 0;
    // The page decides how the id is read, so AckSkillQualityLvUp sets the page of the request
    // before it calls this. A trick that is owned but has no table row is drawn with quality 1.
    if (lID > 0 && IsTrickPage()) {
        CMainRole* role = GameMain::MainRole();
        if (role && role->GetTrickByID(static_cast<int32_t>(lID))) {
            nItemID = static_cast<int32_t>(lID);
            const CTrickPair* row = TrickRow(lID);
            nQuality = row ? row->m_nQuality : 1;
        }
    } else if (lID > 0 && IsSkillPage()) {
        const CPack* bag = Bag();
        if (const auto item = bag ? bag->GetItemByOnlyeID(lID) : nullptr) {
            nItemID = item->GetItemID();
            nQuality = item->GetQuality();
        }
    }
    auto* effect = cell ? cell->GetComponent<UIEffectCtrl>() : nullptr;
    if (cell && nItemID > 0) {
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(nItemID), nQuality, 1, false, false, false, false,
                                  true);
        if (effect) {
            // Switching the effect off and on restarts it, so a second success in a row is seen as
            // well.
            effect->SetEnabled(false);
            effect->SetEnabled(true);
        }
    } else {
        if (cell) UICommon::ClearItemIcon(cell.get(), true, false);
        if (effect) effect->SetEnabled(false);
    }
    // Redraws the emptied slots and the list. RefreshResult leaves the effect running as long as
    // it can draw the product itself.
    Refresh(true);
}

UIWindowLayout LevelUpSkillQualityUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{kWindow,
                          {
                              {"LevelUpSkillQuality", K::Object, "", ""},
                              {"Button_Close", K::Button, "LevelUpSkillQuality", "btn_close"},
                              {"obj_Toggle", K::Object, "LevelUpSkillQuality", ""},
                              {"Toggle_Skill", K::Toggle, "obj_Toggle", ""},
                              {"Toggle_Trick", K::Toggle, "obj_Toggle", ""},
                              {"PageSkillInfo", K::Object, "LevelUpSkillQuality", ""},
                              {"Grid_SelQuality", K::Grid, "PageSkillInfo", ""},
                          }};
    // The numbers in the names matter: InitLogic and ToggleQuality look the toggles up as index +
    // 1, so toggle 1 stands for quality 1.
    for (int32_t i = 1; i <= 5; ++i)
        layout.widgets.push_back({"Button_SelQuality" + std::to_string(i), K::Toggle, "Grid_SelQuality", ""});
    // Declares one item cell with its parts. The part names repeat from cell to cell and are told
    // apart by their parent, so the cell's own name must be unique. Only the list cells have a
    // count label, as a slot holds a single copy.
    const auto cell = [&layout](const std::string& name, const std::string& parent, bool bCount, bool bActive) {
        layout.widgets.push_back({name, K::Button, parent, "", bActive});
        layout.widgets.push_back({"Item_Bg", K::Sprite, name, ""});
        layout.widgets.push_back({"Item_Quality", K::Sprite, name, ""});
        layout.widgets.push_back({"Item_Icon", K::Sprite, name, ""});
        if (bCount) layout.widgets.push_back({"Label_Count", K::Label, name, ""});
        layout.widgets.push_back({"Item_name", K::Label, name, ""});
        DeclareItemSlotParts(layout, name);
    };
    for (int32_t i = 1; i <= 5; ++i) cell("SkillMatInfo" + std::to_string(i), "PageSkillInfo", false, true);
    cell("SkillMatSuccInfo", "PageSkillInfo", false, true);
    // The result cell only shows the last product.
    for (UIWidgetDecl& decl : layout.widgets)
        if (decl.name == "SkillMatSuccInfo") decl.noClick = true;
    layout.widgets.push_back({"Sprite_SuccEff", K::Sprite, "SkillMatSuccInfo", ""});
    layout.widgets.push_back({"ScrollView_LvUpSkillQuality", K::ClippedScrollView, "PageSkillInfo", ""});
    layout.widgets.push_back({"Grid_LvUpSkillQuality", K::Grid, "ScrollView_LvUpSkillQuality", ""});
    // Declared inactive, in keeping with RefreshBagMaterial, which never shows the template
    // itself.
    cell("SkillQualityLvUp", "Grid_LvUpSkillQuality", true, false);
    // The list cells' template: its clones get the clicks.
    for (UIWidgetDecl& decl : layout.widgets)
        if (decl.name == "SkillQualityLvUp") decl.noClick = true;
    for (const char* button : {"Button_AutoPutIn", "Button_LvUpQuality"})
        layout.widgets.push_back({button, K::Button, "PageSkillInfo", ""});
    layout.widgets.push_back({"SkillQuality_NeedGold", K::Object, "PageSkillInfo", ""});
    layout.widgets.push_back({"Label_NeedGold", K::Label, "SkillQuality_NeedGold", ""});
    // Starts as item1, the money icon; RefreshMoney switches to item2 for a price in sliver.
    layout.widgets.push_back({"Sprite_GoldItem", K::Sprite, "SkillQuality_NeedGold", "item1"});
    return layout;
}

}  // namespace tolvane
