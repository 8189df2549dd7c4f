/*
 * Runs the NPC registry's frame pass and turns contact with an NPC into a dialog, a plot, a
 * service or a fight. A talk goes from the distance check in TryTalkWithNpc through
 * CheckNpcDialog, which finds the table row, to RouteNpcDialog, which chooses by NPC type.
 * CheckNpcAsk handles an operation by its id, checks what the player holds, and passes it to a
 * window, a server request or the fight queue. The transporter callbacks and UpdateMapPointNpcShow
 * handle travel and the appearance of NPCs on map points. Money and silver are only compared here;
 * no method in this code deducts them.
 */
#include "world/GameNpcMgr.h"

#include <algorithm>
#include <vector>

#include "battle/DoneBattleLogic.h"
#include "battle/HeroBattleNet.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcAskNet.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/items/StoreLogic.h"
#include "features/shops/VPRcLogic.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The weapon's equipment part, and the item ids a worn weapon may have.
constexpr int32_t kWeaponPart = 2;
constexpr int32_t kMaxItemID = 65534;
// Today's refreshes of an adventure with silver: the refresh cost row.
constexpr int32_t kResetTaskAdventureRefSliver = 14;
// The fight operations start their fight as an NPC challenge.
constexpr int32_t kNpcFightType = 2;
// Talking starts from this many interaction radii in front of the NPC.
constexpr float kTalkFrontRadii = 5.0f;

// Gives null both when the table is not loaded and when it has no such row, so callers need a
// single test.
const CNpcPair* NpcRow(int32_t nID) {
    const CNpcTable* table = CNpcTable::Instance();
    return table ? table->GetNpcPair(nID) : nullptr;
}

const CNpcOperatePair* OperateRow(int32_t nID) {
    const CNpcOperateTable* table = CNpcOperateTable::Instance();
    return table ? table->GetNpcOperatePair(nID) : nullptr;
}

// An NPC of an old map point carries its point in its unique id.
int32_t PointIndexOf(const CNpc& npc) {
    // For an old map point the low 32 bits of the unique id are the point: 0x100000005 gives 5.
    return npc.m_bOldMapPoint ? static_cast<int32_t>(static_cast<uint32_t>(npc.GetUId())) : npc.m_nPointIndex;
}

}  // namespace

// ---- the registry ---------------------------------------------------------------------

void GameNpcMgr::Update(float fTime, float fElsp) {
    // Returning here leaves m_bUpdateNpcQuest set, so a quest update requested with no NPC present
    // waits for the first one.
    if (m_registry.Count() == 0) return;
    if (CMainRole* const role = GameMain::MainRole()) {
        const platform::Vector3 vPos = role->GetPos();
        m_registry.ForEach([&vPos](CNpc& npc) {
            // The display is only switched on here. An NPC that already shows it, or needs no
            // name, is passed over before its position is read.
            if (npc.m_bShowHUD || !npc.m_bNeedShowNpcName) return;
            const auto* entity = npc.GetEntity();
            if (!entity) return;
            const platform::Vector3 pos = entity->GetPos();
            const float dx = pos.x - vPos.x;
            const float dz = pos.z - vPos.z;
            // Squares are compared so that no root is needed; an NPC exactly on the radius stays
            // off.
            if (dx * dx + dz * dz < fRadiaus * fRadiaus) npc.m_bShowHUD = true;
        });
    }
    m_registry.Update(fTime, fElsp);
    // Counted again because the pass above may have emptied the registry.
    if (m_registry.Count() > 0 && m_bUpdateNpcQuest) {
        // Cleared before the loop, so a request raised while the NPCs update their state is kept
        // for the next frame.
        m_bUpdateNpcQuest = false;
        m_registry.ForEach([](CNpc& npc) { npc.UpdateTaskState(); });
    }
}

void GameNpcMgr::SetHide(bool bHide) {
    sbHide = bHide;
    m_registry.ForEach([bHide](CNpc& npc) { npc.SetHide(bHide, false); });
}

