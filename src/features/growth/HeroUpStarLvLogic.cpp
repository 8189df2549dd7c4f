/*
 * Drives the main side of the star-up window: opening it, drawing the head, stars, bars and
 * attributes, and sending the upgrade. ShowUpStarLv stores the unit's only-id and calls Refresh,
 * which redraws the parts in a fixed order. The chosen materials and their summed experience are
 * shared through HeroData, so the material methods must have run before the bars are drawn. The OK
 * button checks that shared state, asks when experience would be left over, and sends the request
 * through HeroNet.
 */
#include "features/growth/HeroUpStarLvLogic.h"

#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemTips.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CExp_HeroStarTable.h"
#include "ui/AllUIDefines.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

const CExp_HeroStarTable* StarTable() { return CExp_HeroStarTable::Instance(); }

const CExp_HeroStarPair* StarRow(int32_t nQuality, int32_t nStar) {
    const CExp_HeroStarTable* table = StarTable();
    return table ? table->GetExp_HeroStarPair(nQuality, nStar) : nullptr;
}

// Without the table the maximum is 0, so the window treats the unit as having no further star.
int32_t StarMax(int32_t nQuality) {
    const CExp_HeroStarTable* table = StarTable();
    return table ? table->GetStarMax(nQuality) : 0;
}

// A bar's fill: a need of 0 or less would divide by nothing, so the bar
// shows full.
float Fill(int64_t lHave, int64_t lNeed) {
    return lNeed > 0 ? static_cast<float>(lHave) / static_cast<float>(lNeed) : 1.0f;
}

void ChangeWindows(eAllUIs from, eAllUIs to) {
    if (const auto& table = GameLogicManager::GetInstance().m_pAllUIDefines) table->ChangeTo(from, to);
}

}  // namespace

std::shared_ptr<platform::GameObject> HeroUpStarLvLogic::Widget(std::string_view name) const {
    return m_HeroUpStarLvUI ? m_HeroUpStarLvUI->Get(name) : nullptr;
}

// Looks the unit up afresh from the only-id, so a unit that has left the roster gives null rather
// than a stale pointer.
std::shared_ptr<CHero> HeroUpStarLvLogic::SelHero() const {
    return m_lHeroOnlyID > 0 ? GameHeroMgr::GetInstance().FindHero(m_lHeroOnlyID, false) : nullptr;
}

void HeroUpStarLvLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void HeroUpStarLvLogic::InitData() {
    if (!m_RootObj) return;
    // Must exist before the wiring below, since Widget gives null without it and no button would
    // be registered.
    m_HeroUpStarLvUI = std::make_unique<HeroUpStarLvUI>(*m_RootObj);
    const auto wire = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    wire("Button_Close", [this] { Button_CloseOnButtonClick(); });
    wire("Button_HeroUpStarLvOK", [this] { Button_HeroUpStarLvOKOnButtonClick(); });
    wire("Button_QuickSel", [this] { ShowQuickSelectPanel(true); });
    wire("Button_SelectOK", [this] { Button_SelectOKOnButtonClick(); });
    wire("Button_SelectCancel", [this] { Button_SelectCancelOnButtonClick(); });
    // The handler ignores the new value it is passed, because SetSelQuality reads the toggle
    // itself. q is captured by value so that each toggle keeps its own quality.
    for (int32_t q = 1; q <= 6; ++q)
        if (const auto obj = GetQualityObj(q))
            if (auto* toggle = obj->GetComponent<platform::UIToggle>())
                toggle->onChange.push_back([this, q](bool) { SetSelQuality(q); });
    ShowQuickSelectPanel(false);
}

void HeroUpStarLvLogic::ShowUpStarLv(const CHero* pHero) {
    // Stored before the null check, so a null hero also forgets the previous unit.
    m_lHeroOnlyID = pHero ? pHero->OnlyID() : 0;
    if (!pHero) return;
    if (!IsShow()) {
        // Old ticks are dropped just when the window opens; calling this for another unit while it
        // is shown keeps them.
        ClearSelQuality();
        ChangeWindows(eAllUIs::eUI_HeroDetail, kWindowID);
        // Covers the case where the switch did not show the window, for instance when the UI table
        // is missing.
        if (!IsShow()) SetVisible(true);
    }
    Refresh(true);
}

void HeroUpStarLvLogic::Button_CloseOnButtonClick() {
    ChangeWindows(kWindowID, eAllUIs::eUI_HeroDetail);
    if (IsShow()) SetVisible(false);
}

void HeroUpStarLvLogic::Refresh(bool bReset) {
    HeroData& data = HeroData::GetInstance();
    // Clears the upgrade state in HeroData before the unit is looked up, so this happens even if
    // the unit is gone.
    if (bReset) data.ClearHeroUpgrade();
    const auto hero = SelHero();
    if (!hero) return;
    RefreshSelQualityObj();
    // The order matters: RefreshMaterial builds the cards, RefreshSelectHero finds the chosen ones
    // among them and recounts m_nWaitAddValue, and RefreshStarExp then reads that sum.
    RefreshMaterial(bReset);
    RefreshSelectHero(true);
    RefreshHeadIcon(*hero);
    RefreshStarExp(*hero);
    RefreshStarAttr(*hero);
}

