/*
 * Drives the window where tricks are put into, removed from or swapped in the slots of one hero
 * skill. ChangeTrick picks the skill, builds the candidates from the tricks the main role holds,
 * shows the window and selects a slot; Refresh then draws from that state. Three values are shared
 * throughout: the skill ID, the slot index and the picked candidate, where 0 means no pick. Clicks
 * only change these values and redraw, while the buttons check them and send a request through
 * HeroNet. Hero, skill and slot are looked up again on use, so the code keeps no pointers to them.
 */
#include "features/skills/SkillTrickLogic.h"

#include <algorithm>

#include "character/BagRecords.h"
#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Gives an empty string when the string table is not there, so callers can join or format the
// result without a check.
std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

// Null when the table is not there; callers must also allow for an ID that has no row.
const CTrickPair* TrickRow(int32_t nID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nID) : nullptr;
}

// Takes a null object, so a widget name that finds nothing can be passed straight in.
void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

// A grid has to be laid out again after its cells are shown, hidden or added. An object without a
// UIGrid is left alone.
void Reposition(const std::shared_ptr<platform::GameObject>& obj) {
    if (!obj) return;
    if (auto* grid = obj->GetComponent<platform::UIGrid>()) grid->Reposition();
}

// A trick's name in the colour of its quality (quality 1 without a row).
void SetTrickName(platform::UILabel* label, int32_t nTrickID) {
    if (!label) return;
    const CTrickPair* row = nTrickID > 0 ? TrickRow(nTrickID) : nullptr;
    label->text = row ? row->m_strName : std::string();
    // The quality is used as an offset from the quality 0 colour: quality 3 reads the colour three
    // places after it. The quality colours must therefore stay consecutive and in order in the
    // enum.
    label->color = CColor_Configure::Instance().getColorex(
        static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + (row ? row->m_nQuality : 1)));
}

}  // namespace

// The refresh job is bound before the root check, so it exists even when no root object was found.
// In that case m_SkillTrickUI stays unset here, which is why the drawing methods test it first.
void SkillTrickLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // A refresh from outside passes false, so it keeps the picked candidate and the scroll
    // position.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* tricks = dynamic_cast<SkillTrickLogic*>(&logic)) tricks->Refresh(false);
    });
    if (!m_RootObj) return;
    m_SkillTrickUI = std::make_unique<SkillTrickUI>(*m_RootObj);
    const auto wire = [this](const std::string& name, std::function<void()> action) {
        // A name that finds no widget is skipped, and the other buttons still get their actions.
        const auto obj = m_SkillTrickUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Close", [this] { SetVisible(false); });
    wire("Button_Learn", [this] { TryEquipTrick(); });
    wire("Button_Delete", [this] { TryDeleteTrick(); });
    wire("Button_Change", [this] { TryChangeTrick(); });
    // The template does nothing when clicked; its clones get LearnTrickOnClick when Refresh
    // creates them.
    wire("TrickItem", [] {});
    // Only the first six slots take clicks.
    for (int32_t i = 0; i < 6; ++i) wire("TrickInfo" + std::to_string(i + 1), [this, i] { ClickTrick(i); });
}

// Looks the skill up by ID on each call instead of keeping a pointer. Callers must handle null,
// which they get at least when there is no hero.
CCharSkill* SkillTrickLogic::SelSkill() const {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    return hero ? hero->GetSkillByID(m_lSelSkillID) : nullptr;
}

// The slot record can exist and still hold no trick, so callers test both the pointer and the
// trick ID.
CSkillTrick* SkillTrickLogic::SelTrick() const {
    CCharSkill* skill = SelSkill();
    return skill ? skill->GetTrickData(m_nSelIndex) : nullptr;
}

// Slot indexes start at 0 and widget names at 1: index 0 is TrickInfo1 and index 9 is TrickInfo10.
// Other indexes give null.
std::shared_ptr<platform::GameObject> SkillTrickLogic::GetTrickIconObj(int32_t nIndex) const {
    if (!m_SkillTrickUI || nIndex < 0 || nIndex > 9) return nullptr;
    return m_SkillTrickUI->Get("TrickInfo" + std::to_string(nIndex + 1));
}

