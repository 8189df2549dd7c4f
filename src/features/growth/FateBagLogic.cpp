/*
 * Shows the fates of the main role's bag, either as a plain list or as candidates for one slot of
 * the hero unit, and puts fates on or takes them off. ShowFateBag stores the mode and slot before
 * SetVisible runs Refresh, which reads both to arrange the panels, filter and sort the bag and
 * fill the pooled cells. A click on a cell opens a comparison with what is worn. AddHeroFate and
 * RemoveHeroFate change the hero and flag UIUpdate, while UpdateUI renews the clip as the list
 * scrolls.
 */
#include "features/growth/FateBagLogic.h"

#include <algorithm>
#include <cmath>

#include "character/BagRecords.h"
#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/growth/IconFateItemCtrl.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CFateTables.h"
#include "tables/CItemTable.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

using FatePtr = std::shared_ptr<CFate>;

// Bounds both the slot indexes, 0 to 5, and the kinds the filter in Refresh accepts, 1 to 6.
constexpr int32_t kFateSlots = 6;

const CFatePair* FateRow(int32_t nFateID) {
    const CFateTable* table = CFateTable::Instance();
    return table && nFateID > 0 ? table->GetFatePair(nFateID) : nullptr;
}

CFatePack* FateBag() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetFateBag() : nullptr;
}

void PlaySound(int32_t nSound) {
    if (GameLogicManager::HasInstance()) GameLogicManager::GetInstance().PlaySound(nSound, nullptr, false, 1.0f);
}

std::string ItemName(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table && nItemID > 0 ? table->GetItemPair(nItemID) : nullptr;
    return row ? row->GetItemName() : std::string();
}

void SetHeight(const std::shared_ptr<platform::GameObject>& obj, int32_t nHeight, float fY) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<platform::UISprite>()) sprite->height = nHeight;
    obj->transform().position.y = fY;
}

}  // namespace

std::shared_ptr<platform::GameObject> FateBagLogic::Widget(std::string_view name) const {
    return m_FateBagUI ? m_FateBagUI->Get(name) : nullptr;
}

// Folds a bad index, a missing record and an empty record into one null, so callers need a single
// test for nothing worn.
const CFate* FateBagLogic::SlotFate(const CHero& hero, int32_t nIndex) {
    if (nIndex < 0 || nIndex >= kFateSlots) return nullptr;
    const CFate* fate = hero.GetFateByIndex(nIndex);
    return fate && !fate->IsNull() ? fate : nullptr;
}

void FateBagLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    if (const auto grid = m_FateBagUI ? m_FateBagUI->Get<platform::UIGrid>("Grid_FateBag") : nullptr)
        m_cellHeight = static_cast<int32_t>(grid->cellHeight);
    InitViewClip();
}

