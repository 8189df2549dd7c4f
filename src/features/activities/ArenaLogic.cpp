/*
 * Runs the arena window: the opponent cards, the top list, the line-up viewer, the challenge and
 * the daily reward. Opening it clears the old state and requests fresh data through ArenaNet;
 * Refresh then draws what ArenaNet holds, with m_bShowTop choosing between opponents and top list.
 * A press on a card's button selects that card, and its ranking then drives either the viewer or
 * the fight. For a fight, the ranking and DBID are stored before the line-up window is asked to
 * start the battle, because StartArenaFight reads them from here.
 */
#include "features/activities/ArenaLogic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/HeroBattleData.h"
#include "battle/HeroBattleLogic.h"
#include "battle/HeroPosExCtrl.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/Utf16Text.h"
#include "features/activities/ArenaNet.h"
#include "features/activities/ArenaRoleCtrl.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "messages/ArenaRecords.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/eString_EnumType.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/HelpLogic.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::ShowTip;
using common_net::Text;

namespace {

using K = UIWidgetKind;

// Builds the numbered widget names, for example "ArenaRole" and 1 give "ArenaRole1". The layout
// and the Init methods both use it, so a changed prefix must be changed in both.
std::string Numbered(const char* prefix, int32_t n) { return prefix + std::to_string(n); }

// An opponent card (an object; its buttons take the clicks). A top card has
// the look button only: its fight button takes no click.
void DeclareCard(UIWindowLayout& layout, const std::string& card, const std::string& parent, bool bFight) {
    auto& w = layout.widgets;
    // The card goes in first and is named as parent by its parts. Names such as Label_Name repeat
    // in every card, so the parent is what tells them apart.
    w.push_back({card, K::Object, parent, ""});
    w.push_back({"Sprite_Sel", K::Sprite, card, "", false});
    w.push_back({"Sprite_Pic", K::Sprite, card, ""});
    w.push_back({"Sprite_Rank", K::Sprite, card, ""});
    for (const char* label : {"Label_Name", "Label_Lv", "Label_Rank"}) w.push_back({label, K::Label, card, ""});
    w.push_back({"Button_Fight", K::Button, card, ""});
    w.back().noClick = !bFight;
    w.push_back({"Button_Look", K::Button, card, ""});
}

// A missing main role counts as having no name, so the naming panel shows in that case too.
bool NameEmpty() {
    const CMainRole* role = GameMain::MainRole();
    return !role || role->Name().empty();
}

}  // namespace

UIWindowLayout ArenaUI::Layout() {
    UIWindowLayout layout{"Arena", {}};
    auto& w = layout.widgets;
    w.push_back({"Panel_arena", K::Object, "", ""});
    w.push_back({"Label_Rank", K::Label, "", ""});
    // Today's first reward is only shown; the viewer's slots only show the
    // opponent's line-up.
    DeclareItemSlot(layout, NoClick({"Icon_RewardItem", K::Button, "", ""}));
    w.push_back({"Label_ResetRewardTime", K::Label, "", ""});
    w.push_back({"Sprite_RewardFinish", K::Sprite, "", "", false});
    for (const char* name : {"Button_Reward", "Button_Help", "Button_Close", "Button_Refresh"})
        w.push_back({name, K::Button, "", ""});
    for (const char* name : {"Lable_RefNeed", "Label_Count", "Lable_RefTime", "Lable"})
        w.push_back({name, K::Label, "", ""});
    for (const char* name : {"Button_Exchange", "Button_ZhenRong", "Button_ArenaTop"})
        w.push_back({name, K::Button, "", ""});
    // Uses the same kCards as InitArenaRole, so the declared cards and those looked up later stay
    // equal in number.
    for (int32_t i = 1; i <= ArenaLogic::kCards; ++i) DeclareCard(layout, Numbered("ArenaRole", i), "", true);
    w.push_back({"Panel_View", K::Object, "", "", false});
    w.push_back({"Button_CloseView", K::Button, "Panel_View", ""});
    for (int32_t k = 1; k <= 5; ++k) {
        const std::string cell = Numbered("HeroPosInfo", k);
        w.push_back(NoClick({cell, K::Button, "Panel_View", ""}));
        w.push_back({"SelAnim", K::Object, cell, "", false});
        w.push_back({"Sprite_ModelBg", K::Sprite, cell, ""});
        w.push_back({"Label_Name", K::Label, cell, ""});
        w.push_back({"Label_Level", K::Label, cell, ""});
    }
    w.push_back({"Button_OK", K::Button, "Panel_View", ""});
    w.push_back({"Panel_FightBox", K::Object, "", "", false});
    w.push_back({"Label_Message", K::Label, "Panel_FightBox", ""});
    w.push_back({"Button_FightYes", K::Button, "Panel_FightBox", ""});
    w.push_back({"Button_FightNo", K::Button, "Panel_FightBox", ""});
    w.push_back({"Panel_CreateName", K::Object, "", "", false});
    w.push_back({"NewCharName", K::Input, "Panel_CreateName", ""});
    w.push_back({"Button_Yes", K::Button, "Panel_CreateName", ""});
    w.push_back({"Panel_ArenaTop", K::Object, "", "", false});
    w.push_back({"Button_CloseTop", K::Button, "Panel_ArenaTop", ""});
    for (int32_t i = 1; i <= ArenaLogic::kTopCards; ++i)
        DeclareCard(layout, Numbered("ArenaRoleTop", i), "Panel_ArenaTop", false);
    return layout;
}

