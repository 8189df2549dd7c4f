/*
 * Runs the arena shop window: it shows the player's score and the time to the weekly reset, lists
 * the shop table's rows and checks a purchase before asking the server for it. InitLogic builds
 * the widgets and has to come first, as the refresh methods do nothing without them. Opening the
 * window or calling Refresh updates the header and then the list, whose cells are cloned from a
 * hidden template and reused by position. A click on a cell comes back through ArenaShopItemCtrl
 * to TryByArenaShop, which sends the request but changes neither score nor counts itself.
 */
#include "features/activities/ArenaShopLogic.h"

#include <string>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "features/activities/ArenaShopItemCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CShopTable.h"
#include "tables/eString_EnumType.h"
#include "ui/HelpLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

using K = UIWidgetKind;

}  // namespace

// The widgets declared under ArenaShopItemInfo form the cell template. ArenaShopItemCtrl::Attach
// finds the parts by these names among the clone's direct children, so a rename here has to be
// made there too.
UIWindowLayout ArenaShopUI::Layout() {
    UIWindowLayout layout{"ArenaShop", {}};
    auto& w = layout.widgets;
    w.push_back({"Button_Close", K::Button, "", ""});
    w.push_back({"Button_Help", K::Button, "", ""});
    w.push_back({"Label_ResetTime", K::Label, "", ""});
    w.push_back({"Label_NeedMoney", K::Label, "", ""});
    w.push_back({"Sprite_ScoreBg", K::Sprite, "", ""});
    w.push_back({"ScrollView_ArenaShopInfo", K::ScrollView, "", ""});
    w.push_back({"Grid_ArenaShopInfo", K::Grid, "ScrollView_ArenaShopInfo", ""});
    w.push_back(NoClick({"ArenaShopItemInfo", K::Object, "", "", false}));
    DeclareItemSlot(layout, "ShopItem", "ArenaShopItemInfo");
    for (const char* name : {"Label_Price", "Label_LimitCount", "Label_ItemName"})
        w.push_back({name, K::Label, "ArenaShopItemInfo", ""});
    for (const char* name : {"Sprite_Money", "Sprite_Line", "Sprite_Line1", "Sprite_ShopBg"})
        w.push_back({name, K::Sprite, "ArenaShopItemInfo", ""});
    w.push_back({"Sprite_Finish", K::Sprite, "ArenaShopItemInfo", "", false});
    w.push_back({"Button_ShopBuy", K::Button, "ArenaShopItemInfo", ""});
    w.push_back({"Sprite_Sliver", K::Button, "ArenaShopItemInfo", ""});
    return layout;
}

void ArenaShopLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root object m_ArenaShopUI stays null, which the refresh methods test for.
    if (!m_RootObj) return;
    m_ArenaShopUI = std::make_unique<ArenaShopUI>(*m_RootObj);
    if (const auto close = m_ArenaShopUI->Get("Button_Close"))
        RegisterButton(
            *close, [this](platform::GameObject&) { SetVisible(false); }, *this);
    if (const auto help = m_ArenaShopUI->Get("Button_Help"))
        RegisterButton(
            *help,
            [](platform::GameObject&) {
                const std::string strInfo = Text(eEnumType_ArenaShopHelp);
                // With no help text configured the button does nothing, and no empty help window
                // opens.
                if (strInfo.empty()) return;
                if (HelpLogic* window = Window<HelpLogic>())
                    window->ShowHelp(Text(eEnumType_ArenaShopHelpTitle), strInfo);
            },
            *this);
}

void ArenaShopLogic::SetVisible(bool bVisable) {
    // The base call goes first because UpDateTime, reached through RefreshInfo, returns early
    // while the window is not shown.
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    RefreshInfo();
    RefreshShopList(true);
}

// bReset only decides whether the list scrolls back to its start; the contents are renewed either
// way.
void ArenaShopLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshShopList(bReset);
}

// Gives an empty name when no score item is set or the item table lacks it. The cells use it for
// their price icon too, so header and rows show the same one.
std::string ArenaShopLogic::ScoreIconName() {
    const int32_t nItemID = CommonXML::Instance().m_nArenaScoreItemID;
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* item = items && nItemID > 0 ? items->GetItemPair(nItemID) : nullptr;
    return item ? UICommon::GetItemIconName(*item) : std::string();
}

void ArenaShopLogic::RefreshInfo() {
    if (!m_ArenaShopUI) return;
    const CMainRole* role = GameMain::MainRole();
    const int32_t nScore = role ? role->GetArenaScore() : 0;
    // A negative score is shown as 0.
    if (auto* label = m_ArenaShopUI->Get<platform::UILabel>("Label_NeedMoney"))
        label->text = std::to_string(nScore < 0 ? 0 : nScore);
    if (auto* icon = m_ArenaShopUI->Get<platform::UISprite>("Sprite_ScoreBg")) icon->spriteName = ScoreIconName();
    UpDateTime();
}

