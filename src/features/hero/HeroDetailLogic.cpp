/*
 * Runs the hero detail window: wires its controls, switches between its tabs and redraws the
 * current one. HeroData holds the shared state, such as the selected hero, the current tab and the
 * selected skill and genius; a tab change writes there first, and Refresh then draws what it
 * finds. ShowHeroInfo is the way in for a given hero, and InitData must have built m_HeroDetailUI
 * before the window can be drawn. UIUpdate jobs also drive alerts and the XueWei and TuPo timers,
 * which walk the whole roster before asking whether the window is open.
 */
#include "features/hero/HeroDetailLogic.h"

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/GameState.h"
#include "core/NumberText.h"
#include "environment/TouchMove.h"
#include "features/exploration/GuideData.h"
#include "features/growth/HeroAddPointLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroNet.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CSkillTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "ui/UIUpdate.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kStepsText = 9;
constexpr int32_t kJingMaiOpenLevelTip = 207;
constexpr int32_t kNoOpenFunctionTip = 693;
constexpr int32_t kNoLevelForHeroStateTip = 1289;
constexpr int32_t kNoWuXingForHeroStateTip = 1290;
constexpr int32_t kNoLevelForHeroFateTip = 1412;

// Without a hero table no hero counts as a state hero.
bool IsStateHero(const CHero& hero) {
    const CHeroTable* heroes = CHeroTable::Instance();
    return heroes && heroes->IsStateHero(hero.ID());
}

// Both limits are inclusive: a hero exactly at the level and exactly at the WuXing value passes.
// Button_HeroStateOnButtonClick tests the same two limits one by one to choose its tip, so the two
// places have to change together.
bool MeetsHeroState(const CHero& hero) {
    const CommonXML& xml = CommonXML::Instance();
    return hero.GetLevel() >= xml.m_nHeroStateOpenLv && !(xml.m_fStateWuXing > hero.GetWuXing());
}

}  // namespace

void HeroDetailLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
    UIUpdate& update = UIUpdate::Instance();
    // The callbacks capture nothing and receive the window as a plain Logic, so the cast both
    // gives access to this class and turns away another type.
    update.Bind(UIUpdate::eJobList::eRefresh, kWindowID, [](Logic& logic) {
        // Passing false keeps the selected fate, the list position and the portrait angle through
        // a redraw that the player did not ask for.
        if (auto* detail = dynamic_cast<HeroDetailLogic*>(&logic)) detail->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eAlert, kWindowID, [](Logic& logic) {
        if (auto* detail = dynamic_cast<HeroDetailLogic*>(&logic)) detail->CheckAlert();
    });
    update.Bind(UIUpdate::eJobList::eEarnings, kWindowID, [](Logic& logic) {
        if (auto* detail = dynamic_cast<HeroDetailLogic*>(&logic)) {
            detail->UpdateEarnings();
            detail->UpdateTuPoTime();
        }
    });
}

// Can run again for a new root. The pools and m_pSelCtrl have to be emptied before the new view is
// used, or the refresh methods would go on filling old cells and the raw pointer could dangle.
// m_lstGeniusObj is missing here because InitGeniusObj clears it itself.
void HeroDetailLogic::InitData() {
    if (!m_RootObj) return;
    // Cells of an earlier view go with it.
    m_pSelCtrl = nullptr;
    m_lstSkillObj.clear();
    m_lstJingMaiObj.clear();
    m_lstGeniusEffObj.clear();
    m_lstFateProObj.clear();
    m_HeroDetailUI = std::make_unique<HeroDetailUI>(*m_RootObj);
    // The drag area turns the portrait and turns the page on a swipe.
    // The portrait area takes the finger's drags: a collider and the swipe.
    if (const auto touch = m_HeroDetailUI->GetSprite_TouchMoveObject()) {
        // Getting or adding keeps a second run on the same object from stacking components.
        touch->GetOrAddComponent<platform::UICollider>();
        touch->GetOrAddComponent<TouchMove>();
    }
    WireControls();
    WireStateControls();
    // Calls the base method on purpose of scope: the override would also change the main light.
    if (IsShow()) Logic::SetVisible(false);
}