platform::Vector3 GameNpcMgr::GetNpcPos(int32_t nNpcID) const {
    const CMapPointTable* table = CMapPointTable::Instance();
    const CMapPointPair* point = table ? table->GetMapPointPairByNpcID(nNpcID) : nullptr;
    // The place comes from the map point table and not from a live NPC, so it works for one that
    // is not spawned. A missing point and a point of another match type both give the default
    // vector, which a caller cannot tell from a real position there.
    if (!point) return {};
    const eMapPoint_MatchType type = CMapPointTable::GetMatchType(NullableText(point->m_strMatchType));
    if (type != eMatchType_NPC && type != eMatchType_TaskNpc) return {};
    // The table's second coordinate is depth on the ground plane, so it becomes z and the height
    // is 0.
    return {point->m_fX, 0.0f, point->m_fY};
}

// ---- talking ---------------------------------------------------------------------------

void GameNpcMgr::TryTalkWithNpc(const std::shared_ptr<CBiology>& pCreature) {
    const auto npc = std::dynamic_pointer_cast<CNpc>(pCreature);
    // The cast gives null for a creature that is not an NPC. Transporters and NPCs with a hidden
    // map entry of 1 or more do not talk through this path.
    if (!npc || npc->m_bIsTransport || npc->m_nHideMapEnterID >= 1) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const platform::Vector3 rolePos = role->GetPos();
    const platform::Vector3 npcPos = npc->GetPos();
    const float dx = rolePos.x - npcPos.x;
    const float dz = rolePos.z - npcPos.z;
    const auto fRadius = static_cast<float>(CommonXML::Instance().m_nDialogRadius);
    // Ground distance only, and the edge counts: with a dialog radius of 3, an offset of 3 and 0
    // gives 9 <= 9 and talks at once.
    if (dx * dx + dz * dz <= fRadius * fRadius) {
        CheckNpcDialog(npc);
        return;
    }
    // The talk does not start by itself on arrival.
    const platform::Vector3 front = npc->GetRotate() * platform::Vector3::forward;
    // With an interactive radius of 0.5 the role walks to a spot 2.5 units in front of the NPC's
    // face, whichever side it came from.
    const float fDist = role->fInteractiveRadius * kTalkFrontRadii;
    role->MoveToPos(npcPos.x + front.x * fDist, npcPos.z + front.z * fDist, eCM_mouse, 0, {}, false);
}

void GameNpcMgr::CheckNpcDialog(const std::shared_ptr<CNpc>& pNpc) {
    if (!pNpc) return;
    const CNpcPair* row = NpcRow(pNpc->m_nNpcID);
    // NPCs that CommonXML lists as visit NPCs open nothing here.
    if (!row || CommonXML::Instance().IsNpcVisit(pNpc->m_nNpcID)) return;
    RouteNpcDialog(pNpc, *row, CNpcTable::GetNPCType(NullableText(row->m_strNPCType)));
}

