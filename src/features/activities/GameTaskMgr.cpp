/*
 * Passes a request to complete a task row to the server once a main role exists.
 */
#include "features/activities/GameTaskMgr.h"

#include "features/activities/TaskPoolNet.h"
#include "frame/GameMain.h"

namespace tolvane {

void GameTaskMgr::DoneTask(int32_t nIndex) {
    if (GameMain::MainRole()) TaskPoolNet::Instance().ReqDoneTask(nIndex);
}

template class StaticInstance<GameTaskMgr>;

}  // namespace tolvane