void ArenaShopLogic::UpDateTime() {
    if (!IsShow() || !m_ArenaShopUI) return;
    auto* label = m_ArenaShopUI->Get<platform::UILabel>("Label_ResetTime");
    if (!label) return;
    // Only the text is used: the counts start again with the server's reset
    // answer, never with this clock.
    std::string strText;
    LogicCommon::Instance().CheckReset_Time(eRT_RankWeekTime, kWeekSeconds, strText, true);
    label->text = strText;
}

void ArenaShopLogic::RefreshShopList(bool bReset) {
    if (!m_ArenaShopUI) return;
    const auto grid = m_ArenaShopUI->Get("Grid_ArenaShopInfo");
    const auto templ = m_ArenaShopUI->Get("ArenaShopItemInfo");
    if (!grid || !templ) return;
    // The template itself must not appear as a row; its clones are switched on one by one below.
    templ->SetActive(false);
    const CArenaShopTable* table = CArenaShopTable::Instance();
    std::size_t nRows = 0;
    if (table) {
        const auto& rows = table->GetList();
        nRows = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CArenaShopPair* row = rows[i].get();
            if (!row) continue;
            // Cells are held weakly. If one has been destroyed, the lock gives null and a new cell
            // is made for the same position.
            std::shared_ptr<platform::GameObject> cell = i < m_lstShopObj.size() ? m_lstShopObj[i].lock() : nullptr;
            if (!cell) {
                cell = platform::GameObject::Instantiate(*templ);
                cell->transform().SetParent(&grid->transform());
                cell->SetActive(true);
                // The listeners below keep a reference to this component. That works because it
                // sits on the same cell as the buttons they are attached to.
                ArenaShopItemCtrl& ctrl = ArenaShopItemCtrl::Attach(*cell);
                // Wired once, when the cell is made: listeners add up.
                if (platform::GameObject* buy = ctrl.GetShopByObject())
                    RegisterButton(
                        *buy, [&ctrl](platform::GameObject&) { ctrl.Button_ShopBuyOnButtonClick(); }, *this);
                if (platform::GameObject* slot = ctrl.GetShopItemObject())
                    RegisterButton(
                        *slot, [&ctrl](platform::GameObject&) { ctrl.ShopItemOnButtonClick(); }, *this);
                if (i < m_lstShopObj.size()) m_lstShopObj[i] = cell;
                else m_lstShopObj.push_back(cell);
            }
            cell->name = std::to_string(row->m_nID);
            cell->SetActive(true);
            // Done for reused cells as well, since a position may now stand for another row and
            // the purchase counts may have changed.
            if (auto* ctrl = cell->GetComponent<ArenaShopItemCtrl>()) ctrl->UpdateData(row);
        }
    }
    // Spare cells are hidden and kept for later: with 8 cells and 6 rows, positions 6 and 7 are
    // switched off.
    for (std::size_t i = nRows; i < m_lstShopObj.size(); ++i)
        if (const auto cell = m_lstShopObj[i].lock()) cell->SetActive(false);
    // The layout follows once the cells have been shown or hidden, and the scroll position is
    // reset only after that, on the finished grid.
    if (auto* g = grid->GetComponent<platform::UIGrid>()) g->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid.get(), false);
}

// The checks run in order and the first that fails ends the attempt, so at most one tip is shown.
// A bad id, a missing role or an unusable row ends it without a tip.
void ArenaShopLogic::TryByArenaShop(int32_t nShopID) {
    if (nShopID <= 0) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (!role->IsOpenArena()) {
        ShowTip(eEnumType_NoOpenFunction);
        return;
    }
    const CPack* bag = role->GetBag();
    // One empty bag slot is required whatever the item is, even if it could join a stack already
    // there.
    if (!bag || bag->GetNullBagCount() < 1) {
        ShowTip(eEnumType_Pack_NoEnoughtCount);
        return;
    }
    const CArenaShopTable* table = CArenaShopTable::Instance();
    const CArenaShopPair* row = table ? table->GetArenaShopPair(nShopID) : nullptr;
    // A price below 1 marks a row that cannot be bought.
    if (!row || row->m_nPrice < 1) return;
    if (role->GetArenaScore() < row->m_nPrice) {
        ShowTip(eEnumType_NoArensShopMoney);
        return;
    }
    // A limit below 1 means no limit. With a limit of 3, two earlier purchases let the request go
    // out, while three lead to the tip at the end.
    if (row->m_nBuyCount < 1 || role->GetAreneShopBuyCount(nShopID) < row->m_nBuyCount) {
        LogicCommonNet::Instance().ReqArenaShopItem(nShopID);
        return;
    }
    ShowTip(eEnumType_WorkMax);
}

}  // namespace tolvane