void GameNpcMgr::RouteNpcDialog(const std::shared_ptr<CNpc>& pNpc, const CNpcPair& rowRef, int32_t nType) {
    if (!pNpc) return;
    const CNpcPair* row = &rowRef;
    const CMainRole* role = GameMain::MainRole();
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    const int32_t nPoint = PointIndexOf(*pNpc);
    switch (nType) {
        case CNpcTable::eNPCType_JiTan:
            // With the altar feature closed the point is settled at once through the plot manager
            // and no panel opens.
            if (role && role->IsOpenAltar()) {
                if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->ShowInfo(row->m_nID, pNpc);
            } else {
                plots.DoneQiYu(pNpc->m_nPointIndex);
            }
            return;
        case CNpcTable::eNPCType_Ask:
        case CNpcTable::eNPCType_Box:
            if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->ShowInfo(row->m_nID, pNpc);
            return;
        case CNpcTable::eNPCType_QiYu:
        case CNpcTable::eNPCType_ZhaoShi: {
            // A missing role is treated like a closed adventure feature, and the point is settled
            // without showing the plot.
            if (!role || !role->IsOpenAdventure()) {
                plots.DoneQiYu(pNpc->m_nPointIndex);
                return;
            }
            // Reset before the task is tested, so the quest of an earlier plot does not linger
            // when this one cannot be shown.
            m_nTmpTaskID = 0;
            if (row->m_nDefineTaskID < 0) return;
            const bool bQiYu = nType == CNpcTable::eNPCType_QiYu;
            plots.ShowQiYuMapPlot(nPoint, row->m_nDefineTaskID, bQiYu, pNpc->GetUId());
            return;
        }
        case CNpcTable::eNPCType_JuQing: {
            m_nTmpTaskID = 0;
            // The plot goes on with the quest it belongs to: its counter
            // says how many of the bound tasks are behind the player.
            const int32_t nProgress = GameQuestMgr::GetInstance().GetQuestCount(row->m_nTaskID, eQT_quest);
            int32_t nTask = row->m_nDefineTaskID;
            // The first bound entry at or after the progress; a progress
            // below 0 skips nothing.
            const std::size_t nAt = static_cast<std::size_t>(std::max(nProgress, 0));
            // With bound tasks 11, 12 and 13, a progress of 0 picks 11 and 2 picks 13; from 3 on
            // the list is used up and m_nDefineTaskID stays.
            if (nAt < row->m_lstBindTaskID.size()) {
                const int32_t nBound = row->m_lstBindTaskID[nAt];
                // An entry of -1 binds nothing at this step, so the row's own task is played and
                // m_nTmpTaskID remains 0.
                if (nBound != -1) {
                    m_nTmpTaskID = row->m_nTaskID;
                    nTask = nBound;
                }
            }
            if (nTask < 0) return;
            plots.ShowMapPlot(nPoint, nTask);
            return;
        }
        case CNpcTable::eNPCType_DuBo:
            m_nTmpTaskID = 0;
            // Only the first bound task is used; an empty list or a negative entry shows nothing.
            if (row->m_lstBindTaskID.empty() || row->m_lstBindTaskID.front() < 0) return;
            plots.ShowDuBoMapPlot(nPoint, row->m_lstBindTaskID.front(), pNpc->GetUId());
            return;
        default: return;
    }
}

void GameNpcMgr::CheckNpcDialogByID(int32_t nNpcID) {
    const CNpcPair* row = NpcRow(nNpcID);
    if (!row) return;
    const auto type = CNpcTable::GetNPCType(NullableText(row->m_strNPCType));
    // There is no live NPC on this path, so the panel gets null for it. The other NPC types are
    // ignored.
    if (type == CNpcTable::eNPCType_Box || type == CNpcTable::eNPCType_Ask)
        if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->ShowInfo(row->m_nID, nullptr);
}

bool GameNpcMgr::GetMapLevelNeedMoney(int32_t& nNeed) const {
    // The return value names the currency: true for silver, false for money. False with a need of
    // 0 also comes back when no cost row is found, so callers then see a price of nothing.
    nNeed = 0;
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    const int32_t nToday = GameTaskCountMgr::GetInstance().GetTaskCount(kResetTaskAdventureRefSliver);
    // The row is chosen by how often the player has refreshed today, so the price can change with
    // each refresh.
    const CRefreshConsumePair* row = table ? table->GetRefreshConsumePairEx(nToday) : nullptr;
    if (!row) return false;
    // A VIP count without an entry pays the full price.
    const float* pVip = CommonXML::Instance().m_dicVipCount.Find(VPRcLogic::ByVPCount());
    const float fMul = pVip ? *pVip : 1.0f;
    if (row->m_nAdventureSliver > 0) {
        // The fraction is cut off: 0.5 times 25 is 12.5 and costs 12. Silver takes precedence when
        // the row has both prices.
        nNeed = static_cast<int32_t>(fMul * static_cast<float>(row->m_nAdventureSliver));
        return true;
    }
    nNeed = static_cast<int32_t>(fMul * static_cast<float>(row->m_nAdventureMoney));
    return false;
}

void GameNpcMgr::ShowShortage(int32_t nText, int32_t nMissing) {
    common_net::ShowTip(FormatComposite("{0}X{1}", {common_net::Text(nText), nMissing}));
}

bool GameNpcMgr::HasMoneyAndSliver(const CNpcOperatePair& row) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    // A need below 1 means no charge. With 100 needed and 70 held, the tip shows 30. Money is
    // tested before silver, so a player short of both sees the money tip alone.
    if (row.m_nNeedMoney >= 1 && row.m_nNeedMoney - role->GetMoney() >= 1) {
        ShowShortage(eEnumType_notmoney, row.m_nNeedMoney - role->GetMoney());
        return false;
    }
    if (row.m_nNeedSliver >= 1 && role->GetSliver() < row.m_nNeedSliver) {
        ShowShortage(eEnumType_notsliver, row.m_nNeedSliver - role->GetSliver());
        return false;
    }
    return true;
}