// ---- set-up ---------------------------------------------------------------------------

void ArenaLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    // Without a root no UI object is made. That is why later methods that can run anyway test
    // m_ArenaUI first.
    if (!m_RootObj) return;
    m_ArenaUI = std::make_unique<ArenaUI>(*m_RootObj);
    // Skips a button that is not in the window and drops the pressed object, which these handlers
    // do not need. The card buttons are registered separately because their handlers do need it.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_ArenaUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_Yes", [this] { Button_YesOnButtonClick(); });
    bind("Button_Refresh", [this] { Button_RefreshOnButtonClick(); });
    bind("Button_CloseView", [this] { ShowView(false); });
    bind("Button_Reward", [this] { Button_RewardOnButtonClick(); });
    bind("Button_FightYes", [this] {
        ShowMessageBox(false);
        ReturnChCallBack();
    });
    bind("Button_FightNo", [this] { ShowMessageBox(false); });
    bind("Button_Exchange", [] { GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_ArenaShop, true); });
    bind("Button_ZhenRong",
         [] { HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu); });
    // Passes the selected card itself rather than a button inside it. CheckClick recognises that
    // object as the current selection and leaves it alone, so the fight goes to the opponent being
    // viewed.
    bind("Button_OK", [this] {
        if (const auto selected = m_objSelectRanking.lock()) Button_FightOnClick(*selected);
        else ShowView(false);
    });
    bind("Button_CloseTop", [this] { ShowArenTop(false); });
    // Only sends the request; the panel is not opened by this press.
    bind("Button_ArenaTop", [] { ArenaNet::Instance().ReqArenaTopData(); });
    bind("Button_Help", [] {
        const std::string strInfo = Text(eEnumType_ArenaHelp);
        if (strInfo.empty()) return;
        if (HelpLogic* help = Window<HelpLogic>()) help->ShowHelp(Text(eEnumType_ArenaHelpTitle), strInfo);
    });
    Init();
}

void ArenaLogic::Init() {
    InitArenaRole();
    InitTopRole();
    InitDstHeroPos();
    ShowArenTop(false);
}

// Widget names count from 1 while the map and the card index count from 0, so ArenaRole1 is stored
// under 0. Refresh_EnemyData looks cards up by that same 0-based index.
void ArenaLogic::InitArenaRole() {
    for (int32_t i = 0; i < kCards; ++i) {
        const auto obj = m_ArenaUI->Get(Numbered("ArenaRole", i + 1));
        if (!obj) continue;
        obj->SetActive(true);
        // The component attached here is what CheckClick and SelectedCard later look for to tell a
        // card from other objects.
        ArenaRoleCtrl& card = ArenaRoleCtrl::Attach(*obj);
        card.InitArenaRoleInfo(i, nullptr, false);
        if (platform::GameObject* fight = card.GetFightButton_Obj())
            RegisterButton(
                *fight, [this](platform::GameObject& pressed) { Button_FightOnClick(pressed); }, *this);
        if (platform::GameObject* look = card.GetLookButton_Obj())
            RegisterButton(
                *look, [this](platform::GameObject& pressed) { Button_LookOnClick(pressed); }, *this);
        m_mapArenaRoleObj.Set(i, obj);
    }
}

