// The item info window: opening it, its modes and what the item view shows.

#include <memory>
#include <string>

#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreItemCtrl.h"
#include "features/items/StoreLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/CTrickTables.h"
#include "tables/TableRows.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The colour of descriptions.
constexpr const char* kDescColour = "[567474]";
// The operation grid's cell width with fewer than three buttons, and with more.
constexpr float kWideCell = 210.0f;
constexpr float kNarrowCell = 170.0f;

// Gives null for an id of 0 or less, for an absent table and for an id without a row, so callers
// need a single test.
const CSkillPair* SkillRow(int32_t nID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table && nID > 0 ? table->GetSkillPair(nID) : nullptr;
}

// False when there is no store window, so the operation buttons then depend on the store tips flag
// alone.
bool GiveMode() {
    const StoreLogic* bag = Window<StoreLogic>();
    return bag && bag->m_bIsGive;
}

// Fixes one set of flags for the calls in DetailText. The result can be empty, and callers add a
// line break only after testing for that.
std::string SkillKeZhi(int64_t lID) {
    return GameHeroMgr::GetInstance().GetSkillKeZhiInfo(false, lID, false, true, true, true, true);
}

// Passes true as the second argument, where the direct calls in DetailText pass false, so the two
// forms are not interchangeable.
std::string SkillAddPro(int64_t lID) {
    return GameHeroMgr::GetInstance().GetSkillAddProInfo(lID, true, 0, 0, false, true);
}

}  // namespace

ItemInfoTipsLogic::ItemInfoTipsLogic() : Logic(kWindowID) {}

// The base goes first; InitData then reads m_RootObj and wires nothing when it is null.
void ItemInfoTipsLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// The mode is set before the root is tested, so it has a value even when no widgets are bound.
// Without a root m_ItemInfoTipsUI is not created here, which is why the drawing methods test it.
void ItemInfoTipsLogic::InitData() {
    m_eCurMainShowType = eItemShow_Item;
    if (!m_RootObj) return;
    m_ItemInfoTipsUI = std::make_unique<ItemInfoTipsUI>(*m_RootObj);
    m_RootObj->GetOrAddComponent<HeroAnim>();
    using Handler = void (ItemInfoTipsLogic::*)(platform::GameObject&);
    // Binds one button by name. A widget the layout lacks is skipped, and a null handler still
    // registers the press callback, so such a button reacts without doing anything else.
    const auto wire = [this](const char* name, Handler handler, bool bCloseSound) {
        const auto obj = m_ItemInfoTipsUI->Get(name);
        if (!obj) return;
        // The closure holds a plain this pointer, so it must not run after this object is gone.
        RegisterButton(
            *obj,
            [this, handler](platform::GameObject& o) {
                if (handler) (this->*handler)(o);
            },
            *this, bCloseSound ? &Logic::OnBtnCloseWindowPress : &Logic::OnBtnPress);
    };
    wire("Button_Close", &ItemInfoTipsLogic::Button_CloseOnButtonClick, true);
    wire("Button_ItemSell", &ItemInfoTipsLogic::Button_ItemSellOnButtonClick, false);
    // The intensify, level-up and comparison panels draw with their own
    // windows' work; their buttons make only their sound here.
    wire("Button_IntensifyClose", &ItemInfoTipsLogic::Button_IntensifyCloseOnButtonClick, false);
    wire("Button_EquipIntensifyOK", &ItemInfoTipsLogic::Button_EquipIntensifyOKOnButtonClick, false);
    // No click action: the null handler leaves just the press callback.
    wire("EquipNeedItem", nullptr, false);
    wire("Button_Use", &ItemInfoTipsLogic::Button_UseOnButtonClick, false);
    wire("Button_QuickSell", &ItemInfoTipsLogic::Button_QuickSellOnButtonClick, false);
    // Shares its handler with Button_Close but takes the ordinary press callback, not the one for
    // closing a window.
    wire("Button_EquipComClose", &ItemInfoTipsLogic::Button_CloseOnButtonClick, false);
    wire("Button_DisCharge", &ItemInfoTipsLogic::Button_DisChargeOnButtonClick, false);
    wire("Button_Equip", &ItemInfoTipsLogic::Button_EquipOnButtonClick, false);
    wire("Button_Equip1", &ItemInfoTipsLogic::Button_EquipOnButtonClick, false);
    wire("Button_Lock", &ItemInfoTipsLogic::Button_LockOnButtonClick, false);
    wire("Button_UnLock", &ItemInfoTipsLogic::Button_UnLockOnButtonClick, false);
    wire("Toggle_SelAll", &ItemInfoTipsLogic::Toggle_SelAllOnCheckBoxChecked, false);
    InitEquipIntensifyAnim();
}

