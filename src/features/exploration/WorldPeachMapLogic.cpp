/*
 * Draws the peach-blossom map window and carries a click on a cell through to a travel request.
 * Opening or refreshing the window recounts the day's entries and refills a pool of cells cloned
 * from one template, one for each peach-map row. A cell keeps the map id it was filled with, and
 * the click handlers read it back from the button's parent. A click passes the level, preceding
 * map, unlock and money checks before its id is stored, and the confirmation callback then sends
 * or drops it. A second cell type, for explore maps in general, follows its own lock and colour
 * rules.
 */
#include "features/exploration/WorldPeachMapLogic.h"

#include "battle/HeroBattleData.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/WorldMapNet.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/HelpLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"
#include "world/GameLogicManager.h"

#include "tables/TableRows.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;
using exploration::CloneUnder;
using exploration::ParentComponent;
using exploration::SetColor;
using exploration::SetSprite;
using exploration::SetText;
using exploration::Show;

namespace {

// Serves as the layout's window name, as the scope of the tag lookups and as the tag of the root
// widget itself, so these change together.
const char* const kWindow = "WorldPeachMap";
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

const CWorldMapExporeCfgPair* ExploreRow(int32_t nMapID) {
    const CWorldMapExporeCfgTable* rows = CWorldMapExporeCfgTable::Instance();
    return rows ? rows->GetWorldMapExporeCfgPair(nMapID) : nullptr;
}

// Null stands both for no main role and for a map without a record; callers read either as nothing
// explored yet.
std::shared_ptr<CMapInfo> Record(int32_t nMapID) {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

// The map was once fully explored.
bool Passed(int32_t nMapID) {
    // Reads the first-time flag, which the record keeps apart from m_bDoneFullExplore. A map
    // without a record counts as not passed.
    const auto record = Record(nMapID);
    return record && record->m_bDoneFirstFullExplore;
}

int32_t MainHeroLevel() {
    const CMainRole* role = GameMain::MainRole();
    // Mixing the getter's result with nullptr makes the conditional yield a temporary, and the
    // const reference keeps it alive until the function ends.
    const auto& hero = role ? role->GetMainHero() : nullptr;
    // Without a hero the level is 1, so rows that open at level 2 or higher stay locked.
    return hero ? hero->GetLevel(true) : 1;
}

}  // namespace

// ---- the peach-blossom cell ----

void Icon_PeachMapItemCtrl::Bind() {
    // Only direct children are searched, so equally named widgets deeper in the cell are not
    // picked up. Must run before the first fill, since both fill methods write through these
    // pointers.
    platform::GameObject& cell = gameObject();
    m_Button_City = platform::FindDirectChildShared(cell, "Button_City");
    m_Sprite_CityBg = platform::FindDirectChildShared(cell, "Sprite_CityBg");
    m_Sprite_CityBg1 = platform::FindDirectChildShared(cell, "Sprite_CityBg1");
    m_Sprite_CityLock = platform::FindDirectChildShared(cell, "Sprite_CityLock");
    m_Label_Pass = platform::FindDirectChildShared(cell, "Label_Pass");
    m_Label_Name = platform::FindDirectChildShared(cell, "Label_Name");
    m_Label_Progress = platform::FindDirectChildShared(cell, "Label_Progress");
    m_Label_UnLockLevel = platform::FindDirectChildShared(cell, "Label_UnLockLevel");
    // The widget names count from 1 and the array from 0: index 0 holds Icon_Item1 and shows the
    // row's first reward.
    for (int32_t i = 0; i < 3; ++i)
        m_Icon_Item[i] = platform::FindDirectChildShared(cell, "Icon_Item" + IntToString(i + 1));
    m_tishi = platform::FindDirectChildShared(cell, "tishi");
}

void Icon_PeachMapItemCtrl::InitData(const CWorldMapExporeCfgPair* pExpPair, bool bTiShi) {
    if (!pExpPair) {
        // Map ids below 1 mean no map, and the click handlers ignore such a cell.
        m_nExpMapID = 0;
        gameObject().SetActive(false);
        return;
    }
    const int32_t nLevel = MainHeroLevel();
    m_nExpMapID = pExpPair->m_nMapID;
    const CWorldMapCfgPair* map = MapRow(m_nExpMapID);
    if (!map) {
        gameObject().SetActive(false);
        return;
    }
    const auto record = Record(m_nExpMapID);
    const bool bPassed = record && record->m_bDoneFirstFullExplore;
    // The cast drops any fraction, so progress of 99.7 would read 99% and not be rounded up to a
    // finished map.
    const int32_t nProgress = record ? static_cast<int32_t>(record->GetExplore()) : 0;
    // A preceding map id below 1 means there is none. For a row with open level 30 and preceding
    // map 5, a level 30 hero who has passed map 5 opens it; level 29, or map 5 unfinished, keeps
    // it locked. The record's unlock flag plays no part here, though the click handler does look
    // at it.
    const bool bOpen = nLevel >= pExpPair->m_nOpenLevel && (pExpPair->m_nPreMapID < 1 || Passed(pExpPair->m_nPreMapID));
    SetSprite(m_Sprite_CityBg, pExpPair->m_strIcon);
    // Cells are reused, and InitDataEx may have painted this one black in an earlier fill.
    SetColor(m_Sprite_CityBg, kWhite);
    SetText(m_Label_Name, map->m_strMapName);
    Show(m_Sprite_CityLock, !bOpen);
    Show(m_Label_Pass, bPassed);
    // A passed map shows the pass label in place of its percentage, so the two never appear
    // together.
    Show(m_Label_Progress, bOpen && !bPassed);
    SetText(m_Label_Progress, FormatComposite("{0}%", {nProgress}));
    // Shown only when the level is the obstacle. A cell held back by its preceding map alone has
    // the lock without a level.
    Show(m_Label_UnLockLevel, nLevel < pExpPair->m_nOpenLevel);
    SetText(m_Label_UnLockLevel, FormatComposite(Text(eEnumType_OpenLevel), {pExpPair->m_nOpenLevel}));
    const std::vector<int32_t>& rewards = pExpPair->m_lstRewardItem;
    for (size_t k = 0; k < 3; ++k) {
        const auto icon = m_Icon_Item[k].lock();
        if (!icon) continue;
        // A row may list fewer than three rewards. With two, index 2 yields no item and the third
        // slot is hidden.
        const CItemPair* item = k < rewards.size() ? ItemRow(rewards[k]) : nullptr;
        // A passed map keeps its rewards on view even when the level or preceding map test does
        // not hold at the moment.
        const bool bShow = (bPassed || bOpen) && item;
        icon->SetActive(bShow);
        if (bShow) UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(rewards[k]), item->GetFirstQuality(), 1);
    }
    // The hint needs the caller's flag as well as a map that can be entered and is not yet
    // finished.
    Show(m_tishi, bOpen && !bPassed && bTiShi);
}