// Controls are looked up by name one at a time, so one that the view lacks is skipped without
// upsetting the rest. The four tab set-ups at the end find their widgets through the
// m_HeroDetailUI just built by InitData.
void HeroDetailLogic::WireControls() {
    const auto click = [this](const char* name, std::function<void()> action) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [action = std::move(action)](platform::GameObject&) { action(); }, *this);
    };
    const auto press = [this](const char* name, eTipsType eType) {
        if (const auto obj = Widget(name)) HeroTipsLogic::BindHeldTip(*this, *obj, eType);
    };
    click("Button_CloseAll", [this] {
        // The object matters: the handler ignores a null one while the state tab is open.
        const auto obj = Widget(W::Button_CloseAll);
        Button_CloseAllOnButtonClick(obj.get());
    });
    click("Button_AddZhiZhi", [this] { Button_AddZhiZhiOnButtonClick(); });
    click("Button_Delete", [this] { TryDeleteHero(); });
    press("btn_ZhiZhiTips", eTips_ZiZhi);
    press("btn_Lv", eTips_Level);
    press("btn_ExpTips", eTips_Exp);
    // The slots in registration order with their parts.
    for (const auto& [name, part] : std::initializer_list<std::pair<const char*, int32_t>>{{"HeroEquip_Weapon", 2},
                                                                                           {"HeroEquip_Necklace", 3},
                                                                                           {"HeroEquip_Access", 5},
                                                                                           {"HeroEquip_Armour", 1},
                                                                                           {"HeroEquip_Ring", 4},
                                                                                           {"HeroEquip_Shoe", 0}}) {
        // A structured binding cannot be captured by a lambda before C++20, so the part is copied
        // into a plain variable.
        const int32_t nPart = part;
        click(name, [this, nPart] { ClickHeroEquipShow(nPart); });
    }
    press("btn_WuXingTips", eTips_WuXing);
    click("Button_AddWuXing", [this] { Button_AddWuXingOnButtonClick(); });
    press("btn_hp", eTips_Add_HP);
    press("btn_def", eTips_Add_Def);
    press("btn_attack", eTips_Add_Attack);
    press("btn_FP", eTips_PF);
    click("Button_ShowBaseAttr", [this] { Button_ShowBaseAttrOnButtonClick(); });
    click("Button_ShowLast", [this] { Button_ShowLastOnButtonClick(); });
    click("Button_ShowNext", [this] { Button_ShowNextOnButtonClick(); });
    click("Button_JingMai", [this] { Button_JingMaiOnButtonClick(); });
    click("Button_Skill", [this] { Button_SkillOnButtonClick(); });
    click("Button_BaseProperty", [this] { Button_BasePropertyOnButtonClick(); });
    click("Button_HeroUpgrade", [this] { Button_HeroUpgradeOnButtonClick(); });
    click("Button_HeroState", [this] { Button_HeroStateOnButtonClick(); });
    click("Button_Lock", [this] { TryLockHero(); });
    click("Button_Genius", [this] { Button_GeniusOnButtonClick(); });
    click("Button_QuickLvUp", [this] { Button_QuickLvUpOnButtonClick(); });
    click("UseSkill_Wai1", [this] { ClickSkillIcon(0, eSkill_TypeScope::eType_WaiGong); });
    click("UseSkill_Wai2", [this] { ClickSkillIcon(1, eSkill_TypeScope::eType_WaiGong); });
    click("UseSkill_Wai3", [this] { ClickSkillIcon(2, eSkill_TypeScope::eType_WaiGong); });
    // Slot 4 is wired before slot 3; the number passed, not the order of these lines, decides
    // which icon is meant.
    click("UseSkill_Qing", [this] { ClickSkillIcon(4, eSkill_TypeScope::eType_ShenFa); });
    click("UseSkill_Nei", [this] { ClickSkillIcon(3, eSkill_TypeScope::eType_XinFa); });
    click("Button_SkillHelp", [this] { Button_SkillHelpOnButtonClick(); });
    click("Button_MySkill", [this] { Button_MySkillOnButtonClick(); });
    click("Button_SkillLevelUp", [this] { Button_SkillLevelUpOnButtonClick(); });
    click("Button_TuPo", [this] { Button_TuPoOnButtonClick(); });
    click("Button_Fate", [this] { Button_FateOnButtonClick(); });
    WireSkillTab();
    WireJingMaiTab();
    InitGeniusObj();
    InitFateObj();
}

