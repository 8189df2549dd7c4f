/*
 * Runs the hero equipment window: the worn item of one slot, its intensify cost, and a list of the
 * items that could replace it. RefeashEquipShow() stores the hero unit's only id and the slot, and
 * later clicks find unit and item again from ids instead of kept pointers. The buttons check the
 * conditions and send a request without changing the unit; AddHeroEquip() and RemoveHeroEquip()
 * make the change and raise the flag for a redraw. List cells are clones of a hidden template,
 * reused by index.
 */
#include "features/growth/HeroEquipLogic.h"

#include <algorithm>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/growth/HeroEquipItemCtrl.h"
#include "features/growth/HeroEquipNet.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreItemCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/TableRows.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The sounds of wearing and of taking off.
constexpr int32_t kSoundPeiDaiZhuangBei = 17;
constexpr int32_t kSoundXieXiaZhuangBei = 13;
// The gap between the worn item's stacked attribute texts.
constexpr float kAttrGap = 41.0f;
// The child type of a healing skill.
constexpr int32_t kChildTypeYiLiao = 8;

const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Without a logic manager the sound is left out.
void PlaySound(int32_t nSound) {
    if (GameLogicManager::HasInstance()) GameLogicManager::GetInstance().PlaySound(nSound, nullptr, false, 1.0f);
}

template <class T>
T* Part(const std::shared_ptr<platform::GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

void SetText(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (auto* label = Part<platform::UILabel>(obj)) label->text = text;
}

void SetColor(const std::shared_ptr<platform::GameObject>& obj, const platform::Color& color) {
    if (auto* label = Part<platform::UILabel>(obj)) label->color = color;
}

platform::Color NotMet() { return CColor_Configure::Instance().getColorex(CC_NotMeet_Color); }

bool GemSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->m_bOpenEquipGem;
}

// The level an equipment piece shows: its own for a set piece or an opened
// special weapon, else its equipment row's; 1 without that row.
int32_t ShownEquipLevel(const CCharItem& item, const CItemPair* row) {
    // The set piece is tested first and needs no equipment row. A special weapon shows its own
    // level only while the main role has that feature open; until then it shows the level of its
    // row like a plain piece.
    const CEquipTable* table = CEquipTable::Instance();
    const CEquipPair* equip = table ? table->GetEquipPair(item.GetItemID()) : nullptr;
    const CMainRole* role = GameMain::MainRole();
    if (row && row->IsSuit()) return item.GetLevel();
    if (equip && equip->m_bIsSpeWeapon && role && role->IsOpenSpeWeapon()) return item.GetLevel();
    return equip ? equip->m_nlevel : 1;
}

}  // namespace

void HeroEquipLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

// Gives null until InitData() has built the view, so callers test each result.
std::shared_ptr<platform::GameObject> HeroEquipLogic::Widget(std::string_view name) const {
    return m_HeroEquipUI ? m_HeroEquipUI->Get(name) : nullptr;
}

void HeroEquipLogic::InitData() {
    if (!m_RootObj) return;
    m_HeroEquipUI = std::make_unique<HeroEquipUI>(*m_RootObj);
    // A missing widget is skipped, so a layout without one of the buttons still initialises. The
    // flag chooses which press handler goes with the click.
    const auto wire = [this](const char* name, std::function<void(platform::GameObject&)> onClick, bool bCloseSound) {
        if (const auto obj = Widget(name))
            RegisterButton(*obj, std::move(onClick), *this,
                           bCloseSound ? &Logic::OnBtnCloseWindowPress : &Logic::OnBtnPress);
    };
    wire(
        "Button_Close", [this](platform::GameObject&) { SetVisible(false); }, true);
    // The click does nothing, but registering it still gives the widget its press handler.
    wire(
        "ItemInfo", [](platform::GameObject&) {}, false);
    wire(
        "Button_Intensify", [this](platform::GameObject& o) { Button_IntensifyOnButtonClick(&o); }, false);
    wire(
        "EquipItem", [](platform::GameObject&) {}, false);
    // The template is kept hidden; the list shows clones of it, which are switched on one by one.
    if (const auto templ = Widget("EquipItem")) templ->SetActive(false);
    InitHeroEquipAnim();
}

