/*
 * Draws the hero preview card, either from a CHero record or from a bare table row. ShowHeroInfo
 * stores the record, the shop cell and the way the card was opened in HeroCommonData; RefreshEx
 * reads them back, so storing has to come first. Refresh needs only the table id from that shared
 * state and builds a temporary record for the attributes. Both paths end in the same helpers for
 * attributes, expert skill, buttons and skill cells. A buy click is handed to the shop cell the
 * card came from.
 */
#include "features/hero/HeroCommonLogic.h"

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/hero/HeroCommonData.h"
#include "features/hero/HeroStarCtrl.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/ShopItemInfoCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillTable.h"
#include "ui/UICommon.h"
#include "ui/WidgetValues.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Ids in the string table. The second is a base to which the expert skill code is added.
constexpr int32_t kLevelText = 294;
constexpr int32_t kExpertSkillText = 722;

std::string TwoDecimals(float fValue) { return FormatComposite("{0:0.00}", {fValue}); }

const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* heroes = CHeroTable::Instance();
    return heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
}

void SetStars(const std::shared_ptr<platform::GameObject>& grid) {
    if (!grid) return;
    HeroStarCtrl* stars = grid->GetComponent<HeroStarCtrl>();
    if (!stars) {
        stars = &grid->AddComponent<HeroStarCtrl>();
        stars->Awake();
    }
    // The count is fixed at 0, so the card's star row doesn't reflect any star level of the hero.
    stars->UpDateStar(0);
}

}  // namespace

void HeroCommonLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void HeroCommonLogic::InitData() {
    // Without a root object no widgets are created. m_HeroCommonUI stays null, and both refresh
    // methods return early on that.
    if (!m_RootObj) return;
    m_HeroCommonUI = std::make_unique<TolvaneUtil::HeroCommonUI>(*m_RootObj);
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    // The three cells share one handler, which tells them apart by the object name that
    // SetSkillCell writes.
    for (const auto& cell : {ui.GetSkillItem1Object(), ui.GetSkillItem2Object(), ui.GetSkillItem3Object()})
        if (cell)
            RegisterButton(
                *cell, [this](platform::GameObject& obj) { SkillItemOnButtonClick(obj); }, *this);
    if (const auto buy = ui.GetButton_BuyHeroObject())
        RegisterButton(
            *buy, [this](platform::GameObject&) { Button_ByHeroOnButtonClick(); }, *this);
    if (const auto close = ui.GetButton_CloseObject())
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseOnButtonClick(); }, *this);
    if (const auto recruit = ui.GetButton_RecruitObject())
        RegisterButton(
            *recruit, [this](platform::GameObject&) { Button_RecruitOnButtonClick(); }, *this);
    // Calls the base version on purpose of the qualified name, so hiding the card during setup
    // leaves the scene light as it is.
    if (IsShow()) Logic::SetVisible(false);
}

void HeroCommonLogic::SetVisible(bool bShow) {
    // The light follows the flag on every call, whether or not the visibility really changes.
    GameMain::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
}

void HeroCommonLogic::ShowHeroInfo(int32_t nHeroID, bool bBuy, ShopItemInfoCtrl* pShopItem) {
    // Shared ownership lets HeroCommonData keep the record after this call returns; RefreshEx
    // draws from it later.
    auto hero = std::make_shared<CHero>();
    // The card opens on whatever the fill left in the record.
    if (!GameHeroMgr::GetInstance().RandHero(hero.get(), false, true, nHeroID))
        DebugCustom::Log("ShowHeroInfo create hero error");
    // The manual skills and the update come before the record is shown, because the other overload
    // reads its skills and attributes straight away.
    hero->InitManulSkill();
    hero->Update();
    ShowHeroInfo(hero, false, bBuy, pShopItem);
}