// Opening starts afresh: the data of the last visit is cleared and the base property tab is
// chosen, which also brings the first full redraw. Closing just switches off the light and hides
// the window.
void HeroDetailLogic::SetVisible(bool bShow) {
    GameMain::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    if (!bShow) return;
    ClearData();
    HeroData::GetInstance().UpdateSelSkillID();
    SetCurShowType(eShowType_BaseProperty);
}

void HeroDetailLogic::ClearData() {
    HeroData::GetInstance().m_nCurSelGeniusID = 0;
    if (HeroAddPointLogic* points = Window<HeroAddPointLogic>()) points->ClearAddPointEff();
    m_vStateHeroMaterial = {};
}

void HeroDetailLogic::ClearGenius() { HeroData::GetInstance().m_nCurSelGeniusID = 0; }

// Prepares the selection that the new tab needs, then stores the tab and redraws. The tab has to
// be stored before Refresh, which branches on it. The result is true in every case.
bool HeroDetailLogic::SetCurShowType(int32_t eShowType) {
    HeroData& data = HeroData::GetInstance();
    if (eShowType == eShowType_Skill) {
        data.m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
        data.UpdateSelSkillID();
        // If WaiGong leaves no skill selected, the other types are tried in the order ShenFa,
        // XinFa, JueJi and the first with a skill wins. A hero whose one skill is a XinFa
        // therefore lands on XinFa instead of an empty page.
        if (data.m_nCurSelSkillID == 0)
            for (const eSkill_Type eType :
                 {eSkill_TypeScope::eType_ShenFa, eSkill_TypeScope::eType_XinFa, eSkill_TypeScope::eType_JueJi})
                if (data.CheckSelSkillID(eType) >= 1) {
                    data.m_eCurSelSkillType = eType;
                    data.UpdateSelSkillID();
                    break;
                }
    } else if (eShowType == eShowType_Genius) {
        if (const HeroData::HeroPtr hero = data.Hero()) {
            const std::vector<int32_t> ids = hero->GetHeroInfo().GetGeniusIDList();
            // With an empty list the stored id stays as it was, which is why
            // Button_GeniusOnButtonClick clears it beforehand.
            if (!ids.empty()) data.m_nCurSelGeniusID = ids.front();
        }
    } else if (eShowType == eShowType_JingMai) {
        data.UpdateCurJingMaiInfo();
        SetCurShowPage(0, false);
    }
    data.m_eCurShowHeroDetalState = eShowType;
    Refresh(true);
    return true;
}

// Selects the hero with the given id, opens the window if it is closed and settles on a tab this
// hero may use. An unknown id returns false and leaves the selected hero as it was.
bool HeroDetailLogic::ShowHeroInfo(int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward) {
    (void)bReset;
    (void)bFirstReward;
    HeroData& data = HeroData::GetInstance();
    data.m_bIsShowComDetail = false;
    data.m_bIsWineHouseHero = bNew;
    const HeroData::HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lOnlyID, true);
    if (!hero) return false;
    // The comparison needs the former id, so it has to come before the new one is stored. While
    // the window is open, showing the same hero again keeps the genius selection.
    if (lOnlyID != data.SelOnlyID()) ClearData();
    data.SelOnlyID(lOnlyID);
    data.UpdateSelSkillID();
    if (!IsShow()) SetVisible(true);
    const CommonXML& xml = CommonXML::Instance();
    // Read after SetVisible, which puts a newly opened window on the base property tab; read
    // earlier, it would bring back the tab of the last visit.
    const int32_t eState = data.m_eCurShowHeroDetalState;
    if (IsStateHero(*hero)) {
        // A state hero keeps the state tab if it is open and otherwise falls back to the base
        // property tab.
        if (eState != eShowType_HeroState) data.m_eCurShowHeroDetalState = eShowType_BaseProperty;
        data.m_eCurShowHeroDetalType = eType_HeroDetail;
        Refresh(true);
    } else if (bNew) {
        data.m_eCurShowHeroDetalType = eType_HeroDetail;
        data.m_eCurShowHeroDetalState = eShowType_BaseProperty;
        Refresh(true);
    } else {
        switch (eState) {
            case eShowType_Skill:
                if (HeroSkillLogic* skills = Window<HeroSkillLogic>())
                    skills->SetCurShowType(eSkill_TypeScope::eType_WaiGong, false);
                Refresh(true);
                break;
            case eShowType_JingMai:
                // The tab may have been opened for another hero. With an opening level of 40, a
                // hero at 39 is sent back to the base property tab. The fate and state tabs are
                // tested in the same manner.
                if (hero->GetLevel() < xml.m_nJingMaiOpenLevel) SetCurShowType(eShowType_BaseProperty);
                else Refresh(true);
                break;
            // Goes through SetCurShowType, not just Refresh, because the selected genius has to be
            // taken from this hero's own list.
            case eShowType_Genius: SetCurShowType(eShowType_Genius); break;
            case eShowType_Fate:
                if (hero->GetLevel() < xml.m_nHeroFateOpenLv) SetCurShowType(eShowType_BaseProperty);
                else Refresh(true);
                break;
            case eShowType_HeroState:
                if (!MeetsHeroState(*hero)) SetCurShowType(eShowType_BaseProperty);
                else Refresh(true);
                break;
            default: Refresh(true); break;
        }
    }
    if (m_HeroDetailUI) {
        data.ShowHeroPhotoModel(m_HeroDetailUI->GetSprite_HeroPicBgObject(), m_HeroDetailUI->GetSprite_HeroEffObject());
        data.ResetPhotoModelAngle();
        // The swipe area has to be given the portrait now shown, so that drags turn this one.
        if (auto* touch = widget::Get<TouchMove>(m_HeroDetailUI->GetSprite_TouchMoveObject()))
            touch->SetCurShowHeroPhoto(data.HeroPhoto());
    }
    return true;
}