void ArenaLogic::InitTopRole() {
    for (int32_t i = 0; i < kTopCards; ++i) {
        const auto obj = m_ArenaUI->Get(Numbered("ArenaRoleTop", i + 1));
        if (!obj) continue;
        obj->SetActive(true);
        ArenaRoleCtrl& card = ArenaRoleCtrl::Attach(*obj);
        card.InitArenaRoleInfo(i, nullptr, false);
        // Only the look button is registered, which matches the layout, where a top card's fight
        // button takes no click.
        if (platform::GameObject* look = card.GetLookButton_Obj())
            RegisterButton(
                *look, [this](platform::GameObject& pressed) { Button_LookOnClick(pressed); }, *this);
        m_mapTopRoleObj.Set(i, obj);
    }
}

// Keys run from 1 to 5 here, not from 0, because they are the hero positions the server data uses.
void ArenaLogic::InitDstHeroPos() {
    for (int32_t k = 1; k <= 5; ++k) {
        const auto obj = m_ArenaUI->Get(Numbered("HeroPosInfo", k));
        if (!obj) continue;
        obj->SetActive(true);
        HeroPosExCtrl::Attach(*obj).UpdateData(k, nullptr, std::string());
        m_mapDstHeroPosObj.Set(k, obj);
    }
}

// Each opening starts from cleared state and a new request, so nothing chosen in an earlier visit
// carries over. The main light is switched on with the window and off when it closes.
void ArenaLogic::SetVisible(bool bVisable) {
    if (bVisable) {
        GameMain::GetInstance().SetMainLight(true);
        Logic::SetVisible(true);
        m_bNeedShow = false;
        ShowArenTop(false);
        CheckRefresh();
        return;
    }
    GameMain::GetInstance().SetMainLight(false);
    Logic::SetVisible(false);
    Clear();
}

// The hub's data is cleared before the request goes out, so the answer fills an empty store. Until
// it arrives, Refresh_EnemyData finds no opponents and leaves the cards as they are.
void ArenaLogic::CheckRefresh() {
    ArenaNet::Instance().ClearData();
    m_objSelectRanking.reset();
    ClearFightData();
    m_bShowTop = false;
    ShowView(false);
    SetActive("Panel_CreateName", NameEmpty());
    ShowMessageBox(false);
    ArenaNet::Instance().ReqArenaData();
}

void ArenaLogic::ShowRanking(bool bShowTop) {
    m_bShowTop = bShowTop;
    m_objSelectRanking.reset();
}

// Leaves m_nFightRanking and m_nFightDBID alone, so the chosen target outlives the closing of the
// window. CheckRefresh drops it at the next opening.
void ArenaLogic::Clear() {
    m_bShowTop = false;
    m_nViewRanking = 0;
    m_objSelectRanking.reset();
}

// ---- the fight ------------------------------------------------------------------------

bool ArenaLogic::IsArenaFight() {
    const ArenaLogic* arena = Window<ArenaLogic>();
    const CMainRole* role = GameMain::MainRole();
    // All conditions are needed: the role must have the arena open and a target must be stored. A
    // ranking of 0 means no target, which is also the state ClearFightData restores.
    return arena && role && role->IsOpenArena() && arena->m_nFightRanking > 0;
}

void ArenaLogic::StartArenaFight() {
    // Sends both ranking and DBID as ReturnChCallBack stored them, not those of the card selected
    // now.
    if (m_nFightRanking != 0) ArenaNet::Instance().ReqArenaFight(m_nFightRanking, m_nFightDBID);
}

void ArenaLogic::ClearFightData() {
    m_nFightRanking = 0;
    m_nFightDBID = 0;
}

// The selection is held weakly, so a destroyed card gives null here instead of a dangling pointer.
// Callers must check for it.
ArenaRoleCtrl* ArenaLogic::SelectedCard() const {
    const auto selected = m_objSelectRanking.lock();
    return selected ? selected->GetComponent<ArenaRoleCtrl>() : nullptr;
}

