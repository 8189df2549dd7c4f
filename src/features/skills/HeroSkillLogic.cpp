#include "features/skills/HeroSkillLogic.h"

#include "character/CCharSkill.h"
#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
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
    RefreshSelSkillInfo();
}

std::string HeroSkillLogic::SkillProLine(int32_t nProIndex, int32_t nValue, int32_t nBonus, bool bCustom) {
    const CStringTable* texts = CStringTable::Instance();
    const std::string strName = texts ? texts->GetString(nProIndex + 14) : std::string();
    if (bCustom) {
        return nBonus < 1 ? FormatComposite("[330E0E]{0} +{1}[-]", {FormatArg(strName), FormatArg(nValue)})
                          : FormatComposite("[330E0E]{0} +{1}[-][009900](+{2})[-]",
                                            {FormatArg(strName), FormatArg(nValue), FormatArg(nBonus)});
    }
    const bool bPercent = (nProIndex >= 19 && nProIndex <= 28) || nProIndex == 30 || nProIndex == 33 || nProIndex == 34;
    const char* format = bPercent ? (nBonus < 1 ? "{0}{1}[-]{2} +{3}%[-]" : "{0}{1}[-]{2} +{3}%[-](+{4}%)")
                                  : (nBonus < 1 ? "{0}{1}[-]{2} +{3}[-]" : "{0}{1}[-]{2} +{3}[-](+{4})");
    return FormatComposite(format, {FormatArg("[567474]"), FormatArg(strName), FormatArg("[38382E]"), FormatArg(nValue),
                                    FormatArg(nBonus)});
}

void HeroSkillLogic::RefreshSelSkillInfo() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || !m_HeroSkillUI) return;
    const CCharSkill* record = hero->GetSkillByID(m_lSelSkillID);
    const CSkillTable* table = CSkillTable::Instance();
    // A custom skill's detail is drawn from its definition.
    if (record && record->bCustomSkill) return;
    const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(m_lSelSkillID)) : nullptr;
    if (!record || !row) {
        ClearSelSkillInfo();
        return;
    }
    if (auto* level = m_HeroSkillUI->Get<platform::UILabel>("Label_SkillLevel")) {
        level->text = FormatComposite("Lv{0}", {FormatArg(static_cast<int32_t>(record->GetSkillLv()))});
        SetActive(m_HeroSkillUI->Get("Label_SkillLevel"), true);
    }
    RefreshSkillPro_Normal(*hero, m_lSelSkillID);
}

void HeroSkillLogic::RefreshSkillPro_Normal(const CHero& hero, int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
    const CCharSkill* record = hero.GetSkillByID(lSkillID);
    if (!row || !record || !m_HeroSkillUI) return;
    const auto tricks = hero.GetAddTrickProInfo(row->m_nID, false);
    const auto special = hero.GetSpeAttrProInfo(row->m_nID, false, false);
    int32_t nLines = 0;
    for (const CSkillProInfo& pro : row->m_lstAddPro) {
        if (nLines >= 5) break;
        if (pro.m_nProValue <= 0) continue;
        const int32_t v =
            LogicCommon::GetExtraAddPro(record, pro.m_nProIndex, pro.m_nProValue, 0, tricks ? &*tricks : nullptr,
                                        nullptr, row->m_nQuality, row->m_fChengZhangMod, record->GetSkillStar());
        if (v <= 0) continue;
        const int32_t* bonus = special ? special->Find(pro.m_nProIndex) : nullptr;
        if (nLines < 4) {
            const std::string name = "Label_CurProperty" + std::to_string(nLines + 1);
            if (auto* label = m_HeroSkillUI->Get<platform::UILabel>(name)) {
                label->text = SkillProLine(pro.m_nProIndex, v, bonus ? *bonus : 0, false);
                SetActive(m_HeroSkillUI->Get(name), true);
            }
        }
        ++nLines;
    }
    for (int32_t i = nLines; i < 4; ++i)
        SetActive(m_HeroSkillUI->Get("Label_CurProperty" + std::to_string(i + 1)), false);
}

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