// An id of 0 or below means there is no neighbour, and the window stays as it is. The genius
// selection and the added points belong to the hero being left, so they are dropped before the
// next one is shown.
void HeroDetailLogic::ShowNeighbour(bool bLast) {
    const HeroLogic* list = Window<HeroLogic>();
    const int64_t lNext = list ? list->GetNextHeroOnlyID(bLast) : 0;
    if (lNext <= 0) return;
    ClearGenius();
    HeroData::GetInstance().ResetAddPoint();
    ShowHeroInfo(lNext, false, true, false);
}

// Applies the stored tab again after a refused click. The pressed toggle may already have switched
// itself on, and the redraw sets the toggles back to the tab that is really open.
void HeroDetailLogic::KeepCurShowType() { SetCurShowType(HeroData::GetInstance().m_eCurShowHeroDetalState); }

void HeroDetailLogic::Button_BasePropertyOnButtonClick() { SetCurShowType(eShowType_BaseProperty); }

void HeroDetailLogic::Button_SkillOnButtonClick() { SetCurShowType(eShowType_Skill); }

void HeroDetailLogic::Button_JingMaiOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const int32_t nOpen = CommonXML::Instance().m_nJingMaiOpenLevel;
    if (hero->GetLevel() >= nOpen) {
        SetCurShowType(eShowType_JingMai);
        return;
    }
    ShowTip(FormatComposite(Text(kJingMaiOpenLevelTip), {nOpen}));
    KeepCurShowType();
}

void HeroDetailLogic::Button_GeniusOnButtonClick() {
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetHeroGenius(true);
    // Cleared first, so that the tab opens on the hero's first genius, or on none if the list is
    // empty.
    ClearGenius();
    SetCurShowType(eShowType_Genius);
}

void HeroDetailLogic::Button_HeroStateOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const CommonXML& xml = CommonXML::Instance();
    // A state hero enters without meeting the limits. For others the level is tested first, so a
    // hero short of both gets the level tip.
    if (IsStateHero(*hero)) {
        SetCurShowType(eShowType_HeroState);
    } else if (hero->GetLevel() < xml.m_nHeroStateOpenLv) {
        ShowTip(FormatComposite(Text(kNoLevelForHeroStateTip), {xml.m_nHeroStateOpenLv}));
        KeepCurShowType();
    } else if (xml.m_fStateWuXing > hero->GetWuXing()) {
        // The inner format gives two decimals, so a limit of 1.5 reads 1.50 in the tip.
        ShowTip(FormatComposite(Text(kNoWuXingForHeroStateTip), {FormatComposite("{0:f2}", {xml.m_fStateWuXing})}));
        KeepCurShowType();
    } else {
        SetCurShowType(eShowType_HeroState);
    }
}

void HeroDetailLogic::Button_FateOnButtonClick() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const int32_t nOpen = CommonXML::Instance().m_nHeroFateOpenLv;
    if (hero->GetLevel() >= nOpen) {
        SetCurShowType(eShowType_Fate);
        return;
    }
    ShowTip(FormatComposite(Text(kNoLevelForHeroFateTip), {nOpen}));
    KeepCurShowType();
}