// The skill ID must be set first, because both the candidate list and the slot selection read it.
// ClickTrick comes last and does the drawing with the fresh list.
void SkillTrickLogic::ChangeTrick(int64_t lSkillID, int32_t nIndex) {
    m_lSelSkillID = lSkillID;
    UpdateCanLearnTrick();
    if (!IsShow()) SetVisible(true);
    ClickTrick(nIndex);
}

// An index out of range keeps the slot selected before, but the window is still redrawn. The full
// reset drops the picked candidate, so a pick made for one slot does not carry over to another.
void SkillTrickLogic::ClickTrick(int32_t nIndex) {
    if (!SelSkill()) return;
    if (nIndex >= 0 && nIndex < CCharSkill::kTrickSlots) m_nSelIndex = nIndex;
    Refresh(true);
}

// Rebuilds the candidates: tricks of the skill's child type that the role holds and that no slot
// of this skill has yet. The list is emptied first, so the early exits leave it empty.
void SkillTrickLogic::UpdateCanLearnTrick() {
    m_dicCanLearnTrick.Clear();
    CCharSkill* skill = SelSkill();
    if (!skill) return;
    int32_t nChildType = 0;
    // A custom skill has its child type on its own record, while an ordinary skill gets it from
    // the text in its table row. Without a type no candidates can be chosen, so the window is
    // cleared.
    if (skill->bCustomSkill) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_lSelSkillID);
        if (!custom) {
            ClearTrick();
            return;
        }
        nChildType = custom->nChildType;
    } else {
        const CSkillTable* table = CSkillTable::Instance();
        const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(m_lSelSkillID)) : nullptr;
        if (!row) {
            ClearTrick();
            return;
        }
        nChildType = CSkillTable::GetChildType(row->m_strChildType);
    }
    // These IDs are kept out of the list because TryEquipTrick refuses a trick that another slot
    // of the skill already has.
    std::vector<int32_t> slotted;
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i)
        if (const CSkillTrick* slot = skill->GetTrickData(i); slot && slot->GetTrickID() >= 0)
            slotted.push_back(slot->GetTrickID());
    CMainRole* role = GameMain::MainRole();
    if (role) {
        std::vector<int32_t> ids;
        for (const auto& trick : role->GetTrickListByType(nChildType))
            if (trick) ids.push_back(trick->GetSkillSecretID());
        LogicCommon::Instance().SortTrickItem(ids);
        for (const int32_t nID : ids) {
            const int32_t nCount = role->GetTrickCountByID(nID);
            // Several held entries may share one ID. The first adds the ID with the role's count
            // for it and the later ones are skipped, so one ID gives one cell.
            if (nCount <= 0 || m_dicCanLearnTrick.ContainsKey(nID)) continue;
            if (std::find(slotted.begin(), slotted.end(), nID) != slotted.end()) continue;
            m_dicCanLearnTrick.Add(nID, nCount);
        }
    }
    // The old pick may no longer be in the new list, so it is dropped.
    m_nNewTrickID = 0;
}