void HeroCommonLogic::ShowHeroInfo(const std::shared_ptr<CHero>& pHero, bool bRecruit, bool bBuy,
                                   ShopItemInfoCtrl* pShopItem) {
    // A null record changes nothing: the card keeps its earlier contents and visibility.
    if (!pHero) return;
    HeroCommonData& data = HeroCommonData::GetInstance();
    // All five values must be in place before RefreshEx, which takes the record and the buy and
    // recruit flags from here. The price also comes from the stored shop cell, and the portrait
    // from the stored id.
    data.CurSelHero(pHero);
    data.CurShopItemCtrl(pShopItem);
    data.CurHeroID(pHero->ID());
    data.IsByHero(bBuy);
    data.IsHeroRecruit(bRecruit);
    if (!IsShow()) SetVisible(true);
    RefreshEx(true);
    data.ShowHeroPhotoModel(m_HeroCommonUI ? m_HeroCommonUI->GetSprite_HeroPicBgObject() : nullptr, nullptr);
    // RefreshEx has already reset the angle, but on the portrait held at that time. This second
    // reset reaches the one just created or kept.
    data.ResetPhotoModelAngle();
}

void HeroCommonLogic::RefreshEx(bool bReset) {
    HeroCommonData& data = HeroCommonData::GetInstance();
    const std::shared_ptr<CHero> hero = data.CurSelHero();
    // This check also covers the private helpers below, several of which dereference
    // m_HeroCommonUI without testing it.
    if (!hero || !m_HeroCommonUI) return;
    RefreshHeroInfo(*hero);
    RefreshF2(*hero, nullptr);
    RefreshXiuWei(hero->ID());
    RefreshBtnShow(data.IsByHero(), hero->ID(), data.IsHeroRecruit(), hero->GetQuality());
    // The cells take skill slots 0, 4 and 3 in that order. With false as the last argument, a cell
    // without a skill is cleared but its active state isn't touched.
    SetSkillCell(0, hero->GetSelSkill(0), false);
    SetSkillCell(1, hero->GetSelSkill(4), false);
    SetSkillCell(2, hero->GetSelSkill(3), false);
    if (bReset) data.ResetPhotoModelAngle();
}

void HeroCommonLogic::Refresh(bool bReset) {
    HeroCommonData& data = HeroCommonData::GetInstance();
    const CHeroPair* row = HeroRow(data.CurHeroID());
    if (!row || !m_HeroCommonUI) return;
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    // No rolled quality exists for a bare table row, so the row's minimum stands in for it, both
    // in the name colour and in the recruit price.
    const int32_t nQuality = row->GetMinQuality();
    widget::SetLabel(ui.GetLabel_NameObject(), LogicCommon::GetHeroColorName(row->m_nID, nQuality, false));
    widget::SetLabel(ui.GetLabel_LvObject(), "1");
    SetStars(ui.GetHeroBaseStarObject());
    widget::SetLabel(ui.GetLabel_ZhiZhiObject(), TwoDecimals(static_cast<float>(row->m_nZiZhi)));
    widget::SetLabel(ui.GetLabel_WuXinObject(), TwoDecimals(row->RandWuXing()));
    // A throwaway record that serves just to compute attributes. It isn't stored in
    // HeroCommonData, so CurSelHero stays as it was.
    CHero record;
    GameHeroMgr::GetInstance().CreateHeroPair(&record, row->m_nID);
    RefreshF2(record, row);
    RefreshXiuWei(row->m_nID);
    RefreshBtnShow(data.IsByHero(), row->m_nID, data.IsHeroRecruit(), nQuality);
    // Here the cell index is also the index of the row's defined skill, and cells without one are
    // hidden.
    for (int32_t i = 0; i < 3; ++i) SetSkillCell(i, row->GetDefineSkillByIndex(i), true);
    if (bReset) data.ResetPhotoModelAngle();
}

void HeroCommonLogic::RefreshHeroInfo(CHero& hero) {
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    widget::SetLabel(ui.GetLabel_NameObject(), LogicCommon::GetHeroColorName(hero.ID(), hero.GetQuality(), false));
    widget::SetLabel(ui.GetLabel_LvObject(),
                     FormatComposite(common_net::Text(kLevelText), {hero.GetLevel(), std::string()}));
    SetStars(ui.GetHeroBaseStarObject());
    widget::SetLabel(ui.GetLabel_ZhiZhiObject(), TwoDecimals(hero.GetZiZhi()));
    widget::SetLabel(ui.GetLabel_WuXinObject(), TwoDecimals(hero.GetWuXing()));
}

