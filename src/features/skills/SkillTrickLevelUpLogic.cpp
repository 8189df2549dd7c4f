/*
 * Runs the window that raises a trick on a hero's skill by one level in exchange for money and up
 * to three material tricks. The hero and skill come from the selection in HeroData, and the window
 * adds its own slot index and the picked material ids. Opening or picking leads to Refresh, which
 * redraws from those values. The level-up button checks level, money and materials again before it
 * sends the request, and nothing is deducted here.
 */
#include "features/skills/SkillTrickLevelUpLogic.h"

#include <algorithm>

#include "character/CCharSkill.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/hero/HeroStateSelectLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

// A missing table and an unknown id both give null, so callers need a single test.
const CTrickPair* TrickRow(int32_t nID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nID) : nullptr;
}

// The row for a quality and level describes the step out of that level: its cost and its
// materials. Callers therefore pass the current level, not the next one.
const CTrickLvPair* LevelRow(int32_t nQuality, int32_t nLevel) {
    const CTrickLvTable* table = CTrickLvTable::Instance();
    return table ? table->GetTrickPairByQualityLv(nQuality, nLevel) : nullptr;
}

// Without the table the maximum is 1, so a trick at level 1 or above counts as finished and no
// level-up is sent.
int32_t MaxTrickLv() {
    const CTrickLvTable* table = CTrickLvTable::Instance();
    return table ? table->GetMaxTrickLv() : 1;
}

// The slot record of the window's index in the hero windows' selected skill.
CSkillTrick* SlotRecord(int32_t nIndex) {
    // Any missing link, be it hero, skill or slot, ends in null. The raw pointer belongs to the
    // skill, so callers use it within one call and don't store it.
    const HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    CCharSkill* skill = hero ? hero->GetSkillByID(data.m_nCurSelSkillID) : nullptr;
    return skill ? skill->GetTrickData(nIndex) : nullptr;
}

}  // namespace

void SkillTrickLevelUpLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* levelUp = dynamic_cast<SkillTrickLevelUpLogic*>(&logic)) levelUp->Refresh();
    });
    // The base call has to come first because the widgets are built on the root object. Without a
    // root no button is wired, and Refresh later stops at the missing UI.
    if (!m_RootObj) return;
    m_SkillTrickLevelUpUI = std::make_unique<SkillTrickLevelUpUI>(*m_RootObj);
    const auto wire = [this](const std::string& name, std::function<void()> action) {
        const auto obj = m_SkillTrickLevelUpUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_LevelUp", [this] { TryLevelUpTrick(); });
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    // k is captured by value so that each button keeps its own slot number: TrickMaterial1 passes
    // 0 and TrickMaterial3 passes 2.
    for (int32_t k = 0; k < 3; ++k) wire("TrickMaterial" + std::to_string(k + 1), [this, k] { ClickMaterial(k); });
}

void SkillTrickLevelUpLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) Refresh();
}

// The index is stored before the window opens because SetVisible redraws at once and Refresh reads
// it. If the window is already open only the index changes, and a negative index doesn't open it.
void SkillTrickLevelUpLogic::ShowTrickLvUp(int32_t nIndex) {
    m_nSelIndex = nIndex;
    if (!IsShow() && nIndex >= 0) SetVisible(true);
}

void SkillTrickLevelUpLogic::Button_CloseOnButtonClick() {
    m_nSelIndex = 0;
    ClearMaterial();
    SetVisible(false);
}

int32_t SkillTrickLevelUpLogic::GetCurSerlTrickID() const {
    const CSkillTrick* trick = HeroData::GetInstance().CurSelTrick();
    return trick ? trick->GetTrickID() : 0;
}

// A negative index closes the window; this can't loop, since SetVisible calls Refresh only when
// showing.
void SkillTrickLevelUpLogic::Refresh() {
    if (m_nSelIndex < 0) {
        SetVisible(false);
        return;
    }
    const HeroData& data = HeroData::GetInstance();
    const CSkillTrick* trick = data.CurSelTrick();
    if (!data.Hero() || !trick || !m_SkillTrickLevelUpUI) return;
    const SkillTrickLevelUpUI& ui = *m_SkillTrickLevelUpUI;
    const CTrickPair* row = TrickRow(trick->GetTrickID());
    if (row)
        if (auto* name = ui.Get<platform::UILabel>("Label_TrickName"))
            name->text = LogicCommon::GetItemColorName(row->m_strName, row->m_nQuality);
    const int32_t nLevel = trick->GetTrickLv();
    // The next level is capped at the maximum: with a maximum of 10, level 9 previews 10, and
    // level 10 previews 10 again instead of a level without data.
    const int32_t nNext = std::min(nLevel + 1, MaxTrickLv());
    if (auto* desc = ui.Get<platform::UILabel>("Label_CurTrickDesc"))
        desc->text = LogicCommon::GetTrickProInfo(trick->GetTrickID(), nLevel, true);
    if (auto* desc = ui.Get<platform::UILabel>("Label_NewTrickDesc"))
        desc->text = LogicCommon::GetTrickProInfo(trick->GetTrickID(), nNext, true);
    if (const auto icon = ui.Get("TrickIcon_Cur"))
        HeroDetailSkillInfoCtrl::Attach(*icon).UpdateTrickData(trick->GetTrickID(), nLevel, false);
    const std::string strLevel = Text(eEnumType_SpeWeaponNameInfo);
    if (auto* label = ui.Get<platform::UILabel>("Label_CurLevel"))
        label->text = FormatComposite(strLevel, {FormatArg(nLevel), FormatArg("")});
    if (auto* label = ui.Get<platform::UILabel>("Label_NextLevel"))
        label->text = FormatComposite(strLevel, {FormatArg(nNext), FormatArg("")});

    // The upper half was drawn from the selected trick, while the material cells follow the record
    // at the window's own index. Without a level row the cells keep their last state.
    const CSkillTrick* slot = SlotRecord(m_nSelIndex);
    const CTrickPair* slotRow = slot ? TrickRow(slot->GetTrickID()) : nullptr;
    const CTrickLvPair* step = slotRow ? LevelRow(slotRow->m_nQuality, slot->GetTrickLv()) : nullptr;
    if (!step) return;
    const int32_t nNeed = step->GetNeedMaterialCount();
    for (int32_t k = 0; k < 3; ++k) {
        const auto cell = ui.Get("TrickMaterial" + std::to_string(k + 1));
        if (!cell) continue;
        // With two materials needed, cells 1 and 2 are shown and cell 3 is hidden. The grid is
        // laid out only after the loop, once each cell's state is settled.
        cell->SetActive(k < nNeed);
        if (k < nNeed)
            HeroDetailSkillInfoCtrl::Attach(*cell).InitTrickNeed(m_vSelMaterial[static_cast<size_t>(k)],
                                                                 step->m_lstMaterialQuality[static_cast<size_t>(k)]);
    }
    if (auto* grid = ui.Get<platform::UIGrid>("Grid_trick")) grid->Reposition();
}