// Hides the window without destroying it; SetVisible does the resetting.
void ItemInfoTipsLogic::Button_CloseOnButtonClick(platform::GameObject&) { SetVisible(false); }
void ItemInfoTipsLogic::Toggle_SelAllOnCheckBoxChecked(platform::GameObject&) { Refeash(); }

// Keeps the item and its id in step. The id is 0 for no item and for a temporary one, and the next
// ShowItemInfo compares against it to decide whether the material selection still applies.
void ItemInfoTipsLogic::CurICharItem(const ItemPtr& pItem) {
    m_pCurCharItem = pItem;
    m_nLastOnlyID = pItem ? pItem->nOnlyInt() : 0;
}

void ItemInfoTipsLogic::ShowObj(const char* name, bool bShow) {
    if (!m_ItemInfoTipsUI) return;
    if (const auto obj = m_ItemInfoTipsUI->Get(name)) obj->SetActive(bShow);
}

void ItemInfoTipsLogic::Hide(const char* name) { ShowObj(name, false); }

// Changes the text only. A hidden label stays hidden, so callers pair this with ShowObj or Hide
// where visibility matters.
void ItemInfoTipsLogic::SetLabel(const char* name, const std::string& text) {
    if (!m_ItemInfoTipsUI) return;
    if (const auto obj = m_ItemInfoTipsUI->Get(name))
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = text;
}

// Drops the material selection along with its cells. The map holds weak references, so a cell that
// has already gone fails to lock and is passed over; the map is emptied after the loop, not while
// it is being walked.
void ItemInfoTipsLogic::ClearAllSelObj() {
    m_lstSelItem.clear();
    for (const auto& entry : m_dicEquipLevelUp)
        if (const auto cell = entry.Value.lock()) platform::GameObject::Destroy(cell);
    m_dicEquipLevelUp.Clear();
}

// Shows an item known by its table id alone. A throwaway CCharItem with id 0 stands for it, and
// bTmpItem makes the redraw take the shorter description and offer no operations.
void ItemInfoTipsLogic::ShowItemInfo(uint16_t ustItemID, int32_t nItemCnt, ItemShowType eShowType, const CHero* pHero,
                                     bool bReset, bool bShowStoreItem, bool bRandQuality, bool bShowBagCount,
                                     bool bItemWarm, int32_t nQuality) {
    (void)bItemWarm;
    // These flags have to be stored before SetItemVisable, because the redraw it starts reads
    // them.
    m_pShowItemData->bTmpItem = true;
    m_pShowItemData->bReset = bReset;
    m_pShowItemData->bShowBagCount = bShowBagCount;
    m_bShowStoreItemTips = bShowStoreItem;
    if (!m_ItemInfoTipsUI || !m_ItemInfoTipsUI->Get("ItemInfo")) return;
    // A temporary item has id 0, so any other last id means the selection belonged to a different
    // item. After another temporary item, the selection is cleared only if both the list and the
    // cells have entries.
    if (m_nLastOnlyID != 0 || (!m_lstSelItem.empty() && !(m_dicEquipLevelUp.Count() == 0))) ClearAllSelObj();
    auto item = std::make_shared<CCharItem>("", -1, nullptr);
    item->nOnlyInt(0);
    item->SetItemID(ustItemID);
    item->SetItemCount(nItemCnt);
    const CItemPair* row = ItemRow(ustItemID);
    // With bRandQuality the row's first quality wins over the argument: nQuality 3 and a first
    // quality of 5 give 5. Without a row nQuality is used after all.
    item->SetQuality(bRandQuality && row ? row->GetFirstQuality() : nQuality);
    CurICharItem(item);
    m_eCurShowType = eShowType;
    // The hero is remembered by id, not by pointer, with 0 for none.
    m_lCurSelHeroOnlyID = pHero ? pHero->OnlyID() : 0;
    SetItemVisable(true);
}