// Uses m_RootObj unchecked, so it may run only after InitData() has tested it. Each call appends
// one more finish callback to the panel.
void HeroEquipLogic::InitHeroEquipAnim() {
    m_RootObj->GetOrAddComponent<HeroAnim>();
    const auto panel = Widget("HeroEquip");
    if (!panel) return;
    if (auto* anim = panel->GetComponent<platform::Animation>()) anim->enabled = true;
    // The relay is looked up when the animation ends, not captured now, so a root that has gone by
    // then is simply skipped.
    panel->GetOrAddComponent<platform::UIPlayAnimation>().onFinished.emplace_back("CloseHeroEquip", [this] {
        if (auto* relay = m_RootObj ? m_RootObj->GetComponent<HeroAnim>() : nullptr) relay->CloseHeroEquip();
    });
}

// Hiding drops the selected cell, so after reopening the player has to choose again before an item
// can be put on.
void HeroEquipLogic::SetVisible(bool bVisable) {
    if (!bVisable) m_pLastSelHeroEquip.reset();
    Logic::SetVisible(bVisable);
}

// An id of 0 means no unit. The pointer is meant for the current call; look it up again next time,
// since the roster may have changed.
CHero* HeroEquipLogic::CurSelHero() const {
    return m_lCurSelHeroOnlyID != 0 ? GameHeroMgr::GetInstance().FindHero(m_lCurSelHeroOnlyID, false).get() : nullptr;
}

// The bag is searched first, then what the unit wears, so both kinds of list cell resolve. The
// result is not owned: it lasts as long as the bag or the unit keeps the item.
CCharItem* HeroEquipLogic::FindShownItem(int64_t lOnlyID) const {
    if (lOnlyID == 0) return nullptr;
    if (const CPack* bag = MainBag())
        if (const auto item = bag->GetItemByOnlyeID(lOnlyID)) return item.get();
    const CHero* hero = CurSelHero();
    return hero ? hero->GetEquipByOnlyID(lOnlyID) : nullptr;
}

// Redraws with the stored unit and slot. It does not open a hidden window and leaves the scroll
// position alone, but it closes the window if the unit can no longer be found.
void HeroEquipLogic::Refeash() { RefeashEquipShow(CurSelHero(), m_eCurEquipType, false, false); }

void HeroEquipLogic::RefeashEquipShow(CHero* pHero, int32_t eEquipType, bool bShowUI, bool bReset) {
    if (!pHero) {
        SetVisible(false);
        return;
    }
    if (!IsShow() && bShowUI) SetVisible(true);
    // Stored before drawing, because OrderCandidates() reads the slot and the click handlers look
    // the unit up by this id.
    m_lCurSelHeroOnlyID = pHero->OnlyID();
    m_eCurEquipType = eEquipType;
    const auto& slots = pHero->GetHeroInfo().m_vecEquip;
    // A slot number outside the list counts as nothing worn. The copied shared pointer keeps the
    // item alive through the redraw.
    const std::shared_ptr<CCharItem> worn = eEquipType >= 0 && eEquipType < static_cast<int32_t>(slots.size())
                                                ? slots[static_cast<size_t>(eEquipType)]
                                                : nullptr;
    const bool bWorn = worn && !worn->IsNull();
    if (const auto block = Widget("ItemCommon")) block->SetActive(bWorn);
    if (const auto none = Widget("Sprite_NoEquip")) none->SetActive(!bWorn);

    std::vector<std::shared_ptr<CCharItem>> candidates;
    if (const CPack* bag = MainBag())
        if (auto list = bag->getItemListByPart(eEquipType, -1)) candidates = std::move(*list);
    // Weapons are cut down to the kinds this hero is expert in. If the hero's row is missing every
    // weapon is dropped, and so is a weapon without an item row.
    if (eEquipType == eWeaponItemPart) {
        const CHeroTable* heroes = CHeroTable::Instance();
        const CHeroPair* heroRow = heroes ? heroes->GetHeroPair(pHero->ID()) : nullptr;
        std::erase_if(candidates, [heroRow](const std::shared_ptr<CCharItem>& item) {
            const CItemPair* row = ItemRow(item->GetItemID());
            return !heroRow || !row || !heroRow->IsExpertWeaponType(row->m_nWeaponKind);
        });
    }
    if (bWorn) DrawWornItem(*pHero, *worn);
    else if (const auto icon = Widget("ItemInfo")) {
        // With nothing worn the icon is cleared along the same branch DrawWornItem() fills it by:
        // the store cell with gems on, the plain icon with the sockets hidden otherwise.
        if (GemSwitchOn()) StoreItemCtrl::Attach(*icon).ClearItemInfo();
        else {
            UICommon::ClearItemIcon(icon.get(), true, false);
            StoreItemCtrl::Attach(*icon).HideEquipGem();
        }
        if (const auto level = Widget("Label_EquipLevel")) level->SetActive(false);
    }
    if (!candidates.empty()) OrderCandidates(*pHero, candidates);
    // The worn item takes the first place even when it is null, so candidates start at index 1.
    // With nothing worn and three candidates there are four entries, and the first one's cell
    // hides itself.
    std::vector<std::shared_ptr<CCharItem>> shown;
    shown.reserve(candidates.size() + 1);
    shown.push_back(worn);
    shown.insert(shown.end(), candidates.begin(), candidates.end());
    RefeashCanEquipItem(shown, worn.get(), bReset);
}

