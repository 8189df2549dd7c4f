/*
 * Runs the meridian tab: draws the meridian list, the acupoint map and the needs of the next step,
 * and checks the player's requests before they are sent. The shown meridian and acupoint ids live
 * in HeroData, and drawing and buttons both read them there. A click on the map changes these ids
 * and asks UIUpdate for a redraw instead of drawing at once. The Try methods test level, items or
 * a running seclusion and then hand over to HeroNet or the hero. The effects are fixed widgets
 * moved onto the acupoint buttons.
 */
#include <string>

#include "character/HeroInfo.h"
#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroCellWidgets.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailCells.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "ui/UICommon.h"
#include "ui/UIUpdate.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

constexpr int32_t kNoPackItemTip = 71;
constexpr int32_t kNeedJingMaiLevelTip = 206;
constexpr int32_t kNoMaterialTip = 306;
constexpr int32_t kJingMaiCoveringTip = 389;
// Number of effect widgets in the view; an acupoint button after the ninth gets no effect in
// PlayJingMaiEff.
constexpr int32_t kAllAcupointEffects = 9;

const CHero_JingMaiPair* MeridianRow(int32_t nID) {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    return table ? table->GetHero_JingMaiPair(nID) : nullptr;
}

const CHero_XueWeiPair* AcupointRow(int32_t nID) {
    const CHero_XueWeiTable* table = CHero_XueWeiTable::Instance();
    return table ? table->GetHero_XueWeiPair(nID) : nullptr;
}

// A missing role or bag counts as holding none. The id is passed on as 16 bits, so item ids have
// to stay below 65536.
int64_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag ? bag->GetItemCount(static_cast<uint16_t>(nItemID)) : 0;
}

// "held/needed", tinted by whether the bag holds enough.
void NeedLine(const std::shared_ptr<platform::GameObject>& obj, int32_t nItemID, int32_t nCount) {
    auto* label = widget::Get<platform::UILabel>(obj);
    if (!label) return;
    const int64_t nHave = BagCount(nItemID);
    label->text = FormatComposite("{0}/{1}", {FormatArg(nHave), nCount});
    // Equal counts as met, in line with TrySetCurXueWei and TryCover, which report a shortage when
    // the bag holds less than the need.
    label->color = hero_cells::NeedColor(nHave >= nCount);
}

// Tip 71 with the item's name and what is missing; 306 for an item the
// item table lacks.
void ShowShortItem(int32_t nItemID, int64_t nMissing) {
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items ? items->GetItemPair(nItemID) : nullptr;
    if (row) ShowTip(FormatComposite(Text(kNoPackItemTip), {row->GetItemName(), FormatArg(nMissing)}));
    else ShowTip(kNoMaterialTip);
}

}  // namespace

void HeroDetailLogic::WireJingMaiTab() {
    const auto click = [this](const char* name, void (HeroDetailLogic::*handler)()) {
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [this, handler](platform::GameObject&) { (this->*handler)(); }, *this);
    };
    // The handlers get no clicked object and read what they need from the shared data when the
    // click comes.
    click("Button_ChongJiXueWei", &HeroDetailLogic::TrySetCurXueWei);
    click("Button_Cover", &HeroDetailLogic::TryCover);
    click("Button_Finish", &HeroDetailLogic::TryAddCurXueWei);
    click("Button_AllJingMain", &HeroDetailLogic::Button_AllJingMainOnButtonClick);
    // The picture and the cell template take clicks that do nothing.
    for (const char* name : {"Sprite_HeroJingMainPicBg", "JingMaiCell"})
        if (const auto obj = Widget(name))
            RegisterButton(
                *obj, [](platform::GameObject&) {}, *this);
    // The acupoint template takes the acupoint click; without an acupoint of
    // its own it picks nothing, and each copy on the map gets its own.
    RegisterXueWeiBtnOnButtonClick(Widget(W::XueWeiBtn).get());
}

