/*
 * Fills the skill tab of the hero window and answers its buttons. The selected skill, its type and
 * its trick live in the HeroData singleton, while this object keeps the selected trick index, the
 * material slots and the list of slot buttons. RefreshSkill draws in three passes: the five slot
 * cells, the detail of the selected skill, then its tricks. Clicks store the new selection first
 * and then redraw, open another window or send a request through HeroNet. Custom skills branch off
 * in the detail and property passes and leave the trick pass early.
 */
#include <algorithm>
#include <string>

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroCellWidgets.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroDetailSkillInfoCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/LearnSkillLogic.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/HelpLogic.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

// The constants from here to kLockLevelInfoTip are text numbers, not limits. Some go straight to
// ShowTip, others are read with Text and may have placeholders filled by FormatComposite.
constexpr int32_t kNoCanLearnSkillTip = 208;
constexpr int32_t kTuPoingTip = 386;
constexpr int32_t kMaxLevelText = 457;
constexpr int32_t kSkillHelpTitle = 1030;
constexpr int32_t kSkillHelpDesc = 1031;
constexpr int32_t kNotSetSkillTip = 1304;
constexpr int32_t kSkillLockLevelText = 1370;
constexpr int32_t kLockLevelInfoTip = 1371;
constexpr int32_t kProLines = 4;
// One more than the labels there are: DrawSkillProLines may count a fifth property, for which
// GetCurSkillProByIndex returns null, so it takes no label.
constexpr int32_t kCountedLines = 5;
constexpr int32_t kTrickCells = 10;
// WireSkillTab gives click handlers to cells 0 to 5. Cells 6 to 9 can still be drawn by
// RefreshTrick.
constexpr int32_t kClickableTricks = 6;
// From this trick level on RefreshTrick hides the level-up button. ClickSkillTrick measures
// against the maximum of CTrickLvTable instead, so the two limits have to be changed separately.
constexpr int32_t kTrickLevelUpLimit = 100;
// The attribute names follow the attribute index in the string table.
constexpr int32_t kAttrNameBase = 14;

using widget::SetLabel;

// Sets text and colour together, so a label reused for another skill cannot keep the colour of the
// one before.
void SetLabel(const std::shared_ptr<platform::GameObject>& obj, const std::string& text, const platform::Color& color) {
    if (auto* label = widget::Get<platform::UILabel>(obj)) {
        label->text = text;
        label->color = color;
    }
}

// Changes whether the button can be pressed, not whether it is seen. Callers pair it with
// widget::SetActive for visibility.
void Enable(const std::shared_ptr<platform::GameObject>& obj, bool bEnable) {
    if (auto* button = widget::Get<platform::UIButton>(obj)) button->isEnabled = bEnable;
}

// Lays the children out again after some were shown or hidden. It tries both layout components, so
// the property table and the trick grid can share it.
void Reposition(const std::shared_ptr<platform::GameObject>& obj) {
    if (auto* table = widget::Get<platform::UITable>(obj)) table->Reposition();
    if (auto* grid = widget::Get<platform::UIGrid>(obj)) grid->Reposition();
}

// Looks a row up by the low 32 bits of the id: 4294967301, which is 2^32 + 5, would find row 5.
// Ids of custom skills therefore have to be sorted out before this call. Callers must expect null.
const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(static_cast<uint32_t>(lID))) : nullptr;
}

platform::Color White() { return platform::Color{1.0f, 1.0f, 1.0f, 1.0f}; }

// Without a main role the experience counts as 0, so a positive cost is then drawn as not covered.
int64_t TrainingExp() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetLiLianExp() : 0;
}

// Keeps one decimal place, so a speed of 2 reads 2.0.
std::string SpeedText(float fSpeed) { return FormatComposite("{0:F1}", {fSpeed}); }

// The five slots: button, eSelSkillType, eSkill_Type, in the tab's order.
using W = HeroDetailUI::eWidget;
// nSlot is the index that CHero::GetSelSkill takes, which is not the position in kSkillSlots.
// eType is what the selection in HeroData is compared with.
struct SkillSlot {
    W button;
    int32_t nSlot;
    int32_t eType;
};
// The fourth entry is slot 4 and the fifth is slot 3. RefreshSkillInfo reads its level-up flags by
// position in this array, so an entry moved here must be moved there as well.
constexpr SkillSlot kSkillSlots[] = {
    {W::UseSkill_Wai1, 0, eSkill_TypeScope::eType_WaiGong}, {W::UseSkill_Wai2, 1, eSkill_TypeScope::eType_WaiGong},
    {W::UseSkill_Wai3, 2, eSkill_TypeScope::eType_WaiGong}, {W::UseSkill_Qing, 4, eSkill_TypeScope::eType_ShenFa},
    {W::UseSkill_Nei, 3, eSkill_TypeScope::eType_XinFa},
};

}  // namespace

