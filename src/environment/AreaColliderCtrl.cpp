#include "environment/AreaColliderCtrl.h"

#include "environment/SceneTriggers.h"
#include "features/activities/GameQuestMgr.h"
#include "ui/Logic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {
// Quest areas wait for the quest counters: before they exist nothing is
// logged, not even for the main role.
bool Counts(const platform::GameObject& other) { return GameQuestMgr::HasInstance() && IsMainRoleCollider(other); }
}  // namespace

void AreaColliderCtrl::OnTriggerEnter(platform::GameObject& other) {
    if (!Counts(other)) return;
    LogTriggerLine(other, "进入任务碰撞", gameObject());
}

void AreaColliderCtrl::OnTriggerExit(platform::GameObject& other) {
    if (!Counts(other)) return;
    LogTriggerLine(other, "离开任务碰撞", gameObject());
    if (IsWindowShown(eAllUIs::eUI_NpcChatDialog))
        GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_NpcChatDialog, false);
}

}  // namespace tolvane
