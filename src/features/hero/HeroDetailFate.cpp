/*
 * Draws the fate tab of the hero detail window and answers its clicks. A refresh takes the hero
 * and redraws the slot cells, then the summed attributes, then the details of the selected slot.
 * The selection itself is an index in HeroData, while m_pSelCtrl remembers the cell that shows it;
 * clicking a filled slot moves both together, and clicking an empty one leads to the fate bag or a
 * level tip. InitFateObj has to run for the present view first, because the list refresh looks up
 * the cells it attaches.
 */
#include <string>

#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/hero/HeroCellWidgets.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailCells.h"
#include "features/hero/HeroDetailLogic.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CFateTables.h"
#include "tables/CItemTable.h"
#include "ui/HelpLogic.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kFateSlots = 6;
constexpr int32_t kFateLevelText = 294;
constexpr int32_t kLockLevelInfoTip = 1371;
constexpr int32_t kFateHelpTitle = 1413;
constexpr int32_t kFateHelpDesc = 1414;
constexpr int32_t kFateMaxLevelTip = 1415;
constexpr int32_t kAttrNameBase = 14;

// Without a level table this gives 0, so "level below maximum" fails for a positive level: the
// level-up button stays hidden and ShowFateLevelUp ends in the maximum-level tip.
int32_t FateMaxLevel() {
    const CFateLevelTable* levels = CFateLevelTable::Instance();
    return levels ? levels->m_nMaxLevel : 0;
}

// The hero's vector may be shorter than the drawn slots; a slot past its end reads as null, the
// same as an empty one. The pointer is borrowed from the hero and must not be kept across a change
// to m_vecFate.
const CFate* WornFate(const CHero& hero, int32_t nIndex) {
    const auto& slots = hero.GetHeroInfo().m_vecFate;
    return nIndex >= 0 && nIndex < static_cast<int32_t>(slots.size()) ? slots[nIndex].get() : nullptr;
}

}  // namespace

std::shared_ptr<platform::GameObject> HeroDetailLogic::GetFateObj(int32_t nIndex) const {
    return nIndex >= 0 && nIndex < kFateSlots ? Widget(W::FateItem1, nIndex, kFateSlots) : nullptr;
}

void HeroDetailLogic::InitFateObj() {
    for (int32_t i = 0; i < kFateSlots; ++i) {
        const auto obj = GetFateObj(i);
        if (!obj) continue;
        FateItemCtrl::Attach(*obj);
        // The slot is read from the clicked object's FateItemCtrl, so the lambda need not capture
        // i.
        RegisterButton(
            *obj, [this](platform::GameObject& o) { Button_FateItemOnButtonClick(o); }, *this);
    }
    // A widget the view lacks is skipped. The member pointer is captured by value, so the
    // registered click does not depend on this local helper.
    const auto click = [this](const char* name, void (HeroDetailLogic::*handler)()) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [this, handler](platform::GameObject&) { (this->*handler)(); }, *this);
    };
    click("Button_ChangeFate", &HeroDetailLogic::Button_ChangeFateOnButtonClick);
    click("Button_FateBag", &HeroDetailLogic::Button_FateBagOnButtonClick);
    click("Button_FateLevelUp", &HeroDetailLogic::ShowFateLevelUp);
    click("Button_FateHelp", &HeroDetailLogic::ShowFateHelp);
}

void HeroDetailLogic::RefreshFate(CHero& hero) {
    RefreshFateList(hero);
    RefreshFateAttr(hero);
    RefreshSelFate(hero);
}

void HeroDetailLogic::RefreshFateList(CHero& hero) {
    const int32_t nLevel = hero.GetLevel();
    const int32_t nSel = HeroData::GetInstance().m_nCurSelFateIndex;
    for (int32_t i = 0; i < kFateSlots; ++i) {
        const auto obj = GetFateObj(i);
        auto* cell = obj ? obj->GetComponent<FateItemCtrl>() : nullptr;
        if (!cell) continue;
        cell->UpdateData(WornFate(hero, i), nLevel, i, i == nSel);
        // Remembered so that a later click can clear this highlight without searching the slots.
        if (i == nSel) m_pSelCtrl = cell;
    }
}

// Shows one row per attribute key, summed over the active fates. Two fates that give key 3 the
// values 10 and 5 yield a single row with 15. Rows are pooled in m_lstFateProObj: existing ones
// are refilled and missing ones cloned from the template.
void HeroDetailLogic::RefreshFateAttr(CHero& hero) {
    const auto grid = Widget(W::Grid_FatePro);
    const auto templ = Widget(W::FateProInfo);
    if (!grid || !templ) return;
    templ->SetActive(false);
    // Summed in the order the attributes first appear.
    DictionaryView<int32_t, int32_t> sum;
    for (const CFate* fate : hero.GetActFateList()) {
        if (!fate || fate->GetFateID() <= 0) continue;
        for (const auto& [nKey, nValue] : LogicCommon::Instance().GetFateAttr(fate)) {
            // Adding through the pointer leaves the key at its place, which keeps the order of
            // first appearance.
            if (int32_t* held = sum.Find(nKey)) *held += nValue;
            else sum.Add(nKey, nValue);
        }
    }
    size_t k = 0;
    for (const auto& [nKey, nValue] : sum) {
        if (k >= m_lstFateProObj.size()) {
            auto row = platform::GameObject::Instantiate(*templ);
            row->transform().SetParent(&grid->transform());
            row->SetActive(true);
            FateProInfoCtrl::Attach(*row);
            m_lstFateProObj.push_back(row);
        }
        platform::GameObject& row = *m_lstFateProObj[k++];
        auto* cell = row.GetComponent<FateProInfoCtrl>();
        // A pooled row may have been hidden by an earlier, shorter list, so it has to be switched
        // on again.
        row.SetActive(cell != nullptr);
        if (cell) cell->UpdateData(nKey, nValue);
    }
    // k now equals the number of attributes drawn: with five pooled rows and three attributes,
    // rows 3 and 4 are hidden.
    for (; k < m_lstFateProObj.size(); ++k) m_lstFateProObj[k]->SetActive(false);
    if (auto* ui = grid->GetComponent<platform::UIGrid>()) ui->Reposition();
}

