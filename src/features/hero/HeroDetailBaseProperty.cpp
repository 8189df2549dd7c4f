/*
 * Fills the base property part of the hero detail page and opens the growth windows its buttons
 * lead to. RefreshHeroInfo writes the figures, while RefreshEquip walks the six equipment slots
 * and normally draws each through RefreshSingleEquip. That step also stores in m_lstCanEquip
 * whether an empty slot could be filled; ClickHeroEquipShow reads this later, so the slots must be
 * refreshed before a click is handled. While m_bIsWineHouseHero is set, the slots are shown bare
 * and disabled.
 */
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/GameState.h"
#include "core/NumberText.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/growth/HeroUpStarLvLogic.h"
#include "features/growth/HeroWuXingLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroStarCtrl.h"
#include "features/hero/HeroTipsLogic.h"
#include "features/items/StoreItemCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kNoCanEquipTypeTip = 80;

// Keeps two digits after the point, so 1.5 becomes "1.50".
std::string TwoDecimals(float fValue) { return FormatComposite("{0:0.00}", {fValue}); }

}  // namespace

void HeroDetailLogic::RefreshHeroInfo(CHero& hero) {
    if (!m_HeroDetailUI) return;
    const HeroDetailUI& ui = *m_HeroDetailUI;
    widget::SetLabel(ui.GetLabel_LvObject(), IntToString(hero.GetLevel()));
    if (const auto stars = ui.GetHeroBaseStarObject()) {
        HeroStarCtrl* ctrl = stars->GetComponent<HeroStarCtrl>();
        // The control is added on the first refresh and reused afterwards. Awake is called by hand
        // here, ahead of its first UpDateStar.
        if (!ctrl) {
            ctrl = &stars->AddComponent<HeroStarCtrl>();
            ctrl->Awake();
        }
        ctrl->UpDateStar(hero);
    }
    widget::SetLabel(ui.GetLabel_ZhiZhiObject(), TwoDecimals(hero.GetZiZhi()));
    widget::SetLabel(ui.GetLabel_WuXinObject(), TwoDecimals(hero.GetWuXing()));

    const CExp_HeroTable* exps = CExp_HeroTable::Instance();
    // The experience needed for the next level sits in the row of level + 1. A missing row means
    // there is no further level and gives the MAX label.
    const CExp_HeroPair* next = exps ? exps->GetExp_HeroPair(hero.GetLevel() + 1) : nullptr;
    const CQualityTable* qualities = CQualityTable::Instance();
    // With 50 of 200 points the bar stands at 0.25. It is also full at the quality's level cap,
    // where the label can still read 50/200 because that depends only on the next row. Testing the
    // need before dividing keeps a zero out of the division.
    if (const CQualityPair* quality = qualities ? qualities->GetQualityPair(hero.GetQuality()) : nullptr)
        if (auto* bar = widget::Get<platform::UISlider>(ui.GetSlider_HeroLevelUpObject()))
            // A next level that needs nothing shows the bar full.
            bar->value = hero.GetLevel() == quality->m_nHeroMaxLv || !next || next->m_lNeedExp <= 0
                             ? 1.0f
                             : static_cast<float>(hero.GetExp()) / static_cast<float>(next->m_lNeedExp);
    widget::SetLabel(ui.GetLabel_ValueObject(),
                     next ? FormatComposite("{0}/{1}", {hero.GetExp(), next->m_lNeedExp}) : "MAX");

    if (const auto lock = ui.GetButton_LockObject()) {
        // The main hero gets neither the lock button nor the delete button.
        lock->SetActive(!hero.IsMainHero());
        if (auto* toggle = lock->GetComponent<platform::UIToggle>()) toggle->Set(hero.IsLock(), false);
    }
    if (const auto bg = ui.GetSprite_LockBtnBgObject()) bg->SetActive(!hero.IsLock());
    if (const auto del = ui.GetButton_DeleteObject()) del->SetActive(!hero.IsMainHero());
    // Sprite names count from 0, so quality 1 uses HeroQuality0.
    if (auto* quality = widget::Get<platform::UISprite>(ui.GetSprite_BaseQualityBgObject()))
        quality->spriteName = FormatComposite("HeroQuality{0}", {hero.GetQuality() - 1});

    widget::SetLabel(ui.GetLabel_Base_AttackObject(),
                     LogicCommon::GetAbbrNumber(hero.GetAttribute(eFightingLV2_Attack)));
    widget::SetLabel(ui.GetLabel_Base_DefObject(), LogicCommon::GetAbbrNumber(hero.GetAttribute(eFightingLV2_Def)));
    const std::string strHPMax = LogicCommon::GetAbbrNumber(hero.GetAttribute(eFightingLV2_HPMax));
    // Current health is shown only in the probe state; elsewhere the label holds the maximum
    // alone.
    if (GameMain::GetInstance().GetGameState() == eGameState::eProbe)
        widget::SetLabel(ui.GetLabel_Base_HPObject(),
                         FormatComposite("{0}/{1}", {LogicCommon::GetAbbrNumber(hero.HP()), strHPMax}));
    else widget::SetLabel(ui.GetLabel_Base_HPObject(), strHPMax);

    if (const auto quick = ui.GetButton_QuickLvUpObject()) {
        const CHeroTable* heroes = CHeroTable::Instance();
        const bool bState = heroes && heroes->IsStateHero(hero.ID());
        quick->SetActive(!HeroData::GetInstance().m_bIsWineHouseHero && !hero.IsMainHero() && !bState);
    }
}

