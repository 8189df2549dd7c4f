// The rewards of the last fight: experience per hero unit, training
// experience, dropped items and equipment, the counts the server pushed
// during the fight; the reward grid, the floating tips back on the map and
// the removal of the beaten map point.

#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleUI.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "character/MasterDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/TableRows.h"
#include "ui/UICommon.h"
#include "ui/UIMessageManager.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// FillMaterials treats this slot specially only when its caller passes bFateMaterial; otherwise
// the slot runs through the same path as an ordinary item id.
constexpr int32_t kFateMaterialIndex = 0;
constexpr int32_t kAddExpText = 195;         // "... gains {0} experience"
constexpr int32_t kHeroNameColourBase = 18;  // colour of quality q is 18 + q

}  // namespace

// Merges drops by item id: the count grows while the quality stays that of the first add. Item 20
// added as 3 of quality 2 and then as 4 of quality 5 ends as 7 of quality 2. Counts below 1 are
// refused here, so callers may pass zero freely.
void DoneBattleLogic::AddDropItem(int32_t nItemID, int32_t nItemCount, int32_t nQuality) {
    if (nItemID == kNoItem || nItemCount <= 0) return;
    if (SReward* held = m_dicDorpItem.Find(nItemID)) {
        // The sum is made in uint32_t because signed overflow is undefined in C++; too large a
        // total wraps instead.
        held->nItemCnt =
            static_cast<int32_t>(static_cast<uint32_t>(held->nItemCnt) + static_cast<uint32_t>(nItemCount));
        return;
    }
    m_dicDorpItem.Add(nItemID, SReward{nItemID, nItemCount, nQuality});
}

// Holds counts by item id until a fight result arrives. FillDropIds then reads them for drop ids
// that match no bag item, and the result methods clear them afterwards.
void DoneBattleLogic::AddDropItemTips(int32_t nItemID, int32_t nItemCount) {
    if (nItemID == kNoItem || nItemCount <= 0) return;
    if (int32_t* held = m_dicDorpItemTips.Find(nItemID)) {
        *held = static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nItemCount));
        return;
    }
    m_dicDorpItemTips.Add(nItemID, nItemCount);
}

// An id without a count gives 0, which AddDropItem refuses, so such a drop adds nothing to the
// rewards.
int32_t DoneBattleLogic::GetDropItemTipsCount(int32_t nItemID) const {
    const int32_t* held = m_dicDorpItemTips.Find(nItemID);
    return held ? *held : 0;
}

// Quality 1 is the fallback for ids below 1 and for items without a drop entry, so the grid and
// the item tips have a quality to work with in either case.
int32_t DoneBattleLogic::GetDropQuality(int32_t nItemID) const {
    if (nItemID < 1) return 1;
    const SReward* held = m_dicDorpItem.Find(nItemID);
    return held ? held->nQuality : 1;
}

// Builds a separate list of id and count on each call; drops added later do not show up in it, and
// the quality is left out.
DictionaryView<int32_t, int32_t> DoneBattleLogic::GetDropItems() const {
    DictionaryView<int32_t, int32_t> items;
    for (const auto& entry : m_dicDorpItem) items.Add(entry.Key, entry.Value.nItemCnt);
    return items;
}

void DoneBattleLogic::ClearAddHeroExp() { m_dicAddHeroExp.Clear(); }

// The full reset after the tips have been shown. m_nGetExp is not touched here; the methods that
// take in a result set it anew.
void DoneBattleLogic::ClearDrop() {
    ClearDropItem();
    ClearDropEquip();
    ClearAddHeroExp();
    m_mapRewardItemCount.Clear();
    m_nGetLiLian = 0;
    m_nGetMoney = 0;
}

// Adds to m_dicAddHeroExp without emptying it, so the caller clears it first. Where an only id
// comes twice, the first entry stays in the map, and that is the one ShowDropTips reads.
void DoneBattleLogic::FillHeroExp(const std::vector<CDoneBattleHeroLevelUp>& list) {
    m_nGetExp = 0;
    for (const CDoneBattleHeroLevelUp& entry : list) {
        if (entry.m_lOnlyID < 1) continue;
        if (!m_dicAddHeroExp.ContainsKey(entry.m_lOnlyID)) m_dicAddHeroExp.Add(entry.m_lOnlyID, entry);
        m_nGetExp =
            static_cast<int32_t>(static_cast<uint32_t>(m_nGetExp) + static_cast<uint32_t>(entry.m_nAddExpValue));
    }
}