void HeroDetailLogic::Button_FetterOnCheckBoxChecked() {
    KeepCurShowType();
    ShowTip(kNoOpenFunctionTip);
}

// Redraws the common parts and then the current tab. A reset marks a change of hero or tab and
// puts selections and positions back to their start; without it they are kept.
void HeroDetailLogic::Refresh(bool bReset) {
    HeroData& data = HeroData::GetInstance();
    if (data.m_bIsShowComDetail) return;
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    // Comes before RefreshBtnShow, which reads the hero's badge flags.
    data.UpdateSingle(hero.get());
    RefreshBtnShow();
    RefreshComon(*hero);
    if (data.m_eCurShowHeroDetalState == eShowType_BaseProperty) {
        RefreshHeroInfo(*hero);
        RefreshEquip(hero.get());
        if (bReset) data.ResetPhotoModelAngle();
    } else if (data.m_eCurShowHeroDetalState == eShowType_HeroState) {
        RefreshStateProInfo(hero.get());
        RefreshStateOther(hero.get());
    } else if (data.m_eCurShowHeroDetalState == eShowType_Skill) {
        RefreshSkill(*hero, bReset);
    } else if (data.m_eCurShowHeroDetalState == eShowType_JingMai) {
        RefreshJingMai(*hero, bReset);
    } else if (data.m_eCurShowHeroDetalState == eShowType_Genius) {
        RefreshGeniusLv(*hero);
        RefreshGeniusOther(*hero);
    } else if (data.m_eCurShowHeroDetalState == eShowType_Fate) {
        // The index was chosen for what was shown before, so a reset starts at the first slot.
        if (bReset) data.m_nCurSelFateIndex = 0;
        RefreshFate(*hero);
    }
}

