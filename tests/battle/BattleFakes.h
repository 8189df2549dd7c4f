/*
 * Gives battle tests a creature whose answers come from public fields, and a helper that also
 * enters one in the monster manager. A test writes the fields, the fight code reads them through
 * the interface's getters, and what that code sets lands in the same fields for the test to check.
 * A creature made directly is not entered in the manager; Registered does that step.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/IBattleCreature.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "tables/CMonsterTable.h"
#include "world/GameMonsterMgr.h"

namespace tolvane::test {

// A fighting creature whose fight side the tests set by hand.
class FakeCreature : public IBattleCreature {
public:
    // The three fight parts are created here because Other() dereferences one of them without a
    // check. Health starts full: hp 80 gives a maximum of 80 until a test changes m_nMaxHp.
    FakeCreature(uint64_t id, int32_t position, int32_t hp) : m_uId(id), m_nPosition(position), m_nHp(hp) {
        m_nMaxHp = hp;
        m_data.CharOtherData(std::make_unique<CCharOtherData>());
        m_data.Status(std::make_unique<CCharaFightStatus>());
        m_data.LV2(std::make_unique<CFightingLV2>());
    }

    uint64_t GetBattleID() const override { return m_uId; }
    int32_t GetPosition() const override { return m_nPosition; }
    int64_t GetHeroMonsterID() const override { return m_lHeroMonsterID; }
    int32_t GetMonsterID() const override { return m_nMonsterID; }
    const CMonsterPair* GetMonsterInfo() const override { return m_pRow.get(); }
    float GetSkillCDTime() const override { return m_fSkillCDTime; }
    void SetSkillCDTime(float f) override { m_fSkillCDTime = f; }
    int32_t GetHp() const override { return m_nHp; }
    int32_t GetMaxHp() const override { return m_nMaxHp; }
    CFormularData* GetFormularData() const override { return &m_data; }
    // Null stands for no cast in progress, even when m_cast holds entries; an empty vector is a
    // cast without results.
    const std::vector<CAttTargetResult>* GetCastResults() const override { return m_bCasting ? &m_cast : nullptr; }
    platform::Vector3 GetBattlePos() const override { return m_vPos; }
    void AddActCount() override { ++m_nActIndex; }
    int32_t GetActIndex() const override { return m_nActIndex; }
    void SetArenaStatus(bool b) override { m_bArenaStatus = b; }
    void SetAttackHP(int32_t hp) override { m_nSetAttackHP = hp; }

    CCharOtherData& Other() { return *m_data.CharOtherData(); }

    uint64_t m_uId;
    int32_t m_nPosition;
    int32_t m_nHp;
    int32_t m_nMaxHp;
    int64_t m_lHeroMonsterID = 0;
    int32_t m_nMonsterID = 0;
    std::shared_ptr<CMonsterPair> m_pRow;
    float m_fSkillCDTime = 1.5f;
    // Mutable because the const GetFormularData hands out a pointer through which callers may
    // write.
    mutable CFormularData m_data;
    bool m_bCasting = false;
    std::vector<CAttTargetResult> m_cast;
    platform::Vector3 m_vPos;
    int32_t m_nActIndex = 0;
    bool m_bArenaStatus = false;
    // Stays -1 until SetAttackHP is called, so a set 0 differs from no call.
    int32_t m_nSetAttackHP = -1;
};

// A creature registered with the monster registry.
inline std::shared_ptr<FakeCreature> Registered(uint64_t id, int32_t position, int32_t hp) {
    auto c = std::make_shared<FakeCreature>(id, position, hp);
    GameMonsterMgr::GetInstance().AddFighter(c);
    return c;
}

}  // namespace tolvane::test