void Icon_PeachMapItemCtrl::InitDataEx() {
    // Marks the placeholder that stands for no map. Being below 1, it makes clicks on the city and
    // on the item slots do nothing.
    m_nExpMapID = -1;
    SetColor(m_Sprite_CityBg, kBlack);
    SetText(m_Label_Name, Text(eEnumType_FullExpMapInfo));
    SetColor(m_Label_Name, kGrey);
    Show(m_Sprite_CityLock, true);
    Show(m_Label_Pass, false);
    Show(m_Label_Progress, false);
    Show(m_Label_UnLockLevel, false);
    // A reused cell may still show the rewards of the map it held before, so each slot is switched
    // off explicitly.
    for (const auto& icon : m_Icon_Item) Show(icon, false);
    Show(m_tishi, false);
}

// ---- the other explore-map cell ----

void ExportMapPointCtrl::Bind() {
    // Same direct-child lookup as the peach-blossom cell, and likewise needed before the first
    // fill.
    platform::GameObject& cell = gameObject();
    m_Label_Name = platform::FindDirectChildShared(cell, "Label_Name");
    m_Sprite_CityBg = platform::FindDirectChildShared(cell, "Sprite_CityBg");
    m_Button_City = platform::FindDirectChildShared(cell, "Button_City");
    m_Sprite_CityLock = platform::FindDirectChildShared(cell, "Sprite_CityLock");
    m_Label_Pass = platform::FindDirectChildShared(cell, "Label_Pass");
}