// Turns a pressed button into its card: the button's direct parent must carry ArenaRoleCtrl.
// Moving the buttons deeper inside the card would break this. When the object is already the
// selected card, its parent is not looked at.
void ArenaLogic::CheckClick(platform::GameObject& obj) {
    if (m_objSelectRanking.lock().get() == &obj) return;
    platform::Transform* parent = obj.transform().parent();
    if (parent && parent->gameObject().GetComponent<ArenaRoleCtrl>())
        m_objSelectRanking = parent->gameObject().weak_from_this();
}

void ArenaLogic::Button_FightOnClick(platform::GameObject& obj) {
    // The top ones are only looked at.
    if (m_bShowTop) {
        ShowView(false);
        return;
    }
    CheckClick(obj);
    if (!SelectedCard()) return;
    const CRefreshConsumeTable* costs = CRefreshConsumeTable::Instance();
    const int32_t nFights = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ArenaFightCount);
    // The price follows from the number of fights already made, so the row is read anew at each
    // press. Without a row or a role nothing happens.
    const CRefreshConsumePair* row = costs ? costs->GetRefreshConsumePairEx(nFights) : nullptr;
    const CMainRole* role = GameMain::MainRole();
    if (!row || !role) return;
    const int32_t nSilver = row->m_nArenaSilver;
    if (role->GetSliver() < nSilver) {
        // The tip ends with the missing amount: at a price of 100 with 60 held, it shows 40.
        ShowTip(Text(eEnumType_notsliver) + std::to_string(nSilver - role->GetSliver()));
        return;
    }
    // A free fight skips the confirmation box and goes straight on, as if Yes had been pressed.
    if (nSilver < 1) {
        ReturnChCallBack();
        return;
    }
    ShowMessageBox(true, nSilver);
}

void ArenaLogic::ShowMessageBox(bool bShow, int32_t nCost) {
    SetActive("Panel_FightBox", bShow);
    // The text is written only for a positive cost. Calls that hide the box pass none and leave
    // the label as it was.
    if (bShow && nCost > 0) SetText("Label_Message", FormatComposite(Text(eEnumType_ArenaFightSilver), {nCost}));
}

// Reached directly for a free fight or through the Yes button for a paid one. The target must be
// stored before the line-up is asked to battle, since IsArenaFight and StartArenaFight depend on
// it.
void ArenaLogic::ReturnChCallBack() {
    const ArenaRoleCtrl* card = SelectedCard();
    if (!card) return;
    m_nFightRanking = card->GetRanking();
    m_nFightDBID = card->GetDBID();
    ReturnBattleCallBack(true);
}

void ArenaLogic::ReturnBattleCallBack(bool bBattle) {
    // The line-up checks the heroes and, for an arena fight, sends the
    // challenge; a line-up that cannot fight opens for editing.
    if (!bBattle) {
        HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu);
        return;
    }
    if (HeroBattleLogic* lineUp = Window<HeroBattleLogic>()) lineUp->TryBattle();
}

void ArenaLogic::Button_LookOnClick(platform::GameObject& obj) {
    CheckClick(obj);
    const ArenaRoleCtrl* card = SelectedCard();
    if (!card) return;
    // Set before ShowView, because Refresh_View hides the panel again when the ranking is not
    // above 0.
    m_nViewRanking = card->GetRanking();
    ShowView(true);
}

// ---- the other buttons ----------------------------------------------------------------

int32_t ArenaLogic::GetFreeFightCount() {
    const CRefreshConsumeTable* costs = CRefreshConsumeTable::Instance();
    const int32_t nFree = costs ? costs->GetArenaFreeCount() : 0;
    // Clamped because paid fights raise the count past the free ones: with 5 free and 7 made, 5 -
    // 7 = -2 becomes 0.
    return std::max(0, nFree - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ArenaFightCount));
}

