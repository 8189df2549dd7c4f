#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "messages/ArenaMessages.h"

namespace tolvane {

class MsgBase;
struct S_WSInfo;

// The gym's request hub: one request kind with an operation code for every
// stake action, and the answer that carries the stake records back. The
// request takes the common request lock and every answer releases it.
class GymNet : public StaticInstance<GymNet> {
public:
    static GymNet& Instance() { return GetInstance(); }

    // Dropped silently while the lock is held; otherwise takes it and sends
    // the operation (335).
    void ReqWSOpe(eWSOpeType eOpe, int32_t nWSIndex, int64_t lHeroOnlyID);

    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();
    void OnMsgAckWSOpe(MsgBase& msg);

    // Slots 0 up to 4 from the list's first entries, made when missing;
    // slots past the list stay as they are.
    static void AckWS_Data(const std::vector<S_WSInfo>& lst);
    // The slot of the index, made when missing, from the list's first entry
    // when there is one; an index outside 0 to 4 changes no slot.
    static void AckWS_SetData(int32_t nWSIndex, const std::vector<S_WSInfo>& lst);
};

extern template class StaticInstance<GymNet>;

}  // namespace tolvane
