/*
 * Runs the learn window in two modes: learning a skill for the selected hero, and choosing a book
 * for a custom-skill material slot. Refresh is the central step: it sets buttons and toggles,
 * rebuilds the candidates when LearnSkillData asks for it, then redraws detail and list. Clicks
 * change the selection or ticks in LearnSkillData and lead back to Refresh. Both modes share one
 * pool of cells; in the material mode UpdateUI follows the drag position and reuses the pool, with
 * the sizes measured by InitSubData. Learning ends in a request through LearnSkillNet, a material
 * choice in HeroData.
 */
#include "features/skills/LearnSkillLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/HeroInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/exploration/GuideData.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/LearnSkillItemCtrl.h"
#include "features/skills/LearnSkillNet.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UICustomWrapContent.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

std::string Text(eString_EnumType eType) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(eType) : std::string();
}

const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lID)) : nullptr;
}

GameHeroMgr::HeroPtr SelectedHero() {
    return GameHeroMgr::GetInstance().FindHero(HeroData::GetInstance().SelOnlyID(), false);
}

void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

// The toggles of the seven kinds, in the order of LearnSkillData::eKind.
constexpr const char* kKindToggles[] = {"Button_Dao", "Button_Quan", "Button_Jian", "Button_Gun",
                                        "Button_Qi",  "Button_Qing", "Button_Nei"};

}  // namespace

void LearnSkillLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Refresh jobs arrive with the base type, so the cast makes sure that only this window's own
    // class is refreshed.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* learn = dynamic_cast<LearnSkillLogic*>(&logic)) learn->Refresh();
    });
    if (!m_RootObj) return;
    m_LearnSkillUI = std::make_unique<LearnSkillUI>(*m_RootObj);
    // A button missing from the layout is skipped and stays without a handler. The wrapper drops
    // the clicked object, which these actions do not need.
    const auto wire = [this](const char* name, std::function<void()> action) {
        const auto obj = m_LearnSkillUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_Learn", [this] { LearnSkill(); });
    wire("Button_CustomSkill", [this] { TrySetSelCustomMatID(); });
    // k is captured by value. By reference, the handlers would all refer to a loop variable that
    // no longer exists when a click arrives.
    for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k)
        wire(kKindToggles[k], [this, k] { OnKindToggled(static_cast<LearnSkillData::eKind>(k)); });
    if (const auto templateObj = m_LearnSkillUI->Get("LearnSkillItem")) {
        RegisterButton(
            *templateObj, [this](platform::GameObject& o) { LearnSkillItemOnButtonClick(o); }, *this);
    }
    InitSubData();
}

// Measures once what recycling needs. The grid's parent is the object that moves when the list is
// dragged, so it is kept for its position, and its panel gives the visible width.
void LearnSkillLogic::InitSubData() {
    if (!m_LearnSkillUI) return;
    const auto gridObj = m_LearnSkillUI->Get("Grid_LearnSkillInfo");
    if (!gridObj) return;
    platform::Transform* parent = gridObj->transform().parent();
    m_pDrag = parent ? parent->gameObject().weak_from_this() : std::weak_ptr<platform::GameObject>();
    auto* wrap = gridObj->GetComponent<UICustomWrapContent>();
    if (!wrap) wrap = &gridObj->AddComponent<UICustomWrapContent>();
    // The fill code decides which cells are active, so the wrap component must not cull them as
    // well.
    wrap->cullContent = false;
    const auto* panel = parent ? parent->gameObject().GetComponent<platform::UIPanel>() : nullptr;
    m_width = panel ? panel->GetViewSize().x : 0.0f;
    const auto* grid = gridObj->GetComponent<platform::UIGrid>();
    // Cut to a whole number: a width of 0.9 counts as 0 and takes the branch without recycling.
    m_cellWidth = grid ? static_cast<int32_t>(grid->cellWidth) : 0;
    if (m_cellWidth < 1) {
        // Without a cell width the pool cannot be placed by position: it
        // holds one cell per material and never recycles.
        DebugCustom::LogError("LearnSkill: material grid cell width below 1, the material list is not recycled");
        m_maxLine = 0;
        return;
    }
    // Enough cells for the view plus two spare ones for the partly visible edges. A width of 500
    // with cells of 90 gives 5.56, rounded up to 6, so 8 cells.
    m_maxLine = static_cast<int32_t>(std::ceil(m_width / static_cast<float>(m_cellWidth))) + 2;
}