// nMaterial is indexed by item id; index 3 is the training experience. In a
// battle result index 0 stands for the fate material, in a server step fight
// for item 0 itself.
void DoneBattleLogic::FillMaterials(const std::vector<int32_t>* nMaterial, bool bFateMaterial) {
    if (!nMaterial) return;
    // With bFateMaterial set, the values 5, 0, 8, 120 become 5 of the configured fate item,
    // nothing for item 1, 8 of item 2 and 120 training experience.
    for (size_t i = 0; i < nMaterial->size(); ++i) {
        const int32_t nIndex = static_cast<int32_t>(i);
        const int32_t nValue = (*nMaterial)[i];
        // Assigned rather than added, and ahead of the test for values below 1, so a zero also
        // replaces the amount of the last fight. It stays out of the drop list because RefeashItem
        // and ShowDropTips handle it apart.
        if (nIndex == kLiLianItemID) {
            m_nGetLiLian = nValue;
            continue;
        }
        if (nValue < 1) continue;
        if (nIndex == kFateMaterialIndex && bFateMaterial) {
            // The item comes from the configuration here, not from the slot. Without a configured
            // id the amount is skipped; without a table row the item still counts, with quality 1.
            const int32_t nFateID = CommonXML::Instance().m_nFateTenNeedItemID;
            if (nFateID <= 0) continue;
            const CItemPair* row = ItemRow(nFateID);
            AddDropItem(nFateID, nValue, row ? row->GetFirstQuality() : 1);
            continue;
        }
        AddDropItem(nIndex, nValue, 1);
    }
}

// Each positive value is first tried as the only id of a bag item. Equipment is kept by that only
// id, so the very piece can be shown later; any other item adds one to its item id. Values of zero
// or below are empty slots.
void DoneBattleLogic::FillDropIds(const std::array<int64_t, 5>* nDropItemID, bool bRowFallback) {
    if (!nDropItemID) return;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const int64_t lValue : *nDropItemID) {
        if (lValue <= 0) continue;
        const auto item = bag ? bag->GetItemByOnlyeID(lValue) : nullptr;
        if (item) {
            const CItemPair* row = ItemRow(item->GetItemID());
            // Without a table row the item cannot be told apart as equipment or not, so it is left
            // out, and the fallback below is not tried for it.
            if (!row) continue;
            if (row->IsEquip()) AddDropEquip(lValue);
            else AddDropItem(item->GetItemID(), 1, item->GetQuality());
            continue;
        }
        // The arena passes false, so there a value that matches no bag item is ignored.
        if (!bRowFallback) continue;
        // Not an item of the bag: the low 32 bits name an item whose count
        // was pushed during the fight.
        const int32_t nItemID = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(lValue)));
        // The value 4294967316 is 4294967296 + 20, so its low 32 bits name item 20. If 3 of item
        // 20 were pushed, 3 are added; the pushed counts must therefore still be there when this
        // runs.
        if (const CItemPair* row = ItemRow(nItemID))
            AddDropItem(row->m_nID, GetDropItemTipsCount(row->m_nID), row->GetFirstQuality());
    }
}

// Closes the fight first and reads the result second: fight state and old lists are reset, then
// the lists are filled, the grid drawn and the beaten point removed. The message's parts are
// optional, and a missing one leaves the others to be read.
void DoneBattleLogic::AddBattleResult(const MSG_S_C_AckBattleResult* msg) {
    ClearAllItemObj();
    if (ServerFightMgrEx::Instance().m_nFightServerVer <= 1) GameHeroMgr::GetInstance().SynHeroHPEx();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_bStartBoom) hub.SetStartBoomEnd(true);
    LogicCommon::Instance().FightCallBack(true);
    hub.SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f);
    GameNpcMgr::GetInstance().ClearTemp();
    // These resets have to come before the fills: AddDropItem adds to counts already held and
    // FillHeroExp keeps an entry already there, so leftovers would mix with the new rewards.
    ClearDropItem();
    ClearDropEquip();
    ClearAddHeroExp();
    // Without a message the fight is still closed and the old cells are hidden; only the filling
    // and drawing are skipped.
    if (!msg) return;
    // FillHeroExp starts the total from zero itself, so the total needs a reset of its own only
    // when there is no list.
    if (msg->sBattleHeroExp) FillHeroExp(*msg->sBattleHeroExp);
    else m_nGetExp = 0;
    FillMaterials(msg->nMaterial ? &*msg->nMaterial : nullptr, true);
    FillDropIds(msg->nDropItemID ? &*msg->nDropItemID : nullptr, true);
    // Has to follow FillDropIds, which reads these counts. Left in place, they would be added to
    // those of the next fight.
    ClearDropItemTips();
    // Comes before RefeashItem, which draws from the counts built here and not from the drop list.
    RandRewardItem();
    RefeashItem();
    RefeashDoneBattleInfo(true);
    // A burst's monsters are not map points: they stay until the burst ends.
    if (!hub.m_bStartBoom) DelMonsterMapPoint(msg->nElementPointID);
}

