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
#include "ui/UIMessageManager.h"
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
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* learn = dynamic_cast<LearnSkillLogic*>(&logic)) learn->Refresh();
    });
    if (!m_RootObj) return;
    m_LearnSkillUI = std::make_unique<LearnSkillUI>(*m_RootObj);
    UIMessageManager& events = UIMessageManager::GetInstance();
    const auto wire = [this, &events](const char* name, std::function<void()> action) {
        const auto obj = m_LearnSkillUI->Get(name);
        if (!obj) return;
        RegisterEventClick(*obj);
        events.AddClickNotify(*obj, [action = std::move(action)](platform::GameObject&) { action(); });
        events.AddPressNotify(*obj, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_Learn", [this] { LearnSkill(); });
    wire("Button_CustomSkill", [this] { TrySetSelCustomMatID(); });
    for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k)
        wire(kKindToggles[k], [this, k] { OnKindToggled(static_cast<LearnSkillData::eKind>(k)); });
}

void LearnSkillLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    LearnSkillData::GetInstance().m_bIsNeedReset = true;
    Refresh();
}

void LearnSkillLogic::Refresh() {
    RefreshBtn();
    LearnSkillData& data = LearnSkillData::GetInstance();
    if (data.m_eCurSkillOpeType == eOpeType_LearnSkill) {
        RefreshSelBtn();
        if (data.m_bIsNeedReset) data.UpdateCanLearnSkill();
    } else if (data.m_eCurSkillOpeType == eOpeType_SelCustom) {
        RefreshSelCustomBtn();
        if (data.m_bIsNeedReset) data.UpdateCanSelSkillMat();
    }
}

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

void LearnSkillLogic::ShowToggles(const LearnSkillData::Ticks& ticks) {
    if (!m_LearnSkillUI) return;
    for (int32_t k = 0; k < LearnSkillData::eKindCount; ++k)
        if (auto* toggle = m_LearnSkillUI->Get<platform::UIToggle>(kKindToggles[k]))
            toggle->Set(ticks[static_cast<size_t>(k)], false);
}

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
    ShowToggles(data.CustomTicks());
}

void LearnSkillLogic::OnKindToggled(LearnSkillData::eKind eType) {
    LearnSkillData& data = LearnSkillData::GetInstance();
    const bool bLearn = data.m_eCurSkillOpeType == eOpeType_LearnSkill;
    const bool bTaken =
        bLearn ? data.SetSelect(eType, !data.IsSel(eType)) : data.SetSelectCustom(eType, !data.IsSelCustom(eType));
    if (!bTaken) {
        if (bLearn) RefreshSelBtn();
        else RefreshSelCustomBtn();
        return;
    }
    data.m_bIsNeedReset = true;
    Refresh();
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
