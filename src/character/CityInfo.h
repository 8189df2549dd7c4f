#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/DataBlock.h"
#include "core/DictionaryView.h"

namespace tolvane {

// A team or soldier record of a city. Body: int32 nArmsID, int32 nCount,
// int32 nFightCount, bool bLock.
class CArmsInfo : public DataBlock {
public:
    CArmsInfo() : DataBlock(std::string(), -1, nullptr) {}
    // Id, count and fight count 0; locked.
    void Clear();
    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;

    int32_t nArmsID = 0;
    int32_t nCount = 0;
    int32_t nFightCount = 0;
    bool bLock = false;
};

// A building of a city. Body: uint16 m_nBuildID, uint16 m_nLevel, int32
// m_nWorkerCnt.
class CBuild : public DataBlock {
public:
    CBuild() : DataBlock(std::string(), -1, nullptr) {}
    void Clear();
    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;

    uint16_t m_nBuildID = 0;
    uint16_t m_nLevel = 0;
    int32_t m_nWorkerCnt = 0;
};

// A mine of a city. Body: int32 nMineralID, bool bOccupy.
class CMineral : public DataBlock {
public:
    CMineral() : DataBlock(std::string(), -1, nullptr) {}
    void Clear();
    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;

    int32_t nMineralID = 0;
    bool bOccupy = false;
};

// The data of a player city: teams and soldiers, the skill being studied and
// the learned techniques, buildings and six mines. Not part of the character
// file; its body is for whatever holds a city. Body (no version): int32
// studied skill; int32 count and the techniques; int32 count and the soldier
// bodies; int32 count and the building bodies; the six mine bodies.
class CityInfo : public DataBlock {
public:
    static constexpr size_t kMineCount = 6;

    CityInfo();

    void Clear();
    bool WriteBlockData(StreamWrapper& stream) override;
    // A body cut short or malformed leaves the city as it was (false,
    // logged). A soldier or building id read twice keeps its first record.
    bool ReadBlockData(StreamWrapper& stream) override;

    DictionaryView<int32_t, std::shared_ptr<CArmsInfo>> m_dicTeamInfo;
    int32_t m_nCurStudySkillID = 0;
    std::vector<int32_t> m_lstTechSkill;
    DictionaryView<int32_t, std::shared_ptr<CArmsInfo>> m_dicSoldiers;
    DictionaryView<int32_t, std::shared_ptr<CBuild>> m_dicBuild;
    std::array<std::shared_ptr<CMineral>, kMineCount> m_cMine;
};

}  // namespace tolvane
