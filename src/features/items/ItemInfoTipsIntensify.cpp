// The item info window's intensify panel (mode 1) and its level-up page
// (mode 2): costs and next-level values of a piece, its strengthen request,
// and the suit pieces offered as level-up material.

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/growth/HeroEquipItemCtrl.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CFateTables.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CSuit_LevelTable.h"
#include "tables/TableRows.h"
#include "ui/HeroAnim.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The quality whose pieces have their own intensify cap.
constexpr int32_t kQualityEx = 6;
// Level-up material below this quality gives no experience.
constexpr int32_t kMinMaterialQuality = 4;

// Rows are keyed by quality and serve two ends: the row above the piece's quality gives the
// experience it needs, and a material's own row gives what it yields.
const CSuit_LevelPair* SuitLevelRow(int32_t nQuality) {
    const CSuit_LevelTable* table = CSuit_LevelTable::Instance();
    return table ? table->GetSuit_LevelPairByQuality(nQuality) : nullptr;
}

// A suit piece shows its own level, other equipment the level of its table row, and a piece
// without a row shows 1.
int32_t ShownEquipLevel(const CCharItem& item, const CItemPair& row) {
    if (row.IsSuit()) return item.GetLevel();
    const CEquipTable* table = CEquipTable::Instance();
    const CEquipPair* equip = table ? table->GetEquipPair(item.GetItemID()) : nullptr;
    if (!equip) return 1;
    const CMainRole* role = GameMain::MainRole();
    // The && chain is evaluated before the ?:, so a special weapon shows its own level only while
    // the role has them open; with no role it falls back to the table level.
    return equip->m_bIsSpeWeapon && role && role->IsOpenSpeWeapon() ? item.GetLevel() : equip->m_nlevel;
}

}  // namespace

// The cost labels, the detail texts and the request all ask here, so what is shown and what is
// sent stop at the same level.
int32_t ItemInfoTipsLogic::GetIntensifyCap(const CCharItem& item) {
    const SEquipIntensify& caps = CommonXML::Instance().m_sEquipIntensify;
    return item.GetQuality() == kQualityEx ? caps.nMaxLevelEx : caps.nMaxLevel;
}

// Call it once for a panel: onFinished is a list, and a second call would add the handler again.
void ItemInfoTipsLogic::InitEquipIntensifyAnim() {
    if (!m_ItemInfoTipsUI) return;
    const auto panel = m_ItemInfoTipsUI->Get("EquipIntensifyInfo");
    if (!panel) return;
    if (auto* anim = panel->GetComponent<platform::Animation>()) anim->enabled = true;
    // The relay is looked up when the animation ends, not now, so m_RootObj may be set or replaced
    // in between. The handler keeps this, so the window has to outlive the panel's animation.
    panel->GetOrAddComponent<platform::UIPlayAnimation>().onFinished.emplace_back("CloseEquipIntensify", [this] {
        if (auto* relay = m_RootObj ? m_RootObj->GetComponent<HeroAnim>() : nullptr) relay->CloseEquipIntensify();
    });
}

void ItemInfoTipsLogic::PlayEquipIntensifyAnim(bool bForward) {
    // Stored before the animation starts, so whatever runs at its end can tell a closing from an
    // opening.
    HeroData::GetInstance().m_bIsCloseEquipIntensify = !bForward;
    if (!m_ItemInfoTipsUI) return;
    const auto panel = m_ItemInfoTipsUI->Get("EquipIntensifyInfo");
    // The player component is added by InitEquipIntensifyAnim. On a panel that lacks it nothing
    // moves, though the flag above has been set.
    if (auto* play = panel ? panel->GetComponent<platform::UIPlayAnimation>() : nullptr)
        play->Play(bForward ? platform::UIPlayAnimation::Direction::Forward
                            : platform::UIPlayAnimation::Direction::Reverse);
}

