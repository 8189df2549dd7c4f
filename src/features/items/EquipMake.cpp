/*
 * Runs the choice of two materials, the recipe they lead to and the checks before a make request.
 * EquipItem_MakeOnButtonClick puts an item into the first empty slot, and the first one placed
 * sets m_nMakeItemID; TryAddSpeMaterial takes one out again. Both then call RefeashEquipMake
 * before RefreshMakeList, because the list is filtered by the recipe id the former stores. The
 * slots hold only ids, so an item is looked up in the bag again when it is drawn or checked.
 * ReqMakeEquip tests the costs and hands the slots to EquipNet, whose answer handler empties them
 * after a success.
 */
#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroLogic.h"
#include "features/items/EquipInfoCtrl.h"
#include "features/items/EquipLogic.h"
#include "features/items/EquipNet.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "tables/CEquipMakeTable.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/UICommon.h"
#include "world/Window.h"

// The make page: two special materials from the bag pick a recipe and go
// into the make request with its extra item and money.

namespace tolvane {

namespace {

// The money group's x on the cost row: moved right to make room when the recipe also needs an
// item, further left when money stands alone.
constexpr float kMoneyXWithItem = 120.0f;
constexpr float kMoneyXAlone = 10.0f;

// The weapon kind of a material; 0 for anything else.
int32_t MaterialKind(const CCharItem& item) {
    const CItemPair* row = ItemRow(item.GetItemID());
    return row && row->IsEquipment() && row->m_nWeaponKind > 0 ? row->m_nWeaponKind : 0;
}

// Widget names count from 1 while the slots count from 0, so slot 0 with prefix "Label_BasePro"
// gives "Label_BasePro1".
std::string SlotName(const char* prefix, size_t i) {
    return FormatComposite("{0}{1}", {prefix, static_cast<int32_t>(i + 1)});
}

}  // namespace

// Looked up from the stored id on each call, so no row pointer is held between calls.
const CEquipMakePair* EquipLogic::SelMakePair() const { return EquipMakeRow(m_nSelMakePair); }

// Resets the data and draws nothing; a caller that wants the page to follow calls RefeashEquipMake
// afterwards, as the make answer does.
void EquipLogic::ClearSpeMaterial() {
    m_lstSpeMaterial = {0, 0};
    m_nSelMaterialIndex = -1;
    m_nMakeItemID = 0;
    m_nSelMakePair = 0;
    m_lSelItemOnlyID = 0;
    m_lstSpeMatType.clear();
}

int64_t EquipLogic::GetSpeMaterialID(int32_t i) const {
    return i >= 0 && static_cast<size_t>(i) < m_lstSpeMaterial.size() ? m_lstSpeMaterial[static_cast<size_t>(i)] : 0;
}

// True while at least one slot is empty. With one slot filled, this and IsHaveMaterial are both
// true.
bool EquipLogic::IsCanSelMaterial() const {
    return std::any_of(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end(), [](int64_t id) { return id == 0; });
}

bool EquipLogic::IsHaveMaterial() const {
    return std::any_of(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end(), [](int64_t id) { return id != 0; });
}

// Before a slot was clicked the index is -1, which GetSpeMaterialID answers with 0, so the result
// is false.
bool EquipLogic::IsHaveSpeMaterial() const { return GetSpeMaterialID(m_nSelMaterialIndex) != 0; }

void EquipLogic::ClearSelSpeMaterialID(int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= m_lstSpeMaterial.size()) return;
    int64_t& slot = m_lstSpeMaterial[static_cast<size_t>(i)];
    // The kind has to leave the list before the slot is zeroed, since the item is found through
    // the slot's id. Once the kind is out, RefreshMakeList offers materials of that kind again.
    if (slot > 0)
        if (const auto item = BagItem(slot))
            if (const int32_t nKind = MaterialKind(*item))
                m_lstSpeMatType.erase(std::remove(m_lstSpeMatType.begin(), m_lstSpeMatType.end(), nKind),
                                      m_lstSpeMatType.end());
    // The other slot keeps its place: taking out slot 0 of {A, B} leaves {0, B}, and the next
    // material goes into slot 0.
    slot = 0;
}

