// The comparison panel of the item info window: a worn equipment piece or
// fate against a candidate, with rise and fall arrows on the base
// attributes, and the fate wear and remove requests.

#include <algorithm>
#include <string>
#include <vector>

#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/growth/FateBagLogic.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemInfoTipsUI.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CFateTables.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Used three ways: the highest fate kind that can be worn, the number of slots searched on a hero,
// and the upper bound of the automatic slot choice. The three have to change together.
constexpr int32_t kFateSlots = 6;
constexpr int32_t kShownAttrs = 3;

// How a new value stands against the old one of the same attribute.
enum eAttrChange : int32_t { eNoOld = 0, eHigher = 1, eLower = 2, eEqual = 3 };

// A null pOld means the old side has no attribute of this type. An old 120 against a new 150 gives
// eHigher, against 120 eEqual, against 90 eLower.
eAttrChange Change(const int32_t* pOld, int32_t nNew) {
    if (!pOld) return eNoOld;
    return nNew > *pOld ? eHigher : (nNew == *pOld ? eEqual : eLower);
}

// Null covers a missing table, an id below 1 and an unknown id alike, so callers need a single
// check.
const CFatePair* FateRow(int32_t nFateID) {
    const CFateTable* table = CFateTable::Instance();
    return table && nFateID > 0 ? table->GetFatePair(nFateID) : nullptr;
}

using Attr = CompareAttr;

// Keeps the item's own attribute order, which decides the label each one lands on. Indexes without
// a property are skipped, so the list can be shorter than GetBaseProCount().
std::vector<Attr> EquipAttrs(const CCharItem& item) {
    std::vector<Attr> attrs;
    for (int32_t i = 0; i < item.GetBaseProCount(); ++i)
        if (const CItemProperty* pro = item.GetBaseProByIndex(i))
            attrs.push_back({pro->GetProType(), pro->GetProValue()});
    return attrs;
}

// Takes the entries as they come, zero or negative ones included; FillAttrs drops those when it is
// called with bPositiveOnly.
std::vector<Attr> FateAttrs(const CFate& fate) {
    std::vector<Attr> attrs;
    for (const auto& entry : LogicCommon::Instance().GetFateAttr(&fate)) attrs.push_back({entry.Key, entry.Value});
    return attrs;
}

// The result points into attrs, so it holds only while that vector lives unchanged. With two
// entries of one type the first one counts.
const int32_t* FirstOfType(const std::vector<Attr>& attrs, int32_t nType) {
    const auto found = std::find_if(attrs.begin(), attrs.end(), [nType](const Attr& a) { return a.nType == nType; });
    return found == attrs.end() ? nullptr : &found->nValue;
}

// Changes x alone, so the height and depth laid out for the column stay as they are.
void MoveX(const std::shared_ptr<platform::GameObject>& obj, float fX) {
    if (obj) obj->transform().position.x = fX;
}

}  // namespace

// Null when the window has no UI object or Get finds nothing; code here that touches the widget
// itself has to test it first.
std::shared_ptr<platform::GameObject> ItemInfoTipsLogic::CompareWidget(const std::string& name) const {
    return m_ItemInfoTipsUI ? m_ItemInfoTipsUI->Get(name) : nullptr;
}

// The old side's background ends lower when its special property line has
// text: a column of its own (the worn one inspected, or a fate against a
// given old record) by -100 / -140, beside the new one by -40 / -70.
void ItemInfoTipsLogic::SetOldBgBottom(bool bFullColumn) const {
    // The text is read back from the label, not from the item, so call this after RefreshEquipInfo
    // or RefreshFateInfo has written it. An old piece with special text ends at -140 when shown
    // alone and at -70 beside a new one.
    const bool bSpe = !widget::LabelText(CompareWidget("Label_SpeAttr_Old")).empty();
    widget::SetBottomAnchor(CompareWidget("Sprite_OldBg"), bFullColumn ? (bSpe ? -140 : -100) : (bSpe ? -70 : -40));
}