// Registers the clicks of the tab. The widgets must already be reachable, because one that is not
// found is skipped and not tried again here.
void HeroDetailLogic::WireSkillTab() {
    // The handler copies i, so each cell reports its own index after the loop has ended.
    for (int32_t i = 0; i < kClickableTricks; ++i)
        if (const auto obj = GetTrickIconObj(i))
            RegisterButton(
                *obj, [this, i](platform::GameObject&) { ClickSkillTrick(i); }, *this);
    // Takes a member function pointer, so the four named buttons below share one registration.
    const auto click = [this](const char* name, void (HeroDetailLogic::*handler)()) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [this, handler](platform::GameObject&) { (this->*handler)(); }, *this);
    };
    // The custom-skill material slots: a click picks the slot's book in
    // the learn window's material mode.
    if (const auto panel = Widget(W::HeroDetailSkill))
        for (int32_t i = 0; i < kCustomMatSlots; ++i) {
            platform::GameObject* slot = platform::FindDirectChild(*panel, CustomMatSlotName(i));
            if (!slot) continue;
            // Kept as a weak reference: the view owns the slot, and RefreshCustomSkill passes over
            // one that no longer exists.
            m_vCustomMatSlot[static_cast<size_t>(i)] = slot->weak_from_this();
            RegisterButton(
                *slot,
                [i](platform::GameObject&) {
                    if (LearnSkillLogic* learn = Window<LearnSkillLogic>()) learn->ShowSelCustomSkill(i);
                },
                *this);
        }
    click("Button_LearnNewSkill", &HeroDetailLogic::Button_LearnNewSkillOnButtonClick);
    click("Button_TuPoSpeed", &HeroDetailLogic::Button_TuPoSpeedOnButtonClick);
    click("Button_TrickLevelUp", &HeroDetailLogic::Button_TrickLevelUpOnButtonClick);
    click("Button_TrickChange", &HeroDetailLogic::Button_TrickChangeOnButtonClick);
}

// Selects the skill in a slot. The lock is tested before the empty check, so a locked slot tells
// the level at which it opens and not merely that it has no skill.
void HeroDetailLogic::ClickSkillIcon(int32_t nSlot, int32_t eType) {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    if ((nSlot == 1 || nSlot == 2) && !hero->IsUnLockSkillIndex(nSlot)) {
        ShowTip(FormatComposite(Text(kLockLevelInfoTip), {CommonXML::Instance().GetSkillOpenLv(nSlot)}));
        return;
    }
    const int64_t lSkillID = hero->GetSelSkill(nSlot);
    // An id below 1 means that nothing is set in the slot; the current selection then stays as it
    // was.
    if (lSkillID < 1) {
        ShowTip(kNotSetSkillTip);
        return;
    }
    // Id and type must be stored before the calls below, because the refresh passes read the
    // selection from HeroData and get no parameter for it. Refresh(true) starts the new skill at
    // its first trick.
    data.m_nCurSelSkillID = lSkillID;
    data.m_eCurSelSkillType = eType;
    data.UpdateSelSkillTrick(hero.get());
    Refresh(true);
}

// bReset is meant for a changed selection: it takes the scroll views back to their start and the
// trick index to 0. With false the user's scroll position and trick are kept.
void HeroDetailLogic::RefreshSkill(CHero& hero, bool bReset) {
    RefreshSkillInfo(hero);
    RefreshSelSkill(hero, bReset);
    RefreshTrick(hero, bReset);
}

// Clears before filling, so a repeated call adds no duplicates. RefreshSkillInfo calls it while
// the list is empty, and PlaySkillLvUpEffect searches the result.
void HeroDetailLogic::InitSkillLstObj() {
    m_lstSkillObj.clear();
    for (const SkillSlot& slot : kSkillSlots)
        if (const auto obj = Widget(slot.button)) m_lstSkillObj.push_back(obj);
}

// Indexes start at 0 but names at 1: index 0 gives CustomSkillMat1.
std::string HeroDetailLogic::CustomMatSlotName(int32_t nIndex) { return "CustomSkillMat" + IntToString(nIndex + 1); }

