/*
 * Fills or blanks one skill icon whose parts are child objects found by name. Awake has to run
 * first: it stores weak references to the children, and until then, or once a child is destroyed,
 * the other methods skip that part. InitSkillIcon draws from the skill's table row and falls back
 * to ClearIcon when there is none.
 */
#include "battle/SkillIconCtrl.h"

#include <limits>

#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "tables/CSkillTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

void Show(const std::weak_ptr<platform::GameObject>& ref, bool bShow) {
    if (const auto obj = ref.lock()) obj->SetActive(bShow);
}

}  // namespace

void SkillIconCtrl::Awake() {
    if (!hasGameObject()) return;
    m_Item_Bg = platform::FindDirectChildShared(gameObject(), "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(gameObject(), "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(gameObject(), "Item_Quality");
    m_Item_SelectBg = platform::FindDirectChildShared(gameObject(), "Item_SelectBg");
}

void SkillIconCtrl::InitSkillIcon(int64_t lSkillID, bool bSelected) {
    const CSkillTable* skills = CSkillTable::Instance();
    // Checked before narrowing: 4294967297 would otherwise turn into 1 and show the icon of skill
    // 1.
    const bool bInRange = lSkillID > 0 && lSkillID <= std::numeric_limits<int32_t>::max();
    const CSkillPair* row = skills && bInRange ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
    if (!row) return ClearIcon();
    if (const auto icon = m_Item_Icon.lock()) {
        // An earlier ClearIcon may have switched the object off, so it is switched on again here.
        icon->SetActive(true);
        if (auto* sprite = icon->GetComponent<platform::UISprite>()) {
            // Without the atlas window the sprite keeps its present atlas and just the name
            // changes.
            if (const auto atlases = Window<ComAtlasLogic>())
                sprite->atlas = atlases->GetItemAtlas(row->m_strSkillIcon, eAtlasShowType::eShowType_Item);
            sprite->spriteName = row->m_strSkillIcon;
        }
    }
    if (const auto quality = m_Item_Quality.lock()) {
        quality->SetActive(true);
        if (auto* sprite = quality->GetComponent<platform::UISprite>())
            sprite->spriteName = UICommon::GetIconQualityName(row->m_nQuality, true);
    }
    Show(m_Item_SelectBg, bSelected);
}

// The background child is left as it is.
void SkillIconCtrl::ClearIcon() {
    Show(m_Item_Icon, false);
    Show(m_Item_Quality, false);
    Show(m_Item_SelectBg, false);
}

}  // namespace tolvane