void ExportMapPointCtrl::InitData(const CWorldMapExporeCfgPair* pExpPair) {
    if (!pExpPair) {
        // The id is cleared together with hiding the cell, so it does not keep the map of an
        // earlier fill.
        m_nExpMapID = 0;
        gameObject().SetActive(false);
        return;
    }
    m_nExpMapID = pExpPair->m_nMapID;
    const CWorldMapCfgPair* map = MapRow(m_nExpMapID);
    if (!map) {
        gameObject().SetActive(false);
        return;
    }
    // A season map's passed state belongs to the map named by its area id. With map 40 and area id
    // 7, the pass is read from record 7 while the unlock flag still comes from record 40. Without
    // an area id the cell uses its own record for both.
    const bool bSeason = map->IsSeasonMap() && pExpPair->m_nMapAreaID > 0;
    const auto record = Record(m_nExpMapID);
    // This cell trusts the record's flag and makes no level test, unlike the peach-blossom cell,
    // which works out its own state.
    const bool bUnLock = record && record->m_bUnLock;
    const bool bPassed = bSeason ? Passed(pExpPair->m_nMapAreaID) : (record && record->m_bDoneFirstFullExplore);
    const bool bPeach = map->IsPeachMap();
    const CColor_Configure& colours = CColor_Configure::Instance();
    // A season map keeps the sprite it has and hides it until unlocked. Other maps always show
    // theirs, choosing the sprite by passed state and the colour by unlock state.
    if (map->IsSeasonMap()) {
        Show(m_Sprite_CityBg, bUnLock);
    } else {
        SetSprite(m_Sprite_CityBg, bPassed && !bPeach ? "MiJingEnable" : "MiJingNormal");
        SetColor(m_Sprite_CityBg, bUnLock ? kWhite : kBlack);
    }
    SetText(m_Label_Name, map->IsSeasonMap() ? pExpPair->m_strName : map->m_strMapName);
    // Black is the fallback, kept by passed peach maps and by unpassed maps that are neither
    // season maps nor locked peach maps.
    platform::Color name = kBlack;
    // The branches run in order, so the season test wins over the peach test for an unpassed map.
    // A season map that is not a peach map gets the same season colour whether passed or not; only
    // a locked, unpassed peach map turns grey.
    if (bPassed && !bPeach) name = colours.getColorex(map->IsSeasonMap() ? CC_TEXT_SEASONGPASS : CC_TEXT_MIJINGPASS);
    else if (!bPassed && map->IsSeasonMap()) name = colours.getColorex(CC_TEXT_SEASONGPASS);
    else if (!bPassed && bPeach && !bUnLock) name = kGrey;
    SetColor(m_Label_Name, name);
    const bool bPreDone = pExpPair->m_nPreMapID < 1 || Passed(pExpPair->m_nPreMapID);
    // The lock goes away only when the unlock flag is set and the preceding map, if any, is
    // passed; either one alone leaves it up.
    Show(m_Sprite_CityLock, !(bUnLock && bPreDone));
    Show(m_Label_Pass, bPassed && !bPeach);
}

void ExportMapPointCtrl::InitDataEx() {
    // The same mark as in the peach-blossom cell: a placeholder without a map behind it.
    m_nExpMapID = -1;
    SetColor(m_Sprite_CityBg, kBlack);
    SetText(m_Label_Name, Text(eEnumType_FullExpMapInfo));
    SetColor(m_Label_Name, kGrey);
    Show(m_Sprite_CityLock, true);
    Show(m_Label_Pass, false);
}

// ---- the view ----

