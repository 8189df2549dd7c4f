/*
 * Runs the skill window of the current hero: three tabs by skill kind, the list of that kind, the
 * selected skill's details and its trick slots. The selection is kept as ids and indexes and
 * looked up in the hero again when needed, so a refresh sees the present records. Clicks change
 * that state and then redraw; Refresh draws the buttons first, because the later steps may hide
 * some of them again. The tab's kind is also written to HeroData, whose equip rules read it, so
 * the two have to change together.
 */
#include "features/skills/HeroSkillLogic.h"

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/skills/DeleteSkillLogic.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/SkillTrickLogic.h"
#include "messages/eSelSkillType.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "tables/CTrickTables.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Accepts a null object, so callers can pass a lookup result straight in and a missing widget is
// skipped.
void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

// A kind for which the hero has no list counts as 0.
int32_t CountOfType(const CHero& hero, eSkill_Type eType) {
    const HeroInfo::SkillList* list = hero.GetHeroInfo().GetSkillLstByType(eType);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

// The id is narrowed to 32 bits, so this suits table skills. Callers settle whether a skill is
// custom before they pass its id here.
const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lID)) : nullptr;
}

// Handles both layout kinds, so the caller need not know whether the object carries a grid or a
// table.
void Reposition(const std::shared_ptr<platform::GameObject>& obj) {
    if (!obj) return;
    if (auto* grid = obj->GetComponent<platform::UIGrid>()) grid->Reposition();
    if (auto* table = obj->GetComponent<platform::UITable>()) table->Reposition();
}

// Gives one decimal place: a speed of 2 reads "2.0".
std::string SpeedText(float fSpeed) { return FormatComposite("{0:F1}", {FormatArg(fSpeed)}); }

}  // namespace

void HeroSkillLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // The refresh job is bound before the root check and receives the window as its base type,
    // hence the cast. It passes false, so a background redraw keeps the scroll positions.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* skills = dynamic_cast<HeroSkillLogic*>(&logic)) skills->Refresh(false);
    });
    if (!m_RootObj) return;
    m_HeroSkillUI = std::make_unique<HeroSkillUI>(*m_RootObj);
    const auto wire = [this](const std::string& name, std::function<void()> action) {
        const auto obj = m_HeroSkillUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_LearnNewSkill", [this] { Button_LearnNewSkillOnButtonClick(); });
    // The list template takes an empty action; the cells cloned from it get their own click
    // handler in RefreshSkillLst.
    wire("SkillInfo", [] {});
    wire("Button_WaiGong", [this] { SetShowType(eSkill_TypeScope::eType_WaiGong); });
    wire("Button_QingGong", [this] { SetShowType(eSkill_TypeScope::eType_ShenFa); });
    wire("Button_NeiGong", [this] { SetShowType(eSkill_TypeScope::eType_XinFa); });
    wire("Button_ChangeTrick", [this] { Button_ChangeTrickOnButtonClick(); });
    wire("Button_Delete", [this] {
        if (DeleteSkillLogic* forget = Window<DeleteSkillLogic>()) forget->ShowDelSkill(m_lSelSkillID);
    });
    wire("Button_UseSkill", [this] { Button_UseSkillOnButtonClick(); });
    wire("Button_CancelSkill", [this] { HeroData::GetInstance().CancelHeroCurSkill(m_lSelSkillID); });
    // Only the first six trick slots take clicks.
    for (int32_t i = 0; i < 6; ++i) wire("TrickInfo" + std::to_string(i + 1), [this, i] { ClickTrick(i); });
}

// Looks the trick up anew on each call instead of keeping a pointer, since the hero's records may
// have changed in between. A slot of -1 means no trick is selected and gives null, as does a
// missing hero or an unlearnt skill.
CSkillTrick* HeroSkillLogic::SelTrick() const {
    if (m_nSelTrickSlot < 0) return nullptr;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    CCharSkill* record = hero && m_lSelSkillID > 0 ? hero->GetSkillByID(m_lSelSkillID) : nullptr;
    return record ? record->GetTrickData(m_nSelTrickSlot) : nullptr;
}

