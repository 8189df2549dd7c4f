// The world commands the attack state asks for chain passives and camera
// shakes.

#include <cmath>

#include "environment/GameMainCamera.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "world/GameLogicManager.h"

namespace tolvane {

// Two separate commands share this code: one gathers the only IDs of phalanx members listed for
// the current target into the caller's map, the other turns a point's distance from the main role
// into GameMainCamera's static shake values. Both leave their outputs untouched when the objects
// they need are absent.
void GameLogicManager::FillTargetsByPassiveEffect(int32_t nNeedNumber, bool bNext, const CFormularData* curTarget,
                                                  std::map<int32_t, std::vector<uint64_t>>* dicTarget) const {
    if (nNeedNumber < 1 || !m_Fight || !m_Fight->Phalanx() || !curTarget || !dicTarget) return;
    const CPhalanx& phalanx = *m_Fight->Phalanx();
    const auto uCurID = static_cast<uint64_t>(curTarget->GetCharAttr(eCharAttr_OnlyID));
    if (!phalanx.GetMember(uCurID)) return;
    const CPhalanx::MemberList& members = phalanx.GetMembers(uCurID);
    if (members.empty()) return;
    const auto counts = [&](const CPhalanx::MemberPtr& member) {
        return member && member->OnlyID() != 0 && member->OnlyID() != uCurID;
    };
    // Each counted member gets its own group, keyed by list position. The limit covers positions,
    // so skipped entries use it up: with A current in A, B, C and a need of 3, key 1 holds B and
    // key 2 holds C.
    if (bNext) {
        for (int32_t i = 0; i < nNeedNumber && i < static_cast<int32_t>(members.size()); ++i) {
            const auto& member = members[static_cast<size_t>(i)];
            if (counts(member)) dicTarget->try_emplace(i, std::vector<uint64_t>{member->OnlyID()});
        }
        return;
    }
    std::vector<uint64_t> group;
    for (int32_t i = 0; i < nNeedNumber && i < static_cast<int32_t>(members.size()); ++i) {
        const auto& member = members[static_cast<size_t>(i)];
        if (counts(member)) group.push_back(member->OnlyID());
    }
    // Stored even when empty; a list already under key 0 is kept.
    dicTarget->try_emplace(0, std::move(group));
}

void GameLogicManager::ShakeCamera(float x, float y, float fcTime) {
    const auto& role = GameMain::m_GameMainPlayer;
    if (!role) return;
    const platform::Vector3 vRole = role->GetPos();
    const float dx = x - vRole.x;
    const float dz = y - vRole.z;
    // The second root damps distance: 16 units away gives 4, so shakeDis becomes 0.2.
    const float fDistance = std::sqrt(std::sqrt(dx * dx + dz * dz));
    GameMainCamera::shake = fcTime;
    GameMainCamera::shakeDis = 1.0f / (1.0f + fDistance);
}

}  // namespace tolvane