// Stops at the first failure, so the player gets one tip at a time: the main hero must be in the
// fight state, have a skill in slot 0 and wear a weapon. Without a main hero it fails with no tip.
bool GameNpcMgr::CheckFightReady() {
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    if (!hero) return false;
    if (hero->State() != eHS_Fight) {
        common_net::ShowTip(eEnumType_MainHeroMustFight);
        return false;
    }
    if (hero->GetSelSkill(0) <= 0) {
        common_net::ShowTip(eEnumType_NoneKongFu);
        return false;
    }
    const CCharItem* weapon = hero->GetEquip(kWeaponPart);
    // No weapon reads as id 0, which the range test below rejects together with ids above the
    // limit.
    const int32_t nWeaponID = weapon ? weapon->GetItemID() : 0;
    if (nWeaponID < 1 || nWeaponID > kMaxItemID) {
        common_net::ShowTip(eEnumType_NoneWeapon);
        return false;
    }
    return true;
}

void GameNpcMgr::CheckNpcAsk(const CNpcEventInfo& info, int32_t nNpcID, const std::shared_ptr<CNpc>& pNpc) {
    // An event type of 0 carries no operation.
    if (info.m_eType == 0) return;
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetMainHero()) return;
    const CNpcOperatePair* row = OperateRow(info.m_nID);
    if (!row) return;
    // The window may be absent, so each use below tests it; the operations that do not need the
    // panel still run without it.
    NpcAskLogic* panel = Window<NpcAskLogic>();
    switch (CNpcOperateTable::GetOperateType(NullableText(row->m_strOperateType))) {
        case CNpcOperateTable::eOperateType_Ask: {
            // A gem row takes its price from today's refresh cost instead of its own silver need.
            // The price is only shown at this point; StartMapFight compares it with what the
            // player holds.
            if (row->m_bIsGem) {
                int32_t nNeed = 0;
                const bool bSliver = GetMapLevelNeedMoney(nNeed);
                if (panel)
                    panel->ShowInfo(row, nNpcID, row->m_nDefineTaskID, nNeed, bSliver,
                                    CommonXML::Instance().IsSectPoint(row->m_nID));
                return;
            }
            // Silver alone is checked before the panel opens.
            if (row->m_nNeedSliver > 0 && role->GetSliver() < row->m_nNeedSliver) {
                ShowShortage(eEnumType_notsliver, row->m_nNeedSliver - role->GetSliver());
                return;
            }
            if (panel)
                panel->ShowInfo(row, nNpcID, row->m_nDefineTaskID, 0, false,
                                CommonXML::Instance().IsSectPoint(row->m_nID));
            return;
        }
        case CNpcOperateTable::eOperateType_Sleep:
            if (HasMoneyAndSliver(*row)) NpcAskNet::GetInstance().ReqSleep(info.m_nID);
            return;
        case CNpcOperateTable::eOperateType_FlyMap:
            if (HasMoneyAndSliver(*row)) NpcAskNet::GetInstance().ReqFlyMap(row->m_nID);
            return;
        case CNpcOperateTable::eOperateType_Close:
            if (panel) panel->Hide();
            return;
        case CNpcOperateTable::eOperateType_Search:
            if (panel) panel->StartSearch();
            return;
        case CNpcOperateTable::eOperateType_Monster:
        case CNpcOperateTable::eOperateType_Fight: {
            // Checked before the monster group is looked up, so an unready hero gets the tip and
            // no fight is queued.
            if (!CheckFightReady()) return;
            const CSceneMapPointTable* scenes = CSceneMapPointTable::Instance();
            const CSceneMapPointPair* pair = scenes ? scenes->GetSceneMapPointPair(row->m_nDiffLevel) : nullptr;
            if (!pair) return;
            // A group without a boss is queued with boss id 0 and the boss flag off.
            const bool bBoss = !pair->m_lstBossID.empty();
            const int32_t nBossID = bBoss ? pair->m_lstBossID.front() : 0;
            int32_t nMapPointID = 0;
            // Both operations share this branch, but only the fight operation ties the request to
            // the NPC's map point; the other one passes 0.
            if (CNpcOperateTable::GetOperateType(NullableText(row->m_strOperateType)) ==
                CNpcOperateTable::eOperateType_Fight) {
                const CMapPointTable* points = CMapPointTable::Instance();
                const CMapPointPair* point = points ? points->GetMapPointPairByNpcID(nNpcID) : nullptr;
                nMapPointID = point ? point->m_nID : 0;
            }
            // This adds an entry to the list of pending fights and does not start one. The
            // operation id goes in as the NPC id.
            GameLogicManager::GetInstance().SetRandMonsterID(row->m_nDiffLevel, nBossID, bBoss, false, row->m_nID,
                                                             kNpcFightType, false, nMapPointID);
            return;
        }
        // Map 0 makes StartMapFight take the map from the operation row.
        case CNpcOperateTable::eOperateType_Map: StartMapFight(row->m_nID, 0); return;
        case CNpcOperateTable::eOperateType_Slider:
        case CNpcOperateTable::eOperateType_SliderPoint:
            if (panel) panel->TrySlider(row);
            return;
        case CNpcOperateTable::eOperateType_JiTan: TryOpeAltar(row, pNpc); return;
        case CNpcOperateTable::eOperateType_Give:
            if (StoreLogic* store = Window<StoreLogic>()) store->ShowGive(nNpcID);
            return;
        case CNpcOperateTable::eOperateType_Talk: {
            const CQuestTable* quests = CQuestTable::Instance();
            // The quest may be null when its table is not loaded, and both trailing arguments are
            // left empty, so this talk has no callback, unlike ShowTalk.
            if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>())
                dialog->ShowQuestTalk(row->m_nDefineTaskID, quests ? quests->GetQuestPair(row->m_nQuestID) : nullptr,
                                      {}, {});
            return;
        }
        default: return;
    }
}