WorldPeachMapUI::WorldPeachMapUI(platform::GameObject& root)
    : m_WorldPeachMap(UIView::FindTagged(root, kWindow, kWindow)),
      m_Button_PeachMapHelp(UIView::FindTagged(root, kWindow, "Button_PeachMapHelp")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_ZhenRong(UIView::FindTagged(root, kWindow, "Button_ZhenRong")),
      m_ScrollView_WorldPeachMap(UIView::FindTagged(root, kWindow, "ScrollView_WorldPeachMap")),
      m_Grid_WorldExportMap(UIView::FindTagged(root, kWindow, "Grid_WorldExportMap")),
      m_Icon_PeachMapItem(UIView::FindTagged(root, kWindow, "Icon_PeachMapItem")),
      m_Label_ExpMapCount(UIView::FindTagged(root, kWindow, "Label_ExpMapCount")),
      m_Label_ExpMapTitle(UIView::FindTagged(root, kWindow, "Label_ExpMapTitle")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout WorldPeachMapUI::Layout() {
    // The names must match those looked up by the constructor and by the cell's Bind; a name
    // changed on one side leaves the other without its widget. The cell's parts hang directly
    // under Icon_PeachMapItem because Bind searches no deeper.
    UIWindowLayout layout{kWindow,
                          {
                              {"Button_PeachMapHelp", UIWidgetKind::Button, "", ""},
                              {"Button_Close", UIWidgetKind::Button, "", ""},
                              {"Button_ZhenRong", UIWidgetKind::Button, "", ""},
                              {"Label_ExpMapTitle", UIWidgetKind::Label, "", ""},
                              {"Label_ExpMapCount", UIWidgetKind::Label, "", ""},
                              {"ScrollView_WorldPeachMap", UIWidgetKind::ClippedScrollView, "", ""},
                              {"Grid_WorldExportMap", UIWidgetKind::Grid, "ScrollView_WorldPeachMap", ""},
                              // The cell template: its copies get their clicks.
                              NoClick({"Icon_PeachMapItem", UIWidgetKind::Object, "Grid_WorldExportMap", ""}),
                              {"Button_City", UIWidgetKind::Button, "Icon_PeachMapItem", ""},
                              {"Sprite_CityBg", UIWidgetKind::Sprite, "Icon_PeachMapItem", ""},
                              {"Sprite_CityBg1", UIWidgetKind::Sprite, "Icon_PeachMapItem", ""},
                              {"Sprite_CityLock", UIWidgetKind::Sprite, "Icon_PeachMapItem", ""},
                              {"Label_Pass", UIWidgetKind::Label, "Icon_PeachMapItem", ""},
                              {"Label_Name", UIWidgetKind::Label, "Icon_PeachMapItem", ""},
                              {"Label_Progress", UIWidgetKind::Label, "Icon_PeachMapItem", ""},
                              {"Label_UnLockLevel", UIWidgetKind::Label, "Icon_PeachMapItem", ""},
                              {"tishi", UIWidgetKind::Sprite, "Icon_PeachMapItem", ""},
                          }};
    // The slots are declared in a loop because each also needs the common item-slot parts beneath
    // it, added after the slot itself.
    for (const char* icon : {"Icon_Item1", "Icon_Item2", "Icon_Item3"}) {
        layout.widgets.push_back({icon, UIWidgetKind::Button, "Icon_PeachMapItem", ""});
        DeclareItemSlotParts(layout, icon);
    }
    return layout;
}

// ---- the window ----

void WorldPeachMapLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root no view is made. The refresh methods test for the view and then do nothing.
    if (!m_RootObj) return;
    m_WorldPeachMapUI = std::make_unique<WorldPeachMapUI>(*m_RootObj);
    using Handler = void (WorldPeachMapLogic::*)(platform::GameObject&);
    const std::pair<std::shared_ptr<platform::GameObject>, Handler> buttons[] = {
        {m_WorldPeachMapUI->GetButton_PeachMapHelpObject(), &WorldPeachMapLogic::Button_PeachMapHelpOnButtonClick},
        {m_WorldPeachMapUI->GetButton_CloseObject(), &WorldPeachMapLogic::Button_CloseOnButtonClick},
        {m_WorldPeachMapUI->GetButton_ZhenRongObject(), &WorldPeachMapLogic::Button_ZhenRongOnButtonClick},
    };
    for (const auto& [obj, handler] : buttons) {
        // A button the view did not find is skipped and the remaining ones are still hooked up.
        if (!obj) continue;
        // The callback outlives the local table, so it takes its own copy of the method pointer.
        // It also holds a bare this, so the window object must outlive its buttons' callbacks.
        const Handler bound = handler;
        RegisterButton(
            *obj, [this, bound](platform::GameObject& clicked) { (this->*bound)(clicked); }, *this);
    }
}

void WorldPeachMapLogic::SetVisible(bool bShow) {
    // The base class changes the visibility first; the content is then drawn only on opening, so
    // hiding costs no redraw.
    Logic::SetVisible(bShow);
    if (!bShow) return;
    RefreshPeachExpCount();
    RefreshExportMapList(true);
}

void WorldPeachMapLogic::Refresh(bool bReset) {
    RefreshPeachExpCount();
    RefreshExportMapList(bReset);
}

void WorldPeachMapLogic::RefreshPeachExpCount() {
    const auto count = m_WorldPeachMapUI ? m_WorldPeachMapUI->GetLabel_ExpMapCountObject() : nullptr;
    // The count label decides for the whole method: without it the title is not touched either.
    if (!count) return;
    const auto title = m_WorldPeachMapUI->GetLabel_ExpMapTitleObject();
    const int32_t nUsed = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_PeachMapCnt);
    const CRefreshConsumeTable* costs = CRefreshConsumeTable::Instance();
    // Without the table there are no free entries, and the method goes on to the limit and price
    // cases.
    const int32_t nFree = costs ? costs->GetPeachMapFreeCount() : 0;
    // Hidden once the day's entries ran out; shown again when the daily
    // reset brings them back.
    if (nUsed >= 0 && nFree > 0 && nFree - nUsed > 0) {
        count->SetActive(true);
        SetText(count, IntToString(nFree - nUsed));
        SetText(title, Text(eEnumType_ExpMapTitle));
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    // Reached only when no free entry is left. From the maximum on there is nothing to offer, so
    // the count is hidden.
    if (nUsed >= xml.m_nPeachMapMaxCount) {
        count->SetActive(false);
        return;
    }
    // The price row is picked by the entries already used. With 3 free and 3 used, the free branch
    // fails, since 3 - 3 is 0, and the row for 3 is asked for.
    const CRefreshConsumePair* price = costs ? costs->GetRefreshConsumePairEx(nUsed) : nullptr;
    count->SetActive(true);
    // The number changes its meaning here: above it was the entries left, now it comes from the
    // price row, or is 0 without one. The title therefore changes too and names the needed item.
    SetText(count, IntToString(price ? price->m_nPeachMapCount : 0));
    const CItemPair* item = ItemRow(xml.m_nPeachMapNeedItemID);
    SetText(title, item ? FormatComposite(Text(eEnumType_ExpPeachMapTitle), {item->GetItemName()}) : std::string());
}

void WorldPeachMapLogic::RefreshExportMapList(bool bReset) {
    (void)bReset;
    const auto grid = m_WorldPeachMapUI ? m_WorldPeachMapUI->GetGrid_WorldExportMapObject() : nullptr;
    const auto templ = m_WorldPeachMapUI ? m_WorldPeachMapUI->GetIcon_PeachMapItemObject() : nullptr;
    if (!grid || !templ) return;
    // The template only serves for copying and must not show up in the grid as a cell of its own.
    templ->SetActive(false);
    const CWorldMapExporeCfgTable* table = CWorldMapExporeCfgTable::Instance();
    const std::vector<CWorldMapExporeCfgPair*>* rows =
        table ? table->GetWorldMapExporeCfgList(eWorldMapExporeCfg_MapTypeScope::eMapType_PeachMap) : nullptr;
    GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    // Asked once for the whole list; each cell then decides with its own state whether the hint
    // appears. Without the main window there is no hint.
    const bool bTiShi = home && home->GetShowTiShi(eShowTiShiType_JiangHu);
    // A missing table or list counts as no rows, which hides every pooled cell further down.
    const size_t nRows = rows ? rows->size() : 0;
    for (size_t i = 0; i < nRows; ++i) {
        // The pool only grows. With 5 cells and 8 rows, three are cloned; if 3 rows follow later,
        // the other five cells are hidden and kept. Clicks are registered only on creation, so a
        // refresh does not double them.
        if (i >= m_lstExpMapObj.size()) {
            const auto cell = CloneUnder(*templ, *grid);
            auto& ctrl = cell->AddComponent<Icon_PeachMapItemCtrl>();
            ctrl.Bind();
            if (const auto city = ctrl.GetButton_Citybject())
                RegisterButton(
                    *city, [this](platform::GameObject& obj) { PeachMapPointOnButtonClickEx(obj); }, *this);
            const std::shared_ptr<platform::GameObject> icons[] = {ctrl.GetIcon_Item1bject(), ctrl.GetIcon_Item2bject(),
                                                                   ctrl.GetIcon_Item3bject()};
            // The slot number is captured by value, so each callback keeps its own 0, 1 or 2,
            // which is also the index into the row's reward list.
            for (int32_t k = 0; k < 3; ++k)
                if (icons[k])
                    RegisterButton(
                        *icons[k], [this, k](platform::GameObject& obj) { Icon_ItemOnButtonClick(obj, k); }, *this);
            m_lstExpMapObj.push_back(cell);
        }
        // Taken after the push above, which may move the vector's storage and would leave an
        // earlier reference dangling.
        const auto& cell = m_lstExpMapObj[i];
        // Must come before the fill, because InitData hides the cell again when its map has no
        // row.
        cell->SetActive(true);
        auto* ctrl = cell->GetComponent<Icon_PeachMapItemCtrl>();
        const CWorldMapExporeCfgPair* row = (*rows)[i];
        // A negative map id in the table marks the placeholder row; any other id goes through the
        // normal fill.
        if (row->m_nMapID < 0) ctrl->InitDataEx();
        else ctrl->InitData(row, bTiShi);
        cell->name = IntToString(row->m_nMapID);
    }
    // Cells left over from a longer list are hidden, not destroyed, and serve again when the list
    // grows.
    for (size_t i = nRows; i < m_lstExpMapObj.size(); ++i) m_lstExpMapObj[i]->SetActive(false);
    // The grid is asked for a new layout last, once it is settled which cells are visible.
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) ++layout->repositionCount;
}