// Compares the role's money with the configured price before asking for new opponents; nothing is
// deducted here. With a price of 500 and 320 held, the tip ends in 180 and no request is sent.
void ArenaLogic::Button_RefreshOnButtonClick() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const int32_t nCost = CommonXML::Instance().m_nRefArenaConsumeMoney;
    if (role->GetMoney() < nCost) {
        ShowTip(Text(eEnumType_notmoney) + std::to_string(nCost - role->GetMoney()));
        return;
    }
    ArenaNet::Instance().ReqArenaReplace();
}

void ArenaLogic::Button_YesOnButtonClick() {
    const auto* input = m_ArenaUI ? m_ArenaUI->Get<platform::UIInput>("NewCharName") : nullptr;
    const std::string strName = input ? input->value : std::string();
    if (strName.empty() || !LogicCommon::CheckStringInLow(strName)) {
        ShowTip(eEnumType_NotReName);
        return;
    }
    // Lengths of 15 and more are refused, so 14 is the longest accepted. The count comes from
    // Utf16Length, not from the byte size of the string, which would differ for non-ASCII names.
    if (Utf16Length(strName) >= 15) {
        ShowTip(eEnumType_NotReName3);
        return;
    }
    // The UI pointer needs no test here: without a UI the name is empty and the method has already
    // returned. The button is disabled before sending, so a second press cannot repeat the
    // request.
    if (auto* yes = m_ArenaUI->Get<platform::UIButton>("Button_Yes")) yes->isEnabled = false;
    LogicCommonNet::Instance().ReqReName(strName);
}

void ArenaLogic::Button_RewardOnButtonClick() {
    // A ranking of 0 yesterday means there is nothing to claim, so the button stays enabled and no
    // request goes out.
    if (ArenaNet::Instance().m_nYesterdayRanking == 0) return;
    // Once asked for, the reward stays asked for: the button never comes back.
    if (auto* button = m_ArenaUI ? m_ArenaUI->Get<platform::UIButton>("Button_Reward") : nullptr)
        button->isEnabled = false;
    ArenaNet::Instance().ReqArenaReward();
}

void ArenaLogic::Button_CloseOnButtonClick() {
    if (m_bShowTop) {
        ShowRanking(false);
        return;
    }
    // Closing also runs Clear, and then the home window is switched back to its eMainHome_JiangHu
    // view.
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_JiangHu, true);
}

// Builds one text: a line with yesterday's ranking, a heading line, then the rewards one after
// another as name*amount and a space. Rewards without an item row or with a count below 1 are left
// out. Without a table row for the ranking no box appears.
void ArenaLogic::ShowRewardBox() {
    const int32_t nRanking = ArenaNet::Instance().m_nYesterdayRanking;
    const CArenaTable* table = CArenaTable::Instance();
    const CArenaPair* row = table && nRanking != 0 ? table->GetArenaPair(nRanking) : nullptr;
    if (!row) return;
    std::string strText =
        FormatComposite(Text(eEnumType_ArenaLastRanking), {nRanking}) + "\n" + Text(eEnumType_ArenaReward) + "\n";
    const CItemTable* items = CItemTable::Instance();
    for (const SReward& reward : row->m_lstReward) {
        const CItemPair* item = items ? items->GetItemPair(reward.nItemID) : nullptr;
        if (item && reward.nItemCnt > 0)
            strText += item->m_strName + "*" + LogicCommon::GetAbbrNumber(reward.nItemCnt) + " ";
    }
    MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), strText);
}

// ---- drawing --------------------------------------------------------------------------

void ArenaLogic::SetText(const char* name, const std::string& strText) {
    if (auto* label = m_ArenaUI ? m_ArenaUI->Get<platform::UILabel>(name) : nullptr) label->text = strText;
}

void ArenaLogic::SetActive(const char* name, bool bShow) {
    if (const auto obj = m_ArenaUI ? m_ArenaUI->Get(name) : nullptr) obj->SetActive(bShow);
}

void ArenaLogic::Refresh(bool /*bReset*/) {
    if (!m_ArenaUI) return;
    // Checked on every pass, so the naming panel goes away on the first refresh after the role has
    // a name.
    SetActive("Panel_CreateName", NameEmpty());
    if (m_bShowTop) Refresh_TopData();
    else Refresh_EnemyData();
    Refresh_Ranking();
}