// Follows the order of AddBattleResult, but gets the parts one by one and leaves out the hero HP
// sync. The hero list decides whether there is a result: if it is null, the method stops after the
// cleanup and reads neither materials nor drops.
void DoneBattleLogic::AddServerFightResult(const std::vector<CDoneBattleHeroLevelUp>* sBattleHeroExp,
                                           const std::vector<int32_t>* nMaterial,
                                           const std::array<int64_t, 5>* nDropItemID) {
    ClearAllItemObj();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_bStartBoom) hub.SetStartBoomEnd(true);
    LogicCommon::Instance().FightCallBack(true);
    hub.SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f);
    GameNpcMgr::GetInstance().ClearTemp();
    ClearDropItem();
    ClearDropEquip();
    ClearAddHeroExp();
    if (!sBattleHeroExp) return;
    FillHeroExp(*sBattleHeroExp);
    FillMaterials(nMaterial, false);
    FillDropIds(nDropItemID, true);
    ClearDropItemTips();
    RandRewardItem();
    RefeashDoneBattleInfo(true);
    RefeashItem();
    // The step fight names no point: the window's, else the world's.
    DelMonsterMapPoint(0);
}

// Only fills the lists and draws nothing. RefeashRewardItemInfo turns them into counts and cells.
void DoneBattleLogic::AddArenaResult(const std::vector<int32_t>* nMaterial, const std::array<int64_t, 5>* nDropItemID) {
    ClearDropItem();
    ClearDropEquip();
    ClearAddHeroExp();
    m_nGetExp = 0;
    // FillMaterials leaves this value alone when the array is null or too short to reach the
    // training slot, so it is reset here.
    m_nGetLiLian = 0;
    FillMaterials(nMaterial, false);
    FillDropIds(nDropItemID, false);
}

// Takes the rewards from what ArenaFightMgr holds instead of from a message. It adds to the drop
// lists without emptying them, so a caller that wants the arena rewards alone clears them first.
void DoneBattleLogic::CheckArenaReward() {
    m_nGetExp = 0;
    m_nGetLiLian = 0;
    const ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    const int32_t nScoreItem = CommonXML::Instance().m_nArenaScoreItemID;
    for (const auto& entry : arena.m_dicDropMaterial) {
        if (entry.Key == kLiLianItemID) m_nGetLiLian = entry.Value;
        if (entry.Value < 1) continue;
        // The score item takes its quality from its table row and is skipped without one; other
        // materials get quality 1.
        if (entry.Key == nScoreItem) {
            if (const CItemPair* row = ItemRow(entry.Key)) AddDropItem(entry.Key, entry.Value, row->GetFirstQuality());
            continue;
        }
        AddDropItem(entry.Key, entry.Value, 1);
    }
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const int64_t lOnlyID : arena.m_lstDropItem) {
        if (lOnlyID <= 0 || !bag) continue;
        const auto item = bag->GetItemByOnlyeID(lOnlyID);
        const CItemPair* row = item ? ItemRow(item->GetItemID()) : nullptr;
        if (!row) continue;
        if (row->IsEquip()) AddDropEquip(lOnlyID);
        else AddDropItem(item->GetItemID(), 1, item->GetQuality());
    }
}

// Copies the drop counts as they are; nothing is drawn at random. Equipment is not part of these
// counts, as RefeashItem takes it from m_lstDropEquip.
void DoneBattleLogic::RandRewardItem(bool bRandMaterial, bool bRandEquip) {
    (void)bRandMaterial;
    (void)bRandEquip;
    m_mapRewardItemCount.Clear();
    for (const auto& entry : m_dicDorpItem) {
        if (int32_t* held = m_mapRewardItemCount.Find(entry.Key)) *held += entry.Value.nItemCnt;
        else m_mapRewardItemCount.Add(entry.Key, entry.Value.nItemCnt);
    }
}