// Opening plays the animation forward. Closing either plays it in reverse, with the panel still
// active so that it can be seen, or hides the panel at once.
void ItemInfoTipsLogic::SetEquipIntensifyVisable(bool bVisable, bool bPlayerEquipAnim) {
    // Set before the panel is refreshed, because RefeashIntensify and RefeashIntensifyOKBtn choose
    // their contents by it.
    m_bEquipLevelUpPage = false;
    if (bVisable) {
        ShowObj("EquipIntensifyInfo", true);
        PlayEquipIntensifyAnim(true);
    } else if (bPlayerEquipAnim) {
        PlayEquipIntensifyAnim(false);
    } else {
        Hide("EquipIntensifyInfo");
    }
    if (!IsShow()) SetVisible(true);
    SetShowItemInfoTips(eItemShow_EquipIntensify, true);
}

// Opens the page whatever the argument is. The flag is set first, since the refresh reads it to
// leave out the intensify costs and show the slider.
void ItemInfoTipsLogic::SetEquipLevelUpVisable(bool) {
    m_bEquipLevelUpPage = true;
    if (!IsShow()) SetVisible(true);
    SetShowItemInfoTips(eItemShow_EquipLevelUp, true);
}

// All checks come before the first assignment, so a refused call leaves the comparison on show
// untouched.
void ItemInfoTipsLogic::SetEqipComVisible(const CHero* pHero, const ItemPtr& pOldItem, const ItemPtr& pNewItem) {
    if (!pHero || !pNewItem || pNewItem->IsNull()) return;
    const CItemPair* row = ItemRow(pNewItem->GetItemID());
    if (!row || !row->IsEquip()) return;
    m_lCurHeroOnlyID = pHero->OnlyID();
    // An empty old piece is stored as no piece. The handle itself is kept, as RefreshEquipCom
    // tells an inspected piece by finding the same handle on both sides.
    m_pEquipComOld = pOldItem && !pOldItem->IsNull() ? pOldItem : nullptr;
    m_pEquipComNew = pNewItem;
    if (!IsShow()) SetVisible(true);
    SetShowItemInfoTips(eItemShow_EquipCom, true);
}

void ItemInfoTipsLogic::SetFateComVisible(const CHero* pHero, const std::shared_ptr<CFate>& pOldItem,
                                          const std::shared_ptr<CFate>& pNewItem) {
    if (!pHero || !pNewItem || pNewItem->IsNull()) return;
    const CFateTable* fates = CFateTable::Instance();
    if (!fates || !fates->GetFatePair(pNewItem->GetFateID())) return;
    m_lCurHeroOnlyID = pHero->OnlyID();
    // Stored as given, even when the record holds no fate: RefreshFateCom tells an empty record
    // from a missing one.
    m_pFateComOld = pOldItem;
    m_pFateComNew = pNewItem;
    if (!IsShow()) SetVisible(true);
    SetShowItemInfoTips(eItemShow_FateCom, true);
}

// One button serves both comparisons. A fate is handled here; equipment is passed to the hero
// equipment window, and nothing happens when that window is absent.
void ItemInfoTipsLogic::Button_EquipOnButtonClick(platform::GameObject& obj) {
    if (m_eCurMainShowType == eItemShow_FateCom) {
        EquipFateItem();
        return;
    }
    if (HeroEquipLogic* window = Window<HeroEquipLogic>()) window->Button_EquipOnButtonClick(&obj);
}

// Shares the split of the equip button: the fate removal runs here, the equipment removal in the
// hero equipment window.
void ItemInfoTipsLogic::Button_DisChargeOnButtonClick(platform::GameObject& obj) {
    if (m_eCurMainShowType == eItemShow_FateCom) {
        RemoveFateItem();
        return;
    }
    if (HeroEquipLogic* window = Window<HeroEquipLogic>()) window->Button_RemoveEquipOnButtonClick(&obj);
}

void ItemInfoTipsLogic::RefeashIntensifyOKBtn() {
    SetLabel("Label_IntensifyBtnTitle", ItemTips::Text(m_bEquipLevelUpPage ? 124 : 125));
}

