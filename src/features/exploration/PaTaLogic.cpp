// The tower window: the shown layer, its monster's portrait and rewards, the
// sweep and the layer gift.

#include "features/exploration/PaTaLogic.h"

#include "battle/HeroBattleData.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "creatures/CPhotoMonster.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/PaTaNet.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "tables/CActivityTables.h"
#include "tables/CMonsterTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UICommon.h"
#include "ui/WindowWidgets.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Text;
using exploration::CloneUnder;
using exploration::SetColor;
using exploration::SetText;
using exploration::Show;

namespace {

// Ids of texts. The title, layer and two gift texts are formatted with a layer number; the
// all-gifts id goes straight to ShowTip.
constexpr int32_t kTitleText = 777;
constexpr int32_t kLayerText = 294;
constexpr int32_t kHelpText = 778;
constexpr int32_t kGiftLayerText = 1366;
constexpr int32_t kAllGiftsText = 1367;
constexpr int32_t kGiftAheadText = 1368;

// Null for a layer without a row. GetNextPaTaLayer uses this to find the top of the tower.
const CPaTaPair* LayerRow(int32_t nLayer) {
    const CPaTaTable* table = CPaTaTable::Instance();
    return table ? table->GetPaTaPair(nLayer) : nullptr;
}

const CMonsterPair* MonsterRow(int32_t nMonsterID) {
    const CMonsterTable* table = CMonsterTable::Instance();
    return table ? table->GetMonsterPair(nMonsterID) : nullptr;
}

// Without a role this is 0, which the sweep checks treat as no layer reached.
int32_t CurLayer() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetCurPaTaLayer() : 0;
}

// The price of the next sweep, by the sweeps made today.
const CRefreshConsumePair* SweepPrice() {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    if (!table) return nullptr;
    return table->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_TestField));
}

// A missing role counts as having no silver, so a price above zero is not met.
int32_t Silver() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetSliver() : 0;
}

// Searched from the layer of the gift state, not from the layer reached: a gift can be the next
// one long after its layer was passed. Null also stands for no role or no table.
const CPaTaPair* NextGiftRow() {
    const CMainRole* role = GameMain::MainRole();
    const CPaTaTable* table = CPaTaTable::Instance();
    return role && table ? table->GetNextGiftPair(role->GetCurPaTaGiftLayer()) : nullptr;
}

void ShowItemDetail(int32_t nItemID, int32_t nQuality, int32_t nCount) {
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>()) tips->ShowItemDetail(nItemID, nQuality, nCount);
}

}  // namespace

// ---- one reward slot ----

void PaTaDropItemCtrl::Bind() {
    // Has to run once after the component is added and before InitItemData, which uses the
    // first-reward mark found here. Only direct children are searched.
    platform::GameObject& cell = gameObject();
    m_Item_Bg = platform::FindDirectChildShared(cell, "Item_Bg");
    m_Item_Icon = platform::FindDirectChildShared(cell, UICommon::s_strIcon);
    m_Item_Quality = platform::FindDirectChildShared(cell, UICommon::s_strGround);
    m_Label_Count = platform::FindDirectChildShared(cell, UICommon::s_strCount);
    m_Sprite_First = platform::FindDirectChildShared(cell, "Sprite_First");
}

void PaTaDropItemCtrl::InitItemData(const SReward* pReward, bool bFirst) {
    // An empty reward clears the slot and its stored data, so a reused cell does not keep the item
    // it showed before.
    if (!pReward || pReward->nItemID <= 0) {
        m_pData.reset();
        UICommon::ClearItemIcon(&gameObject(), true, false);
        Show(m_Sprite_First, false);
        return;
    }
    // A copy is stored because the window rebuilds m_lstAllItem on each refresh, which would leave
    // a pointer into it dangling.
    m_pData = *pReward;
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pReward->nItemID), pReward->nQuality,
                              pReward->nItemCnt);
    Show(m_Sprite_First, bFirst);
}

// ---- the view ----