// Rebuilds the counts first, which also replaces those RefeashLostItemInfo may have left. The
// result refers to the member itself, so the next rebuild changes what the caller sees.
const DictionaryView<int32_t, int32_t>& DoneBattleLogic::GetRewardItem() {
    RandRewardItem();
    return m_mapRewardItemCount;
}

// Hands out the cell of an index and makes it on first use, so later results reuse it. Gives null
// when the window, its grid or the template is missing.
std::shared_ptr<platform::GameObject> DoneBattleLogic::RewardCell(int32_t nIndex) {
    if (const auto found = m_mapRewardItemInfo.find(nIndex); found != m_mapRewardItemInfo.end()) return found->second;
    const auto grid = m_DoneBattleUI ? m_DoneBattleUI->GetGrid_RewardItemObject() : nullptr;
    const auto tmpl = m_DoneBattleUI ? m_DoneBattleUI->GetRewardItemObject() : nullptr;
    if (!grid || !tmpl) return nullptr;
    auto cell = platform::GameObject::Instantiate(*tmpl);
    cell->transform().SetParent(&grid->transform());
    // The handlers are attached once per cell and read its name when called, so a reused cell only
    // needs a new name. They capture this, so this object has to outlive the cells' notifications.
    UIMessageManager::GetInstance().AddClickNotify(
        *cell, [this](platform::GameObject& clicked) { Button_RewarditemOnButtonClick(clicked); });
    UIMessageManager::GetInstance().AddPressNotify(
        *cell, [this](platform::GameObject& pressed, bool bDown) { OnBtnPress(pressed, bDown); });
    m_mapRewardItemInfo[nIndex] = cell;
    return cell;
}

// Fills cells from index 0 in a fixed order: training experience, items, equipment. Cells beyond
// the end are hidden rather than destroyed, ready for a longer list.
void DoneBattleLogic::RefeashItem() {
    if (!m_DoneBattleUI || !m_DoneBattleUI->GetGrid_RewardItemObject() || !m_DoneBattleUI->GetRewardItemObject())
        return;
    int32_t nIndex = 0;
    auto fillItem = [&](int32_t nItemID, int32_t nQuality, int32_t nCount) {
        const auto cell = RewardCell(nIndex++);
        if (!cell) return;
        // The click handler gets the item back from this name, so it has to be the plain number.
        cell->name = IntToString(nItemID);
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(nItemID), nQuality, nCount);
        cell->SetActive(true);
    };
    if (m_nGetLiLian >= 1) fillItem(kLiLianItemID, 1, m_nGetLiLian);
    for (const auto& entry : m_mapRewardItemCount) fillItem(entry.Key, GetDropQuality(entry.Key), entry.Value);
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The equipment at position i takes cell nEquipStart + i. With training experience, two items
    // and two pieces of equipment, nEquipStart is 3 and nEnd is 5; of seven cells made earlier, 5
    // and 6 are then hidden.
    const int32_t nEquipStart = nIndex;
    for (size_t i = 0; i < m_lstDropEquip.size(); ++i) {
        const auto item = bag ? bag->GetItemByOnlyeID(m_lstDropEquip[i]) : nullptr;
        if (!item) continue;
        const auto cell = RewardCell(nEquipStart + static_cast<int32_t>(i));
        if (!cell) continue;
        cell->name = IntToString(m_lstDropEquip[i]);
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(item->GetItemID()), item.get(),
                                  item->GetQuality() >= CommonXML::Instance().m_nShowEffQuality, false, true, false,
                                  true, false);
        cell->SetActive(true);
    }
    const int32_t nEnd = nEquipStart + static_cast<int32_t>(m_lstDropEquip.size());
    for (const auto& [index, cell] : m_mapRewardItemInfo)
        if (index >= nEnd && cell) cell->SetActive(false);
    if (auto* grid = m_DoneBattleUI->GetGrid_RewardItemObject()->GetComponent<platform::UIGrid>()) grid->Reposition();
    // A new result starts its list from the top, wherever the last one was
    // left.
    UICommon::SetScrollViewInitPos(m_DoneBattleUI->GetGrid_RewardItemObject().get(), false);
}

