/*
 * Fills one item cell with icon, quality frame, name and owned count, and remembers the item id
 * that GetSelItemID hands back. Attach puts the controller on an object and binds its child
 * widgets, and UpdateData then draws through those weak references. A child that is missing or
 * already destroyed just has its step skipped. The owned count is read from the main role's bag on
 * every UpdateData, so a cell shows a changed bag only after another call.
 */
#include "features/growth/LvUpItemCtrl.h"

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CColor_Configure.h"
#include "tables/CItemTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Cell qualities are drawn up to this one.
constexpr int32_t kMaxCellQuality = 7;

template <class T>
T* Part(const std::weak_ptr<platform::GameObject>& obj) {
    // The lock lasts only for this call, so the returned pointer doesn't keep the widget alive.
    // Use it at once and don't store it.
    const auto held = obj.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

}  // namespace

LvUpItemCtrl& LvUpItemCtrl::Attach(platform::GameObject& obj) {
    // Attaching twice is harmless: the second call returns the existing cell without binding
    // again.
    if (auto* cell = obj.GetComponent<LvUpItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<LvUpItemCtrl>();
    cell.Bind();
    return cell;
}

void LvUpItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    m_Sprite_Sel = platform::FindDirectChildShared(obj, "Sprite_Sel");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
}

void LvUpItemCtrl::UpdateData(const CItemPair* pItemPair, bool bSelect) {
    if (!pItemPair) {
        // Id 0 marks an empty cell, so GetSelItemID never reports the item shown before.
        m_nItemID = 0;
        UICommon::ClearItemIcon(&gameObject(), true, false);
        SetSel(false);
        return;
    }
    m_nItemID = pItemPair->m_nID;
    CMainRole* role = GameMain::MainRole();
    const CPack* bag = role ? role->GetBag() : nullptr;
    // Without a main role or a bag the count is 0, and the cell is drawn as not owned.
    const int32_t nCount = bag ? bag->GetItemCount(static_cast<uint16_t>(m_nItemID)) : 0;
    const CColor_Configure& colours = CColor_Configure::Instance();
    if (auto* label = Part<platform::UILabel>(m_Label_Count)) {
        label->text = FormatComposite("{0}/{1}", {nCount, 1});
        label->color = colours.getColorex(nCount >= 1 ? CC_Meet_Color : CC_NotMeet_Color);
    }
    if (auto* icon = Part<platform::UISprite>(m_Item_Icon)) {
        if (const ComAtlasLogic* atlas = Window<ComAtlasLogic>())
            icon->atlas = atlas->GetItemAtlas(pItemPair->m_strIconFile, eAtlasShowType::eShowType_Item);
        icon->spriteName = pItemPair->m_strIconFile;
        // Owning 3 gives "3/1" in the met colour and an untinted icon; owning 0 gives "0/1" in the
        // other colour and an icon tinted black.
        icon->color = nCount >= 1 ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
    // Must run before the frame and the name below, which both derive from m_nQuality.
    m_nQuality = LogicCommon::Instance().RandItemQuality(m_nItemID, kMaxCellQuality);
    if (auto* frame = Part<platform::UISprite>(m_Item_Quality))
        frame->spriteName = UICommon::GetIconQualityName(m_nQuality, false);
    if (auto* name = Part<platform::UILabel>(m_Item_name)) {
        name->text = pItemPair->GetItemName();
        name->color = colours.getColorex(static_cast<ColorConfigure>(m_nQuality + CC_CHATCHN_HYPER_QUALITY_0));
    }
    SetSel(bSelect);
}

void LvUpItemCtrl::SetSel(bool bSelect) {
    if (const auto mark = m_Sprite_Sel.lock()) mark->SetActive(bSelect);
}

}  // namespace tolvane