void HeroSkillLogic::ReadSelTrick(int32_t nIndex) { m_nSelTrickSlot = nIndex; }

// Maps slot 0 to 9 onto the widgets TrickInfo1 to TrickInfo10; any other index gives null, which
// the callers skip.
std::shared_ptr<platform::GameObject> HeroSkillLogic::GetTrickIconObj(int32_t nIndex) const {
    if (!m_HeroSkillUI || nIndex < 0 || nIndex > 9) return nullptr;
    return m_HeroSkillUI->Get("TrickInfo" + std::to_string(nIndex + 1));
}

// The order matters. RefreshBtnOther switches on the buttons that suit the selection, and
// ClearSelSkillInfo or ClearTrick, reached through the later calls, then hides those that have no
// skill or trick to act on. bReset also returns the scroll views to their start.
void HeroSkillLogic::Refresh(bool bReset) {
    if (!HeroData::GetInstance().Hero()) return;
    RefreshBtnOther();
    RefreshSkillLst(bReset);
    RefreshSelSkillInfo(bReset);
    RefreshTrick(bReset);
}

// Puts the trick slot back to the clicked index if the selected skill is still learnt; it draws
// nothing itself.
void HeroSkillLogic::MsgUpdateData() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || m_lSelSkillID < 1) return;
    if (hero->GetSkillByID(m_lSelSkillID)) ReadSelTrick(m_nSelIndex);
}

// Builds one property line with colour tags; the name is the string at nProIndex + 14, so index 30
// reads string 44. A custom skill has one colour, no percent sign and a green bonus. For a table
// skill, index 30 with value 5 and bonus 2 ends in "+5%[-](+2%)". A bonus below 1 is left out of
// the line.
std::string HeroSkillLogic::SkillProLine(int32_t nProIndex, int32_t nValue, int32_t nBonus, bool bCustom) {
    const CStringTable* texts = CStringTable::Instance();
    const std::string strName = texts ? texts->GetString(nProIndex + 14) : std::string();
    if (bCustom) {
        return nBonus < 1 ? FormatComposite("[330E0E]{0} +{1}[-]", {FormatArg(strName), FormatArg(nValue)})
                          : FormatComposite("[330E0E]{0} +{1}[-][009900](+{2})[-]",
                                            {FormatArg(strName), FormatArg(nValue), FormatArg(nBonus)});
    }
    // These indexes are shown as percentages in a table skill's line; 29, 31 and 32 lie between
    // them but are plain numbers.
    const bool bPercent = (nProIndex >= 19 && nProIndex <= 28) || nProIndex == 30 || nProIndex == 33 || nProIndex == 34;
    const char* format = bPercent ? (nBonus < 1 ? "{0}{1}[-]{2} +{3}%[-]" : "{0}{1}[-]{2} +{3}%[-](+{4}%)")
                                  : (nBonus < 1 ? "{0}{1}[-]{2} +{3}[-]" : "{0}{1}[-]{2} +{3}[-](+{4})");
    return FormatComposite(format, {FormatArg("[567474]"), FormatArg(strName), FormatArg("[38382E]"), FormatArg(nValue),
                                    FormatArg(nBonus)});
}