// Sets toggles, badges and panels from the current tab and the hero's flags. A wine house hero has
// the base tab marked as on whatever the stored state is, and the other tabs are hidden.
void HeroDetailLogic::RefreshBtnShow() {
    if (!m_HeroDetailUI) return;
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    if (!hero) return;
    const HeroDetailUI& ui = *m_HeroDetailUI;
    const bool bWine = data.m_bIsWineHouseHero;
    const int32_t eState = data.m_eCurShowHeroDetalState;
    widget::SetActive(ui.GetHeroModelInfoObject(), eState == eShowType_BaseProperty);
    const bool bBase = bWine || eState == eShowType_BaseProperty;
    if (const auto tab = ui.GetButton_BasePropertyObject()) {
        if (auto* toggle = tab->GetComponent<platform::UIToggle>()) toggle->Set(bBase, false);
        UICommon::SetButtonColor(tab.get(), bBase, eButtonColorType::eType_SubPageBtn1);
        UICommon::ShowAlert(
            tab.get(), hero->m_bHaveBaseProperty || hero->m_bHaveAddPoint || hero->m_bHaveWuXing || hero->m_bHaveZiZhi);
    }
    // The tab's badge gathers four flags. Three of them appear again on their own buttons, so that
    // the player can find the cause.
    if (bBase) {
        if (const auto obj = ui.GetButton_AddWuXingObject()) UICommon::ShowAlert(obj.get(), hero->m_bHaveWuXing);
        if (const auto obj = ui.GetButton_AddZhiZhiObject()) UICommon::ShowAlert(obj.get(), hero->m_bHaveZiZhi);
        if (const auto obj = ui.GetButton_ShowBaseAttrObject()) UICommon::ShowAlert(obj.get(), hero->m_bHaveAddPoint);
        RefreshHeroLock();
    }
    widget::SetActive(ui.GetHeroBasePropertyObject(), eState == eShowType_BaseProperty);
    struct Tab {
        std::shared_ptr<platform::GameObject> toggle;
        int32_t eType;
        bool bBadge;
        std::shared_ptr<platform::GameObject> panel;
    };
    // One row joins a tab's button, type, badge and panel, so a further tab of this kind needs a
    // row here and no new branch below. The rows with false carry no badge.
    const Tab tabs[] = {
        {ui.GetButton_GeniusObject(), eShowType_Genius, hero->m_bHaveGenius, ui.GetHeroGeniusObject()},
        {ui.GetButton_JingMaiObject(), eShowType_JingMai, hero->m_bHaveJingMai, ui.GetHeroJingMaiObject()},
        {ui.GetButton_HeroStateObject(), eShowType_HeroState, false, ui.GetHeroStateObject()},
        {ui.GetButton_SkillObject(), eShowType_Skill, hero->m_bHaveSkill, ui.GetHeroDetailSkillObject()},
        {ui.GetButton_FateObject(), eShowType_Fate, false, ui.GetHeroFateObject()},
    };
    for (const Tab& tab : tabs) {
        // At most one row is on, since the types are compared with a single stored state; for a
        // wine house hero none is.
        const bool bOn = !bWine && eState == tab.eType;
        if (tab.toggle) {
            tab.toggle->SetActive(!bWine);
            if (auto* toggle = tab.toggle->GetComponent<platform::UIToggle>()) toggle->Set(bOn, false);
            UICommon::SetButtonColor(tab.toggle.get(), bOn, eButtonColorType::eType_ToggleBtn);
            UICommon::ShowAlert(tab.toggle.get(), tab.bBadge);
        }
        widget::SetActive(tab.panel, bOn);
    }
    // Asked after the loop, which has just shown or hidden this panel.
    if (const auto panel = ui.GetHeroDetailSkillObject(); panel && panel->activeSelf()) {
        const std::pair<std::shared_ptr<platform::GameObject>, bool> badges[] = {
            {ui.GetUseSkill_Wai1Object(), hero->m_bWaiGongLvlUpSkill1},
            {ui.GetUseSkill_Wai2Object(), hero->m_bWaiGongLvlUpSkill2},
            {ui.GetUseSkill_Wai3Object(), hero->m_bWaiGongLvlUpSkill3},
            {ui.GetUseSkill_NeiObject(), hero->m_bXinFaLvlUpSkill},
            {ui.GetUseSkill_QingObject(), hero->m_bShenFaLvlUpSkill},
        };
        for (const auto& [obj, bBadge] : badges)
            if (obj) UICommon::ShowAlert(obj.get(), bBadge);
        // Has to come before the learn badge is drawn, so that its flag is current.
        hero->UpdateLearnSkill();
        if (const auto learn = ui.GetButton_LearnNewSkillObject())
            UICommon::ShowAlert(learn.get(), hero->m_bHaveLearnSkill);
    }
    // The tab bar closes the gaps of hidden tabs at once.
    if (const auto tab = ui.GetButton_BasePropertyObject())
        if (platform::Transform* bar = tab->transform().parent())
            if (auto* grid = bar->gameObject().GetComponent<platform::UIGrid>()) grid->Reposition();
}

void HeroDetailLogic::RefreshComon(CHero& hero) {
    const CHeroTable* heroes = CHeroTable::Instance();
    // A hero without a table row leaves the header as last drawn.
    if (!m_HeroDetailUI || !heroes || !heroes->GetHeroPair(hero.ID())) return;
    const HeroDetailUI& ui = *m_HeroDetailUI;
    widget::SetLabel(ui.GetLabel_HeroNameObject(),
                     LogicCommon::GetHeroColorName(hero.ID(), hero.GetQuality(), hero.IsMainHero()));
    const int32_t nStateLv = hero.GetStateLevel();
    // State level 3 gives "3" followed by text 9; a level below 1 gives two dashes.
    const std::string strState = nStateLv < 1 ? std::string("--") : IntToString(nStateLv) + Text(kStepsText);
    widget::SetLabel(ui.GetLabel_StateLvObject(), LogicCommon::GetItemColorName(strState, hero.GetQuality()));
    const bool bWine = HeroData::GetInstance().m_bIsWineHouseHero;
    widget::SetActive(ui.GetButton_ShowLastObject(), !bWine);
    widget::SetActive(ui.GetButton_ShowNextObject(), !bWine);
}

