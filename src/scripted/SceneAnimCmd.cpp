/*
 * Carries out the single steps of a scene animation. Run performs a step and, where a step leaves
 * something behind, Skip takes it back: a created creature, a playing animation, an effect, a talk
 * or the camera flight. Apart from the camera flight, which works on the camera object directly,
 * the steps here go through SceneAnimCmdLogic and do nothing when there is none. Effect steps
 * remember the handles they were given, as Skip needs them to find their effects again. The
 * factory at the end turns a command type into an empty command object.
 */
#include "scripted/SceneAnimCmd.h"

#include "core/DebugCustom.h"
#include "environment/GameMainCamera.h"
#include "frame/GameData.h"
#include "platform/Animation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "scripted/SceneAnimCmdLogic.h"

namespace tolvane {

namespace {

platform::Quaternion Rotation(const platform::Vector3& vEuler) { return platform::Quaternion::Euler(vEuler); }

// Widens with the sign kept: 7 stays 7, and -1 becomes 18446744073709551615, not 4294967295. Run
// and Skip must widen an id in the same way, or Skip would look for a different creature from the
// one Run made.
uint64_t Wide(int32_t nID) { return static_cast<uint64_t>(static_cast<int64_t>(nID)); }

}  // namespace

void SceneAnimCmd_MoveCamera::Run() {
    GameMainCamera* controller = GameMainCamera::getSingleton();
    if (controller) {
        controller->SetThisRoamMode(GameMainCamera::RoamMode::NormalReal);
        // Switched off for the length of the flight, so that the clip drives the camera; Skip
        // switches it on again.
        controller->enabled = false;
    }
    platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    if (!camera || !camera->hasGameObject()) return;
    platform::GameObject& object = camera->gameObject();
    // Held weakly: the command does not keep the camera object alive, and Skip can tell whether a
    // flight was started on an object that still exists.
    cameraAnimation = object.shared_from_this();
    // Reuses the component left by an earlier flight, so repeated flights do not pile up
    // animations on the camera.
    platform::Animation& animation = object.GetOrAddComponent<platform::Animation>();
    animation.enabled = true;
    // The clip has to be added before the cross-fade, which finds it by name. A fade time of 0
    // switches to it at once.
    animation.AddClip(m_strClipName, m_fClipLength);
    animation.CrossFade(m_strClipName, 0.0f);
}

void SceneAnimCmd_MoveCamera::Skip() {
    const std::shared_ptr<platform::GameObject> object = cameraAnimation.lock();
    // Also the way out when Run never reached the camera, as the weak pointer is then empty.
    if (!object) return;
    if (platform::Animation* animation = object->GetComponent<platform::Animation>()) animation->enabled = false;
    // The roam mode stays the flight's.
    if (GameMainCamera* controller = GameMainCamera::getSingleton()) controller->enabled = true;
}

void SceneAnimCmd_CreateCreature::Run() {
    SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get();
    if (!logic) return;
    if (m_showplate) logic->ShowNamePlate(Wide(m_strBaseID));
    // The creature is registered under the widened creature id, the same key that Skip passes to
    // remove it; the base id goes along as a separate argument.
    logic->CreateCreature(Wide(m_strCretureID), static_cast<uint32_t>(m_strBaseID), type, m_vDisplayPos, Rotation(q),
                          static_cast<uint32_t>(uSpeed), m_bHide);
}

void SceneAnimCmd_CreateCreature::Skip() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->DestoryCreature(Wide(m_strCretureID));
}

void SceneAnimCmd_CreatePlayer::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get())
        logic->CreatePlayerSelf(Wide(m_strCretureID), m_vDisplayPos, Rotation(q), m_bHide);
}

void SceneAnimCmd_CreatePlayer::Skip() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->DestoryCreature(Wide(m_strCretureID));
}

void SceneAnimCmd_DestoryCreature::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->DestoryCreature(Wide(m_strCretureID));
}

void SceneAnimCmd_PlayAnimation::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get())
        logic->PlayAnimation(Wide(m_strCretureID), m_strAnimationName, m_nPlayCnt, m_nEffectID);
}

// Names only the creature, not the animation, so the stop is not tied to the clip this command
// started.
void SceneAnimCmd_PlayAnimation::Skip() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->StopAnimation(Wide(m_strCretureID));
}

// A copy starts with no effect of its own.
SceneAnimCmd_CreateBindEffect::SceneAnimCmd_CreateBindEffect(const SceneAnimCmd_CreateBindEffect& other)
    : SceneAnimCmdOf(other), m_strCretureID(other.m_strCretureID), m_nEffectID(other.m_nEffectID) {}

