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
    CMainRole* role = GameMain::m_GameMainPlayer.get();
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

}  // namespace

int32_t GameQuestMgr::GetQuestCount(int32_t nQuestID, eQuestType eType) const {
    OtherDataInfo* other = RoleOther();
    if (!other) return 0;
    int32_t* slot = nullptr;
    switch (eType) {
        case eQT_quest: slot = CounterSlot(other->m_Data_Quest, nQuestID); break;
        case eQT_Diamond: slot = CounterSlot(other->m_Data_Diamond, nQuestID); break;
        default: break;
    }
    return slot ? *slot : 0;
}

void GameQuestMgr::SetQuestCount(int32_t nQuestID, int32_t nValue, bool bSend) {
    OtherDataInfo* other = RoleOther();
    if (!other) return;
    int32_t* slot = CounterSlot(other->m_Data_Quest, nQuestID);
    if (!slot) return;
    if (bSend) LogicCommonNet::Instance().ReqSetQuest(eQT_Quest, nQuestID, nValue);
    else *slot = nValue;
}

}  // namespace tolvane