void HeroDetailLogic::SetCurShowPage(int32_t nIndex, bool bReset) {
    (void)nIndex;
    (void)bReset;
    // The page comes from the meridian id in HeroData, not from the index. Redrawing without a
    // reset leaves the list where the player scrolled it.
    if (const HeroData::HeroPtr hero = HeroData::GetInstance().Hero()) RefreshJingMai(*hero, false);
}

// The reset has to come first, because the three drawing steps read the current meridian from
// HeroData.
void HeroDetailLogic::RefreshJingMai(CHero& hero, bool bReset) {
    if (bReset) HeroData::GetInstance().UpdateCurJingMaiInfo();
    RefreshCurJingMaiInfo(hero);
    RefreshJingMaiList(hero, bReset);
    RefreshXueWeiList(hero);
}

// Two flags choose what is shown. While not ready, the panel lists the item needs of the acupoint;
// once ready, it shows the item need of the meridian; and while the seclusion runs, it shows the
// silver need, the time and the finish button instead.
void HeroDetailLogic::RefreshCurJingMaiInfo(CHero& hero) {
    if (!m_HeroDetailUI) return;
    HeroData& data = HeroData::GetInstance();
    const int32_t nJingMaiID = data.m_nShowJingMainID;
    const CHero_JingMaiPair* meridian = MeridianRow(nJingMaiID);
    const CHero_XueWeiPair* acupoint = AcupointRow(data.m_nShowIDXueWei);
    // Leaves the panel as last drawn, since no widget has been touched yet.
    if (!meridian || !acupoint) return;
    const bool bReady = data.CheckCover(nJingMaiID);
    const bool bSecluding = hero.IsLevelUpXueWei(nJingMaiID);
    const bool bSecluded = data.IsCover(nJingMaiID);
    widget::SetLabel(Widget(W::Label_XueWeiName),
                     FormatComposite("{0}•{1}", {meridian->m_strName, acupoint->m_strName}));
    widget::SetLabel(Widget(W::Label_JingMaiProperty), acupoint->GetProInfo(false));
    widget::SetLabel(Widget(W::Label_CoverProperty), meridian->GetProInfo(false));
    for (int32_t k = 0; k < 2; ++k) {
        const auto line = Widget(k == 0 ? W::Label_ChongXueNeed1 : W::Label_ChongXueNeed2);
        widget::SetActive(line, !bReady);
        if (bReady) continue;
        // Cleared for each line, so that a need the table lacks draws as zero needed instead of
        // repeating the first item. TrySetCurXueWei keeps the two values across its passes.
        int32_t nItemID = 0;
        int32_t nCount = 0;
        TableCommon::GetNeedItemByIndex(acupoint, k, nItemID, nCount);
        NeedLine(line, nItemID, nCount);
    }
    const auto cover = Widget(W::Label_CoverNeed);
    widget::SetActive(cover, bReady && !bSecluding);
    if (bReady && !bSecluding) {
        int32_t nItemID = 0;
        int32_t nCount = 0;
        TableCommon::GetDicNeedItemByIndex(&meridian->m_dicNeedItem, 0, nItemID, nCount);
        NeedLine(cover, nItemID, nCount);
    }
    if (const auto money = Widget(W::Label_JingMaiMoney)) {
        widget::SetActive(money, bReady && bSecluding);
        if (bReady && bSecluding) {
            const int32_t nNeed = hero.GetNeedSilverOfLevelUpXueWei();
            const CMainRole* role = GameMain::MainRole();
            if (auto* label = money->GetComponent<platform::UILabel>()) {
                label->text = IntToString(nNeed);
                // A missing role reads as too little silver.
                label->color = hero_cells::NeedColor(role && role->GetSliver() >= nNeed);
            }
        }
    }
    widget::SetActive(Widget(W::Label_Complete), bSecluded);
    widget::SetActive(Widget(W::OpeXueWeiInfo), !hero.IsCoverJingMai(nJingMaiID));
    const auto time = Widget(W::Label_JingMaiTime);
    widget::SetActive(time, bSecluding);
    const float fTimeX = time ? time->transform().position.x : 0.0f;
    widget::SetActive(Widget(W::Button_ChongJiXueWei), !bReady);
    if (const auto button = Widget(W::Button_Cover)) {
        button->SetActive(bReady);
        // The button stays visible but cannot be pressed while a seclusion of this meridian is
        // running.
        if (auto* ui = button->GetComponent<platform::UIButton>()) ui->isEnabled = !bSecluding;
        // The finish button appears beside it during a seclusion, so the cover button moves to the
        // x of the time label and goes back to 0 afterwards.
        button->transform().position.x = bSecluding ? fTimeX : 0.0f;
    }
    if (const auto button = Widget(W::Button_Finish)) {
        button->SetActive(bReady && bSecluding);
        if (auto* ui = button->GetComponent<platform::UIButton>()) ui->isEnabled = bSecluding;
    }
}

