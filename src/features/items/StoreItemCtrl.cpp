/*
 * Fills one item cell and handles its click. Attach adds the component and Bind keeps weak
 * pointers to the slot's parts; an Init routine then draws an item, a trick, a table row or a
 * skill. The cell remembers the item or trick it was given in m_pCurCharItem and m_pCurTrickItem,
 * and both the gem slots and the click test the trick first. Cells can be filled again, so the
 * routines also set or hide marks left from earlier content.
 */
#include "features/items/StoreItemCtrl.h"

#include <string>

#include "character/BagRecords.h"
#include "core/CompositeFormat.h"
#include "features/items/CangKuLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreLogic.h"
#include "features/items/StoreNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "tables/TableRows.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const CTrickPair* TrickRow(int32_t nTrickID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nTrickID) : nullptr;
}

// A part that is missing or already destroyed gives null, so callers need one test for both. The
// lock ends on return, so the pointer is for use at once.
template <class T>
T* Widget(const std::weak_ptr<platform::GameObject>& obj) {
    const auto held = obj.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

// The threshold itself counts: with a setting of 5, quality 5 glows and 4 does not.
bool EffectWanted(int32_t nQuality) { return nQuality >= CommonXML::Instance().m_nShowEffQuality; }

const platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Returns the controller the object already has, so repeated calls neither add a second one nor
// bind again.
StoreItemCtrl& StoreItemCtrl::Attach(platform::GameObject& obj) {
    if (auto* cell = obj.GetComponent<StoreItemCtrl>()) return *cell;
    auto& cell = obj.AddComponent<StoreItemCtrl>();
    cell.Bind();
    return cell;
}

// The names must match those declared by AddItemSlotParts. Only direct children are searched,
// because each gem slot has an Item_Icon of its own that must not be taken for the cell's icon.
// Slots declared without gems leave the three gem pointers empty, and the code using them skips
// those.
void StoreItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(obj, "Label_Count");
    m_Sprite_Sel = platform::FindDirectChildShared(obj, "Sprite_Sel");
    m_item_gem1 = platform::FindDirectChildShared(obj, "item_gem1");
    m_item_gem2 = platform::FindDirectChildShared(obj, "item_gem2");
    m_item_gem3 = platform::FindDirectChildShared(obj, "item_gem3");
    m_Sprite_Lock = platform::FindDirectChildShared(obj, "Sprite_Lock");
    m_Label_New = platform::FindDirectChildShared(obj, "Label_New");
    m_Item_name = platform::FindDirectChildShared(obj, "Item_name");
    m_tishi = platform::FindDirectChildShared(obj, "tishi");
    m_Sprite_Effect = platform::FindDirectChildShared(obj, "Sprite_Effect");
}

void StoreItemCtrl::ShowChild(const std::weak_ptr<platform::GameObject>& child, bool bShow) {
    if (const auto obj = child.lock()) obj->SetActive(bShow);
}

int32_t StoreItemCtrl::GetCharItemID() const { return m_pCurCharItem ? m_pCurCharItem->GetItemID() : 0; }

void StoreItemCtrl::InitItemData(const ItemPtr& pItem, ItemShowType eShowType, bool bSelect, bool bShowName,
                                 bool bShowCount, bool bNextUpgrade) {
    // Cleared before anything is drawn, since a trick left here would hide the gem slots and take
    // over the click.
    m_pCurTrickItem.reset();
    // No item at all hides the whole cell, while an item that reports IsNull keeps the cell
    // visible as an empty slot.
    if (!pItem) {
        gameObject().SetActive(false);
        return;
    }
    m_pCurCharItem = pItem;
    if (pItem->IsNull()) {
        ClearItemInfo();
        return;
    }
    m_eShowType = eShowType;
    m_lstHole = pItem->GetHoleList();
    // Needs m_pCurCharItem to be set already, as the holes are read from it.
    ShowEquipGem();
    // For an upgrade preview the glow is judged one quality higher: with a threshold of 5, a
    // quality 4 item glows when bNextUpgrade is set.
    const bool bEffect = EffectWanted(pItem->GetQuality() + (bNextUpgrade ? 1 : 0));
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pItem->GetItemID()), pItem.get(), bEffect, bShowName,
                              true, false, bShowCount, bNextUpgrade);
    SetQualityEffect(bEffect);
    SetSelect(bSelect);
    SetLock(pItem->IsLock());
    const CMainRole* role = GameMain::MainRole();
    // The new mark goes by the item's own instance id, not its item id, so another item of the
    // same kind does not light it. Without a main role nothing is new.
    SetNew(role && role->IsNewAddItem(pItem->nOnlyInt()));
}