// The hero is looked up by id on each call instead of being kept, so one that has gone since the
// window opened comes back as null. An id of 0 or less means no hero was set.
std::shared_ptr<CHero> ItemInfoTipsLogic::CompareHero() const {
    return m_lCurHeroOnlyID > 0 ? GameHeroMgr::GetInstance().FindHero(m_lCurHeroOnlyID, false) : nullptr;
}

// The attribute's name is text 14 + nType, so type 3 reads text 17. The "+" is a fixed part of the
// format, not the sign of the value.
void ItemInfoTipsLogic::SetAttrPF(const std::string& strLabel, int32_t nType, int32_t nValue, int32_t nChange) {
    const auto label = CompareWidget(strLabel);
    widget::SetActive(label, true);
    widget::SetLabel(label, FormatComposite("[567474]{0}[-] [38382E]+{1}[-]", {ItemTips::Text(14 + nType), nValue}));
    if (!label) return;
    // A type the old side lacks counts as a gain and gets the up arrow too. eEqual turns both
    // sprites off, which also clears an arrow left by the previous comparison.
    if (platform::GameObject* up = platform::FindDirectChild(*label, "Sprite_Up"))
        up->SetActive(nChange == eNoOld || nChange == eHigher);
    if (platform::GameObject* down = platform::FindDirectChild(*label, "Sprite_Down"))
        down->SetActive(nChange == eLower);
}

// Fills the three attribute labels of a side: old values without arrows
// compare with nothing, new ones with the old side's first value of the
// same type. A fate draws only positive entries.
void ItemInfoTipsLogic::FillAttrs(const char* side, const std::vector<Attr>& attrs, const std::vector<Attr>* old,
                                  bool bPositiveOnly) {
    // Counts the labels filled, not the entries visited, so a skipped entry leaves no gap: fate
    // values 0, 40 and 25 go to labels 1 and 2.
    int32_t nLabel = 0;
    for (const Attr& attr : attrs) {
        if (nLabel >= kShownAttrs) break;
        if (bPositiveOnly && (attr.nType <= 0 || attr.nValue <= 0)) continue;
        ++nLabel;
        // With no old list each entry gets eNoOld; with one, the match is by type and not by
        // position, so the two sides may list their attributes in different orders.
        const int32_t nChange = old ? Change(FirstOfType(*old, attr.nType), attr.nValue) : eNoOld;
        SetAttrPF(FormatComposite("Label_BaseAttr{0}_{1}", {nLabel, side}), attr.nType, attr.nValue, nChange);
    }
    // Hides the labels past the last one filled, which may still show an earlier item. After two
    // entries the loop hides label 3; after three it starts at 4 and does nothing.
    for (++nLabel; nLabel <= kShownAttrs; ++nLabel)
        widget::SetActive(CompareWidget(FormatComposite("Label_BaseAttr{0}_{1}", {nLabel, side})), false);
}

// ---- equipment ----

void ItemInfoTipsLogic::RefreshEquipCom(const ItemPtr& pOld, const ItemPtr& pNew) {
    // A missing handle and a handle to a null item both count as having no old piece.
    const bool bOld = pOld && !pOld->IsNull();
    const auto oldObj = CompareWidget("obj_Item_Old");
    const auto newObj = CompareWidget("obj_Item_New");
    widget::SetActive(oldObj, bOld);
    // The same handle on both sides means a worn piece is being inspected, not compared. The old
    // column alone is then shown, centred, with the button that takes the piece off.
    if (pOld && pOld == pNew) {
        MoveX(oldObj, 0.0f);
        widget::SetActive(newObj, false);
        RefreshEquipInfo(pNew, pNew);
        widget::SetActive(CompareWidget("Button_DisCharge"), true);
        // Has to come after RefreshEquipInfo, which writes the special text that the height
        // depends on.
        SetOldBgBottom(true);
        return;
    }
    // Two columns stand at -165 and 165; a new piece without an old one is moved to 0 further
    // down.
    MoveX(oldObj, -165.0f);
    if (!pNew) return;
    RefreshEquipInfo(bOld ? pOld : nullptr, pNew);
    widget::SetActive(newObj, true);
    MoveX(newObj, bOld ? 165.0f : 0.0f);
    widget::SetActive(CompareWidget("Button_DisCharge"), false);
    SetOldBgBottom(false);
}