void ItemInfoTipsLogic::RefeashIntensify() {
    // The local handle keeps the piece alive through the refresh, even if m_pCurCharItem is
    // changed meanwhile.
    const ItemPtr item = m_pCurCharItem;
    const auto icon = m_ItemInfoTipsUI ? m_ItemInfoTipsUI->Get("ItemEquipInfo") : nullptr;
    if (!item || !icon) return;
    UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(item->GetItemID()), item.get(),
                              item->GetQuality() >= CommonXML::Instance().m_nShowEffQuality, true, true, false, false,
                              false);
    if (const CItemPair* row = ItemRow(item->GetItemID())) {
        SetLabel("Item_IntensifyDec", FormatComposite("{0}", {ShownEquipLevel(*item, *row)}));
        SetLabel("Item_EquipType", row->m_strEquipShow);
        ShowObj("Slider_LevelUp", m_bEquipLevelUpPage);
        ShowObj("EquipLevelUp", m_bEquipLevelUpPage);
        RefeashEquipIntensifyDetailInfo(*item);
    }
    // The level-up page has no material or money cost to show; its progress is drawn by
    // RefeashSilder_EquipLevelUp.
    if (m_bEquipLevelUpPage) return;
    const int32_t nLevel = item->GetQiangHuaLevel();
    // Costs are stored under the level to be reached: a +4 piece reads row 5. No row means there
    // is no further level, and text 78 stands in for the cost.
    const CIntensifyPair* cost = IntensifyRow(nLevel + 1);
    if (!cost) {
        SetLabel("Item_IntensifyNeedItemDec", ItemTips::Text(78));
        return;
    }
    if (!ItemRow(cost->m_nNeedItem)) return;
    // The labels show what the request will ask for, by the same cap.
    const bool bBelowCap = nLevel < GetIntensifyCap(*item);
    const int32_t nHave = MainBagCount(cost->m_nNeedItem);
    // Only the owned amount is coloured, since "[-]" ends the colour that CostColour opened. With
    // 3 owned of 5 needed the label reads 3/5, the 3 in the colour for a cost not met.
    SetLabel("Item_IntensifyNeedItemDec",
             bBelowCap ? FormatComposite("{0}{1}[-]/{2}", {ItemTips::CostColour(nHave >= cost->m_nNeedItemCnt), nHave,
                                                           cost->m_nNeedItemCnt})
                       : ItemTips::Text(78));
    ShowObj("Item_IntensifyNeedItemDec", true);
    const CMainRole* role = GameMain::MainRole();
    // A missing role counts as having no money. The comparison uses the full amounts, and only the
    // printed ones are shortened, so two figures that look equal can still carry the colour of a
    // shortage.
    const int32_t nMoney = role ? role->GetMoney() : 0;
    SetLabel("Item_IntensifyNeedMoney",
             bBelowCap ? FormatComposite("{0}{1}[-]/{2}", {ItemTips::CostColour(nMoney >= cost->m_nNeedMoney),
                                                           LogicCommon::GetAbbrNumber(nMoney),
                                                           LogicCommon::GetAbbrNumber(cost->m_nNeedMoney)})
                       : std::string("0"));
    ShowObj("Item_IntensifyNeedMoney", true);
}

// Below the cap a +7 piece shows +7 on one side and +8 on the other. At the cap both titles become
// text 78.
void ItemInfoTipsLogic::RefeashEquipIntensifyDetailInfo(const CCharItem& item) {
    const int32_t nLevel = item.GetQiangHuaLevel();
    const bool bBelowCap = nLevel < GetIntensifyCap(item);
    const std::string strOp = ItemTips::Text(125);
    SetLabel("Label_EquipDetailInfo", bBelowCap ? FormatComposite("{0} +{1}", {strOp, nLevel}) : ItemTips::Text(78));
    SetLabel("Label_CurEquipBaseInfo", item.GetItemBaseProInfo(false, true, false, false, false, false, false));
    SetLabel("Label_NextEquipDetailInfo",
             bBelowCap ? FormatComposite("{0} +{1}", {strOp, nLevel + 1}) : ItemTips::Text(78));
    // The fifth argument is all that differs from the current side's call. At the cap it is false
    // as well, so both sides list the same values.
    SetLabel("Label_NextEquipBaseInfo", item.GetItemBaseProInfo(false, true, false, false, bBelowCap, false, false));
}

