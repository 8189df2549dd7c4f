/*
 * Fills fate cells and keeps pools of them in step with a list. FillPool reuses or copies cells,
 * Attach gives each its component and binds its children, and UpdateDate draws the fate from its
 * item row. Child objects are held weakly and locked at each use, so a cell does not keep them
 * alive. The quality effect is switched last, and once loaded it makes the open fate windows set
 * up their clipping again.
 */
#include "features/growth/IconFateItemCtrl.h"

#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemTips.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CFateTables.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/Logic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Whether the hero unit selected in the hero windows wears that fate.
bool IsUseFate(int64_t lOnlyID) {
    // An empty cell has id 0, so ids of 0 and below are turned away before the hero is asked.
    if (lOnlyID <= 0) return false;
    const auto hero = HeroData::GetInstance().Hero();
    return hero && hero->GetFateIndexByOnlyID(lOnlyID) >= 0;
}

}  // namespace

IconFateItemCtrl& IconFateItemCtrl::Attach(platform::GameObject& obj) {
    // Bind() runs only when the component is new, so FillPool can call Attach again just to fetch
    // it.
    if (auto* cell = obj.GetComponent<IconFateItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<IconFateItemCtrl>();
    cell.Bind();
    return cell;
}

void IconFateItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Item_SelectBg = platform::FindDirectChildShared(obj, "Item_SelectBg");
    m_Item_UseBg = platform::FindDirectChildShared(obj, "Item_UseBg");
    m_Sprite_Eff = platform::FindDirectChildShared(obj, "Sprite_Eff");
    m_Label_Level = platform::FindDirectChildShared(obj, "Label_Level");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
}

void IconFateItemCtrl::FillPool(std::vector<std::weak_ptr<platform::GameObject>>& pool,
                                const std::shared_ptr<platform::GameObject>& templ,
                                const std::shared_ptr<platform::GameObject>& grid,
                                const std::vector<const CFate*>& fates, const std::function<bool(const CFate&)>& marked,
                                Logic& logic, const std::function<void(platform::GameObject&)>& onClick) {
    // nUsed is both the next pool slot and the number of cells shown. With 3 fates and a pool of
    // 5, slots 0 to 2 are filled and slots 3 and 4 are hidden at the end, not destroyed.
    std::size_t nUsed = 0;
    for (const CFate* fate : fates) {
        std::shared_ptr<platform::GameObject> cell = nUsed < pool.size() ? pool[nUsed].lock() : nullptr;
        if (!cell) {
            // Without a template or grid the loop stops at the first cell it would have to create;
            // cells filled so far stay shown.
            if (!templ || !grid) break;
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            Attach(*cell);
            // The click is registered only when a cell is created. A reused cell keeps its first
            // handler, so a pool should be passed the same onClick each time.
            RegisterButton(*cell, onClick, logic);
            // A slot whose object has died is refilled in place, which keeps slot and fate order
            // equal; only a full pool grows.
            if (nUsed < pool.size()) pool[nUsed] = cell;
            else pool.push_back(cell);
        }
        cell->SetActive(true);
        // A null fate or an empty marked function means not selected, and marked is not called.
        Attach(*cell).UpdateDate(fate, fate && marked && marked(*fate));
        ++nUsed;
    }
    for (std::size_t i = nUsed; i < pool.size(); ++i) widget::SetActive(pool[i].lock(), false);
}

std::string IconFateItemCtrl::LevelText(int32_t nLevel) { return ItemTips::Format(294, {nLevel, ""}); }

