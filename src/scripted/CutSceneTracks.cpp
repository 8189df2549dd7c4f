/*
 * Carries out what the cut-scene clips do to the game: dialog text, switches, role movement,
 * turning, formations and weather. A clip's Resolve looks up names in the cut's own hierarchy and
 * writes the results into the new behaviour copy before that copy is returned for play. One-time
 * effects happen in OnBehaviourPlay, while effects that need the bound object or several frames
 * run from a mixer's ProcessFrame, which picks its clips by type and weight. State such as
 * destinationSet, bSetRotateTo and newStart carries over between frames and keeps one-time steps
 * from repeating.
 */
#include "scripted/CutSceneTracks.h"

#include "battle/DoneBattleLogic.h"
#include "core/DebugCustom.h"
#include "core/MathEx.h"
#include "creatures/CBiology.h"
#include "environment/WeatherInstance.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "scene/DynamicEntity.h"
#include "scripted/SurroundMainRole.h"
#include "tables/CRequirementTable.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The object of that name in the cut (the director's hierarchy); none when
// the cut has none.
std::shared_ptr<platform::GameObject> CutObject(platform::GameObject& owner, const std::string& strName) {
    // An empty name means no reference, and must not match an object that has no name itself.
    if (strName.empty()) return nullptr;
    std::shared_ptr<platform::GameObject> found;
    owner.ForEachInHierarchy([&](platform::GameObject& object) {
        // The callback cannot stop the walk, so the test of found keeps the first match when
        // several objects share the name.
        if (!found && object.name == strName) found = object.shared_from_this();
    });
    return found;
}

// The position is read once, when the clip is resolved, so later moves of the object are not
// followed. A name that is not found gives a default vector without a warning.
platform::Vector3 PositionOf(platform::GameObject& owner, const std::string& strName) {
    const auto object = CutObject(owner, strName);
    return object ? object->transform().position : platform::Vector3{};
}

std::shared_ptr<platform::GameObject> RoleObject(const CMainRole& role) {
    const DynamicEntity* body = role.GetEntity();
    return body ? body->GetObject() : nullptr;
}

platform::Vector3 RoleForward(const CMainRole& role) {
    const auto object = RoleObject(role);
    // Without a body object, the role's own rotation applied to the z axis gives the direction.
    return object ? object->transform().forward() : role.GetRotate() * platform::Vector3{0.0f, 0.0f, 1.0f};
}

}  // namespace

// ---- Dialog ----

void DialogcontrolClip::Resolve(DialogControlBehaviour& copy, platform::PlayableDirector& director,
                                platform::GameObject& owner) {
    (void)director;
    copy.BackgroundUI = CutObject(owner, BackgroundUI);
    copy.Label = CutObject(owner, Label);
}

void DialogControlBehaviour::OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    const auto label = Label.lock();
    platform::UILabel* widget = label ? label->GetComponent<platform::UILabel>() : nullptr;
    // Without a label widget the background stays untouched too, so no empty dialog box appears.
    if (!widget) return;
    if (const auto background = BackgroundUI.lock()) background->SetActive(true);
    widget->text = DialogText;
}

void DialogControlBehaviour::OnBehaviourPause(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    const auto label = Label.lock();
    // The same condition as at play, so a clip that could not show its background does not hide it
    // either. The text stays in the label.
    if (!label || !label->GetComponent<platform::UILabel>()) return;
    if (const auto background = BackgroundUI.lock()) background->SetActive(false);
}

// ---- GameConfig ----

void GameConfigTrackBehaviour::OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // In each pair, Enable says whether the clip touches the setting and TRUE gives the value.
    // With Enable false the setting stays as it was, and nothing here restores it when the clip
    // ends.
    if (RoleCanMove.Enable) role->CanMove = RoleCanMove.TRUE;
    // The Close pairs are inverted: TRUE set hides the object, while Enable with TRUE unset shows
    // it again.
    if (CloseRoleShadow.Enable)
        if (const auto object = RoleObject(*role))
            if (platform::Transform* shadow = object->transform().Find("Root_node"))
                shadow->gameObject().SetActive(!CloseRoleShadow.TRUE);
    if (CloseGameMainUI.Enable)
        if (const auto& ui = GameData::GetInstance().GetGameMainUI()) ui->SetActive(!CloseGameMainUI.TRUE);
    // This pair and the next are triggers rather than settings: both flags must be set, and TRUE
    // unset does nothing.
    if (ReqTask.Enable && ReqTask.TRUE)
        GameQuestMgr::GetInstance().CheckRequire(eRequirement_TypeScope::eType_Area, 0, 1);
    if (OpenDoneBattle.Enable && OpenDoneBattle.TRUE)
        if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->OnDoneBattle();
}

// ---- MainRoleMove ----

void MainRoleMoveClip::Resolve(MainRoleMoveBehaviour& copy, platform::PlayableDirector& director,
                               platform::GameObject& owner) {
    (void)director;
    copy.MoveTo = PositionOf(owner, MoveTo);
}

void MainRoleMoveBehaviour::OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    // Only x and z of the resolved position are used; its height is ignored.
    if (CMainRole* role = GameMain::MainRole()) role->MoveToPos(MoveTo.x, MoveTo.z, eCM_auto, -1, {}, false);
}

// ---- MoveToRole ----