// Shows an item that exists as an object. A null item is accepted: its id counts as 0 and the
// redraw empties the view through ClearShowItemInfo.
void ItemInfoTipsLogic::ShowItemInfo(const ItemPtr& pItem, ItemShowType eShowType, const CHero* pHero, bool bReset,
                                     bool bShowStoreItem, bool bShowStoreCount) {
    m_pShowItemData->bTmpItem = false;
    m_pShowItemData->bReset = bReset;
    m_pShowItemData->bShowBagCount = bShowStoreCount;
    m_bShowStoreItemTips = bShowStoreItem;
    if (!m_ItemInfoTipsUI || !m_ItemInfoTipsUI->Get("ItemInfo")) return;
    const int64_t lOnlyID = pItem ? pItem->nOnlyInt() : 0;
    // Going from item 7 to item 9 clears the selection. Showing 7 again, or coming from id 0,
    // clears it only when both the list and the cells have entries.
    if ((m_nLastOnlyID != 0 && m_nLastOnlyID != lOnlyID) ||
        (!m_lstSelItem.empty() && !(m_dicEquipLevelUp.Count() == 0)))
        ClearAllSelObj();
    CurICharItem(pItem);
    m_eCurShowType = eShowType;
    m_lCurSelHeroOnlyID = pHero ? pHero->OnlyID() : 0;
    SetItemVisable(true);
}

// The parameter is ignored; the call always opens the window in item mode.
void ItemInfoTipsLogic::SetItemVisable(bool) {
    // SetVisible(true) redraws by itself, still in the previous mode. The redraw after the mode is
    // set is what puts the item view up, and it also serves a window that was already open.
    if (!IsShow()) SetVisible(true);
    m_eCurMainShowType = eItemShow_Item;
    Refeash();
}

// With bRef false only the mode is recorded, and the next Refeash shows it. This lets a caller
// finish setting other state first.
void ItemInfoTipsLogic::SetShowItemInfoTips(eItemInfoTipsType eShowType, bool bRef) {
    m_eCurMainShowType = eShowType;
    if (bRef) Refeash();
}

void ItemInfoTipsLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) {
        Refeash();
        return;
    }
    // Hiding forgets the hero and the level-up page but keeps the current item and mode, so a
    // later SetVisible(true) draws the same item again.
    m_lCurSelHeroOnlyID = 0;
    m_bEquipLevelUpPage = false;
    Hide("Sprite_ItemEff");
    ShowSelAll(false);
}

void ItemInfoTipsLogic::ShowItemEff(bool bShow) {
    if (!m_ItemInfoTipsUI) return;
    const auto obj = m_ItemInfoTipsUI->Get("Sprite_ItemEff");
    if (!obj) return;
    // The component is switched off before the object changes and on again once it is active, so
    // each showing takes it from off to on, even if it was running already.
    auto* effect = obj->GetComponent<UIEffectCtrl>();
    if (effect) effect->SetEnabled(false);
    obj->SetActive(bShow);
    if (effect && bShow) effect->SetEnabled(true);
}

void ItemInfoTipsLogic::ShowSelAll(bool bShow) { ShowObj("Toggle_SelAll", bShow); }