// Builds up to two parts: the item's description on its own line, then one attribute with its
// value. Either is left out when its row is missing.
std::string IconFateItemCtrl::AttrText(const CFate* pFate) {
    if (!pFate) return {};
    std::string text;
    if (const CItemPair* item = ItemRow(pFate->GetFateID()))
        text = FormatComposite("[567474]{0}[-]\n", {item->m_strDesc});
    const CFateTable* fates = CFateTable::Instance();
    const CFatePair* row = fates && pFate->GetFateID() > 0 ? fates->GetFatePair(pFate->GetFateID()) : nullptr;
    if (!row) return text;
    int32_t nType = 0;
    int32_t nValue = 0;
    row->GetFirstPro(nType, nValue);
    // The row decides which attribute is named; the number shown comes from the fate's computed
    // attributes and has to be above 0. The name's text id is the type plus 14, so type 3 reads
    // text 17.
    const auto attrs = LogicCommon::Instance().GetFateAttr(pFate);
    const int32_t* value = attrs.Find(nType);
    if (value && *value > 0)
        text += FormatComposite("{0}{1}[-] {2}{3}[-]", {"[567474]", ItemTips::Text(nType + 14), "[38382E]", *value});
    return text;
}

void IconFateItemCtrl::UpdateDate(const CFate* pFate, bool bSelect) {
    // Starts from the empty state, so a null fate clears what a reused cell showed before. A fate
    // without an item row keeps its id and level, but its name and icon are hidden.
    m_lOnlyID = 0;
    int32_t nLevel = 0;
    int32_t nQuality = 1;
    const CItemPair* row = nullptr;
    if (pFate && !pFate->IsNull()) {
        m_lOnlyID = pFate->m_nOnlyInt;
        nLevel = pFate->GetLevel();
        row = ItemRow(pFate->GetFateID());
        if (row) nQuality = row->GetFirstQuality();
    }
    const auto name = m_Item_name.lock();
    widget::SetActive(name, row != nullptr);
    if (auto* label = widget::Get<platform::UILabel>(name); label && row) {
        label->text = row->GetItemName();
        // Quality colours start after index 18: quality 4 takes entry 22.
        label->color = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nQuality + 18));
    }
    const auto icon = m_Item_Icon.lock();
    widget::SetActive(icon, row != nullptr);
    if (auto* sprite = widget::Get<platform::UISprite>(icon); sprite && row) {
        if (const ComAtlasLogic* atlas = Window<ComAtlasLogic>())
            sprite->atlas = atlas->GetItemAtlas(row->m_strIconFile, eAtlasShowType::eShowType_Item);
        sprite->spriteName = row->m_strIconFile;
    }
    widget::SetActive(m_Item_Quality.lock(), false);
    SetSelect(bSelect);
    const auto level = m_Label_Level.lock();
    widget::SetActive(level, nLevel > 0);
    if (nLevel > 0) widget::SetLabel(level, LevelText(nLevel));
    widget::SetActive(m_Item_UseBg.lock(), m_lOnlyID >= 1 && IsUseFate(m_lOnlyID));
    UpdateEffect(nQuality);
}

void IconFateItemCtrl::UpdateEffect(int32_t nQuality) {
    const auto obj = m_Sprite_Eff.lock();
    auto* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
    if (!effect) return;
    const bool bRun = nQuality >= CommonXML::Instance().m_nShowEffQuality;
    // Leaves an effect alone that is already in the wanted state, so refilling a cell does not
    // restart it.
    if (effect->IsEnabled() == bRun) return;
    effect->SetEnabled(false);
    if (!bRun) return;
    // The callback is set while the effect is off, so it is in place before enabling can lead to a
    // load.
    effect->SetLoadedCallFun([](platform::GameObject& loaded) { UpdateEffObjClip(loaded); });
    effect->SetEnabled(true);
}

void IconFateItemCtrl::SetSelect(bool bSelect) { widget::SetActive(m_Item_SelectBg.lock(), bSelect); }

// The loaded object itself is not used. Both windows are checked, and each one that is showing
// sets up its clipping again.
void IconFateItemCtrl::UpdateEffObjClip(platform::GameObject&) {
    if (FateBagLogic* bag = Window<FateBagLogic>(); bag && bag->IsShow()) bag->InitViewClip();
    if (FateLevelUpLogic* levelUp = Window<FateLevelUpLogic>(); levelUp && levelUp->IsShow()) levelUp->InitViewClip();
}

}  // namespace tolvane
