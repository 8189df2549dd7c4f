#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "battle/IBattleCreature.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CMonster.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "world/CreatureRegistry.h"

namespace tolvane {

class CBiology;

// The registry of the monsters of the current map, hero monsters included.
// It does not tick itself: the game main driver runs its update pass while a
// main role exists (its after-update pass is defined but has no caller in
// the frame). Once a second the server clock asks it to have the server
// refresh the map points whose refresh time has passed.
class GameMonsterMgr : public Singleton, public StaticInstance<GameMonsterMgr> {
public:
    // Radius around the main role within which head-up displays switch on.
    static constexpr float fRadiaus = 8.0f;

    // ---- the registry ----

    // The monster of that unique id; when the id is registered already the
    // registered one is handed back (killed or not, whatever child type is
    // asked) and nothing is made. Child type 6 makes nothing: the id is
    // recorded without a creature here and in the transport table.
    std::shared_ptr<CMonster> Create(tEntity_Class eTypeID, tEntity_Class eChildType, uint64_t uId, bool bInBattle,
                                     int32_t nHeroID = 0, int64_t lHeroOnlyID = 0,
                                     const std::shared_ptr<platform::GameObject>& pParent = nullptr);
    std::shared_ptr<CMonster> Get(uint64_t uId) const { return m_registry.Get(uId); }
    std::shared_ptr<CMonster> Get(std::string_view strName) const { return m_registry.Get(strName); }
    // Marks it killed; destroyed at the end of the next update pass.
    void RemoveMonster(const std::shared_ptr<CMonster>& pMonster) { m_registry.Remove(pMonster); }
    void RemoveMonster(uint64_t uId) { m_registry.Remove(uId); }
    int32_t Count() const { return m_registry.Count(); }
    // The registry table itself.
    DictionaryView<uint64_t, std::shared_ptr<CMonster>>& MonsterMgr() { return m_registry.Map(); }
    const DictionaryView<uint64_t, std::shared_ptr<CMonster>>& MonsterMgr() const { return m_registry.Map(); }
    bool IsTransport(uint64_t uId) const { return m_dicTransport.ContainsKey(uId); }

    void Update(float fTime, float fElsp);
    void UpdateAfter(float fTime, float fElsp) { m_registry.UpdateAfter(fTime, fElsp); }
    // Destroys every monster and empties the tables (bNative is not looked
    // at); the creation and death counters start again.
    void CleanUp(bool bNative);

    // ---- whole-registry operations ----

    void SetHide(bool bHide);
    bool IsHide() const { return sbHide; }
    // The nearest monster that counts for a fight around the creature (or
    // the point): the bound is compared with squared distances.
    std::shared_ptr<CMonster> GetNearestBiology(const std::shared_ptr<CBiology>& pCreature, float fBound) const;
    std::shared_ptr<CMonster> GetNearestBiology(float fx, float fz, float fBound) const;
    // Every head-up display off (the fog of war was switched); the next
    // passes switch on those near the main role.
    void SetHUDVisible() { m_registry.SetHUDVisible(); }
    void UpdateHUDVisible(const platform::Vector3& vCheckPos, float fRadius) {
        m_registry.UpdateHUDVisible(vCheckPos, fRadius);
    }
    // Names and life bars shown or hidden together.
    void SetAllMonsterHideName(bool bHide);
    // Asks every monster to recolour its name in the next pass (the main
    // hero's level changed).
    void UpdateMonsterName() { m_bUpdateMonsterName = true; }
    bool NeedUpdateMonsterName() const { return m_bUpdateMonsterName; }

    // ---- map points ----

    // False when the point holds a monster already. A point stays taken until
    // CleanUp, but it holds its monster weakly: a destroyed monster reads as
    // none.
    bool AddMapPointMonster(const std::shared_ptr<CMonster>& pMonster, int32_t nPointID);
    std::shared_ptr<CMonster> FindMapPointMonster(int32_t nPointID) const;
    // Once a second: asks the server to refresh the points of the current
    // scene whose refresh time has passed. Nothing marks a point as asked, so
    // while the answer is outstanding it is asked again every second.
    void UpdateMatRefTime();
    // The server refreshed a point: it leaves the refresh table, is spawned
    // again and its new element is stored on the server.
    void AckUpdateMonster(int64_t lMapPointID);

    // ---- fight readiness and scripted spawning ----

    void SetReadyFight(bool bClear);
    bool IsReadyFight() const { return m_lReadyFightTime > 0; }
    int64_t GetReadyFight() const { return m_lReadyFightTime; }
    bool CanLuaCreateMonster() const { return m_nCreateRef == m_nDeadRef && m_nDeadRef != 0; }
    int32_t CreateRef() const { return m_nCreateRef; }
    void CreateRef(int32_t n) { m_nCreateRef = n; }
    int32_t DeadRef() const { return m_nDeadRef; }
    void DeadRef(int32_t n) { m_nDeadRef = n; }
    int32_t MonsterIDByDead() const { return m_nMonsterIDByDead; }
    void MonsterIDByDead(int32_t n) { m_nMonsterIDByDead = n; }
    static int32_t FBMonserAddPro();
    static void FBMonserAddPro(int32_t nValue);
    void SetMonsterCamp(int32_t nID);
    int32_t GetMonsterCamp() const;
    int32_t GetCreateType(int32_t /*nIndex*/) const { return 0; }
    // Kept for the scripted scenes that call them; they change nothing.
    void SetAllMonsterStopThink(bool /*bStopThink*/) {}
    void KillAllMonster() {}

    // ---- the fighters by unique id, as the battle flow looks them up ----
    using CreaturePtr = std::shared_ptr<IBattleCreature>;

    // Registers a fighter under its unique id (a second one with the same
    // id replaces the first).
    void AddFighter(CreaturePtr pCreature) {
        if (pCreature) m_dicCreature[pCreature->GetBattleID()] = std::move(pCreature);
    }
    void RemoveFighter(uint64_t uId) { m_dicCreature.erase(uId); }
    // The fighter with that id, or none.
    CreaturePtr GetFighter(uint64_t uId) const {
        const auto hit = m_dicCreature.find(uId);
        return hit == m_dicCreature.end() ? nullptr : hit->second;
    }

    // The three singleton ticks stay empty: the game main driver runs the
    // passes itself.
    GameMonsterMgr() : Singleton(true) {}

private:
    static bool CountsForFight(CMonster& monster);

    CreatureRegistry<CMonster> m_registry{RegistryTraits{true, RegistryTraits::eAfterPass::Notified}};
    DictionaryView<uint64_t, std::shared_ptr<CMonster>> m_dicTransport;
    DictionaryView<int32_t, std::weak_ptr<CMonster>> m_dicMapPointInfo;
    std::map<uint64_t, CreaturePtr> m_dicCreature;
    int32_t m_nCreateRef = 0;
    int32_t m_nDeadRef = 0;
    int32_t m_nMonsterIDByDead = 0;
    bool sbHide = false;
    bool m_bUpdateMonsterName = false;
    int64_t m_lReadyFightTime = 0;
};

extern template class StaticInstance<GameMonsterMgr>;

}  // namespace tolvane
