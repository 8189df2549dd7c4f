/*
 * Drives a window that lists WuLiang levels, one row per level, and starts the fight for the
 * chosen one. Showing the window refreshes the remaining entries and the reset timer, then fills a
 * pool of cloned rows from the explore table and picks the level to select. The selection lives in
 * BigMapData and is mirrored in two members of the window, so a handler that changes it has to
 * keep the copies in step. Entering runs through StartFightMapLevel, which checks the allowance
 * and any pending download, and then CallBackClickMapBtn, which checks the preceding level and
 * starts the fight. InitLogic has to come first, since without the view the list and label
 * refreshes do nothing.
 */
#include "features/exploration/MapLevelLogic.h"

#include <algorithm>

#include "battle/HeroBattleData.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/GlobleConfig_IP.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"
#include "world/GameNpcMgr.h"

#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;
using exploration::CloneUnder;
using exploration::ObjRef;
using exploration::ParentComponent;
using exploration::SetText;
using exploration::Show;

namespace {

// A drop icon is named by its item id: the read-only tip of that item's
// first quality.
void ShowDropItemTips(platform::GameObject& icon) {
    // Relies on RefreshDropItem having named the icon after its item id; a name that is not a
    // number opens no tip.
    int32_t nItemID = 0;
    if (!TryParseInt32(icon.name, nItemID)) return;
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, 0, 1);
}

// Serves as layout name and lookup tag alike, so Layout() and the FindTagged calls have to keep
// sharing it.
const char* const kWindow = "MapLevel";
// A WuLiang level spans ten maps; the record of the tenth tells it cleared.
constexpr int32_t kLastMapOffset = 9;

// Null stands for a missing table as well as a missing row, so callers need only one test.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

const CWorldMapExporeCfgPair* ExploreRow(int32_t nMapID) {
    const CWorldMapExporeCfgTable* rows = CWorldMapExporeCfgTable::Instance();
    return rows ? rows->GetWorldMapExporeCfgPair(nMapID) : nullptr;
}

// No role or no record for the map counts as not done, which keeps dependent levels closed until
// the role's data is there.
bool FirstFullDone(int32_t nMapID) {
    const CMainRole* role = GameMain::MainRole();
    const auto record = role ? role->GetMapInfoByID(nMapID) : nullptr;
    return record && record->m_bDoneFirstFullExplore;
}

// A WuLiang row carries the first map of its span, so the record looked up is nine further on: a
// row with map id 101 is cleared once map 110 has its first full explore. Other show types test
// their own id.
bool Cleared(const CWorldMapExporeCfgPair& row) {
    const bool bWuLiang = row.m_eShowType == eWorldMapExporeCfg_MapTypeScope::eMapType_WuLiang;
    return FirstFullDone(bWuLiang ? row.m_nMapID + kLastMapOffset : row.m_nMapID);
}

// A predecessor id below 1 means the level has none and is open from the start. Unlike in Cleared,
// no offset is added here: the table's id is looked up as it stands, so it has to name the very
// map whose record counts.
bool Opened(const CWorldMapExporeCfgPair& row) { return row.m_nPreMapID < 1 || FirstFullDone(row.m_nPreMapID); }

// Without a role the allowance is 0, and StartFightMapLevel then refuses every entry, because 0
// used already reaches 0 allowed.
int32_t Allowance() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetVIPWuLiangCount() : 0;
}

int32_t UsedToday() { return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_WuLiangEnterCount); }

}  // namespace

// ---- the drop icon ----