UIWindowLayout PaTaUI::Layout() {
    using K = UIWidgetKind;
    UIWindowLayout layout{"PaTa", {}};
    auto& w = layout.widgets;
    // A reward slot; neither the gift reward's icon nor the list's cell
    // template takes a click (the template's copies do).
    const auto slot = [&w](const char* name, const char* parent, bool active) {
        w.push_back(NoClick({name, K::Button, parent, "", active}));
        w.push_back({"Item_Bg", K::Sprite, name, ""});
        w.push_back({UICommon::s_strIcon, K::Sprite, name, ""});
        w.push_back({UICommon::s_strGround, K::Sprite, name, ""});
        w.push_back({UICommon::s_strCount, K::Label, name, ""});
        // Starts hidden; InitItemData switches it on for the slot that is filled as the first
        // reward.
        w.push_back({"Sprite_First", K::Sprite, name, "", false});
        DeclareItemSlotParts(w, name);
    };
    for (const char* button : {"Button_Help", "Button_Auto", "Button_PaTaReward", "Button_PaTaRank", "Button_Close",
                               "Button_ZhenRong", "Button_Challenge"})
        w.push_back(DeclWidget(button, K::Button, ""));
    for (const char* label :
         {"Label_RwarLevel", "Label_NeedTimeInfo", "Label_NeedDiamond", "Label_PaTaTitle", "Label_OpenLevel"})
        w.push_back(DeclWidget(label, K::Label, ""));
    slot("Icon_RewardItem", "", true);
    w.push_back(DeclWidget("ScrollView_DropItem", K::ScrollView, ""));
    w.push_back(DeclWidget("Grid_DropItem", K::Grid, "ScrollView_DropItem"));
    slot("DropItem", "", true);
    w.push_back(DeclWidget("MonsterInfo", K::Object, ""));
    w.push_back(DeclWidget("Sprite_Pic", K::Sprite, "MonsterInfo"));
    w.push_back(DeclWidget("Label_Name", K::Label, "MonsterInfo"));
    w.push_back(DeclWidget("Panel_PaTaHelp", K::Object, ""));
    w.push_back(DeclWidget("Button_CloseHelp", K::Button, "Panel_PaTaHelp"));
    w.push_back(DeclWidget("Label_HelpTitle", K::Label, "Panel_PaTaHelp"));
    w.push_back(DeclWidget("Label_PaTaHelp", K::Label, "Panel_PaTaHelp"));
    return layout;
}

// ---- the window ----

PaTaLogic::~PaTaLogic() { DestroyPhoto(); }

void PaTaLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_PaTaUI = std::make_unique<PaTaUI>(*m_RootObj);
    // Ties a button name to an action without arguments; a name the view does not have is skipped.
    const auto bind = [this](const char* name, std::function<void()> onClick) {
        if (const auto obj = m_PaTaUI->Get(name))
            RegisterButton(
                *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, *this);
    };
    bind("Button_Auto", [this] { Button_AutoOnButtonClick(); });
    bind("Button_Challenge", [this] { Button_ChallengeOnButtonClick(); });
    bind("Button_Close", [this] { Button_CloseOnButtonClick(); });
    bind("Button_Help", [this] { ShowPaTaHelp(true); });
    bind("Button_CloseHelp", [this] { ShowPaTaHelp(false); });
    // The ranking has no action in this client.
    bind("Button_PaTaRank", [] {});
    bind("Button_PaTaReward", [this] { Button_PaTaRewardOnButtonClick(); });
    bind("Button_ZhenRong", [this] { Button_ZhenRongOnButtonClick(); });
    // The template stays hidden and serves only as the source of the cells that
    // RefreshDropItemList clones.
    Show(m_PaTaUI->Get("DropItem"), false);
    ShowPaTaHelp(false);
}

void PaTaLogic::SetVisible(bool bShow) {
    // Placed before the early return, so the light follows the window both when it opens and when
    // it closes.
    GameMain::GetInstance().SetMainLight(bShow);
    Logic::SetVisible(bShow);
    if (!bShow) return;
    m_bNeedShow = false;
    // Opening redraws everything from the current role data and puts the reward list back at its
    // start. The help panel is closed again in case it was left open.
    Refresh(true);
    ShowPaTaHelp(false);
}