// Clones the template under the grid and appends the clone to the pool, so its index is the pool's
// old size. Null means that the grid or the template is missing, and callers then stop their
// refresh.
std::shared_ptr<platform::GameObject> LearnSkillLogic::NewCell() {
    const auto gridObj = m_LearnSkillUI ? m_LearnSkillUI->Get("Grid_LearnSkillInfo") : nullptr;
    const auto templateObj = m_LearnSkillUI ? m_LearnSkillUI->Get("LearnSkillItem") : nullptr;
    if (!gridObj || !templateObj) return nullptr;
    auto cell = platform::GameObject::Instantiate(*templateObj);
    cell->transform().SetParent(&gridObj->transform());
    LearnSkillItemCtrl::Attach(*cell);
    RegisterButton(
        *cell, [this](platform::GameObject& o) { LearnSkillItemOnButtonClick(o); }, *this);
    m_lstLearnSkill.push_back(cell);
    return cell;
}

void LearnSkillLogic::LearnSkillItemOnButtonClick(platform::GameObject& obj) {
    const LearnSkillItemCtrl* cell = obj.GetComponent<LearnSkillItemCtrl>();
    // A hidden cell still holds the id of its last use, which must not become the selection.
    if (!obj.activeSelf() || !cell) return;
    LearnSkillData& data = LearnSkillData::GetInstance();
    // What the cell's id means depends on the mode: a particular item for materials, a skill id
    // for candidates. Each setter expects its own kind.
    if (data.m_eCurSkillOpeType == eOpeType_SelCustom) data.SetSelCustomSkillMat(cell->GetSkillID());
    else data.SetSelSkill(cell->GetSkillID());
    // Only asks for a redraw. The reset flag is not raised, so selecting a cell does not itself
    // call for a rebuild or a scroll back to the start.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Gives each candidate its own cell, without recycling. The pool grows to the longest list and
// never shrinks: with 12 candidates after 20, cells 12 to 19 are hidden. bReset scrolls back to
// the start and is meant for a rebuilt list.
void LearnSkillLogic::RefreshSkillList(bool bReset) {
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    const auto gridObj = m_LearnSkillUI ? m_LearnSkillUI->Get("Grid_LearnSkillInfo") : nullptr;
    const auto templateObj = m_LearnSkillUI ? m_LearnSkillUI->Get("LearnSkillItem") : nullptr;
    if (!hero || !gridObj || !templateObj) return;
    templateObj->SetActive(false);
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const int64_t lSel = data.GetSelSkillID();
    size_t i = 0;
    for (const CCanLearnSkill& candidate : data.m_lstCanLearnSkill) {
        // A cell is made only when i has reached the end of the pool, so the new one lands exactly
        // at index i.
        if (i >= m_lstLearnSkill.size() && !NewCell()) return;
        platform::GameObject& cell = *m_lstLearnSkill[i++];
        // Needed because the cell may be hidden from a shorter list, and InitData does not show it
        // again.
        cell.SetActive(true);
        cell.name = FormatComposite("{0}", {FormatArg(candidate.nSkillID)});
        LearnSkillItemCtrl::Attach(cell).InitData(&candidate, lSel, candidate.bCanLearnSkill);
    }
    for (; i < m_lstLearnSkill.size(); ++i) m_lstLearnSkill[i]->SetActive(false);
    // Comes after the loop that hides the surplus, so that the layout is computed from the final
    // set of active cells.
    if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
}

// Fills the pool in one of three ways: one cell per material laid out by the grid when there is no
// cell width, a first pass that fills the pool from material 0, and later passes that place cells
// by scroll position.
void LearnSkillLogic::RefreshSelCustomSkillList(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const auto gridObj = m_LearnSkillUI ? m_LearnSkillUI->Get("Grid_LearnSkillInfo") : nullptr;
    const auto templateObj = m_LearnSkillUI ? m_LearnSkillUI->Get("LearnSkillItem") : nullptr;
    if (!hero || !gridObj || !templateObj) return;
    templateObj->SetActive(false);
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const int64_t lSel = data.GetSelCustomMatSkillID();
    const auto& materials = data.m_lstCanSelCustomSkill;
    const int32_t nMaterials = static_cast<int32_t>(materials.size());
    // Used by all three ways. InitData changes nothing for a null item, so an empty place has to
    // be hidden here, after the cell was activated.
    const auto fill = [lSel](platform::GameObject& cell, const std::shared_ptr<CCharItem>& item) {
        cell.name = FormatComposite("{0}", {FormatArg(item ? item->GetItemID() : 0)});
        cell.SetActive(true);
        LearnSkillItemCtrl::Attach(cell).InitData(item.get(), lSel);
        if (!item || item->GetItemID() < 1) cell.SetActive(false);
    };
    if (m_cellWidth < 1) {
        size_t i = 0;
        for (const auto& item : materials) {
            if (i >= m_lstLearnSkill.size() && !NewCell()) return;
            fill(*m_lstLearnSkill[i++], item);
        }
        for (; i < m_lstLearnSkill.size(); ++i) m_lstLearnSkill[i]->SetActive(false);
        if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) grid->Reposition();
    } else if (!m_bInit) {
        // The pool is shared with the learn mode: its first m_maxLine cells
        // (made when missing) take the materials, the others hide.
        while (static_cast<int32_t>(m_lstLearnSkill.size()) < m_maxLine)
            if (!NewCell()) return;
        // Places past the last material get a null item: with 3 materials and an m_maxLine of 8,
        // cells 3 to 7 end up hidden.
        for (size_t k = 0; k < m_lstLearnSkill.size(); ++k) {
            if (static_cast<int32_t>(k) < m_maxLine)
                fill(*m_lstLearnSkill[k], static_cast<int32_t>(k) < nMaterials ? materials[k] : nullptr);
            else m_lstLearnSkill[k]->SetActive(false);
        }
        // From here on UpdateUI reacts to dragging and later refreshes place the cells themselves.
        m_bInit = true;
    } else {
        const auto drag = m_pDrag.lock();
        const float x = drag ? drag->transform().position.x : 0.0f;
        // Dragging towards later materials moves the parent to negative x. At x = -250 with cells
        // of 100 the first index is 2; a list pulled past its start has a positive x and is held
        // at 0.
        const int32_t nFirst = static_cast<int32_t>(std::floor(std::max(-x, 0.0f) / static_cast<float>(m_cellWidth)));
        // Stops at the last material: with 10 materials, 8 places and a first index of 5, the end
        // is 10 and only five cells are used.
        const int32_t nEnd = std::min(nMaterials, nFirst + m_maxLine);
        for (int32_t k = 0; k < static_cast<int32_t>(m_lstLearnSkill.size()); ++k) {
            platform::GameObject& cell = *m_lstLearnSkill[static_cast<size_t>(k)];
            const int32_t nIndex = nFirst + k;
            if (k < m_maxLine && nIndex < nEnd) {
                fill(cell, materials[static_cast<size_t>(nIndex)]);
                // Placed by the material's index and not the cell's: material 4 stands at 400 with
                // cells of 100, whichever cell shows it, so nothing seems to jump when the cells
                // change roles.
                cell.transform().position = {static_cast<float>(nIndex * m_cellWidth), 0.0f, 0.0f};
            } else {
                // Surplus cells are moved one cell width before the start and hidden.
                cell.transform().position = {static_cast<float>(-m_cellWidth), 0.0f, 0.0f};
                cell.SetActive(false);
            }
        }
    }
    if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
}

