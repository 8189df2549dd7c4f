/*
 * Runs the window where marked bag fates are spent to raise the fate in the chosen slot. Clicks on
 * cells and the select-all toggle change the marks in HeroData; RefreshSelInfo then works out the
 * preview from those marks, and the cells are repainted from them too, so the window keeps no
 * second copy of the choice. Sending passes the same marks to HeroNet without changing a level or
 * the bag here, and a later refresh shows the result. InitLogic must have built the view first,
 * since until then Widget gives null.
 */
#include "features/growth/FateLevelUpLogic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "character/BagRecords.h"
#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "features/growth/IconFateItemCtrl.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "tables/CFateTables.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"

namespace tolvane {

namespace {

using FatePtr = std::shared_ptr<CFate>;

const std::vector<int64_t>& Marked() { return *HeroData::GetInstance().GetSelFateMat(); }

// With no role or no bag the list is empty, so callers can loop over it without checks of their
// own.
std::vector<FatePtr> BagFates() {
    CMainRole* role = GameMain::MainRole();
    const CFatePack* bag = role ? role->GetFateBag() : nullptr;
    return bag ? bag->GetPackFates() : std::vector<FatePtr>();
}

// Null when the table is missing or has no row for the level; RefreshSelInfo takes null to mean
// that the fate can't rise further.
const CFateLevelPair* LevelRow(int32_t nLevel) {
    const CFateLevelTable* table = CFateLevelTable::Instance();
    return table ? table->GetFateLevelPair(nLevel) : nullptr;
}

// A bar's fill; a level that needs nothing shows full instead of dividing
// by nothing.
float Fill(int64_t lHave, int32_t nNeed) {
    return nNeed > 0 ? static_cast<float>(lHave) / static_cast<float>(nNeed) : 1.0f;
}

}  // namespace

std::shared_ptr<platform::GameObject> FateLevelUpLogic::Widget(std::string_view name) const {
    return m_FateLevelUpUI ? m_FateLevelUpUI->Get(name) : nullptr;
}

// The pointer is borrowed and the local hero handle ends with the call, so use the result at once
// and don't store it. Null stands for no hero selected or no fate in the slot.
const CFate* FateLevelUpLogic::FedFate() {
    const HeroData& data = HeroData::GetInstance();
    const auto hero = data.Hero();
    return hero ? hero->GetFateByIndex(data.m_nCurSelFateIndex) : nullptr;
}

// InitData comes before the grid lookup because it makes the view the grid is found through. The
// cell height kept here sets how far the list must scroll before UpdateUI clips again.
void FateLevelUpLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    if (const auto grid = m_FateLevelUpUI ? m_FateLevelUpUI->Get<platform::UIGrid>("Grid_FateItem") : nullptr)
        m_cellHeight = static_cast<int32_t>(grid->cellHeight);
    InitViewClip();
}

void FateLevelUpLogic::InitData() {
    if (!m_RootObj) return;
    m_FateLevelUpUI = std::make_unique<FateLevelUpUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_LevelUp", [this] { TryFateLevelUp(); });
    // The cell template gets an empty click; the real cells receive theirs from FillPool in
    // RefreshFateList.
    wire("IconFateItem", [] {});
    if (auto* toggle = m_FateLevelUpUI->Get<platform::UIToggle>("Toggle_SelAll"))
        toggle->onChange.push_back([this](bool bOn) { SelectAllBatFate(bOn); });
}

void FateLevelUpLogic::SetVisible(bool bVisible) {
    Logic::SetVisible(bVisible);
    if (bVisible) Refresh(true);
}

// With bReset false the marks and the scroll position survive, which lets a periodic refresh run
// while the player is still choosing.
void FateLevelUpLogic::Refresh(bool bReset) {
    if (bReset) {
        SetSelAll(false);
        // Cleared after the toggle is switched off and before the two refreshes, so both of them
        // see an empty choice.
        HeroData::GetInstance().ClearSelFateMat();
    }
    RefreshSelInfo();
    RefreshFateList(bReset);
}

void FateLevelUpLogic::SetSelAll(bool bSelAll) { widget::SetToggle(Widget("Toggle_SelAll"), bSelAll); }

void FateLevelUpLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    SetSelAll(false);
    // HeroData is shared and outlives the window, so marks left in it would still be there after
    // closing.
    HeroData::GetInstance().ClearSelFateMat();
}

void FateLevelUpLogic::Icon_FateItemOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<IconFateItemCtrl>();
    // A cell without a positive only-id holds no fate that could be marked.
    if (!cell || cell->GetOnlyID() <= 0) return;
    HeroData::GetInstance().SetSelFateMat(cell->GetOnlyID());
    RefreshSelInfo();
    RefreshFateList(false);
}

// Looks each mark up in the role's bag again instead of trusting the id, and sums in 64 bits.
// Marks worth 120, 0 and 80 plus one that is no longer found give 200.
int64_t FateLevelUpLogic::GetWaitAddFateExp() const {
    CMainRole* role = GameMain::MainRole();
    if (!role) return 0;
    int64_t lSum = 0;
    for (const int64_t lOnlyID : Marked()) {
        if (lOnlyID <= 0) continue;
        const FatePtr fate = role->GetFataByOnlyID(lOnlyID);
        if (!fate || fate->IsNull() || fate->GetFateID() <= 0) continue;
        const int32_t nFeed =
            TableCommon::Instance().GetFateAddLevelExp(fate->GetFateID(), fate->GetLevel(), fate->GetExp());
        if (nFeed > 0) lSum += nFeed;
    }
    return lSum;
}

// Rebuilds the whole preview from the fed fate and the marks. With no fed fate, level and
// experience count as 0.
void FateLevelUpLogic::RefreshSelInfo() {
    const CFate* fate = FedFate();
    if (const auto icon = Widget("Icon_SelFate")) IconFateItemCtrl::Attach(*icon).UpdateDate(fate, false);
    const int32_t nLevel = fate ? fate->GetLevel() : 0;
    const int64_t lHave = fate ? fate->GetExp() : 0;
    const int64_t lAdd = GetWaitAddFateExp();
    int32_t nGain = 0;
    // Levels are worked out only when there is both a fate and something to feed; otherwise nGain
    // stays 0 and the label shows the plain level.
    if (lAdd >= 1 && fate) {
        int32_t nReached = 0;
        nGain = TableCommon::Instance().GetCanAddFateLevel(fate, lAdd, nReached);
    }
    const std::string strLevel = IconFateItemCtrl::LevelText(nLevel);
    widget::SetLabel(
        Widget("Label_Level"),
        nGain < 1 ? strLevel
                  : FormatComposite("{0} {1}+{2}[-]",
                                    {strLevel, CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2),
                                     IconFateItemCtrl::LevelText(nGain)}));
    // No row for the level means both bars full and the text "MAX".
    const CFateLevelPair* row = LevelRow(nLevel);
    // The first bar shows the experience already held, the second what it would become. With 30 of
    // 120 held and 60 marked they show 0.25 and 0.75, and the text is "30+60/120"; with 200 marked
    // the second would be 230/120 and is cut to 1.
    widget::SetSlider(Widget("Slider_FateExp"), row ? Fill(lHave, row->m_nExp) : 1.0f);
    if (!row) widget::SetLabel(Widget("Label_ExpValue"), "MAX");
    else if (lAdd < 1) widget::SetLabel(Widget("Label_ExpValue"), FormatComposite("{0}/{1}", {lHave, row->m_nExp}));
    else widget::SetLabel(Widget("Label_ExpValue"), FormatComposite("{0}+{1}/{2}", {lHave, lAdd, row->m_nExp}));
    // The slider itself stops at full.
    widget::SetSlider(Widget("Slider_TempFateExp"), row ? std::min(Fill(lAdd + lHave, row->m_nExp), 1.0f) : 1.0f);
    widget::SetLabel(Widget("Label_Attr"), IconFateItemCtrl::AttrText(fate));
    // Judged by the experience, not by the number of marks, so marks that add nothing leave the
    // button off.
    widget::EnableButton(Widget("Button_LevelUp"), lAdd > 0);
}