// A controller in the wanted state is left alone; one that is not stops
// (releasing its effect) and, when the effect is wanted, starts again.
void StoreItemCtrl::SetQualityEffect(bool bWanted) {
    auto* effect = Widget<UIEffectCtrl>(m_Sprite_Effect);
    if (!effect || effect->IsEnabled() == bWanted) return;
    effect->SetEnabled(false);
    if (!bWanted) return;
    effect->SetEnabled(true);
    effect->m_pLoadedCallFun = [this](platform::GameObject& obj) { UpdateEffObjClip(obj); };
}

// Empties the look of the cell without dropping the current item. For an item that reports IsNull,
// ShowEquipGem finds no row and so hides the gem slots.
void StoreItemCtrl::ClearItemInfo() {
    UICommon::ClearItemIcon(&gameObject(), true, false);
    SetSelect(false);
    SetLock(false);
    ShowEquipGem();
}

// Shows gem slots only for equipment, with no trick in the cell and the role's gem feature open;
// in all other cases the three slots are hidden.
void StoreItemCtrl::ShowEquipGem() {
    const CMainRole* role = GameMain::MainRole();
    const CItemPair* row = m_pCurCharItem && !m_pCurCharItem->IsNull() ? ItemRow(m_pCurCharItem->GetItemID()) : nullptr;
    if (!m_pCurTrickItem && row && role && role->m_bOpenEquipGem && row->IsEquip()) {
        const std::weak_ptr<platform::GameObject>* gems[] = {&m_item_gem1, &m_item_gem2, &m_item_gem3};
        for (int32_t k = 0; k < 3; ++k) {
            const auto gem = gems[k]->lock();
            if (!gem) continue;
            // The hole id gives three states: -1 hides the slot, 0 shows it without a gem icon,
            // and a positive id shows slot and icon.
            const int32_t nHole = m_pCurCharItem->GetHoleIDByIndex(k);
            gem->SetActive(nHole >= 0);
            if (nHole < 0) continue;
            if (platform::GameObject* icon = platform::FindDirectChild(*gem, "Item_Icon")) icon->SetActive(nHole > 0);
        }
        return;
    }
    HideEquipGem();
}

void StoreItemCtrl::HideEquipGem() {
    ShowChild(m_item_gem1, false);
    ShowChild(m_item_gem2, false);
    ShowChild(m_item_gem3, false);
}

// Shows a trick in the cell. A null or empty trick, or one without a table row, hides the cell,
// because the quality comes from the row alone.
void StoreItemCtrl::InitTrickData(const TrickPtr& pItem, bool bSelect) {
    if (!pItem || pItem->IsNull()) {
        m_pCurTrickItem.reset();
        gameObject().SetActive(false);
        return;
    }
    m_pCurTrickItem = pItem;
    HideEquipGem();
    const CTrickPair* row = TrickRow(pItem->GetSkillSecretID());
    if (!row) {
        gameObject().SetActive(false);
        return;
    }
    const bool bEffect = EffectWanted(row->m_nQuality);
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pItem->GetSkillSecretID()), row->m_nQuality,
                              pItem->GetCount(), bEffect, false, false, true, false);
    SetQualityEffect(bEffect);
    SetSelect(bSelect);
    // Lock, new mark and red dot are turned off outright, since an item shown earlier in this cell
    // may have left them on.
    SetLock(false);
    SetNew(false);
    ShowChild(m_tishi, false);
}

// Draws from a table row instead of a held item, with a count of 1 and the row's first quality. A
// null row sets the pair id to 0 and leaves the look of the cell as it was.
void StoreItemCtrl::InitItemDataEx(const CItemPair* pItemPair, bool bGray) {
    m_lstHole.clear();
    m_nItemPairID = pItemPair ? pItemPair->m_nID : 0;
    if (!pItemPair) return;
    ShowEquipGem();
    const int32_t nQuality = pItemPair->GetFirstQuality();
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pItemPair->m_nID), nQuality, 1,
                              EffectWanted(nQuality), bGray);
    // White is written as well as black, so a cell once greyed gets its normal frame colour back.
    if (auto* frame = Widget<platform::UISprite>(m_Item_Quality)) frame->color = bGray ? kBlack : kWhite;
    SetLock(false);
    SetNew(false);
}

