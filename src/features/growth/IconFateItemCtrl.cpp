#include "features/growth/IconFateItemCtrl.h"

#include "character/HeroRecords.h"
#include "core/CompositeFormat.h"
#include "platform/UIWidgets.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kLevelText = 294;

std::shared_ptr<platform::GameObject> DirectChild(platform::GameObject& obj, const char* name) {
    platform::Transform* child = obj.transform().Find(name);
    return child ? child->gameObject().shared_from_this() : nullptr;
}

template <class T>
T* Part(const std::weak_ptr<platform::GameObject>& obj) {
    const auto held = obj.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

void Show(const std::weak_ptr<platform::GameObject>& obj, bool bShow) {
    if (const auto held = obj.lock()) held->SetActive(bShow);
}

}  // namespace

IconFateItemCtrl& IconFateItemCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<IconFateItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<IconFateItemCtrl>();
    cell.Bind();
    return cell;
}

void IconFateItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = DirectChild(obj, "Item_Bg");
    m_Item_Icon = DirectChild(obj, "Item_Icon");
    m_Item_Quality = DirectChild(obj, "Item_Quality");
    m_Item_SelectBg = DirectChild(obj, "Item_SelectBg");
    m_Item_UseBg = DirectChild(obj, "Item_UseBg");
    m_Sprite_Eff = DirectChild(obj, "Sprite_Eff");
    m_Label_Level = DirectChild(obj, "Label_Level");
    m_Item_name = DirectChild(obj, "Item_name");
}

void IconFateItemCtrl::UpdateDate(const CFate* pFate, bool bSelect) {
    int32_t nLevel = 0;
    int32_t nQuality = 1;
    const CItemPair* row = nullptr;
    m_lOnlyID = 0;
    if (pFate && !pFate->IsNull()) {
        m_lOnlyID = pFate->GetOnlyID();
        nLevel = pFate->GetLevel();
        row = ItemRow(pFate->GetFateID());
        if (row) nQuality = row->GetFirstQuality();
    }
    Show(m_Item_name, row != nullptr);
    if (auto* name = Part<platform::UILabel>(m_Item_name); name && row) {
        name->text = row->GetItemName();
        name->color = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nQuality + 18));
    }
    Show(m_Item_Icon, row != nullptr);
    if (auto* icon = Part<platform::UISprite>(m_Item_Icon); icon && row) {
        if (const auto* atlases = Window<ComAtlasLogic>())
            icon->atlas = atlases->GetItemAtlas(row->m_strIconFile, eAtlasShowType::eShowType_Item);
        icon->spriteName = row->m_strIconFile;
    }
    Show(m_Item_Quality, false);
    SetSelect(bSelect);
    Show(m_Label_Level, nLevel > 0);
    if (auto* level = Part<platform::UILabel>(m_Label_Level)) {
        const CStringTable* strings = CStringTable::Instance();
        level->text = FormatComposite(strings ? strings->GetString(kLevelText) : std::string(), {nLevel, ""});
    }
    Show(m_Item_UseBg, false);
    // The quality effect runs for the qualities the settings mark.
    if (auto* effect = Part<UIEffectCtrl>(m_Sprite_Eff)) {
        const bool bRun = row && nQuality >= CommonXML::Instance().m_nShowEffQuality;
        if (effect->IsEnabled() != bRun) {
            effect->SetEnabled(false);
            if (bRun) effect->SetEnabled(true);
        }
    }
}

void IconFateItemCtrl::SetSelect(bool bSelect) { Show(m_Item_SelectBg, bSelect); }

}  // namespace tolvane