// Redraws the buttons, the slots, the candidates and the texts. With bReset it also drops the pick
// and rewinds the candidate list; without it both stay, which lets a click on a candidate redraw
// without the list jumping.
void SkillTrickLogic::Refresh(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_SkillTrickUI) return;
    const SkillTrickUI& ui = *m_SkillTrickUI;
    if (bReset) m_nNewTrickID = 0;
    const CSkillTrick* selTrick = SelTrick();
    const int32_t nCur = selTrick ? selTrick->GetTrickID() : 0;
    // At most one of the three buttons shows. A filled slot without a pick offers Delete, an empty
    // slot with a pick offers Learn, and a filled slot with a pick offers Change.
    SetActive(ui.Get("Button_Delete"), nCur >= 1 && m_nNewTrickID == 0);
    SetActive(ui.Get("Button_Learn"), m_nNewTrickID != 0 && nCur < 1);
    SetActive(ui.Get("Button_Change"), m_nNewTrickID != 0 && nCur > 0);

    CCharSkill* skill = SelSkill();
    if (!skill) {
        ClearTrick();
    } else {
        if (const auto icon = ui.Get("Icon_Skill"))
            HeroDetailSkillInfoCtrl::Attach(*icon).InitSkillData(skill, nullptr, false, false, false, 0,
                                                                 eSkill_ChildTypeScope::eChildType_None);
        const CSkillTable* table = CSkillTable::Instance();
        const CSkillPair* row =
            skill->GetSkillID() > 0 && table ? table->GetSkillPair(static_cast<int32_t>(skill->GetSkillID())) : nullptr;
        // The table row decides how many slots show: a count of 3 shows indexes 0 to 2 and hides
        // the rest. A skill without a row gets one slot.
        const int32_t nCount = row ? row->m_nTrickCount : 1;
        for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i) {
            const auto cell = GetTrickIconObj(i);
            if (!cell) continue;
            cell->SetActive(i < nCount);
            if (i < nCount)
                HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(skill->GetTrickData(i), i == m_nSelIndex);
        }
        Reposition(ui.Get("Grid_trick"));
    }

    const auto gridObj = ui.Get("Grid_TrickInfo");
    const auto templateObj = ui.Get("TrickItem");
    if (gridObj && templateObj) {
        templateObj->SetActive(false);
        size_t n = 0;
        for (const auto& [nID, nOwned] : m_dicCanLearnTrick) {
            // Cells are created only when the list outgrows the pool and are then reused, so each
            // gets its click action once.
            if (n >= m_lstTrickObj.size()) {
                auto cell = platform::GameObject::Instantiate(*templateObj);
                cell->transform().SetParent(&gridObj->transform());
                HeroDetailSkillInfoCtrl::Attach(*cell);
                RegisterButton(
                    *cell, [this](platform::GameObject& o) { LearnTrickOnClick(o); }, *this);
                m_lstTrickObj.push_back(cell);
            }
            platform::GameObject& cell = *m_lstTrickObj[n++];
            cell.SetActive(true);
            cell.name = FormatComposite("{0}", {FormatArg(nID)});
            HeroDetailSkillInfoCtrl::Attach(cell).InitTrickData(nID, m_nNewTrickID, nOwned);
        }
        // Cells left over from a longer list are hidden, not destroyed: with five cells and three
        // candidates, indexes 3 and 4 go dark.
        for (; n < m_lstTrickObj.size(); ++n) m_lstTrickObj[n]->SetActive(false);
        Reposition(gridObj);
        if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
    }

    // The slotted trick is described at its own level, a candidate at level 1. Without a pick the
    // candidate's name and description are emptied.
    if (selTrick) {
        if (auto* desc = ui.Get<platform::UILabel>("Label_CurTrickDesc"))
            desc->text = LogicCommon::GetTrickProInfo(nCur, selTrick->GetTrickLv(), true);
        SetTrickName(ui.Get<platform::UILabel>("Label_CurName"), nCur);
        if (auto* desc = ui.Get<platform::UILabel>("Label_NewTrickDesc"))
            desc->text = m_nNewTrickID != 0 ? LogicCommon::GetTrickProInfo(m_nNewTrickID, 1, true) : std::string();
        SetTrickName(ui.Get<platform::UILabel>("Label_NewName"), m_nNewTrickID);
    }
}

// Puts the window into its state for no usable skill: no skill icon, one empty slot, and neither
// Learn nor Delete on offer.
void SkillTrickLogic::ClearTrick() {
    if (!m_SkillTrickUI) return;
    const SkillTrickUI& ui = *m_SkillTrickUI;
    for (const char* name : {"Label_CurTrickDesc", "Label_NewTrickDesc"})
        if (auto* label = ui.Get<platform::UILabel>(name)) label->text.clear();
    if (const auto icon = ui.Get("Icon_Skill"))
        HeroDetailSkillInfoCtrl::Attach(*icon).InitSkillData(nullptr, nullptr, false, false, false, 0,
                                                             eSkill_ChildTypeScope::eChildType_None);
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i) {
        const auto cell = GetTrickIconObj(i);
        if (!cell) continue;
        cell->SetActive(i == 0);
        if (i == 0) HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(nullptr, false);
    }
    const auto grid = ui.Get("Grid_trick");
    Reposition(grid);
    UICommon::SetScrollViewInitPos(grid.get(), false);
    SetActive(ui.Get("Button_Learn"), false);
    SetActive(ui.Get("Button_Delete"), false);
}

