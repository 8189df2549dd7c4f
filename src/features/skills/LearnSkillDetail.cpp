// The learn window's detail panel: the selected candidate or material with
// its texts, the numbered requirement lines and the learn button's state.
#include <string>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/LearnSkillLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"

namespace tolvane {

namespace {

// Base attribute 1 is kept in hundredths.
constexpr float kRatePer100 = 100.0f;

// Yields an empty string while there is no string table, so the result can be formatted or
// assigned without a check.
std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

// Takes a skill table id: the value is narrowed to 32 bits, so a custom skill is looked up by its
// nSkillIcon and not by its own id. The row is borrowed from the table and may be null, which
// every caller here tests.
const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lID)) : nullptr;
}

// Gives the opening colour tag that the study formats take as {0}. The coloured piece closes it
// with [-], as the format for the later prerequisites shows.
std::string MetColor(bool bMet) {
    return CColor_Configure::Instance().getColorString(bMet ? CC_Meet_Color : CC_NotMeet_Color);
}

// The numbered lines of a study text: each takes the next number.
class StudyLines {
public:
    // A line whose number is taken now; its text may stay empty.
    int32_t Next() { return ++m_nNumber; }
    // An empty line adds neither text nor a line break, so it leaves no blank row; a number
    // already taken for it stays used.
    void Add(const std::string& line) {
        if (line.empty()) return;
        if (!m_strText.empty()) m_strText += "\n";
        m_strText += line;
    }
    // The argument order is a contract with the string table: {0} is the colour, {1} the number
    // and {2} the value. Next() runs once per call, so one call uses exactly one number.
    void Line(bool bMet, int32_t nTextID, const FormatArg& a) {
        Add(FormatComposite(Text(nTextID), {FormatArg(MetColor(bMet)), FormatArg(Next()), a}));
    }
    // The same contract with {3} added, used for a name followed by the amount needed.
    void Line(bool bMet, int32_t nTextID, const FormatArg& a, const FormatArg& b) {
        Add(FormatComposite(Text(nTextID), {FormatArg(MetColor(bMet)), FormatArg(Next()), a, b}));
    }
    // When nothing was added, a text of its own takes the place of the list.
    std::string Result() const { return m_strText.empty() ? Text(eEnumType_Bulid_None) : m_strText; }

private:
    // The last number handed out; the first line therefore gets 1.
    int32_t m_nNumber = 0;
    // The lines so far, joined by line breaks and without a trailing one.
    std::string m_strText;
};

void AddExpLine(StudyLines& lines, int32_t nCost) {
    if (nCost < 1) return;
    const CMainRole* role = GameMain::MainRole();
    lines.Line(role && role->GetLiLianExp() >= nCost, eEnumType_SkillNeedExp, FormatArg(nCost));
}

// The prerequisite line: the first entry in the full format, later ones
// appended with a separator; entries without a row print nothing, yet the
// line keeps its number.
void AddPreSkillLine(StudyLines& lines, const std::vector<int32_t>& lstNeed, const CHero* pHero) {
    // Leaves before a number is taken, so a skill without prerequisites makes no gap in the
    // numbering.
    if (lstNeed.empty()) return;
    // One number serves the whole list. If skills 101 and 102 are needed as the third requirement,
    // 101 is printed in the full format with number 3 and 102 follows on the same line without a
    // number.
    const int32_t nNumber = lines.Next();
    std::string line;
    for (size_t i = 0; i < lstNeed.size(); ++i) {
        const int32_t nID = lstNeed[i];
        const CSkillPair* row = nID > 0 ? SkillRow(nID) : nullptr;
        if (!row) continue;
        // Each name is coloured by itself, so one line can mix prerequisites that are met with
        // ones that are not.
        const std::string color = MetColor(pHero && pHero->HaveThisSkill(nID));
        if (i == 0)
            line += FormatComposite(Text(eEnumType_SkillNeedPreSkill),
                                    {FormatArg(color), FormatArg(nNumber), FormatArg(row->GetSkillName())});
        else line += FormatComposite("、{0}【{1}】[-]", {FormatArg(color), FormatArg(row->GetSkillName())});
    }
    lines.Add(line);
}