// Draws the icon, the level, up to three attribute texts and the intensify cost. The item must not
// be empty; the caller tests that.
void HeroEquipLogic::DrawWornItem(CHero& hero, CCharItem& item) {
    const CItemPair* row = ItemRow(item.GetItemID());
    if (const auto icon = Widget("ItemInfo")) {
        if (GemSwitchOn()) {
            const auto& slots = hero.GetHeroInfo().m_vecEquip;
            // InitItemData() is given the shared pointer, but only a reference is at hand, so the
            // slot that owns this very object is found by address.
            for (const auto& slot : slots)
                if (slot.get() == &item)
                    StoreItemCtrl::Attach(*icon).InitItemData(slot, eType_HeroEquip, false, false, false, false);
        } else {
            UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(item.GetItemID()), &item,
                                      item.GetQuality() >= CommonXML::Instance().m_nShowEffQuality, false, true, false,
                                      false, false);
            StoreItemCtrl::Attach(*icon).HideEquipGem();
        }
    }
    if (const auto level = Widget("Label_EquipLevel")) {
        level->SetActive(true);
        SetText(level, FormatComposite("{0}", {ShownEquipLevel(item, row)}));
    }
    // The attribute texts stack downward from the base text's place.
    const auto base = Widget("Item_BaseAttr");
    const auto rand = Widget("Item_RandAttr");
    const auto spe = Widget("Item_SpeAttr");
    const std::string strBase = item.GetItemBaseProInfo(false, true, false, true, false, false, false);
    const std::string strRand = item.GetItemRandProInfo(false, true, false, true);
    const std::string strSpe = item.GetItemSpeProInfo(false, true, false, true);
    // An empty text hides its label, and the stacking below leaves no room for it.
    const auto fill = [](const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
        if (!obj) return;
        SetText(obj, text);
        obj->SetActive(!text.empty());
    };
    fill(base, strBase);
    fill(rand, strRand);
    fill(spe, strSpe);
    // Heights are taken after the texts are set, so that they belong to this item and not to the
    // one drawn before.
    const auto height = [](const std::shared_ptr<platform::GameObject>& obj) {
        const auto* label = Part<platform::UILabel>(obj);
        return label ? static_cast<float>(label->height) : 0.0f;
    };
    // With the base text at 100 and 50 high, the random text goes to 100 - 50 - 41 = 9; if that is
    // 30 high, the special text goes to 9 - 30 - 41 = -62. Without a random text the special one
    // moves up to 9.
    float y = base ? base->transform().position.y : 0.0f;
    if (!strBase.empty()) y = y - height(base) - kAttrGap;
    if (rand && !strRand.empty()) {
        rand->transform().position.y = y;
        y = y - height(rand) - kAttrGap;
    }
    if (spe && !strSpe.empty()) spe->transform().position.y = y;
    DrawIntensifyCost(item);
}