// Refreshes the material list once it has moved at least half a cell since the last such refresh;
// the two spare cells cover the movement in between. With cells of 91 the step is 45, as the
// division is on integers. A cell width of 1 makes the step 0, and then the test against lastX
// keeps a resting list from refreshing on every call.
void LearnSkillLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!m_bInit || m_cellWidth < 1) return;
    const auto drag = m_pDrag.lock();
    if (!drag) return;
    const float x = drag->transform().position.x;
    if (x != lastX && std::fabs(x - lastX) >= static_cast<float>(m_cellWidth / 2)) {
        Refresh();
        // Stored only after a refresh, so that small movements add up until they reach the step.
        lastX = x;
    }
}

// Showing the window calls for new candidates, as the hero or the bag may have changed meanwhile.
// The flag has to be raised before Refresh reads it, and the mode has to be chosen before this
// call.
void LearnSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    LearnSkillData::GetInstance().m_bIsNeedReset = true;
    Refresh();
}

// The order matters: a rebuild also replaces the selection, which the detail and the list then
// read. The reset flag is copied before the rebuild, so the list still knows that it has to scroll
// back.
void LearnSkillLogic::Refresh() {
    RefreshBtn();
    LearnSkillData& data = LearnSkillData::GetInstance();
    if (data.m_eCurSkillOpeType == eOpeType_LearnSkill) {
        RefreshSelBtn();
        const bool bReset = data.m_bIsNeedReset;
        if (bReset) data.UpdateCanLearnSkill();
        RefreshSkillDetail();
        RefreshSkillList(bReset);
    } else if (data.m_eCurSkillOpeType == eOpeType_SelCustom) {
        RefreshSelCustomBtn();
        const bool bReset = data.m_bIsNeedReset;
        if (bReset) data.UpdateCanSelSkillMat();
        // No material closes the window.
        if (!IsShow()) return;
        RefreshSelCustomSkillDetail();
        RefreshSelCustomSkillList(bReset);
    }
}

