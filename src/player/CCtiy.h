#pragma once

#include <cstdint>
#include <memory>

#include "character/CityInfo.h"

namespace tolvane {

// The holder of a player city: its record with the buildings, and the
// current worker count.
class CCtiy {
public:
    CCtiy();

    CityInfo* GetCityInfo() const { return m_CityInfo.get(); }
    // Clears the record and the worker count.
    void Clear();
    // The building of that id, or none.
    std::shared_ptr<CBuild> GetBuild(int32_t nBuildID) const;
    // Raises a building one level; a missing one is made at level 1 with
    // bAutoLv, at level 0 without (so that the next raise opens it).
    void BuildLevelUp(int32_t nBuildID, bool bAutoLv);
    // The worker count of the building of that id; 0 when absent.
    int32_t GetWorkerByIndex(int32_t nIndex) const;
    void CheckUnLockBuild(int32_t nBuildID, int32_t nLevel) {
        (void)nBuildID;
        (void)nLevel;
    }
    void CalWorkerMax() {}

    int32_t CurWorkerCount() const { return m_nCurWorkerCount; }
    void CurWorkerCount(int32_t n) { m_nCurWorkerCount = n; }

private:
    std::unique_ptr<CityInfo> m_CityInfo;
    int32_t m_nCurWorkerCount = 0;
};

}  // namespace tolvane
