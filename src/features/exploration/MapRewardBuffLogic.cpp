/*
 * Offers the player three buffs for a map and sends the one chosen to the server.
 * ShowMapRewardBuff stores the map id and the three buff ids, shows the window and fills the
 * cells; a click on a cell sends that cell's id and closes the window. m_bShowRewardBuff marks an
 * offer that is still pending, and UpdateUI uses it to show the window once more when the game is
 * in the probe state. The role's WuLiang buff switch governs both ends: while it is off no offer
 * is taken in and no choice is sent.
 */
#include "features/exploration/MapRewardBuffLogic.h"

#include "character/LogicCommonNet.h"
#include "features/exploration/ExplorationWidgets.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "tables/CActivityTables.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "ui/UIView.h"

#include "ui/WindowWidgets.h"
#include "world/Window.h"

namespace tolvane {

using exploration::SetColor;
using exploration::SetSprite;
using exploration::SetText;
using exploration::Show;

namespace {

const char* const kWindow = "MapRewardBuff";
// Stored from 0, while BuffCell and the view's getter count cells from 1.
const char* const kCells[3] = {"Icon_ItemBuff1", "Icon_ItemBuff2", "Icon_ItemBuff3"};

// A missing role counts as switched off.
bool BuffSwitchOn() {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsOpenWuLiangBuff();
}

}  // namespace

// ---- one cell ----

void MapRewardBuffCtrl::Bind() {
    // The three cells hold parts with identical names, so the search has to start at the cell
    // itself and not at the window.
    platform::GameObject& cell = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(cell, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(cell, "Item_Icon");
    m_Item_Quality = platform::FindDirectChildShared(cell, "Item_Quality");
    m_Item_name = platform::FindDirectChildShared(cell, "Item_name");
    m_Label_Desc = platform::FindDirectChildShared(cell, "Label_Desc");
    m_Button_Select = platform::FindDirectChildShared(cell, "Button_Select");
}

// Fills the cell from the buff's table row. An id without a row returns before any widget is
// touched, so the cell keeps what it showed.
void MapRewardBuffCtrl::InitBuffData(int32_t nBuffID) {
    const CAltarBuffTable* buffs = CAltarBuffTable::Instance();
    const CAltarBuffPair* row = buffs ? buffs->GetAltarBuffPair(nBuffID) : nullptr;
    if (!row) return;
    const int32_t nQuality = row->m_nQuality;
    SetSprite(m_Item_Quality, UICommon::GetIconQualityName(nQuality));
    if (const auto icon = m_Item_Icon.lock()) {
        if (row->m_strIconName.empty()) {
            icon->SetActive(false);
        } else {
            // The icon may have been hidden by an earlier buff without one, so it has to be
            // switched on again.
            icon->SetActive(true);
            if (auto* sprite = icon->GetComponent<platform::UISprite>()) {
                // Without the atlas window the sprite keeps the atlas it has and only its name
                // changes.
                if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
                    sprite->atlas = atlases->GetItemAtlas(row->m_strIconName, eAtlasShowType::eShowType_Item);
                sprite->spriteName = row->m_strIconName;
            }
        }
    }
    SetText(m_Item_name, row->m_strName);
    // The name takes the colour of the buff's quality, found by a fixed offset into
    // ColorConfigure: quality 3 reads entry 21. Reordering that enum would therefore recolour the
    // names.
    SetColor(m_Item_name, CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nQuality + 18)));
    SetText(m_Label_Desc, row->m_strDesc);
}

void MapRewardBuffCtrl::ClearBuff() {
    SetSprite(m_Item_Quality, UICommon::GetIconQualityName(1));
    Show(m_Item_Icon, false);
    SetText(m_Item_name, "");
    SetText(m_Label_Desc, "");
}

// ---- the view ----

MapRewardBuffUI::MapRewardBuffUI(platform::GameObject& root)
    : m_MapRewardBuff(UIView::FindTagged(root, kWindow, kWindow)) {
    for (int32_t i = 0; i < 3; ++i) m_Icon_ItemBuff[i] = UIView::FindTagged(root, kWindow, kCells[i]);
    WindowWidgets::LocaliseLabels(root);
}

// Takes positions 1 to 3 and maps them to slots 0 to 2, so 3 reads the last slot. Anything outside
// answers null, which BuffCell relies on as its range check.
std::shared_ptr<platform::GameObject> MapRewardBuffUI::GetIcon_ItemBuffObject(int32_t nIndex) const {
    return nIndex >= 1 && nIndex <= 3 ? m_Icon_ItemBuff[nIndex - 1].lock() : nullptr;
}

UIWindowLayout MapRewardBuffUI::Layout() {
    UIWindowLayout layout{kWindow, {}};
    // Each cell declares the same part names with the cell as parent; that parent is what tells
    // the three sets apart.
    for (const char* cell : kCells) {
        layout.widgets.push_back({cell, UIWidgetKind::Object, "", ""});
        layout.widgets.push_back({"Item_Bg", UIWidgetKind::Sprite, cell, ""});
        layout.widgets.push_back({"Item_Icon", UIWidgetKind::Sprite, cell, ""});
        layout.widgets.push_back({"Item_Quality", UIWidgetKind::Sprite, cell, ""});
        layout.widgets.push_back({"Item_name", UIWidgetKind::Label, cell, ""});
        layout.widgets.push_back({"Label_Desc", UIWidgetKind::Label, cell, ""});
        DeclareItemSlotParts(layout, cell);
        layout.widgets.push_back({"Button_Select", UIWidgetKind::Button, cell, ""});
    }
    return layout;
}