// Shows the controls of the current mode and hides those of the other. The slot button gets a
// default title here, which RefreshSelCustomSkillDetail replaces once a material is known, so this
// has to run first.
void LearnSkillLogic::RefreshBtn() {
    if (!m_LearnSkillUI) return;
    const LearnSkillUI& ui = *m_LearnSkillUI;
    const bool bLearn = LearnSkillData::GetInstance().m_eCurSkillOpeType == eOpeType_LearnSkill;
    const bool bCustom = LearnSkillData::GetInstance().m_eCurSkillOpeType == eOpeType_SelCustom;
    SetActive(ui.Get("Button_Learn"), bLearn);
    SetActive(ui.Get("Label_Learn"), bLearn);
    SetActive(ui.Get("Button_CustomSkill"), bCustom);
    SetActive(ui.Get("Label_SelCustom"), bCustom);
    if (auto* title = ui.Get<platform::UILabel>("Label_CustomTitle"); title && bCustom)
        title->text = Text(eEnumType_AddBtn);
}

// The same index reads the ticks and the toggle names, so both have to keep the order of eKind.
// The toggles only mirror LearnSkillData, hence the false, which asks them not to notify.
void LearnSkillLogic::ShowToggles(const LearnSkillData::Ticks& ticks) {
    if (!m_LearnSkillUI) return;
    for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k)
        if (auto* toggle = m_LearnSkillUI->Get<platform::UIToggle>(kKindToggles[k]))
            toggle->Set(ticks[static_cast<size_t>(k)], false);
}

// The check may tick a kind, so it has to come before the ticks are copied to the toggles.
void LearnSkillLogic::RefreshSelBtn() {
    LearnSkillData& data = LearnSkillData::GetInstance();
    data.CheckSelectType();
    ShowToggles(data.LearnTicks());
}

void LearnSkillLogic::RefreshSelCustomBtn() {
    LearnSkillData& data = LearnSkillData::GetInstance();
    data.CheckSelectCustomType();
    // A filled material slot fixes the candidates' child type.
    const bool bOpen = HeroData::GetInstance().GetFirstCustomSkillID() < 1;
    if (m_LearnSkillUI)
        for (const char* name : kKindToggles) SetActive(m_LearnSkillUI->Get(name), bOpen);
    // Set even while the toggles are hidden, so they are right when they appear again.
    ShowToggles(data.CustomTicks());
}

// Flips the kind in the data of the current mode; the widget's own state is not consulted.
void LearnSkillLogic::OnKindToggled(LearnSkillData::eKind eType) {
    LearnSkillData& data = LearnSkillData::GetInstance();
    const bool bLearn = data.m_eCurSkillOpeType == eOpeType_LearnSkill;
    const bool bTaken =
        bLearn ? data.SetSelect(eType, !data.IsSel(eType)) : data.SetSelectCustom(eType, !data.IsSelCustom(eType));
    // Refused, because this was the last ticked kind. The toggles are set back to the data's
    // state, and the candidates stay as they are.
    if (!bTaken) {
        if (bLearn) RefreshSelBtn();
        else RefreshSelCustomBtn();
        return;
    }
    data.m_bIsNeedReset = true;
    Refresh();
}

// The mode and the slot index have to be stored before the window is shown, because SetVisible
// refreshes at once from both.
void LearnSkillLogic::ShowSelCustomSkill(int32_t nIndex) {
    LearnSkillData& data = LearnSkillData::GetInstance();
    data.m_eCurSkillOpeType = eOpeType_SelCustom;
    data.m_nSelCustomMatIndex = nIndex;
    if (!IsShow()) SetVisible(true);
}

