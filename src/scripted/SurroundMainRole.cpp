/*
 * Gathers the navigation agents in one object's hierarchy, sends them to spots on an arc around a
 * target and turns each to face it on arrival. Start fills the weak list, Surround sorts the live
 * agents and issues destinations, and RotateTo, run from Update, takes each arrival from walking
 * to turning. Start must run before Surround, because an empty list leaves nobody to send.
 */
#include "scripted/SurroundMainRole.h"

#include <algorithm>
#include <cmath>

#include "core/MathEx.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

constexpr float kRadToDeg = 57.29578f;

platform::NavMeshAgent* AgentOf(const std::shared_ptr<platform::GameObject>& object) {
    return object ? object->GetComponent<platform::NavMeshAgent>() : nullptr;
}

}  // namespace

void SurroundMainRole::Start() {
    SurroundObj.clear();
    gameObject().ForEachInHierarchy([this](platform::GameObject& object) {
        if (object.GetComponent<platform::NavMeshAgent>()) SurroundObj.push_back(object.weak_from_this());
    });
}

void SurroundMainRole::Surround(platform::Transform& target, float fDistance, float fAngle, float fRotateSpeed,
                                bool bCircle) {
    // The full circle overrides the caller's angle with an equal share: 8 agents stand 45 degrees
    // apart. The empty check avoids dividing by zero.
    if (bCircle && !SurroundObj.empty()) fAngle = 360.0f / static_cast<float>(SurroundObj.size());
    Target = target.gameObject().weak_from_this();
    RotateSpeed = fRotateSpeed;
    bStartedSurround = true;
    // RotateTo skips agents already listed here, so entries left from an earlier order would keep
    // them from stopping and turning again.
    RotateNav.clear();
    bMoved = true;
    const platform::Vector3 vForward = target.forward();
    const platform::Vector3 vFront = target.position + vForward * fDistance;
    std::vector<std::shared_ptr<platform::GameObject>> agents;
    for (const auto& weak : SurroundObj)
        if (auto object = weak.lock()) agents.push_back(std::move(object));
    // Nearest the front point first; equal distances keep their list order.
    std::stable_sort(agents.begin(), agents.end(), [&](const auto& a, const auto& b) {
        return platform::Vector3::Distance(a->transform().position, vFront) <
               platform::Vector3::Distance(b->transform().position, vFront);
    });
    for (std::size_t i = 0; i < agents.size(); ++i) {
        // Places alternate sides, working outwards: i = 0, 1, 2, 3, 4 gives steps 0, 1, 1, 2, 2,
        // so an fAngle of 30 yields 0, -30, 30, -60 and 60 degrees.
        const float fSteps = static_cast<float>((i + 1) / 2);
        const float fSign = i % 2 == 0 ? 1.0f : -1.0f;
        const platform::Vector3 vDir =
            platform::Quaternion::AngleAxis(fSign * fSteps * fAngle, platform::Vector3::up) * vForward;
        platform::NavMeshAgent* agent = AgentOf(agents[i]);
        if (agent && agent->isOnNavMesh) agent->SetDestination(target.position + vDir * fDistance);
    }
}

bool SurroundMainRole::TurnStep(platform::Quaternion& current, const platform::Quaternion& to, float& fFraction,
                                float fDt, float fRate) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle, hence the doubling; the min keeps rounding above 1 from making
    // acos return NaN. A dot of 0.9999 gives about 1.6 degrees, which snaps to the goal.
    const float fDot = std::abs(platform::Quaternion::Dot(current, to));
    const float fAngle = 2.0f * std::acos(std::min(fDot, 1.0f)) * kRadToDeg;
    if (fDot > 0.999999f || fAngle < 2.0f) {
        current = to;
        return true;
    }
    // The growing fraction applies to what is left of the turn: at dt x rate = 0.1 the first step
    // covers 10 percent, the second 20 percent of the remainder.
    fFraction += fDt * fRate;
    current = platform::Quaternion::Slerp(current, to, std::min(fFraction, 1.0f));
    return false;
}

void SurroundMainRole::RotateTo() {
    if (!bStartedSurround) return;
    const std::shared_ptr<platform::GameObject> target = Target.lock();
    if (target)
        for (const auto& weak : SurroundObj) {
            const std::shared_ptr<platform::GameObject> object = weak.lock();
            platform::NavMeshAgent* agent = AgentOf(object);
            if (!agent || agent->pathPending) continue;
            const bool bListed = std::any_of(RotateNav.begin(), RotateNav.end(),
                                             [&](const RotatePair& pair) { return pair.RotateNav.lock() == object; });
            if (bListed) continue;
            // The stand-in agent does not move by itself: one that reaches
            // its stop distance counts as standing.
            if (agent->remainingDistance() > agent->stoppingDistance) continue;
            const platform::Vector3 from = object->transform().position;
            const platform::Vector3 to = target->transform().position;
            // The facing is computed once, on arrival, so a target that moves later is not
            // followed.
            RotateNav.push_back({object, MathEx::CalDirection(to.x, to.z, from.x, from.z), false, 0.0f});
            agent->Stop();
        }
    // This part needs no target, so turns already begun finish even after it is gone.
    const float fDt = platform::Time::GetInstance().deltaTime;
    for (RotatePair& pair : RotateNav) {
        if (pair.HasRotatedTo) continue;
        const std::shared_ptr<platform::GameObject> object = pair.RotateNav.lock();
        if (!object) continue;
        pair.HasRotatedTo = TurnStep(object->transform().rotation, pair.RotateTo, pair.RotAngleSpeed, fDt, RotateSpeed);
    }
}

}  // namespace tolvane