// The one redraw all modes go through. It shows at most one of the three panels, then hands over
// to that mode's own methods, so state must be set before calling it.
void ItemInfoTipsLogic::Refeash() {
    const eItemInfoTipsType mode = m_eCurMainShowType;
    ShowObj("ItemTipsInfo", mode == eItemShow_Item);
    ShowObj("EquipIntensifyInfo", mode == eItemShow_EquipIntensify || mode == eItemShow_EquipLevelUp);
    ShowObj("EquipInfoCom", mode == eItemShow_EquipCom || mode == eItemShow_FateCom);
    Hide("Item_IntensifyNeedItemDec");
    for (const char* name : {"ItemEquipInfo_Old", "Label_EquipType_Old", "ItemEquipInfo_New", "Label_EquipType_New"})
        ShowObj(name, mode == eItemShow_EquipCom);
    ShowObj("ItemFateInfo_Old", mode == eItemShow_FateCom);
    ShowObj("ItemFateInfo_New", mode == eItemShow_FateCom);
    if (mode == eItemShow_Item) {
        RefreshItemDetail();
        return;
    }
    // Emptied before the intensify redraw, so both that and the level-up redraw start with no
    // materials chosen.
    if (mode == eItemShow_EquipLevelUp) m_lstSelItem.clear();
    // Level-up mode is drawn on top of intensify: it runs this step as well, then
    // RefeashEquipLevelUp.
    if (mode == eItemShow_EquipIntensify || mode == eItemShow_EquipLevelUp) {
        RefeashIntensifyOKBtn();
        RefeashIntensify();
    }
    if (mode == eItemShow_EquipLevelUp) RefeashEquipLevelUp(true);
    if (mode == eItemShow_EquipCom) RefreshEquipCom(m_pEquipComOld, m_pEquipComNew);
    if (mode == eItemShow_FateCom) RefreshFateCom(m_pFateComOld, m_pFateComNew);
    // Relies on the order of the enum: a mode added between these two values would hide the toggle
    // too.
    if (mode >= eItemShow_EquipIntensify && mode <= eItemShow_FateCom) ShowSelAll(false);
}

// The view for no item. Some widgets are hidden as well as emptied; a full redraw with an item
// sets the visibility of Item_Dec, Label_SkillSpeed and ItemOperationInfo again.
void ItemInfoTipsLogic::ClearShowItemInfo() {
    if (!m_ItemInfoTipsUI) return;
    if (const auto icon = m_ItemInfoTipsUI->Get("ItemInfo")) UICommon::ClearItemIcon(icon.get(), true, false);
    SetLabel("Item_Dec", "");
    Hide("Item_Dec");
    SetLabel("Label_ItemType", "");
    Hide("Label_SkillSpeed");
    SetLabel("Label_EuipDetailInfo", "");
    Hide("ItemOperationInfo");
    SetLabel("Label_Money", "");
    SetLabel("Label_ItemExchangeInfo", "");
    ShowSelAll(false);
}