// Draws the books picked as custom-skill material. HeroData holds just their ids, and each is
// looked up in the bag on every refresh, so a book that has left the bag empties its slot. The
// hero is needed only as a sign that one is selected.
void HeroDetailLogic::RefreshCustomSkill(CHero* pHero, bool bReset) {
    (void)bReset;
    if (!pHero) return;
    const HeroData& data = HeroData::GetInstance();
    CMainRole* role = GameMain::MainRole();
    for (int32_t i = 0; i < kCustomMatSlots; ++i) {
        const auto slot = m_vCustomMatSlot[static_cast<size_t>(i)].lock();
        if (!slot) continue;
        const int64_t lOnlyID = data.GetCustomSkillOnlyID(i);
        // The whole && chain is the condition of the ?: operator: the bag is searched only with a
        // role, a bag and an id above 0.
        const auto item = role && role->GetBag() && lOnlyID > 0 ? role->GetBag()->GetItemByOnlyeID(lOnlyID) : nullptr;
        if (item)
            UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, false,
                                      false, false, false, false);
        else UICommon::ClearItemIcon(slot.get(), true, true);
    }
}

// Draws the five slot cells with their selection and level-up marks, then the lock labels of the
// second and third slot.
void HeroDetailLogic::RefreshSkillInfo(CHero& hero) {
    if (!m_HeroDetailUI) return;
    RefreshCustomSkill(&hero, false);
    const HeroData& data = HeroData::GetInstance();
    // The return value is dropped. The call stands here for the level-up flags on the hero that
    // are read right after it, so it must stay in front of them.
    hero.IsHaveLevelUpSkill();
    // Same order as kSkillSlots: three WaiGong flags, then ShenFa, then XinFa.
    const bool lvlUp[] = {hero.m_bWaiGongLvlUpSkill1, hero.m_bWaiGongLvlUpSkill2, hero.m_bWaiGongLvlUpSkill3,
                          hero.m_bShenFaLvlUpSkill, hero.m_bXinFaLvlUpSkill};
    for (size_t k = 0; k < std::size(kSkillSlots); ++k) {
        const SkillSlot& slot = kSkillSlots[k];
        const auto obj = Widget(slot.button);
        if (!obj) continue;
        const int64_t lSkillID = hero.GetSelSkill(slot.nSlot);
        const CCharSkill* skill = lSkillID > 0 ? hero.GetSkillByID(lSkillID) : nullptr;
        bool bSelect = false;
        // Three slots share the WaiGong type, so there the id decides which one is selected. The
        // other types have one slot each and the type is enough. An empty slot may get true that
        // way, but InitSkillDataEx ignores it when there is no skill.
        if (slot.eType == eSkill_TypeScope::eType_WaiGong) bSelect = lSkillID > 0 && data.m_nCurSelSkillID == lSkillID;
        else bSelect = data.m_eCurSelSkillType == slot.eType;
        HeroDetailSkillInfoCtrl::Attach(*obj).InitSkillDataEx(skill, data.m_nCurSelSkillID, false, bSelect, lvlUp[k],
                                                              true);
    }
    const CommonXML& xml = CommonXML::Instance();
    for (const auto& [button, label, nSlot] :
         {std::tuple{W::UseSkill_Wai2, W::Label_Lock2, 1}, std::tuple{W::UseSkill_Wai3, W::Label_Lock3, 2}}) {
        if (!Widget(button)) continue;
        const int32_t nOpen = xml.GetSkillOpenLv(nSlot);
        // An opening level of 0 or less means no lock label. With an opening level of 30, a hero
        // at level 29 sees the label and one at level 30 does not.
        const bool bLocked = nOpen > 0 && hero.GetLevel() < nOpen;
        const auto obj = Widget(label);
        widget::SetActive(obj, bLocked);
        if (bLocked) SetLabel(obj, FormatComposite(Text(kSkillLockLevelText), {nOpen}));
    }
    if (m_lstSkillObj.empty()) InitSkillLstObj();
}

// Blanks the detail area for the case that the selected skill or its data cannot be found. The
// total experience is left alone, since it belongs to the player and not to the skill.
void HeroDetailLogic::ClearSelSkillInfo() {
    SetLabel(Widget(W::Label_SkillName), std::string());
    SetLabel(Widget(W::Label_SkillDesc), std::string());
    // These two are also hidden, not just emptied, so the code that fills them again must switch
    // them back on.
    for (const W name : {W::Label_SkillLevel, W::Label_SkillConsume}) {
        SetLabel(Widget(name), std::string());
        widget::SetActive(Widget(name), false);
    }
    for (const W name :
         {W::Label_MaxLevel, W::Label_TuPoTime, W::Button_SkillLevelUp, W::Button_TuPo, W::Button_TuPoSpeed})
        widget::SetActive(Widget(name), false);
    for (int32_t n = 0; n < kProLines; ++n) widget::SetActive(GetCurSkillProByIndex(n), false);
}

