#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/CCharAttr.h"
#include "attributes/SAttrData.h"
#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/SnapshotRoleRecords.h"
#include "messages/WorldRecords.h"
#include "platform/Vector3.h"

namespace tolvane {

class CHeroExperience;

// The base block of the character data: account and identity of the role,
// its attribute record, its saved positions and the materials lying on map
// points. The local save needs this block to log in again.
//
// Body, version 3 (little-endian; texts are an int32 byte count and UTF-8):
// bool first-game flag; the attribute record (CCharAttr::Write3); text
// advertising id; the unique id (SAttrData::Write2); text account name; text
// password, protected; int32 m_nID; text verification digest, protected;
// texts project name and second project string; int32 restore-check count;
// float x, y, z of the saved and of the last position; int32 m_nRegister,
// m_nYoung, server id, bind flag. Version 2 lacks the bind flag, version 1
// also the last three numbers before it.
class BaseDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 3;

    BaseDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kCurVersion; }

    void SetOnlyID(int64_t lValue, bool bFlag = false) { m_strOnlyID.SetData(lValue, bFlag); }
    int64_t GetOnlyID(bool bFlag = false) const { return m_strOnlyID.GetData(bFlag); }

    void SetSavePos(float x, float y, float z) { m_vecPos = {x, y, z}; }
    void SetSaveLastPos(float x, float y, float z) { m_vecLastPos = {x, y, z}; }
    void SetSaveLastExpPos(float x, float y, float z) { m_vecLastExpPos = {x, y, z}; }

    // Adds the material to the point unless the point has that material
    // already (its count then stays).
    void AddMat(int32_t nMapPointID, int32_t nMatID, int32_t nCount);
    bool DelMat(int32_t nMapPointID) { return m_dicMat.Remove(nMapPointID); }
    void ClearMat() { m_dicMat.Clear(); }
    const DictionaryView<int32_t, DictionaryView<int32_t, int32_t>>& GetAllMat() const { return m_dicMat; }
    // True, with the material and its count, only when the point holds
    // exactly one material.
    bool GetMat(int32_t nMapPointID, int32_t& nMatID, int32_t& nCount) const;

    // Stored under its tile index when that is above 0 and not yet taken.
    void AddFateCopyMat(const S_SceneItemPoint* point);
    bool DelFateCopyMat(int64_t nID) { return m_dicFateCopyMat.Remove(nID); }
    const S_SceneItemPoint* GetFateCopyMat(int64_t nID) const { return m_dicFateCopyMat.Find(nID); }
    void ClearFateMat() { m_dicFateCopyMat.Clear(); }

    // Back to a first game; the digest, the project strings, m_nID, the
    // restore count, m_nRegister, m_nYoung and the server id stay.
    void Clear();
    void SetServerData(const SBaseDataInfo* data);
    bool WriteBlockData(StreamWrapper& stream) override;
    // Reads the layout of the stored version (1 to 3; any other reads
    // nothing). A body that is cut short or malformed leaves the block as it
    // was and ends the file's read.
    bool ReadBlockData(StreamWrapper& stream) override;

    bool m_bFirstGame = true;
    CCharAttr m_cCharAttr;
    int32_t m_nAccountID = 0;
    std::string m_strIDFA;
    std::string m_strDeviceID;
    SAttrData m_strOnlyID;
    std::string m_strAccountName;
    // As entered; the file holds it only protected (StoredSecret).
    std::string m_strPassword;
    std::string m_strCharName;
    int32_t m_nID = 0;
    // As received; the file holds it only protected (StoredSecret).
    std::string m_strVerifyMd5;
    std::string m_strProjectName;
    std::string m_strProject1;
    int32_t m_nRestoreCheckCount = 0;
    int32_t m_nSex = 0;
    int32_t m_nRegister = 0;
    int32_t m_nYoung = 0;
    platform::Vector3 m_vecPos;
    platform::Vector3 m_vecLastPos;
    int32_t m_nServerID = 0;
    int32_t m_nBindAccount = 0;
    platform::Vector3 m_vecLastExpPos;
    // Map point id -> (material id -> count).
    DictionaryView<int32_t, DictionaryView<int32_t, int32_t>> m_dicMat;
    // Fate-dungeon materials by tile index.
    DictionaryView<int64_t, S_SceneItemPoint> m_dicFateCopyMat;
    // Hero experience events the server has not confirmed yet: hero only-id
    // -> (event index -> event). Kept for the session only.
    DictionaryView<int64_t, DictionaryView<int32_t, std::shared_ptr<CHeroExperience>>> m_dicExpEventWaitSyn;
};

}  // namespace tolvane