void HeroCommonLogic::RefreshF2(CHero& hero, const CHeroPair* pRangeRow) {
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    const std::pair<std::shared_ptr<platform::GameObject>, enumFightingLV2> lines[] = {
        {ui.GetLabel_AttackObject(), eFightingLV2_Attack},
        {ui.GetLabel_DefObject(), eFightingLV2_Def},
        {ui.GetLabel_HPObject(), eFightingLV2_HPMax},
        {ui.GetLabel_SpeedObject(), eFightingLV2_Speed},
        {ui.GetLabel_HitObject(), eFightingLV2_Hit},
        {ui.GetLabel_DodgeObject(), eFightingLV2_Dodge},
        {ui.GetLabel_CritObject(), eFightingLV2_Crit},
        {ui.GetLabel_CritDefObject(), eFightingLV2_CritDef},
        {ui.GetLabel_DamDeepenObject(), eFightingLV2_DamDeepen},
        {ui.GetLabel_DamCutObject(), eFightingLV2_DamCut},
        {ui.GetLabel_FanJiObject(), eFightingLV2_StrickBack},
    };
    for (const auto& [label, eKind] : lines) {
        // A null pRangeRow means the record's values are final and every line shows a number. With
        // a row, an attribute for which IsSameAttr is false is masked, as the temporary record
        // holds just one possible value.
        const bool bRange = pRangeRow && !pRangeRow->IsSameAttr(eKind);
        widget::SetLabel(label, bRange ? std::string("???") : LogicCommon::GetAbbrNumber(hero.GetAttribute(eKind)));
    }
}

void HeroCommonLogic::RefreshXiuWei(int32_t nHeroID) {
    const CHeroPair* row = HeroRow(nHeroID);
    const int32_t nCode = row ? row->GetExpertSkillByIndex(0) : 0;
    // Code 3 reads text 722 + 3 = 725. Code 0, which a missing row also gives, clears the label so
    // that no text of an earlier hero remains.
    widget::SetLabel(m_HeroCommonUI->GetLabel_ExpertSkillObject(),
                     nCode > 0 ? common_net::Text(kExpertSkillText + nCode) : std::string());
}

void HeroCommonLogic::RefreshBtnShow(bool bBuy, int32_t nHeroID, bool bRecruit, int32_t nQuality) {
    (void)nHeroID;
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    RefreshHeroFrom(bBuy, bRecruit);
    // The source panel is hidden in every case; the buy and recruit panels follow their own flags
    // independently.
    widget::SetActive(ui.GetHeroFromObject(), false);
    widget::SetActive(ui.GetHeroBuyObject(), bBuy);
    // Prices are worked out only for a panel that is shown, so a hidden one may still hold old
    // text.
    if (bBuy) RefreshByInfo();
    widget::SetActive(ui.GetHeroRecruitObject(), bRecruit);
    if (bRecruit) RefreshRecruitInfo(nQuality);
}

bool HeroCommonLogic::RefreshHeroFrom(bool bBuy, bool bRecruit) {
    if (bBuy || bRecruit) return true;
    widget::SetLabel(m_HeroCommonUI->GetLabel_FromObject(), std::string());
    return false;
}

void HeroCommonLogic::RefreshByInfo() {
    int32_t nPrice = 0;
    // The cell may have vanished with its window since the card opened. The price then stays 0 and
    // its label is hidden.
    if (const ShopItemInfoCtrl* cell = HeroCommonData::GetInstance().CurShopItemCtrl()) {
        // The shelf type decides which kind of table row the cell is asked for. A type not listed
        // falls back to the plain shop row, and a null row leaves the price at 0.
        switch (cell->GetShopType()) {
            case eShelfType_Tourn:
                if (const auto* row = cell->GetTournShopPair()) nPrice = row->m_nPrice;
                break;
            case eShelfType_Secret:
                if (const auto* row = cell->GetSecretShopPair()) nPrice = row->m_nPrice;
                break;
            case eShelfType_Cart:
                if (const auto* row = cell->GetCartShopPair()) nPrice = row->m_nPrice;
                break;
            default:
                if (const auto* row = cell->GetShopPair()) nPrice = row->m_nPrice;
                break;
        }
    }
    const auto label = m_HeroCommonUI->GetLabel_BuyGoldObject();
    widget::SetLabel(label, IntToString(nPrice));
    // The text is written even for 0; hiding the label is what keeps a "0" off the card.
    widget::SetActive(label, nPrice > 0);
}

