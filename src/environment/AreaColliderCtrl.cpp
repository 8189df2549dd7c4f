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

AreaColliderCtrl::~AreaColliderCtrl() {
    if (m_trigger) platform::Physics::RemoveCollider(m_trigger.get());
}

void AreaColliderCtrl::Start() {
    const auto* box = gameObject().GetComponent<platform::BoxColliderComponent>();
    if (!box || !box->isTrigger || m_trigger) return;
    auto trigger = std::make_shared<platform::BoxCollider>();
    trigger->box = box->bounds();
    trigger->enabled = box->enabled;
    trigger->isTrigger = true;
    trigger->name = gameObject().name;
    trigger->tag = gameObject().tag;
    trigger->layer = gameObject().layer;
    trigger->gameObject = gameObject().weak_from_this();
    // Held weakly: the area may go with its scene before the physics scene
    // lets its box go.
    const std::weak_ptr<platform::GameObject> self = gameObject().weak_from_this();
    trigger->onTriggerEnter = [self](platform::GameObject& entering) {
        if (const auto object = self.lock()) platform::BehaviourLoop::TriggerEnter(*object, entering);
    };
    trigger->onTriggerExit = [self](platform::GameObject& leaving) {
        if (const auto object = self.lock()) platform::BehaviourLoop::TriggerExit(*object, leaving);
    };
    m_trigger = trigger;
    platform::Physics::AddCollider(std::move(trigger));
}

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