// The starting values describe an empty slot: no id and no table rows, which blanks the labels and
// hides both buttons. The same id is looked up in two tables, the fate table for the attribute and
// the item table for name and quality.
void HeroDetailLogic::RefreshSelFate(CHero& hero) {
    if (!m_HeroDetailUI) return;
    const CFate* fate = WornFate(hero, HeroData::GetInstance().m_nCurSelFateIndex);
    int32_t nID = 0;
    int32_t nLevel = 1;
    int32_t nQuality = 1;
    const CFatePair* row = nullptr;
    const CItemPair* item = nullptr;
    if (fate) {
        nID = fate->GetFateID();
        nLevel = fate->GetLevel();
        if (nID >= 1) {
            const CFateTable* fates = CFateTable::Instance();
            const CItemTable* items = CItemTable::Instance();
            row = fates ? fates->GetFatePair(nID) : nullptr;
            item = items ? items->GetItemPair(nID) : nullptr;
            if (item) nQuality = item->GetFirstQuality();
        }
    }
    if (auto* name = widget::Get<platform::UILabel>(Widget(W::Label_FateName))) {
        name->color = hero_cells::QualityColor(nQuality);
        name->text = item ? item->GetItemName() : std::string();
    }
    const auto level = Widget(W::Label_FateLevel);
    widget::SetActive(level, row != nullptr);
    if (row) widget::SetLabel(level, FormatComposite(Text(kFateLevelText), {nLevel, std::string()}));
    int32_t nKey = 0;
    int32_t nValue = 0;
    if (row) {
        // The table row decides which attribute is shown, but its value stands only if the fate
        // reports no attributes at all. If the fate reports some without this key, the value
        // becomes 0 and both labels go blank.
        row->GetFirstPro(nKey, nValue);
        const DictionaryView<int32_t, int32_t> current = LogicCommon::Instance().GetFateAttr(fate);
        if (current.Count() > 0) {
            const int32_t* held = current.Find(nKey);
            nValue = held ? *held : 0;
        }
    }
    // Attribute names start at a fixed offset in the texts, so key 3 with value 20 shows text 17
    // beside 20.
    widget::SetLabel(Widget(W::Label_FatePro), nKey >= 1 && nValue >= 1 ? Text(nKey + kAttrNameBase) : std::string());
    widget::SetLabel(Widget(W::Label_FateValue), nValue >= 1 ? IntToString(nValue) : std::string());
    widget::SetActive(Widget(W::Button_ChangeFate), nID > 0);
    widget::SetActive(Widget(W::Button_FateLevelUp), nID >= 1 && nLevel < FateMaxLevel());
}

void HeroDetailLogic::Button_FateItemOnButtonClick(platform::GameObject& obj) {
    auto* cell = obj.GetComponent<FateItemCtrl>();
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!cell || cell->m_nIndex < 0 || !hero) return;
    const CFate* fate = hero->GetFateByIndex(cell->m_nIndex);
    if (fate && !fate->IsNull()) {
        // The old highlight is cleared before the new one is set; in the reverse order, a click on
        // the slot already selected would leave it unlit.
        if (m_pSelCtrl) m_pSelCtrl->SetSelect(false);
        cell->SetSelect(true);
        m_pSelCtrl = cell;
        HeroData::GetInstance().m_nCurSelFateIndex = cell->m_nIndex;
        RefreshSelFate(*hero);
        return;
    }
    // An empty slot opens the bag to choose a fate for it once the hero has the level: with a lock
    // level of 30, a hero at 30 gets the bag and one at 29 the tip.
    const int32_t nOpen = CommonXML::Instance().GetFateLockLevel(cell->m_nIndex);
    if (hero->GetLevel() >= nOpen) ShowFateBag(true, cell->m_nIndex);
    else ShowTip(FormatComposite(Text(kLockLevelInfoTip), {nOpen}));
}

void HeroDetailLogic::Button_ChangeFateOnButtonClick() {
    ShowFateBag(true, HeroData::GetInstance().m_nCurSelFateIndex);
}

void HeroDetailLogic::Button_FateBagOnButtonClick() { ShowFateBag(false, -1); }

void HeroDetailLogic::ShowFateBag(bool bNeedSelType, int32_t nSelIndex) {
    if (FateBagLogic* bag = Window<FateBagLogic>()) bag->ShowFateBag(bNeedSelType, nSelIndex);
}

// Reads hero, slot and level afresh, because the button shows the state of the last refresh.
void HeroDetailLogic::ShowFateLevelUp() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const CFate* fate = hero ? hero->GetFateByIndex(HeroData::GetInstance().m_nCurSelFateIndex) : nullptr;
    if (!fate || fate->IsNull()) return;
    const int32_t nLevel = fate->GetLevel();
    if (nLevel <= 0) return;
    if (nLevel < FateMaxLevel()) {
        if (FateLevelUpLogic* window = Window<FateLevelUpLogic>()) window->SetVisible(true);
        return;
    }
    ShowTip(kFateMaxLevelTip);
}

void HeroDetailLogic::ShowFateHelp() {
    const std::string& strInfo = Text(kFateHelpDesc);
    if (strInfo.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(Text(kFateHelpTitle), strInfo);
}

}  // namespace tolvane