void HeroDetailLogic::RefreshEquip(CHero* hero) {
    if (!hero || !m_HeroDetailUI) return;
    const HeroDetailUI& ui = *m_HeroDetailUI;
    const bool bWine = HeroData::GetInstance().m_bIsWineHouseHero;
    // The number is the part index into m_vecEquip and m_lstCanEquip, so a wrong pairing would
    // show another part's item in the slot.
    const std::pair<std::shared_ptr<platform::GameObject>, int32_t> slots[] = {
        {ui.GetHeroEquip_ArmourObject(), 1}, {ui.GetHeroEquip_ShoeObject(), 0},   {ui.GetHeroEquip_NecklaceObject(), 3},
        {ui.GetHeroEquip_RingObject(), 4},   {ui.GetHeroEquip_WeaponObject(), 2}, {ui.GetHeroEquip_AccessObject(), 5},
    };
    for (const auto& [slot, nPart] : slots) {
        if (!slot) continue;
        if (auto* button = slot->GetComponent<platform::UIButton>()) button->isEnabled = !bWine;
        // No equip check is made in this case: the icon is cleared, the part mark is shown and the
        // alert is turned off.
        if (bWine) {
            SetCanEquip(slot.get(), false, true, false);
            UICommon::ShowAlert(slot.get(), false);
        } else {
            RefreshSingleEquip(*hero, slot.get(), nPart);
        }
    }
}

// The alert follows bCan even when something is worn, while the add mark is kept for empty slots.
void HeroDetailLogic::RefreshSingleEquip(CHero& hero, platform::GameObject* slot, int32_t nPart) {
    if (!slot || nPart < 0 || nPart >= kMaxPart) return;
    const bool bCan = IsCanEquip(nPart, -1);
    UICommon::ShowAlert(slot, bCan);
    const std::shared_ptr<CCharItem>& worn = hero.GetHeroInfo().m_vecEquip[static_cast<std::size_t>(nPart)];
    const CMainRole* role = GameMain::MainRole();
    const bool bGem = role && role->m_bOpenEquipGem;
    StoreItemCtrl& cell = StoreItemCtrl::Attach(*slot);
    // With gems open the store cell draws the item. Otherwise its gem part is hidden and UICommon
    // draws or clears the plain icon further down.
    if (bGem) cell.InitItemData(worn, eType_HeroEquip, false, false, false, false);
    else cell.HideEquipGem();
    bool bAddMark = false;
    bool bPartMark = false;
    if (!worn || worn->GetItemID() <= 0) {
        if (!bGem) UICommon::ClearItemIcon(slot, true, false);
        cell.ClearItemInfo();
        // An empty slot shows exactly one mark: the add mark if the bag has something the hero can
        // wear there, otherwise the part mark. A filled slot shows neither.
        bAddMark = bCan;
        bPartMark = !bCan;
    } else if (!bGem) {
        const CItemTable* items = CItemTable::Instance();
        const CItemPair* row = items ? items->GetItemPair(worn->GetItemID()) : nullptr;
        // The effect needs both a table row and a quality of at least m_nShowEffQuality.
        const bool bEffect = row && worn->GetQuality() >= CommonXML::Instance().m_nShowEffQuality;
        UICommon::SetItemBaseIcon(slot, static_cast<uint16_t>(worn->GetItemID()), worn.get(), bEffect, false, true,
                                  false, false, false);
    }
    // The last argument is true even for an empty slot, because the icon has been dealt with above
    // and must not be cleared again.
    SetCanEquip(slot, bAddMark, bPartMark, true);
    m_lstCanEquip[static_cast<std::size_t>(nPart)] = bAddMark;
}