// Fills the detail area for the selected skill. The visible controls depend on three facts:
// whether the level is below the maximum, whether it is a gate level, and whether a TuPo is
// running for this skill.
void HeroDetailLogic::RefreshSelSkill(CHero& hero, bool bReset) {
    if (!m_HeroDetailUI) return;
    const HeroData& data = HeroData::GetInstance();
    const int64_t lExp = TrainingExp();
    // Written before the skill is looked up, so the total is right even when nothing is selected.
    SetLabel(Widget(W::Label_TotalSkillConsume), IntToString(lExp));
    CCharSkill* skill = hero.GetSkillByID(data.m_nCurSelSkillID);
    if (!skill) {
        ClearSelSkillInfo();
        return;
    }
    // Must come before SkillRow: a custom skill is defined in GameCustomSkillMgr, and its id cut
    // to 32 bits would say nothing about the skill table.
    if (skill->bCustomSkill) {
        RefreshSelSkill_Custom(hero, bReset);
        return;
    }
    const CSkillPair* row = SkillRow(data.m_nCurSelSkillID);
    if (!row) {
        ClearSelSkillInfo();
        return;
    }
    const int32_t nLevel = skill->GetSkillLv();
    SetLabel(Widget(W::Label_SkillName), row->GetSkillName(), hero_cells::QualityColor(row->m_nQuality));
    SetLabel(Widget(W::Label_SkillLevel), FormatComposite("Lv{0}", {nLevel}));
    widget::SetActive(Widget(W::Label_SkillLevel), true);
    // A speed is shown just for WaiGong skills that have one. In other cases the label is emptied
    // and hidden, so the value of the previous skill does not linger.
    const bool bSpeed = data.m_eCurSelSkillType == eSkill_TypeScope::eType_WaiGong && row->m_fSpeed > 0;
    SetLabel(Widget(W::Label_SkillSpeed), bSpeed ? SpeedText(row->m_fSpeed) : std::string());
    widget::SetActive(Widget(W::Label_SkillSpeed), bSpeed);
    // WaiGong text is built for the current level, while the other types show the fixed
    // description of the row.
    SetLabel(Widget(W::Label_SkillDesc), row->m_eSkillType == eSkill_TypeScope::eType_WaiGong
                                             ? LogicCommon::GetSkillSpeProInfo(row, nLevel, true)
                                             : row->m_strDesc);
    const bool bRunning = hero.IsTuPo(data.m_nCurSelSkillID);
    // Every tenth level from 10 to 490 is a gate that takes a TuPo instead of a paid level-up. At
    // level 30 the remainder is 0, so cost and level-up button give way to Button_TuPo; at 31 they
    // return.
    const bool bGate = nLevel >= 10 && nLevel <= 499 && nLevel % 10 == 0;
    const bool bBelow = skill->GetSkillLv() < skill->GetSkillMaxLv();
    const auto maxLevel = Widget(W::Label_MaxLevel);
    widget::SetActive(maxLevel, !bBelow);
    if (!bBelow) SetLabel(maxLevel, Text(kMaxLevelText));
    // At the maximum level, at a gate or during a TuPo there is nothing to pay, so the cost label
    // and the level-up button are both hidden.
    const bool bCost = bBelow && !bRunning && !bGate;
    const int32_t nNeed =
        GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(&hero, nLevel, data.m_nCurSelSkillID, false, 0, 0);
    SetLabel(Widget(W::Label_SkillConsume), IntToString(nNeed), lExp < nNeed ? hero_cells::NeedColor(false) : White());
    widget::SetActive(Widget(W::Label_SkillConsume), bCost);
    const bool bCanLevelUp = hero.IsCanLevelUpSkill(data.m_nCurSelSkillID, false, true);
    if (const auto button = Widget(W::Button_SkillLevelUp)) {
        // With bCost set but the level-up not possible, the button stays visible and greyed out,
        // without the alert mark.
        Enable(button, bCanLevelUp);
        widget::SetActive(button, bCost);
        UICommon::ShowAlert(button.get(), bCanLevelUp);
    }
    // During a TuPo at a gate level the button remains in view but cannot be pressed, and the time
    // label and the speed-up button appear beside it.
    widget::SetActive(Widget(W::Button_TuPo), bBelow && bGate);
    Enable(Widget(W::Button_TuPo), !bRunning);
    widget::SetActive(Widget(W::Label_TuPoTime), bRunning);
    widget::SetActive(Widget(W::Button_TuPoSpeed), bRunning);
    RefreshSkillPro(skill, &hero);
    if (bReset) UICommon::SetScrollViewInitPos(Widget(W::Label_SkillDesc).get(), true);
}