// The main hero's sex is kept by the main role, that of other heroes by their table row. Missing
// data counts as 0, the value the sex requirement prints as eEnumType_Male.
int32_t HeroSex(const CHero& hero) {
    if (hero.IsMainHero()) {
        const CMainRole* role = GameMain::MainRole();
        return role ? role->Sex() : 0;
    }
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(hero.ID()) : nullptr;
    return row ? row->m_nSex : 0;
}

// A part the layout does not have is skipped, so the rest of the panel still refreshes.
void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

void SetLabel(const LearnSkillUI& ui, const char* name, const std::string& text) {
    if (auto* label = ui.Get<platform::UILabel>(name)) label->text = text;
}

// Has to run after the texts and active states are set, because the table's layout depends on
// them.
void RepositionTable(const LearnSkillUI& ui) {
    if (auto* table = ui.Get<platform::UITable>("Table_StudyInfo")) table->Reposition();
}

// Changes only whether the button reacts; RefreshBtn decides whether it is shown at all.
void EnableLearn(const LearnSkillUI& ui, bool bEnable) {
    if (auto* button = ui.Get<platform::UIButton>("Button_Learn")) button->isEnabled = bEnable;
}

// Looked up anew on each call, so the panel follows the unit selected in the hero windows. The
// result may be null.
GameHeroMgr::HeroPtr SelectedHero() {
    return GameHeroMgr::GetInstance().FindHero(HeroData::GetInstance().SelOnlyID(), false);
}

}  // namespace

std::string LearnSkillLogic::GetSkillStudyInfo(const CSkillPair* pSkillPair, const CHero* pHero) {
    if (!pSkillPair || !pHero) return {};
    const CSkillPair& row = *pSkillPair;
    auto* hero = const_cast<CHero*>(pHero);  // the fight values are read, not changed
    const CMainRole* role = GameMain::MainRole();
    StudyLines lines;
    AddExpLine(lines, GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(pHero, 0, row.m_nID, false, 0, 0));
    // Only -1 means no limit. 0 is a real requirement here, so the "above 0" test of the other
    // fields would drop it.
    if (row.m_nNeedSex != -1)
        lines.Line(HeroSex(*pHero) == row.m_nNeedSex, eEnumType_SkillNeedSex,
                   FormatArg(Text(row.m_nNeedSex == 1 ? eEnumType_Female : eEnumType_Male)));
    // Prestige is read from the main role, not from the hero who is to learn the skill.
    if (row.m_nNeedPrestige > 0)
        lines.Line(role && role->GetPrestige() >= row.m_nNeedPrestige, eEnumType_SkillNeedPrestige,
                   FormatArg(row.m_nNeedPrestige));
    // Maps an attribute to the amount needed. The name's text id is the attribute number plus 14,
    // so attribute 3 reads text 17; the texts have to stay in the order of the enum.
    for (const auto& [k, v] : row.m_dicStudyNeedPro2) {
        if (v < 1) continue;
        lines.Line(hero->GetAttribute(static_cast<enumFightingLV2>(k)) >= v, eEnumType_SkillNeedPro,
                   FormatArg(Text(k + 14)), FormatArg(v));
    }
    // Base attributes take their names from text 183 onwards: attribute 1 reads text 184.
    for (const auto& [k, v] : row.m_dicStudyNeedPro1) {
        if (v < 1) continue;
        // Only the printed amount is scaled. A need of 250 for attribute 1 prints as 2.5, while
        // the check below compares the stored 250 with the hero's stored value.
        const float fShown = k == 1 ? static_cast<float>(v) / kRatePer100 : static_cast<float>(v);
        const bool bMet = pHero->GetBaseAttribute(static_cast<enumFightingLV1>(k)) >= v;
        // Formatted here and not through Line(), because an ending may have to be appended before
        // the line is added.
        const std::string line = FormatComposite(
            Text(eEnumType_SkillNeedPro),
            {FormatArg(MetColor(bMet)), FormatArg(lines.Next()), FormatArg(Text(k + 183)), FormatArg(fShown)});
        lines.Add(k == 1 ? line : line + Text(eEnumType_SkillNeedProTis));
    }
    AddPreSkillLine(lines, row.m_lstLearnNeedSkill, pHero);
    if (row.m_nNeedXiuWei > 0) {
        // The hero's value is kept by numeric child type while the row names the type as a string,
        // hence the conversion. m_strChildShow is only the printed name.
        const int32_t nChild = CSkillTable::GetChildType(row.m_strChildType);
        lines.Line(pHero->GetHeroInfo().GetXiuWeiValue(nChild) >= row.m_nNeedXiuWei, eEnumType_LearnNeedXiuWei,
                   FormatArg(row.m_strChildShow), FormatArg(row.m_nNeedXiuWei));
    }
    return lines.Result();
}