void EquipLogic::RefeashEquipMake(int32_t nEquipID, bool /*bReset*/) {
    const CEquipMakePair* recipe = EquipMakeRow(nEquipID);
    // An id without a row is stored as 0, the same as no recipe, so SelMakePair agrees with what
    // is drawn here.
    m_nSelMakePair = recipe ? recipe->m_nID : 0;
    // Comes before the button check at the end, so materials that left the bag are already out of
    // their slots when IsCanMake counts them.
    RefreshSpeMaterial();
    CMainRole* role = GameMain::MainRole();
    const CColor_Configure& colours = CColor_Configure::Instance();
    float fMoneyX = kMoneyXAlone;
    const auto itemObj = Widget("Sprite_NeedItem");
    const auto itemLabelObj = Widget("Label_NeedItem");
    auto* itemLabel = itemLabelObj ? itemLabelObj->GetComponent<platform::UILabel>() : nullptr;
    if (itemObj && itemLabel) {
        if (recipe && recipe->m_nNeedItemID > 0) {
            // Without a role the held count is 0, so a recipe that needs 2 of the item shows the
            // not-met colour.
            const int64_t lHeld = role ? role->GetItemCount(recipe->m_nNeedItemID) : 0;
            itemLabel->text = FormatComposite("{0}", {recipe->m_nNeedItemCount});
            itemLabel->color = colours.getColorex(lHeld >= recipe->m_nNeedItemCount ? CC_Meet_Color : CC_NotMeet_Color);
            itemLabelObj->SetActive(true);
            itemObj->SetActive(true);
            UICommon::SetUISpriteIcon(itemObj->GetComponent<platform::UISprite>(),
                                      static_cast<uint16_t>(recipe->m_nNeedItemID), "", true);
            fMoneyX = kMoneyXWithItem;
        } else {
            itemLabel->text.clear();
            itemLabelObj->SetActive(false);
            itemObj->SetActive(false);
        }
    }
    if (const auto obj = Widget("Label_NeedMoney"))
        if (auto* label = obj->GetComponent<platform::UILabel>()) {
            label->text = recipe ? FormatComposite("{0}", {recipe->m_nNeedMoney}) : std::string();
            if (recipe) {
                // A missing role counts as too little money. Having exactly the price is enough.
                const bool bShort = !role || role->GetMoney() < recipe->m_nNeedMoney;
                label->color = colours.getColorex(bShort ? CC_NotMeet_Color : CC_Meet_Color);
            }
        }
    if (const auto group = Widget("NeedMoney")) {
        group->SetActive(recipe != nullptr);
        // The stand-in keeps no parent placement: the group's own x is its local one.
        group->transform().position.x = fMoneyX;
    }
    // Called without tips, so the button depends on the two slots and not on money or the extra
    // item. ReqMakeEquip tests those and tells the player what is short.
    if (const auto obj = Widget("Button_Make"))
        if (auto* button = obj->GetComponent<platform::UIButton>()) button->isEnabled = IsCanMake(recipe, false);
}

void EquipLogic::RefreshSpeMaterial() {
    for (size_t i = 0; i < m_lstSpeMaterial.size(); ++i) {
        const auto slot = Widget(SlotName("MaterialAddItem", i));
        const auto item = m_lstSpeMaterial[i] >= 1 ? BagItem(m_lstSpeMaterial[i]) : nullptr;
        if (item) {
            if (slot)
                UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, true,
                                          false, false, false, false);
        } else {
            // An empty slot, or one whose material left the bag.
            ClearSelSpeMaterialID(static_cast<int32_t>(i));
            if (slot) UICommon::ClearItemIcon(slot.get(), true, false);
        }
        SetText(SlotName("Label_BasePro", i), item ? item->GetEquipmentProInfo(false, false, true) : std::string());
        ShowWidget(SlotName("Sprite_AddMaterial", i), !item);
    }
}