// Draws the current item from the top down: icon, level, trick type, skill speed, kind,
// description, then the operations.
void ItemInfoTipsLogic::RefreshItemDetail() {
    if (!m_pCurCharItem) {
        ClearShowItemInfo();
        return;
    }
    if (!m_ItemInfoTipsUI) return;
    // A second owner, so the item outlives this redraw even if a call below replaces
    // m_pCurCharItem.
    const ItemPtr item = m_pCurCharItem;
    const CItemPair* row = ItemRow(item->GetItemID());
    // Offered for a stack of at least two, shown from the store pack, whose row is a LiLian item;
    // a single one has nothing more to select.
    ShowSelAll(item->GetItemCount() >= 2 && m_eCurShowType == eType_StorePack && row && row->IsLiLianItem());

    const CMainRole* role = GameMain::MainRole();
    if (const auto icon = m_ItemInfoTipsUI->Get("ItemInfo")) {
        StoreItemCtrl& cell = StoreItemCtrl::Attach(*icon);
        // The threshold itself counts: with a setting of 4, quality 4 gets the effect and quality
        // 3 does not.
        const bool bEffect = item->GetQuality() >= CommonXML::Instance().m_nShowEffQuality;
        // Gem sockets are drawn for owned items once the role has them open. The other branch
        // hides them first, because the same cell is reused and may still show those of the item
        // before.
        if (!m_pShowItemData->bTmpItem && role && role->m_bOpenEquipGem) {
            cell.InitItemData(item, eType_StorePack, false, true, m_pShowItemData->bShowBagCount, false);
        } else {
            cell.HideEquipGem();
            UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), bEffect, true,
                                      true, false, m_pShowItemData->bShowBagCount, false);
        }
    }
    // Everything below reads the row, so an item without one gets no further than its icon.
    if (!row) return;

    // The level: a suit piece's own, else the equipment row's (a special
    // weapon's own while special weapons are open).
    ShowObj("Item_Dec", row->IsEquip());
    if (row->IsEquip()) {
        // Stands when the equipment table or the item's row in it is not found.
        int32_t nLevel = 1;
        if (row->IsSuit()) {
            nLevel = item->GetLevel();
        } else if (const CEquipTable* equips = CEquipTable::Instance()) {
            // For a special weapon with item level 25 and table level 10, the label reads 25 while
            // special weapons are open and 10 otherwise.
            if (const CEquipPair* equip = equips->GetEquipPair(row->m_nID))
                nLevel = equip->m_bIsSpeWeapon && role && role->IsOpenSpeWeapon() ? item->GetLevel() : equip->m_nlevel;
        }
        SetLabel("Item_Dec", FormatComposite("{0}", {nLevel}));
    }
    // Stays empty for anything but a trick with a row, and is written in any case so that an
    // earlier trick's name is erased. Names start at text 722: type 2 reads text 724.
    std::string strTrick;
    if (row->IsTrick())
        if (const CTrickTable* tricks = CTrickTable::Instance())
            if (const CTrickPair* trick = tricks->GetTrickPair(row->m_nID))
                strTrick = ItemTips::Text(722 + trick->m_nTrickType);
    SetLabel("Label_TrickType", strTrick);
    if (const auto speed = m_ItemInfoTipsUI->Get("Label_SkillSpeed")) {
        // The item's own id serves as the skill id. Items without a skill row, skills of another
        // type and speeds of 0 hide the label.
        const CSkillPair* skill = SkillRow(row->m_nID);
        const bool bShow = skill && skill->m_eSkillType == eSkill_Type::eType_WaiGong && skill->m_fSpeed > 0.0f;
        std::string text;
        // One decimal place: a speed of 2 reads "2.0".
        if (bShow) FormatValue(FormatArg(skill->m_fSpeed), "F1", text);
        SetLabel("Label_SkillSpeed", text);
        speed->SetActive(bShow);
    }
    std::string strKind;
    // The first match wins, so the order counts. A custom skill is found by the item's own id, not
    // its table id, and leaves the text empty when it has no entry.
    if (row->IsCustomSkill()) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(item->nOnlyInt());
        const CSkillTable* skills = CSkillTable::Instance();
        if (custom && skills) strKind = skills->GetChildTypeShow(custom->nChildType);
    } else if (row->IsEquip()) {
        strKind = row->m_strEquipShow;
    } else if (row->IsEquipment()) {
        strKind = row->m_strChildShow;
    } else {
        strKind = row->m_strShow;
    }
    SetLabel("Label_ItemType", strKind);

    const auto detail = m_ItemInfoTipsUI->Get("Label_EuipDetailInfo");
    // Equipment opened with another show type falls through to the plain description below.
    const bool bEquipDetail =
        row->IsEquip() && (m_eCurShowType == eType_StorePack || m_eCurShowType == eType_SpoilPack ||
                           m_eCurShowType == eType_HeroEquip || m_eCurShowType == eType_WishTreeEquip);
    if (bEquipDetail) {
        RefeashEquipDetailInfo(item, detail.get(), m_pShowItemData->bReset);
        if (detail)
            if (auto* label = detail->GetComponent<platform::UILabel>()) label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    } else {
        bool bStop = false;
        const std::string text = DetailText(*row, bStop);
        // Leaves the description label and the operation buttons untouched.
        if (bStop) return;
        SetLabel("Label_EuipDetailInfo", text);
    }
    // Kept last because it can close the window, after which nothing more should be drawn.
    RefreshOperations(*row);
}