// The cost is read from the row of the next level, so an item at level 4 shows what level 5 needs.
void HeroEquipLogic::DrawIntensifyCost(const CCharItem& item) {
    const int32_t nLevel = item.GetQiangHuaLevel();
    const CItemPair* row = ItemRow(item.GetItemID());
    const bool bMax = row && row->IsEquip() && nLevel >= CommonXML::Instance().m_sEquipIntensify.nMaxLevel;
    const CIntensifyPair* cost = IntensifyRow(nLevel + 1);
    // Stays 0 when there is no next row; the material lookup and the icon below then work with
    // that 0.
    const int32_t nMaterial = cost ? cost->m_nNeedItem : 0;
    const CItemPair* materialRow = ItemRow(nMaterial);
    if (const auto label = Widget("Label_NeedIntensify")) {
        std::string text;
        platform::Color color = kWhite;
        // A cost whose material has no item row leaves the text empty, and this is tested before
        // the cap. A level below the cap without a next row ends up empty as well. Otherwise a
        // need of 5 with 3 in the bag shows "5" in the not-met colour.
        if (cost && !materialRow) {
        } else if (bMax) {
            text = ItemTips::Text(78);
            color = NotMet();
        } else if (cost && row) {
            text = FormatComposite("{0}", {cost->m_nNeedItemCnt});
            if (MainBagCount(nMaterial) < cost->m_nNeedItemCnt) color = NotMet();
        }
        // Text and colour are both written each time, so the not-met colour of an earlier item
        // does not stay behind.
        SetText(label, text);
        SetColor(label, color);
    }
    if (auto* sprite = Part<platform::UISprite>(Widget("Sprite_IntensifyIcon")))
        UICommon::SetUISpriteIcon(sprite, static_cast<uint16_t>(nMaterial), "", true);
    if (const auto button = Widget("Button_Intensify")) button->SetActive(!bMax);
}

// For slots other than the weapon a plain sort is enough. For weapons, those that fit the unit's
// selected skill come first, each group sorted on its own.
void HeroEquipLogic::OrderCandidates(const CHero& hero, std::vector<std::shared_ptr<CCharItem>>& lstItem) const {
    LogicCommon& common = LogicCommon::Instance();
    if (m_eCurEquipType != eWeaponItemPart) {
        common.SortItem(lstItem);
        return;
    }
    const int64_t lSkillID = hero.GetSelSkill(0);
    int32_t nChildType = 0;
    int32_t nNeedWeapon = 0;
    // Custom skills are asked for first with the full 64-bit id. The skill table takes a 32-bit
    // id, so the cast is made only once the id is known not to be custom and to be above 0. If no
    // skill is found, both values stay 0.
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(lSkillID)) {
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
            nChildType = custom->nChildType;
            nNeedWeapon = custom->nNeedWeapon;
        }
    } else if (const CSkillTable* skills = CSkillTable::Instance()) {
        if (const CSkillPair* skill = lSkillID > 0 ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr) {
            nChildType = CSkillTable::GetChildType(skill->m_strChildType);
            nNeedWeapon = skill->m_nNeedWeapon;
        }
    }
    // A healing skill puts no weapon kind ahead, so the list is sorted as a whole.
    if (nChildType == kChildTypeYiLiao) {
        common.SortItem(lstItem);
        return;
    }
    std::vector<std::shared_ptr<CCharItem>> matching;
    std::vector<std::shared_ptr<CCharItem>> others;
    // With kind 2 needed, a list of kinds 1, 2, 3, 2 becomes the two of kind 2, then 1 and 3. An
    // item without a row goes to the second group.
    for (const auto& item : lstItem) {
        const CItemPair* row = ItemRow(item->GetItemID());
        (row && row->m_nWeaponKind == nNeedWeapon ? matching : others).push_back(item);
    }
    if (matching.size() > 1) common.SortItem(matching);
    if (others.size() > 1) common.SortItem(others);
    lstItem = std::move(matching);
    lstItem.insert(lstItem.end(), others.begin(), others.end());
}

