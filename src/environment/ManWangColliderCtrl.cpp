/*
 * Logs a line when the main role's collider enters or leaves this object's trigger; both handlers
 * share one filter.
 */
#include "environment/ManWangColliderCtrl.h"

#include "environment/SceneTriggers.h"
#include "features/activities/GameQuestMgr.h"

namespace tolvane {

namespace {
// The instance check comes first, so nothing is logged before the quest manager exists.
bool Counts(const platform::GameObject& other) { return GameQuestMgr::HasInstance() && IsMainRoleCollider(other); }
}  // namespace

void ManWangColliderCtrl::OnTriggerEnter(platform::GameObject& other) {
    if (Counts(other)) LogTriggerLine(other, "进入蛮王洞碰撞", gameObject());
}

void ManWangColliderCtrl::OnTriggerExit(platform::GameObject& other) {
    if (Counts(other)) LogTriggerLine(other, "离开蛮王洞碰撞", gameObject());
}

}  // namespace tolvane
