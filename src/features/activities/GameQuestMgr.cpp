/*
 * Reads and writes the role's counters by mapping each kind to its array in the role's other block
 * and checking the index before the access. GetQuestCount, SetQuestCount and Set share the same
 * path: Master finds the role, ArrayOf picks the array and CounterSlot gives the slot. The server
 * setters store through Set and, for main quests and map tips, then tell the screens that depend
 * on the value. AddQuest, ChangeState and IsMaxQuest only log quest ids that are too high.
 */
#include "features/activities/GameQuestMgr.h"

#include <cstddef>
#include <span>
#include <string>
#include <tuple>

#include "battle/MainBattleLogic.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CQuestTable.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr int32_t kMainScreenGuide = 1;

// The array of a kind GetQuestCount reads and the text its range error
// starts with; an empty array for the kinds read elsewhere.
struct KindArray {
    // A view of the role's own array, not a copy, so a write through a slot changes the role's
    // data. It must not outlive the other block.
    std::span<int32_t> data;
    // Null marks a kind without an array here; GetQuestCount tests it to return 0 without logging.
    const char* strOutRange = nullptr;
};

KindArray ArrayOf(OtherDataInfo& other, eQuestType eType) {
    switch (eType) {
        case eQT_quest: return {other.m_Data_Quest, "nQuestID out range,id = "};
        case eQT_TaskPool: return {other.m_Data_TaskPool, "TaskPool nQuestID out range,id = "};
        case eQT_Achievement: return {other.m_Data_Ach, "Ach nQuestID out range,id = "};
        case eQT_Diamond: return {other.m_Data_Diamond, "Diamond nQuestID out range,id = "};
        case eQT_Fund: return {other.m_Data_Fund, "Fund nQuestID out range,id = "};
        case eQT_Shop: return {other.m_Data_Shop, "Shop nQuestID out range,id = "};
        case eQT_TournShop: return {other.m_Data_TournShop, "TournShop nQuestID out range,id = "};
        case eQT_DiamondLv: return {other.m_Data_DiamondLv, "DiamondLv nQuestID out range,id = "};
        case eQT_Arena: return {other.m_Data_Arena, "Arena nQuestID out range,id = "};
        case eQT_Active: return {other.m_Data_Active, "Active nQuestID out range,id = "};
        case eQT_MapTips: return {other.m_Data_MapTips, "MapTips nQuestID out range,id = "};
        case eQT_CDKeyReward: return {other.m_Data_CDKeyReward, "CDKeyReward nQuestID out range,id = "};
        // Kinds 1, 2 and 4 end up here, as does any value outside the enum.
        default: return {};
    }
}

// The counter's slot, or null (logged) for an index outside the array.
int32_t* CounterSlot(const KindArray& kind, int32_t nQuestID) {
    // The kind must have an array: for the others strOutRange is null and cannot start the log
    // text. GetQuestCount filters them out first, and the callers of Set pass only kinds that have
    // one.
    if (nQuestID < 0 || static_cast<std::size_t>(nQuestID) >= kind.data.size()) {
        DebugCustom::LogError(kind.strOutRange + IntToString(nQuestID));
        return nullptr;
    }
    return &kind.data[static_cast<std::size_t>(nQuestID)];
}

// Taken from the array's type at compile time, so it follows a change of the array's length and
// needs no role.
constexpr int32_t kMainQuestCount = static_cast<int32_t>(std::tuple_size_v<decltype(OtherDataInfo::m_Data_Quest)>);

// The quest operations this client does not run only report a quest id past
// the main-quest counters.
void LogPastMainQuests(int32_t nQuestID) {
    if (nQuestID >= kMainQuestCount) DebugCustom::LogError("nQuestID out range,id = " + IntToString(nQuestID));
}

void NeedMapCollider() { UIUpdate::Instance().m_bNeedMapCollider = true; }

void UpdateMapTips() {
    if (MainProbeLogic* probe = Window<MainProbeLogic>()) probe->UpdateMapTips();
}

}  // namespace

// The role is held weakly, so this manager does not keep it alive. Once it is gone, the next call
// takes the driver's current one. While the old role still lives it stays in use even if the
// driver has another, which is why ClearAll exists. The returned pointer owns nothing and is meant
// for use within the call.
CMainRole* GameQuestMgr::Master() const {
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GameMain::m_GameMainPlayer;
        m_pMaster = role;
    }
    return role.get();
}

