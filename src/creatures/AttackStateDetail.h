#pragma once

// Small readers the attack state's source files share.

#include <memory>
#include <utility>

#include "attributes/CFightingLV2.h"
#include "battle/IBattleCreature.h"
#include "core/RecycledBlocks.h"
#include "creatures/CBiology.h"
#include "fight/AttackResult.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"

namespace tolvane::attack_detail {

inline CCharOtherData* OtherDataOf(const std::shared_ptr<CBiology>& obj) {
    if (!obj) return nullptr;
    const std::shared_ptr<CFormularData>& data = obj->GetFormularData();
    return data ? data->CharOtherData() : nullptr;
}

inline bool IsAlive(const std::shared_ptr<CBiology>& obj) { return obj && !obj->IsDied(); }

inline int64_t OnlyIDOf(const std::shared_ptr<CBiology>& obj) {
    if (!obj) return 0;
    const std::shared_ptr<CFormularData>& data = obj->GetFormularData();
    return data ? data->GetCharAttr(eCharAttr_OnlyID) : 0;
}

// The fighter the battle managers know under the creature's unique id.
std::shared_ptr<IBattleCreature> FighterOf(const std::shared_ptr<CBiology>& obj);

// Fresh skill parameters, as every hit makes them for the attacker and the
// target; their blocks are large and recycled.
inline std::shared_ptr<CSkillData> NewSkillData() {
    return std::allocate_shared<CSkillData>(RecycledBlocks<CSkillData>());
}

// A result of a hit as the cast's list holds it; the lists live for one hit
// point, so their blocks are recycled too.
inline std::shared_ptr<CAttTargetResult> SharedResult(CAttTargetResult&& result) {
    return std::allocate_shared<CAttTargetResult>(RecycledBlocks<CAttTargetResult>(), std::move(result));
}

}  // namespace tolvane::attack_detail