void DropItemCtrl::Bind() {
    platform::GameObject& icon = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(icon, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(icon, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(icon, "Item_Quality");
    m_Label_Count = platform::FindDirectChildShared(icon, "Label_Count");
    m_Sprite_Sel = platform::FindDirectChildShared(icon, "Sprite_Sel");
    m_Item_Intensify = platform::FindDirectChildShared(icon, "Item_Intensify");
    m_Item_SuiPianIcon = platform::FindDirectChildShared(icon, "Item_SuiPianIcon");
}

// ---- one level row ----

void MapLevelInfoCtrl::Bind() {
    // The drop widgets are nested: the icon template sits in the grid, which sits in the row's
    // scroll view. The search therefore has to go through all descendants, not just direct
    // children. Bind has to run before InitData or the button getters, as the weak references are
    // empty until then.
    platform::GameObject& row = gameObject();
    m_Sprite_Bg = platform::FindDescendantShared(row, "Sprite_Bg");
    m_Sprite_SelBg = platform::FindDescendantShared(row, "Sprite_SelBg");
    m_Label_Name = platform::FindDescendantShared(row, "Label_Name");
    m_Sprite_Pass = platform::FindDescendantShared(row, "Sprite_Pass");
    m_Button_Open = platform::FindDescendantShared(row, "Button_Open");
    m_Button_Close = platform::FindDescendantShared(row, "Button_Close");
    m_Sprite_DetailBg = platform::FindDescendantShared(row, "Sprite_DetailBg");
    m_Label_MapDesc = platform::FindDescendantShared(row, "Label_MapDesc");
    m_Button_EnterMap = platform::FindDescendantShared(row, "Button_EnterMap");
    m_ScrollView_DropItem = platform::FindDescendantShared(row, "ScrollView_DropItem");
    m_Grid_DropItem = platform::FindDescendantShared(row, "Grid_DropItem");
    m_Icon_DropItem = platform::FindDescendantShared(row, "Icon_DropItem");
}

void MapLevelInfoCtrl::InitData(const CWorldMapExporeCfgPair* pExpPair, bool bSelect) {
    if (!pExpPair) {
        // Id 0 keeps a hidden row from matching any real level when selections are compared.
        m_nStartMapID = 0;
        gameObject().SetActive(false);
        return;
    }
    m_nStartMapID = pExpPair->m_nMapID;
    SetText(m_Label_Name, pExpPair->m_strName);
    Show(m_Sprite_Pass, Cleared(*pExpPair));
    // No reset is asked for here, so refilling an open row leaves its drop list scrolled where the
    // player left it.
    SetSelect(bSelect, pExpPair, false);
}

// Opens or folds the row. The detail widgets and the close button follow bSelect while the open
// button does the opposite, so just one of the two buttons shows at a time.
void MapLevelInfoCtrl::SetSelect(bool bSelect, const CWorldMapExporeCfgPair* pExpPair, bool bReset) {
    for (const ObjRef* widget : {&m_Sprite_SelBg, &m_Sprite_DetailBg, &m_Label_MapDesc, &m_Button_EnterMap,
                                 &m_ScrollView_DropItem, &m_Button_Close})
        Show(*widget, bSelect);
    Show(m_Button_Open, !bSelect);
    // Callers that only want to toggle pass no explore row; description and drops then stay as
    // they were last filled.
    if (!bSelect || !pExpPair) return;
    if (const CWorldMapCfgPair* map = MapRow(pExpPair->m_nMapID)) SetText(m_Label_MapDesc, map->m_strDesc);
    RefreshDropItem(pExpPair->m_lstRewardItem, bReset);
}

// Builds the icons on the first call with items and afterwards ignores lstItems. This holds
// because the window reuses rows by position, so a row meets the same table entry each time as
// long as the table's list does not change.
void MapLevelInfoCtrl::RefreshDropItem(const std::vector<int32_t>& lstItems, bool bReset) {
    const auto grid = m_Grid_DropItem.lock();
    const auto templ = m_Icon_DropItem.lock();
    if (!grid || !templ) return;
    // The template sits in the same grid as its clones, so it is hidden to keep it from showing up
    // as an extra drop.
    templ->SetActive(false);
    if (m_bInitDrop) {
        // Raising the counter asks the grid for a new layout; the existing icons are neither
        // rebuilt nor registered again.
        if (auto* layout = grid->GetComponent<platform::UIGrid>()) ++layout->repositionCount;
        if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
        return;
    }
    const CItemTable* items = CItemTable::Instance();
    for (const int32_t nItemID : lstItems) {
        const auto icon = CloneUnder(*templ, *grid);
        const CItemPair* item = items ? items->GetItemPair(nItemID) : nullptr;
        // An id without an item row still gets its clone, but the clone stays hidden and takes no
        // click.
        icon->SetActive(item != nullptr);
        if (item) {
            UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(nItemID), item->GetFirstQuality(), 1);
            if (m_RegisterDrop) m_RegisterDrop(*icon);
        }
        // The name is the only link from icon to item: ShowDropItemTips parses it at click time,
        // so setting it after the registration is early enough.
        icon->name = IntToString(nItemID);
        // Set inside the loop, so an empty list leaves the flag false and a later call with items
        // can still build them.
        m_bInitDrop = true;
    }
}

// ---- the view ----

MapLevelUI::MapLevelUI(platform::GameObject& root)
    : m_MapLevel(UIView::FindTagged(root, kWindow, kWindow)),
      m_MapLevelInfo(UIView::FindTagged(root, kWindow, "MapLevelInfo")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_ZhenRong(UIView::FindTagged(root, kWindow, "Button_ZhenRong")),
      m_ScrollView_MapLevel(UIView::FindTagged(root, kWindow, "ScrollView_MapLevel")),
      m_Table_MapLevel(UIView::FindTagged(root, kWindow, "Table_MapLevel")),
      m_Label_ExpMapCount(UIView::FindTagged(root, kWindow, "Label_ExpMapCount")),
      m_Label_ExpMapTime(UIView::FindTagged(root, kWindow, "Label_ExpMapTime")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout MapLevelUI::Layout() {
    // The third field names the parent widget. Button_Close appears twice, once for the window and
    // once inside the row template; the window's entry has to stay ahead, because MapLevelUI looks
    // it up by that name alone.
    UIWindowLayout layout{kWindow,
                          {
                              {"Button_Close", UIWidgetKind::Button, "", ""},
                              {"Button_ZhenRong", UIWidgetKind::Button, "", ""},
                              {"Label_ExpMapCount", UIWidgetKind::Label, "", ""},
                              {"Label_ExpMapTime", UIWidgetKind::Label, "", ""},
                              {"ScrollView_MapLevel", UIWidgetKind::ClippedScrollView, "", ""},
                              {"Table_MapLevel", UIWidgetKind::Table, "ScrollView_MapLevel", ""},
                              {"ScrollBar_MapLevel", UIWidgetKind::ScrollBar, "ScrollView_MapLevel", ""},
                              // The row template; its clones' buttons get their clicks.
                              NoClick({"MapLevelInfo", UIWidgetKind::Button, "Table_MapLevel", ""}),
                              {"Sprite_Bg", UIWidgetKind::Sprite, "MapLevelInfo", ""},
                              {"Sprite_SelBg", UIWidgetKind::Sprite, "MapLevelInfo", ""},
                              {"Label_Name", UIWidgetKind::Label, "MapLevelInfo", ""},
                              {"Sprite_Pass", UIWidgetKind::Sprite, "MapLevelInfo", ""},
                              {"Button_Open", UIWidgetKind::Button, "MapLevelInfo", ""},
                              {"Button_Close", UIWidgetKind::Button, "MapLevelInfo", ""},
                              {"Sprite_DetailBg", UIWidgetKind::Sprite, "MapLevelInfo", ""},
                              {"Label_MapDesc", UIWidgetKind::Label, "MapLevelInfo", ""},
                              {"Button_EnterMap", UIWidgetKind::Button, "MapLevelInfo", ""},
                              {"ScrollView_DropItem", UIWidgetKind::ClippedScrollView, "MapLevelInfo", ""},
                              {"Grid_DropItem", UIWidgetKind::Grid, "ScrollView_DropItem", ""},
                              {"Icon_DropItem", UIWidgetKind::Button, "Grid_DropItem", ""},
                              {"Item_Icon", UIWidgetKind::Sprite, "Icon_DropItem", ""},
                              {"Item_Quality", UIWidgetKind::Sprite, "Icon_DropItem", ""},
                          }};
    // The drop icons are filled through the item slot filler, so the slot's parts are declared
    // beneath the icon template too.
    DeclareItemSlotParts(layout, "Icon_DropItem");
    return layout;
}

// ---- the window ----

void MapLevelLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root the view is never created; the other methods test m_MapLevelUI before they
    // touch a widget.
    if (!m_RootObj) return;
    m_MapLevelUI = std::make_unique<MapLevelUI>(*m_RootObj);
    // The window's own close button comes first in the tree: the rows' close
    // buttons sit under the row template.
    if (const auto close = m_MapLevelUI->GetButton_CloseObject())
        RegisterButton(
            *close, [this](platform::GameObject& obj) { Button_CloseOnButtonClick(obj); }, *this);
    if (const auto lineUp = m_MapLevelUI->GetButton_ZhenRongObject())
        RegisterButton(
            *lineUp, [this](platform::GameObject& obj) { Button_ZhenRongOnButtonClick(obj); }, *this);
    if (const auto templ = m_MapLevelUI->GetMapLevelInfoObject()) {
        RegisterButton(
            *templ, [this](platform::GameObject& obj) { MapLevelInfoOnButtonClick(obj); }, *this,
            &Logic::OnBtnPress_ChickMapIcon);
    }
}

void MapLevelLogic::SetVisible(bool bShow) {
    // The base call has to come first: RefreshInfo ends in UpDateTime, which does nothing until
    // IsShow() holds.
    Logic::SetVisible(bShow);
    if (!bShow) return;
    RefreshInfo();
    RefreshMapLevelList(true);
}

// With bReset false the current selection and the scroll position survive; with true both are
// chosen anew.
void MapLevelLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshMapLevelList(bReset);
}

void MapLevelLogic::RefreshInfo() {
    if (m_MapLevelUI) {
        const int32_t nTotal = Allowance();
        // The count can exceed the allowance, for instance when the allowance shrinks, so the
        // remainder is held at 0: 1 used of 3 shows "2/3", 5 used of 3 shows "0/3".
        const int32_t nUsed = UsedToday();
        SetText(m_MapLevelUI->GetLabel_ExpMapCountObject(),
                FormatComposite("{0}/{1}", {nUsed < nTotal ? nTotal - nUsed : 0, nTotal}));
    }
    UpDateTime();
}

void MapLevelLogic::UpDateTime() {
    if (!m_MapLevelUI || !IsShow()) return;
    SetText(m_MapLevelUI->GetLabel_ExpMapTimeObject(), LogicCommon::Instance().GetLeftTime_22());
}

// Fills the rows from the explore table. Rows are pooled in m_lstBigMapInfo: they are cloned when
// the list outgrows the pool, reused by position otherwise, and hidden rather than destroyed when
// the list is shorter.
void MapLevelLogic::RefreshMapLevelList(bool bReset) {
    if (!m_MapLevelUI) return;
    const auto templ = m_MapLevelUI->GetMapLevelInfoObject();
    if (templ && templ->activeSelf()) templ->SetActive(false);
    const auto table = m_MapLevelUI->GetTable_MapLevelObject();
    if (!table || !templ) return;
    const CWorldMapExporeCfgTable* explore = CWorldMapExporeCfgTable::Instance();
    const std::vector<CWorldMapExporeCfgPair*>* list =
        explore ? explore->GetWorldMapExporeCfgList(eWorldMapExporeCfg_MapTypeScope::eMapType_WuLiang) : nullptr;
    // A missing table or list counts as zero rows, so the loop is skipped and the pooled rows are
    // all hidden further down.
    const size_t nRows = list ? list->size() : 0;
    BigMapData& selection = BigMapData::GetInstance();
    // Zero means nothing is chosen yet and lets the loop pick a level. Without a reset the shared
    // selection is kept, unless it too is below 1.
    int32_t nSel = bReset ? 0 : selection.m_nCurSelMapID;
    size_t nSelPos = 0;
    for (size_t i = 0; i < nRows; ++i) {
        if (i >= m_lstBigMapInfo.size()) {
            const auto row = CloneUnder(*templ, *table);
            auto& ctrl = row->AddComponent<MapLevelInfoCtrl>();
            // Bind fills the references that the button getters below read, so it has to precede
            // them.
            ctrl.Bind();
            // Has to be set before InitData: a selected row builds its drop icons there, and they
            // are built only once, so icons made without this hook would never get a click.
            ctrl.m_RegisterDrop = [this](platform::GameObject& icon) {
                RegisterButton(
                    icon, [](platform::GameObject& obj) { ShowDropItemTips(obj); }, *this);
            };
            using Handler = void (MapLevelLogic::*)(platform::GameObject&);
            const std::pair<std::shared_ptr<platform::GameObject>, Handler> buttons[] = {
                {ctrl.GetButton_EnterMapObject(), &MapLevelLogic::Button_EnterMapOnButtonClick},
                {ctrl.GetButton_OpenObject(), &MapLevelLogic::Button_OpenOnButtonClick},
                {ctrl.GetButton_CloseObject(), &MapLevelLogic::Button_RowCloseOnButtonClick},
            };
            for (const auto& [obj, handler] : buttons) {
                if (!obj) continue;
                // A structured binding cannot be captured by a lambda before C++20, hence the
                // plain copy. It also gives each button its own handler value.
                const Handler bound = handler;
                RegisterButton(
                    *obj, [this, bound](platform::GameObject& clicked) { (this->*bound)(clicked); }, *this);
            }
            m_lstBigMapInfo.push_back(row);
        }
        const auto& obj = m_lstBigMapInfo[i];
        const CWorldMapExporeCfgPair* row = (*list)[i];
        // An empty table entry keeps its place in the pool, so the positions of the following rows
        // still match the table.
        if (!row) {
            obj->SetActive(false);
            continue;
        }
        obj->SetActive(true);
        obj->name = IntToString(row->m_nMapID);
        if (nSel < 1) {
            // The first open, uncleared level wins; failing that, the last row is taken whatever
            // its state. With levels 101, 111 and 121, where 101 is cleared and 111 is open, 111
            // is chosen and 121 is no longer considered because nSel is set. With all three
            // cleared the choice falls on 121.
            const bool bTake = (Opened(*row) && !Cleared(*row) && row->m_nMapID >= 1) || i + 1 == nRows;
            if (bTake) {
                selection.m_nCurSelMapID = row->m_nMapID;
                // Both copies are written together, since the fight is started with the window's
                // copy while StartFightMapLevel reads the shared one.
                m_nCurSelWorldMapID = row->m_nMapID;
                nSel = row->m_nMapID;
            }
        }
        const bool bSelect = row->m_nMapID == nSel;
        // Comes after the pick, so the chosen row is drawn open in the same pass.
        obj->GetComponent<MapLevelInfoCtrl>()->InitData(row, bSelect);
        if (bSelect) nSelPos = i;
    }
    // Pooled rows beyond the current list are left over from a longer one and must not show old
    // levels.
    for (size_t i = nRows; i < m_lstBigMapInfo.size(); ++i) m_lstBigMapInfo[i]->SetActive(false);
    // Opened and folded rows differ in height, so the table is laid out once all of them have
    // their final state.
    ResetTable();
    const auto scroll = m_MapLevelUI->GetScrollView_MapLevelObject();
    if (!bReset || !scroll) return;
    auto* view = scroll->GetComponent<platform::UIScrollView>();
    UICommon::ResetScrollViewPos(view);
    const auto* panel = scroll->GetComponent<platform::UIPanel>();
    // The w component is the clip region's height. Half of it becomes the table's y, so a height
    // of 400 puts the table at 200; without a panel both are 0.
    const float fHeight = panel ? panel->baseClipRegion.w : 0.0f;
    platform::Vector3& position = table->transform().position;
    position.y = fHeight / 2.0f;
    platform::UISlider* bar = view ? view->verticalScrollBar.Get() : nullptr;
    if (!bar) return;
    // Zero-based position of the selected row. The first four rows leave the bar at the top; later
    // ones move it in proportion. With 10 rows and a clip height of 408 the divisor is 10 + (248 -
    // 408) / 80 = 8, so position 5 gives (5 - 3) / 8 = 0.25. The result is capped at 1 for rows
    // near the end.
    const int32_t s = static_cast<int32_t>(nSelPos);
    const float n = static_cast<float>(nRows);
    // Tied to the layout: a row is 80 high and the list starts 248 down.
    bar->value = s >= 4 ? std::min(1.0f, static_cast<float>(s - 3) / (n + (248.0f - fHeight) / 80.0f)) : 0.0f;
    ++bar->forceUpdateCount;
}

void MapLevelLogic::RefreshMapLevelSelect() {
    // Brings the rows in line with the shared selection by visibility alone: no explore row is
    // passed, so texts and drops are not refilled.
    const int32_t nSel = BigMapData::GetInstance().m_nCurSelMapID;
    for (const auto& obj : m_lstBigMapInfo)
        if (auto* ctrl = obj->GetComponent<MapLevelInfoCtrl>())
            ctrl->SetSelect(ctrl->GetStartMapID() == nSel, nullptr, false);
}

std::shared_ptr<platform::GameObject> MapLevelLogic::ShowMapEnterBtn(int32_t nIndex) const {
    // The bound is the pool, which may be longer than the current table list, so an index past the
    // list can still answer a hidden row's button.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_lstBigMapInfo.size()) return nullptr;
    const auto* ctrl = m_lstBigMapInfo[static_cast<size_t>(nIndex)]->GetComponent<MapLevelInfoCtrl>();
    return ctrl ? ctrl->GetButton_EnterMapObject() : nullptr;
}

void MapLevelLogic::ResetTable() {
    const auto table = m_MapLevelUI ? m_MapLevelUI->GetTable_MapLevelObject() : nullptr;
    if (auto* layout = table ? table->GetComponent<platform::UITable>() : nullptr) ++layout->repositionCount;
}

// First half of entering a level: allowance, selection, then the download question. It either goes
// straight on to CallBackClickMapBtn or leaves that to the message box.
void MapLevelLogic::StartFightMapLevel() {
    // Reaching the allowance already refuses: with 3 allowed, the third entry passes at 2 used and
    // the fourth is stopped at 3.
    if (UsedToday() >= Allowance()) {
        ShowTip(eEnumType_NoWuLiangCount);
        return;
    }
    m_nTempSelMap = BigMapData::GetInstance().m_nCurSelMapID;
    // Only negative ids stop here. The id that the fight uses is tested in CallBackClickMapBtn,
    // which turns away anything below 1.
    if (m_nTempSelMap < 0) return;
    // Cleared for each attempt, otherwise a flag left by an earlier level would start a download
    // for this one.
    m_bTempDownload = false;
    int32_t nLength = 0;
    // The download check comes last in the condition, so it is asked only when both settings allow
    // downloads. It also fills nLength, which the message below shows.
    if (GlobleConfig::IsLoadResourceFromHttp() && GlobleConfig_IP::m_bUseDownloadScene &&
        BackDownLoadMgr::Instance().IsNeedDownLoad(m_nTempSelMap, nLength)) {
        // Set before the question, because the callback reads the flag when the answer arrives.
        m_bTempDownload = true;
        if (!LogicCommon::InWifi()) {
            // The division drops the remainder: a length of 5000 is shown as 4.
            MessageBoxLogic::Show(
                Text(eEnumType_WarmAlarm), FormatComposite(Text(eEnumType_NoWIFIDownload), {nLength / 1024}),
                [this](bool bYes) { CallBackClickMapBtn(bYes); }, eTypeYesNo);
            // Nothing more happens until the player answers; the box's callback then carries on
            // where line-up and allowance checks left off.
            return;
        }
    }
    CallBackClickMapBtn(true);
}

// Second half of entering. m_nTempSelMap serves the download and the table lookups,
// m_nCurSelWorldMapID the fight itself, so both should name the same level by now. A no ends the
// attempt with no other effect.
void MapLevelLogic::CallBackClickMapBtn(bool bPress) {
    if (!bPress) return;
    if (m_bTempDownload) BackDownLoadMgr::Instance().ManualDownLoad(m_nTempSelMap);
    if (m_nCurSelWorldMapID < 1 || !MapRow(m_nTempSelMap)) return;
    const CWorldMapExporeCfgPair* row = ExploreRow(m_nTempSelMap);
    if (!row) return;
    // The same rule as Opened, applied at entry because a closed level's row can be selected too.
    if (row->m_nPreMapID > 0 && !FirstFullDone(row->m_nPreMapID)) {
        // The tip needs the preceding map's name; if that map has no row, the entry is still
        // refused, just without a tip.
        if (const CWorldMapCfgPair* pre = MapRow(row->m_nPreMapID))
            ShowTip(FormatComposite(Text(eEnumType_NoPreExporeMapPass), {pre->m_strMapName}));
        return;
    }
    // The shared selection is written back before the fight starts, so the two copies agree from
    // here on.
    BigMapData::GetInstance().m_nCurSelMapID = m_nCurSelWorldMapID;
    GameNpcMgr::GetInstance().StartMapFight(CommonXML::Instance().m_nMapLevelOpeID, m_nCurSelWorldMapID);
}

void MapLevelLogic::Button_CloseOnButtonClick(platform::GameObject&) {
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_JiangHu, true);
    // The window's close frees the common request lock whatever holds it.
    LogicCommonNet::IsLock(false);
}