// The shorter list for a custom skill: experience, prerequisites and XiuWei, numbered by the same
// rules. The XiuWei needed is one setting shared by all custom skills and not a field of the
// skill; a value of 0 or less drops the line.
std::string LearnSkillLogic::GetSkillStudyInfo_Custom(const CCustomSkill* pSkill, const CHero* pHero) {
    if (!pSkill || !pHero) return {};
    StudyLines lines;
    AddExpLine(lines, GameHeroMgr::GetInstance().GetLevelUpNeedExpEx_Custom(pHero, 0, pSkill, 0, 0));
    AddPreSkillLine(lines, pSkill->vecLearnNeedSkillID, pHero);
    const int32_t nNeed = CommonXML::Instance().m_nCustomLearnXiuWei;
    if (nNeed > 0) {
        // The child type is already a number here, so the table is needed only for its printed
        // name. Without the table the line remains, with an empty name.
        const CSkillTable* table = CSkillTable::Instance();
        lines.Line(pHero->GetHeroInfo().GetXiuWeiValue(pSkill->nChildType) >= nNeed, eEnumType_LearnNeedXiuWei,
                   FormatArg(table ? table->GetChildTypeShow(pSkill->nChildType) : std::string()), FormatArg(nNeed));
    }
    return lines.Result();
}

// Shows the selected candidate, so any rebuild of the candidates has to come first. The id tells
// the two kinds apart: a custom skill is looked up in GameCustomSkillMgr, any other in the skill
// table. With nothing selected the panel is emptied, so it does not keep the texts of the skill
// shown before.
void LearnSkillLogic::RefreshSkillDetail() {
    const CCanLearnSkill* sel = LearnSkillData::GetInstance().SelLearnSkill();
    if (!sel) {
        ClearSkillDetail();
        return;
    }
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(sel->nSkillID))
        RefreshSkillDetail_Custom(sel->nSkillID, sel->bCanLearnSkill, sel->m_nSkillChildType);
    else RefreshSkillDetail_Normal(sel->nSkillID, sel->m_nSkillChildType);
}

// Shows the selected material. A custom book is identified by its nOnlyInt(), while a normal
// book's item id serves as its skill id. The slot button is titled afterwards, by what pressing it
// will do.
void LearnSkillLogic::RefreshSelCustomSkillDetail() {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const auto mat = data.SelCustomSkillMat();
    if (!mat) {
        ClearSkillDetail();
        return;
    }
    // Child type 0: the material mode never warns of the type.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(mat->nOnlyInt()))
        RefreshSkillDetail_Custom(mat->nOnlyInt(), false, 0);
    else RefreshSkillDetail_Normal(mat->GetItemID(), 0);
    if (!m_LearnSkillUI) return;
    // RefreshBtn shows this button in the material mode and has to run earlier in the same
    // refresh; while the button is hidden the title is left alone.
    const auto button = m_LearnSkillUI->Get("Button_CustomSkill");
    if (!button || !button->activeSelf()) return;
    const int64_t lSlot = HeroData::GetInstance().GetCustomSkillOnlyID(data.m_nSelCustomMatIndex);
    // Mirrors the cases of TrySetSelCustomMatID. With material 70 selected, a slot holding 70
    // offers to take it out, an empty slot offers to add it, and a slot holding 55 offers to
    // replace it.
    const int32_t nTitle = lSlot == mat->nOnlyInt() ? eEnumType_HaveSpeMatCloseBtn
                           : lSlot < 1              ? eEnumType_AddBtn
                                                    : eEnumType_HaveSpeMatOKBtn;
    SetLabel(*m_LearnSkillUI, "Label_CustomTitle", Text(nTitle));
}