// Fills the tab's list, reusing the cells made earlier: new ones are cloned when the list outgrows
// them and surplus ones are hidden, not destroyed. With 5 cells and 3 skills, cells 4 and 5 go
// dark.
void HeroSkillLogic::RefreshSkillLst(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_HeroSkillUI) return;
    const auto gridObj = m_HeroSkillUI->Get("Grid_Skill");
    const auto templateObj = m_HeroSkillUI->Get("SkillInfo");
    if (!gridObj || !templateObj) return;
    templateObj->SetActive(false);
    HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(m_eShowType);
    if (!list) {
        for (const auto& cell : m_lstSkillObj) cell->SetActive(false);
        Reposition(gridObj);
        return;
    }
    std::vector<int64_t> equipped;
    // The WaiGong kind has three equip slots and the other kinds one. Empty slots are dropped
    // below, so the list holds real skill ids.
    const std::vector<int32_t> slots = m_eShowType == eSkill_TypeScope::eType_WaiGong
                                           ? std::vector<int32_t>{eSel_WaiGong, eSel_WaiGong1, eSel_WaiGong2}
                                           : std::vector<int32_t>{GetSelType()};
    for (const int32_t nSlot : slots)
        if (const int64_t lID = hero->GetSelSkill(nSlot); lID > 0) equipped.push_back(lID);
    // The unit's own list is ordered, so that the tab's first skill (the
    // selection a tab change makes) is the first cell shown.
    LogicCommon::Instance().SortSkill(*list, &equipped);
    size_t i = 0;
    for (const HeroInfo::SkillPtr& skill : *list) {
        if (!skill) continue;
        if (i >= m_lstSkillObj.size()) {
            auto cell = platform::GameObject::Instantiate(*templateObj);
            cell->transform().SetParent(&gridObj->transform());
            HeroDetailSkillInfoCtrl::Attach(*cell);
            // The handler reads the skill from the clicked cell at click time, so it stays right
            // when the cell is later reused for another skill.
            RegisterButton(
                *cell, [this](platform::GameObject& o) { SkillInfoOnClick(o); }, *this);
            m_lstSkillObj.push_back(cell);
        }
        platform::GameObject& cell = *m_lstSkillObj[i++];
        const int64_t lID = skill->GetSkillID();
        cell.name = FormatComposite("{0}", {FormatArg(lID)});
        // A reused cell may have been hidden by an earlier, shorter list.
        cell.SetActive(true);
        HeroDetailSkillInfoCtrl::Attach(cell).InitSkillData(skill.get(), &equipped, false, lID == m_lSelSkillID, false,
                                                            0, eSkill_ChildTypeScope::eChildType_None);
    }
    for (; i < m_lstSkillObj.size(); ++i) m_lstSkillObj[i]->SetActive(false);
    Reposition(gridObj);
    if (bReset) UICommon::SetScrollViewInitPos(gridObj.get(), false);
}

// Draws the details of a table skill and passes a custom one on to RefreshSelSkill_Custom. The
// custom branch comes before SkillRow because custom data does not live in the skill table. A
// skill that is no longer learnt or has no row empties the area.
void HeroSkillLogic::RefreshSelSkillInfo(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_HeroSkillUI) return;
    const HeroSkillUI& ui = *m_HeroSkillUI;
    const CCharSkill* record = hero->GetSkillByID(m_lSelSkillID);
    if (record && record->bCustomSkill) {
        RefreshSelSkill_Custom(bReset);
        return;
    }
    const CSkillPair* row = SkillRow(m_lSelSkillID);
    if (!record || !row) {
        ClearSelSkillInfo();
        return;
    }
    if (auto* name = ui.Get<platform::UILabel>("Label_SkillName"))
        name->text = LogicCommon::GetItemColorName(row->GetSkillName(), row->m_nQuality);
    if (auto* level = ui.Get<platform::UILabel>("Label_SkillLevel")) {
        level->text = FormatComposite("Lv{0}", {FormatArg(static_cast<int32_t>(record->GetSkillLv()))});
        SetActive(ui.Get("Label_SkillLevel"), true);
    }
    // Speed is shown for the WaiGong tab when the value is above 0; otherwise the label is both
    // emptied and hidden.
    const bool bSpeed = m_eShowType == eSkill_TypeScope::eType_WaiGong && row->m_fSpeed > 0;
    if (auto* speed = ui.Get<platform::UILabel>("Label_SkillSpeed"))
        speed->text = bSpeed ? SpeedText(row->m_fSpeed) : "";
    SetActive(ui.Get("Label_SkillSpeed"), bSpeed);
    // A WaiGong skill's text is generated for its present level, while the other kinds show the
    // fixed text of their row.
    if (auto* desc = ui.Get<platform::UILabel>("Label_SkillDesc"))
        desc->text = row->m_eSkillType == eSkill_TypeScope::eType_WaiGong
                         ? LogicCommon::GetSkillSpeProInfo(row, record->GetSkillLv(), true)
                         : row->m_strDesc;
    RefreshSkillPro(record, *hero);
    if (bReset) UICommon::SetScrollViewInitPos(ui.Get("Label_SkillDesc").get(), true);
}