void SceneAnimCmd_CreateBindEffect::Run() {
    SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get();
    if (!logic) return;
    // A handle of 0 means that no effect was made, so it is not kept. Each Run adds its own
    // handle, and after two successful runs Skip has two effects to destroy.
    if (const uint32_t uHandle = logic->CreateBindEffect(Wide(m_strCretureID), m_nEffectID); uHandle != 0)
        m_lstEffectHandle.push_back(uHandle);
}

void SceneAnimCmd_CreateBindEffect::Skip() {
    SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get();
    // The list is emptied before any effect is destroyed, so a second Skip finds nothing and no
    // handle is destroyed twice.
    const std::vector<uint32_t> handles = std::move(m_lstEffectHandle);
    m_lstEffectHandle.clear();
    if (!logic) return;
    for (const uint32_t uHandle : handles) logic->DestoryEffect(uHandle);
}

// The handle list is left out on purpose: with the handles copied, skipping the copy would destroy
// effects that belong to the original.
SceneAnimCmd_CreateSceneEffect::SceneAnimCmd_CreateSceneEffect(const SceneAnimCmd_CreateSceneEffect& other)
    : SceneAnimCmdOf(other), m_nEffectID(other.m_nEffectID), m_vDisplayPos(other.m_vDisplayPos) {}

void SceneAnimCmd_CreateSceneEffect::Run() {
    SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get();
    if (!logic) return;
    // Keeps handles by the same rule as the bound effect: only those other than 0, one for each
    // successful run.
    if (const uint32_t uHandle = logic->CreateSceneEffect(m_nEffectID, m_vDisplayPos); uHandle != 0)
        m_lstEffectHandle.push_back(uHandle);
}

void SceneAnimCmd_CreateSceneEffect::Skip() {
    SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get();
    // Takes the handles out first, as the bound effect's Skip does, so that skipping again is
    // harmless.
    const std::vector<uint32_t> handles = std::move(m_lstEffectHandle);
    m_lstEffectHandle.clear();
    if (!logic) return;
    for (const uint32_t uHandle : handles) logic->DestoryEffect(uHandle);
}

void SceneAnimCmd_CreatureMove::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->MoveTo(Wide(m_strCretureID), m_vDestPos);
}

void SceneAnimCmd_CreatureTalk::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->StartTalk(m_strTalkID);
}

// Ends the talk without naming it, so the talk id matters only to Run.
void SceneAnimCmd_CreatureTalk::Skip() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->EndTalk();
}

void SceneAnimCmd_SceneFadeInout::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->SceneFadeInout(m_fSpeed);
}

void SceneAnimCmd_CreateSound::Run() {
    if (SceneAnimCmdLogic* logic = SceneAnimCmdLogic::Get()) logic->CreateSound(m_strSound);
}

// The object returned has only its default values; the caller fills in the fields of the step. The
// result is never null.
std::unique_ptr<SceneAnimCmd> SceneAnimCmdFactory::GetClassType(int32_t eType) {
    switch (eType) {
        case SAC_MoveCamera: return std::make_unique<SceneAnimCmd_MoveCamera>();
        case SAC_CreateCreature: return std::make_unique<SceneAnimCmd_CreateCreature>();
        case SAC_CreateCPlayer: return std::make_unique<SceneAnimCmd_CreatePlayer>();
        case SAC_DestoryCreature: return std::make_unique<SceneAnimCmd_DestoryCreature>();
        case SAC_PlayAnimation: return std::make_unique<SceneAnimCmd_PlayAnimation>();
        case SAC_CreateBindEffect: return std::make_unique<SceneAnimCmd_CreateBindEffect>();
        // Both kinds of effect removal share one command class, so the type number cannot be told
        // back from the object's class.
        case SAC_DestoryBindEffect:
        case SAC_DestorySceneEffect: return std::make_unique<SceneAnimCmd_DestoryEffect>();
        case SAC_CreateSceneEffect: return std::make_unique<SceneAnimCmd_CreateSceneEffect>();
        case SAC_CreatureMove: return std::make_unique<SceneAnimCmd_CreatureMove>();
        case SAC_CreatureTalk: return std::make_unique<SceneAnimCmd_CreatureTalk>();
        case SAC_SceneFadeInout: return std::make_unique<SceneAnimCmd_SceneFadeInout>();
        case SAC_CreateSound: return std::make_unique<SceneAnimCmd_CreateSound>();
        // An unknown type is logged and answered with a plain base command, so callers can use the
        // result without a null check.
        default: DebugCustom::LogError("空类型"); return std::make_unique<SceneAnimCmd>();
    }
}

}  // namespace tolvane
