/*
 * Drives a creature between actions: standing, choosing its next move, following a target, being
 * blown away, passing between fight actions and dancing. Checks repeat until a state writes
 * another one into m_aimStateID; Idle, Follow and the fight pass lead to Auto, which leaves the
 * choice to the creature's own AI. Several states keep a flag with the result of starting an
 * animation, so that later checks know whether to try again or move on.
 */
#include "creatures/RestStates.h"

#include <string>

#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "scene/SceneManager.h"

namespace tolvane {

// ---- Idle ---------------------------------------------------------------------------------------

IdleState::IdleState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Idle;
    nulltoIdle =
        FullBodyAction(GlobleConfig::s_strStand, 0.2f, WrapMode::Once, CreatureHook(obj, &CBiology::BattleSync));
}

void IdleState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    // Repeated until the creature reports that the action was taken. Without this flag the test
    // below would find no stand clip playing and leave for Auto before it had begun.
    if (!bSync) bSync = obj->SyncIdleAction(nulltoIdle);
    if (bSync && !obj->IsPlaying(std::string(GlobleConfig::s_strStand))) m_aimStateID = StateID_Auto;
}

// ---- Auto ---------------------------------------------------------------------------------------

void AutoState::StartState(float /*fTime*/, StateID FromId) { fromId = FromId; }

void AutoState::StartCommand(float /*fTime*/, StateID FromId) { fromId = FromId; }

void AutoState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    // The AI receives the state the creature came from, as stored on entry, in every check.
    if (const auto obj = Obj()) obj->AutoExecuteAI(fromId, fTime, fDTime);
}

// ---- Follow -------------------------------------------------------------------------------------

FollowState::FollowState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Follow;
    tostand = FullBodyAction(GlobleConfig::s_strStand, 0.2f, WrapMode::Loop);
    tostand.crosstime_callback = 1.0f;
}

void FollowState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    if (obj->GetTarget()) {
        // The stand action is requested until it is accepted once, while the following itself goes
        // on in every check.
        if (!bSync) bSync = obj->SyncStandAction(tostand);
        obj->DoFollow(fDTime);
    } else {
        m_aimStateID = StateID_Auto;
    }
}

bool FollowState::PermitCommand(float /*fTime*/, StateID /*ToId*/) {
    // Requests the stand pose again even if it was accepted before. The result is stored, so a
    // failed request is retried by the next check if Follow stays.
    if (const auto obj = Obj()) bSync = obj->SyncStandAction(tostand);
    return true;
}

// ---- Blow ---------------------------------------------------------------------------------------

void BlowState::StartState(float fTime, StateID /*FromId*/) { StartTime = fTime; }

void BlowState::StartCommand(float fTime, StateID /*FromId*/) { StartTime = fTime; }

bool BlowState::PermitState(float fTime, StateID /*ToId*/) {
    const auto obj = Obj();
    // A creature that is gone counts as having no blow time, so it cannot hold the state back.
    const float fBlowTime = obj ? obj->BlowTime() : 0.0f;
    // The aim is Die from the start, so this refusal is what makes the creature wait. Blown at
    // 10.0 with a blow time of 0.5, it is still refused at 10.5 and passes at 10.6.
    if (fTime - StartTime <= fBlowTime) return false;
    if (obj) obj->SimualtionSleep();
    return true;
}

// ---- BattleIng ----------------------------------------------------------------------------------

BattleIngState::BattleIngState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_BattleIng;
}

void BattleIngState::StartState(float /*fTime*/, StateID /*FromId*/) { EnterBattle(); }

void BattleIngState::StartCommand(float /*fTime*/, StateID /*FromId*/) { EnterBattle(); }

void BattleIngState::EnterBattle() {
    const auto obj = Obj();
    // Takes up the fight with the current target again, provided the creature reports a valid
    // attack.
    if (obj && obj->IsValidAttack()) obj->DoBattle(obj->GetTarget());
}

void BattleIngState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    // The pass registers no events of its own, so it lasts one step.
    if (!obj || !obj->m_SkillCastInfo || TimeEventCount() == 0) m_aimStateID = StateID_Auto;
}

// ---- Dance --------------------------------------------------------------------------------------

DanceState::DanceState(const std::shared_ptr<CBiology>& obj) : ObjectState(obj) {
    m_aimStateID = StateID_Dance;
    toDance =
        FullBodyAction(GlobleConfig::s_strDance, 0.2f, WrapMode::PingPong, CreatureHook(obj, &CBiology::BattleSync));
}

void DanceState::Enter(StateID from) {
    fromId = from;
    // Coming from a fight pass skips the level and scene checks as well as ShowDance; bDance keeps
    // its value.
    if (from == StateID_BattleIng) return;
    const auto obj = Obj();
    if (!obj) return;
    const SceneManager& scenes = SceneManager::GetInstance();
    const auto scene = scenes.GetMapData(scenes.GetCurSceneID());
    // Level 9 is turned away to Auto and level 10 may dance. A scene must have type 0, but missing
    // scene data does not forbid the dance.
    if (obj->GetLevel() < kLeastDanceLevel || (scene && scene->uType != 0)) {
        m_aimStateID = StateID_Auto;
    } else {
        bDance = obj->ShowDance(true);
    }
}

void DanceState::InitCommand() {
    if (const auto obj = Obj()) bDance = obj->ShowDance(true);
}

void DanceState::CheckState(float fTime, float fDTime) {
    ObjectState::CheckState(fTime, fDTime);
    const auto obj = Obj();
    if (!obj) return;
    if (bDance) {
        obj->SyncDanceAction(toDance);
    } else {
        // ShowDance returned false, so the creature goes back to the state it came from.
        m_aimStateID = fromId;
    }
}

bool DanceState::Leave(StateID to) {
    // A second dance order is refused before ShowDance(false), so it does not interrupt the dance
    // under way.
    if (to == StateID_Dance) return false;
    if (const auto obj = Obj()) obj->ShowDance(false);
    return true;
}

void DanceState::Destroy() {
    // Stops the dance when the state is destroyed without Leave having been asked.
    if (const auto obj = Obj()) obj->ShowDance(false);
}

}  // namespace tolvane