// The three parts are independent and each reads the role's state anew. bReset concerns only the
// scroll position of the reward list.
void PaTaLogic::Refresh(bool bReset) {
    RefreshMosterModel();
    RefreshLayerInfo(bReset);
    RefreshGiftReward();
}

// The layer to show is the one after the layer reached, or the reached one at the top. If the
// table ends at layer 50, a role at 0 sees 1, at 7 sees 8 and at 50 sees 50. With neither row the
// result is 0.
int32_t PaTaLogic::GetNextPaTaLayer() const {
    const int32_t nCur = CurLayer();
    if (LayerRow(nCur + 1)) return nCur + 1;
    if (LayerRow(nCur)) return nCur;
    return 0;
}

const CPaTaPair* PaTaLogic::ShownRow() const { return LayerRow(GetNextPaTaLayer()); }

// Besides answering, this shows a tip when silver is short, so it belongs to a tap and not to
// drawing; RefreshLayerInfo makes its own comparison. The other refusals are silent.
bool PaTaLogic::CanSaoDang() const {
    const int32_t nCur = CurLayer();
    if (nCur <= 0 || !LayerRow(nCur)) return false;
    const CRefreshConsumePair* price = SweepPrice();
    if (!price) return false;
    const int64_t lSilver = Silver();
    if (lSilver >= price->m_nPaTaSilver) return true;
    // The tip names the missing amount: at a price of 500 with 320 silver it ends in 180.
    common_net::ShowTip(Text(eEnumType_notsliver) + IntToString(price->m_nPaTaSilver - lSilver));
    return false;
}

void PaTaLogic::TryReqPaTaGiftReward() {
    const CPaTaPair* gift = NextGiftRow();
    if (!gift) {
        common_net::ShowTip(kAllGiftsText);
        return;
    }
    // The gift row's id is the layer that has to be reached. For a gift at layer 20, a role at 20
    // sends the request, while a role at 17 gets a preview of the gift.
    if (CurLayer() >= gift->m_nID) {
        PaTaNet::Instance().ReqPaTaGiftReward();
        return;
    }
    // The preview shows the first reward's details; if there is no usable item, a tip with the
    // required layer takes its place.
    const SReward* first = gift->m_lstGiftReward.empty() ? nullptr : &gift->m_lstGiftReward.front();
    if (first && first->nItemID > 0 && first->nItemCnt > 0)
        ShowItemDetail(first->nItemID, first->nQuality, first->nItemCnt);
    else common_net::ShowTip(FormatComposite(Text(kGiftAheadText), {IntToString(gift->m_nID)}));
}

void PaTaLogic::ShowPaTaHelp(bool bShow) {
    if (!m_PaTaUI) return;
    Show(m_PaTaUI->Get("Panel_PaTaHelp"), bShow);
    // The text is set on each opening; closing only hides the panel.
    if (bShow) SetText(m_PaTaUI->Get("Label_PaTaHelp"), Text(kHelpText));
}

void PaTaLogic::UpDateTime() {
    std::string strTime;
    // The reset check runs even while the window is hidden. Only writing the time to the label
    // depends on the window being shown.
    LogicCommon::Instance().CheckReset(eRT_Enure, strTime);
    if (IsShow()) ShowTime(strTime);
}

void PaTaLogic::ShowTime(const std::string& strTime) {
    if (m_PaTaUI) SetText(m_PaTaUI->Get("Label_NeedTimeInfo"), strTime);
}

void PaTaLogic::Button_AutoOnButtonClick() {
    const int32_t nCur = CurLayer();
    // The sweep is requested for the layer already reached, not for the shown one, which is one
    // higher below the top.
    if (CanSaoDang() && nCur > 0) PaTaNet::Instance().ReqSaoDang(nCur);
}

void PaTaLogic::Button_CloseOnButtonClick() {
    // Without the interface definitions the tap does nothing and the window stays open.
    if (!GameLogicManager::GetInstance().m_pAllUIDefines) return;
    SetVisible(false);
    if (GameMainHomeLogic* home = Window<GameMainHomeLogic>()) home->SetCurShowType(eMainHome_JiangHu, true);
}

