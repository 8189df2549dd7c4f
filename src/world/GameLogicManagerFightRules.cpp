// The logic hub's fight rules that the attack states and the battle set-up
// ask for: which listed targets a skill or an aura may reach, the extra
// targets of a passive effect, free walk points near a target, the camera
// shake of a hit, the monster side's cool-downs of a loaded formation and
// locally drawn drops.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "attributes/CCharAttr.h"
#include "attributes/CFightingLV2.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "character/TableCommon.h"
#include "core/GameSet.h"
#include "creatures/CMonster.h"
#include "environment/GameMainCamera.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "scene/SceneManager.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/TableRows.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The cool-down slots a formation member carries.
constexpr std::size_t kFightSkillSlots = 3;

// The kinds of a drop element.
enum eDropKind : int32_t {
    eDropKind_Equip = 1,
    eDropKind_Hero = 2,
    eDropKind_Suit = 3,
    eDropKind_EquipEx = 4,
    eDropKind_Money = 5,
    eDropKind_Sliver = 6,
};
// The currencies kinds 5 and 6 pay in, and the highest quality a drop rolls.
constexpr int32_t kMoneyItemID = 1;
constexpr int32_t kSliverItemID = 3;
constexpr int32_t kDropMaxQuality = 7;

// The item of the id, or a random one of the market kind for an id below 1.
const CItemPair* ItemOrRandom(int32_t nID, eMarketType eKind) {
    return nID >= 1 ? ItemRow(nID) : TableCommon::Instance().RandMarketItem(eKind, false);
}

}  // namespace

// ---- targets -----------------------------------------------------------------------------

bool GameLogicManager::IsTargetCanApplyAuras(const std::shared_ptr<CBiology>& pAttacker,
                                             const std::shared_ptr<CBiology>& pAttackTarget, const CFightAuras* aura) {
    // An aura applied without a known source or target is not refused here;
    // the aura's own holder decides.
    if (!pAttacker || !pAttackTarget || !aura) return true;
    return pAttacker->IsValidTarget(pAttackTarget, false, nullptr);
}

void GameLogicManager::CheckByIsValidTarget(BiologyList& arrary, const std::shared_ptr<CBiology>& pBiology,
                                            const CSkillPair* pItemSkill) {
    if (arrary.empty()) return;
    if (!pBiology || !pItemSkill) {
        arrary.clear();
        return;
    }
    std::erase_if(arrary, [&pBiology, pItemSkill](const std::shared_ptr<CBiology>& entry) {
        return !entry || !pBiology->IsValidTarget(entry, false, pItemSkill);
    });
}

const GameLogicManager::BiologyList* GameLogicManager::GetSkillBalanceBiology(
    const BiologyList* lstTarget, const std::shared_ptr<CBiology>& pBiology) {
    return pBiology ? lstTarget : nullptr;
}

const GameLogicManager::BiologyList* GameLogicManager::GetSkillBalanceBiology(const BiologyList* lstTarget,
                                                                              const CSkillPair* pSkillData) {
    return pSkillData ? lstTarget : nullptr;
}

void GameLogicManager::FillTargetsByPassiveEffect(int32_t nNeedNumber, bool bNext, const CFormularData* curTarget,
                                                  PassiveTargets* dicTarget) const {
    if (nNeedNumber < 1 || !m_Fight || !curTarget || !dicTarget) return;
    const CPhalanx* phalanx = m_Fight->Phalanx();
    if (!phalanx) return;
    const auto uTarget = static_cast<uint64_t>(curTarget->GetCharAttr(eCharAttr_OnlyID));
    if (!phalanx->GetMember(uTarget)) return;
    const CPhalanx::MemberList& side = phalanx->GetMembers(uTarget);
    if (side.empty()) return;
    const std::size_t nLimit = std::min(side.size(), static_cast<std::size_t>(nNeedNumber));
    const auto other = [uTarget](const CPhalanx::MemberPtr& member) {
        return member && member->OnlyID() != 0 && member->OnlyID() != uTarget;
    };
    if (bNext) {
        for (std::size_t i = 0; i < nLimit; ++i) {
            const auto key = static_cast<int32_t>(i);
            if (other(side[i]) && !dicTarget->ContainsKey(key)) dicTarget->Set(key, {side[i]->OnlyID()});
        }
        return;
    }
    std::vector<uint64_t> group;
    for (std::size_t i = 0; i < nLimit; ++i)
        if (other(side[i])) group.push_back(side[i]->OnlyID());
    if (!dicTarget->ContainsKey(0)) dicTarget->Set(0, std::move(group));
}