// A new piece without a table row changes nothing in the panel. An old piece without one only
// keeps its type label from being written. Past the first check pNew is known to be valid, and
// RefreshEquipBaseAttr relies on that.
void ItemInfoTipsLogic::RefreshEquipInfo(const ItemPtr& pOld, const ItemPtr& pNew) {
    const CItemPair* newRow = pNew && !pNew->IsNull() ? ItemRow(pNew->GetItemID()) : nullptr;
    if (!newRow) return;
    const CItemPair* oldRow = pOld ? ItemRow(pOld->GetItemID()) : nullptr;
    const auto icon = [this](const char* name, const CCharItem& item) {
        if (const auto slot = CompareWidget(name))
            UICommon::SetItemBaseIcon(slot.get(), static_cast<uint16_t>(item.GetItemID()), &item, false, true, true,
                                      false, false, false);
    };
    if (pOld) icon("ItemEquipInfo_Old", *pOld);
    icon("ItemEquipInfo_New", *pNew);
    if (oldRow) widget::SetLabel(CompareWidget("Label_EquipType_Old"), oldRow->m_strEquipShow);
    widget::SetLabel(CompareWidget("Label_EquipType_New"), newRow->m_strEquipShow);
    if (pOld) widget::SetActive(CompareWidget("Label_FP_Old"), false);
    widget::SetActive(CompareWidget("Label_FP_New"), false);
    RefreshEquipBaseAttr(pOld, pNew);
    // An empty random text hides its label. The special label is written but not hidden, and its
    // text then decides how far down the background reaches.
    const auto texts = [this](const char* side, const CCharItem& item) {
        const std::string strRand = item.GetItemRandProInfo(true, false, true, true);
        const auto rand = CompareWidget(std::string("Label_RandAttr_") + side);
        widget::SetLabel(rand, strRand);
        widget::SetActive(rand, !strRand.empty());
        widget::SetLabel(CompareWidget(std::string("Label_SpeAttr_") + side),
                         item.GetItemSpeProInfo(true, false, true, true));
    };
    if (pOld) texts("Old", *pOld);
    texts("New", *pNew);
    // The tables are laid out again only once the labels above have their new texts and
    // visibility, since both affect the room a row takes.
    RepositionCompareTables();
    // The two buttons exclude each other: Button_Equip when nothing is worn, Button_Equip1 when
    // there is an old piece.
    widget::SetActive(CompareWidget("Button_Equip"), !pOld);
    widget::SetActive(CompareWidget("Button_Equip1"), pOld != nullptr);
    const bool bNewSpe = !widget::LabelText(CompareWidget("Label_SpeAttr_New")).empty();
    widget::SetBottomAnchor(CompareWidget("Sprite_NewBg"), bNewSpe ? -140 : -100);
}

// The old list is built first because the new side is measured against it. Old {1: 100, 2: 50}
// against new {1: 120, 3: 30} gives a rise for type 1 and, as type 3 has no old value, an up arrow
// there too.
void ItemInfoTipsLogic::RefreshEquipBaseAttr(const ItemPtr& pOld, const ItemPtr& pNew) {
    std::vector<Attr> oldAttrs;
    if (pOld) {
        widget::SetLabel(CompareWidget("Label_BaseAttr_Old"), ItemTips::Text(170));
        oldAttrs = EquipAttrs(*pOld);
        FillAttrs("Old", oldAttrs, nullptr, false);
    }
    widget::SetLabel(CompareWidget("Label_BaseAttr_New"), ItemTips::Text(170));
    FillAttrs("New", EquipAttrs(*pNew), pOld ? &oldAttrs : nullptr, false);
}

void ItemInfoTipsLogic::RepositionCompareTables() {
    for (const char* name : {"Table_BaseAttrOld", "Table_BaseAttrNew"})
        if (const auto obj = CompareWidget(name))
            if (auto* table = obj->GetComponent<platform::UITable>()) table->Reposition();
}

// ---- fates ----

