#include "features/skills/HeroSkillInfoCtrl.h"

#include <string>

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "platform/UIWidgets.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

std::shared_ptr<platform::GameObject> DirectChild(platform::GameObject& obj, const char* name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? child->gameObject().shared_from_this() : nullptr;
}

template <class T>
T* Widget(const std::weak_ptr<platform::GameObject>& obj) {
    const auto held = obj.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

void SetText(const std::weak_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Widget<platform::UILabel>(obj)) label->text = text;
}

void SetSprite(const std::weak_ptr<platform::GameObject>& obj, const std::string& name) {
    if (auto* sprite = Widget<platform::UISprite>(obj)) sprite->spriteName = name;
}

const CSkillPair* SkillRow(int64_t lID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lID)) : nullptr;
}

const CTrickPair* TrickRow(int32_t nID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nID) : nullptr;
}

}  // namespace

HeroSkillInfoCtrl& HeroSkillInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<HeroSkillInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<HeroSkillInfoCtrl>();
    cell.Bind();
    return cell;
}

void HeroSkillInfoCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Sprite_SkillIcon = DirectChild(obj, "Sprite_SkillIcon");
    m_Sprite_Quality = DirectChild(obj, "Sprite_Quality");
    m_Sprite_SkillType = DirectChild(obj, "Sprite_SkillType");
    m_Sprite_Select = DirectChild(obj, "Sprite_Select");
    m_Button_Select = DirectChild(obj, "Button_Select");
    m_Label_SkillLevel = DirectChild(obj, "Label_SkillLevel");
    m_Sprite_UseBg = DirectChild(obj, "Sprite_UseBg");
    m_Button_LevelUp = DirectChild(obj, "Button_LevelUp");
    m_Sprite_Bg = DirectChild(obj, "Sprite_Bg");
    m_Label_SkillName = DirectChild(obj, "Label_SkillName");
}

void HeroSkillInfoCtrl::DrawIcon(const std::string& strIcon, int32_t nQuality, bool bCircle) {
    SetSprite(m_Sprite_SkillIcon, strIcon);
    Show(m_Sprite_SkillIcon, !strIcon.empty());
    SetSprite(m_Sprite_Quality, UICommon::GetIconQualityName(nQuality, bCircle));
    Show(m_Sprite_Quality, true);
}

void HeroSkillInfoCtrl::InitSkillData(const CCharSkill* pSkill, int64_t lSelSkillID, const CHero* pHero) {
    (void)pHero;
    if (!pSkill) return;
    m_ustSkillID = pSkill->GetSkillID();
    const CSkillPair* row = nullptr;
    std::string strName;
    int32_t nQuality = 0;
    if (pSkill->bCustomSkill) {
        // A custom skill is drawn as the table skill it is shown as, under
        // its own name and quality.
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_ustSkillID);
        row = custom ? SkillRow(custom->nSkillIcon) : nullptr;
        if (custom) {
            strName = custom->strSkillName;
            nQuality = custom->nQuality;
        }
    } else {
        row = SkillRow(m_ustSkillID);
        if (row) {
            strName = row->GetSkillName();
            nQuality = row->m_nQuality;
        }
    }
    if (!row) return;
    SetText(m_Label_SkillName, strName);
    SetText(m_Label_SkillLevel, FormatComposite("Lv.{0}", {FormatArg(static_cast<int32_t>(pSkill->GetSkillLv()))}));
    Show(m_Label_SkillLevel, true);
    DrawIcon(row->m_strSkillIcon, nQuality, false);
    Show(m_Sprite_Select, HeroData::GetInstance().m_nCurSelSkillID == m_ustSkillID);
    Show(m_Sprite_UseBg, m_ustSkillID == lSelSkillID);
    const int32_t eKind = CSkillTable::GetType(row->m_strType);
    const char* badge = eKind == eSkill_TypeScope::eType_XinFa     ? "XinFaBg"
                        : eKind == eSkill_TypeScope::eType_ShenFa  ? "QingGongBg"
                        : eKind == eSkill_TypeScope::eType_WaiGong ? "WaiGongBg"
                                                                   : "";
    SetSprite(m_Sprite_SkillType, badge);
    Show(m_Sprite_SkillType, *badge != '\0');
    Show(m_Button_Select, m_ustSkillID != lSelSkillID && row->IsDamageSkill());
}

void HeroSkillInfoCtrl::SetMarks(bool bSelected, bool bEquipped) {
    Show(m_Sprite_Select, bSelected);
    Show(m_Sprite_UseBg, bEquipped);
}

void HeroSkillInfoCtrl::UpdateTrickData(const CSkillTrick* pTrick, bool bSelected) {
    UpdateTrickData(pTrick ? pTrick->GetTrickID() : 0, pTrick ? pTrick->GetTrickLv() : 0, bSelected);
}

void HeroSkillInfoCtrl::InitTrickNeed(int32_t nChosenID, int32_t nQuality) {
    if (nChosenID > 0) {
        InitTrickData(nChosenID, 0, 1);
        return;
    }
    UpdateTrickData(0, 0, false);
    SetSprite(m_Sprite_Quality, UICommon::GetIconQualityName(nQuality, false));
    Show(m_Sprite_Quality, true);
}

void HeroSkillInfoCtrl::UpdateTrickData(int32_t nTrickID, int32_t nLevel, bool bSelected) {
    m_ustSkillID = nTrickID;
    const CTrickPair* row = nTrickID > 0 ? TrickRow(nTrickID) : nullptr;
    Show(m_Sprite_Select, bSelected);
    Show(m_Sprite_UseBg, false);
    Show(m_Sprite_SkillType, false);
    Show(m_Button_Select, false);
    Show(m_Button_LevelUp, false);
    if (!row) {
        // An empty slot shows its frame only.
        SetSprite(m_Sprite_SkillIcon, "");
        Show(m_Sprite_SkillIcon, false);
        SetText(m_Label_SkillName, "");
        SetText(m_Label_SkillLevel, "");
        Show(m_Label_SkillLevel, false);
        SetSprite(m_Sprite_Quality, UICommon::GetIconQualityName(0, false));
        return;
    }
    DrawIcon(row->m_strSkillIcon, row->m_nQuality, false);
    SetText(m_Label_SkillName, row->m_strName);
    SetText(m_Label_SkillLevel, FormatComposite("Lv.{0}", {FormatArg(nLevel)}));
    Show(m_Label_SkillLevel, true);
}

void HeroSkillInfoCtrl::InitTrickData(int32_t nTrickID, int32_t nChosenID, int32_t nCount) {
    m_ustSkillID = nTrickID;
    const CTrickPair* row = TrickRow(nTrickID);
    Show(m_Sprite_UseBg, false);
    Show(m_Sprite_SkillType, false);
    Show(m_Button_Select, false);
    Show(m_Button_LevelUp, false);
    Show(m_Sprite_Select, nTrickID > 0 && nTrickID == nChosenID);
    if (!row) return;
    DrawIcon(row->m_strSkillIcon, row->m_nQuality, false);
    SetText(m_Label_SkillName, row->m_strName);
    SetText(m_Label_SkillLevel, FormatComposite("{0}", {FormatArg(nCount)}));
    Show(m_Label_SkillLevel, true);
}

void HeroSkillInfoCtrl::SkillInfoOnClick(platform::GameObject& obj) {
    (void)obj;
    HeroData::GetInstance().m_nCurSelSkillID = m_ustSkillID;
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
