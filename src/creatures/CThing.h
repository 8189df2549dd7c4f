#pragma once

#include <cstdint>
#include <string>

#include "creatures/EntityRef.h"
#include "platform/Time.h"
#include "scene/DynamicEntity.h"

namespace tolvane {

// The kind numbers of world things. Values 26 to 31 are not assigned.
enum tEntity_Class : int32_t {
    tEntity_Class_None = 0,
    tEntity_Class_Player = 1,
    tEntity_Class_Monster = 2,
    tEntity_Class_Pet = 3,
    tEntity_Class_SceneItem = 4,
    tEntity_Class_Soul = 5,
    tEntity_Class_Mast = 6,
    tEntity_Class_Item = 7,
    tEntity_Class_Boss = 8,
    tEntity_Class_Npc = 9,
    tEntity_Class_Unique = 10,
    tEntity_Class_Trap = 11,
    tEntity_Class_Collect = 12,
    tEntity_Class_Box = 13,
    tEntity_Class_BreakItem = 14,
    tEntity_Class_BlockItem = 15,
    tEntity_Class_CompetionPerson = 16,
    tEntity_Class_SlavePerson = 17,
    tEntity_Class_Truck = 18,
    tEntity_Class_FamilyGuard = 19,
    tEntity_Class_FuBenUnique = 20,
    tEntity_Class_ItemEx = 21,
    tEntity_Class_PlayerRobot = 22,
    tEntity_Class_HeroPhoto = 23,
    tEntity_Class_ArenaRole = 24,
    tEntity_Class_ArenaPet = 25,
    tEntity_Class_Hunt = 32,
    tEntity_Class_TaskMonster = 33,
    tEntity_Class_Grow = 34,
    tEntity_Class_HeroMonster = 35,
    tEntity_Class_Max = 36,
};

// The kind's enumerator name ("tEntity_Class_Player"), for log lines; the
// number for a value without one.
std::string EntityClassName(tEntity_Class eClass);

// Root of every thing the world managers keep: one unique id and two kind
// numbers. Most kind tests read the class id; the sub-kinds of the monster
// class (monster, boss, unique, box, truck) read the child id.
class CThing {
public:
    explicit CThing(uint64_t uId) : m_uId(uId) {}
    virtual ~CThing() = default;
    CThing(const CThing&) = delete;
    CThing& operator=(const CThing&) = delete;

    uint64_t GetUId() const { return m_uId; }
    uint64_t GetUid() const { return m_uId; }
    tEntity_Class GetClassId() const { return m_classId; }
    tEntity_Class GetChildId() const { return m_childId; }

    void SetUpdateTime(float fTime, float fDeltaTime) {
        m_fUpdateTime = fTime;
        m_fDeltaTime = fDeltaTime;
    }

    // Marks the killing blow, stamped with the real-time clock.
    void SetHitToDie() {
        bHitToDie = true;
        m_fHitToDieTime = platform::Time::GetInstance().realtimeSinceStartup;
    }
    bool IsSetHitToDie() const { return bHitToDie; }
    float GetSetHitToDieTime() const { return m_fHitToDieTime; }

    // Releases what the thing holds in the scene; a plain thing holds nothing.
    virtual void Destroy() {}
    // No thing carries a database id; the answer is the same for every class.
    virtual int64_t GetDBid() const final { return -1; }

    bool IsPlayer() const { return m_classId == tEntity_Class_Player; }
    bool IsPlayerRobot() const { return m_classId == tEntity_Class_Player && m_childId == tEntity_Class_PlayerRobot; }
    bool IsBaseMonster() const { return m_classId == tEntity_Class_Monster; }
    bool IsMonster() const { return m_childId == tEntity_Class_Monster; }
    bool IsPet() const { return m_classId == tEntity_Class_Pet; }
    bool IsSceneItem() const { return m_classId == tEntity_Class_SceneItem; }
    bool IsSoul() const { return m_classId == tEntity_Class_Soul; }
    bool IsChunnel() const { return m_classId == tEntity_Class_Mast; }
    bool IsDropItem() const { return m_classId == tEntity_Class_Item; }
    bool IsBoss() const { return m_childId == tEntity_Class_Boss; }
    bool IsNpc() const { return m_classId == tEntity_Class_Npc; }
    bool IsUnique() const { return m_childId == tEntity_Class_Unique; }
    bool IsTrap() const { return m_classId == tEntity_Class_Trap; }
    bool IsCollection() const { return m_classId == tEntity_Class_Collect; }
    bool IsBox() const { return m_childId == tEntity_Class_Box; }
    bool IsBreakItem() const { return m_classId == tEntity_Class_BreakItem; }
    bool IsBlockItem() const { return m_classId == tEntity_Class_BlockItem; }
    bool IsCompetionPerson() const { return m_classId == tEntity_Class_CompetionPerson; }
    bool IsSlavePerson() const { return m_classId == tEntity_Class_SlavePerson; }
    bool IsTruck() const { return m_childId == tEntity_Class_Truck; }
    bool IsFamilyGuard() const { return m_classId == tEntity_Class_FamilyGuard; }
    bool IsHeroPhoto() const { return m_classId == tEntity_Class_HeroPhoto; }
    bool IsHunt() const { return m_classId == tEntity_Class_Hunt; }
    bool IsBrokenObject() const { return m_bIsBrokenObject; }

    // The body model; the entity registry owns it, the thing holds its handle.
    // It comes first: a crowd's frame reads it, the id, the kinds and the
    // update times of every creature, and the thing's fields take 64 bytes.
    EntityRef<DynamicEntity> m_ent;
    uint64_t m_uId = 0;
    tEntity_Class m_classId = tEntity_Class_None;
    tEntity_Class m_childId = tEntity_Class_None;
    float m_fUpdateTime = 0.0f;
    float m_fDeltaTime = 0.0f;
    bool m_bIsBrokenObject = false;
    bool InBattle = false;
    bool bHitToDie = false;
    float m_fHitToDieTime = 0.0f;
};
static_assert(sizeof(CThing) == 64, "a thing's fields take one cache line's worth of bytes");

}  // namespace tolvane