// ---- the window ----

void MapRewardBuffLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    // The view has to exist before the cells are set up, since BuffCell answers null without it.
    m_MapRewardBuffUI = std::make_unique<MapRewardBuffUI>(*m_RootObj);
    // The three cells are fixed widgets: their select buttons take their
    // clicks now and choose the buff the cell was last offered.
    for (int32_t i = 1; i <= 3; ++i) BuffCell(i);
}

void MapRewardBuffLogic::UpdateUI(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    // Outside the probe state the flag is left standing, so an offer that arrives early waits here
    // until the state is reached.
    if (!m_bShowRewardBuff || GameMain::GetInstance().GetGameState() != eGameState::eProbe) return;
    // Cleared before showing, so a pending offer is handled by one tick and not repeated on the
    // following ones.
    m_bShowRewardBuff = false;
    if (!IsShow()) SetVisible(true);
    Refresh();
}

// Forgets the offer but does not hide the window. With the ids at 0, a click sends nothing while
// the buff switch is on.
void MapRewardBuffLogic::ClearUIData() {
    m_nMapID = 0;
    m_nRewardBuff1 = 0;
    m_nRewardBuff2 = 0;
    m_nRewardBuff3 = 0;
    m_bShowRewardBuff = false;
}

void MapRewardBuffLogic::ShowMapRewardBuff(int32_t nMapID, int32_t nRewardBuff1, int32_t nRewardBuff2,
                                           int32_t nRewardBuff3) {
    if (BuffSwitchOn()) {
        // The ids are stored before the window is shown and refreshed, because Refresh reads them
        // from the members.
        m_nMapID = nMapID;
        m_nRewardBuff1 = nRewardBuff1;
        m_nRewardBuff2 = nRewardBuff2;
        m_nRewardBuff3 = nRewardBuff3;
        // Stays set even though the window is shown right below; the first UpdateUI in the probe
        // state consumes it and refreshes again.
        m_bShowRewardBuff = true;
        if (!IsShow()) SetVisible(true);
        // With the switch off, an open window is closed and its pending flag dropped. If the
        // window is hidden already, nothing changes, and the new ids are ignored in both cases.
        Refresh();
    } else if (IsShow()) {
        m_bShowRewardBuff = false;
        SetVisible(false);
    }
}

void MapRewardBuffLogic::Refresh() {
    const int32_t buffs[3] = {m_nRewardBuff1, m_nRewardBuff2, m_nRewardBuff3};
    for (int32_t i = 0; i < 3; ++i)
        if (MapRewardBuffCtrl* ctrl = BuffCell(i + 1)) ctrl->InitBuffData(buffs[i]);
}

// Answers the control of cell 1 to 3 and sets it up on first use. Null means no view, an index out
// of range or a cell the layout lacks.
MapRewardBuffCtrl* MapRewardBuffLogic::BuffCell(int32_t nIndex) {
    const auto cell = m_MapRewardBuffUI ? m_MapRewardBuffUI->GetIcon_ItemBuffObject(nIndex) : nullptr;
    if (!cell) return nullptr;
    // The component doubles as the mark that setup is done, so repeated calls from Refresh do not
    // register the button again.
    if (auto* ctrl = cell->GetComponent<MapRewardBuffCtrl>()) return ctrl;
    auto& ctrl = cell->AddComponent<MapRewardBuffCtrl>();
    ctrl.Bind();
    using Handler = void (MapRewardBuffLogic::*)(platform::GameObject&);
    const Handler handlers[3] = {&MapRewardBuffLogic::Icon_ItemBuff1OnButtonClick,
                                 &MapRewardBuffLogic::Icon_ItemBuff2OnButtonClick,
                                 &MapRewardBuffLogic::Icon_ItemBuff3OnButtonClick};
    if (const auto button = ctrl.GetButton_SelectObject()) {
        // The index is known to be 1 to 3 here, because any other would have found no cell.
        const Handler handler = handlers[nIndex - 1];
        RegisterButton(
            *button, [this, handler](platform::GameObject& obj) { (this->*handler)(obj); }, *this);
    }
    return &ctrl;
}

// The id is read at click time, not at registration, so each button sends whatever its cell was
// offered last.
void MapRewardBuffLogic::Icon_ItemBuff1OnButtonClick(platform::GameObject&) { ReqSetMapRewardBuff(m_nRewardBuff1); }
void MapRewardBuffLogic::Icon_ItemBuff2OnButtonClick(platform::GameObject&) { ReqSetMapRewardBuff(m_nRewardBuff2); }
void MapRewardBuffLogic::Icon_ItemBuff3OnButtonClick(platform::GameObject&) { ReqSetMapRewardBuff(m_nRewardBuff3); }

void MapRewardBuffLogic::ReqSetMapRewardBuff(int32_t nBuffID) {
    // Dropped before anything else, so UpdateUI cannot bring the window back after the player has
    // chosen.
    m_bShowRewardBuff = false;
    if (BuffSwitchOn()) {
        // An empty offer sends nothing and leaves the window open, so another cell can still be
        // picked.
        if (nBuffID < 1) return;
        LogicCommonNet::Instance().ReqMapRewardBuff(m_nMapID, nBuffID);
    }
    // Reached after the request is sent, without waiting for an answer, and also when the switch
    // has gone off in the meantime, in which case nothing was sent.
    SetVisible(false);
}

// Explicit instantiation, so the template's members for this control are emitted in this unit.
template class platform::CloneableComponent<MapRewardBuffCtrl>;

}  // namespace tolvane
