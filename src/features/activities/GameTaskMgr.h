#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

struct S_TaskInfo;
class CTaskInfo;

// The task pool's door for the other features: completing a task row. The
// server keeps the tasks; the client holds no task state of its own.
class GameTaskMgr : public Singleton, public StaticInstance<GameTaskMgr> {
public:
    // With a main role, asks the server to complete the task row.
    void DoneTask(int32_t nIndex);

    // The server's task slots carry nothing the client keeps.
    void ResetAll() {}
    void SetServerTaskByIndex(const S_TaskInfo& taskinfo, int32_t nIndex) {
        (void)taskinfo;
        (void)nIndex;
    }
    bool NeedTarget(const CTaskInfo* pInfo) const {
        (void)pInfo;
        return false;
    }

private:
    friend class StaticInstance<GameTaskMgr>;
    GameTaskMgr() : Singleton(true) {}
};

extern template class StaticInstance<GameTaskMgr>;

}  // namespace tolvane