// Works like InitItemDataEx but takes a count and is never grey. With a null row the count kept
// from the last call does not change.
void StoreItemCtrl::InitBoxShopItem(const CItemPair* itemPair, int32_t nCount) {
    m_lstHole.clear();
    m_nItemPairID = itemPair ? itemPair->m_nID : 0;
    if (!itemPair) return;
    m_nCount = nCount;
    ShowEquipGem();
    const int32_t nQuality = itemPair->GetFirstQuality();
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(itemPair->m_nID), nQuality, nCount,
                              EffectWanted(nQuality), false, false, false);
    SetNew(false);
}

// Draws a skill book as its skill. Unlike InitItemData, an item that reports IsNull hides the cell
// here as well.
void StoreItemCtrl::InitSkillData(const ItemPtr& pItem, int32_t nCount) {
    if (!pItem) {
        gameObject().SetActive(false);
        return;
    }
    if (pItem->IsNull()) {
        ClearItemInfo();
        gameObject().SetActive(false);
        return;
    }
    m_pCurCharItem = pItem;
    const CSkillTable* skills = CSkillTable::Instance();
    // The item id serves as the skill id. An id below 1 or without a row gives no skill: icon off
    // and name blank, while the quality frame is still set.
    const CSkillPair* skill = skills && pItem->GetItemID() >= 1 ? skills->GetSkillPair(pItem->GetItemID()) : nullptr;
    if (const auto icon = m_Item_Icon.lock()) {
        auto* sprite = icon->GetComponent<platform::UISprite>();
        if (skill && !skill->m_strSkillIcon.empty()) {
            if (sprite) {
                if (ComAtlasLogic* atlas = Window<ComAtlasLogic>())
                    sprite->atlas = atlas->GetItemAtlas(skill->m_strSkillIcon, eAtlasShowType::eShowType_Item);
                sprite->spriteName = skill->m_strSkillIcon;
            }
            icon->SetActive(true);
        } else {
            icon->SetActive(false);
        }
    }
    if (auto* frame = Widget<platform::UISprite>(m_Item_Quality))
        frame->spriteName = UICommon::GetIconQualityName(pItem->GetQuality(), false);
    if (auto* name = Widget<platform::UILabel>(m_Item_name)) {
        name->text = skill ? skill->GetSkillName() : std::string();
        // The colour is found by offset, so quality 3 takes entry 21 of ColorConfigure; reordering
        // that enum would change the name colours.
        if (skill)
            name->color =
                CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(pItem->GetQuality() + 18));
    }
    // A single piece shows no number; the label appears from 2 upwards.
    ShowChild(m_Label_Count, nCount > 1);
    if (nCount > 1)
        if (auto* count = Widget<platform::UILabel>(m_Label_Count)) count->text = FormatComposite("{0}", {nCount});
}

