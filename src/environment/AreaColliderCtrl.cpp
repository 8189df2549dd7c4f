#include "environment/AreaColliderCtrl.h"

#include "environment/SceneTriggers.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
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
    // Closing ends the talk too: hiding alone keeps a dialogue that still
    // shows a line.
    NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>();
    if (dialog && dialog->IsShow()) dialog->Close();
}

}  // namespace tolvane