void FateBagLogic::InitData() {
    if (!m_RootObj) return;
    m_FateBagUI = std::make_unique<FateBagUI>(*m_RootObj);
    if (const auto close = Widget("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (const auto templ = Widget("IconFateItem"))
        RegisterButton(
            *templ, [](platform::GameObject&) {}, *this);
}

void FateBagLogic::ShowFateBag(bool bNeedSelType, int32_t nSelIndex) {
    m_nSelIndex = nSelIndex;
    m_bIsNeedSelType = bNeedSelType;
    if (!IsShow()) SetVisible(true);
}

void FateBagLogic::SetVisible(bool bVisible) {
    Logic::SetVisible(bVisible);
    if (!bVisible) return;
    // Arms the countdown in UpdateUI, which repeats CheckShowPos once after opening.
    m_bFirstInit = true;
    Refresh(true);
}

void FateBagLogic::RefreshShowType() {
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    widget::SetActive(Widget("FateChangeInfo"), m_bIsNeedSelType);
    // The panel takes the slot's record itself, empty or not.
    if (m_bIsNeedSelType)
        RefreshChangInfo(m_nSelIndex >= 0 && m_nSelIndex < kFateSlots ? hero->GetFateByIndex(m_nSelIndex) : nullptr);
    widget::SetActive(Widget("Label_Title"), !m_bIsNeedSelType);
    widget::SetActive(Widget("Label_BagCount"), !m_bIsNeedSelType);
    // For centred sprites the slot mode lowers only the top edge: -432 - 256 and -365 - 323 both
    // put the bottom at -688. The list background likewise keeps its bottom at -348, from -126 -
    // 222 and -34 - 314. Height and position therefore have to change together.
    SetHeight(Widget("Sprite_BagBg"), m_bIsNeedSelType ? 512 : 646, m_bIsNeedSelType ? -432.0f : -365.0f);
    SetHeight(Widget("Sprite_FateScrollViewBg"), m_bIsNeedSelType ? 444 : 628, m_bIsNeedSelType ? -126.0f : -34.0f);
    CheckShowPos();
}

// A null record counts as level 1, so the level label stays on for it, while a record of level 0
// hides the label. An empty record hides the icon and shows Label_NoEquip just as null does.
void FateBagLogic::RefreshChangInfo(const CFate* pFate) {
    const bool bFate = pFate && !pFate->IsNull();
    const auto icon = Widget("Icon_SelFate");
    widget::SetActive(icon, bFate);
    if (icon && bFate) IconFateItemCtrl::Attach(*icon).UpdateDate(pFate, false);
    const int32_t nLevel = pFate ? pFate->GetLevel() : 1;
    const auto level = Widget("Label_Level");
    widget::SetActive(level, nLevel != 0);
    widget::SetLabel(level, IconFateItemCtrl::LevelText(nLevel));
    widget::SetLabel(Widget("Label_Attr"), IconFateItemCtrl::AttrText(pFate));
    widget::SetActive(Widget("Label_NoEquip"), !bFate);
}

// The two positions differ by 184, as do the list background's heights of 628 and 444, so the grid
// follows that background's top edge.
void FateBagLogic::CheckShowPos() {
    if (const auto grid = Widget("Grid_FateBag")) grid->transform().position.y = m_bIsNeedSelType ? 38.0f : 222.0f;
}

void FateBagLogic::InitViewClip() {
    if (m_FateBagUI) UICommon::InitClip(m_FateBagUI->Get<platform::UIScrollView>("ScrollView_FateBag"));
}

void FateBagLogic::Refresh(bool bReset) {
    RefreshShowType();
    const auto templ = Widget("IconFateItem");
    widget::SetActive(templ, false);
    const auto hero = HeroData::GetInstance().Hero();
    const CFate* pSlot = nullptr;
    std::vector<int32_t> excluded;
    if (m_bIsNeedSelType && hero) {
        pSlot = SlotFate(*hero, m_nSelIndex);
        const CFatePair* slotRow = pSlot ? FateRow(pSlot->GetFateID()) : nullptr;
        const int32_t nSlotKind = slotRow ? slotRow->m_nKind : 0;
        // Collects the kinds worn in other slots. The chosen slot's own kind stays allowed, since
        // its fate is the one to be replaced. With kind 2 in this slot and 3 and 5 elsewhere, 3
        // and 5 are excluded, and bag fates of kinds 2 and 4 remain listed.
        for (const CFate* worn : hero->GetActFateList()) {
            const CFatePair* row = FateRow(worn->GetFateID());
            const int32_t nKind = row ? row->m_nKind : 0;
            if (nKind > 0 && nKind != nSlotKind && std::find(excluded.begin(), excluded.end(), nKind) == excluded.end())
                excluded.push_back(nKind);
        }
    }
    const CFatePack* bag = FateBag();
    const std::vector<FatePtr> all = bag ? bag->GetPackFates() : std::vector<FatePtr>();
    std::vector<FatePtr> listed;
    // With nothing to exclude the bag is listed whole; otherwise empty records, fates without a
    // table row and kinds outside 1 to 6 drop out too.
    if (excluded.empty()) {
        listed = all;
    } else {
        for (const FatePtr& fate : all) {
            if (!fate || fate->IsNull()) continue;
            const CFatePair* row = FateRow(fate->GetFateID());
            if (!row || row->m_nKind < 1 || row->m_nKind > kFateSlots) continue;
            if (std::find(excluded.begin(), excluded.end(), row->m_nKind) == excluded.end()) listed.push_back(fate);
        }
    }
    if (!listed.empty()) LogicCommon::Instance().SortFate(listed);
    std::vector<const CFate*> shown;
    // Added after the sort so that the worn fate takes the first cell. The list holds bare
    // pointers, so listed and hero must outlive the FillPool call.
    if (pSlot) shown.push_back(pSlot);
    for (const FatePtr& fate : listed) shown.push_back(fate.get());

    const auto grid = Widget("Grid_FateBag");
    IconFateItemCtrl::FillPool(m_lstFateObj, templ, grid, shown, {}, *this,
                               [this](platform::GameObject& o) { Icon_FateItemOnButtonClick(o); });
    if (auto* layout = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) layout->Reposition();
    if (bReset && grid) UICommon::SetScrollViewInitPos(grid.get(), false);
    InitViewClip();
    CheckShowPos();
    widget::SetLabel(Widget("Label_BagCount"),
                     FormatComposite("{0}/{1}", {static_cast<int32_t>(all.size()), kBagPlaces}));
    m_bInit = true;
}

void FateBagLogic::UpdateUI(float, float fDTime) {
    if (!IsShow()) return;
    if (m_bFirstInit) {
        m_fIniTime -= fDTime;
        if (m_fIniTime <= 0.0f) {
            m_fIniTime = 0.1f;
            m_bFirstInit = false;
            CheckShowPos();
        }
    }
    if (!m_bInit) return;
    const auto drag = Widget("ScrollView_FateBag");
    if (!drag) return;
    const float fY = drag->transform().position.y;
    // The division is between integers: a cell height of 125 gives a threshold of 12, so smaller
    // scroll steps add up against lastY before the clip is renewed.
    if (std::fabs(fY - lastY) >= static_cast<float>(m_cellHeight / 10)) {
        lastY = fY;
        InitViewClip();
    }
}

void FateBagLogic::Icon_FateItemOnButtonClick(platform::GameObject& obj) {
    // The old cell is cleared before the new one is marked, so a second click on the same cell
    // leaves it selected.
    if (const auto last = m_pSelCtrl.lock())
        if (auto* cell = last->GetComponent<IconFateItemCtrl>()) cell->SetSelect(false);
    auto* cell = obj.GetComponent<IconFateItemCtrl>();
    if (cell) cell->SetSelect(true);
    m_pSelCtrl = obj.shared_from_this();
    const auto hero = HeroData::GetInstance().Hero();
    if (!hero || !cell || cell->GetOnlyID() < 1) return;
    const int64_t lOnlyID = cell->GetOnlyID();
    CMainRole* role = GameMain::MainRole();
    FatePtr clicked = role ? role->GetFataByOnlyID(lOnlyID) : nullptr;
    // The list can also hold the slot's worn fate, so an id the main role does not find is looked
    // up on the hero.
    if (!clicked || clicked->IsNull()) {
        const CFate* worn = hero->GetFateByIndex(hero->GetFateIndexByOnlyID(lOnlyID));
        if (!worn) return;
        clicked = std::make_shared<CFate>(*worn);
    }
    const CFatePair* row = clicked->GetFateID() >= 1 ? FateRow(clicked->GetFateID()) : nullptr;
    if (!row) return;
    // With a slot chosen the comparison is against that slot; with a negative index it is against
    // the worn fate of the same kind.
    const CFate* old = m_nSelIndex >= 0 ? hero->GetFateByIndex(m_nSelIndex) : hero->GetFateByType(row->m_nKind);
    // The comparison keeps copies: the records stay in the bag and the slots.
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
        tips->SetFateComVisible(hero.get(), old ? std::make_shared<CFate>(*old) : nullptr, clicked);
}

// An id not found in the bag changes nothing. The shared pointer keeps the fate alive past
// AddFate, so its name can still be read for the message. When AddFate returns false the window
// stays open without message or alert, yet the redraw flag and the sound still follow.
void FateBagLogic::AddHeroFate(CHero& hero, int32_t nIndex, int64_t lFateOnlyID) {
    CFatePack* bag = FateBag();
    const FatePtr fate = bag && lFateOnlyID > 0 ? bag->GetFateByOnlyID(lFateOnlyID) : nullptr;
    if (!fate) return;
    UIUpdate& update = UIUpdate::Instance();
    if (hero.AddFate(nIndex, fate.get(), true)) {
        SetVisible(false);
        ItemTips::Show(ItemTips::Format(88, {ItemName(fate->GetFateID())}));
        update.m_bNowUpdateAlert = true;
    }
    update.m_bNeedUpdateUI = true;
    PlaySound(17);
}

void FateBagLogic::RemoveHeroFate(CHero& hero, int32_t nIndex) {
    const CFate* fate = SlotFate(hero, nIndex);
    if (!fate) {
        // The slot is free already: nothing to take off, but the windows
        // redraw as after any answer.
        if (nIndex < 0 || nIndex >= kFateSlots) return;
    } else {
        // The message is built before UnFate because fate points at the slot's own record.
        ItemTips::Show(ItemTips::Format(89, {ItemName(fate->GetFateID())}));
        hero.UnFate(nIndex, true);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    PlaySound(13);
    // The slot mode shows what is worn, so its panel and filter have to be rebuilt; passing false
    // skips the scroll reset.
    if (m_bIsNeedSelType) Refresh(false);
}

}  // namespace tolvane