// The plain description of a temporary or an owned item, with the skill,
// trick and gear texts that follow it. bStop: a skill book whose taught
// skill has no row ends the redraw here.
std::string ItemInfoTipsLogic::DetailText(const CItemPair& row, bool& bStop) const {
    const ItemPtr& item = m_pCurCharItem;
    const CItemPair* exchange = row.m_nExChangeItemID > 0 ? ItemRow(row.m_nExChangeItemID) : nullptr;
    const CHeroTable* heroes = CHeroTable::Instance();
    std::string text;
    if (m_pShowItemData->bTmpItem) {
        // A temporary item's description stays open: the texts after it
        // carry their own colours.
        text = kDescColour + row.m_strDesc + "\n";
        // The exchange skill is tried first, then the item's own skill, then a trick. A trick gets
        // here only with an exchange id above 0, since that is the other way past this test.
        if (row.m_nExChangeItemID > 0 || row.IsSkill()) {
            if (exchange && exchange->IsSkill()) {
                text += GameHeroMgr::GetInstance().GetSkillAddProInfo(exchange->m_nID, false, 0, 0, false, true);
            } else if (row.IsSkill()) {
                if (heroes) text += heroes->GetHeroSpeSkillInfo(row.m_nID, false, false);
                const std::string strKeZhi = SkillKeZhi(row.m_nID);
                if (!strKeZhi.empty()) text += strKeZhi + "\n";
                text += SkillAddPro(row.m_nID);
            } else if (row.IsTrick()) {
                const std::string strTrick = LogicCommon::GetTrickProInfo(row.m_nID, 1, true);
                if (!strTrick.empty()) text += FormatComposite("[567474]{0}[-]", {strTrick});
            }
        }
        // Temporary items end here: the custom skill texts further on are looked up by the item's
        // own id, which is 0 for them.
        return text;
    }
    const CMainRole* role = GameMain::MainRole();
    const bool bAdventure = role && role->IsOpenAdventure();
    // The custom skill's text receives the colour as an argument, while the plain one is wrapped
    // in it here.
    if (row.IsCustomSkill())
        text = GameCustomSkillMgr::GetInstance().GetCustomSkillDesc(item->nOnlyInt(), kDescColour, true);
    else text = kDescColour + row.m_strDesc + "[-]";
    text += "\n";
    // Narrower than the lookup above, which only asks for an id over 0: an exchange id of 65535
    // does not enter here unless the item is itself a skill.
    if ((row.m_nExChangeItemID >= 1 && row.m_nExChangeItemID <= 65534) || row.IsSkill()) {
        if (exchange && exchange->IsSkill()) {
            const CSkillPair* skill = SkillRow(exchange->m_nID);
            if (!skill) {
                bStop = true;
                return text;
            }
            text += SkillAddPro(exchange->m_nID);
            text += TableCommon::Instance().GetSpeWeaponAddProInfo(skill, false, false);
            // Kept in a variable because the trick text needs a line break before it only when
            // this one is not empty.
            const std::string strKeZhi = SkillKeZhi(exchange->m_nID);
            text += strKeZhi;
            if (bAdventure) {
                if (!strKeZhi.empty()) text += "\n";
                text += TableCommon::GetTrickAddProInfo(skill, nullptr, false, false);
            }
        } else if (const CSkillPair* skill = row.IsSkill() ? SkillRow(row.m_nID) : nullptr) {
            // An item's own skill without a row never gets here: it adds nothing and, unlike an
            // exchange skill, does not stop the redraw.
            if (skill->m_eSkillType == eSkill_Type::eType_WaiGong) {
                const std::string strSpe = LogicCommon::GetSkillSpeProInfo(skill, 1, true);
                if (!strSpe.empty()) text += ItemTips::Text(1359) + "\n" + kDescColour + strSpe + "[-]" + "\n";
            }
            if (heroes) text += heroes->GetHeroSpeSkillInfo(row.m_nID, false, false);
            const std::string strKeZhi = SkillKeZhi(row.m_nID);
            if (!strKeZhi.empty()) text += strKeZhi + "\n";
            // Asks by the item's own id, where the temporary branch asks by the row id. The
            // heading, text 1360, is added only when there is something to put under it.
            const std::string strAdd =
                GameHeroMgr::GetInstance().GetSkillAddProInfo(item->nOnlyInt(), false, 0, 0, false, true);
            if (!strAdd.empty()) text += ItemTips::Text(1360) + "\n" + strAdd + "[-]";
            text += TableCommon::Instance().GetSpeWeaponAddProInfo(skill, false, false);
        }
    } else if (row.IsCustomSkill()) {
        // May be null, so the uses of the entry test it. The texts that need only the item's id
        // are added regardless.
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(item->nOnlyInt());
        if (custom && custom->nSkillType == static_cast<int32_t>(eSkill_Type::eType_WaiGong)) {
            const std::string strSpe = LogicCommon::GetSkillSpeProInfo_Custom(custom, 1, true);
            if (!strSpe.empty()) text += kDescColour + ItemTips::Text(973) + strSpe + "[-]" + "\n";
        }
        if (custom && heroes) text += heroes->GetHeroSpeSkillInfo_Custom(&custom->mapSpeHeroPro, false);
        const std::string strKeZhi = SkillKeZhi(item->nOnlyInt());
        text += strKeZhi;
        text += GameHeroMgr::GetInstance().GetSkillAddProInfo_Custom(item->nOnlyInt(), true, false, 0, 0, true) + "[-]";
        if (const CSkillPair* icon = custom ? SkillRow(custom->nSkillIcon) : nullptr)
            text += TableCommon::Instance().GetSpeWeaponAddProInfo(icon, false, false);
        // A custom skill's tricks add no text of their own: only the break
        // before where they would stand remains.
        if (bAdventure && !strKeZhi.empty()) text += "\n";
    } else if (row.IsEquipment()) {
        text += item->GetEquipmentProInfo(false, false, true);
    }
    return text;
}