void PaTaLogic::Button_ZhenRongOnButtonClick() {
    HeroBattleData::GetInstance().SetCurOpenType(eOpenType_HeroBattleScope::eType_FromJiangHu);
}

void PaTaLogic::DropItemOnButtonClick(platform::GameObject& obj) {
    const auto* cell = obj.GetComponent<PaTaDropItemCtrl>();
    const SReward* reward = cell ? cell->GetData() : nullptr;
    // The details are opened with a count of 1, whatever amount the slot shows.
    if (reward) ShowItemDetail(reward->nItemID, reward->nQuality, 1);
}

// ---- drawing ----

void PaTaLogic::RefreshMosterModel() {
    const CPaTaPair* row = ShownRow();
    const CMonsterPair* monster = row ? MonsterRow(row->m_nMonsterID) : nullptr;
    // Without a monster row the former name and model stay as they are.
    if (!monster || !m_PaTaUI) return;
    SetText(m_PaTaUI->Get("Label_Name"), monster->m_strName);
    ShowPhotoModel(row->m_nMonsterID);
}

void PaTaLogic::DestroyPhoto() {
    if (!m_pMonsterPhoto) return;
    // The photo object is told to release its scene part before the last reference held here is
    // dropped. Calling this method again afterwards does nothing.
    m_pMonsterPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
    m_pMonsterPhoto.reset();
}

// Keeps the existing photo where it can. If monsters 101 and 102 share one resource, going from
// one to the other only changes the stored id; with different resources the photo is destroyed and
// built again.
void PaTaLogic::ShowPhotoModel(int32_t nMonsterID) {
    const CMonsterPair* monster = MonsterRow(nMonsterID);
    // A model of another resource cannot show this monster.
    if (m_pMonsterPhoto && m_pMonsterPhoto->m_nMonsterID != nMonsterID &&
        (!monster || m_pMonsterPhoto->MonsterResID() != monster->m_nResID))
        DestroyPhoto();
    if (!m_pMonsterPhoto) {
        const auto parent = m_PaTaUI ? m_PaTaUI->Get("Sprite_Pic") : nullptr;
        m_pMonsterPhoto =
            std::make_shared<CPhotoMonster>(nMonsterID, parent, static_cast<uint64_t>(nMonsterID), false, 1.0f);
    }
    // Needed for a reused photo, or the next call would compare against the monster before. Its
    // turned angles are cleared too, so the new monster does not inherit them.
    m_pMonsterPhoto->m_nMonsterID = nMonsterID;
    m_pMonsterPhoto->ClearModelAngles();
}

void PaTaLogic::RefreshLayerInfo(bool bReset) {
    const int32_t nLayer = GetNextPaTaLayer();
    const CPaTaPair* row = LayerRow(nLayer);
    // The monster row is required although only its existence matters here: without it
    // RefreshMosterModel changes nothing either, so the title does not run ahead of the portrait.
    if (!row || !MonsterRow(row->m_nMonsterID) || !m_PaTaUI) return;
    const std::string strLayer = IntToString(nLayer);
    SetText(m_PaTaUI->Get("Label_PaTaTitle"), FormatComposite(Text(kTitleText), {strLayer}));
    SetText(m_PaTaUI->Get("Label_OpenLevel"), FormatComposite(Text(kLayerText), {strLayer, ""}));
    // Without a price row the price label and the sweep button keep their former state.
    if (const CRefreshConsumePair* price = SweepPrice()) {
        const bool bEnough = Silver() >= price->m_nPaTaSilver;
        const auto label = m_PaTaUI->Get("Label_NeedDiamond");
        SetText(label, IntToString(price->m_nPaTaSilver));
        SetColor(label, CColor_Configure::Instance().getColorex(bEnough ? ColorConfigure::CC_Meet_Color
                                                                        : ColorConfigure::CC_NotMeet_Color));
        // The button needs a layer already reached as well as enough silver, while the price
        // colour depends on silver alone.
        if (const auto button = m_PaTaUI->Get("Button_Auto"))
            if (auto* widget = button->GetComponent<platform::UIButton>())
                widget->isEnabled = bEnough && CurLayer() > 0;
    }
    // The first reward must go in at index 0, since RefreshDropItemList puts the first-reward mark
    // on that position. One first and three normal rewards make four cells.
    m_lstAllItem.clear();
    m_lstAllItem.push_back(row->m_pFirstReward);
    m_lstAllItem.insert(m_lstAllItem.end(), row->m_lstNormalReward.begin(), row->m_lstNormalReward.end());
    RefreshDropItemList(bReset);
}