// The counts may still be those of RefeashLostItemInfo, so they are rebuilt from the drops before
// drawing.
void DoneBattleLogic::RefeashRewardItemInfo() {
    RandRewardItem();
    RefeashItem();
}

// Shows the temporary items of the bag in place of the drops. Counts are summed by item id, but
// each bag entry gets its own cell: entries of 3 and 4 of item 20 give a count of 7 and two cells.
void DoneBattleLogic::RefeashLostItemInfo() {
    m_mapRewardItemCount.Clear();
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    std::vector<std::shared_ptr<CCharItem>> lstTemp;
    if (bag) {
        for (const auto& entry : bag->m_dicPackItem) {
            const auto& item = entry.Value;
            if (!item || !item->IsTempItem()) continue;
            lstTemp.push_back(item);
            const int32_t nItemID = item->GetItemID();
            const int32_t nCount = item->GetItemCount();
            if (int32_t* held = m_mapRewardItemCount.Find(nItemID))
                *held = static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nCount));
            else m_mapRewardItemCount.Add(nItemID, nCount);
        }
    }
    // Destroys the old cells, so the loop below starts with new ones and leaves no surplus to
    // hide.
    ClearAll();
    for (size_t i = 0; i < lstTemp.size(); ++i) {
        const auto cell = RewardCell(static_cast<int32_t>(i));
        // RewardCell fails when the window lacks its grid or template, and the next index would
        // fail the same way.
        if (!cell) break;
        const auto& item = lstTemp[i];
        cell->name = IntToString(item->nOnlyInt());
        UICommon::SetItemBaseIcon(cell.get(), static_cast<uint16_t>(item->GetItemID()), item.get(), false, false, true,
                                  false, true, false);
        cell->SetActive(true);
    }
    RepositionRewardGrid();
}

void DoneBattleLogic::RepositionRewardGrid() {
    const auto grid = m_DoneBattleUI ? m_DoneBattleUI->GetGrid_RewardItemObject() : nullptr;
    if (auto* layout = grid ? grid->GetComponent<platform::UIGrid>() : nullptr) layout->Reposition();
}

// Hides the cells but keeps them for reuse, whereas ClearAll destroys them. The result methods
// call this first, so old rewards disappear even if they return early.
void DoneBattleLogic::ClearAllItemObj() {
    for (const auto& [index, cell] : m_mapRewardItemInfo)
        if (cell) cell->SetActive(false);
}

void DoneBattleLogic::ClearAll() {
    RepositionRewardGrid();
    for (const auto& [index, cell] : m_mapRewardItemInfo)
        if (cell) platform::GameObject::Destroy(cell);
    // The map is emptied along with the cells, otherwise RewardCell would go on handing out
    // destroyed ones.
    m_mapRewardItemInfo.clear();
}

// Tries the number as an only id in the bag first and shows that very item if found; otherwise it
// is read as an item id and shown with the count and quality held here.
void DoneBattleLogic::Button_RewarditemOnButtonClick(platform::GameObject& obj) {
    // A cell is named with the only id of a bag item or with an item id.
    int64_t lValue = 0;
    if (!TryParseInt64(obj.name, lValue)) return;
    ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    if (!tips) return;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    if (const auto item = bag ? bag->GetItemByOnlyeID(lValue) : nullptr) {
        tips->ShowItemInfo(item, eType_SpoilPack, nullptr, true, true, false);
        return;
    }
    const int32_t nItemID = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(lValue)));
    int32_t nCount = 0;
    int32_t nQuality = 1;
    // RefeashItem draws the training experience from m_nGetLiLian, so the count shown here comes
    // from the same place.
    if (nItemID == kLiLianItemID) {
        nCount = m_nGetLiLian;
    } else {
        nQuality = GetDropQuality(nItemID);
        const int32_t* held = m_mapRewardItemCount.Find(nItemID);
        nCount = held ? *held : 0;
    }
    tips->ShowItemInfo(static_cast<uint16_t>(nItemID), nCount, eType_SpoilPack, nullptr, true, true, false, false,
                       false, nQuality);
}