void ItemInfoTipsLogic::RefreshFateCom(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew) {
    // Only an old record that really holds a fate gets a column; the checks on pOld further down
    // also accept an empty record.
    const bool bOld = pOld && !pOld->IsNull();
    const auto oldObj = CompareWidget("obj_Item_Old");
    const auto newObj = CompareWidget("obj_Item_New");
    widget::SetActive(oldObj, bOld);
    // The fates are copies: the worn fate inspected is the same fate on both
    // sides.
    if (bOld && pNew && pOld->m_nOnlyInt == pNew->m_nOnlyInt) {
        MoveX(oldObj, 0.0f);
        widget::SetActive(newObj, false);
        RefreshFateInfo(pNew, pNew);
        widget::SetActive(CompareWidget("Button_DisCharge"), true);
        SetOldBgBottom(true);
        return;
    }
    MoveX(oldObj, -165.0f);
    if (!pNew) return;
    RefreshFateInfo(bOld ? pOld : nullptr, pNew);
    widget::SetActive(newObj, true);
    MoveX(newObj, bOld ? 165.0f : 0.0f);
    // RemoveFateItem works on the old record, so its button stays while one is given, even beside
    // a new fate. Equipment hides the button as soon as two pieces are compared.
    widget::SetActive(CompareWidget("Button_DisCharge"), pOld != nullptr);
    SetOldBgBottom(pOld != nullptr);
}

// A fate's id has to be found in both the item table and the fate table: the first gives the
// description, the second the kind. If either row is missing, the panel stays as it was.
void ItemInfoTipsLogic::RefreshFateInfo(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew) {
    if (!pNew || pNew->IsNull() || !ItemRow(pNew->GetFateID())) return;
    const CFatePair* row = FateRow(pNew->GetFateID());
    if (!row) return;
    if (pOld)
        if (const auto slot = CompareWidget("ItemFateInfo_Old"))
            UICommon::SetFateBaseIcon(slot.get(), pOld->GetFateID(), pOld->GetLevel());
    if (const auto slot = CompareWidget("ItemFateInfo_New"))
        UICommon::SetFateBaseIcon(slot.get(), pNew->GetFateID(), pNew->GetLevel());
    // Fates use the same labels as equipment but have no type, random or special text, so what an
    // equipment comparison left there is cleared. The empty special label also makes
    // SetOldBgBottom pick its shorter heights.
    for (const char* side : {"Old", "New"}) {
        if (!pOld && std::string(side) == "Old") continue;
        widget::SetLabel(CompareWidget(std::string("Label_EquipType_") + side), "");
        widget::SetActive(CompareWidget(std::string("Label_FP_") + side), false);
        const auto rand = CompareWidget(std::string("Label_RandAttr_") + side);
        widget::SetLabel(rand, "");
        widget::SetActive(rand, false);
        widget::SetLabel(CompareWidget(std::string("Label_SpeAttr_") + side), "");
    }
    RefreshFateBaseAttr(pOld, pNew);
    RepositionCompareTables();
    // Kinds 1 to 6 can be worn. For another kind, such as 0 or 7, both wear buttons are hidden,
    // and EquipFateItem refuses it as well.
    const bool bWearable = row->m_nKind >= 1 && row->m_nKind <= kFateSlots;
    widget::SetActive(CompareWidget("Button_Equip"), bWearable && !pOld);
    widget::SetActive(CompareWidget("Button_Equip1"), bWearable && pOld != nullptr);
    // No need to read the label back here: the special text was emptied above, so the shorter
    // height always applies.
    widget::SetBottomAnchor(CompareWidget("Sprite_NewBg"), -100);
}

