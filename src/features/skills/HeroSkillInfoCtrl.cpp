/*
 * Draws one learnt table skill into a list cell and turns a click on it into the shared selection.
 * Attach comes first because it binds the child widgets; InitSkillData may then be called again
 * and again to reuse the cell for another skill. A click passes on the id stored by the last
 * InitSkillData, and the selected mark moves at the next redraw, since it is compared with
 * HeroData at that point.
 */
#include "features/skills/HeroSkillInfoCtrl.h"

#include <string>

#include "character/CCharSkill.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CSkillTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::SetText;
using hero_cells::Widget;

// Can be called repeatedly on the same object: Bind runs once, when the component is created, and
// later calls return the existing cell with its parts already bound.
HeroSkillInfoCtrl& HeroSkillInfoCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<HeroSkillInfoCtrl>()) return *cell;
    auto& cell = obj.AddComponent<HeroSkillInfoCtrl>();
    cell.Bind();
    return cell;
}

// Looks among direct children, so a part nested deeper is not found. The references do not own the
// widgets, which is why the getters lock them before use.
void HeroSkillInfoCtrl::Bind() {
    platform::GameObject& cell = gameObject();
    m_Sprite_SkillIcon = platform::FindDirectChildShared(cell, "Sprite_SkillIcon");
    m_Sprite_Quality = platform::FindDirectChildShared(cell, "Sprite_Quality");
    m_Sprite_SkillType = platform::FindDirectChildShared(cell, "Sprite_SkillType");
    m_Sprite_Select = platform::FindDirectChildShared(cell, "Sprite_Select");
    m_Button_Select = platform::FindDirectChildShared(cell, "Button_Select");
    m_Label_SkillLevel = platform::FindDirectChildShared(cell, "Label_SkillLevel");
    m_Sprite_UseBg = platform::FindDirectChildShared(cell, "Sprite_UseBg");
    m_Button_LevelUp = platform::FindDirectChildShared(cell, "Button_LevelUp");
    m_Sprite_Bg = platform::FindDirectChildShared(cell, "Sprite_Bg");
    m_Label_SkillName = platform::FindDirectChildShared(cell, "Label_SkillName");
}

// A null skill leaves the cell as it was. The id is stored before the table lookup, so a click
// selects the given skill even if no row is found and the drawn parts keep their old state.
void HeroSkillInfoCtrl::InitSkillData(const CCharSkill* pSkill, int32_t nSelSkillID, const CHero* pHero) {
    (void)pHero;
    if (!pSkill) return;
    m_ustSkillID = pSkill->GetSkillID();
    const CSkillTable* table = CSkillTable::Instance();
    const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(m_ustSkillID)) : nullptr;
    if (!row) return;
    SetText(m_Label_SkillName, row->GetSkillName());
    SetText(m_Label_SkillLevel, "Lv." + IntToString(pSkill->GetSkillLv()));
    if (auto* icon = Widget<platform::UISprite>(m_Sprite_SkillIcon)) {
        if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
            icon->atlas = atlases->GetItemAtlas(row->m_strSkillIcon, eAtlasShowType::eShowType_Item);
        icon->spriteName = row->m_strSkillIcon;
    }
    SetSpriteName(m_Sprite_Quality, UICommon::GetIconQualityName(row->m_nQuality, false));
    // The two marks are independent. With 12 as the current skill and 30 as nSelSkillID, the cell
    // of skill 12 shows the selected mark and the cell of skill 30 the in-use mark.
    SetShown(m_Sprite_Select, HeroData::GetInstance().m_nCurSelSkillID == m_ustSkillID);
    SetShown(m_Sprite_UseBg, m_ustSkillID == nSelSkillID);
    // The kind is worked out from the row's type text. A kind other than these three gives an
    // empty badge name, and the badge is then hidden so that a reused cell does not keep the last
    // skill's badge.
    const int32_t eKind = CSkillTable::GetType(row->m_strType);
    const char* badge = eKind == eSkill_TypeScope::eType_XinFa     ? "XinFaBg"
                        : eKind == eSkill_TypeScope::eType_ShenFa  ? "QingGongBg"
                        : eKind == eSkill_TypeScope::eType_WaiGong ? "WaiGongBg"
                                                                   : "";
    SetSpriteName(m_Sprite_SkillType, badge);
    SetShown(m_Sprite_SkillType, *badge != '\0');
    // The select button is offered for a damage skill that is not already the one in use.
    SetShown(m_Button_Select, m_ustSkillID != nSelSkillID && row->IsDamageSkill());
}

// Stores the choice and asks for a redraw; the cell does not touch its own marks.
void HeroSkillInfoCtrl::SkillInfoOnClick(platform::GameObject& obj) {
    (void)obj;
    HeroData::GetInstance().m_nCurSelSkillID = m_ustSkillID;
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