// Builds the full equipment text and writes it to the given label. Without an item, a label or the
// needed table rows it returns early and the label keeps its text.
void ItemInfoTipsLogic::RefeashEquipDetailInfo(const ItemPtr& pItem, platform::GameObject* label, bool bReset) {
    if (!pItem || !m_ItemInfoTipsUI || !label) return;
    const CItemPair* row = ItemRow(pItem->GetItemID());
    bool bHasRow = false;
    // A suit piece is looked up by item id and level together, other equipment by item id alone.
    // The rows are checked for existence only; the text comes from the item.
    if (pItem->GetSuitID() >= 1) {
        const CSuitEquipTable* suits = CSuitEquipTable::Instance();
        bHasRow = suits && suits->GetSuitEquipPairByLevel(pItem->GetItemID(), pItem->GetLevel());
    } else {
        const CEquipTable* equips = CEquipTable::Instance();
        bHasRow = equips && equips->GetEquipPair(pItem->GetItemID());
    }
    if (!bHasRow || !row) return;
    std::string text = kDescColour + row->m_strDesc + "[-]" + "\n";
    // Each part brings its own line break only if it has content, so an item with no random
    // attributes shows its special ones right below the base ones, without a gap.
    const std::string strBase = pItem->GetItemBaseProInfo(true, false, true, true, false, false, false);
    if (!strBase.empty()) text += strBase + "\n";
    const std::string strRand = pItem->GetItemRandProInfo(true, false, true, true);
    if (!strRand.empty()) text += strRand + "\n";
    text += pItem->GetItemSpeProInfo(true, false, true, true);
    if (auto* widget = label->GetComponent<platform::UILabel>()) widget->text = text;
    // With bReset false the scroll position is left alone, so a redraw does not throw the player
    // back to the top.
    if (label->transform().parent() && bReset) UICommon::SetScrollViewInitPos(label, false);
}