// The counterpart of RefreshSelSkillInfo for a custom skill. It needs two sources, the hero's
// record for the level and the custom skill's own data for name, quality, speed and properties,
// and empties the area if either is missing.
void HeroSkillLogic::RefreshSelSkill_Custom(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_HeroSkillUI) return;
    const HeroSkillUI& ui = *m_HeroSkillUI;
    const CCharSkill* record = hero->GetSkillByID(m_lSelSkillID);
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_lSelSkillID);
    if (!record || !custom || !record->bCustomSkill) {
        ClearSelSkillInfo();
        return;
    }
    if (auto* name = ui.Get<platform::UILabel>("Label_SkillName"))
        name->text = LogicCommon::GetItemColorName(custom->strSkillName, custom->nQuality);
    if (auto* level = ui.Get<platform::UILabel>("Label_SkillLevel")) {
        level->text = FormatComposite("Lv{0}", {FormatArg(static_cast<int32_t>(record->GetSkillLv()))});
        SetActive(ui.Get("Label_SkillLevel"), true);
    }
    const bool bSpeed =
        HeroData::GetInstance().m_eCurSelSkillType == eSkill_TypeScope::eType_WaiGong && custom->fSpeed > 0;
    if (auto* speed = ui.Get<platform::UILabel>("Label_SkillSpeed"))
        speed->text = bSpeed ? SpeedText(custom->fSpeed) : "";
    SetActive(ui.Get("Label_SkillSpeed"), bSpeed);
    std::string desc;
    // Joins the parts with line breaks and drops empty ones, so "A", "" and "B" become two lines
    // without a blank between them.
    const auto join = [&desc](const std::string& part) {
        if (part.empty()) return;
        if (!desc.empty()) desc += "\n";
        desc += part;
    };
    const bool bOuter = custom->nSkillType == eSkill_TypeScope::eType_WaiGong;
    if (bOuter) join(LogicCommon::GetSkillSpeProInfo_Custom(custom, record->GetSkillLv(), true));
    if (const CHeroTable* heroes = CHeroTable::Instance())
        join(heroes->GetHeroSpeSkillInfo_Custom(&custom->mapSpeHeroPro, true));
    join(GameHeroMgr::GetInstance().GetSkillKeZhiInfo(false, custom->lOnlyID, false, true, true, true, true));
    // A custom skill of another kind than WaiGong borrows the description of the table skill whose
    // id is held in nSkillIcon.
    if (!bOuter)
        if (const CSkillPair* row = SkillRow(custom->nSkillIcon)) join(row->m_strDesc);
    if (auto* label = ui.Get<platform::UILabel>("Label_SkillDesc")) label->text = desc;
    RefreshSkillPro(record, *hero);
    if (bReset) UICommon::SetScrollViewInitPos(ui.Get("Label_SkillDesc").get(), true);
}

