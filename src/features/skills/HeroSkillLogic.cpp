#include "features/skills/HeroSkillLogic.h"

#include "character/HeroInfo.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/skills/LearnSkillData.h"
#include "messages/eSelSkillType.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

void SetActive(const std::shared_ptr<platform::GameObject>& obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

int32_t CountOfType(const CHero& hero, eSkill_Type eType) {
    const HeroInfo::SkillList* list = hero.GetHeroInfo().GetSkillLstByType(eType);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

}  // namespace

void HeroSkillLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        if (auto* skills = dynamic_cast<HeroSkillLogic*>(&logic)) skills->Refresh(false);
    });
    if (!m_RootObj) return;
    m_HeroSkillUI = std::make_unique<HeroSkillUI>(*m_RootObj);
    UIMessageManager& events = UIMessageManager::GetInstance();
    const auto wire = [this, &events](const char* name, std::function<void()> action) {
        const auto obj = m_HeroSkillUI->Get(name);
        if (!obj) return;
        RegisterEventClick(*obj);
        events.AddClickNotify(*obj, [action = std::move(action)](platform::GameObject&) { action(); });
        events.AddPressNotify(*obj, [this](platform::GameObject& o, bool bDown) { OnBtnPress(o, bDown); });
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_LearnNewSkill", [this] { Button_LearnNewSkillOnButtonClick(); });
    wire("Button_WaiGong", [this] { SetShowType(eSkill_TypeScope::eType_WaiGong); });
    wire("Button_QingGong", [this] { SetShowType(eSkill_TypeScope::eType_ShenFa); });
    wire("Button_NeiGong", [this] { SetShowType(eSkill_TypeScope::eType_XinFa); });
}

void HeroSkillLogic::Refresh(bool bReset) {
    (void)bReset;
    if (!HeroData::GetInstance().Hero()) return;
    RefreshBtnOther();
}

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
    const bool bFull = m_eShowType == eSkill_TypeScope::eType_WaiGong ? hero->GetWaiGongSelSkillCount() > 2
                                                                      : hero->GetSelSkill(GetSelType()) > 0;
    SetActive(ui.Get("Button_CancelSkill"), bEquipped);
    SetActive(ui.Get("Button_UseSkill"), !bEquipped && !bFull);
    SetActive(ui.Get("Button_Delete"), !bEquipped);
    SetActive(ui.Get("Button_ChangeTrick"), true);
    if (const auto learn = ui.Get("Button_LearnNewSkill")) UICommon::ShowAlert(learn.get(), hero->m_bHaveLearnSkill);
}

void HeroSkillLogic::Button_CloseOnButtonClick() {
    ClearData();
    SetVisible(false);
}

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

void HeroSkillLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    UpdateSelSkillID();
    Refresh(true);
}

int32_t HeroSkillLogic::GetSelType() const {
    switch (m_eShowType) {
        case eSkill_TypeScope::eType_XinFa: return eSel_XinFa;
        case eSkill_TypeScope::eType_ShenFa: return eSel_ShenFa;
        default: return eSel_WaiGong;
    }
}

void HeroSkillLogic::UpdateSelSkillID() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    int64_t lID = hero->GetSelSkill(GetSelType());
    if (lID == 0) {
        const HeroInfo::SkillList* list = hero->GetHeroInfo().GetSkillLstByType(m_eShowType);
        lID = list && !list->empty() && list->front() ? list->front()->GetSkillID() : 0;
    }
    m_lSelSkillID = lID;
}

void HeroSkillLogic::SetShowType(eSkill_Type eType) {
    if (eType == m_eShowType) return;
    m_eShowType = eType;
    HeroData::GetInstance().m_eCurSelSkillType = eType;
    UpdateSelSkillID();
    Refresh(true);
}

void HeroSkillLogic::SetCurShowType(eSkill_Type eType, bool bShow) {
    m_eShowType = eType;
    HeroData& data = HeroData::GetInstance();
    if (data.m_eCurSelSkillType != eType) data.m_eCurSelSkillType = eType;
    if (IsShow()) Refresh(true);
    else if (bShow) SetVisible(true);
}

void HeroSkillLogic::ClearData() {
    m_eShowType = eSkill_TypeScope::eType_WaiGong;
    m_lSelSkillID = 0;
    m_nSelIndex = 0;
    HeroData::GetInstance().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
}

}  // namespace tolvane