// Detail area of a custom skill. The hero's CCharSkill gives level and maximum, CCustomSkill gives
// name, quality, speed and type, so both must be found or the area is cleared.
void HeroDetailLogic::RefreshSelSkill_Custom(CHero& hero, bool bReset) {
    const HeroData& data = HeroData::GetInstance();
    CCharSkill* skill = hero.GetSkillByID(data.m_nCurSelSkillID);
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(data.m_nCurSelSkillID);
    if (!skill || !custom || !skill->bCustomSkill) {
        ClearSelSkillInfo();
        return;
    }
    const int32_t nLevel = skill->GetSkillLv();
    SetLabel(Widget(W::Label_SkillName), custom->strSkillName, hero_cells::QualityColor(custom->nQuality));
    SetLabel(Widget(W::Label_SkillLevel), FormatComposite("Lv{0}", {nLevel}));
    widget::SetActive(Widget(W::Label_SkillLevel), true);
    const bool bSpeed = data.m_eCurSelSkillType == eSkill_TypeScope::eType_WaiGong && custom->fSpeed > 0;
    SetLabel(Widget(W::Label_SkillSpeed), bSpeed ? SpeedText(custom->fSpeed) : std::string());
    widget::SetActive(Widget(W::Label_SkillSpeed), bSpeed);
    std::string strDesc;
    // Joins the parts with line breaks and passes over empty ones, so no blank lines arise: "A",
    // "" and "B" become two lines.
    const auto append = [&strDesc](const std::string& part) {
        if (part.empty()) return;
        if (!strDesc.empty()) strDesc += "\n";
        strDesc += part;
    };
    if (custom->nSkillType == 1) append(LogicCommon::GetSkillSpeProInfo_Custom(custom, nLevel, true));
    if (const CHeroTable* heroes = CHeroTable::Instance())
        append(heroes->GetHeroSpeSkillInfo_Custom(&custom->mapSpeHeroPro, true));
    append(GameHeroMgr::GetInstance().GetSkillKeZhiInfo(false, custom->lOnlyID, false, true, true, true, true));
    // nSkillIcon is the id of an ordinary skill. Besides lending its icon, that skill supplies the
    // description for custom skills whose type is not 1.
    if (custom->nSkillType != 1)
        if (const CSkillPair* shown = SkillRow(custom->nSkillIcon)) append(shown->m_strDesc);
    SetLabel(Widget(W::Label_SkillDesc), strDesc);
    const bool bRunning = hero.IsTuPo(data.m_nCurSelSkillID);
    // The gates end sooner than for ordinary skills: the last one is level 90, against 490 in
    // RefreshSelSkill.
    const bool bGate = nLevel >= 10 && nLevel <= 99 && nLevel % 10 == 0;
    const bool bBelow = skill->GetSkillLv() < skill->GetSkillMaxLv();
    // The custom skill's maximum line keeps the text the view gave it.
    widget::SetActive(Widget(W::Label_MaxLevel), !bBelow);
    const bool bCost = bBelow && !bRunning && !bGate;
    const int64_t lExp = TrainingExp();
    const int32_t nNeed = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx_Custom(&hero, nLevel, custom, 0, 0);
    // Shows need and stock together, such as 50/1200, where an ordinary skill shows the need
    // alone. The colour turns to "met" as soon as the stock equals the need.
    SetLabel(Widget(W::Label_SkillConsume), FormatComposite("{0}/{1}", {nNeed, FormatArg(lExp)}),
             hero_cells::NeedColor(lExp >= nNeed));
    widget::SetActive(Widget(W::Label_SkillConsume), bCost);
    if (const auto button = Widget(W::Button_SkillLevelUp)) {
        Enable(button, hero.IsCanLevelUpSkill(data.m_nCurSelSkillID, false, false));
        widget::SetActive(button, bCost);
    }
    widget::SetActive(Widget(W::Button_TuPo), bGate);
    Enable(Widget(W::Button_TuPo), !bRunning);
    // Switched off without a condition, because an ordinary skill shown before may have left the
    // time label and the speed-up button on.
    widget::SetActive(Widget(W::Label_TuPoTime), false);
    widget::SetActive(Widget(W::Button_TuPoSpeed), false);
    RefreshSkillPro(skill, &hero);
    if (bReset) UICommon::SetScrollViewInitPos(Widget(W::Label_SkillDesc).get(), true);
}

// Null for an index outside 0 to 3, which lets callers count past the last label and simply skip
// the result.
std::shared_ptr<platform::GameObject> HeroDetailLogic::GetCurSkillProByIndex(int32_t n) const {
    return n >= 0 && n < kProLines ? Widget(W::Label_CurProperty1, n, kProLines) : nullptr;
}