void HeroCommonLogic::RefreshRecruitInfo(int32_t nQuality) {
    const CQualityTable* qualities = CQualityTable::Instance();
    const CQualityPair* row = qualities ? qualities->GetQualityPair(nQuality) : nullptr;
    const int32_t nMoney = row ? row->m_nMprice : 0;
    const int32_t nSilver = row ? row->m_nSprice : 0;
    const TolvaneUtil::HeroCommonUI& ui = *m_HeroCommonUI;
    const auto label = ui.GetLabel_RecruitObject();
    widget::SetActive(label, nMoney > 0 || nSilver > 0);
    // Money takes precedence over silver. With money 0 and silver 200 the label reads "200" beside
    // the silver icon; with both 0, as for an unknown quality, the label and both icons are
    // hidden.
    widget::SetLabel(label, IntToString(nMoney > 0 ? nMoney : nSilver));
    widget::SetActive(ui.GetSprite_MoneyIconObject(), nMoney > 0);
    widget::SetActive(ui.GetSprite_SliverIconObject(), nSilver > 0);
}

std::shared_ptr<platform::GameObject> HeroCommonLogic::GetSkillObj(int32_t nIndex) const {
    if (!m_HeroCommonUI) return nullptr;
    switch (nIndex) {
        case 0: return m_HeroCommonUI->GetSkillItem1Object();
        case 1: return m_HeroCommonUI->GetSkillItem2Object();
        case 2: return m_HeroCommonUI->GetSkillItem3Object();
        // An index outside 0 to 2 gives null, which SetSkillCell treats as nothing to draw.
        default: return nullptr;
    }
}

void HeroCommonLogic::SetSkillCell(int32_t nIndex, int64_t lSkillID, bool bHideEmpty) {
    const auto cell = GetSkillObj(nIndex);
    if (!cell) return;
    // The object name carries the id to SkillItemOnButtonClick, so it is written before the early
    // return below; otherwise an emptied cell would keep the previous skill's id.
    cell->name = IntToString(lSkillID);
    // With bHideEmpty the cell is also switched back on when it has a skill, undoing an earlier
    // hide.
    if (bHideEmpty) cell->SetActive(lSkillID > 0);
    if (lSkillID < 1) {
        UICommon::ClearItemIcon(cell.get(), true, false);
        return;
    }
    // Only the low 32 bits are the table id: 4294967396, which is 2^32 + 100, looks up skill 100.
    const auto nTableID = static_cast<int32_t>(static_cast<uint32_t>(lSkillID));
    const CSkillTable* skills = CSkillTable::Instance();
    const CSkillPair* row = skills ? skills->GetSkillPair(nTableID) : nullptr;
    // Quality 1 is used when the skill has no table row, so the cell still gets an icon call.
    UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(nTableID), row ? row->m_nQuality : 1, 1, false, false,
                              false, false);
}

void HeroCommonLogic::SkillItemOnButtonClick(platform::GameObject& obj) {
    int32_t nItemID = 0;
    // A name that doesn't parse as a 32-bit number ends the click without opening anything.
    if (!TryParseInt32(obj.name, nItemID)) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
}

void HeroCommonLogic::Button_ByHeroOnButtonClick() {
    // The purchase runs through the shop cell's own button handler. If the cell is gone, or the
    // card was opened without one, the click does nothing.
    if (ShopItemInfoCtrl* cell = HeroCommonData::GetInstance().CurShopItemCtrl()) cell->Button_ByItemOnButtonClick();
}

}  // namespace tolvane