void LearnSkillLogic::ClearSkillDetail() {
    if (!m_LearnSkillUI) return;
    const LearnSkillUI& ui = *m_LearnSkillUI;
    // These three are blanked and stay active, because the refresh methods set their text but
    // never activate them. The four labels below can be hidden, as both refresh methods set their
    // active state each time.
    for (const char* name : {"Label_SkillName", "Label_SkillPro1", "Label_StudyInfo"}) SetLabel(ui, name, "");
    for (const char* name : {"Label_SkillSpeed", "Label_Form", "Label_SkillJiaCheng", "Label_SkillTypeWarm"})
        SetActive(ui.Get(name), false);
    RepositionTable(ui);
    EnableLearn(ui, false);
}

// Fills the panel from the skill's table row. The part that depends on the hero comes last, so the
// skill's own texts are filled in even when no hero is selected.
void LearnSkillLogic::RefreshSkillDetail_Normal(int64_t nSkillID, int32_t nChildType) {
    const CSkillPair* row = SkillRow(nSkillID);
    if (!row || !m_LearnSkillUI) return;
    const LearnSkillUI& ui = *m_LearnSkillUI;
    const CColor_Configure& colors = CColor_Configure::Instance();
    // The quality is an offset into consecutive colour entries: quality 3 reads the entry three
    // after CC_CHATCHN_HYPER_QUALITY_0. Those entries have to stay adjacent and in order of
    // quality.
    SetLabel(ui, "Label_SkillName",
             FormatComposite("{0}{1}[-]", {FormatArg(colors.getColorString(static_cast<ColorConfigure>(
                                               CC_CHATCHN_HYPER_QUALITY_0 + row->m_nQuality))),
                                           FormatArg(row->GetSkillName())}));
    const bool bOuter = row->m_eSkillType == eSkill_TypeScope::eType_WaiGong;
    // Speed is shown only for a WaiGong skill with a speed above 0, always with one decimal: a
    // speed of 2 reads "2.0".
    const bool bSpeed = bOuter && row->m_fSpeed > 0;
    if (bSpeed) SetLabel(ui, "Label_SkillSpeed", FormatComposite("{0:F1}", {FormatArg(row->m_fSpeed)}));
    SetActive(ui.Get("Label_SkillSpeed"), bSpeed);
    if (bOuter) SetLabel(ui, "Label_Form", LogicCommon::GetSkillSpeProInfo(row, 1, true));
    SetActive(ui.Get("Label_Form"), bOuter);
    CMainRole* role = GameMain::MainRole();
    // The property text is requested by item instance, so the skill's book is first looked up in
    // the main bag. The skill id is used as the book's item id.
    const CPack* bag = role ? role->GetBag() : nullptr;
    if (const auto item = bag ? bag->GetItemByItemID(static_cast<int32_t>(nSkillID)) : nullptr)
        SetLabel(ui, "Label_SkillPro1",
                 GameHeroMgr::GetInstance().GetSkillAddProInfo(item->nOnlyInt(), false, 4, 0, true, true));
    // Two independent texts share this label. The line break goes in only when both have content,
    // and the label hides when both are empty.
    std::string strJiaCheng;
    if (const CHeroTable* heroes = CHeroTable::Instance())
        strJiaCheng = heroes->GetHeroSpeSkillInfo(static_cast<int32_t>(nSkillID), true, false);
    const std::string strKeZhi =
        GameHeroMgr::GetInstance().GetSkillKeZhiInfo(false, nSkillID, false, false, true, true, true);
    if (!strJiaCheng.empty() && !strKeZhi.empty()) strJiaCheng += "\n";
    strJiaCheng += strKeZhi;
    SetLabel(ui, "Label_SkillJiaCheng", strJiaCheng);
    SetActive(ui.Get("Label_SkillJiaCheng"), !strJiaCheng.empty());
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    if (!hero) return;
    SetLabel(ui, "Label_StudyInfo", GetSkillStudyInfo(row, hero.get()));
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* heroRow = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    SetLabel(ui, "Label_SkillTypeWarm", Text(eEnumType_LearnSkillTypeWarm));
    // Warns when a WaiGong skill's child type differs from the first expert type in the hero's
    // table row. Type 2 for a hero whose expert type is 3 warns; type 2 for expert type 2 does
    // not.
    SetActive(ui.Get("Label_SkillTypeWarm"),
              heroRow && nChildType != 0 && bOuter && nChildType != heroRow->GetExpertSkillByIndex(0));
    RepositionTable(ui);
    // The button follows the hero's own check and not the colours of the requirement lines, so a
    // new requirement has to be added in both places.
    EnableLearn(ui, hero->IsCanLearnSkill(nSkillID, false));
}

