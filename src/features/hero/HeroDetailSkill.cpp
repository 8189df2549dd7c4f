#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroNet.h"
#include "features/skills/HeroSkillLogic.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "ui/HelpLogic.h"
#include "world/Window.h"

namespace tolvane {

using namespace common_net;

namespace {

constexpr int32_t kTuPoingTip = 386;
constexpr int32_t kSkillHelpTitle = 1030;
constexpr int32_t kSkillHelpDesc = 1031;
constexpr int32_t kNotSetSkillTip = 1304;
constexpr int32_t kLockLevelInfoTip = 1371;

}  // namespace

void HeroDetailLogic::ClickSkillIcon(int32_t nSlot, int32_t eType) {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    if ((nSlot == 1 || nSlot == 2) && !hero->IsUnLockSkillIndex(nSlot)) {
        ShowTip(FormatComposite(Text(kLockLevelInfoTip), {CommonXML::Instance().GetSkillOpenLv(nSlot)}));
        return;
    }
    const int64_t lSkillID = hero->GetSelSkill(nSlot);
    if (lSkillID < 1) {
        ShowTip(kNotSetSkillTip);
        return;
    }
    data.m_nCurSelSkillID = lSkillID;
    data.m_eCurSelSkillType = eType;
    data.UpdateSelSkillTrick(hero.get());
    Refresh(true);
}

void HeroDetailLogic::Button_SkillHelpOnButtonClick() {
    const std::string& strInfo = Text(kSkillHelpDesc);
    if (strInfo.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(Text(kSkillHelpTitle), strInfo);
}

void HeroDetailLogic::Button_MySkillOnButtonClick() {
    if (HeroSkillLogic* skills = Window<HeroSkillLogic>())
        skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, true);
}

void HeroDetailLogic::Button_SkillLevelUpOnButtonClick() { HeroData::GetInstance().ReqLevelUpSkill(); }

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
    if (nLevel != 0 && nLevel % 10 == 0 && nLevel < nMax)
        HeroNet::Instance().ReqTuPoSkill(hero->OnlyID(), data.m_nCurSelSkillID);
}

}  // namespace tolvane