// Fills the four property labels for either sort of skill. The first half brings both sources to
// the same four values (id, property list, quality and growth factor) so that one loop serves
// both. If the source is missing it returns early and the labels keep their state.
void HeroSkillLogic::RefreshSkillPro(const CCharSkill* record, const CHero& hero) {
    if (!record || !m_HeroSkillUI) return;
    const bool bCustom = record->bCustomSkill;
    int64_t lID = 0;
    const std::vector<CSkillProInfo>* pros = nullptr;
    int32_t nQuality = 0;
    float fMod = 0;
    if (bCustom) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(record->GetSkillID());
        if (!custom) return;
        lID = custom->lOnlyID;
        pros = &custom->lstAddPro;
        nQuality = custom->nQuality;
        fMod = custom->fChengZhangMod;
    } else {
        const CSkillPair* row = SkillRow(record->GetSkillID());
        if (!row) return;
        lID = row->m_nID;
        pros = &row->m_lstAddPro;
        nQuality = row->m_nQuality;
        fMod = row->m_fChengZhangMod;
    }
    const auto tricks = hero.GetAddTrickProInfo(lID, bCustom);
    const auto special = hero.GetSpeAttrProInfo(lID, false, false);
    int32_t nLines = 0;
    for (const CSkillProInfo& pro : *pros) {
        if (nLines >= 5) break;
        // A property without a positive base value, or whose computed value is not positive, uses
        // up no line. Base values 10, 0 and 5 that stay positive fill labels 1 and 2, and labels 3
        // and 4 are hidden below.
        if (pro.m_nProValue <= 0) continue;
        const int32_t v =
            LogicCommon::GetExtraAddPro(record, pro.m_nProIndex, pro.m_nProValue, 0, tricks ? &*tricks : nullptr,
                                        nullptr, nQuality, fMod, record->GetSkillStar());
        if (v <= 0) continue;
        // The special bonus is looked up separately and shown in brackets; it is not added to v.
        const int32_t* bonus = special ? special->Find(pro.m_nProIndex) : nullptr;
        // The loop may count a fifth property, but there are four labels, so nothing is written
        // for it.
        if (nLines < 4) {
            const std::string name = "Label_CurProperty" + std::to_string(nLines + 1);
            if (auto* label = m_HeroSkillUI->Get<platform::UILabel>(name)) {
                label->text = SkillProLine(pro.m_nProIndex, v, bonus ? *bonus : 0, bCustom);
                SetActive(m_HeroSkillUI->Get(name), true);
            }
        }
        ++nLines;
    }
    for (int32_t i = nLines; i < 4; ++i)
        SetActive(m_HeroSkillUI->Get("Label_CurProperty" + std::to_string(i + 1)), false);
    // The table is laid out last, after labels were shown or hidden and texts may have changed
    // height.
    Reposition(m_HeroSkillUI->Get("Table_SkillDetail"));
}