// Fills the same panel from a custom skill. Its nSkillIcon has to name a row of the skill table,
// otherwise the panel is not touched. Whether it can be learnt is asked of the hero again at the
// end.
void LearnSkillLogic::RefreshSkillDetail_Custom(int64_t lOnlyID, bool bCanLearnSkill, int32_t nChildType) {
    (void)bCanLearnSkill;
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    if (!custom || !SkillRow(custom->nSkillIcon) || !m_LearnSkillUI) return;
    const LearnSkillUI& ui = *m_LearnSkillUI;
    const CColor_Configure& colors = CColor_Configure::Instance();
    SetLabel(ui, "Label_SkillName",
             FormatComposite("{0}{1}[-]", {FormatArg(colors.getColorString(static_cast<ColorConfigure>(
                                               CC_CHATCHN_HYPER_QUALITY_0 + custom->nQuality))),
                                           FormatArg(custom->strSkillName)}));
    // Unlike a normal skill, a custom one shows its speed whatever its type or value.
    SetLabel(ui, "Label_SkillSpeed", FormatComposite("{0:F1}", {FormatArg(custom->fSpeed)}));
    SetActive(ui.Get("Label_SkillSpeed"), true);
    // The form text comes from the single item that stands for all custom skills, so it is the
    // same for each of them.
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* form = items ? items->GetItemPair(CommonXML::Instance().m_nCustomItemID) : nullptr;
    if (form) SetLabel(ui, "Label_Form", form->m_strShow);
    SetActive(ui.Get("Label_Form"), form != nullptr);
    SetLabel(ui, "Label_SkillPro1", GameHeroMgr::GetInstance().GetSkillAddProInfo(lOnlyID, false, 4, 0, true, false));
    // Hidden explicitly, because a normal skill shown before may have left it visible.
    SetActive(ui.Get("Label_SkillJiaCheng"), false);
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    if (!hero) return;
    SetLabel(ui, "Label_StudyInfo", GetSkillStudyInfo_Custom(custom, hero.get()));
    SetLabel(ui, "Label_SkillTypeWarm", Text(eEnumType_LearnSkillTypeWarm));
    // Compares with the hero's GetSelSkillChildType(), the value LearnSkill() also checks before
    // it asks for confirmation. The normal detail uses the expert type of the hero table instead.
    SetActive(ui.Get("Label_SkillTypeWarm"), nChildType != 0 && custom->nSkillType == eSkill_TypeScope::eType_WaiGong &&
                                                 nChildType != hero->GetSelSkillChildType());
    RepositionTable(ui);
    EnableLearn(ui, hero->IsCanLearnCustomSkill(hero.get(), lOnlyID, false));
}

}  // namespace tolvane