void WorldPeachMapLogic::PeachMapPointOnButtonClickEx(platform::GameObject& obj) {
    // Any click on a city button turns the hint off, even one that is refused further down.
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetShowTiShi(eShowTiShiType_JiangHu, false);
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenPeachMap()) {
        ShowTip(eEnumType_NoOpenFunction);
        return;
    }
    // The id is read from the cell at the time of the click. A captured one would go stale, since
    // a pooled cell can be given another row on a refresh.
    const auto* cell = ParentComponent<Icon_PeachMapItemCtrl>(obj);
    if (!cell || cell->GetExportMapID() < 1) return;
    const int32_t nMapID = cell->GetExportMapID();
    // A map without a record starts as unlocked, which leaves the decision to the level and
    // preceding map checks.
    bool bUnLock = true;
    if (const auto record = Record(nMapID)) {
        // A map that was once fully explored cannot be entered again from here, and the click ends
        // without a tip.
        if (record->m_bDoneFirstFullExplore) return;
        bUnLock = record->m_bUnLock;
    }
    const CWorldMapExporeCfgPair* row = ExploreRow(nMapID);
    if (!row) return;
    if (MainHeroLevel() < row->m_nOpenLevel) {
        ShowTip(FormatComposite(Text(eEnumType_NoExportMapOpenLv), {row->m_nOpenLevel}));
        return;
    }
    // A passed preceding map overrides the record's flag. With the flag off and preceding map 5
    // passed, the click goes on; with the flag off and no preceding map, it stops at the unlock
    // tip below.
    if (row->m_nPreMapID >= 1) {
        if (!Passed(row->m_nPreMapID)) {
            if (const CWorldMapCfgPair* pre = MapRow(row->m_nPreMapID))
                ShowTip(FormatComposite(Text(eEnumType_NoPreExporeMapPass), {pre->m_strMapName}));
            return;
        }
        bUnLock = true;
    }
    if (!bUnLock) {
        if (const CWorldMapCfgPair* map = MapRow(nMapID))
            ShowTip(FormatComposite(Text(eEnumType_ExportMapNoUnLock), {map->m_strMapName}));
        return;
    }
    // A free map needs no question, but it takes the same callback as a confirmed one so that the
    // stored id is used and cleared in one place.
    if (row->m_nNeedMoney < 1) {
        m_nPeachMapID = nMapID;
        PeachMapItemClickCallBack(true);
        return;
    }
    const int32_t nMoney = role->GetMoney();
    if (nMoney >= row->m_nNeedMoney) {
        // Stored before the box opens, because the callback receives only the yes or no and reads
        // the map from this field.
        m_nPeachMapID = nMapID;
        MessageBoxLogic::Show(
            Text(eEnumType_WarmAlarm), FormatComposite(Text(eEnumType_EnterPeachMapMoney), {row->m_nNeedMoney}),
            [this](bool bYes) { PeachMapItemClickCallBack(bYes); }, eTypeYesNo);
        return;
    }
    // Names the shortfall, not the price: with 320 in hand and 500 needed, the text ends in X180.
    ShowTip(FormatComposite("{0}X{1}", {Text(eEnumType_notmoney), row->m_nNeedMoney - nMoney}));
}