// Cells are pooled in m_lstJingMaiObj: one per record, cloned when short and hidden when there are
// more cells than records. With eight records after ten, cells 8 and 9 are hidden.
void HeroDetailLogic::RefreshJingMaiList(CHero& hero, bool bReset) {
    const auto grid = Widget(W::Grid_JingMaiList);
    const auto templ = Widget(W::JingMaiCell);
    if (!grid || !templ) return;
    templ->SetActive(false);
    const HeroData& data = HeroData::GetInstance();
    const auto& records = hero.GetHeroInfo().m_lstJingMai;
    int32_t nSelIndex = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i >= m_lstJingMaiObj.size()) {
            auto cell = platform::GameObject::Instantiate(*templ);
            cell->transform().SetParent(&grid->transform());
            // Registered when the cell is made, so reusing it in later refreshes does not add the
            // click again.
            RegisterJingMaiBtnOnClick(JingMaiCellCtrl::Attach(*cell), cell.get());
            m_lstJingMaiObj.push_back(cell);
        }
        platform::GameObject& cell = *m_lstJingMaiObj[i];
        cell.name = IntToString(static_cast<int64_t>(i));
        cell.SetActive(true);
        // A null record still takes a cell, drawn with id 0, which keeps cell and record indexes
        // equal.
        const int32_t nID = records[i] ? records[i]->m_nJingMaiID : 0;
        const bool bSelect = nID == data.m_nShowJingMainID;
        // Stays 0 when no record matches, and the reset below then scrolls to the first cell.
        if (bSelect) nSelIndex = static_cast<int32_t>(i);
        JingMaiCellCtrl::Attach(cell).UpdateData(nID, bSelect);
    }
    for (size_t i = records.size(); i < m_lstJingMaiObj.size(); ++i) m_lstJingMaiObj[i]->SetActive(false);
    if (auto* ui = grid->GetComponent<platform::UIGrid>()) {
        ui->Reposition();
        // Comes after the layout, since the scroll position depends on where the cells lie. An
        // ordinary refresh skips it, so it does not pull the list away from the player.
        if (bReset) UICommon::SetScrollViewPos(ui, nSelIndex, eGridShowPosType::ePosType_Width, 0);
    }
}

void HeroDetailLogic::RefreshXueWeiList(CHero& hero) {
    const CHero_JingMaiPair* meridian = MeridianRow(HeroData::GetInstance().m_nShowJingMainID);
    const auto map = Widget(W::JingMaiInfo);
    const auto button = Widget(W::XueWeiBtn);
    const auto line = Widget(W::Sprite_Line);
    if (!meridian || !map || !button || !line) return;
    // Button and line serve as templates for the map and are hidden before being handed over, so
    // the originals do not show among the copies.
    button->SetActive(false);
    line->SetActive(false);
    JingMaiInfoCtrl::Attach(*map).UpdateJingMaiData(meridian, &hero, button.get(), line.get());
}

void HeroDetailLogic::RegisterXueWeiBtnOnButtonClick(platform::GameObject* obj) {
    if (!obj) return;
    RegisterButton(
        *obj, [this](platform::GameObject& o) { XueWeiBtnOnButtonClick(o); }, *this);
}