// Shows the tips in the order hero experience, training experience, money, items, equipment, then
// empties the rewards, so a second call does not repeat them. Without the window it returns early
// and the rewards stay held.
void DoneBattleLogic::ShowDropTips() {
    if (!m_DoneBattleUI) return;
    LogicCommon& common = LogicCommon::Instance();
    CMainRole* role = GameMain::MainRole();
    const CHeroTable* heroes = CHeroTable::Instance();
    for (const auto& hero : GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight)) {
        const CDoneBattleHeroLevelUp* exp = hero ? m_dicAddHeroExp.Find(hero->OnlyID()) : nullptr;
        if (!exp) continue;
        std::string strName;
        // The main hero goes by the player's name when there is one. Failing that, the hero table
        // gives the name, and a hero without a row gets no tip.
        if (hero->IsMainHero() && role && !role->GetName().empty()) {
            strName = role->GetName();
        } else if (const CHeroPair* row = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr) {
            strName = row->GetHeroName();
        } else {
            continue;
        }
        const std::string strColour = CColor_Configure::Instance().getColorString(
            static_cast<ColorConfigure>(hero->GetQuality(true) + kHeroNameColourBase));
        // The [-] ends the colour that strColour begins, so the experience text after the name is
        // not coloured with it.
        common_net::ShowTip(FormatComposite("{0}{1}[-]", {strColour, strName}) +
                            FormatComposite(common_net::Text(kAddExpText), {exp->m_nAddExpValue}));
    }
    if (m_nGetLiLian > 0) common.ShowGetItem(kLiLianItemID, m_nGetLiLian, true, -1, -1);
    if (m_nGetMoney > 0) common.ShowGetItem(kMoneyItemID, m_nGetMoney, true, -1, -1);
    for (const auto& entry : m_mapRewardItemCount) common.ShowGetItem_Quality(entry.Key, entry.Value, true, -1, 0);
    CPack* bag = role ? role->GetBag() : nullptr;
    for (const int64_t lOnlyID : m_lstDropEquip)
        if (const auto item = bag ? bag->GetItemByOnlyeID(lOnlyID) : nullptr)
            common.ShowGetItem_Quality(item->GetItemID(), item->GetItemCount(), true, -1, item->GetQuality());
    ClearDrop();
}

void DoneBattleLogic::DelMonsterMapPoint(int32_t nElementPointID) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Tested here as well as in AddBattleResult, because AddServerFightResult calls without a test
    // of its own.
    if (hub.m_bStartBoom) return;
    int32_t nPoint = nElementPointID;
    // With an argument of 0, m_nElementPointID at 0 and the hub's current point at 57, the point
    // becomes 57.
    if (nPoint <= 0) nPoint = m_nElementPointID > 0 ? m_nElementPointID : hub.m_nCurMapPointID;
    if (nPoint > 0) m_nDelMapPointID = nPoint;
    const CMapPointTable* points = CMapPointTable::Instance();
    const CMapPointPair* point = points ? points->GetMapPointPair(nPoint) : nullptr;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(hub.m_nLastFlyMapID) : nullptr;
    CMainRole* role = GameMain::MainRole();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (point && map && role) {
        if (BaseDataInfo* base = role->GetBaseInfo()) base->DelMat(nPoint);
        // The monster is removed only if its point lies in the scene of the map last flown to.
        if (point->m_nSceneID == map->m_nSceneID)
            GameMonsterMgr::GetInstance().RemoveMonster(static_cast<uint64_t>(nPoint));
        // A refresh time already noted is kept, so a second result for the point does not postpone
        // it. At time 1000 with m_nRefTime 60 the entry is 1062.
        if (master && point->m_nRefTime > 0 && !master->IsHaveMatRefTime(nPoint))
            master->AddMatRefTime(nPoint, CServerTime::Instance().GetNowTime(false) + point->m_nRefTime + 2);
    }
    // Needs no row in the point table, so a task monster is also removed when the block above was
    // skipped for want of one.
    if (master && map && master->IsTaskMonster(map->m_nMapId, nPoint)) master->RemoveTaskMonster(map->m_nMapId, nPoint);
}

// Looks the hero up through m_TestFieldRewardHero and keeps the result in m_pRewardHero, replacing
// that of an earlier call; the result may be null.
std::shared_ptr<CHero> DoneBattleLogic::CerateRewardHero() {
    m_pRewardHero = GameHeroMgr::GetInstance().GetSpecificHero(m_TestFieldRewardHero);
    return m_pRewardHero;
}

}  // namespace tolvane