// Cells are matched to items by index and kept between calls, so the pool grows to the longest
// list shown. Nothing is drawn if the grid or the template is missing.
void HeroEquipLogic::RefeashCanEquipItem(const std::vector<std::shared_ptr<CCharItem>>& lstItem, const CCharItem* pWorn,
                                         bool bReset) {
    const auto grid = Widget("Grid_CanEquipInfo");
    const auto templ = Widget("EquipItem");
    if (!grid || !templ) return;
    for (size_t i = 0; i < lstItem.size(); ++i) {
        const CCharItem* item = lstItem[i].get();
        // The null test matters: with nothing worn both pointers are null, and comparing them
        // alone would mark the empty first cell as worn.
        const bool bEquip = item && item == pWorn;
        std::shared_ptr<platform::GameObject> cell =
            i < m_mapHeroEquipInfo.size() ? m_mapHeroEquipInfo[i].lock() : nullptr;
        // Reached for a new index and also for a cell that has since been destroyed, whose weak
        // pointer no longer locks.
        if (!cell) {
            cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            // The index goes into the name: a template named "EquipItem" gives "EquipItem_3" at
            // index 3.
            cell->name = FormatComposite("{0}{1}{2}", {templ->name.view(), "_", static_cast<int32_t>(i)});
            if (m_mapHeroEquipInfo.size() <= i) m_mapHeroEquipInfo.resize(i + 1);
            m_mapHeroEquipInfo[i] = cell;
            // Switched on before it is filled, since filling hides the cell again when its item is
            // null.
            cell->SetActive(true);
            HeroEquipItemCtrl::Attach(*cell).UpdateHeroEquipInfo(item, false, bEquip);
            // Registered once, when the cell is made; a reused cell already has its handler, and
            // that handler reads the item id at the time of the click.
            RegisterHeroEqipItemBtnOnClick(*cell);
            continue;
        }
        cell->SetActive(true);
        HeroEquipItemCtrl::Attach(*cell).UpdateHeroEquipInfo(item, false, bEquip);
    }
    // Cells beyond the list are hidden, not destroyed: going from eight entries to five hides the
    // indexes 5 to 7.
    for (size_t i = lstItem.size(); i < m_mapHeroEquipInfo.size(); ++i)
        if (const auto cell = m_mapHeroEquipInfo[i].lock()) cell->SetActive(false);
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
    // Laid out last, after each cell has been shown or hidden.
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

void HeroEquipLogic::RegisterHeroEqipItemBtnOnClick(platform::GameObject& obj) {
    RegisterButton(
        obj, [this](platform::GameObject& o) { HeroEquipItemOnBtnClick(o); }, *this);
}

void HeroEquipLogic::HeroEquipItemOnBtnClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<HeroEquipItemCtrl>();
    if (!cell) return;
    // Remembered before the checks below, so the selection holds even when the tips window or the
    // unit is missing. Button_EquipOnButtonClick() reads it later.
    m_pLastSelHeroEquip = obj.shared_from_this();
    ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    CHero* hero = CurSelHero();
    if (!tips || !hero) return;
    const auto& slots = hero->GetHeroInfo().m_vecEquip;
    std::shared_ptr<CCharItem> worn = m_eCurEquipType >= 0 && m_eCurEquipType < static_cast<int32_t>(slots.size())
                                          ? slots[static_cast<size_t>(m_eCurEquipType)]
                                          : nullptr;
    std::shared_ptr<CCharItem> chosen;
    // The worn item is compared by only id first, and other cells are looked up in the bag. An
    // item that has left the bag since the list was drawn gives a null choice.
    if (worn && !worn->IsNull() && worn->nOnlyInt() == cell->GetEquipItem()) chosen = worn;
    else if (const CPack* bag = MainBag()) chosen = bag->GetItemByOnlyeID(cell->GetEquipItem());
    tips->SetEqipComVisible(hero, worn, chosen);
}