// Checks the level, then the material, then the money; the first one that fails ends the call. The
// counts are read afresh here, so the labels may be out of date without harm.
void ItemInfoTipsLogic::ReqIntensifyEquip() {
    const ItemPtr item = m_pCurCharItem;
    if (!item) return;
    const int32_t nLevel = item->GetQiangHuaLevel();
    const CIntensifyPair* cost = IntensifyRow(nLevel + 1);
    if (!cost || nLevel >= GetIntensifyCap(*item)) {
        ItemTips::Show(78);
        return;
    }
    const int32_t nHave = MainBagCount(cost->m_nNeedItem);
    // The message names the shortfall, not the price: 5 needed and 3 owned reports 2. A material
    // without a table row gives no message, but the request is still held back.
    if (nHave < cost->m_nNeedItemCnt) {
        if (const CItemPair* material = ItemRow(cost->m_nNeedItem))
            ItemTips::Show(ItemTips::Format(
                71, {material->GetItemName(), FormatComposite("{0}", {cost->m_nNeedItemCnt - nHave})}));
        return;
    }
    const CMainRole* role = GameMain::MainRole();
    const int32_t nMoney = role ? role->GetMoney() : 0;
    if (nMoney < cost->m_nNeedMoney) {
        // The missing sum is written out in full, unlike the label: a cost of 1000 with 400 in
        // hand shows text 10 followed by X600.
        ItemTips::Show(FormatComposite("{0}X{1}", {ItemTips::Text(10), cost->m_nNeedMoney - nMoney}));
        return;
    }
    // The hero sent is the selected one, m_lCurSelHeroOnlyID, not the m_lCurHeroOnlyID that the
    // comparison panel uses.
    ItemInfoNet::Instance().ReqIntrensifyItem(m_lCurSelHeroOnlyID, item->nOnlyInt());
}

// Cells are kept by item id and used again, so a refresh clones the template only for pieces that
// have no living cell yet. bReset also puts the list back to its start.
void ItemInfoTipsLogic::RefeashEquipLevelUp(bool bReset) {
    const int64_t lCurOnlyID = m_pCurCharItem ? m_pCurCharItem->nOnlyInt() : 0;
    std::vector<ItemPtr> offered;
    if (const CPack* bag = MainBag())
        if (auto list = bag->getItemListBySuit(lCurOnlyID)) offered = std::move(*list);
    if (!m_ItemInfoTipsUI) return;
    const auto grid = m_ItemInfoTipsUI->Get("Grid_EquipLevelUp");
    const auto templ = m_ItemInfoTipsUI->Get("EquipNeedItem");
    if (!grid || !templ) return;
    // The template is only there to be cloned, so it is switched off, and each clone has to be
    // switched on by itself.
    templ->SetActive(false);
    // The piece being raised may have been offered as material for another one earlier, so its old
    // cell is removed. The entry goes even when the cell has already been destroyed.
    if (lCurOnlyID > 0 && m_dicEquipLevelUp.ContainsKey(lCurOnlyID)) {
        if (const auto cell = m_dicEquipLevelUp.Get(lCurOnlyID).lock()) platform::GameObject::Destroy(cell);
        m_dicEquipLevelUp.Remove(lCurOnlyID);
    }
    for (const ItemPtr& item : offered) {
        const int64_t lOnlyID = item->nOnlyInt();
        // The map holds weak handles, so it keeps no cell alive. An expired one counts as missing,
        // and the new cell then takes over its entry.
        std::shared_ptr<platform::GameObject> cell =
            m_dicEquipLevelUp.ContainsKey(lOnlyID) ? m_dicEquipLevelUp.Get(lOnlyID).lock() : nullptr;
        if (cell) {
            cell->SetActive(true);
            // Only the contents are renewed: the button was registered when the cell was made, and
            // registering it again could handle one click twice.
            HeroEquipItemCtrl::Attach(*cell).UpdateHeroEquipInfo(item.get(), false, false);
            continue;
        }
        cell = platform::GameObject::Instantiate(*templ);
        cell->transform().SetParent(&grid->transform());
        cell->SetActive(true);
        HeroEquipItemCtrl& ctrl = HeroEquipItemCtrl::Attach(*cell);
        ctrl.UpdateHeroEquipInfo(item.get(), false, false);
        // The id is written as decimal text because EquipLevelUpOnBtnClick gets its id by parsing
        // an object's name.
        cell->name = FormatComposite("{0}", {lOnlyID});
        if (platform::GameObject* button = ctrl.GetHeroEquipBtn()) {
            RegisterButton(
                *button, [this](platform::GameObject& o) { EquipLevelUpOnBtnClick(o); }, *this);
        }
        m_dicEquipLevelUp.Set(lOnlyID, cell);
    }
    if (!offered.empty()) {
        if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    }
    // Also runs when nothing is offered, so the bar still shows the experience the piece already
    // has.
    RefeashSilder_EquipLevelUp();
}

