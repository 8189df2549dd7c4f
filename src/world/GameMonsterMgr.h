#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/IBattleCreature.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "creatures/CMonster.h"

namespace tolvane {

// The registry of the monsters of the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameMonsterMgr : public StaticInstance<GameMonsterMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    void UpdateAfter(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }

    // ---- the creatures by unique id, as the battle flow looks them up ----
    using CreaturePtr = std::shared_ptr<IBattleCreature>;

    // Registers a creature under its unique id (a second one with the same
    // id replaces the first).
    void AddFighter(CreaturePtr pCreature) {
        if (pCreature) m_dicCreature[pCreature->GetBattleID()] = std::move(pCreature);
    }
    void RemoveFighter(uint64_t uId) { m_dicCreature.erase(uId); }
    // The creature with that id, or none.
    CreaturePtr GetFighter(uint64_t uId) const {
        const auto hit = m_dicCreature.find(uId);
        return hit == m_dicCreature.end() ? nullptr : hit->second;
    }

    // ---- the registry: monsters by unique id, map points by point id ----

    // The monster of that unique id; when the id is registered already the
    // registered one is handed back and nothing is made.
    std::shared_ptr<CMonster> Create(tEntity_Class eTypeID, tEntity_Class eChildType, uint64_t uId, bool bInBattle);
    std::shared_ptr<CMonster> Get(uint64_t uId) const;
    // False when the point holds a monster already; the point keeps only the
    // monster's unique id, so a removed monster reads as none.
    bool AddMapPointMonster(const std::shared_ptr<CMonster>& pMonster, int32_t nPointID);
    std::shared_ptr<CMonster> FindMapPointMonster(int32_t nPointID) const;
    int32_t Count() const { return m_dicMonster.Count(); }
    void CleanUp(bool bNative) {
        (void)bNative;
        m_dicMonster.Clear();
        m_dicMapPoint.Clear();
    }

    // The once-a-second refresh of the current scene's map points whose time
    // has passed (asked of the server in station-refresh mode). The map-point
    // refresh is not in the client yet: nothing is due.
    void UpdateMatRefTime() {}

private:
    std::map<uint64_t, CreaturePtr> m_dicCreature;
    DictionaryView<uint64_t, std::shared_ptr<CMonster>> m_dicMonster;
    DictionaryView<int32_t, uint64_t> m_dicMapPoint;
};

}  // namespace tolvane