// Sends a request to wear the selected item; the unit is not changed here. Without a selected cell
// it shows a message, while an item, row or unit that cannot be found ends it silently.
void HeroEquipLogic::Button_EquipOnButtonClick(platform::GameObject*) {
    const auto selected = m_pLastSelHeroEquip.lock();
    const auto* cell = selected ? selected->GetComponent<HeroEquipItemCtrl>() : nullptr;
    if (!cell) {
        ItemTips::Show(731);
        return;
    }
    const CCharItem* item = FindShownItem(cell->GetEquipItem());
    if (!item) return;
    const CItemPair* row = ItemRow(item->GetItemID());
    if (!row) return;
    // The part comes from the item's own row, not from the slot the window shows.
    const int32_t nPart = CItemTable::GetEquipPartType(row->m_strEquipType);
    CHero* hero = CurSelHero();
    if (!hero) return;
    // A filled part needs one free bag place before the request is sent, because the piece worn
    // there has to come off. An empty part skips the check.
    if (hero->GetEquip(nPart)) {
        CMainRole* role = GameMain::MainRole();
        if (!role || !role->HaveNullBagCount(1)) return;
    }
    HeroEquipNet::Instance().ReqAddHeroEquip(hero->OnlyID(), nPart, item->nOnlyInt());
}

void HeroEquipLogic::Button_RemoveEquipOnButtonClick(platform::GameObject*) {
    CHero* hero = CurSelHero();
    if (hero) {
        CMainRole* role = GameMain::MainRole();
        if (!role || !role->HaveNullBagCount(1)) return;
    }
    // Reached only if there is room or no unit, so a full bag keeps the selection.
    m_pLastSelHeroEquip.reset();
    if (hero) HeroEquipNet::Instance().ReqRemoveHeroEquip(hero->OnlyID(), m_eCurEquipType);
}

void HeroEquipLogic::Button_IntensifyOnButtonClick(platform::GameObject*) {
    if (const CHero* hero = CurSelHero()) ReqIntensifyEquip(hero->GetEquip(m_eCurEquipType));
}

// Tests the cap, then the material, then the money, and stops at the first that fails, so the
// player sees one reason at a time. The request goes out only when all three pass.
void HeroEquipLogic::ReqIntensifyEquip(const CCharItem* pItem) {
    if (!pItem) return;
    const int32_t nLevel = pItem->GetQiangHuaLevel();
    const CIntensifyPair* cost = IntensifyRow(nLevel + 1);
    // This window refuses from the plain cap whatever the quality.
    if (!cost || nLevel >= CommonXML::Instance().m_sEquipIntensify.nMaxLevel) {
        ItemTips::Show(78);
        return;
    }
    const int32_t nHave = MainBagCount(cost->m_nNeedItem);
    if (nHave < cost->m_nNeedItemCnt) {
        // The message names what is missing, not the whole need: 5 needed and 3 held gives 2.
        if (const CItemPair* material = ItemRow(cost->m_nNeedItem))
            ItemTips::Show(ItemTips::Format(
                71, {material->GetItemName(), FormatComposite("{0}", {cost->m_nNeedItemCnt - nHave})}));
        return;
    }
    const CMainRole* role = GameMain::MainRole();
    // Without a main role the money counts as 0. With 400 held and 1000 needed, the message ends
    // in "X600".
    const int32_t nMoney = role ? role->GetMoney() : 0;
    if (nMoney < cost->m_nNeedMoney) {
        ItemTips::Show(FormatComposite("{0}X{1}", {ItemTips::Text(10), cost->m_nNeedMoney - nMoney}));
        return;
    }
    const CHero* hero = CurSelHero();
    // If the unit cannot be found, the request carries 0 as its id.
    ItemInfoNet::Instance().ReqIntrensifyItem(hero ? hero->OnlyID() : 0, pItem->nOnlyInt());
}