void GameNpcMgr::StartMapFight(int32_t nOpeID, int32_t nMapID) {
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    const CNpcOperatePair* row = OperateRow(nOpeID);
    if (!hero || !row) return;
    // A needed level below 1 switches the check off.
    if (row->m_nNeedLevel >= 1 && hero->GetLevel() < row->m_nNeedLevel) {
        common_net::ShowTip(FormatComposite(common_net::Text(eEnumType_OperateType_Map_Level), {row->m_nNeedLevel}));
        return;
    }
    if (row->m_bIsGem) {
        int32_t nNeed = 0;
        const bool bSliver = GetMapLevelNeedMoney(nNeed);
        // The holding compared is in the currency the price was given in. With 50 needed and 30
        // held, the tip ends in 20 and no request goes out.
        const int32_t nHeld = bSliver ? role->GetSliver() : role->GetMoney();
        if (nHeld < nNeed) {
            // This tip has no separator between the text and the amount.
            common_net::ShowTip(common_net::Text(bSliver ? eEnumType_notsliver : eEnumType_notmoney) +
                                IntToString(nNeed - nHeld));
            return;
        }
    }
    // A map given by the caller wins over the row's own: 7 stays 7, while 0 falls back to
    // m_nMapID. If that is below 1 too, nothing is sent.
    const int32_t nMap = nMapID >= 1 ? nMapID : row->m_nMapID;
    if (nMap < 1) return;
    HeroBattleNet::GetInstance().ReqEnterEctypeMap(nOpeID, nMap);
}

void GameNpcMgr::TryOpeAltar(const CNpcOperatePair* pRow, const std::shared_ptr<CNpc>& pNpc) {
    if (!pRow) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    for (const auto& need : pRow->m_dicRemoveItem) {
        // The item id is the low 16 bits of the key, so 0x20007 asks for item 7. The first item
        // that falls short ends the check with the row's own warning. Items are counted here and
        // not taken.
        if (role->GetItemCount(need.Key & 0xFFFF) < need.Value) {
            common_net::ShowTip(pRow->m_strNeedWarning);
            return;
        }
    }
    ClickAltar(pNpc);
}

void GameNpcMgr::ClickAltar(const std::shared_ptr<CNpc>& pNpc) {
    if (!pNpc) return;
    // The altar is not removed locally; this only asks the server to delete its element.
    LogicCommonNet::Instance().ReqDelElement(pNpc->GetUId(), pNpc->m_nPointIndex, false, true);
}