// Shows the selected trick's name and text and redraws all slots. With no slot selected (-1) it
// returns before touching anything, so the area keeps its last state; a selected slot whose skill
// or trick is gone empties it through ClearTrick.
void HeroSkillLogic::RefreshTrick(bool bReset) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    CSkillTrick* trick = SelTrick();
    if (!hero || !m_HeroSkillUI || m_nSelTrickSlot < 0) return;
    // A custom skill's tricks are its own; the area keeps what it shows.
    if (m_lSelSkillID > 0 && GameCustomSkillMgr::GetInstance().IsCustomSkill(m_lSelSkillID)) return;
    CCharSkill* record = hero->GetSkillByID(m_lSelSkillID);
    if (!record || !trick) {
        ClearTrick();
        return;
    }
    const HeroSkillUI& ui = *m_HeroSkillUI;
    const CTrickTable* tricks = CTrickTable::Instance();
    const CTrickPair* trickRow = tricks ? tricks->GetTrickPair(trick->GetTrickID()) : nullptr;
    if (auto* name = ui.Get<platform::UILabel>("Label_TrickName")) {
        name->text = trickRow ? trickRow->m_strName : std::string();
        // Quality picks the colour by its offset from CC_CHATCHN_HYPER_QUALITY_0; a trick without
        // a row has an empty name and counts as quality 1.
        const int32_t nQuality = trickRow ? trickRow->m_nQuality : 1;
        name->color =
            CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(CC_CHATCHN_HYPER_QUALITY_0 + nQuality));
    }
    if (auto* desc = ui.Get<platform::UILabel>("Label_TrickDesc")) {
        desc->text = LogicCommon::GetTrickProInfo(trick->GetTrickID(), trick->GetTrickLv(), true);
        UICommon::SetScrollViewInitPos(ui.Get("Label_TrickDesc").get(), false);
    }
    const CSkillPair* row = record->GetSkillID() > 0 ? SkillRow(record->GetSkillID()) : nullptr;
    // The skill's row says how many slots it has, or 1 without a row. With a count of 3, slots 0
    // to 2 are shown and the rest are hidden even if the record holds data for them.
    const int32_t nCount = row ? row->m_nTrickCount : 1;
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i) {
        const auto cell = GetTrickIconObj(i);
        if (!cell) continue;
        const CSkillTrick* slot = record->GetTrickData(i);
        if (!slot) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(i < nCount);
        // The mark follows m_nSelIndex, and a slot without a trick is not marked even when it is
        // the selected one.
        if (i < nCount)
            HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(slot, i == m_nSelIndex && slot->GetTrickID() > 0);
    }
    const auto grid = ui.Get("Grid_trick");
    Reposition(grid);
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// Leaves the first slot visible but empty and hides the others. The change button hidden here is
// switched on again by the next RefreshBtnOther.
void HeroSkillLogic::ClearTrick() {
    if (!m_HeroSkillUI) return;
    const HeroSkillUI& ui = *m_HeroSkillUI;
    if (auto* desc = ui.Get<platform::UILabel>("Label_TrickDesc")) desc->text.clear();
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i) {
        const auto cell = GetTrickIconObj(i);
        if (!cell) continue;
        cell->SetActive(i == 0);
        if (i == 0) HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(nullptr, false);
    }
    const auto grid = ui.Get("Grid_trick");
    Reposition(grid);
    UICommon::SetScrollViewInitPos(grid.get(), false);
    SetActive(ui.Get("Button_ChangeTrick"), false);
}

// Empties the detail area. The name and description labels stay active, because the refresh
// methods set their text but do not switch them on; the widgets hidden in the second loop are
// switched on again by the refresh methods when a skill is shown.
void HeroSkillLogic::ClearSelSkillInfo() {
    if (!m_HeroSkillUI) return;
    const HeroSkillUI& ui = *m_HeroSkillUI;
    for (const char* name : {"Label_SkillName", "Label_SkillDesc", "Label_SkillLevel", "Label_SkillSpeed"})
        if (auto* label = ui.Get<platform::UILabel>(name)) label->text.clear();
    for (const char* name :
         {"Label_SkillLevel", "Label_SkillSpeed", "Label_CurProperty1", "Label_CurProperty2", "Label_CurProperty3",
          "Label_CurProperty4", "Button_CancelSkill", "Button_UseSkill", "Button_Delete", "Button_ChangeTrick"})
        SetActive(ui.Get(name), false);
}