// Rebuilds the candidates only when a skill that the hero still has is selected.
void SkillTrickLogic::MsgUpdateData() {
    if (!HeroData::GetInstance().Hero() || m_lSelSkillID < 1 || !SelSkill()) return;
    UpdateCanLearnTrick();
}

void SkillTrickLogic::LearnTrickOnClick(platform::GameObject& cell) {
    const HeroDetailSkillInfoCtrl* ctrl = cell.GetComponent<HeroDetailSkillInfoCtrl>();
    if (!ctrl) return;
    const int32_t nID = static_cast<int32_t>(ctrl->m_ustSkillID);
    // A second click on the picked candidate takes the pick back. From 0, clicking 501 picks 501,
    // clicking 501 again returns to 0, and clicking 502 instead moves the pick to 502.
    m_nNewTrickID = nID == m_nNewTrickID && m_nNewTrickID > 0 ? 0 : nID;
    Refresh(false);
}

// Fills an empty slot only. A filled one gets a notice and no request, since replacing a trick
// goes through TryChangeTrick.
void SkillTrickLogic::TryEquipTrick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const CSkillTrick* selTrick = SelTrick();
    if (selTrick && selTrick->GetTrickID() > 0) {
        MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), Text(eEnumType_EquipTrick_HasTrick), {}, eTypeConfirm);
        return;
    }
    CCharSkill* skill = SelSkill();
    if (m_nNewTrickID == 0 || !skill) return;
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i)
        if (const CSkillTrick* slot = skill->GetTrickData(i); slot && slot->GetTrickID() == m_nNewTrickID) {
            MessageTipsLogic::ShowTips(Text(eEnumType_EquipTrick_SameID));
            return;
        }
    HeroNet::Instance().ReqEquipTrick(hero->OnlyID(), m_lSelSkillID, m_nSelIndex, m_nNewTrickID);
}

// Forgetting and changing share this question and differ only in its text, which has the trick's
// name formatted in. An empty slot has no row, so nothing is asked.
void SkillTrickLogic::AskDeleteTrick(int32_t nTextID) {
    const CSkillTrick* selTrick = SelTrick();
    const CTrickPair* row = selTrick ? TrickRow(selTrick->GetTrickID()) : nullptr;
    if (!row) return;
    MessageBoxLogic::Show(
        Text(eEnumType_WarmAlarm), FormatComposite(Text(nTextID), {FormatArg(row->m_strName)}),
        [](bool bYes) {
            // The answer comes later, so the window is looked up again then and the box holds no
            // pointer to it.
            if (SkillTrickLogic* tricks = Window<SkillTrickLogic>()) tricks->DeleteTrick(bYes);
        },
        eTypeYesNo);
}

void SkillTrickLogic::TryDeleteTrick() { AskDeleteTrick(eEnumType_ForgetTrick); }

void SkillTrickLogic::TryChangeTrick() { AskDeleteTrick(eEnumType_ChangeTrick); }

// Runs once the question is answered, and reads the slot and the pick as they are at that moment.
// It checks the price but takes no money itself.
void SkillTrickLogic::DeleteTrick(bool bPress) {
    if (!bPress) return;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const CSkillTrick* slot = SelTrick();
    if (!hero || !slot) return;
    const CTrickPair* row = TrickRow(slot->GetTrickID());
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* quality = row && qualities ? qualities->GetQualityPair(row->m_nQuality) : nullptr;
    if (!quality) return;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nMoney = role ? role->GetMoney() : 0;
    // A price of 0 or less is free. With a price of 500 and 320 in hand, the tip ends in 180 and
    // nothing is sent.
    if (quality->m_nDelTrickNeedMoney > 0 && nMoney < quality->m_nDelTrickNeedMoney) {
        MessageTipsLogic::ShowTips(Text(eEnumType_notmoney) + std::to_string(quality->m_nDelTrickNeedMoney - nMoney));
        return;
    }
    // The last argument tells the two cases apart: 0 when only forgetting, the picked trick's ID
    // when changing.
    HeroNet::Instance().ReqDelTrick(hero->OnlyID(), m_lSelSkillID, m_nSelIndex, slot->GetTrickID(), m_nNewTrickID);
}

}  // namespace tolvane
