#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class CHero;

// The state of the random events met on the maps: the material an event asks
// for and the one it gives, a hero it offers, its text, and whether one runs
// and whether its window may open (not while the main screen is shown).
// Nothing in this client raises an event yet, so the state stays as Clear
// leaves it; the registry ticks it every frame, and its ticks do nothing.
class GameRandEventMgr : public Singleton, public StaticInstance<GameRandEventMgr> {
public:
    bool Run() const { return m_bRun; }
    void Run(bool bValue) { m_bRun = bValue; }
    bool OpenUI() const { return m_bOpenUI; }
    void OpenUI(bool bValue) { m_bOpenUI = bValue; }
    int32_t NeedMaterialItemID() const { return m_nNeedMaterialItemID; }
    int32_t NeedMaterialCount() const { return m_nNeedMaterialCount; }
    int32_t GetMaterialItemID() const { return m_nGetMaterialItemID; }
    int32_t GetMaterialCount() const { return m_nGetMaterialCount; }
    const std::shared_ptr<CHero>& GetHero() const { return m_GetHero; }
    const std::string& Info() const { return m_strInfo; }

    // The materials back to none, the held hero record (when there is one)
    // emptied, the text emptied.
    void Clear();
    // Whether the role's fog of war has the map and it is unlocked; false
    // without a role, its data or an entry for the map.
    bool CheckOpenMapInfo(int32_t nMapID) const;
    std::string GetInfo() const { return {}; }

private:
    friend class StaticInstance<GameRandEventMgr>;
    GameRandEventMgr() : Singleton(true) {}

    bool m_bRun = false;
    bool m_bOpenUI = false;
    int32_t m_nNeedMaterialItemID = 0;
    int32_t m_nNeedMaterialCount = 0;
    int32_t m_nGetMaterialItemID = 0;
    int32_t m_nGetMaterialCount = 0;
    std::shared_ptr<CHero> m_GetHero;
    std::string m_strInfo;
};

extern template class StaticInstance<GameRandEventMgr>;

}  // namespace tolvane