// Checks locally before any request: a selection and a hero, the skill's row, the number of skills
// of its type, then the child type. For a custom skill the row found by nSkillIcon only supplies
// the text of the limit tip; the type comes from the custom skill itself.
void LearnSkillLogic::LearnSkill() {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const CCanLearnSkill* sel = data.SelLearnSkill();
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    if (!sel || !hero) return;
    const CSkillPair* row = nullptr;
    int32_t eType = 0;
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    if (customs.IsCustomSkill(sel->nSkillID)) {
        const CCustomSkill* custom = customs.GetCustomSkill(sel->nSkillID);
        row = custom ? SkillRow(custom->nSkillIcon) : nullptr;
        // A custom skill with bCanReName set is not learnt, and no tip is shown.
        if (!row || custom->bCanReName) return;
        eType = custom->nSkillType;
    } else {
        row = SkillRow(sel->nSkillID);
        if (!row) return;
        eType = row->m_eSkillType;
    }
    const HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eSkill_Type>(eType));
    // A hero without a list of this type counts as having none.
    const int32_t nHave = list ? static_cast<int32_t>(list->size()) : 0;
    // The limit is per skill type: with a maximum of 5, a hero who has 5 of this type is stopped
    // with a tip.
    if (nHave >= hero->GetCurMaxSkillCount(eType)) {
        MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_MaxLearnSkillCnt), {FormatArg(row->m_strSkillShow)}));
        return;
    }
    const int32_t nSlotted = hero->GetSelSkillChildType();
    // Only WaiGong skills ask for confirmation, and only when the hero already has a child type. A
    // hero at type 2 who learns type 3 is asked; one at 0 is not.
    if (eType == eSkill_TypeScope::eType_WaiGong && nSlotted >= 1 && nSlotted != sel->m_nSkillChildType) {
        MessageBoxLogic::Show(
            Text(eEnumType_WarmAlarm), Text(eEnumType_LearnSkillTypeWarmEx),
            [](bool bYes) {
                // Looks the window up again instead of capturing this, because the answer arrives
                // after LearnSkill() has returned.
                if (LearnSkillLogic* learn = Window<LearnSkillLogic>()) learn->LearnSkillCallBack(bYes);
            },
            eTypeYesNo);
        return;
    }
    LearnSkillCallBack(true);
}

// Reads the selection and the hero again, since either may have changed while the box was open. It
// only sends the request; the hero gains nothing here.
void LearnSkillLogic::LearnSkillCallBack(bool bPressYes) {
    if (!bPressYes) return;
    const CCanLearnSkill* sel = LearnSkillData::GetInstance().SelLearnSkill();
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    if (!sel || !hero) return;
    LearnSkillNet::Instance().ReqLearnSkill(hero->OnlyID(), sel->nSkillID);
    if (GuideData::GetInstance().IsGuiding()) Button_CloseOnButtonClick();
}

// Closes the window in either mode. If the skills window exists but is not shown, it is set to the
// WaiGong type.
void LearnSkillLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    HeroSkillLogic* skills = Window<HeroSkillLogic>();
    if (skills && !skills->IsShow()) skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, true);
}

// Puts the selected material into slot 0, 1 or 2, or takes it out; any other index does nothing.
// Every path that stores a value also closes the window.
void LearnSkillLogic::TrySetSelCustomMatID() {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const int32_t nIndex = data.m_nSelCustomMatIndex;
    HeroData& heroes = HeroData::GetInstance();
    const HeroData::HeroPtr hero = heroes.Hero();
    if (nIndex < 0 || nIndex > 2 || !hero) return;
    const auto mat = data.SelCustomSkillMat();
    int64_t lMat = mat ? mat->nOnlyInt() : 0;
    const int64_t lSlot = heroes.GetCustomSkillOnlyID(nIndex);
    // Choosing the material the slot already holds empties the slot: 0 is written in place of its
    // id.
    if (lMat == lSlot) {
        lMat = 0;
    } else if (lSlot < 1) {
        // The XiuWei need is checked only when an empty slot is filled. A hero with 45 where 50 is
        // needed gets a tip, and the window stays open with the slot unchanged.
        if (const CSkillPair* row = mat ? SkillRow(mat->GetItemID()) : nullptr) {
            const int32_t nNeed = CommonXML::Instance().m_nCustomNeedXiuWei;
            const int32_t nChild = CSkillTable::GetChildType(row->m_strChildType);
            if (hero->GetHeroInfo().GetXiuWeiValue(nChild) < nNeed) {
                MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_CustomNoXiuWeiInfo),
                                                           {FormatArg(row->m_strChildShow), FormatArg(nNeed)}));
                return;
            }
        }
    }
    // The slot is written before the hero detail is refreshed, so that the refresh follows the
    // change.
    heroes.SetCustomSkillByIndex(nIndex, lMat);
    SetVisible(false);
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->RefreshCustomSkill(hero.get(), false);
}

}  // namespace tolvane