void HeroUpStarLvLogic::RefreshHeadIcon(const CHero& hero) {
    const auto obj = Widget("Icon_HeroHead");
    if (!obj) return;
    auto* head = obj->GetComponent<HeroHeadCtrl>();
    // The control is added on the first draw and reused later, so Awake is called here just once
    // for it.
    if (!head) {
        head = &obj->AddComponent<HeroHeadCtrl>();
        head->Awake();
    }
    head->InitHeroHead(&hero);
}

std::shared_ptr<platform::GameObject> HeroUpStarLvLogic::GetStarObj(int32_t nIndex) const {
    // Maps index 0 to 8 onto the widgets Star1 to Star9; another index gives null.
    return nIndex >= 0 && nIndex < 9 ? Widget("Star" + std::to_string(nIndex + 1)) : nullptr;
}

void HeroUpStarLvLogic::RefreshStarExp(const CHero& hero) {
    const int32_t nMax = StarMax(hero.GetQuality());
    const int32_t nStar = hero.GetStarLevel();
    for (int32_t i = 0; i < 9; ++i) {
        const auto star = GetStarObj(i);
        // With a maximum of 5 and a star level of 2, Star1 to Star5 are shown and Star1 and Star2
        // are lit.
        widget::SetActive(star, i < nMax);
        widget::SetToggle(star, i < nStar);
    }
    if (auto* grid = m_HeroUpStarLvUI ? m_HeroUpStarLvUI->Get<platform::UIGrid>("Grid_Star") : nullptr)
        grid->Reposition();
    if (nStar < nMax) {
        const CExp_HeroStarPair* next = StarRow(hero.GetQuality(), nStar + 1);
        if (!next) return;
        const int64_t lHave = hero.GetStarExp();
        const int64_t lWait = HeroData::GetInstance().m_nWaitAddValue;
        // The wait bar includes the chosen materials and the upgrade bar does not. With 30 held,
        // 20 waiting and a need of 100 they show 0.5 and 0.3, and the label reads 50/100.
        widget::SetSlider(Widget("Slider_HeroWait"), Fill(lHave + lWait, next->m_nNeedExp));
        widget::SetSlider(Widget("Slider_HeroUpgrade"), Fill(lHave, next->m_nNeedExp));
        widget::SetLabel(Widget("Label_UpgradeValue"), FormatComposite("{0}/{1}", {lHave + lWait, next->m_nNeedExp}));
        widget::SetActive(Widget("Button_HeroUpStarLvOK"), true);
        return;
    }
    widget::SetSlider(Widget("Slider_HeroWait"), 0.0f);
    widget::SetSlider(Widget("Slider_HeroUpgrade"), 0.0f);
    widget::SetLabel(Widget("Label_UpgradeValue"), "MAX");
    widget::SetActive(Widget("Button_HeroUpStarLvOK"), false);
}

void HeroUpStarLvLogic::RefreshStarAttr(CHero& hero) {
    const bool bNext = hero.GetStarLevel() < StarMax(hero.GetQuality());
    const std::pair<enumFightingLV2, const char*> rows[] = {
        {eFightingLV2_Attack, "Attack"}, {eFightingLV2_HPMax, "HP"}, {eFightingLV2_Def, "DF"}};
    for (const auto& [eType, name] : rows) {
        const int32_t nValue = hero.GetAttribute(eType);
        // At the highest star nothing is added, so both columns show the same value.
        const int32_t nAdd = bNext ? hero.GetNextStarAddValue(eType) : 0;
        widget::SetLabel(Widget(std::string("Label_Star_") + name), IntToString(nValue));
        widget::SetLabel(Widget(std::string("Label_NextStar_") + name), IntToString(nValue + nAdd));
    }
}

void HeroUpStarLvLogic::Button_HeroUpStarLvOKOnButtonClick() {
    HeroData& data = HeroData::GetInstance();
    // Both are checked because the sum can be 0 while units are chosen, when their rows give no
    // experience.
    if (data.m_nWaitAddValue < 1 || data.m_lstSelectList.empty()) {
        ItemTips::Show(77);
        return;
    }
    const auto hero = data.Hero();
    if (!hero) return;
    const int32_t nStar = hero->GetStarLevel();
    if (nStar >= StarMax(hero->GetQuality())) return;
    const CExp_HeroStarPair* next = StarRow(hero->GetQuality(), nStar + 1);
    if (!next) return;
    // Widened to 64 bits before adding, so the sum cannot overflow. With 60 held, 50 waiting and a
    // need of 100 it is 110, which asks; exactly 100 does not.
    const int64_t lSum = static_cast<int64_t>(hero->GetStarExp()) + data.m_nWaitAddValue;
    // More than the next star needs asks first; a need of 0 takes any
    // experience as more.
    const bool bOver =
        next->m_nNeedExp > 0 ? static_cast<float>(lSum) / static_cast<float>(next->m_nNeedExp) > 1.0f : lSum > 0;
    if (!bOver) {
        HeroUpgradeCallBack(true);
        return;
    }
    MessageBoxLogic::Show(
        ItemTips::Text(74), ItemTips::Text(1381), [this](bool bYes) { HeroUpgradeCallBack(bYes); }, eTypeYesNo, false,
        false, true, true);
}

void HeroUpStarLvLogic::HeroUpgradeCallBack(bool bPressYes) {
    if (!bPressYes) return;
    const HeroData& data = HeroData::GetInstance();
    // Reads the target and the materials when the answer is given, so what is sent is the choice
    // as it stands then.
    HeroNet::Instance().ReqHeroUpgrade(data.m_lSelOnlyID, data.m_lstSelectList);
}

}  // namespace tolvane