// Null for an index outside 0 to 9 or a cell that is not in the view; callers skip such a cell.
std::shared_ptr<platform::GameObject> HeroDetailLogic::GetTrickIconObj(int32_t n) const {
    return n >= 0 && n < kTrickCells ? Widget(W::TrickInfo1, n, kTrickCells) : nullptr;
}

// Ordinary and custom skills keep their property lists in different types. Each variant fetches
// its own list, and DrawSkillProLines does the drawing for both.
void HeroDetailLogic::RefreshSkillPro(const CCharSkill* pSkill, const CHero* pHero) {
    if (!pSkill || !pHero) return;
    if (pSkill->bCustomSkill) RefreshSkillPro_Custom(*pSkill, *pHero);
    else RefreshSkillPro_Normal(*pSkill, *pHero);
}

void HeroDetailLogic::RefreshSkillPro_Normal(const CCharSkill& skill, const CHero& hero) {
    const CSkillPair* row = SkillRow(skill.GetSkillID());
    // Leaves before anything is drawn, so the property lines stay as they were.
    if (!row) return;
    DrawSkillProLines(skill, hero, row->m_nID, row->m_lstAddPro, row->m_nQuality, row->m_fChengZhangMod);
}

void HeroDetailLogic::RefreshSkillPro_Custom(const CCharSkill& skill, const CHero& hero) {
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill.GetSkillID());
    if (!custom) return;
    DrawSkillProLines(skill, hero, custom->lOnlyID, custom->lstAddPro, custom->nQuality, custom->fChengZhangMod);
}

// Writes one label per property that still has a value above 0 after all bonuses, then hides the
// labels left over. lID is the row id or the custom skill's only id and serves to find the bonuses
// from tricks and special attributes.
void HeroDetailLogic::DrawSkillProLines(const CCharSkill& skill, const CHero& hero, int64_t lID,
                                        const std::vector<CSkillProInfo>& lstPro, int32_t nQuality, float fMod) {
    const auto tricks = hero.GetAddTrickProInfo(lID, true);
    const auto specials = hero.GetSpeAttrProInfo(lID, false, false);
    int32_t nLines = 0;
    for (const CSkillProInfo& pro : lstPro) {
        if (nLines >= kCountedLines) break;
        if (pro.m_nProValue <= 0) continue;
        const int32_t nValue =
            LogicCommon::GetExtraAddPro(&skill, pro.m_nProIndex, pro.m_nProValue, false, tricks ? &*tricks : nullptr,
                                        nullptr, nQuality, fMod, skill.GetSkillStar());
        // Tested again after the calculation: a property with a positive base value can still come
        // out at 0, and it must not take up a line.
        if (nValue <= 0) continue;
        // The counter moves on even if the label is missing, so the following properties keep
        // their places.
        const auto label = GetCurSkillProByIndex(nLines++);
        if (!label) continue;
        const int32_t* special = specials ? specials->Find(pro.m_nProIndex) : nullptr;
        // Attribute index 3 is therefore named by text 17.
        const std::string& strName = Text(pro.m_nProIndex + kAttrNameBase);
        // The special bonus is added as a second part in its own colour, like +120(+15), and only
        // from 1 upwards. [-] ends a colour begun by [rrggbb].
        SetLabel(label, special && *special >= 1
                            ? FormatComposite("[330E0E]{0} +{1}[-][009900](+{2})[-]", {strName, nValue, *special})
                            : FormatComposite("[330E0E]{0} +{1}[-]", {strName, nValue}));
        widget::SetActive(label, true);
    }
    // With two lines drawn this hides labels 2 and 3, which may still show the previous skill.
    // With four or five counted it does nothing.
    for (int32_t n = nLines; n < kProLines; ++n) widget::SetActive(GetCurSkillProByIndex(n), false);
    Reposition(Widget(W::Table_SkillDetail));
}

// Shows the trick area without a trick: cell 0 stays visible with the empty look, and the other
// cells are hidden.
void HeroDetailLogic::ClearTrick() {
    SetLabel(Widget(W::Label_TrickName), std::string());
    SetLabel(Widget(W::Label_TrickDesc), std::string());
    for (int32_t i = 0; i < kTrickCells; ++i) {
        const auto cell = GetTrickIconObj(i);
        if (!cell) continue;
        widget::SetActive(cell, i == 0);
        if (i == 0) HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(nullptr, false);
    }
    const auto grid = Widget(W::Grid_trick);
    // The grid is laid out first and its scroll view reset afterwards, so the start position fits
    // the cells that remain.
    Reposition(grid);
    UICommon::SetScrollViewInitPos(grid.get(), false);
    widget::SetActive(Widget(W::Button_TrickLevelUp), false);
}