void ArenaLogic::Refresh_EnemyData() {
    const auto& opponents = ArenaNet::Instance().m_dicArenaData;
    if (opponents.Count() == 0) return;
    std::vector<int32_t> rankings;
    for (const int32_t nRanking : opponents.Keys()) rankings.push_back(nRanking);
    // The keys are dealt out in reverse: if they come as 3, 8, 12, then card 0 shows 12, card 1
    // shows 8 and card 2 shows 3. Opponents beyond kCards are not drawn.
    std::reverse(rankings.begin(), rankings.end());
    for (int32_t i = 0; i < static_cast<int32_t>(rankings.size()) && i < kCards; ++i) {
        const auto* held = m_mapArenaRoleObj.Find(i);
        const auto obj = held ? held->lock() : nullptr;
        if (auto* card = obj ? obj->GetComponent<ArenaRoleCtrl>() : nullptr)
            card->InitArenaRoleInfo(i, opponents.Find(rankings[i]), true);
    }
}

void ArenaLogic::Refresh_TopData() {
    const auto& top = ArenaNet::Instance().m_dicArenaTopData;
    if (top.Count() == 0) {
        ShowTip(eEnumType_NoArenaTop);
        // This cannot loop: ShowArenTop calls back into this method only when showing, never when
        // hiding.
        ShowArenTop(false);
        return;
    }
    for (int32_t k = 0; k < kTopCards; ++k) {
        const auto* held = m_mapTopRoleObj.Find(k);
        const auto obj = held ? held->lock() : nullptr;
        auto* card = obj ? obj->GetComponent<ArenaRoleCtrl>() : nullptr;
        if (!card) continue;
        // The top data is keyed by rank from 1, so card 0 shows rank 1. A rank with no entry hides
        // its card, and a later refresh that has one shows it again.
        const SArenaDataServer* entry = top.Find(k + 1);
        card->InitArenaRoleInfo(k, entry, false);
        obj->SetActive(entry != nullptr);
    }
}

void ArenaLogic::ShowArenTop(bool bShow) {
    if (bShow && ArenaNet::Instance().m_dicArenaTopData.Count() == 0) {
        ShowTip(eEnumType_NoArenaTop);
        // A request to show an empty list becomes a hide, so the panel and m_bShowTop both end up
        // off.
        bShow = false;
    }
    const auto panel = m_ArenaUI ? m_ArenaUI->Get("Panel_ArenaTop") : nullptr;
    if (!panel) return;
    panel->SetActive(bShow);
    m_bShowTop = bShow;
    if (bShow) Refresh_TopData();
}

// Uses m_ArenaUI without a test, as does Refresh_FightCount; Refresh has already checked it, and a
// new caller must do the same.
void ArenaLogic::Refresh_Ranking() {
    const ArenaNet& net = ArenaNet::Instance();
    SetText("Label_Rank", net.m_nTodayRanking < 1 ? Text(eEnumType_NoRanking) : std::to_string(net.m_nTodayRanking));
    Refresh_FightCount();
    if (const auto icon = m_ArenaUI->Get("Icon_RewardItem")) {
        icon->SetActive(net.m_nTodayRanking > 0);
        const CArenaTable* table = CArenaTable::Instance();
        const CArenaPair* row = table && net.m_nTodayRanking > 0 ? table->GetArenaPair(net.m_nTodayRanking) : nullptr;
        if (row && !row->m_lstReward.empty()) {
            const SReward& first = row->m_lstReward.front();
            if (first.nItemID > 0 && first.nItemCnt > 0) {
                const CItemTable* items = CItemTable::Instance();
                const CItemPair* item = items ? items->GetItemPair(first.nItemID) : nullptr;
                // Only the first reward of today's row is drawn, with quality 1 standing in when
                // the item has no row.
                UICommon::SetItemBaseIcon(icon.get(), static_cast<uint16_t>(first.nItemID),
                                          item ? item->GetFirstQuality() : 1, first.nItemCnt);
            }
        }
    }
    const int32_t nTaken =
        GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nArenaRewardQuestID, eQT_quest);
    // Button and finished mark exclude each other. With nothing taken and a ranking of 12
    // yesterday, the button shows; once the count is 1, only the mark does; unranked and untaken
    // shows neither.
    SetActive("Button_Reward", nTaken == 0 && net.m_nYesterdayRanking > 0);
    SetActive("Sprite_RewardFinish", nTaken > 0);
    // Fills the time labels at once instead of leaving them until the next countdown job.
    UpDateTime();
}