// Fills the list with bag materials that can still go into a slot. Cells are reused from the pool,
// with nUsed counting the ones filled so far, so skipped items leave no gaps.
void EquipLogic::RefreshMakeList(bool bReset) {
    const auto grid = Widget("Grid_Equip");
    const auto templ = Widget("EquipInfo");
    if (!m_EquipUI || !Window<HeroLogic>() || !grid || !templ) return;
    templ->SetActive(false);
    // This list holds bag items alone, so the wearers noted for an earlier list no longer apply.
    m_dicHeroEquip.clear();
    const auto materials = SortedBagItems(eType_Equipment);
    const CEquipMakePair* recipe = SelMakePair();
    size_t nUsed = 0;
    for (const auto& item : materials) {
        const int32_t nKind = MaterialKind(*item);
        // A kind already in a slot is hidden, so the second material comes from another kind. With
        // kind 2 placed, all kind 2 items disappear and kinds 1 and 3 stay, if the recipe takes
        // them.
        if (nKind == 0 || std::find(m_lstSpeMatType.begin(), m_lstSpeMatType.end(), nKind) != m_lstSpeMatType.end())
            continue;
        // Without a recipe every kind is offered; once the first material has picked one, only its
        // materials remain.
        if (recipe && !recipe->IsMakeMat(item->GetItemID())) continue;
        const auto cell = PoolCell(m_lstEquipObj, nUsed++, *templ, *grid,
                                   [this](platform::GameObject& o) { EquipItemOnButtonClick(o); });
        EquipInfoCtrl::Attach(*cell).InitData(item.get(), m_lSelItemOnlyID != 0 && item->nOnlyInt() == m_lSelItemOnlyID,
                                              false);
    }
    // If the last list filled 8 cells and this one 3, cells 3 to 7 are hidden and kept for later.
    HidePool(m_lstEquipObj, nUsed, false);
    const auto first = m_lstEquipObj.empty() ? nullptr : m_lstEquipObj.front().lock();
    if (!m_pEquipSelCtrl.lock() && first && first->activeSelf()) EquipItem_MakeOnButtonClick(nullptr);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// Takes the cell's item by only id from the bag, so a null object or an item that is gone changes
// nothing. The full-slot test comes first, and the search for an empty slot further down relies on
// it.
void EquipLogic::EquipItem_MakeOnButtonClick(platform::GameObject* obj) {
    if (!IsCanSelMaterial()) {
        ItemTips::Show(397);
        return;
    }
    const auto* cell = obj ? obj->GetComponent<EquipInfoCtrl>() : nullptr;
    const auto item = cell ? BagItem(cell->GetCharItem()) : nullptr;
    if (!item) return;
    m_lSelItemOnlyID = item->nOnlyInt();
    // Only the first material picks the recipe; a second one keeps it, because the id is then
    // already set.
    if (m_nMakeItemID < 1)
        if (const CEquipMakeTable* table = CEquipMakeTable::Instance())
            m_nMakeItemID = table->GetEquipMakePairByMatID(item->GetItemID());
    // An item already in a slot is selected again but not placed twice.
    if (std::find(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end(), item->nOnlyInt()) != m_lstSpeMaterial.end()) return;
    *std::find(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end(), 0) = item->nOnlyInt();
    if (const int32_t nKind = MaterialKind(*item);
        nKind >= 1 && std::find(m_lstSpeMatType.begin(), m_lstSpeMatType.end(), nKind) == m_lstSpeMatType.end())
        m_lstSpeMatType.push_back(nKind);
    RefeashEquipMake(m_nMakeItemID, false);
    RefreshMakeList(true);
}

// Remembers the clicked slot even when it is empty. An empty slot or an index out of range ends
// here, with the recipe and the list left as they are.
void EquipLogic::TryAddSpeMaterial(int32_t nIndex) {
    m_nSelMaterialIndex = nIndex;
    if (GetSpeMaterialID(nIndex) == 0) return;
    ClearSelSpeMaterialID(nIndex);
    // The material that stays becomes the selected one and the recipe is kept: {A, B} with slot 0
    // clicked becomes {0, B}, with B selected.
    const auto filled =
        std::find_if(m_lstSpeMaterial.begin(), m_lstSpeMaterial.end(), [](int64_t id) { return id != 0; });
    if (filled != m_lstSpeMaterial.end()) {
        const auto item = BagItem(*filled);
        m_lSelItemOnlyID = item ? item->nOnlyInt() : 0;
    } else {
        // The last material out: the recipe it picked goes with it.
        m_nMakeItemID = 0;
        m_nSelMakePair = 0;
        m_lSelItemOnlyID = 0;
    }
    RefeashEquipMake(m_nMakeItemID, false);
    RefreshMakeList(true);
}

bool EquipLogic::IsCanMake(const CEquipMakePair* pMakePair, bool bShowTips) {
    CMainRole* role = GameMain::MainRole();
    if (!pMakePair || !role) return false;
    // Stops at the first thing missing, so the player sees one tip at a time: recipe materials,
    // then the extra item, then money. A need of 0 or less counts as no need.
    if (bShowTips) {
        // A recipe material that the bag lacks; nothing without its row.
        for (const int32_t nMat : {pMakePair->m_nNeedMat1, pMakePair->m_nNeedMat2}) {
            if (nMat <= 0 || MainBagCount(nMat) >= 1) continue;
            if (const CItemPair* row = ItemRow(nMat)) ItemTips::Show(ItemTips::Format(71, {row->m_strName, "1"}));
            return false;
        }
        if (pMakePair->m_nNeedItemID > 0 && pMakePair->m_nNeedItemCount > 0) {
            const int32_t nHave = MainBagCount(pMakePair->m_nNeedItemID);
            // The tip names the shortfall and not the full need: 5 needed and 3 held shows 2.
            if (nHave < pMakePair->m_nNeedItemCount) {
                if (const CItemPair* row = ItemRow(pMakePair->m_nNeedItemID))
                    ItemTips::Show(ItemTips::Format(71, {row->m_strName, pMakePair->m_nNeedItemCount - nHave}));
                return false;
            }
        }
        // Money is reported the same way: a price of 1000 with 400 held shows 600.
        if (pMakePair->m_nNeedMoney > 0 && role->GetMoney() < pMakePair->m_nNeedMoney) {
            ItemTips::Show(
                FormatComposite("{0}x{1}", {ItemTips::Text(10), pMakePair->m_nNeedMoney - role->GetMoney()}));
            return false;
        }
    }
    int32_t nHeld = 0;
    bool bAllHeld = true;
    for (const int64_t lOnlyID : m_lstSpeMaterial) {
        if (lOnlyID <= 0) continue;
        if (const CPack* bag = MainBag(); bag && bag->IsHaveItemByOnlyID(lOnlyID)) {
            ++nHeld;
            continue;
        }
        // A material that left the bag has no item to name in a tip.
        if (bShowTips) return false;
        bAllHeld = false;
    }
    // Empty slots are skipped in the loop, so a single material gives nHeld 1 and fails here.
    return bAllHeld && nHeld > 1;
}

void EquipLogic::ReqMakeEquip() {
    const CEquipMakePair* recipe = SelMakePair();
    if (!recipe) {
        ItemTips::Show(390);
        return;
    }
    CMainRole* role = GameMain::MainRole();
    // The bag space test runs before IsCanMake, so when it refuses, no tip about the costs
    // appears.
    if (!role || !role->HaveNullBagCount(1) || !IsCanMake(recipe, true)) return;
    // Sends the recipe's m_nEquipID, not its own row id. The slots stay filled until the answer,
    // so a refused make can be tried again with the same materials.
    EquipNet::Instance().ReqMakeEquip(0, recipe->m_nEquipID, m_lstSpeMaterial);
}

}  // namespace tolvane