void PaTaLogic::RefreshDropItemList(bool bReset) {
    const auto grid = m_PaTaUI ? m_PaTaUI->Get("Grid_DropItem") : nullptr;
    const auto templ = m_PaTaUI ? m_PaTaUI->Get("DropItem") : nullptr;
    if (!grid) return;
    for (std::size_t i = 0; i < m_lstAllItem.size(); ++i) {
        // The cells are held weakly. One that has been destroyed is cloned again and takes its old
        // place in the list, so cell and reward indices stay matched.
        auto cell = i < m_mapShowItem.size() ? m_mapShowItem[i].lock() : nullptr;
        if (!cell) {
            if (!templ) break;
            cell = CloneUnder(*templ, *grid);
            cell->AddComponent<PaTaDropItemCtrl>().Bind();
            RegisterButton(
                *cell, [this](platform::GameObject& obj) { DropItemOnButtonClick(obj); }, *this);
            if (i < m_mapShowItem.size()) m_mapShowItem[i] = cell;
            else m_mapShowItem.push_back(cell);
        }
        const SReward& reward = m_lstAllItem[i];
        cell->name = IntToString(reward.nItemID);
        // A new clone comes from a hidden template and a reused cell may have been hidden by a
        // shorter list, so both have to be switched on.
        cell->SetActive(true);
        if (auto* ctrl = cell->GetComponent<PaTaDropItemCtrl>()) ctrl->InitItemData(&reward, i == 0);
    }
    // Cells beyond the current rewards are hidden and kept for a longer list.
    for (std::size_t i = m_lstAllItem.size(); i < m_mapShowItem.size(); ++i) Show(m_mapShowItem[i], false);
    if (auto* layout = grid->GetComponent<platform::UIGrid>()) layout->Reposition();
    // A refresh without reset leaves the player's scroll position alone.
    if (!bReset) return;
    UICommon::SetScrollViewInitPos(grid.get(), false);
    if (platform::Transform* parent = grid->transform().parent()) parent->gameObject().SetActive(true);
}

void PaTaLogic::RefreshGiftReward() {
    if (!m_PaTaUI) return;
    const CPaTaPair* gift = NextGiftRow();
    // The button disappears when no further gift is found, and the layer text becomes empty with
    // it.
    Show(m_PaTaUI->Get("Button_PaTaReward"), gift != nullptr);
    SetText(m_PaTaUI->Get("Label_RwarLevel"),
            gift ? FormatComposite(Text(kGiftLayerText), {IntToString(gift->m_nID)}) : std::string());
    const auto icon = m_PaTaUI->Get("Icon_RewardItem");
    if (!icon) return;
    auto* ctrl = icon->GetComponent<PaTaDropItemCtrl>();
    // The icon is part of the layout and not a clone, so its component is added and bound on the
    // first refresh and found again on later ones.
    if (!ctrl) {
        ctrl = &icon->AddComponent<PaTaDropItemCtrl>();
        ctrl->Bind();
    }
    // A gift row without rewards hides the icon but leaves the button and layer text showing. Of
    // several rewards only the first is drawn, without the first-reward mark.
    const bool bGift = gift && !gift->m_lstGiftReward.empty();
    icon->SetActive(bGift);
    if (bGift) ctrl->InitItemData(&gift->m_lstGiftReward.front(), false);
}

// The explicit instantiation places the template's members for this component in this translation
// unit.
template class platform::CloneableComponent<PaTaDropItemCtrl>;

}  // namespace tolvane
