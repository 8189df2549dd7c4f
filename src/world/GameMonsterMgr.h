#pragma once

#include "core/Singleton.h"
#include "core/DictionaryView.h"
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

private:
    DictionaryView<uint64_t, std::shared_ptr<CMonster>> m_dicMonster;
    DictionaryView<int32_t, uint64_t> m_dicMapPoint;
};

}  // namespace tolvane