// Accepts slots 0 to 2 and a trick the player holds at least once. Type and quality aren't
// compared here; TryLevelUpTrick does that before sending.
void SkillTrickLevelUpLogic::SetMaterialTrick(int32_t nIndex, int32_t nSelTrickID) {
    CMainRole* role = GameMain::MainRole();
    if (nIndex < 0 || nIndex > 2 || !role || !CMainRole::IsTrickItem(nSelTrickID) ||
        role->GetTrickCountByID(nSelTrickID) < 1)
        return;
    m_vSelMaterial[static_cast<size_t>(nIndex)] = nSelTrickID;
    Refresh();
}

void SkillTrickLevelUpLogic::ClickMaterial(int32_t nSlot) {
    const CSkillTrick* slot = HeroData::GetInstance().Hero() ? SlotRecord(m_nSelIndex) : nullptr;
    if (!slot || slot->GetTrickID() < 1 || !TrickRow(slot->GetTrickID())) return;
    if (slot->GetTrickLv() >= MaxTrickLv()) {
        MessageTipsLogic::ShowTips(Text(eEnumType_MaxLevel));
        return;
    }
    const CTrickPair* row = TrickRow(slot->GetTrickID());
    const CTrickLvPair* step = LevelRow(row->m_nQuality, slot->GetTrickLv());
    // A slot past the needed count has no quality to ask for, so the click is dropped before the
    // quality list is read.
    if (!step || nSlot < 0 || nSlot >= step->GetNeedMaterialCount()) return;
    if (HeroStateSelectLogic* picker = Window<HeroStateSelectLogic>())
        picker->ShowTrickLvList(nSlot, row->m_nTrickType, step->m_lstMaterialQuality[static_cast<size_t>(nSlot)]);
}

void SkillTrickLevelUpLogic::TryLevelUpTrick() {
    const HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    const CSkillTrick* slot = hero ? SlotRecord(m_nSelIndex) : nullptr;
    // Both lookups must reach the same record; otherwise the trick drawn in the window could
    // differ from the one whose level is raised.
    if (!slot || slot != data.CurSelTrick()) return;
    if (slot->GetTrickLv() >= MaxTrickLv()) {
        MessageTipsLogic::ShowTips(Text(eEnumType_MaxLevel));
        return;
    }
    const CTrickPair* row = slot->GetTrickID() >= 1 ? TrickRow(slot->GetTrickID()) : nullptr;
    const CTrickLvPair* step = row ? LevelRow(row->m_nQuality, slot->GetTrickLv()) : nullptr;
    if (!step) return;
    CMainRole* role = GameMain::MainRole();
    const int32_t nMoney = role ? role->GetMoney() : 0;
    if (nMoney < step->m_nNeedMoney) {
        // The message names the shortfall, not the price: a cost of 1000 with 700 in hand reports
        // 300.
        MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_notmoney), {FormatArg(step->m_nNeedMoney - nMoney)}));
        return;
    }
    const int32_t nNeed = step->GetNeedMaterialCount();
    for (int32_t k = 0; k < 3 && k < nNeed; ++k) {
        const int32_t nID = m_vSelMaterial[static_cast<size_t>(k)];
        const CTrickPair* mat = nID > 0 ? TrickRow(nID) : nullptr;
        if (!mat) {
            MessageTipsLogic::ShowTips(Text(eEnumType_MaterialTrickErr));
            return;
        }
        // The count is read again because it may have dropped since the pick was made; in that
        // case the press ends without a message.
        if (!role || role->GetTrickCountByID(nID) < 1) return;
        // A material must have exactly the quality set for its position and the same trick type as
        // the trick being raised, so the order of the picks matters. A higher quality is refused
        // too.
        if (mat->m_nQuality != step->m_lstMaterialQuality[static_cast<size_t>(k)] ||
            mat->m_nTrickType != row->m_nTrickType) {
            MessageTipsLogic::ShowTips(Text(eEnumType_LvUpTrick_MaterialErr));
            return;
        }
    }
    HeroNet::Instance().ReqLevelUpTrick(hero->OnlyID(), data.m_nCurSelSkillID, m_nSelIndex, slot->GetTrickID(),
                                        m_vSelMaterial);
}

}  // namespace tolvane
