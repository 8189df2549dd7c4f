// The world-map travel requests and their answers (1216, 1217, 1331, 1576,
// 2334).

#include "features/exploration/WorldMapNet.h"

#include <memory>
#include <string>

#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "messages/TravelRequests.h"
#include "messages/WorldMapMessages.h"
#include "net/JasonMsgProcess.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using common_net::Create;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;
using common_net::Text;

namespace {

// Null when the table is not there or has no such row, so callers make a single test before using
// the row.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

// Works like MapRow: a missing table and a missing station look the same to the caller.
const CStationPair* StationRow(int32_t nStationID) {
    const CStationTable* stations = CStationTable::Instance();
    return stations ? stations->GetStationPair(nStationID) : nullptr;
}

// String 12 ("missing") followed by the item's name; empty for no item.
std::string MissingItemTip(int32_t nItemID) {
    // Ids below 1 and ids without an item row both give an empty string, which the answer handlers
    // pass on to ShowTip as it is.
    if (nItemID < 1) return {};
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* item = items ? items->GetItemPair(nItemID) : nullptr;
    if (!item) return {};
    return FormatComposite("{0}{1}", {Text(eEnumType_Missing), item->GetItemName()});
}

// A travel the server refused: no map will load, so nothing else would
// clear the flying mark and the role's position would stop being
// synchronised.
void EndRefusedTravel() {
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(false);
}

void MarkFlying() {
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
}

}  // namespace

void WorldMapNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("WorldMapNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

void WorldMapNet::ReqFlyStation(int32_t nSrcStationID, int32_t nDstStationID) {
    // The lock is tested first but taken only once the message exists. Taken earlier, a failed
    // creation would leave it held with no answer on its way to release it.
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqFlyToMapEx>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    // The mark comes after the creation test for the same reason as the lock: only an answer to a
    // sent request would clear it again.
    MarkFlying();
    msg->bStation = true;
    msg->nCurStationID = nSrcStationID;
    msg->nDstStationID = nDstStationID;
    Send(msg);
}

void WorldMapNet::ReqBindRelive(int32_t nStationID, int32_t nID) {
    // Shares the lock with station flights, so neither of the two can start while the other waits
    // for its answer. Binding moves nobody, hence no flying mark.
    if (LogicCommonNet::IsLock()) return;
    auto msg = Create<Msg_C_S_ReqBindRelive>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    msg->nStationID = nStationID;
    msg->nID = nID;
    Send(msg);
}

void WorldMapNet::ReqFlyToPeachMap(int32_t nMapID) {
    auto msg = Create<Msg_C_S_ReqFlyToPeachMap>();
    if (!msg) return;
    MarkFlying();
    // Both requests that work without the lock clear the boss scene point before they are sent; a
    // station flight leaves it alone.
    GameLogicManager::GetInstance().ClearBossScenePoint();
    msg->nMapID = nMapID;
    Send(msg);
}

void WorldMapNet::ReqFlyToFateCopy() {
    auto msg = Create<Msg_C_S_ReqFlyToFateCopy>();
    if (!msg) return;
    MarkFlying();
    GameLogicManager::GetInstance().ClearBossScenePoint();
    Send(msg);
}

bool WorldMapNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // The message code picks the case and the cast then confirms the class. A message whose code
    // and class disagree reaches no handler, and the method still returns true.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_AckFlyToMapEx::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckFlyToMapEx*>(msg)) OnMsgAckFlyStation(*ack);
            break;
        case Msg_S_C_AckBindRelive::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckBindRelive*>(msg)) OnMsgAckBindRelive(*ack);
            break;
        case Msg_S_C_Ack_UnLock::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_UnLock*>(msg)) AckUnLock(*ack);
            break;
        case Msg_S_C_Ack_FlyToFateCopy::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_FlyToFateCopy*>(msg)) AckFlyToFateCopy(*ack);
            break;
        case Msg_S_C_Ack_FlyToPeachMap::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_FlyToPeachMap*>(msg)) AckFlyToPeachMap(*ack);
            break;
        default: break;
    }
    return true;
}

void WorldMapNet::OnMsgAckFlyStation(const Msg_S_C_AckFlyToMapEx& msg) {
    if (msg.nResult != 0) {
        // Code 14 gets the money tip; every other refusal shares the general data error tip.
        ShowTip(msg.nResult == 14 ? eEnumType_NoMoneyOrSilver : eEnumType_DataError_ReLogin);
        EndRefusedTravel();
    } else if (const CStationPair* station = StationRow(msg.nStationID)) {
        // The answer names only a station. Its row gives the map id and that gives the map row;
        // the land changes only when both rows exist.
        if (const CWorldMapCfgPair* map = MapRow(station->m_nMapID)) {
            CMainRole* role = GameMain::MainRole();
            // The agent is switched off before the land changes, so that it no longer steers the
            // role across the map being left.
            if (platform::NavMeshAgent* agent = role ? role->GetNav() : nullptr) agent->enabled = false;
            // The scene id is asked of the manager for this map row, while the map id travels
            // separately in the same call; the two are different numbers and must not be swapped.
            const int32_t nSceneID = GameLogicManager::GetInstance().GetEnterMapSceneID(map);
            GameMain::GetInstance().ChangeLand(static_cast<uint32_t>(nSceneID), static_cast<float>(msg.nPosX),
                                               static_cast<float>(msg.nPosY), 0.0f, 0, true, true, false,
                                               station->m_nMapID, 0, 0.0f);
        }
    }
    // Gives back the lock taken by ReqFlyStation, after a refusal as well as after a granted
    // flight.
    LogicCommonNet::IsLock(false);
}

