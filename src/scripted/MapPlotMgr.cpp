/*
 * Carries one map plot from its dialogue to its settlement. A starting call stores the point, the
 * task and, for plots with an NPC, that NPC's id, then opens the dialogue with the end handler of
 * its kind. The handler notes the id of the last line and then either sends an element request or
 * starts a boss fight. A gambling plot gets no end handler at first: one of the two wager
 * callbacks carries it on. Requests read the stored point, and most of them the stored NPC, so
 * they must go out before Clear zeroes both.
 */
#include "scripted/MapPlotMgr.h"

#include <cstddef>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "creatures/CNpc.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "tables/CItemTable.h"
#include "tables/CNpcTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "tables/CTaskTable.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Null when the table is not there or has no row for the NPC's id, so callers test the row before
// they use it.
const CNpcPair* NpcRow(const CNpc& npc) {
    const CNpcTable* npcs = CNpcTable::Instance();
    return npcs ? npcs->GetNpcPair(npc.m_nNpcID) : nullptr;
}

}  // namespace

const CTaskPair* MapPlotMgr::LastLine(int32_t nPlotID) {
    const CTaskTable* tasks = CTaskTable::Instance();
    if (!tasks) return nullptr;
    const CTaskPair* last = nullptr;
    for (int32_t nIndex = 1; const CTaskPair* line = tasks->GetTaskPair(nPlotID, nIndex); ++nIndex) last = line;
    return last;
}

namespace {

// 0 stands for no NPC at the point, and callers pass it on in their request as it is.
uint64_t NpcAtPoint(int32_t nPointIndex) {
    const std::shared_ptr<CNpc> npc = GameNpcMgr::GetInstance().FindMapPointNpc(nPointIndex);
    return npc ? npc->GetUId() : 0;
}

struct NeedKind {
    int32_t nItemType;
    eString_EnumType eTip;
};

// The bag kind a gambling NPC asks for and the tip shown when too few are
// held; none for another need type.
const NeedKind* NeedKindOf(int32_t nNeedType) {
    // Static, so the pointer handed out stays valid after the return. The entries must keep the
    // order of the need types, since the type's distance from eNeedType_Equip is the index:
    // eNeedType_Equip itself gives 0, the equipment entry.
    static const NeedKind kKinds[] = {
        {eType_ZhuangBei, eEnumType_DuBoFailByNoEquip},
        {eType_CaiLiao, eEnumType_DuBoFailByNoMaterial},
        {eType_JiNeng, eEnumType_DuBoFailByNoSkill},
        // Every kind of the bag counts.
        {eType_Max, eEnumType_DuBoFailByNoRandom},
    };
    // Keeps the index below inside the table; a need type added past either bound needs its own
    // entry and a wider check.
    if (nNeedType < CNpcTable::eNeedType_Equip || nNeedType > CNpcTable::eNeedType_Random) return nullptr;
    return &kKinds[nNeedType - CNpcTable::eNeedType_Equip];
}

// Counts the entries of the bag's list for the kind. A role without a bag and a kind without a
// list both count as 0.
int32_t HeldOfKind(CMainRole& role, int32_t nItemType) {
    const CPack* bag = role.GetBag();
    if (!bag) return 0;
    const auto items = bag->getItemListByType(nItemType);
    return items ? static_cast<int32_t>(items->size()) : 0;
}

}  // namespace

// Looked up anew on each call and not kept, because the NPC can leave the world while its dialogue
// is open.
std::shared_ptr<CNpc> MapPlotMgr::PlotNpc() const {
    return m_uPlotNpcID != 0 ? GameNpcMgr::GetInstance().Get(m_uPlotNpcID) : nullptr;
}

// The point comes from the plot under way, so after Clear this would name point 0.
void MapPlotMgr::ReqElement(uint64_t uElement, bool bCancel) const {
    LogicCommonNet::Instance().ReqDelElement(uElement, m_nPointIndex, bCancel, true);
}

// Does nothing when the dialogue window cannot be had. A null end handler leaves the callback
// empty.
void MapPlotMgr::OpenPlot(int32_t nTaskID, void (MapPlotMgr::*end)(const CTaskPair*, const CQuestPair*), bool bDuBo,
                          bool bTrick) {
    NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>();
    if (!dialog) return;
    // The dialogue hands its end handler the plot's last line.
    CALLBackOver call;
    if (end)
        call = [end](const CTaskPair* pTask, const CQuestPair* pQuest) {
            // The manager is looked up when the dialogue ends, not captured when it opens, so a
            // callback that outlives the manager does nothing.
            if (MapPlotMgr::HasInstance()) (MapPlotMgr::GetInstance().*end)(pTask, pQuest);
        };
    dialog->ShowMapPlot(nTaskID, std::move(call), bDuBo, bTrick);
}