void HeroDetailLogic::RegisterJingMaiBtnOnClick(JingMaiCellCtrl& cell, platform::GameObject* obj) {
    if (!obj) return;
    // The cell component sits on the very object that takes the click, so the captured reference
    // and the button belong together.
    RegisterButton(
        *obj, [&cell](platform::GameObject& o) { cell.JingMaiBtnOnClick(o); }, *this);
}

void HeroDetailLogic::XueWeiBtnOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<XueWeiBtnCtrl>();
    HeroData& data = HeroData::GetInstance();
    // Turns away the bare template, a button without an acupoint id and a click on the acupoint
    // already shown, which saves a needless redraw.
    if (!cell || cell->m_nXueWeiID < 1 || cell->m_nXueWeiID == data.m_nShowIDXueWei) return;
    data.m_nShowIDXueWei = cell->m_nXueWeiID;
    // The meridian follows the chosen acupoint so that the two ids agree; without a table row the
    // meridian stays as it was.
    if (const CHero_XueWeiPair* row = AcupointRow(cell->m_nXueWeiID)) data.m_nShowJingMainID = row->m_nJIngMainID;
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Tests in turn the hero's level, the acupoint, the readiness of the meridian and the items. The
// first failure ends it, with a tip for a missing level or item and silently otherwise.
void HeroDetailLogic::TrySetCurXueWei() {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    const CHero_JingMaiPair* meridian = MeridianRow(data.m_nShowJingMainID);
    if (!hero || !meridian) return;
    if (hero->GetLevel() < meridian->m_nNeedLevel) {
        ShowTip(FormatComposite(Text(kNeedJingMaiLevelTip), {meridian->m_nNeedLevel, meridian->m_strName}));
        return;
    }
    // A learnt acupoint cannot be asked for again, so the choice moves to one the hero can learn
    // in this meridian. HeroData keeps the new choice even if a later test stops the request; an
    // id without a table row ends the method just below.
    if (hero->IsLearnXueWeiByID(data.m_nShowIDXueWei))
        data.m_nShowIDXueWei = hero->GetCanLearnXueWeiID(data.m_nShowJingMainID);
    const CHero_XueWeiPair* acupoint = AcupointRow(data.m_nShowIDXueWei);
    // A meridian that passes CheckCover is at the cover step, which TryCover handles.
    if (!acupoint || data.CheckCover(data.m_nShowJingMainID)) return;
    // The second look-up keeps the first item when there is no second, so
    // a single need is checked twice.
    int32_t nItemID = 0;
    int32_t nCount = 0;
    for (int32_t k = 0; k < 2; ++k) {
        TableCommon::GetNeedItemByIndex(acupoint, k, nItemID, nCount);
        const int64_t nHave = BagCount(nItemID);
        if (nHave < nCount) {
            // Needing 5 with 3 in the bag reports 2 missing, and the second need is then not
            // looked at.
            ShowShortItem(nItemID, nCount - nHave);
            return;
        }
    }
    HeroNet::Instance().ReqTrySetCurXueWei(hero->OnlyID(), data.m_nShowIDXueWei, data.m_nShowJingMainID);
}

void HeroDetailLogic::TryCover() {
    HeroData& data = HeroData::GetInstance();
    const HeroData::HeroPtr hero = data.Hero();
    const CHero_JingMaiPair* meridian = MeridianRow(data.m_nShowJingMainID);
    if (!HeroData::TryHeroExperience() || !hero || !meridian) return;
    // One seclusion runs at a time: an id above 0 blocks a new one, and the tip names the meridian
    // that is busy. The id is looked up among the meridians although its getter speaks of XueWei;
    // if no row is found, the check lets the player go on.
    const int32_t nRunning = hero->GetLevelUpXueWeiID();
    if (nRunning > 0)
        if (const CHero_JingMaiPair* running = MeridianRow(nRunning)) {
            ShowTip(FormatComposite(Text(kJingMaiCoveringTip), {running->m_strName}));
            return;
        }
    if (!AcupointRow(data.m_nShowIDXueWei) || !data.CheckCover(data.m_nShowJingMainID)) return;
    int32_t nItemID = 0;
    int32_t nCount = 0;
    TableCommon::GetDicNeedItemByIndex(&meridian->m_dicNeedItem, 0, nItemID, nCount);
    const int64_t nHave = BagCount(nItemID);
    // A meridian with an empty need list passes whatever the bag holds.
    if (meridian->m_dicNeedItem.Count() == 0 || nHave >= nCount) {
        HeroNet::Instance().ReqCover(hero->OnlyID(), data.m_nShowJingMainID);
        return;
    }
    // Reached only with fewer items than needed, so the missing count is positive.
    ShowShortItem(nItemID, nCount - nHave);
}