void WorldMapNet::OnMsgAckBindRelive(const Msg_S_C_AckBindRelive& msg) {
    // A refusal gets the general error tip. On success the station's name goes into the tip, so a
    // station without a row shows none.
    if (msg.nResult != 0) ShowTip(eEnumType_DataError_ReLogin);
    else if (const CStationPair* station = StationRow(msg.nStationID))
        ShowTip(FormatComposite(Text(eEnumType_SetRelive), {station->m_strName}));
    // Gives back the lock taken by ReqBindRelive, whatever the result was.
    LogicCommonNet::IsLock(false);
}

void WorldMapNet::AckUnLock(const Msg_S_C_Ack_UnLock& msg) {
    if (CMainRole* role = GameMain::MainRole()) {
        // A known map's record is changed in place and a new one is made only for a map without
        // any, so fields not assigned below keep their values.
        std::shared_ptr<CMapInfo> info = role->GetMapInfoByID(msg.nMapID);
        if (!info) info = std::make_shared<CMapInfo>();
        // Map ids of the records are 16 bits wide.
        info->m_ustMapID = static_cast<uint16_t>(msg.nMapID);
        info->m_bUnLock = msg.bUnLock;
        info->m_nDoneCount = msg.nDoneCount;
        info->m_nMaxCount = msg.nMaxCount;
        info->m_bDoneFirstFullExplore = msg.bDoneFirstFullExplore;
        info->m_bDoneFullExplore = msg.bDoneFullExplore;
        // The role is given the full id from the message while the record holds its 16-bit form;
        // the two agree for ids from 0 to 65535.
        role->UpdateMapInfo(msg.nMapID, info, true);
    }
    LogicCommonNet::IsLock(false);
    // Comes last, so that a redraw finds the new record stored and the lock free.
    NeedUpdateUI();
}

void WorldMapNet::AckFlyToFateCopy(const Msg_S_C_Ack_FlyToFateCopy& msg) {
    const CommonXML& xml = CommonXML::Instance();
    switch (msg.nResult) {
        case 0: break;
        // The item comes from the settings, since the answer carries only a result code here.
        case 4: ShowTip(MissingItemTip(xml.m_nFateCopyNeedItemID)); break;
        case 13: ShowTip(FormatComposite(Text(eEnumType_NoLvOpenJuBaoPen), {xml.m_nHeroFateOpenLv})); break;
        case 32: ShowTip(eEnumType_NoOpenFunction); break;
        default: break;
    }
    // Stands outside the switch so that codes falling to the default, which show no tip, also
    // clear the flying mark.
    if (msg.nResult != 0) EndRefusedTravel();
    LogicCommonNet::IsLock(false);
    NeedUpdateUI();
}

void WorldMapNet::AckFlyToPeachMap(const Msg_S_C_Ack_FlyToPeachMap& msg) {
    const CommonXML& xml = CommonXML::Instance();
    // Looked up once for the two tips that name the target map, codes 17 and 33. Without a row
    // those tips are left out, but the clean-up at the end still runs.
    const CWorldMapCfgPair* map = msg.nMapID > 0 ? MapRow(msg.nMapID) : nullptr;
    switch (msg.nResult) {
        case 0: break;
        case 4: ShowTip(MissingItemTip(xml.m_nPeachMapNeedItemID)); break;
        case 8: ShowTip(eEnumType_NoLevel); break;
        case 13: ShowTip(FormatComposite(Text(eEnumType_SeasonMapOpenLv), {xml.m_nSeasonMapOpenLv})); break;
        case 17:
            if (map) ShowTip(FormatComposite(Text(eEnumType_ExportMapNoUnLock), {map->m_strMapName}));
            break;
        case 20: ShowTip(eEnumType_ExpPeachMapMax); break;
        // The tip names the map that must be explored first, not the target. The path runs from
        // the target's id to its explore row, from there to the preceding map's id, and then to
        // that map's row. A gap anywhere along it shows no tip.
        case 24: {
            const CWorldMapExporeCfgTable* explore = CWorldMapExporeCfgTable::Instance();
            const CWorldMapExporeCfgPair* row =
                msg.nMapID > 0 && explore ? explore->GetWorldMapExporeCfgPair(msg.nMapID) : nullptr;
            const CWorldMapCfgPair* pre = row && row->m_nPreMapID > 0 ? MapRow(row->m_nPreMapID) : nullptr;
            if (pre) ShowTip(FormatComposite(Text(eEnumType_NoPreExporeMapPass), {pre->m_strMapName}));
            break;
        }
        case 32: ShowTip(eEnumType_NoOpenFunction); break;
        case 33:
            // The map's name comes first and the text second, the reverse of the missing-item tip,
            // whose text leads.
            if (map) ShowTip(FormatComposite("{0}{1}", {map->m_strMapName, Text(eEnumType_NoBuyCard)}));
            break;
        default: break;
    }
    // As with the fate dungeon, refusals without a tip of their own must clear the flying mark
    // too.
    if (msg.nResult != 0) EndRefusedTravel();
    LogicCommonNet::IsLock(false);
    NeedUpdateUI();
}

template class StaticInstance<WorldMapNet>;

}  // namespace tolvane