int32_t GameQuestMgr::GetQuestCount(int32_t nQuestID, eQuestType eType) const {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (!other) return 0;
    const KindArray kind = ArrayOf(*other, eType);
    // Must come before CounterSlot, which would log and needs the text.
    if (!kind.strOutRange) return 0;
    const int32_t* slot = CounterSlot(kind, nQuestID);
    return slot ? *slot : 0;
}

void GameQuestMgr::SetQuestCount(int32_t nQuestID, int32_t sValue, bool bSend) {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (!other) return;
    // The slot is looked up even when only a request is sent, so an index out of range is logged
    // and never reaches the server.
    int32_t* slot = CounterSlot(ArrayOf(*other, eQT_quest), nQuestID);
    if (!slot) return;
    // With bSend the stored value stays as it is, and a read right after this call still gives the
    // old count until SetQuest_Server runs.
    if (bSend) LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_Quest, nQuestID, sValue);
    else *slot = sValue;
    NeedMapCollider();
}

bool GameQuestMgr::Set(eQuestType eType, int32_t nQuestID, int32_t nValue) {
    CMainRole* role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (!other) return false;
    int32_t* slot = CounterSlot(ArrayOf(*other, eType), nQuestID);
    if (!slot) return false;
    *slot = nValue;
    return true;
}

void GameQuestMgr::SetQuest_Server(int32_t nQuestID, int32_t nValue) {
    // The value is stored before anything below runs, so code called from here that reads the
    // counter finds the new one. A failed store skips all the follow-up steps.
    if (!Set(eQT_quest, nQuestID, nValue)) return;
    const CommonXML& common = CommonXML::Instance();
    // The quest ids compared here come from the common settings, not from constants. If the speed
    // and map-tip ids were equal, only the speed branch would run.
    if (nQuestID == common.m_nSpeedQuestID) {
        // The fight speed is the counter's value: a fight under way takes it.
        if (const auto battle = Window<MainBattleLogic>(); battle && battle->IsShow())
            LogicCommon::Instance().CheckTimeScale(true);
    } else if (nQuestID == common.m_nQuestMapTips) {
        UpdateMapTips();
    }
    // A cleared guide quest starts the main screen's guide, but not over an
    // open NPC chat or ask window, nor while a step is running.
    NpcChatDialogLogic* chat = Window<NpcChatDialogLogic>();
    NpcAskLogic* ask = Window<NpcAskLogic>();
    // A window that does not exist counts as closed. Only the value 0 starts the guide: -1 (done)
    // or a progress value such as 2 does not.
    if (nValue == 0 && nQuestID == common.m_nGuildQuestID && !(chat && chat->IsShow()) && !(ask && ask->IsShow()) &&
        !GuideData::GetInstance().IsGuiding())
        GuideData::GetInstance().CheckGuide(kMainScreenGuide);
    // Raised for each stored main-quest value, whatever its id, because a trigger volume may
    // depend on it.
    NeedMapCollider();
}

void GameQuestMgr::SetMapTips_Server(int32_t nQuestID, int32_t nValue) {
    // The tips are redrawn only after a successful store; without a role or with a bad index the
    // screen is left alone.
    if (Set(eQT_MapTips, nQuestID, nValue)) UpdateMapTips();
}

void GameQuestMgr::InitQuestByType() {
    if (CQuestTable* quests = CQuestTable::Instance()) quests->InitQuestByType();
}

void GameQuestMgr::AddQuest(const CQuestPair* pQuestPair, bool /*bShowTips*/) {
    // A null row is accepted and logs nothing.
    if (pQuestPair) LogPastMainQuests(pQuestPair->m_nQuestID);
}

void GameQuestMgr::ChangeState(int32_t nQuestID) { LogPastMainQuests(nQuestID); }

bool GameQuestMgr::IsMaxQuest(const CQuestPair* pQuestPair, bool /*bShowTips*/) {
    if (pQuestPair) LogPastMainQuests(pQuestPair->m_nQuestID);
    return false;
}

// Pairs with the extern template declaration in the header: the singleton's members are
// instantiated here once, and other units link to them.
template class StaticInstance<GameQuestMgr>;

}  // namespace tolvane