void HeroDetailLogic::TryAddCurXueWei() {
    const HeroData::HeroPtr hero = HeroData::GetInstance().Hero();
    if (!HeroData::TryHeroExperience() || !hero) return;
    hero->TryAddXueWei(true);
}

void HeroDetailLogic::Button_AllJingMainOnButtonClick() {
    GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_AddjingMainInfo, true);
}

// An index of -1 stands for a missing table and is refused like an unknown meridian.
void HeroDetailLogic::OnChangeJingMai() {
    const HeroData& data = HeroData::GetInstance();
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    const int32_t nIndex = table ? table->GetJingMaiIndex(data.m_nShowJingMainID) : -1;
    if (!table || nIndex < 0 || nIndex >= table->GetJingMaiMaxCount() || !data.Hero()) return;
    // Must run before the redraw: it works on the buttons the map holds now, and the redraw may
    // change them.
    PlayJingMaiEff(false);
    SetCurShowPage(nIndex, false);
}

void HeroDetailLogic::OnChangePage(bool bLeft) {
    (void)bLeft;
    const HeroData& data = HeroData::GetInstance();
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    if (!data.Hero() || !table) return;
    const int32_t nIndex = table->GetJingMaiIndex(data.m_nShowJingMainID);
    if (nIndex < 0) return;
    SetCurShowPage(nIndex, false);
}

std::shared_ptr<platform::GameObject> HeroDetailLogic::GetJingMaiEffBg(int32_t nIndex) const {
    return nIndex >= 0 && nIndex < kAllAcupointEffects ? Widget(W::Sprite_JingMaiEff1, nIndex, kAllAcupointEffects)
                                                       : nullptr;
}

// Does nothing unless the window is open on this tab. Effect k goes with button k, so with six
// buttons effects 0 to 5 are touched and the other three keep their state.
void HeroDetailLogic::PlayJingMaiEff(bool bShow) {
    if (!IsShow() || HeroData::GetInstance().m_eCurShowHeroDetalState != eShowType_JingMai) return;
    const auto map = Widget(W::JingMaiInfo);
    const auto* info = map ? map->GetComponent<JingMaiInfoCtrl>() : nullptr;
    if (!info) return;
    const auto& buttons = info->GetXueWeiListObj();
    for (size_t k = 0; k < buttons.size(); ++k) {
        const auto effect = GetJingMaiEffBg(static_cast<int32_t>(k));
        if (!effect) continue;
        hero_cells::PlaceEffect(*effect, buttons[k]->transform().position);
        effect->SetActive(bShow);
        hero_cells::RestartEffect(*effect, bShow);
    }
}

// Moves one shared effect widget to the button of the given acupoint, so marking another acupoint
// takes it away from the former one. Unlike PlayJingMaiEff, it does not ask which tab is open.
void HeroDetailLogic::PlayXueWeiEff(bool bShow, int32_t nXueWeiID) {
    const auto map = Widget(W::JingMaiInfo);
    const auto* info = map ? map->GetComponent<JingMaiInfoCtrl>() : nullptr;
    const auto button = info ? info->GetXueWeiObj(nXueWeiID) : nullptr;
    const auto effect = Widget(W::Sprite_JingMaiEff);
    if (!button || !effect) return;
    hero_cells::PlaceEffect(*effect, button->transform().position);
    effect->SetActive(bShow);
    // Hiding needs no restart, as the object has just been switched off.
    if (bShow) hero_cells::RestartEffect(*effect, true);
}

}  // namespace tolvane