// Takes no NPC id: the end of this plot finds the NPC through the point instead. The fields are
// set before the dialogue opens because its end handler reads them.
void MapPlotMgr::ShowMapPlot(int32_t nPointIndex, int32_t nTaskID) {
    if (!GameMain::MainRole()) return;
    m_bIn = true;
    m_nPointIndex = nPointIndex;
    m_nID = nTaskID;
    OpenPlot(m_nID, &MapPlotMgr::CallTaskOverEx);
}

// The NPC id must be stored here, since both answers of the wager box find the NPC and its table
// row through it.
void MapPlotMgr::ShowDuBoMapPlot(int32_t nPointIndex, int32_t nTaskID, uint64_t uNpcID) {
    if (!GameMain::MainRole()) return;
    m_uPlotNpcID = uNpcID;
    m_bIn = true;
    m_nPointIndex = nPointIndex;
    m_nID = nTaskID;
    m_bDuBo = true;
    // The dialogue itself asks for the wager once its lines run out.
    OpenPlot(m_nID, nullptr, true, false);
}

void MapPlotMgr::ShowQiYuMapPlot(int32_t nPointIndex, int32_t nTaskID, bool bQiYu, uint64_t uNpcID) {
    if (!GameMain::MainRole()) return;
    m_uPlotNpcID = uNpcID;
    m_bIn = true;
    m_nPointIndex = nPointIndex;
    m_nID = nTaskID;
    // The flag picks the handler and the dialogue's trick mode together, so they cannot disagree:
    // true gives the encounter's end without the trick mode, false gives the teaching end with it.
    OpenPlot(m_nID, bQiYu ? &MapPlotMgr::CallQiYuTaskOverEx : &MapPlotMgr::CallZhaoShiTaskOverEx, false, !bQiYu);
}

// Works on the point passed in and leaves the fields of a plot under way untouched.
void MapPlotMgr::DoneQiYu(int32_t nPointIndex) {
    if (!GameMain::MainRole()) return;
    LogicCommonNet::Instance().ReqDelElement(NpcAtPoint(nPointIndex), nPointIndex, true, true);
}

// Stores the id that AddReward checks later, so an end handler has to call this before it asks for
// the reward.
bool MapPlotMgr::TakeTaskRow(const CTaskPair* pTask) {
    if (!pTask || !GameMain::MainRole()) return false;
    m_nTaskPairID = pTask->m_nID;
    return true;
}

void MapPlotMgr::CallTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest) {
    (void)pQuest;
    if (!TakeTaskRow(pTask)) return;
    // Below 1 the line names no scene map point, so the plot is settled at once. The reward
    // request goes first, because ShowOutPlot ends in Clear and that zeroes the point the request
    // needs.
    if (pTask->m_nBOSS < 1) {
        AddReward();
        ShowOutPlot();
        return;
    }
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    const CSceneMapPointPair* row = points ? points->GetSceneMapPointPair(pTask->m_nBOSS) : nullptr;
    // Without a boss the row's listed monsters still form the team (monster
    // 0 leads none); only a row that can form no team at all would start a
    // fight that never ends the plot, so that plot is settled without one.
    const bool bListedTeam = row && row->m_nMonsterCountMin >= 1 &&
                             row->m_nMonsterCountMax >= row->m_nMonsterCountMin && !row->m_lstMonsterID.empty();
    // With no boss listed, counts of 1 to 3 and one listed monster are enough for a fight, while
    // counts of 2 to 1 or an empty monster list are not.
    if (!row || (row->m_lstBossID.empty() && !bListedTeam)) {
        DebugCustom::LogWarning("MapPlotMgr: no team at scene map point " + IntToString(pTask->m_nBOSS) +
                                ", the plot ends without a fight");
        AddReward();
        ShowOutPlot();
        return;
    }
    // Clear is not called on this path: the point and task ids have to last through the fight, and
    // FightWin lowers this flag afterwards.
    m_bMapPlot = true;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.SetMapPointID(m_nPointIndex, 0, 0, -10000.0f, -10000.0f);
    const int32_t nMonster = row->m_lstBossID.empty() ? 0 : row->m_lstBossID.front();
    hub.SetRandMonsterID(pTask->m_nBOSS, nMonster, true, false, pTask->m_nID, 1, false, 0);
}

void MapPlotMgr::CallDuBoFailTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest) {
    (void)pQuest;
    if (!TakeTaskRow(pTask)) return;
    // Cancels the element while the NPC id and the point are still stored; the other order would
    // send zeros.
    ReqElement(m_uPlotNpcID, true);
    Clear();
}