void ArenaLogic::Refresh_FightCount() {
    const int32_t nLeft = GetFreeFightCount();
    if (auto* label = m_ArenaUI->Get<platform::UILabel>("Label_Count")) {
        label->text = std::to_string(nLeft);
        label->color = CColor_Configure::Instance().getColorex(nLeft == 0 ? CC_NotMeet_Color : CC_Meet_Color);
    }
    SetText("Lable_RefNeed", std::to_string(CommonXML::Instance().m_nRefArenaConsumeMoney));
}

void ArenaLogic::UpDateTime() {
    // The countdown job can call this while the window is hidden, so it returns early then.
    if (!IsShow() || !m_ArenaUI) return;
    const std::string strLeft = LogicCommon::Instance().GetLeftTime_22();
    SetText("Lable_RefTime", strLeft);
    const bool bRanked = ArenaNet::Instance().m_nTodayRanking > 0;
    SetActive("Label_ResetRewardTime", bRanked);
    if (bRanked) SetText("Label_ResetRewardTime", strLeft);
}

// ---- the line-up viewer ---------------------------------------------------------------

void ArenaLogic::ShowView(bool bShow) {
    SetActive("Panel_View", bShow);
    // Hiding also forgets the viewed ranking, so a later Refresh_View cannot bring up an old
    // opponent.
    if (bShow) Refresh_View();
    else m_nViewRanking = 0;
}

void ArenaLogic::Refresh_View() {
    if (m_nViewRanking > 0) Refresh_View_DstHero();
    else SetActive("Panel_View", false);
}

void ArenaLogic::Refresh_View_DstHero() {
    const ArenaNet& net = ArenaNet::Instance();
    // The same ranking can occur in both stores, so m_bShowTop decides which one is searched.
    const SArenaDataServer* entry =
        m_bShowTop ? net.m_dicArenaTopData.Find(m_nViewRanking) : net.m_dicArenaData.Find(m_nViewRanking);
    // The button starts a fight from the viewer, and top entries can only be looked at, so it is
    // hidden for them.
    SetActive("Button_OK", !m_bShowTop);
    if (!entry) return;
    m_vHasHero.fill(false);
    const auto cellAt = [this](int32_t nPos) -> HeroPosExCtrl* {
        const auto* held = m_mapDstHeroPosObj.Find(nPos);
        const auto obj = held ? held->lock() : nullptr;
        return obj ? obj->GetComponent<HeroPosExCtrl>() : nullptr;
    };
    for (const auto& slot : entry->sHeros.sHeroData) {
        // Position is checked before it is used as an index: 1 to 5 map to entries 0 to 4 of
        // m_vHasHero. Empty slots and negative hero IDs are skipped too, and their cells are
        // cleared below.
        if (!slot || slot->nHeroID < 0 || slot->nPosition < 1 || slot->nPosition > 5) continue;
        m_vHasHero[slot->nPosition - 1] = true;
        HeroPosExCtrl* cell = cellAt(slot->nPosition);
        if (!cell) continue;
        // A fresh CHero that carries just the ID, quality and level the cell needs; it is not one
        // of the player's own heroes.
        auto hero = std::make_shared<CHero>();
        hero->ID(slot->nHeroID);
        hero->SetQuality(slot->nQuality);
        hero->SetLevel(slot->nLevel);
        // Ids up to 5 are the opponent's own main unit, named after them.
        cell->UpdateData(slot->nPosition, hero, slot->nHeroID <= 5 ? entry->sDataBase.szCharName : std::string());
    }
    // Clears cells still holding a hero from the line-up viewed before. With heroes at 1 and 4,
    // cells 2, 3 and 5 are emptied.
    for (int32_t k = 1; k <= 5; ++k)
        if (!m_vHasHero[k - 1])
            if (HeroPosExCtrl* cell = cellAt(k)) cell->UpdateData(k, nullptr, std::string());
}

}  // namespace tolvane