// Gathers a name and an icon first, then writes the widgets. A custom skill uses its own name and
// borrows the icon of the skill named by nSkillIcon, an ordinary skill uses its table row, and an
// id found in neither gets a name built from quality and type, with no icon.
void StoreItemCtrl::InitTupoItem(int32_t nId, int32_t nQuality, int32_t nCount, int32_t nSkillType) {
    const CSkillTable* skills = CSkillTable::Instance();
    const auto fallback = [&] {
        // Quality 1 to 7 reads texts 375 to 381, and type 1 to 11 appends texts 723 to 733. A
        // value out of range adds nothing, so the name may be empty.
        std::string name = nQuality >= 1 && nQuality <= 7 ? ItemTips::Text(374 + nQuality) : std::string();
        if (nSkillType >= 1 && nSkillType <= 11) name += ItemTips::Text(722 + nSkillType);
        return name;
    };
    std::string strName;
    std::string strIcon;
    const bool bCustom = GameCustomSkillMgr::GetInstance().IsCustomSkill(nId);
    const CCustomSkill* custom = bCustom ? GameCustomSkillMgr::GetInstance().GetCustomSkill(nId) : nullptr;
    if (bCustom) {
        if (custom) {
            strName = custom->strSkillName;
            const CSkillPair* icon = skills ? skills->GetSkillPair(custom->nSkillIcon) : nullptr;
            if (icon) strIcon = icon->m_strSkillIcon;
        } else {
            strName = fallback();
        }
    } else if (const CSkillPair* skill = skills ? skills->GetSkillPair(nId) : nullptr) {
        strIcon = skill->m_strSkillIcon;
        strName = skill->m_strName;
    } else {
        strName = fallback();
    }
    auto* count = Widget<platform::UILabel>(m_Label_Count);
    // A custom id without a record leaves the count label as it was.
    if (count && (!bCustom || custom)) {
        // Without a real id only the bare count is shown, such as 3 in white.
        if (nId < 1) {
            count->text = FormatComposite("{0}", {nCount});
            count->color = kWhite;
        } else if (bCustom) {
            // Here nCount is measured against a fixed need of one: 0/1 is red, 1/1 is white.
            count->text = FormatComposite("{0}/{1}", {nCount, 1});
            count->color = nCount < 1 ? kRed : kWhite;
        } else {
            CMainRole* role = GameMain::MainRole();
            const int64_t nHeld = role ? role->GetItemCount(nId) : 0;
            // Here nCount is the need and comes first, followed by what the role holds: a need of
            // 3 with 2 held reads 3/2 in red. Without a main role the held number is 0.
            count->text = FormatComposite("{0}/{1}", {nCount, nHeld});
            count->color = nHeld < nCount ? kRed : kWhite;
        }
    }
    if (auto* icon = Widget<platform::UISprite>(m_Item_Icon)) {
        if (ComAtlasLogic* atlas = Window<ComAtlasLogic>())
            icon->atlas = atlas->GetItemAtlas(strIcon, eAtlasShowType::eShowType_Item);
        // Written even when empty, so a cell used before does not keep the sprite name of its last
        // skill.
        icon->spriteName = strIcon;
    }
    if (auto* frame = Widget<platform::UISprite>(m_Item_Quality))
        frame->spriteName = UICommon::GetIconQualityName(nQuality, false);
    // In this use the Label_New part carries the skill name, so a later SetNew(false) on the cell
    // would hide that name.
    if (auto* mark = Widget<platform::UILabel>(m_Label_New)) {
        mark->text = strName;
        mark->color = CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nQuality + 18));
    }
}

void StoreItemCtrl::SetSelect(bool bSel) { ShowChild(m_Sprite_Sel, bSel); }
void StoreItemCtrl::SetLock(bool bSel) { ShowChild(m_Sprite_Lock, bSel); }
void StoreItemCtrl::SetNew(bool bNew) { ShowChild(m_Label_New, bNew); }

// Runs when a glow has loaded and has the bag set up its view clip again; without a bag window
// nothing happens.
void StoreItemCtrl::UpdateEffObjClip(platform::GameObject&) {
    if (StoreLogic* bag = Window<StoreLogic>()) bag->InitViewClip();
}

// Picks one of three actions: a trick opens its tips, an item is moved while the warehouse is in
// use, and otherwise the item's tips open.
void StoreItemCtrl::StoreItemOnButtonClick(platform::GameObject&) {
    StoreLogic* bag = Window<StoreLogic>();
    if (m_pCurTrickItem) {
        if (const CTrickPair* row = TrickRow(m_pCurTrickItem->GetSkillSecretID())) {
            if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
                tips->ShowItemInfo(static_cast<uint16_t>(m_pCurTrickItem->GetSkillSecretID()),
                                   m_pCurTrickItem->GetCount(), eType_SpoilPack, nullptr, true, true, false, false,
                                   false, row->m_nQuality);
            // The bag's selected trick changes only when the trick has a table row, the same
            // condition as for its tips.
            if (bag) bag->m_pSelTrickItem = m_pCurTrickItem;
        }
    } else if (CangKuLogic* store = Window<CangKuLogic>(); (bag && bag->m_bFromCangKu) || (store && store->IsShow())) {
        // The show type gives the direction: an item shown from the spoil pack is requested for
        // the main pack, one from the store pack goes the other way. Other show types send
        // nothing.
        if (m_pCurCharItem && m_eShowType == eType_SpoilPack)
            StoreNet::Instance().ReqMoveItemToBag(m_pCurCharItem->nOnlyInt(), ePackType::eType_Spoil,
                                                  ePackType::eType_Pack);
        else if (m_pCurCharItem && m_eShowType == eType_StorePack)
            StoreNet::Instance().ReqMoveItemToBag(m_pCurCharItem->nOnlyInt(), ePackType::eType_Pack,
                                                  ePackType::eType_Spoil);
    } else {
        if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
            tips->ShowItemInfo(m_pCurCharItem, m_eShowType, nullptr, true, false, true);
        if (bag) bag->m_pSelCharItem = m_pCurCharItem;
    }
    // Set after every click, whichever branch ran, to ask for a UI update.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
