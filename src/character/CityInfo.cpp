/*
 * Writes and reads the binary bodies of a city and of its soldiers, buildings and mines. CityInfo
 * writes its own numbers and counts and lets each part write itself to the same stream, so the
 * order of calls is the format and reader and writer must change together. The readers collect
 * into temporaries and copy to the members after the BlockReader reports that the whole body was
 * good.
 */
#include "character/CityInfo.h"

#include "character/BlockReading.h"

namespace tolvane {

void CArmsInfo::Clear() {
    nArmsID = 0;
    nCount = 0;
    nFightCount = 0;
    // A cleared record is locked, while a newly constructed one starts unlocked.
    bLock = true;
}

// 4 + 4 + 4 + 1 = 13 bytes, the size CityInfo::ReadBlockData gives to Count for soldiers; the two
// must stay equal.
bool CArmsInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(nArmsID);
    stream.WriteInt(nCount);
    stream.WriteInt(nFightCount);
    stream.WriteBool(bLock);
    return true;
}

bool CArmsInfo::ReadBlockData(StreamWrapper& stream) {
    BlockReader in(stream, "CArmsInfo");
    CArmsInfo read;
    in.Int(read.nArmsID);
    in.Int(read.nCount);
    in.Int(read.nFightCount);
    in.Bool(read.bLock);
    if (!in.Ok()) return false;
    // The fields are copied one by one, which leaves the DataBlock base of this object alone.
    nArmsID = read.nArmsID;
    nCount = read.nCount;
    nFightCount = read.nFightCount;
    bLock = read.bLock;
    return true;
}

void CBuild::Clear() {
    m_nBuildID = 0;
    m_nLevel = 0;
    m_nWorkerCnt = 0;
}

// 2 + 2 + 4 = 8 bytes, the size CityInfo::ReadBlockData gives to Count for buildings.
bool CBuild::WriteBlockData(StreamWrapper& stream) {
    stream.WriteUShort(m_nBuildID);
    stream.WriteUShort(m_nLevel);
    stream.WriteInt(m_nWorkerCnt);
    return true;
}

bool CBuild::ReadBlockData(StreamWrapper& stream) {
    BlockReader in(stream, "CBuild");
    uint16_t id = 0, level = 0;
    int32_t workers = 0;
    in.UShort(id);
    in.UShort(level);
    in.Int(workers);
    if (!in.Ok()) return false;
    m_nBuildID = id;
    m_nLevel = level;
    m_nWorkerCnt = workers;
    return true;
}

void CMineral::Clear() {
    nMineralID = 0;
    bOccupy = false;
}

bool CMineral::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(nMineralID);
    stream.WriteBool(bOccupy);
    return true;
}

bool CMineral::ReadBlockData(StreamWrapper& stream) {
    BlockReader in(stream, "CMineral");
    int32_t id = 0;
    bool occupy = false;
    in.Int(id);
    in.Bool(occupy);
    if (!in.Ok()) return false;
    nMineralID = id;
    bOccupy = occupy;
    return true;
}

CityInfo::CityInfo() : DataBlock(std::string(), -1, nullptr) {
    // The six mines are made once here and then changed in place. Clear, WriteBlockData and
    // ReadBlockData dereference them unchecked, so no slot may become null.
    for (auto& mine : m_cMine) mine = std::make_shared<CMineral>();
}

void CityInfo::Clear() {
    m_dicTeamInfo.Clear();
    m_lstTechSkill.clear();
    m_dicSoldiers.Clear();
    m_dicBuild.Clear();
    m_nCurStudySkillID = 0;
    for (auto& mine : m_cMine) mine->Clear();
}

bool CityInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(m_nCurStudySkillID);
    stream.WriteInt(static_cast<int32_t>(m_lstTechSkill.size()));
    for (int32_t skill : m_lstTechSkill) stream.WriteInt(skill);
    stream.WriteInt(m_dicSoldiers.Count());
    // Soldiers and buildings are dereferenced unchecked, so the maps must not hold null. The teams
    // in m_dicTeamInfo are not part of the body.
    for (const auto& [id, soldier] : m_dicSoldiers) soldier->WriteBlockData(stream);
    stream.WriteInt(m_dicBuild.Count());
    for (const auto& [id, build] : m_dicBuild) build->WriteBlockData(stream);
    for (const auto& mine : m_cMine) mine->WriteBlockData(stream);
    return true;
}

bool CityInfo::ReadBlockData(StreamWrapper& stream) {
    BlockReader in(stream, "CityInfo");
    int32_t studied = 0, count = 0;
    std::vector<int32_t> techs;
    DictionaryView<int32_t, std::shared_ptr<CArmsInfo>> soldiers;
    DictionaryView<int32_t, std::shared_ptr<CBuild>> builds;
    in.Int(studied);
    if (in.Count(4, count)) {
        techs.resize(static_cast<size_t>(count));
        for (int32_t& tech : techs) in.Int(tech);
    }
    if (in.Count(13, count)) {
        for (int32_t i = 0; i < count && in.Ok(); ++i) {
            auto soldier = std::make_shared<CArmsInfo>();
            // The soldier reads with a BlockReader of its own, so its failure has to be passed on
            // to this one by Fail.
            if (!soldier->ReadBlockData(stream)) return in.Fail("a soldier cannot be read");
            if (!soldiers.ContainsKey(soldier->nArmsID)) soldiers.Add(soldier->nArmsID, soldier);
        }
    }
    if (in.Count(8, count)) {
        for (int32_t i = 0; i < count && in.Ok(); ++i) {
            auto build = std::make_shared<CBuild>();
            if (!build->ReadBlockData(stream)) return in.Fail("a building cannot be read");
            if (!builds.ContainsKey(build->m_nBuildID)) builds.Add(build->m_nBuildID, build);
        }
    }
    std::array<CMineral, kMineCount> mines;
    for (auto& mine : mines) {
        if (in.Ok() && !mine.ReadBlockData(stream)) in.Fail("a mine cannot be read");
    }
    // Up to here the city is untouched; what follows only copies values already read.
    if (!in.Ok()) return false;
    m_nCurStudySkillID = studied;
    // The body is merged into what the city holds: techniques {1, 2} and a body with {2, 3} give
    // {1, 2, 2, 3}, while a soldier or building whose id is already held keeps its present record.
    m_lstTechSkill.insert(m_lstTechSkill.end(), techs.begin(), techs.end());
    for (const auto& [id, soldier] : soldiers) {
        if (!m_dicSoldiers.ContainsKey(id)) m_dicSoldiers.Add(id, soldier);
    }
    for (const auto& [id, build] : builds) {
        if (!m_dicBuild.ContainsKey(id)) m_dicBuild.Add(id, build);
    }
    for (size_t i = 0; i < kMineCount; ++i) {
        m_cMine[i]->nMineralID = mines[i].nMineralID;
        m_cMine[i]->bOccupy = mines[i].bOccupy;
    }
    return true;
}

}  // namespace tolvane