void MoveToRoleMixerBehaviour::ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                                            const std::vector<platform::MixerInput>& inputs,
                                            platform::GameObject* bound) {
    (void)director, (void)info;
    platform::NavMeshAgent* agent = bound ? bound->GetComponent<platform::NavMeshAgent>() : nullptr;
    if (!agent) return;
    for (const platform::MixerInput& input : inputs) {
        auto* clip = dynamic_cast<MoveToRoleBehaviour*>(input.behaviour);
        // The weight must exceed 0.5, so in an even 0.5 to 0.5 blend neither clip gives an order.
        // While the agent is off the mesh, destinationSet stays false and the clip tries again
        // next frame.
        if (!clip || input.weight <= 0.5f || clip->destinationSet || !agent->isOnNavMesh) continue;
        if (const CMainRole* role = GameMain::MainRole()) {
            // The sign picks the side: with Distance 5, eFront aims 5 units ahead of the role and
            // eBack 5 units behind it.
            const float fSide = clip->MoveType == MoveToRoleBehaviour::eFront ? 1.0f : -1.0f;
            agent->SetDestination(role->GetPos() + RoleForward(*role) * (fSide * clip->Distance));
        }
        // Each copy gets one attempt, with or without a main role, so the destination does not
        // follow a role that walks on.
        clip->destinationSet = true;
    }
}

// ---- RotateControl ----

void RotateControlClip::Resolve(RotateControlBehaviour& copy, platform::PlayableDirector& director,
                                platform::GameObject& owner) {
    (void)director;
    copy.FaceToTarget = PositionOf(owner, FaceToTarget);
}

void RotateControlBehaviour::OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    const CMainRole* role = GameMain::MainRole();
    // Only the main role's direction is fixed at the start; a bound object gets its direction in
    // Turn, where that object is known.
    if (!IsMainRole || !role) return;
    if (RotateSpeed <= 0.0f) DebugCustom::LogError("RotateSpeed 没设置");
    const platform::Vector3 from = role->GetPos();
    // The target comes first and the position looked from second; Turn keeps the same order.
    rotateTo = MathEx::CalDirection(FaceToTarget.x, FaceToTarget.z, from.x, from.z);
    m_fRotAngleSpeed = 0.0f;
    bSetRotateTo = true;
}

void RotateControlBehaviour::Turn(platform::GameObject* bound, float fDt) {
    CMainRole* role = GameMain::MainRole();
    // IsMainRole takes priority: when it is set, the bound object and FaceToMainRole are not
    // looked at.
    if (IsMainRole) {
        if (!role) return;
        // The rotation is stepped in a local and handed back through SetRot, whereas a bound
        // object's transform is stepped in place below.
        platform::Quaternion current = role->GetRotate();
        SurroundMainRole::TurnStep(current, rotateTo, m_fRotAngleSpeed, fDt, RotateSpeed);
        role->SetRot(current);
        return;
    }
    if (!FaceToMainRole || !bound) return;
    // The direction to the role is taken on the first step that finds one and then kept, so the
    // object does not track a moving role.
    if (!bSetRotateTo && role) {
        const platform::Vector3 from = bound->transform().position;
        const platform::Vector3 to = role->GetPos();
        rotateTo = MathEx::CalDirection(to.x, to.z, from.x, from.z);
        m_fRotAngleSpeed = 0.0f;
        bSetRotateTo = true;
    }
    SurroundMainRole::TurnStep(bound->transform().rotation, rotateTo, m_fRotAngleSpeed, fDt, RotateSpeed);
}

void RotateControlMixerBehaviour::ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                                               const std::vector<platform::MixerInput>& inputs,
                                               platform::GameObject* bound) {
    (void)director;
    // Any weight above zero counts here, unlike the 0.5 limit of the other mixers, so two blending
    // clips each take a turning step in the same frame.
    for (const platform::MixerInput& input : inputs)
        if (auto* clip = dynamic_cast<RotateControlBehaviour*>(input.behaviour); clip && input.weight > 0.0f)
            clip->Turn(bound, info.deltaTime);
}

// ---- SurroundMainRole ----

void SurroundMainRoleMixerBehaviour::ProcessFrame(platform::PlayableDirector& director, const platform::FrameData& info,
                                                  const std::vector<platform::MixerInput>& inputs,
                                                  platform::GameObject* bound) {
    (void)director, (void)info;
    SurroundMainRole* formation = bound ? bound->GetComponent<SurroundMainRole>() : nullptr;
    if (!formation) return;
    // The mixer's OnBehaviourPlay has no bound object, so it only raises newStart; the first frame
    // with a formation then clears bMoved, which lets the formation be sent out again.
    if (newStart) {
        formation->bMoved = false;
        newStart = false;
    }
    const CMainRole* role = GameMain::MainRole();
    const auto object = role ? RoleObject(*role) : nullptr;
    for (const platform::MixerInput& input : inputs) {
        const auto* clip = dynamic_cast<const SurroundMainRoleBehaviour*>(input.behaviour);
        // bMoved is read again for each input, so once the formation reports a move, the remaining
        // clips are skipped.
        if (!clip || input.weight <= 0.5f || !object || formation->bMoved) continue;
        formation->Surround(object->transform(), clip->DistanceToRole, clip->Angel, clip->RotateSpeed, clip->Circle);
    }
}

// ---- WeatherControl ----

void WeatherControlBehaviour::OnBehaviourPlay(platform::PlayableDirector& director, const platform::FrameData& info) {
    (void)director, (void)info;
    WeatherInstance& weather = WeatherInstance::GetInstance();
    // Each flag guards its own call, so the parts a clip leaves off keep their current weather.
    // SetTime is passed on as well, and is true whenever this call is reached.
    if (SetTime) weather.SetTime(SetTime, Time, UseLerpTime, LerpToTime, TimeLerpTime);
    if (SetRain) weather.SetRain(LerpToRainLevel, RainLerpTime);
    if (SetWind) weather.SetWind(LerpToWindLevel, WindLerpTime);
    if (SetLighting) weather.SetLighting(Lighting);
}

}  // namespace tolvane