void GameNpcMgr::ShowTalk(int32_t nTaskID, const CQuestPair* pQuest) {
    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>())
        dialog->ShowQuestTalk(nTaskID, pQuest, {}, [](const CTaskPair* pTask, const CQuestPair* pQuestRow) {
            // The callback captures nothing and fetches the plot manager when it runs, so it does
            // not depend on this object while the dialog is open.
            MapPlotMgr::GetInstance().CallTaskOverEx(pTask, pQuestRow);
        });
}

// ---- transporters and the task server ------------------------------------------------------

void GameNpcMgr::TransportCallBack(bool bPressedOk) {
    if (!bPressedOk) return;
    CMainRole* role = GameMain::MainRole();
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
    if (!role) return;
    // The next map must be set and also have a row of its own. A missing table leaves the row null
    // and ends the test before maps is used.
    if (!row || row->m_nNextMap <= 0 || !maps->GetWorldMapCfgPair(row->m_nNextMap)) {
        // No way on from here: the way home.
        LogicCommon::Instance().CheckClearAutoGenMapByte();
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->ReturnMainCtiy();
        return;
    }
    const auto info = role->GetMapInfoByID(row->m_nMapId);
    // A map the player has no record of, or has not unlocked, ends the travel without a message.
    if (!info || !info->UnLock()) return;
    // A fate map must be fully explored before it lets the player on; the 100 is put into the
    // message text.
    if (row->IsFateMap() && !info->m_bDoneFullExplore) {
        MessageBoxLogic::Show(common_net::Text(eEnumType_WarmAlarm),
                              FormatComposite(common_net::Text(eEnumType_ExploreSmall), {100}));
        return;
    }
    // A fate map flies to the stored enter point if there is one. Without it, and on other maps,
    // the way leads to the next map of the row.
    if (row->IsFateMap() && m_pFateEnterPointID > 0) LogicCommonNet::Instance().ReqFlyToFateMap(m_pFateEnterPointID);
    else LogicCommonNet::Instance().ReqFlyToMap(row->m_nNextMap, true);
}

void GameNpcMgr::TransportQiYuCallBack(bool bPressedOk) {
    if (!bPressedOk) return;
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->ChangeMap(false);
    // Cleared after the map change was asked for, and also when the result window is absent. A
    // declined prompt keeps the adventure.
    GameLogicManager::GetInstance().m_nCurRandAdventureID = 0;
}

void GameNpcMgr::UpdateMapPointNpcShow(const DictionaryView<int32_t, bool>& dicShow) {
    const eGameState eState = GameMain::GetInstance().GetGameState();
    // Outside the world states the changes are dropped, not stored for later.
    if (!IsWorldState(eState)) return;
    if (dicShow.Count() == 0) return;
    for (const auto& entry : dicShow) {
        if (entry.Key == 0) continue;
        // The point id doubles as the NPC's unique id here. An NPC that is already present is
        // never created a second time.
        if (const auto npc = Get(static_cast<uint64_t>(entry.Key))) {
            // Only marked, not erased here, so the registry can still be walked by whoever is in
            // the middle of a pass.
            if (!entry.Value) npc->beKilled = true;
            continue;
        }
        if (!entry.Value) continue;
        const CMainRole* role = GameMain::MainRole();
        if (role && role->GetEnterBuildID() > 0) {
            const CMapPointTable* points = CMapPointTable::Instance();
            const CMapPointPair* point = points ? points->GetMapPointPair(entry.Key) : nullptr;
            // Inside a building only the points that belong to it appear: with build 5 entered, a
            // point whose m_nFlyMapID is 6 is skipped. An unknown point is skipped too.
            if (!point || point->m_nFlyMapID != role->GetEnterBuildID()) continue;
        }
        std::shared_ptr<SceneItemPoint> made;
        // The element that comes back is not used, so no save request follows, unlike the creation
        // of fixed creatures when a place is loaded.
        TableCommon::Instance().CreateBiology(entry.Key, GameLogicManager::GetInstance().CurMapID(), 0, made, false,
                                              true);
    }
}

// Emits the singleton's members for this manager in this unit.
template class StaticInstance<GameNpcMgr>;

}  // namespace tolvane
