#include "resources/ResInfo.h"

#include <array>
#include <exception>
#include <optional>

#include "core/AESHelper.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "core/StringHelper.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

struct TypeRow {
    ResType type;
    std::string_view member;
    std::string_view word;    // "" when the type has none
    std::string_view prefix;  // "" when the type has none
};

using S = ResTypeString;
constexpr std::array<TypeRow, 39> kTypes{{
    {eRT_UnKnown, "eRT_UnKnown", "", ""},
    {eRT_VersionInfo, "eRT_VersionInfo", "", ""},
    {eRT_CsvList, "eRT_CsvList", "", ""},
    {eRT_ResInfos, "eRT_ResInfos", "", ""},
    {eRT_Model, "eRT_Model", "模型", S::g_ModelPrefix},
    {eRT_Tex, "eRT_Tex", "纹理", S::g_TexturePrefix},
    {eRT_Bone, "eRT_Bone", "骨骼", S::g_BonePrefix},
    {eRT_Effect, "eRT_Effect", "特效", S::g_FxPrefix},
    {eRT_Terrain, "eRT_Terrain", "地形", S::g_TerrainlPrefix},
    {eRT_SceneCfg, "eRT_SceneCfg", "地图配置", S::g_SceneCfgPrefix},
    {eRT_Material, "eRT_Material", "材质", S::g_MaterialPrefix},
    {eRT_LightMap, "eRT_LightMap", "光照图", S::g_LightMapPrefix},
    {eRT_SkinnedCompenont, "eRT_SkinnedCompenont", "蒙皮组件", S::g_SkinMeshPrefix},
    {eRT_AttachCompenont, "eRT_AttachCompenont", "挂点组件", S::g_AttachModelPrefix},
    {eRT_Sound, "eRT_Sound", "声音", S::g_SoundPrefix},
    {eRT_UI, "eRT_UI", "UI", S::g_UIPrefix},
    {eRT_AnimationClip, "eRT_AnimationClip", "动画", S::g_AnimPrefix},
    {eRT_SceneAnim, "eRT_SceneAnim", "场景动画", S::g_ScenceAnimPrefix},
    {eRT_MainVersionInfo, "eRT_MainVersionInfo", "", ""},
    {eRT_PatchVersionFileList, "eRT_PatchVersionFileList", "", ""},
    {eRT_AnimatorControlHelper, "eRT_AnimatorControlHelper", "动作配置", S::g_AnimControlCfgPrefix},
    {eRT_StateMachineRes, "eRT_StateMachineRes", "状态机", S::g_Statemachines},
    {eRT_MeshCookData, "eRT_MeshCookData", "模型配置", S::g_MeshCookPrefix},
    {eRT_IniRes, "eRT_IniRes", "", ""},
    {eRT_XMLRes, "eRT_XMLRes", "", ""},
    {eRT_QuestRes, "eRT_QuestRes", "", ""},
    {eRT_ConfigRes, "eRT_ConfigRes", "", ""},
    {eRT_uLuaRes, "eRT_uLuaRes", "", ""},
    {eRT_launch_ini, "eRT_launch_ini", "", ""},
    {eRT_launch_serverlist, "eRT_launch_serverlist", "", ""},
    {eRT_launch_verlog, "eRT_launch_verlog", "", ""},
    {eRT_launch_version, "eRT_launch_version", "", ""},
    {eRT_launch_localversion, "eRT_launch_localversion", "", ""},
    {eRT_Dependence, "eRT_Dependence", "", ""},
    {eRT_launch_verlist, "eRT_launch_verlist", "", ""},
    {eRT_SingleFileCfg, "eRT_SingleFileCfg", "", ""},
    {eRT_NavMeshData, "eRT_NavMeshData", "导航配置", S::g_NavMeshPrefix},
    {eRT_CutScene, "eRT_CutScene", "CutScene管理", S::g_CutScenePrefix},
    {eRT_UtilitesExtend, "eRT_UtilitesExtend", "", ""},
}};