void FateLevelUpLogic::RefreshFateList(bool bReset) {
    const auto templ = Widget("IconFateItem");
    widget::SetActive(templ, false);
    std::vector<FatePtr> fates = BagFates();
    if (!fates.empty()) LogicCommon::Instance().SortFate(fates);
    // These raw pointers are borrowed from fates, which has to stay alive until FillPool has
    // returned.
    std::vector<const CFate*> shown;
    for (const FatePtr& fate : fates) shown.push_back(fate.get());
    const auto grid = Widget("Grid_FateItem");
    IconFateItemCtrl::FillPool(
        m_lstFateObj, templ, grid, shown,
        [](const CFate& fate) {
            return !fate.IsNull() && fate.m_nOnlyInt >= 1 && HeroData::GetInstance().IsFateSelMat(fate.m_nOnlyInt);
        },
        *this, [this](platform::GameObject& o) { Icon_FateItemOnButtonClick(o); });
    // The cells are laid out first, then the scroll position is reset, and the clipping is set up
    // last on the final arrangement.
    if (auto* layout = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) layout->Reposition();
    // Only a reset scrolls back to the start; otherwise the list would jump each time a cell is
    // clicked.
    if (bReset && grid) UICommon::SetScrollViewInitPos(grid.get(), false);
    InitViewClip();
    // From here on UpdateUI may follow the scrolling; before the first fill it returns at once.
    m_bInit = true;
}

// Gives all existing cells the same state without refilling the pool, so it fits only when
// everything is marked or nothing is. The pool is held weakly, and cells that are gone are
// skipped.
void FateLevelUpLogic::RefreshSelFateList(bool bSelect) {
    for (const auto& ref : m_lstFateObj)
        if (const auto cell = ref.lock())
            if (auto* ctrl = cell->GetComponent<IconFateItemCtrl>()) ctrl->SetSelect(bSelect);
}

void FateLevelUpLogic::SelectAllBatFate(bool bSelect) {
    if (bSelect) {
        // Every bag fate, however many: the list has no cap.
        auto all = std::make_shared<std::vector<int64_t>>();
        for (const FatePtr& fate : BagFates())
            if (fate && !fate->IsNull()) all->push_back(fate->m_nOnlyInt);
        // The marks are stored before RefreshSelInfo runs, as the preview reads them back from
        // HeroData.
        HeroData::GetInstance().SetSelFateMatRange(all, true);
    } else {
        HeroData::GetInstance().ClearSelFateMat();
    }
    RefreshSelInfo();
    RefreshSelFateList(bSelect);
}

void FateLevelUpLogic::TryFateLevelUp() {
    if (Marked().empty()) {
        ItemTips::Show(1424);
        return;
    }
    const HeroData& data = HeroData::GetInstance();
    const auto hero = data.Hero();
    if (!hero) return;
    const CFate* fate = hero->GetFateByIndex(data.m_nCurSelFateIndex);
    const int32_t nLevel = fate ? fate->GetLevel() : 0;
    const CFateLevelTable* table = CFateLevelTable::Instance();
    // The level must be below the maximum: with a maximum of 10, level 9 sends the request and
    // level 10 shows the tip. A missing table ends in the same tip.
    if (table && nLevel < table->m_nMaxLevel)
        HeroNet::Instance().ReqHeroFateLevelUp(hero->OnlyID(), data.m_nCurSelFateIndex, Marked());
    else ItemTips::Show(1415);
}

void FateLevelUpLogic::InitViewClip() {
    if (m_FateLevelUpUI) UICommon::InitClip(m_FateLevelUpUI->Get<platform::UIScrollView>("ScrollView_FateItem"));
}

void FateLevelUpLogic::UpdateUI(float, float) {
    if (!IsShow() || !m_bInit) return;
    const auto drag = Widget("ScrollView_FateItem");
    if (!drag) return;
    const float fY = drag->transform().position.y;
    // The division is between integers, so a cell height of 124 gives a step of 12, and a height
    // below 10 gives 0, which clips on every update. lastY moves only when the step is reached, so
    // slow drags add up instead of being lost.
    if (std::fabs(fY - lastY) >= static_cast<float>(m_cellHeight / 10)) {
        lastY = fY;
        InitViewClip();
    }
}

}  // namespace tolvane