// Draws name, description and cells of the tricks. The texts come from the trick selected in
// HeroData, the highlight and the level-up button from m_nSelIndex, so both must point at the same
// slot.
void HeroDetailLogic::RefreshTrick(CHero& hero, bool bReset) {
    if (!m_HeroDetailUI) return;
    HeroData& data = HeroData::GetInstance();
    // A custom skill has no tricks: the area keeps what it showed.
    if (data.m_nCurSelSkillID > 0 && GameCustomSkillMgr::GetInstance().IsCustomSkill(data.m_nCurSelSkillID)) return;
    CCharSkill* skill = hero.GetSkillByID(data.m_nCurSelSkillID);
    const CSkillTrick* selected = data.CurSelTrick();
    if (!skill || !selected) {
        ClearTrick();
        return;
    }
    const CTrickTable* tricks = CTrickTable::Instance();
    const CTrickPair* trickRow = tricks ? tricks->GetTrickPair(selected->GetTrickID()) : nullptr;
    if (trickRow)
        SetLabel(Widget(W::Label_TrickName), trickRow->m_strName, hero_cells::QualityColor(trickRow->m_nQuality));
    else SetLabel(Widget(W::Label_TrickName), std::string(), hero_cells::QualityColor(1));
    const auto desc = Widget(W::Label_TrickDesc);
    SetLabel(desc, LogicCommon::GetTrickProInfo(selected->GetTrickID(), selected->GetTrickLv(), true));
    if (bReset) UICommon::SetScrollViewInitPos(desc.get(), false);
    const CSkillPair* row = skill->GetSkillID() > 0 ? SkillRow(skill->GetSkillID()) : nullptr;
    // The skill's row limits how many cells are open: with a count of 3, cells 0 to 2 can be shown
    // and cells 3 to 9 are hidden. Without a row one cell is left.
    const int32_t nCount = row ? row->m_nTrickCount : 1;
    // Has to happen before the loop, which uses the index for the highlight, and before the limit
    // check at the end.
    if (bReset) m_nSelIndex = 0;
    for (int32_t i = 0; i < kTrickCells; ++i) {
        const auto cell = GetTrickIconObj(i);
        if (!cell) continue;
        const CSkillTrick* trick = skill->GetTrickData(i);
        if (!trick) {
            widget::SetActive(cell, false);
            continue;
        }
        widget::SetActive(cell, i < nCount);
        if (i < nCount)
            HeroDetailSkillInfoCtrl::Attach(*cell).UpdateTrickData(trick, i == m_nSelIndex && trick->GetTrickID() > 0);
    }
    const auto grid = Widget(W::Grid_trick);
    Reposition(grid);
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
    // The level-up button acts on the selected slot, so its limit is read
    // there.
    const CSkillTrick* target = skill->GetTrickData(m_nSelIndex);
    widget::SetActive(Widget(W::Button_TrickLevelUp),
                      selected->GetTrickID() > 0 && target && target->GetTrickLv() < kTrickLevelUpLimit);
}

// Selects a trick slot. A filled slot is redrawn, or reports that its trick is at the maximum
// level; an empty slot opens the window in which a trick is chosen for it.
void HeroDetailLogic::ClickSkillTrick(int32_t nIndex) {
    HeroData& data = HeroData::GetInstance();
    if (data.m_nCurSelSkillID < 1) return;
    const HeroData::HeroPtr hero = data.Hero();
    CCharSkill* skill = hero ? hero->GetSkillByID(data.m_nCurSelSkillID) : nullptr;
    if (!skill) return;
    // The index is kept here and in HeroData, and the two must be set together because
    // RefreshTrick reads both.
    m_nSelIndex = nIndex;
    data.CurSelTrick(nIndex);
    const CSkillTrick* trick = skill->GetTrickData(nIndex);
    if (trick && trick->GetTrickID() > 0) {
        const CTrickLvTable* levels = CTrickLvTable::Instance();
        // The argument must be false: with true RefreshTrick would set m_nSelIndex back to 0 and
        // undo this click.
        if (levels && trick->GetTrickLv() < levels->GetMaxTrickLv()) Refresh(false);
        else ShowTip(kMaxLevelText);
        return;
    }
    if (SkillTrickLogic* window = Window<SkillTrickLogic>()) window->ChangeTrick(data.m_nCurSelSkillID, nIndex);
    RefreshTrick(*hero, false);
}