void ItemInfoTipsLogic::RefreshFateBaseAttr(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew) {
    // The heading is the item's description, with text 170 on a second line when the fate has
    // attributes to list. Without an item row only text 170 is left.
    const auto header = [](const CFate& fate, const std::vector<Attr>& attrs) {
        const CItemPair* row = ItemRow(fate.GetFateID());
        if (!row) return ItemTips::Text(170);
        if (attrs.empty()) return FormatComposite("[567474]{0}[-]", {row->m_strDesc});
        return FormatComposite("[567474]{0}[-]\n{1}", {row->m_strDesc, ItemTips::Text(170)});
    };
    std::vector<Attr> oldAttrs;
    if (pOld) {
        oldAttrs = FateAttrs(*pOld);
        widget::SetLabel(CompareWidget("Label_BaseAttr_Old"), header(*pOld, oldAttrs));
        FillAttrs("Old", oldAttrs, nullptr, true);
    }
    const std::vector<Attr> newAttrs = FateAttrs(*pNew);
    widget::SetLabel(CompareWidget("Label_BaseAttr_New"), header(*pNew, newAttrs));
    FillAttrs("New", newAttrs, pOld ? &oldAttrs : nullptr, true);
}

// Picks a slot, then checks its opening level and the rule of one fate per kind before it sends
// anything. Without a hero, a new fate or its table row it ends silently.
void ItemInfoTipsLogic::EquipFateItem() {
    const auto hero = CompareHero();
    const CFatePair* row = hero && m_pFateComNew ? FateRow(m_pFateComNew->GetFateID()) : nullptr;
    if (!row) return;
    const int32_t nKind = row->m_nKind;
    if (nKind < 1 || nKind > kFateSlots) {
        ItemTips::Show(1421);
        return;
    }
    // An empty slot, or a worn fate without a table row, matches no kind.
    const auto sameKind = [&hero, nKind](int32_t nSlot) {
        const CFate* fate = hero->GetFateByIndex(nSlot);
        const CFatePair* worn = fate && !fate->IsNull() ? FateRow(fate->GetFateID()) : nullptr;
        return worn && worn->m_nKind == nKind;
    };
    const FateBagLogic* bag = Window<FateBagLogic>();
    // A slot chosen in the fate bag window wins. Without that window, or with a negative index,
    // the slot is searched for below.
    int32_t nSlot = bag ? bag->GetSelIndex() : -1;
    if (nSlot < 0) {
        nSlot = 0;
        // Taking the slot that already holds this kind turns the wear into a replacement, which
        // the duplicate check below lets through. If no slot matches, slot 0 stays.
        for (int32_t i = 0; i < kFateSlots; ++i)
            if (sameKind(i)) {
                nSlot = i;
                break;
            }
    }
    // A slot the settings give no opening level is open, as the hero window
    // shows it (and opens the fate bag for it): the wear goes ahead rather
    // than doing nothing the player could see.
    const int32_t nOpenLevel = CommonXML::Instance().GetFateLockLevel(nSlot);
    if (hero->GetLevel() < nOpenLevel) {
        ItemTips::Show(ItemTips::Format(1412, {nOpenLevel}));
        return;
    }
    // A hero wears one fate of each kind. With kind 3 in slot 2, wearing another kind 3 fate in
    // slot 4 is refused with text 1420, while slot 2 itself is left out of the check.
    for (int32_t i = 0; i < kFateSlots; ++i)
        if (i != nSlot && sameKind(i)) {
            ItemTips::Show(1420);
            return;
        }
    if (m_pFateComNew->m_nOnlyInt >= 1)
        HeroNet::Instance().ReqEquipFate(hero->OnlyID(), nSlot, m_pFateComNew->m_nOnlyInt);
}

// The request names a slot, not a fate, so the fate's id has to be turned into a slot first.
void ItemInfoTipsLogic::RemoveFateItem() {
    const auto hero = CompareHero();
    if (!hero) return;
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->HaveNullFateBagCount(1)) return;
    if (!m_pFateComOld || m_pFateComOld->m_nOnlyInt < 1) return;
    // Searched at the moment of the click, because m_pFateComOld is a copy and the hero's slots
    // may have changed since it was taken. A negative slot means the fate is no longer worn, and
    // nothing is sent.
    const int32_t nSlot = hero->GetFateIndexByOnlyID(m_pFateComOld->m_nOnlyInt);
    if (nSlot >= 0) HeroNet::Instance().ReqRemoveFate(hero->OnlyID(), nSlot);
}

}  // namespace tolvane