void MapPlotMgr::CallQiYuTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest) {
    (void)pQuest;
    if (!TakeTaskRow(pTask)) return;
    LogicCommon::Instance().m_bIsMainCityAdventure = false;
    // The plot is not cleared here, as the answer to the request does that. Without a stored NPC
    // no request is sent.
    if (m_uPlotNpcID != 0) ReqElement(m_uPlotNpcID, false);
}

void MapPlotMgr::CallZhaoShiTaskOverEx(const CTaskPair* pTask, const CQuestPair* pQuest) {
    (void)pQuest;
    if (!TakeTaskRow(pTask)) return;
    // No hero unit of the roster can learn a trick, so the master teaches
    // nothing; his element goes as an encounter's does, so that the answer
    // ends the plot and the role walks again.
    if (m_uPlotNpcID != 0) ReqElement(m_uPlotNpcID, false);
}

void MapPlotMgr::ShowDuBoMapPlotCallBack() {
    const std::shared_ptr<CNpc> npc = PlotNpc();
    const CNpcPair* row = npc ? NpcRow(*npc) : nullptr;
    if (!row) return;
    // Opened without the gambling mode, so this dialogue ends in the failure handler and does not
    // ask for the wager again.
    OpenPlot(row->m_nDefineTaskID, &MapPlotMgr::CallDuBoFailTaskOverEx);
}

void MapPlotMgr::ShowDuBoFinishMapPlotCallBack() {
    const std::shared_ptr<CNpc> npc = PlotNpc();
    const CNpcPair* row = npc ? NpcRow(*npc) : nullptr;
    CMainRole* role = GameMain::MainRole();
    if (!row || !role) return;
    const int32_t nNeedType = CNpcTable::GetNeedType(NullableText(row->m_strNeedType));
    const NeedKind* kind = NeedKindOf(nNeedType);
    const int32_t nHeld = HeldForNeed(nNeedType);
    // With 5 needed and 3 held, the tip is given 5 - 3 = 2. An unknown need type counts as 0 held,
    // so it also lands here when the row needs 1 or more, but shows no tip.
    if (nHeld < row->m_nNeedInfo) {
        if (kind) {
            const CStringTable* strings = CStringTable::Instance();
            if (strings)
                MessageTipsLogic::ShowTips(FormatComposite(strings->GetString(kind->eTip), {row->m_nNeedInfo - nHeld}));
        }
        if (row->m_lstBindTaskID.size() >= 2) OpenPlot(row->m_lstBindTaskID[1], &MapPlotMgr::CallDuBoFailTaskOverEx);
        return;
    }
    // Reached only with enough items held, so the request goes out as a removal and not as a
    // cancellation.
    if (nHeld > 0) {
        ReqElement(npc->GetUId(), false);
        return;
    }
    // Nothing asked and nothing held: the gamble is called off as a failed
    // one, so that the element answer ends the plot.
    ReqElement(npc->GetUId(), true);
    Clear();
}

int32_t MapPlotMgr::HeldForNeed(int32_t nNeedType) {
    const NeedKind* kind = NeedKindOf(nNeedType);
    CMainRole* role = GameMain::MainRole();
    return kind && role ? HeldOfKind(*role, kind->nItemType) : 0;
}

std::string MapPlotMgr::GetDuBoNPCShowInfo() const {
    const std::shared_ptr<CNpc> npc = PlotNpc();
    const CNpcPair* row = npc ? NpcRow(*npc) : nullptr;
    return row ? row->GetNPCDuBoShow() : std::string();
}

void MapPlotMgr::AddReward(bool bWait) {
    (void)bWait;
    // Without a noted task row no request is sent.
    if (m_nTaskPairID == 0) return;
    ReqElement(NpcAtPoint(m_nPointIndex), false);
}

void MapPlotMgr::ShowOutPlot() {
    // Copied first: Clear drops the list.
    const std::vector<std::string> texts = m_lstWinString;
    for (const std::string& text : texts) MessageTipsLogic::ShowTips(text);
    Clear();
}

// Leaves m_bMapPlot and m_nTaskPairID alone; ClearAll resets those two as well.
void MapPlotMgr::Clear() {
    m_bNeedShowMapPlot = false;
    m_lstWinString.clear();
    m_uPlotNpcID = 0;
    m_nPointIndex = 0;
    m_nID = 0;
    m_bIn = false;
    m_bDuBo = false;
}

// The one instantiation that the extern template declaration in the header relies on; without it
// the program would not link.
template class StaticInstance<MapPlotMgr>;

}  // namespace tolvane