// Puts an item from the bag on the unit. An id of 0 or less, or an item no longer in the bag, ends
// the call before any message, flag or sound.
void HeroEquipLogic::AddHeroEquip(CHero* pHero, int32_t nPartId, int64_t lItemOnlyID) {
    if (!pHero || lItemOnlyID <= 0) return;
    const CPack* bag = MainBag();
    // The shared pointer keeps the item alive through AddEquip(), whatever becomes of the bag's
    // own entry.
    const std::shared_ptr<CCharItem> item = bag ? bag->GetItemByOnlyeID(lItemOnlyID) : nullptr;
    if (!item) return;
    const std::string strName = [&item] {
        const CItemPair* row = ItemRow(item->GetItemID());
        return row ? row->GetItemName() : std::string();
    }();
    if (pHero->AddEquip(nPartId, item, true)) {
        SetVisible(false);
        PlayEquipIntensifyAnim(false);
        ItemTips::Show(ItemTips::Format(88, {strName}));
        UIUpdate::Instance().m_bNowUpdateAlert = true;
    } else {
        DebugCustom::LogError(FormatComposite("HeroEquip: hero {0} could not wear item {1} on part {2}",
                                              {pHero->OnlyID(), lItemOnlyID, nPartId}));
    }
    // From here on the steps run whether or not the item was put on: the selection is dropped, a
    // redraw is asked for and the sound plays.
    m_pLastSelHeroEquip.reset();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    PlaySound(kSoundPeiDaiZhuangBei);
}

void HeroEquipLogic::RemoveHeroEquip(CHero* pHero, int32_t ePartId) {
    const CCharItem* worn = pHero ? pHero->GetEquip(ePartId) : nullptr;
    if (!worn) return;
    const CItemPair* row = ItemRow(worn->GetItemID());
    // Name and only id are copied before UnEquip(), because the messages below need them and the
    // worn pointer should not be used once the slot has been emptied.
    const std::string strName = row ? row->GetItemName() : std::string();
    const int64_t lItemOnlyID = worn->nOnlyInt();
    if (pHero->UnEquip(ePartId, true, false, true)) {
        if (row) ItemTips::Show(ItemTips::Format(89, {strName}));
        PlayEquipIntensifyAnim(false);
        // The special weapon effect is removed only after a successful take-off and only while the
        // main role has that feature open.
        const CMainRole* role = GameMain::MainRole();
        if (role && role->IsOpenSpeWeapon()) HeroData::GetInstance().DeleteSpeWeaponEffect();
    } else {
        DebugCustom::LogError(FormatComposite("HeroEquip: hero {0} could not take item {1} off part {2}",
                                              {pHero->OnlyID(), lItemOnlyID, ePartId}));
    }
    // The redraw flag and the sound follow a failed take-off too; only a part with nothing on it
    // returns before them.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    PlaySound(kSoundXieXiaZhuangBei);
}

void HeroEquipLogic::PlayEquipIntensifyAnim(bool bForward) {
    // Set even when the panel has no play-animation. Playing in reverse counts as closing, so
    // false here stores true.
    HeroData::GetInstance().m_bIsCloseHeroEquip = !bForward;
    if (auto* play = Part<platform::UIPlayAnimation>(Widget("HeroEquip")))
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
}

void HeroEquipLogic::ShowIntensifyEff(bool bShow) {
    auto* effect = Part<UIEffectCtrl>(Widget("ItemInfo"));
    if (!effect) return;
    // Switched off first in both cases, so that showing an effect that is already on starts it
    // afresh instead of changing nothing.
    effect->SetEnabled(false);
    if (bShow) effect->SetEnabled(true);
}

// Goes through the cells in index order and skips the hidden ones. With nothing worn the first
// cell is hidden, so the first candidate is returned; with no visible cell the result is null.
platform::GameObject* HeroEquipLogic::GetFirstEquip() const {
    for (const auto& weak : m_mapHeroEquipInfo)
        if (const auto cell = weak.lock(); cell && cell->activeSelf()) return cell.get();
    return nullptr;
}

}  // namespace tolvane