// Sets the tabs, their counts and the action buttons from the hero and the selection. It knows
// nothing of whether the selected skill still exists, so it must run before the steps that clear
// the area.
void HeroSkillLogic::RefreshBtnOther() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_HeroSkillUI) return;
    const HeroSkillUI& ui = *m_HeroSkillUI;
    // Renews the unit's level-up flags; the answer is not used here.
    hero->IsHaveLevelUpSkill();
    const struct {
        const char* toggle;
        const char* count;
        eSkill_Type eType;
    } kTabs[] = {{"Button_WaiGong", "Label_WGCount", eSkill_TypeScope::eType_WaiGong},
                 {"Button_QingGong", "Label_QGCount", eSkill_TypeScope::eType_ShenFa},
                 {"Button_NeiGong", "Label_NGCount", eSkill_TypeScope::eType_XinFa}};
    for (const auto& tab : kTabs) {
        if (auto* toggle = ui.Get<platform::UIToggle>(tab.toggle)) toggle->Set(m_eShowType == tab.eType, false);
        if (auto* label = ui.Get<platform::UILabel>(tab.count))
            label->text = FormatComposite("{0} / {1}", {FormatArg(CountOfType(*hero, tab.eType)),
                                                        FormatArg(hero->GetCurMaxSkillCount(tab.eType))});
    }
    const bool bEquipped = hero->IsSelSkill(m_lSelSkillID);
    // WaiGong is full once all three slots are taken, the other kinds once their single slot is.
    // With two WaiGong skills equipped the use button is still offered for an unequipped one; with
    // three it is hidden.
    const bool bFull = m_eShowType == eSkill_TypeScope::eType_WaiGong ? hero->GetWaiGongSelSkillCount() > 2
                                                                      : hero->GetSelSkill(GetSelType()) > 0;
    SetActive(ui.Get("Button_CancelSkill"), bEquipped);
    SetActive(ui.Get("Button_UseSkill"), !bEquipped && !bFull);
    // An equipped skill can be taken off but not forgotten, so the cancel and delete buttons
    // exclude each other.
    SetActive(ui.Get("Button_Delete"), !bEquipped);
    SetActive(ui.Get("Button_ChangeTrick"), true);
    if (const auto learn = ui.Get("Button_LearnNewSkill")) UICommon::ShowAlert(learn.get(), hero->m_bHaveLearnSkill);
    Reposition(ui.Get("obj_btn"));
}

// Selects the clicked cell's skill. The trick state is first set to -1 and moves to slot 0 when
// the hero really has the skill, so an index left from the previous skill does not carry over.
void HeroSkillLogic::SkillInfoOnClick(platform::GameObject& obj) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    const HeroDetailSkillInfoCtrl* cell = obj.GetComponent<HeroDetailSkillInfoCtrl>();
    if (!hero || !cell) return;
    m_lSelSkillID = cell->GetSkillID();
    m_nSelTrickSlot = -1;
    m_nSelIndex = -1;
    if (m_lSelSkillID > 0 && hero->GetSkillByID(m_lSelSkillID)) {
        m_nSelTrickSlot = 0;
        m_nSelIndex = 0;
    }
    Refresh(true);
}

// Selects a trick slot and, if it is empty, also opens the trick window for that slot. Only the
// trick area is redrawn, since the skill itself has not changed.
void HeroSkillLogic::ClickTrick(int32_t nIndex) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    CCharSkill* record = hero ? hero->GetSkillByID(m_lSelSkillID) : nullptr;
    if (!record) return;
    m_nSelIndex = nIndex;
    m_nSelTrickSlot = nIndex;
    const CSkillTrick* trick = record->GetTrickData(nIndex);
    if (!trick || trick->GetTrickID() < 1)
        if (SkillTrickLogic* tricks = Window<SkillTrickLogic>()) tricks->ChangeTrick(m_lSelSkillID, nIndex);
    RefreshTrick(true);
}

// Opens the trick window at slot 0; ClickTrick is the path that passes on a slot's own index.
void HeroSkillLogic::Button_ChangeTrickOnButtonClick() {
    if (SkillTrickLogic* tricks = Window<SkillTrickLogic>()) tricks->ChangeTrick(m_lSelSkillID, 0);
}

void HeroSkillLogic::Button_UseSkillOnButtonClick() {
    HeroData& data = HeroData::GetInstance();
    // The slot rules read the kind the tab shows.
    if (data.m_eCurSelSkillType != m_eShowType) data.m_eCurSelSkillType = m_eShowType;
    data.SetHeroCurSkill(m_lSelSkillID);
}

