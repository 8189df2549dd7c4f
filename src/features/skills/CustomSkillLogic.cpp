/*
 * Two paths lead to the same skill panel. A created skill is stored, the window hides while
 * UpdateUI counts out the effect time, and ShowCustom then presents it; a skill still to be named
 * comes in through ShowSkillReName. Both set m_lShowGetOnlyID, which RefreshGetSkill draws from
 * and the confirm button reads. A name that passes the local checks goes out as a request, and the
 * skill itself changes only when AckReName brings the answer.
 */
#include "features/skills/CustomSkillLogic.h"

#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/skills/CustomSkillNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

std::string Text(int32_t nID) {
    const CStringTable* texts = CStringTable::Instance();
    return texts ? texts->GetString(nID) : std::string();
}

}  // namespace

void CustomSkillLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_CustomSkillUI = std::make_unique<CustomSkillUI>(*m_RootObj);
    // A widget the window lacks is skipped, so the remaining buttons still get their handlers.
    const auto wire = [this](const char* name, std::function<void()> action) {
        const auto obj = m_CustomSkillUI->Get(name);
        if (!obj) return;
        RegisterButton(
            *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    wire("Button_Rename", [] {});
    // The button has an empty action and stays hidden; a name is confirmed through Button_Yes.
    if (const auto rename = m_CustomSkillUI->Get("Button_Rename")) rename->SetActive(false);
    wire("Button_Yes", [this] { Button_YesOnButtonClick(); });
}

void CustomSkillLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    // Frame times add up until the total is reached: with frames of 0.5 s, the sixth brings 3.0
    // and calls ShowCustom, which clears the flag so that the skill is presented once.
    if (m_bNeedShowCustom) {
        m_fCustomEffTime += fDTime;
        if (m_fCustomEffTime >= kCustomEffTotalTime) ShowCustom();
    }
    if (m_bIsShowReName && !IsShow()) ShowSkillReName(m_lShowGetOnlyID);
}

void CustomSkillLogic::ShowSkillReName(int64_t lOnlyID) {
    if (!IsShow()) SetVisible(true);
    m_bIsShowReName = true;
    m_lShowGetOnlyID = lOnlyID;
    RefreshGetSkill();
}

void CustomSkillLogic::AckCustomSkill(const S_CustomSkill& record) {
    // Copied into the member first, so the pointer handed to the manager refers to this window's
    // own copy and not to the caller's record.
    m_pCustomData = record;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(&*m_pCustomData);
    // The creation effect plays first; the skill is presented when it ends.
    if (IsShow()) SetVisible(false);
    m_fCustomEffTime = 0;
    m_bNeedShowCustom = true;
}

void CustomSkillLogic::ShowCustom() {
    m_bNeedShowCustom = false;
    if (!IsShow()) SetVisible(true);
    HeroData& heroes = HeroData::GetInstance();
    // Sets the entries 0 to 2 in HeroData back to zero now that the skill exists.
    for (int32_t i = 0; i < 3; ++i) heroes.SetCustomSkillByIndex(i, 0);
    m_lShowGetOnlyID = m_pCustomData ? m_pCustomData->lOnlyID : -1;
    RefreshGetSkill();
}

