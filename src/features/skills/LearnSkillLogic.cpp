#include "features/skills/LearnSkillLogic.h"

#include <string>

#include "character/HeroInfo.h"
#include "core/CompositeFormat.h"
#include "features/exploration/GuideData.h"
#include "features/hero/HeroData.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/LearnSkillData.h"
#include "features/skills/LearnSkillNet.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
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

}  // namespace

void LearnSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) LearnSkillData::GetInstance().m_bIsNeedReset = true;
}

void LearnSkillLogic::ShowSelCustomSkill(int32_t nIndex) {
    LearnSkillData& data = LearnSkillData::GetInstance();
    data.m_eCurSkillOpeType = eOpeType_SelCustom;
    data.m_nSelCustomMatIndex = nIndex;
    if (!IsShow()) SetVisible(true);
}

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
        if (!row || custom->bCanReName) return;
        eType = custom->nSkillType;
    } else {
        row = SkillRow(sel->nSkillID);
        if (!row) return;
        eType = row->m_eSkillType;
    }
    const HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(static_cast<eSkill_Type>(eType));
    const int32_t nHave = list ? static_cast<int32_t>(list->size()) : 0;
    if (nHave >= hero->GetCurMaxSkillCount(eType)) {
        MessageTipsLogic::ShowTips(FormatComposite(Text(eEnumType_MaxLearnSkillCnt), {FormatArg(row->m_strSkillShow)}));
        return;
    }
    const int32_t nSlotted = hero->GetSelSkillChildType();
    if (eType == eSkill_TypeScope::eType_WaiGong && nSlotted >= 1 && nSlotted != sel->m_nSkillChildType) {
        MessageBoxLogic::Show(
            Text(eEnumType_WarmAlarm), Text(eEnumType_LearnSkillTypeWarmEx),
            [](bool bYes) {
                if (LearnSkillLogic* learn = Window<LearnSkillLogic>()) learn->LearnSkillCallBack(bYes);
            },
            eTypeYesNo);
        return;
    }
    LearnSkillCallBack(true);
}

void LearnSkillLogic::LearnSkillCallBack(bool bPressYes) {
    if (!bPressYes) return;
    const CCanLearnSkill* sel = LearnSkillData::GetInstance().SelLearnSkill();
    const GameHeroMgr::HeroPtr hero = SelectedHero();
    if (!sel || !hero) return;
    LearnSkillNet::Instance().ReqLearnSkill(hero->OnlyID(), sel->nSkillID);
    if (GuideData::GetInstance().IsGuiding()) Button_CloseOnButtonClick();
}

void LearnSkillLogic::Button_CloseOnButtonClick() {
    SetVisible(false);
    HeroSkillLogic* skills = Window<HeroSkillLogic>();
    if (skills && !skills->IsShow()) skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, true);
}

void LearnSkillLogic::TrySetSelCustomMatID() {
    const LearnSkillData& data = LearnSkillData::GetInstance();
    const int32_t nIndex = data.m_nSelCustomMatIndex;
    HeroData& heroes = HeroData::GetInstance();
    const HeroData::HeroPtr hero = heroes.Hero();
    if (nIndex < 0 || nIndex > 2 || !hero) return;
    const auto mat = data.SelCustomSkillMat();
    int64_t lMat = mat ? mat->nOnlyInt() : 0;
    const int64_t lSlot = heroes.GetCustomSkillOnlyID(nIndex);
    if (lMat == lSlot) {
        lMat = 0;
    } else if (lSlot < 1) {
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
    heroes.SetCustomSkillByIndex(nIndex, lMat);
    SetVisible(false);
}

}  // namespace tolvane
