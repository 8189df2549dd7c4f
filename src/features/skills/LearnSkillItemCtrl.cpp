/*
 * Draws the cells of the learn window's list and gives each the id that a click later reads back.
 * Attach adds the component once and binds its child parts. A fill then stores the id, lets
 * UICommon draw the icon and frame on the cell's own object, and shows the selection frame when
 * the id equals the selected one. Cells are reused for other content, so a fill also sets the
 * stars, which would otherwise remain from the previous use.
 */
#include "features/skills/LearnSkillItemCtrl.h"

#include <string>

#include "character/CCharSkill.h"
#include "features/skills/CCanLearnSkill.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "ui/ComAtlasUI.h"
#include "ui/UICommon.h"

namespace tolvane {

namespace {

// The cell does not own its parts: one that was not found or has since been destroyed fails to
// lock and is skipped.
void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

bool IsCustom(int64_t lID) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(lID); }

}  // namespace

// May be called on every refresh: an existing component is returned as it is, without binding
// again.
LearnSkillItemCtrl& LearnSkillItemCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<LearnSkillItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<LearnSkillItemCtrl>();
    cell.Bind();
    return cell;
}

void LearnSkillItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Item_SelectBg = platform::FindDirectChildShared(obj, "Item_SelectBg");
    // The names count from 1, so slot 0 holds Sprite_Star1 and slot 11 holds Sprite_Star12.
    for (size_t k = 0; k < m_Sprite_Star.size(); ++k)
        m_Sprite_Star[k] = platform::FindDirectChildShared(obj, "Sprite_Star" + std::to_string(k + 1));
}

void LearnSkillItemCtrl::SetSelected(bool bSelected) { Show(m_Item_SelectBg, bSelected); }

void LearnSkillItemCtrl::SetSkillStar(int32_t nStar) {
    // With nStar 3, slots 0 to 2 show and the rest hide; 0 hides all of them.
    for (size_t k = 0; k < m_Sprite_Star.size(); ++k) Show(m_Sprite_Star[k], nStar >= static_cast<int32_t>(k + 1));
}

// This can hide the cell but never shows it, so the caller has to activate a reused cell first.
void LearnSkillItemCtrl::InitData(const CCanLearnSkill* pCanLearnSkill, int64_t lSelectID, bool bCanLearn) {
    if (!pCanLearnSkill) {
        gameObject().SetActive(false);
        return;
    }
    m_nSkillID = pCanLearnSkill->nSkillID;
    // A custom skill has no icon id of its own here and is drawn with the shared custom item. A
    // normal id is cut to 16 bits for the icon, so it has to stay below 65536.
    if (IsCustom(m_nSkillID))
        UICommon::SetItemBaseIcon_Custom(&gameObject(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false, false,
                                         !bCanLearn);
    else
        UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(m_nSkillID), pCanLearnSkill->m_nQuality, 0,
                                  false, !bCanLearn, false, false);
    SetSelected(m_nSkillID == lSelectID);
    SetSkillStar(0);
}

void LearnSkillItemCtrl::InitData(const CCharItem* pSkill, int64_t lSelectID) {
    if (!pSkill) return;
    // Keeps the id of this one item and not the item id, so that a selection means a particular
    // book. The icon below still uses the item id.
    m_nSkillID = pSkill->nOnlyInt();
    if (IsCustom(m_nSkillID))
        UICommon::SetItemBaseIcon_Custom(&gameObject(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false, false,
                                         false);
    else
        UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pSkill->GetItemID()), pSkill->GetQuality(), 0,
                                  false, false, false, false);
    SetSelected(m_nSkillID == lSelectID);
    SetSkillStar(0);
}

void LearnSkillItemCtrl::InitData(const CCharSkill* pSkill, int64_t lSelectID) {
    if (!pSkill) return;
    m_nSkillID = pSkill->GetSkillID();
    // The learnt skill carries its own flag, so the manager is not asked. Its quality comes from
    // the table row, or is 0 without one.
    if (pSkill->bCustomSkill) {
        UICommon::SetItemBaseIcon_Custom(&gameObject(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false, false,
                                         false);
    } else {
        const CSkillTable* table = CSkillTable::Instance();
        const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(m_nSkillID)) : nullptr;
        UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(m_nSkillID), row ? row->m_nQuality : 0, 0, false,
                                  false, false, false);
    }
    SetSelected(m_nSkillID == lSelectID);
    SetSkillStar(pSkill->GetSkillStar());
}

void LearnSkillItemCtrl::InitTrickData(int32_t nTrickID, int32_t nSelectID) {
    // The trick id goes into the same field, so GetSkillID() returns it for such a cell.
    m_nSkillID = nTrickID;
    const CTrickTable* table = CTrickTable::Instance();
    if (const CTrickPair* row = table ? table->GetTrickPair(nTrickID) : nullptr)
        UICommon::SetItemBaseIcon(&gameObject(), row->m_strSkillIcon, row->m_nQuality, eAtlasShowType::eShowType_Item,
                                  0, false, false, false, false, false, "");
    SetSelected(nTrickID == nSelectID);
    SetSkillStar(0);
}

}  // namespace tolvane