// Plays the effect on the slot that shows the skill, and only if that skill is the selected one.
// The cell is found by the id InitSkillDataEx stored in it, so the slots must have been drawn
// before; without a match nothing happens.
void HeroDetailLogic::PlaySkillLvUpEffect(int64_t lSkillID) {
    if (lSkillID <= 0 || lSkillID != HeroData::GetInstance().m_nCurSelSkillID) return;
    for (const auto& weak : m_lstSkillObj) {
        const auto obj = weak.lock();
        const auto* cell = obj ? obj->GetComponent<HeroDetailSkillInfoCtrl>() : nullptr;
        if (!cell || cell->m_ustSkillID != lSkillID) continue;
        ShowSkillLvUpEff(true, cell->GetIconPos());
        return;
    }
}

void HeroDetailLogic::ShowSkillLvUpEff(bool bShow, const platform::Vector3& pos) {
    const auto effect = Widget(W::Sprite_SkillLvEff);
    if (!effect) return;
    // Moved before it is restarted, so the effect begins at the new slot.
    hero_cells::PlaceEffect(*effect, pos);
    hero_cells::RestartEffect(*effect, bShow);
}

// Points the trick selection in HeroData at the current index again, for example after the skill's
// trick data was replaced. It does nothing unless the hero still has the selected skill.
void HeroDetailLogic::MsgUpdateData() {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero || data.m_nCurSelSkillID < 1 || !hero->GetSkillByID(data.m_nCurSelSkillID)) return;
    data.CurSelTrick(m_nSelIndex);
}

void HeroDetailLogic::HideTuPoSpeed() { widget::SetActive(Widget(W::Button_TuPoSpeed), false); }

void HeroDetailLogic::Button_SkillHelpOnButtonClick() {
    const std::string& strInfo = Text(kSkillHelpDesc);
    // Without a help text no window is opened.
    if (strInfo.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(Text(kSkillHelpTitle), strInfo);
}

void HeroDetailLogic::Button_MySkillOnButtonClick() {
    if (HeroSkillLogic* skills = Window<HeroSkillLogic>())
        skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, true);
}

// Opens the learn window, or shows a tip if the hero has nothing to learn.
void HeroDetailLogic::Button_LearnNewSkillOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (GameHeroMgr::GetInstance().GetCanLearnSkill(hero.get()).empty()) {
        ShowTip(kNoCanLearnSkillTip);
        return;
    }
    // Mode and type are set before the window is made visible, so it can already read them when it
    // opens.
    LearnSkillData& learn = LearnSkillData::GetInstance();
    learn.m_eCurSkillOpeType = eOpeType_LearnSkill;
    learn.ResetLearnSkillType();
    if (HeroSkillLogic* skills = Window<HeroSkillLogic>())
        skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, false);
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_LearnSkill, true);
}

void HeroDetailLogic::Button_SkillLevelUpOnButtonClick() { HeroData::GetInstance().ReqLevelUpSkill(); }

// Asks the server to start a TuPo for the selected skill. A hero can have one running at a time,
// so one on another skill blocks this as well.
void HeroDetailLogic::Button_TuPoOnButtonClick() {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    if (hero->GetTuPoSkillID() > 0) {
        ShowTip(kTuPoingTip);
        return;
    }
    const int32_t nLevel = hero->GetSkillLevel(data.m_nCurSelSkillID);
    const int32_t nMax = hero->GetSkillMaxLevel(data.m_nCurSelSkillID);
    // Level 0 needs its own test because 0 % 10 is also 0. Level 20 with a maximum of 100 sends
    // the request; level 25, or 100 at that maximum, sends nothing.
    if (nLevel != 0 && nLevel % 10 == 0 && nLevel < nMax)
        HeroNet::Instance().ReqTuPoSkill(hero->OnlyID(), data.m_nCurSelSkillID);
}

void HeroDetailLogic::Button_TuPoSpeedOnButtonClick() {
    const HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    HeroTuPoSpeedLogic* speed = Window<HeroTuPoSpeedLogic>();
    if (speed && hero) speed->ShowTuPoSpeed(hero.get(), hero->GetSkillByID(data.m_nCurSelSkillID), true);
}

// Needs a selected trick; the window receives the slot index and not the trick itself.
void HeroDetailLogic::Button_TrickLevelUpOnButtonClick() {
    if (!HeroData::GetInstance().CurSelTrick()) return;
    if (SkillTrickLevelUpLogic* window = Window<SkillTrickLevelUpLogic>()) window->ShowTrickLvUp(m_nSelIndex);
}

// Opens the choice for slot 0 whichever trick is selected, while a click on an empty cell passes
// the index of that cell.
void HeroDetailLogic::Button_TrickChangeOnButtonClick() {
    if (SkillTrickLogic* window = Window<SkillTrickLogic>())
        window->ChangeTrick(HeroData::GetInstance().m_nCurSelSkillID, 0);
}

}  // namespace tolvane
