/*
 * Fills the role's base block from the server's record or the saved file, and writes it back to
 * the file. WriteBlockData and ReadBlockData mirror each other, so a field added to one must be
 * added at the same place in the other, under a new version. The materials, the waiting hero
 * events, the device id and the character name are not in the file body; a read leaves them as
 * they are.
 */
#include "character/BaseDataInfo.h"

#include <optional>

#include "character/BlockReading.h"
#include "character/StoredSecret.h"

namespace tolvane {

BaseDataInfo::BaseDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
    : DataBlock(std::move(strType), iType, creater) {
    m_uVersion = kCurVersion;
}

void BaseDataInfo::AddMat(int32_t nMapPointID, int32_t nMatID, int32_t nCount) {
    auto* point = m_dicMat.Find(nMapPointID);
    // A point's first material needs an inner map to go into, so an empty one is added and then
    // fetched by a second Find.
    if (!point) {
        m_dicMat.Add(nMapPointID, {});
        point = m_dicMat.Find(nMapPointID);
    }
    // On an empty point 5, AddMat(5, 100, 2) stores 2 and a later AddMat(5, 100, 9) changes
    // nothing. AddMat(5, 101, 1) then gives the point a second material, after which GetMat
    // returns false for it.
    if (!point->ContainsKey(nMatID)) point->Add(nMatID, nCount);
}

bool BaseDataInfo::GetMat(int32_t nMapPointID, int32_t& nMatID, int32_t& nCount) const {
    const auto* point = m_dicMat.Find(nMapPointID);
    // The outputs are written only past this test, so on false the caller's variables keep their
    // values.
    if (!point || point->Count() != 1) return false;
    for (const auto& [mat, count] : *point) {
        nMatID = mat;
        nCount = count;
    }
    return true;
}

void BaseDataInfo::AddFateCopyMat(const S_SceneItemPoint* point) {
    // The first record for a tile index wins; to replace it, DelFateCopyMat has to run first.
    if (!point || point->m_iTileIndex <= 0 || m_dicFateCopyMat.ContainsKey(point->m_iTileIndex)) return;
    m_dicFateCopyMat.Add(point->m_iTileIndex, *point);
}

void BaseDataInfo::Clear() {
    m_bFirstGame = true;
    m_cCharAttr.Clear();
    m_strOnlyID.SetData(0);
    m_nAccountID = 0;
    m_strIDFA.clear();
    m_strDeviceID.clear();
    m_strAccountName.clear();
    m_strPassword.clear();
    m_strCharName.clear();
    m_dicMat.Clear();
    m_nSex = 0;
    m_nBindAccount = 0;
    m_vecPos = {};
    m_vecLastPos = {};
    m_vecLastExpPos = {};
    m_dicFateCopyMat.Clear();
    m_dicExpEventWaitSyn.Clear();
}

void BaseDataInfo::SetServerData(const SBaseDataInfo* data) {
    if (!data) return;
    m_cCharAttr.SetServerData(data->cCharAttr.nAttr);
    m_strIDFA = data->strIDFA;
    m_strDeviceID = data->strDeviceID;
    m_strOnlyID.SetData(data->lOnlyID);
    // Emptied first, since the ContainsKey test below would otherwise favour old materials over
    // the server's.
    m_dicMat.Clear();
    for (const auto& [key, mat] : data->dicMat) {
        // Of several records for one map point only the first one met is kept, so each point gets
        // one material and GetMat can answer for it. The record's own nMapPointID decides, not the
        // key it came under.
        if (m_dicMat.ContainsKey(mat.nMapPointID)) continue;
        DictionaryView<int32_t, int32_t> one;
        one.Add(mat.nMatID, mat.nMatCnt);
        m_dicMat.Add(mat.nMapPointID, std::move(one));
    }
    m_strAccountName = data->strAccountName;
    m_strPassword = data->strPassword;
    m_strCharName = data->strCharName;
    m_nSex = data->nSex;
    // A position at or below the ground would put the role under the map.
    m_vecPos = {data->fPosX, data->fPosY > 0.0f ? data->fPosY : 10.0f, data->fPosZ};
    // Taken as sent: a height of 0 stays 0 here but becomes 10 in m_vecPos.
    m_vecLastPos = {data->fLastPosX, data->fLastPosY, data->fLastPosZ};
    m_nServerID = data->nServerID;
    m_nBindAccount = data->nBindAccount;
    m_vecLastExpPos = {data->fLastExpPosX, data->fLastExpPosY, data->fLastExpPosZ};
}

bool BaseDataInfo::WriteBlockData(StreamWrapper& stream) {
    stream.WriteBool(m_bFirstGame);
    m_cCharAttr.Write3(stream);
    stream.WriteString(m_strIDFA);
    m_strOnlyID.Write2(stream);
    stream.WriteString(m_strAccountName);
    stream.WriteString(StoredSecret::Protect(m_strPassword));
    stream.WriteInt(m_nID);
    stream.WriteString(StoredSecret::Protect(m_strVerifyMd5));
    stream.WriteString(m_strProjectName);
    stream.WriteString(m_strProject1);
    stream.WriteInt(m_nRestoreCheckCount);
    stream.WriteVector3(m_vecPos);
    stream.WriteVector3(m_vecLastPos);
    stream.WriteInt(m_nRegister);
    stream.WriteInt(m_nYoung);
    stream.WriteInt(m_nServerID);
    stream.WriteInt(m_nBindAccount);
    return true;
}

bool BaseDataInfo::ReadBlockData(StreamWrapper& stream) {
    const uint32_t version = m_uVersion;
    if (version < 1 || version > 3) return true;

    // Everything is read into a copy first, so that a body cut short changes
    // nothing.
    BlockReader in(stream, "BaseDataInfo");
    bool firstGame = false;
    CCharAttr attr;
    std::optional<std::string> idfa, account, password, digest, project, project1;
    SAttrData onlyID;
    int32_t id = 0, restore = 0;
    platform::Vector3 pos, lastPos;
    in.Bool(firstGame);
    // Read3 works on the stream directly and does not know the reader's state. Hence Ok() is asked
    // first, and a failure is handed to the reader so that the reads after it do nothing.
    if (in.Ok() && !attr.Read3(stream)) in.Fail("the attribute record cannot be read");
    in.Text(idfa);
    if (in.Ok() && !onlyID.Read2(stream)) in.Fail("the unique id cannot be read");
    in.Text(account);
    in.Text(password);
    in.Int(id);
    in.Text(digest);
    in.Text(project);
    in.Text(project1);
    in.Int(restore);
    in.Vector3(pos.x, pos.y, pos.z);
    in.Vector3(lastPos.x, lastPos.y, lastPos.z);
    // Start from the present values, so fields an older body lacks keep them: version 1 leaves all
    // four alone, version 2 only the bind flag.
    int32_t registerValue = m_nRegister, young = m_nYoung, server = m_nServerID, bind = m_nBindAccount;
    if (version >= 2) {
        in.Int(registerValue);
        in.Int(young);
        in.Int(server);
    }
    if (version >= 3) in.Int(bind);
    // One test covers all the reads above, because a failed reader stays failed. No member may be
    // assigned before it.
    if (!in.Ok()) return false;

    m_bFirstGame = firstGame;
    m_cCharAttr = std::move(attr);
    // A null text from the reader becomes an empty string, here and for the other texts.
    m_strIDFA = idfa.value_or(std::string());
    m_strOnlyID = onlyID;
    m_strAccountName = account.value_or(std::string());
    m_strPassword = StoredSecret::Reveal(password.value_or(std::string()));
    m_nID = id;
    m_strVerifyMd5 = StoredSecret::Reveal(digest.value_or(std::string()));
    m_strProjectName = project.value_or(std::string());
    m_strProject1 = project1.value_or(std::string());
    m_nRestoreCheckCount = restore;
    m_vecPos = pos;
    m_vecLastPos = lastPos;
    m_nRegister = registerValue;
    m_nYoung = young;
    m_nServerID = server;
    m_nBindAccount = bind;
    return true;
}

}  // namespace tolvane