// ---- walk points and the camera ------------------------------------------------------------

bool GameLogicManager::FindRandomPos(platform::Vector2& pos, float fdepth) {
    pos.x += (static_cast<float>(GameSet::random.NextDouble()) + 0.5f) * fdepth;
    pos.y += (static_cast<float>(GameSet::random.NextDouble()) + 0.5f) * fdepth;
    int32_t x = 0;
    int32_t z = 0;
    SceneManager::WorldSpaceToBlock(pos, x, z);
    // The block test answers true for a blocked block: a free point is one
    // the test refuses.
    return !SceneManager::GetInstance().IsBlockInBlockSpace(x, z);
}

void GameLogicManager::ShakeCamera(float x, float y, float fcTime) {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const platform::Vector3 rolePos = role->GetPos();
    const float dx = x - rolePos.x;
    const float dz = y - rolePos.z;
    const float fDistance = std::sqrt(dx * dx + dz * dz);
    GameMainCamera::shake = fcTime;
    GameMainCamera::shakeDis = 1.0f / (1.0f + std::sqrt(fDistance));
}

// ---- the loaded formation --------------------------------------------------------------------

void GameLogicManager::ApplyPhalanx(const CFightingLV2* sLV2, const CFightingLV2* tLV2) {
    if (!sLV2 || !tLV2 || !m_Fight) return;
    const CPhalanx* phalanx = m_Fight->Phalanx();
    CTimeManger* times = m_Fight->TimeManger();
    if (!phalanx || !times) return;
    // Replayed fights keep the cool-downs the replay was recorded with.
    if (ArenaFightMgr::GetInstance().IsArenaFight() || TournData::IsTournFight() || CartData::IsCartFight()) return;
    const CMonsterTable* monsters = CMonsterTable::Instance();
    for (int32_t i = 0; i < phalanx->GetBuleCount(); ++i) {
        const auto member = phalanx->GetBuleMemberByIndex(i);
        if (!member) continue;
        const auto monster = GameMonsterMgr::GetInstance().Get(member->OnlyID());
        // Only the monster's own entry: the lookup without bOnly would hand
        // back the queue's last unit for a monster that has none.
        const auto timed = monster ? times->GetMember(member->OnlyID(), true) : nullptr;
        if (!timed) continue;
        // The monster's configured speed is its row's: every skill of it
        // waits that long.
        const CMonsterPair* row = monsters ? monsters->GetMonsterPair(monster->m_nMonsterID) : nullptr;
        if (!row) continue;
        for (std::size_t slot = 0; slot < kFightSkillSlots && slot < timed->m_lstFightSkill.size(); ++slot)
            timed->m_lstFightSkill[slot].m_fCDTime = row->m_fSpeed;
        timed->FinalCDTime();
    }
}

// ---- locally drawn drops ---------------------------------------------------------------------------

void GameLogicManager::AddItemByDropItem(const std::vector<CDropItemPair::CElement>& dicDropItem, bool bPick) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    DoneBattleLogic* result = Window<DoneBattleLogic>();
    for (const CDropItemPair::CElement& drop : dicDropItem) {
        const CItemPair* item = nullptr;
        int32_t nCount = 1;
        switch (drop.m_nType) {
            case eDropKind_Hero:
                if (result && result->m_TestFieldRewardHero <= 0 && drop.m_nItemID >= 1) {
                    result->m_TestFieldRewardHero = drop.m_nItemID;
                    result->CerateRewardHero();
                }
                continue;
            case eDropKind_Suit: item = ItemOrRandom(drop.m_nItemID, eMT_Suit); break;
            case eDropKind_Money:
                item = ItemRow(kMoneyItemID);
                nCount = drop.m_nItemID;
                break;
            case eDropKind_Sliver:
                item = ItemRow(kSliverItemID);
                nCount = drop.m_nItemID;
                break;
            case eDropKind_Equip:
            case eDropKind_EquipEx: item = ItemOrRandom(drop.m_nItemID, eMT_Equip); break;
            default: continue;
        }
        if (!item) continue;
        const CPack* bag = role->GetBag();
        if (!bag || !bag->CanAddItem()) break;
        const int64_t lOnlyID = role->AddItemByID(static_cast<uint16_t>(item->m_nID), nCount,
                                                  ePackTypeScope::eType_Pack, bPick, kDropMaxQuality);
        if (bPick) continue;
        if (item->IsEquip()) {
            if (lOnlyID > 0 && result) result->AddDropEquip(lOnlyID);
        } else if (nCount > 0 && result) {
            result->AddDropItem(item->m_nID, nCount, 1);
        }
    }
}

}  // namespace tolvane