void CustomSkillLogic::RefreshGetSkill() {
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    const CCustomSkill* custom = customs.GetCustomSkill(m_lShowGetOnlyID);
    const auto frame = m_CustomSkillUI ? m_CustomSkillUI->Get("ItemInfo") : nullptr;
    // Each early return here comes before ShowTipsSkill(true), so a missing skill, frame or item
    // leaves the panel as it was.
    if (!custom || !frame) return;
    CMainRole* role = GameMain::MainRole();
    std::shared_ptr<CCharItem> item;
    if (role && role->GetBag()) item = role->GetBag()->GetItemByOnlyeID(m_lShowGetOnlyID);
    // The second bag is searched only when the first does not hold the item.
    if (!item && role && role->GetCangkuBag()) item = role->GetCangkuBag()->GetItemByOnlyeID(m_lShowGetOnlyID);
    if (!item) return;
    UICommon::SetItemBaseIcon(frame.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, false, true,
                              false, false, false);
    const CustomSkillUI& ui = *m_CustomSkillUI;
    if (auto* desc = ui.Get<platform::UILabel>("Item_Dec"))
        desc->text = customs.GetCustomSkillDesc(m_lShowGetOnlyID, "[323325]", true);
    std::string info;
    // Only skills of type 1 get this line. A title "T" with effect "E" becomes "[6B4C30]TE[-]" and
    // a line break, the closing tag ending the colour.
    if (custom->nSkillType == 1) {
        const std::string effect = LogicCommon::GetSkillSpeProInfo_Custom(custom, 1, true);
        if (!effect.empty())
            info += FormatComposite("{0}{1}{2}[-]", {FormatArg("[6B4C30]"), FormatArg(Text(eEnumType_SkillEffectTitle)),
                                                     FormatArg(effect)}) +
                    "\n";
    }
    if (const CHeroTable* heroes = CHeroTable::Instance()) {
        const std::string bonus = heroes->GetHeroSpeSkillInfo_Custom(&custom->mapSpeHeroPro, false);
        // The break is added together with the text, so an empty bonus leaves no blank line.
        if (!bonus.empty()) info += bonus + "\n";
    }
    const GameHeroMgr& roster = GameHeroMgr::GetInstance();
    const std::string keZhi = roster.GetSkillKeZhiInfo(false, m_lShowGetOnlyID, false, true, true, true, true);
    info += keZhi;
    info += roster.GetSkillAddProInfo(m_lShowGetOnlyID, true, 0, 0, false, false);
    // With adventures open the custom tricks' part follows the counter text
    // on a line of its own; the tricks of a custom skill add no text of
    // their own, so only the line break shows.
    if (role && role->IsOpenAdventure() && !keZhi.empty()) info += "\n";
    if (auto* label = ui.Get<platform::UILabel>("Label_ProInfo")) label->text = info;
    ShowTipsSkill(true);
}

void CustomSkillLogic::ShowTipsSkill(bool bShow) {
    if (const auto panel = m_CustomSkillUI ? m_CustomSkillUI->Get("ackCustomSkill") : nullptr) panel->SetActive(bShow);
}

void CustomSkillLogic::Button_YesOnButtonClick() {
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_lShowGetOnlyID);
    if (!custom) return;
    // A skill that can't be renamed closes the panel, while the name checks below leave it open
    // for another try.
    if (!custom->bCanReName) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NotReName2));
        ShowTipsSkill(false);
        return;
    }
    const auto* input = m_CustomSkillUI ? m_CustomSkillUI->Get<platform::UIInput>("NewSkillName") : nullptr;
    const std::string name = input ? input->value : std::string();
    // A missing input field counts as an empty name and gets the same tip.
    if (name.empty() || !LogicCommon::CheckStringInLow(name)) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NotReName));
        return;
    }
    if (LogicCommon::CheckSameSkillName(name)) {
        MessageTipsLogic::ShowTips(Text(eEnumType_NotReName1));
        return;
    }
    CustomSkillNet::Instance().ReqReName(m_lShowGetOnlyID, name);
}

void CustomSkillLogic::AckReName(int64_t lOnlyID, const std::string& strName) {
    ShowTipsSkill(false);
    // Cleared before the skill is looked up, so UpdateUI stops reopening the window even if the
    // skill is no longer found.
    m_bIsShowReName = false;
    m_lShowGetOnlyID = -1;
    if (CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID)) {
        custom->strSkillName = strName;
        // From here on a further confirm for this skill ends at the first check of
        // Button_YesOnButtonClick.
        custom->bCanReName = false;
        if (auto* input = m_CustomSkillUI ? m_CustomSkillUI->Get<platform::UIInput>("NewSkillName") : nullptr)
            input->value.clear();
    }
}

}  // namespace tolvane