// Works in two parts: first the running XueWei timers of the whole roster, whether or not the
// window is open, then the time and silver labels of the selected hero.
void HeroDetailLogic::UpdateEarnings() {
    if (const auto all = GameHeroMgr::GetInstance().GetAllHeroList()) {
        // Over a copy: an answer may change the roster.
        for (const auto& hero : *all) {
            if (!hero) continue;
            const HeroInfo& info = hero->GetHeroInfo();
            if (info.m_nCurLevelUpXueWeiID <= 0 || info.m_lLevelUpXueWeiTime <= 0) continue;
            std::string strTime;
            // The text is dropped here; the call is made for its check. The label further down
            // passes false, so drawing does not repeat what the roster pass has asked for.
            hero->CheckTimeOfLevelUpXueWei(strTime, true);
        }
    }
    if (!IsShow() || !m_HeroDetailUI) return;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    std::string strTime;
    hero->CheckTimeOfLevelUpXueWei(strTime, false);
    widget::SetLabel(m_HeroDetailUI->GetLabel_JingMaiTimeObject(), strTime);
    if (auto* money = widget::Get<platform::UILabel>(m_HeroDetailUI->GetLabel_JingMaiMoneyObject())) {
        const int32_t nNeed = hero->GetNeedSilverOfLevelUpXueWei();
        money->text = IntToString(nNeed);
        const CMainRole* role = GameMain::MainRole();
        // A missing role reads as short of silver; holding exactly the need is enough.
        const bool bShort = !role || role->GetSliver() < nNeed;
        money->color = CColor_Configure::Instance().getColorex(bShort ? CC_NotMeet_Color : CC_Meet_Color);
    }
}

// Follows the same two parts as UpdateEarnings, for the TuPo timers: the roster first, then the
// label of the selected hero.
void HeroDetailLogic::UpdateTuPoTime() {
    if (!GameMain::MainRole()) return;
    const auto all = GameHeroMgr::GetInstance().GetAllHeroList();
    if (!all) return;
    std::string strTime;
    for (const auto& hero : *all) {
        if (!hero) continue;
        const HeroInfo& info = hero->GetHeroInfo();
        if (info.m_nTuPoSkillID <= 0 || info.m_lTuPoTime <= 0) continue;
        // A true result is what sends the request that ends this hero's TuPo.
        if (hero->CheckTime_TuPo(strTime)) HeroNet::Instance().ReqTuPoSkillOver(hero->OnlyID(), info.m_nTuPoSkillID);
    }
    if (!IsShow() || !m_HeroDetailUI) return;
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!hero) return;
    const HeroInfo& info = hero->GetHeroInfo();
    // Both values have to be set for a TuPo to be running; otherwise the label is left alone.
    if (info.m_lTuPoTime > 0 && info.m_nTuPoSkillID > 0) {
        hero->CheckTime_TuPo(strTime);
        widget::SetLabel(m_HeroDetailUI->GetLabel_TuPoTimeObject(), strTime);
    }
    if (HeroTuPoSpeedLogic* speed = Window<HeroTuPoSpeedLogic>(); speed && speed->IsShow())
        speed->RefreshTuPoTime(strTime);
}

void HeroDetailLogic::Button_CloseOnButtonClick() {
    HeroData& data = HeroData::GetInstance();
    // For a wine house hero the whole window closes; otherwise it stays open and returns to the
    // detail view.
    if (data.m_bIsWineHouseHero) SetVisible(false);
    else data.m_eCurShowHeroDetalType = eType_HeroDetail;
    data.ResetCustomSkill();
}

void HeroDetailLogic::Button_CloseAllOnButtonClick(platform::GameObject* obj) {
    HeroData& data = HeroData::GetInstance();
    // A null object means the call did not come from the button, and such a call may not close the
    // state tab.
    if (!obj && data.m_eCurShowHeroDetalState == eShowType_HeroState) return;
    SetVisible(false);
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Copied before ClearWineHouse, because the choice at the end of the method still needs it.
    const bool bFirstReward = data.m_bIsFirstRewardHero;
    if (bFirstReward) hub.SetUIVisable(eAllUIs::eUI_FirstCh, true);
    data.ClearWineHouse();
    if (GameMain::GetInstance().GetGameState() == eGameState::eProbe) {
        HeroLogic* list = Window<HeroLogic>();
        // In the probe state the player goes back to the hero list with the home view hidden.
        // While a guide is running the list is closed instead of opened.
        if (GuideData::GetInstance().IsGuiding()) {
            if (list && list->GetRootObj()) list->Button_CloseOnButtonClick(*list->GetRootObj());
        } else {
            hub.SetUIVisable(eAllUIs::eUI_Hero, true);
        }
        hub.SetUIVisable(eAllUIs::eUI_GameMainHome, false);
    } else if (!bFirstReward) {
        if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_Hero, true);
    }
}

}  // namespace tolvane