void WorldPeachMapLogic::Icon_ItemOnButtonClick(platform::GameObject& obj, int32_t nIndex) {
    const auto* cell = ParentComponent<Icon_PeachMapItemCtrl>(obj);
    // Cells without a map, with id 0 or -1, have no reward to show.
    if (cell && cell->GetExportMapID() > 0) ShowExpMapItem(cell->GetExportMapID(), nIndex);
}

void WorldPeachMapLogic::ShowExpMapItem(int32_t nExpMapID, int32_t nIndex) {
    const CWorldMapExporeCfgPair* row = ExploreRow(nExpMapID);
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number. The upper bound covers rows with fewer rewards than slots.
    if (!row || nIndex < 0 || static_cast<size_t>(nIndex) >= row->m_lstRewardItem.size()) return;
    const int32_t nItemID = row->m_lstRewardItem[static_cast<size_t>(nIndex)];
    if (nItemID <= 0) return;
    const CItemPair* item = ItemRow(nItemID);
    // An item id without a row still opens the tips, with quality 1 in place of the missing value.
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
        tips->ShowItemDetail(nItemID, item ? item->GetFirstQuality() : 1, 1);
}

void WorldPeachMapLogic::PeachMapItemClickCallBack(bool bPressYes) {
    if (bPressYes && m_nPeachMapID > 0) WorldMapNet::Instance().ReqFlyToPeachMap(m_nPeachMapID);
    // Cleared after a yes and after a no, so a choice is used at most once; a further call without
    // a new choice sends nothing.
    m_nPeachMapID = 0;
}

void WorldPeachMapLogic::ShowPeachMapHelp() {
    const std::string& strInfo = Text(eEnumType_PeachMapHelpDesc);
    // An empty description means there is nothing to explain, so the help window stays closed.
    if (strInfo.empty()) return;
    if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(Text(eEnumType_PeachMapHelpTitle), strInfo);
}

void WorldPeachMapLogic::Button_PeachMapHelpOnButtonClick(platform::GameObject&) { ShowPeachMapHelp(); }

void WorldPeachMapLogic::Button_ZhenRongOnButtonClick(platform::GameObject&) {
    HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu);
}

void WorldPeachMapLogic::Button_CloseOnButtonClick(platform::GameObject&) {
    // Leaving means changing to the main window, and it does nothing while the manager has no
    // window definitions.
    if (GameLogicManager& hub = GameLogicManager::GetInstance(); hub.m_pAllUIDefines)
        hub.m_pAllUIDefines->ChangeTo(kWindowID, eAllUIs::eUI_GameMain);
}

// Both cell components have their base template instantiated here, which gives the linker one
// definite place for its members.
template class platform::CloneableComponent<Icon_PeachMapItemCtrl>;
template class platform::CloneableComponent<ExportMapPointCtrl>;

}  // namespace tolvane