const TypeRow* FindType(ResType type) {
    for (const auto& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

constexpr std::string_view kUnknownWord = "未知";

std::string NotRightType(ResType type) { return ResTypeName(type) + " is not the right res type"; }

// An encrypted text of the index file: missing, cut short or undecryptable
// texts end the entry.
bool Decrypt(const std::optional<std::string>& text, std::string& out) {
    if (!text) return false;
    try {
        out = AESHelper::AESDecrypt(*text, true);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void WriteEncrypted(StreamWrapper& stream, const std::string& text) {
    stream.WriteString(AESHelper::AESEncrypt(text, true));
}

}  // namespace

std::string ResTypeName(ResType type) {
    if (const TypeRow* row = FindType(type)) return std::string(row->member);
    return IntToString(static_cast<int32_t>(type));
}

bool ResInfo::Load(StreamWrapper& stream, bool* pInStep) {
    if (pInStep) *pInStep = false;
    // The whole entry is read before any text is opened: an entry whose text
    // does not decrypt still ends where the next one starts.
    std::optional<std::string> sealedType, sealedUrl, sealedName, sealedFakeUrl;
    if (!stream.ReadString(sealedType) || !stream.ReadString(sealedUrl) || !stream.ReadString(sealedName)) return false;
    if (stream.ReadInt(iVersion) != StreamWrapper::s_IntSize) return false;
    if (stream.ReadInt(iSize) != StreamWrapper::s_IntSize) return false;
    if (stream.ReadUInt(nResID) != StreamWrapper::s_UIntSize) return false;
    if (stream.ReadUInt(nCacheflags) != StreamWrapper::s_UIntSize) return false;
    if (stream.ReadUInt(nResExr) != StreamWrapper::s_UIntSize) return false;
    if (!stream.ReadString(sealedFakeUrl)) return false;
    if (pInStep) *pInStep = true;
    std::string typeWord;
    if (!Decrypt(sealedType, typeWord) || !Decrypt(sealedUrl, strUrl) || !Decrypt(sealedName, strName) ||
        !Decrypt(sealedFakeUrl, strFakeUrl))
        return false;
    iType = String2Type(typeWord);
    strUrl = StringHelper::ConvFileName(strUrl);
    strName = restext::ToLower(strName);
    strFakeUrl = StringHelper::ConvFileName(strFakeUrl);
    return true;
}

void ResInfo::Save(StreamWrapper& stream) const {
    WriteEncrypted(stream, Type2String(iType));
    WriteEncrypted(stream, strUrl);
    WriteEncrypted(stream, strName);
    stream.WriteInt(iVersion);
    stream.WriteInt(iSize);
    stream.WriteUInt(nResID);
    stream.WriteUInt(nCacheflags);
    stream.WriteUInt(nResExr);
    WriteEncrypted(stream, strFakeUrl);
}

std::string ResInfo::Type2String(ResType type) {
    const TypeRow* row = FindType(type);
    if (row && !row->word.empty()) return std::string(row->word);
    DebugCustom::LogError(NotRightType(type));
    return std::string(kUnknownWord);
}

ResType ResInfo::String2Type(std::string_view word) {
    for (const auto& row : kTypes)
        if (!row.word.empty() && row.word == word) return row.type;
    DebugCustom::LogError(std::string(word) + " is not the right res type");
    return eRT_UnKnown;
}

std::string ResInfo::Type2StringPrefix(ResType type) {
    const TypeRow* row = FindType(type);
    if (row && !row->prefix.empty()) return std::string(row->prefix);
    DebugCustom::LogError(NotRightType(type));
    return std::string(kUnknownWord);
}

std::string ResInfo::GetPrefixString(std::string_view text) {
    const size_t at = text.find('_');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at + 1));
}

ResType ResInfo::PrefixString2Type(std::string_view name) {
    const std::string prefix = GetPrefixString(name);
    if (prefix.empty()) return eRT_UnKnown;
    for (const auto& row : kTypes)
        if (!row.prefix.empty() && row.prefix == prefix) return row.type;
    return eRT_UnKnown;
}

}  // namespace tolvane
