#include "features/activities/GameQuestMgr.h"

#include <array>
#include <cstddef>
#include <string>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

namespace {

OtherDataInfo* RoleOther() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

template <std::size_t N>
int32_t* CounterSlot(std::array<int32_t, N>& data, int32_t nQuestID) {
    if (nQuestID < 0 || nQuestID >= static_cast<int32_t>(N)) {
        DebugCustom::LogError("nQuestID out range,id = " + IntToString(nQuestID));
        return nullptr;
    }
    return &data[static_cast<std::size_t>(nQuestID)];
}

// The other block's slot of a quest or diamond counter; null for the other
// kinds, without a main role, or out of range.
int32_t* BlockSlot(int32_t nID, eQuestType eType) {
    if (eType != eQT_quest && eType != eQT_Diamond) return nullptr;
    OtherDataInfo* other = RoleOther();
    if (!other) return nullptr;
    return eType == eQT_quest ? CounterSlot(other->m_Data_Quest, nID) : CounterSlot(other->m_Data_Diamond, nID);
}

bool InBlock(eQuestType eType) { return eType == eQT_quest || eType == eQT_Diamond; }

}  // namespace

int32_t GameQuestMgr::GetQuestCount(int32_t nID, eQuestType eType) const {
    if (InBlock(eType)) {
        const int32_t* slot = BlockSlot(nID, eType);
        return slot ? *slot : 0;
    }
    if (nID < 0) return 0;
    const auto found = m_dicCount.find({static_cast<int32_t>(eType), nID});
    return found == m_dicCount.end() ? 0 : found->second;
}

void GameQuestMgr::SetQuestCount(int32_t nQuestID, int32_t nValue, bool bSend) {
    int32_t* slot = BlockSlot(nQuestID, eQT_quest);
    if (!slot) return;
    if (bSend) LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_Quest, nQuestID, nValue);
    else *slot = nValue;
}

void GameQuestMgr::Set(eQuestType eType, int32_t nID, int32_t nValue) {
    if (InBlock(eType)) {
        if (int32_t* slot = BlockSlot(nID, eType)) *slot = nValue;
        return;
    }
    if (nID < 0) return;
    m_dicCount[{static_cast<int32_t>(eType), nID}] = nValue;
}

}  // namespace tolvane
