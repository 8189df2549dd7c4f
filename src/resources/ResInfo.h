#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tolvane {

class StreamWrapper;

// The type of a catalogue entry; selects the manager that loads it.
enum ResType : int32_t {
    eRT_UnKnown = -1,
    eRT_VersionInfo = 0,
    eRT_CsvList = 1,
    eRT_ResInfos = 2,
    eRT_Model = 3,
    eRT_Tex = 4,
    eRT_Bone = 5,
    eRT_Effect = 6,
    eRT_Terrain = 7,
    eRT_SceneCfg = 8,
    eRT_Material = 9,
    eRT_LightMap = 10,
    eRT_SkinnedCompenont = 11,
    eRT_AttachCompenont = 12,
    eRT_Sound = 13,
    eRT_UI = 14,
    eRT_AnimationClip = 15,
    eRT_SceneAnim = 16,
    eRT_MainVersionInfo = 17,
    eRT_PatchVersionFileList = 18,
    eRT_AnimatorControlHelper = 19,
    eRT_StateMachineRes = 20,
    eRT_MeshCookData = 21,
    eRT_IniRes = 22,
    eRT_XMLRes = 23,
    eRT_QuestRes = 24,
    eRT_ConfigRes = 25,
    eRT_uLuaRes = 26,
    eRT_launch_ini = 27,
    eRT_launch_serverlist = 28,
    eRT_launch_verlog = 29,
    eRT_launch_version = 30,
    eRT_launch_localversion = 31,
    eRT_Dependence = 32,
    eRT_launch_verlist = 33,
    eRT_SingleFileCfg = 34,
    eRT_NavMeshData = 35,
    eRT_CutScene = 36,
    eRT_UtilitesExtend = 37,
};

// The member name of a type ("eRT_Model"), or its number when it has none;
// log lines name types this way.
std::string ResTypeName(ResType type);

// Larger is more urgent; eRLP_Max is the count, never a priority.
enum ResLoadPriority : int32_t {
    eRLP_Lowest = 0,
    eRLP_Low = 1,
    eRLP_Normal = 2,
    eRLP_High = 3,
    eRLP_Highest = 4,
    eRLP_TimeCritical = 5,
    eRLP_Max = 6,
};

// The name prefix of each type that has one: a resource name starts with it.
struct ResTypeString {
    static constexpr std::string_view g_ModelPrefix = "mdl_";
    static constexpr std::string_view g_TexturePrefix = "tex_";
    static constexpr std::string_view g_BonePrefix = "skn_";
    static constexpr std::string_view g_FxPrefix = "vfx_";
    static constexpr std::string_view g_TerrainlPrefix = "te_";
    static constexpr std::string_view g_SceneCfgPrefix = "cfg_";
    static constexpr std::string_view g_MaterialPrefix = "shd_";
    static constexpr std::string_view g_LightMapPrefix = "ltm_";
    static constexpr std::string_view g_SkinMeshPrefix = "sm_";
    static constexpr std::string_view g_AttachModelPrefix = "am_";
    static constexpr std::string_view g_SoundPrefix = "mus_";
    static constexpr std::string_view g_UIPrefix = "ui_";
    static constexpr std::string_view g_AnimPrefix = "anim_";
    static constexpr std::string_view g_ScenceAnimPrefix = "san_";
    static constexpr std::string_view g_AnimControlCfgPrefix = "ctr_";
    static constexpr std::string_view g_Statemachines = "statemachines_";
    static constexpr std::string_view g_MeshCookPrefix = "cook_";
    static constexpr std::string_view g_NavMeshPrefix = "nav_";
    static constexpr std::string_view g_CutScenePrefix = "cut_";
    static constexpr std::string_view g_DependResFlag = "ResDpd_";
};

// What the entity layer attaches to an entry: the instance pool of its
// object template, and its cooked mesh data. A destroyed resource releases
// both through these.
class IResObjectCache {
public:
    virtual ~IResObjectCache() = default;
    // False for a persistent cache, which keeps its pool.
    virtual bool DestroyPool() = 0;
};
class IResCookData {
public:
    virtual ~IResCookData() = default;
    virtual void UnloadResource() = 0;
};

// One catalogue entry. Entries are shared: the catalogue owns them and every
// resource made for one keeps it, and a few fields are changed in place
// after reading (the local/remote choice, the normalised name and path, the
// attachments).
class ResInfo {
public:
    ResLoadPriority resLoadPriority = eRLP_Normal;
    std::string strUrl;
    std::string strFakeUrl;
    std::string strName;
    int32_t iVersion = 0;
    ResType iType = eRT_VersionInfo;
    int32_t iSize = 0;
    // 0: taken from the local package when allowed; otherwise fetched from
    // the file server through the version-keyed download cache.
    uint32_t nCacheflags = 0;
    uint32_t nResID = 0;
    uint32_t nResExr = 0;
    bool bNeedAppendURL = true;
    bool m_bLoadFromLcoal = true;
    bool bOnlyDownload = false;
    std::shared_ptr<IResObjectCache> m_CacheInfo;
    std::shared_ptr<IResCookData> m_cookData;
    bool m_bAsyncLoadAsset = false;

    // main x 1000 + patch.
    static int32_t CaclVersion(int32_t iMainVersion, int32_t iPatchVersion) {
        return iMainVersion * 1000 + iPatchVersion;
    }

    void SetLoadFromLocal(bool bLocal) { m_bLoadFromLcoal = bLocal; }
    bool IsLoadFromLocal() const { return m_bLoadFromLcoal; }

    // One entry of the resource index file: type word, url, name (encrypted
    // texts), version, size (int32), id, cache flags, extra (uint32), fake
    // url (encrypted text). Load normalises url and fake url to lower case
    // with "/" and lower-cases the name. It returns false, with the fields
    // read so far, when a text is missing, cut short or does not decrypt;
    // `pInStep` (when given) tells whether the entry's bytes were all there,
    // so that the stream stands at the next entry even though this one is
    // unreadable.
    bool Load(StreamWrapper& stream, bool* pInStep = nullptr);
    void Save(StreamWrapper& stream) const;

    // Type to type word and back; "未知" and -1 (logged) when there is none.
    static std::string Type2String(ResType type);
    static ResType String2Type(std::string_view word);
    // Type to name prefix; "未知" (logged) when there is none.
    static std::string Type2StringPrefix(ResType type);
    // The text up to and including its first "_", "" without one.
    static std::string GetPrefixString(std::string_view text);
    // The type of the name's prefix, compared case-sensitively; -1 silently.
    static ResType PrefixString2Type(std::string_view name);
};

}  // namespace tolvane