// ClearData also resets the kind shared through HeroData, so the detail window, if shown, is
// redrawn after it and not before.
void HeroSkillLogic::Button_CloseOnButtonClick() {
    ClearData();
    SetVisible(false);
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>(); detail && detail->IsShow()) detail->Refresh(false);
}

// With nothing to learn it shows a tip and opens no window. Otherwise the operation and the learn
// type are set in LearnSkillData before the window is shown, so that it opens in the right mode.
void HeroSkillLogic::Button_LearnNewSkillOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || GameHeroMgr::GetInstance().GetCanLearnSkill(hero.get()).empty()) {
        const CStringTable* texts = CStringTable::Instance();
        MessageTipsLogic::ShowTips(texts ? texts->GetString(eEnumType_NoCanLearnSkill) : std::string());
        return;
    }
    LearnSkillData& data = LearnSkillData::GetInstance();
    data.m_eCurSkillOpeType = eOpeType_LearnSkill;
    data.ResetLearnSkillType();
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_LearnSkill, true);
}

// The selection is chosen anew on every opening and has to be set before Refresh, which draws from
// it. Hiding leaves the state alone; ClearData does that for the close button.
void HeroSkillLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    UpdateSelSkillID();
    Refresh(true);
}

// For WaiGong this is the first of its three slots, so callers that need all three must list them
// themselves, as RefreshSkillLst does.
int32_t HeroSkillLogic::GetSelType() const {
    switch (m_eShowType) {
        case eSkill_TypeScope::eType_XinFa: return eSel_XinFa;
        case eSkill_TypeScope::eType_ShenFa: return eSel_ShenFa;
        default: return eSel_WaiGong;
    }
}

// Prefers the equipped skill of the kind, then the first in the hero's list, then 0 for none. For
// WaiGong the first slot alone is asked: with a skill only in eSel_WaiGong1, the list's first
// entry is chosen. The trick slot becomes 0 if the skill is learnt and -1 otherwise.
void HeroSkillLogic::UpdateSelSkillID() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    int64_t lID = hero->GetSelSkill(GetSelType());
    if (lID == 0) {
        const HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(m_eShowType);
        lID = list && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
    }
    m_nSelTrickSlot = -1;
    m_lSelSkillID = lID;
    if (lID >= 1 && hero->GetSkillByID(lID)) m_nSelTrickSlot = 0;
}

// A click on the tab already shown does nothing, which keeps the selection and the scroll
// position. For a new tab both copies of the kind are set before the selection is worked out.
void HeroSkillLogic::SetShowType(eSkill_Type eType) {
    if (eType == m_eShowType) return;
    m_eShowType = eType;
    HeroData::GetInstance().m_eCurSelSkillType = eType;
    UpdateSelSkillID();
    Refresh(true);
}

// Lets a caller choose the tab. HeroData works out its own selection again if its kind changes. A
// visible window is redrawn; a hidden one opens if bShow is set, and otherwise just keeps the kind
// for a later opening.
void HeroSkillLogic::SetCurShowType(eSkill_Type eType, bool bShow) {
    m_eShowType = eType;
    HeroData& data = HeroData::GetInstance();
    if (data.m_eCurSelSkillType != eType) {
        data.m_eCurSelSkillType = eType;
        data.UpdateSelSkillID();
    }
    if (IsShow()) Refresh(true);
    else if (bShow) SetVisible(true);
}

// Returns the window to its starting state, including the kind held in HeroData, so that both
// agree on WaiGong at the next opening.
void HeroSkillLogic::ClearData() {
    m_nSelTrickSlot = -1;
    m_eShowType = eSkill_TypeScope::eType_WaiGong;
    m_lSelSkillID = 0;
    m_nSelIndex = 0;
    HeroData::GetInstance().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
}

}  // namespace tolvane