// Expects the current item and the bound widgets to be present, as RefreshItemDetail has checked
// before calling.
void ItemInfoTipsLogic::RefreshOperations(const CItemPair& row) {
    const ItemPtr item = m_pCurCharItem;
    // A temporary item is not held by the player, so only its price is shown and the whole
    // operation row goes.
    if (m_pShowItemData->bTmpItem) {
        Hide("ItemOperationInfo");
        SetLabel("Label_Money", FormatComposite("{0}", {item->GetPrice()}));
        Hide("Label_ItemExchangeInfo");
        for (const char* button : {"Button_ItemSell", "Button_Use", "Button_Lock", "Button_UnLock"}) Hide(button);
        return;
    }
    // Hides the row as a whole in store tips and give mode; the buttons inside are still set
    // below.
    ShowObj("ItemOperationInfo", !m_bShowStoreItemTips && !GiveMode());
    if (m_pShowItemData->bReset)
        if (const auto detail = m_ItemInfoTipsUI->Get("Label_EuipDetailInfo"))
            UICommon::SetScrollViewInitPos(detail.get(), false);
    Hide("Label_Money");
    if (item->GetPrice() > 0) SetLabel("Label_Money", FormatComposite("{0}", {item->GetPrice()}));
    ShowObj("Label_ItemExchangeInfo", row.m_nNeedNumber > 0);
    if (row.m_nNeedNumber > 0) {
        // Holding 4 of an item that needs 10 fills text 180 with 4 and 10.
        const int64_t nHeld = MainBagCount(row.m_nID);
        SetLabel("Label_ItemExchangeInfo", ItemTips::Format(180, {nHeld, row.m_nNeedNumber}));
        // With none left, for instance after the last one was used up, the window closes.
        // SetVisible(false) does not redraw, so this cannot loop.
        if (nHeld < 1) {
            SetVisible(false);
            return;
        }
    }
    SetLabel("Label_ItemUse", row.m_strUseBtnDesc);
    // A treasure box can be used even without a caption. Anything else needs one, and food must
    // also add TP or Hungry: food with a caption but 0 for both gets no button.
    bool bUse = CommonXML::Instance().IsTreasureBoxItem(row.m_nID);
    if (!bUse && !row.m_strUseBtnDesc.empty()) bUse = !row.IsFood() || row.m_nAddTP > 0 || row.m_nAddHungry > 0;
    ShowObj("Button_Use", bUse);
    SetLabel("Label_ItemSell", row.m_strSellBtnDesc);
    const bool bSell = !row.m_strSellBtnDesc.empty();
    ShowObj("Button_ItemSell", bSell);
    Hide("Button_QuickSell");
    ShowObj("Button_Lock", !item->IsLock());
    ShowObj("Button_UnLock", item->IsLock());
    // Lock and unlock: one of them is always shown.
    const int32_t nShown = (bUse ? 1 : 0) + (bSell ? 1 : 0) + 1;
    if (const auto gridObj = m_ItemInfoTipsUI->Get("ItemOperationInfo"))
        if (auto* grid = gridObj->GetComponent<platform::UIGrid>()) {
            // Use and Sell together count 1 + 1 + 1 = 3 and take the narrow cells; with just one
            // of them the count is 2 and the cells are wide.
            grid->cellWidth = nShown < 3 ? kWideCell : kNarrowCell;
            // Has to follow the visibility changes and the new width, as the grid places its cells
            // when this is called.
            grid->Reposition();
        }
}

}  // namespace tolvane