// A false bHasEquip clears the icon and hides the gems first; true leaves the slot's picture as it
// is. A mark that is not found under the slot is skipped.
void HeroDetailLogic::SetCanEquip(platform::GameObject* slot, bool bCanEquip, bool bShowPart, bool bHasEquip) {
    if (!slot) return;
    if (!bHasEquip) {
        UICommon::ClearItemIcon(slot, true, false);
        StoreItemCtrl::Attach(*slot).HideEquipGem();
    }
    if (platform::GameObject* mark = platform::FindDirectChild(*slot, m_strAddEquipName)) mark->SetActive(bCanEquip);
    if (platform::GameObject* part = platform::FindDirectChild(*slot, m_strItemPart)) part->SetActive(bShowPart);
}

// Asks about the current hero of HeroData, not the one handed to RefreshSingleEquip, so both must
// be the same for the marks to fit. If the bag returns no list for the part, the hero is asked
// with null.
bool HeroDetailLogic::IsCanEquip(int32_t nPart, int32_t nLevel) const {
    (void)nLevel;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (!hero || !bag) return false;
    const auto items = bag->getItemListByPart(nPart, -1);
    return hero->IsHaveEquipItem(items ? &*items : nullptr);
}

// Opens the equip window for a worn item or for a slot marked as fillable; otherwise a tip names
// the equipment type of that part.
void HeroDetailLogic::ClickHeroEquipShow(int32_t nPart) {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero || nPart < 0 || nPart >= kMaxPart) return;
    const CCharItem* worn = hero->GetEquip(nPart);
    if ((worn && worn->GetItemID() > 0) || m_lstCanEquip[static_cast<std::size_t>(nPart)]) {
        if (HeroEquipLogic* equip = Window<HeroEquipLogic>()) equip->RefeashEquipShow(hero.get(), nPart, true, true);
        return;
    }
    const CItemTable* items = CItemTable::Instance();
    const std::string strType = items ? items->GetEquipTypeShow(CItemTable::GetEquipTypeByPart(nPart)) : std::string();
    common_net::ShowTip(FormatComposite(common_net::Text(kNoCanEquipTypeTip), {strType}));
}

void HeroDetailLogic::ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj) {
    if (HeroTipsLogic* tips = Window<HeroTipsLogic>()) tips->ShowTips(bShow, eType, obj);
}

// Shares its window with Button_AddWuXingOnButtonClick; the argument tells ShowWuXing which of the
// two to show.
void HeroDetailLogic::Button_AddZhiZhiOnButtonClick() {
    if (!GameLogicManager::GetInstance().m_pAllUIDefines) return;
    if (HeroWuXingLogic* growth = Window<HeroWuXingLogic>()) growth->ShowWuXing(eHShow_ZiZhi);
}

void HeroDetailLogic::Button_AddWuXingOnButtonClick() {
    if (!GameLogicManager::GetInstance().m_pAllUIDefines) return;
    if (HeroWuXingLogic* growth = Window<HeroWuXingLogic>()) growth->ShowWuXing(eHShow_WuXing);
}

void HeroDetailLogic::Button_ShowBaseAttrOnButtonClick() {
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_HeroAddPoint, true);
}

// The window is given the hero itself, so nothing opens while HeroData has none.
void HeroDetailLogic::Button_HeroUpgradeOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    if (HeroUpStarLvLogic* star = Window<HeroUpStarLvLogic>()) star->ShowUpStarLv(hero.get());
}

// The click is ignored as long as m_pAllUIDefines is null.
void HeroDetailLogic::Button_QuickLvUpOnButtonClick() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_pAllUIDefines) hub.SetUIVisable(eAllUIs::eUI_HeroQuickLvUp, true);
}

}  // namespace tolvane