void MapLevelLogic::Button_ZhenRongOnButtonClick(platform::GameObject&) {
    HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu);
}

// Opens only the clicked row: the shared selection and the other rows are untouched, so several
// rows may be open at once. Resetting puts drops that were already built back to their start.
void MapLevelLogic::Button_OpenOnButtonClick(platform::GameObject& obj) {
    auto* ctrl = ParentComponent<MapLevelInfoCtrl>(obj);
    if (!ctrl) return;
    ctrl->SetSelect(true, ExploreRow(ctrl->GetStartMapID()), true);
    // The row has changed height, so the rows below it have to move.
    ResetTable();
}

// Folding does not deselect: if this is the selected level, the next Refresh(false) opens its row
// again.
void MapLevelLogic::Button_RowCloseOnButtonClick(platform::GameObject& obj) {
    auto* ctrl = ParentComponent<MapLevelInfoCtrl>(obj);
    if (!ctrl) return;
    ctrl->SetSelect(false, nullptr, false);
    ResetTable();
}

void MapLevelLogic::Button_EnterMapOnButtonClick(platform::GameObject& obj) {
    const auto* ctrl = ParentComponent<MapLevelInfoCtrl>(obj);
    if (!ctrl) return;
    // All three copies of the selection are set before the call: StartFightMapLevel reads the
    // shared one, and the fight is started with this one.
    m_nCurSelWorldMapID = ctrl->GetStartMapID();
    m_nTempSelMap = m_nCurSelWorldMapID;
    BigMapData::GetInstance().m_nCurSelMapID = m_nCurSelWorldMapID;
    StartFightMapLevel();
}

void MapLevelLogic::MapLevelInfoOnButtonClick(platform::GameObject& obj) {
    const auto* ctrl = obj.GetComponent<MapLevelInfoCtrl>();
    // An object without the row component yields 0, which no filled row carries as its id.
    const int32_t nMapID = ctrl ? ctrl->GetStartMapID() : 0;
    m_nCurSelWorldMapID = nMapID;
    m_nTempSelMap = nMapID;
    BigMapData::GetInstance().m_nCurSelMapID = nMapID;
    RefreshMapLevelSelect();
}

// These match the extern template declarations in the header, which keep other units from
// instantiating the templates. Without these two lines the members those units use would be
// missing at link time.
template class platform::CloneableComponent<DropItemCtrl>;
template class platform::CloneableComponent<MapLevelInfoCtrl>;

}  // namespace tolvane