// Each click toggles: m_lstSelItem holds the choice and the sprite follows it. The bar is then
// worked out again from the whole list.
void ItemInfoTipsLogic::EquipLevelUpOnBtnClick(platform::GameObject& obj) {
    int64_t lOnlyID = 0;
    const std::string& name = obj.name;
    // from_chars reports failure without throwing, so a name that is not a number leaves the id at
    // 0, which the experience sum skips.
    std::from_chars(name.data(), name.data() + name.size(), lOnlyID);
    auto* cell = obj.GetComponent<HeroEquipItemCtrl>();
    if (!cell) return;
    const auto listed = std::find(m_lstSelItem.begin(), m_lstSelItem.end(), lOnlyID);
    if (listed != m_lstSelItem.end()) {
        cell->SetCurSelSprite(false);
        m_lstSelItem.erase(listed);
    } else {
        cell->SetCurSelSprite(true);
        m_lstSelItem.push_back(lOnlyID);
    }
    RefeashSilder_EquipLevelUp();
}

// Adds the piece's own experience to that of the chosen material. If it has 30, two chosen pieces
// give 20 each and the next quality needs 100, the label reads 70/100 and the bar stands at 0.7.
void ItemInfoTipsLogic::RefeashSilder_EquipLevelUp() {
    const ItemPtr item = m_pCurCharItem;
    const CSuit_LevelPair* next = item ? SuitLevelRow(item->GetQuality() + 1) : nullptr;
    const int32_t nNeed = next ? next->m_nNeedExp : 0;
    int64_t lHave = 0;
    if (item) {
        lHave = item->GetDegree();
        const CPack* bag = MainBag();
        for (const int64_t lOnlyID : m_lstSelItem) {
            // Each chosen id is looked up in the bag again, so a piece that has been sold or used
            // since it was picked adds nothing.
            const ItemPtr chosen = bag && lOnlyID > 0 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
            const CItemPair* row = chosen ? ItemRow(chosen->GetItemID()) : nullptr;
            if (!row || chosen->GetQuality() < kMinMaterialQuality || !row->IsSuit()) continue;
            if (const CSuit_LevelPair* gives = SuitLevelRow(chosen->GetQuality())) lHave += gives->m_nGetExp;
        }
    }
    // A missing piece or next quality leaves nNeed at 0. Returning here keeps the division below
    // from dividing by zero and leaves the label and bar as they were.
    if (lHave < 0 || nNeed < 1) return;
    SetLabel("Value_RecruitCount", FormatComposite("{0}/{1}", {lHave, nNeed}));
    if (!m_ItemInfoTipsUI) return;
    if (const auto obj = m_ItemInfoTipsUI->Get("Slider_LevelUp"))
        if (auto* slider = obj->GetComponent<platform::UISlider>())
            slider->value = std::min(static_cast<float>(lHave) / static_cast<float>(nNeed), 1.0f);
}

}  // namespace tolvane
