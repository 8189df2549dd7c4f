/*
 * Holds the fixed list of configuration tables and turns it into registrations and lookups.
 * RegisteAllTables walks the list once, picks a factory for each row, passes it with the file name
 * to CsvManager and records the lower-case key. The key lookup reads the map filled there, while
 * the path lookups read only the constant list and so work before any registration. The key map
 * and the factories supplied from elsewhere sit in one shared state, which Reset empties. Supplied
 * factories have to arrive before RegisteAllTables, since it is the only reader of them.
 */
#include "tables/AllTableDefines.h"

#include <array>
#include <optional>

#include "messages/MessagesHooks.h"
#include "platform/ProcessState.h"
#include "tables/CEquipTable.h"

namespace tolvane {

// The registered tables' factory (tables/TableFactory.h), instantiated in
// each table's own .cpp.
template <class T>
std::unique_ptr<CsvExWrapper> CreateTableOf();

// Declaring the names is enough here: the list below only takes the address of CreateTableOf for
// each class and never creates or sizes one. This keeps the headers of the tables out of this
// file; the equipment table is the exception, because the hook below calls its methods.
class CAchLevelTable;
class CAchievementTable;
class CAltarBuffTable;
class CArenaShopTable;
class CArenaTable;
class CBuildTable;
class CCartMapTable;
class CCartShopTable;
class CCartTable;
class CCharModulusTable;
class CCustomSkillModuleTable;
class CDiamondTable;
class CDropItemTable;
class CEffectTable;
class CEquipMakeTable;
class CEquipQualityTable;
class CEquipTable;
class CExp_HeroStarTable;
class CExp_HeroTable;
class CFateCopyTable;
class CFateLevelTable;
class CFateMonsterTable;
class CFateTable;
class CFettersProTable;
class CFlyMapTable;
class CFormularTable;
class CFundTable;
class CGameAnimtionsTable;
class CGeniusProTable;
class CGiftTable;
class CGuideStepCfgTable;
class CGuideTable;
class CHeroStateTable;
class CHeroTable;
class CHero_JingMaiTable;
class CHero_WuXingTable;
class CHero_XueWeiTable;
class CHero_ZiZhiTable;
class CIntensifyTable;
class CItemTable;
class CLoadingTipsTable;
class CMapColliderTable;
class CMapPointTable;
class CMapTipsTable;
class CMonsterTable;
class CNecessaryResTable;
class CNpcOperateTable;
class CNpcTable;
class CPaTaTable;
class CPreloadResourceTable;
class CQiFuTable;
class CQualityTable;
class CQuestTable;
class CRankRewardTable;
class CRefreshConsumeTable;
class CRequirementTable;
class CSceneMapPointTable;
class CSecretShopTable;
class CShopTable;
class CSigninTable;
class CSkillInfoTable;
class CSkillLvUpTable;
class CSkillQualityLvUpTable;
class CSkillSecretTable;
class CSkillSpeAttrTable;
class CSkillTable;
class CSkillTenConBoxTable;
class CSkillTuPoTable;
class CSoundTable;
class CSpecialPassiveTable;
class CSpecialProTable;
class CSpecificHeroTable;
class CStationTable;
class CStatusTable;
class CStoryTable;
class CStringTable;
class CString_UITable;
class CSuitEquipTable;
class CSuitTable;
class CSuit_LevelTable;
class CTaskPoolExTable;
class CTaskPoolNewTable;
class CTaskScoreGiftTable;
class CTaskTable;
class CTestFieldTypeTable;
class CTournShopTable;
class CTrickLvTable;
class CTrickTable;
class CWoodenStakeTable;
class CWorldMapAreaCfgTable;
class CWorldMapCfgTable;
class CWorldMapExporeCfgTable;
class SceneInfo;

namespace {

// A table class added later replaces its nullptr by its CreateTable.
constexpr std::array<TableDefine, AllTableDefines::kTableCount> kDefines{{
    {eTable_Achievement, "Achievement", &CreateTableOf<CAchievementTable>},
    {eTable_AchLevel, "AchLevel", &CreateTableOf<CAchLevelTable>},
    {eTable_AltarBuff, "AltarBuff", &CreateTableOf<CAltarBuffTable>},
    {eTable_Arena, "Arena", &CreateTableOf<CArenaTable>},
    {eTable_ArenaShop, "ArenaShop", &CreateTableOf<CArenaShopTable>},
    {eTable_Build, "Build", &CreateTableOf<CBuildTable>},
    {eTable_Cart, "Cart", &CreateTableOf<CCartTable>},
    {eTable_CartMap, "CartMap", &CreateTableOf<CCartMapTable>},
    {eTable_CartShop, "CartShop", &CreateTableOf<CCartShopTable>},
    {eTable_CharModulus, "CharModulus", &CreateTableOf<CCharModulusTable>},
    {eTable_CustomSkillModule, "CustomSkillModule", &CreateTableOf<CCustomSkillModuleTable>},
    {eTable_Diamond, "Diamond", &CreateTableOf<CDiamondTable>},
    {eTable_DropItem, "DropItem", &CreateTableOf<CDropItemTable>},
    {eTable_Effect, "Effect", &CreateTableOf<CEffectTable>},
    {eTable_Equip, "Equip", &CreateTableOf<CEquipTable>},
    {eTable_EquipMake, "EquipMake", &CreateTableOf<CEquipMakeTable>},
    {eTable_EquipQuality, "EquipQuality", &CreateTableOf<CEquipQualityTable>},
    {eTable_Exp_Hero, "Exp_Hero", &CreateTableOf<CExp_HeroTable>},
    {eTable_Exp_HeroStar, "Exp_HeroStar", &CreateTableOf<CExp_HeroStarTable>},
    {eTable_Fate, "Fate", &CreateTableOf<CFateTable>},
    {eTable_FateCopy, "FateCopy", &CreateTableOf<CFateCopyTable>},
    {eTable_FateLevel, "FateLevel", &CreateTableOf<CFateLevelTable>},
    {eTable_FateMonster, "FateMonster", &CreateTableOf<CFateMonsterTable>},
    {eTable_FettersPro, "FettersPro", &CreateTableOf<CFettersProTable>},
    {eTable_FlyMap, "FlyMap", &CreateTableOf<CFlyMapTable>},
    {eTable_Formular, "Formular", &CreateTableOf<CFormularTable>},
    {eTable_Fund, "Fund", &CreateTableOf<CFundTable>},
    {eTable_GameAnimtions, "GameAnimtions", &CreateTableOf<CGameAnimtionsTable>},
    {eTable_GeniusPro, "GeniusPro", &CreateTableOf<CGeniusProTable>},
    {eTable_Gift, "Gift", &CreateTableOf<CGiftTable>},
    {eTable_Guide, "Guide", &CreateTableOf<CGuideTable>},
    {eTable_GuideStepCfg, "GuideStepCfg", &CreateTableOf<CGuideStepCfgTable>},
    {eTable_Hero, "Hero", &CreateTableOf<CHeroTable>},
    {eTable_HeroState, "HeroState", &CreateTableOf<CHeroStateTable>},
    {eTable_Hero_JingMai, "Hero_JingMai", &CreateTableOf<CHero_JingMaiTable>},
    {eTable_Hero_WuXing, "Hero_WuXing", &CreateTableOf<CHero_WuXingTable>},
    {eTable_Hero_XueWei, "Hero_XueWei", &CreateTableOf<CHero_XueWeiTable>},
    {eTable_Hero_ZiZhi, "Hero_ZiZhi", &CreateTableOf<CHero_ZiZhiTable>},
    {eTable_Intensify, "Intensify", &CreateTableOf<CIntensifyTable>},
    {eTable_Item, "Item", &CreateTableOf<CItemTable>},
    {eTable_LoadingTips, "LoadingTips", &CreateTableOf<CLoadingTipsTable>},
    {eTable_MapCollider, "MapCollider", &CreateTableOf<CMapColliderTable>},
    {eTable_MapPoint, "MapPoint", &CreateTableOf<CMapPointTable>},
    {eTable_MapTips, "MapTips", &CreateTableOf<CMapTipsTable>},
    {eTable_Monster, "Monster", &CreateTableOf<CMonsterTable>},
    {eTable_NecessaryRes, "NecessaryRes", &CreateTableOf<CNecessaryResTable>},
    {eTable_Npc, "Npc", &CreateTableOf<CNpcTable>},
    {eTable_NpcOperate, "NpcOperate", &CreateTableOf<CNpcOperateTable>},
    {eTable_PaTa, "PaTa", &CreateTableOf<CPaTaTable>},
    {eTable_PreloadResource, "PreloadResource", &CreateTableOf<CPreloadResourceTable>},
    {eTable_QiFu, "QiFu", &CreateTableOf<CQiFuTable>},
    {eTable_Quality, "Quality", &CreateTableOf<CQualityTable>},
    {eTable_Quest, "Quest", &CreateTableOf<CQuestTable>},
    {eTable_RankReward, "RankReward", &CreateTableOf<CRankRewardTable>},
    {eTable_RefreshConsume, "RefreshConsume", &CreateTableOf<CRefreshConsumeTable>},
    {eTable_Requirement, "Requirement", &CreateTableOf<CRequirementTable>},
    {eTable_Scene, "Scene", &CreateTableOf<SceneInfo>},
    {eTable_SceneMapPoint, "SceneMapPoint", &CreateTableOf<CSceneMapPointTable>},
    {eTable_SecretShop, "SecretShop", &CreateTableOf<CSecretShopTable>},
    {eTable_Shop, "Shop", &CreateTableOf<CShopTable>},
    {eTable_Signin, "Signin", &CreateTableOf<CSigninTable>},
    {eTable_Skill, "Skill", &CreateTableOf<CSkillTable>},
    {eTable_SkillInfo, "SkillInfo", &CreateTableOf<CSkillInfoTable>},
    {eTable_SkillLvUp, "SkillLvUp", &CreateTableOf<CSkillLvUpTable>},
    {eTable_SkillQualityLvUp, "SkillQualityLvUp", &CreateTableOf<CSkillQualityLvUpTable>},
    {eTable_SkillSecret, "SkillSecret", &CreateTableOf<CSkillSecretTable>},
    {eTable_SkillSpeAttr, "SkillSpeAttr", &CreateTableOf<CSkillSpeAttrTable>},
    {eTable_SkillTenConBox, "SkillTenConBox", &CreateTableOf<CSkillTenConBoxTable>},
    {eTable_SkillTuPo, "SkillTuPo", &CreateTableOf<CSkillTuPoTable>},
    {eTable_Sound, "Sound", &CreateTableOf<CSoundTable>},
    {eTable_SpecialPassive, "SpecialPassive", &CreateTableOf<CSpecialPassiveTable>},
    {eTable_SpecialPro, "SpecialPro", &CreateTableOf<CSpecialProTable>},
    {eTable_SpecificHero, "SpecificHero", &CreateTableOf<CSpecificHeroTable>},
    {eTable_Station, "Station", &CreateTableOf<CStationTable>},
    {eTable_Status, "Status", &CreateTableOf<CStatusTable>},
    {eTable_Story, "Story", &CreateTableOf<CStoryTable>},
    {eTable_String, "String", &CreateTableOf<CStringTable>},
    {eTable_String_UI, "String_UI", &CreateTableOf<CString_UITable>},
    {eTable_Suit, "Suit", &CreateTableOf<CSuitTable>},
    {eTable_SuitEquip, "SuitEquip", &CreateTableOf<CSuitEquipTable>},
    {eTable_Suit_Level, "Suit_Level", &CreateTableOf<CSuit_LevelTable>},
    {eTable_Task, "Task", &CreateTableOf<CTaskTable>},
    {eTable_TaskPoolEx, "TaskPoolEx", &CreateTableOf<CTaskPoolExTable>},
    {eTable_TaskPoolNew, "TaskPoolNew", &CreateTableOf<CTaskPoolNewTable>},
    {eTable_TaskScoreGift, "TaskScoreGift", &CreateTableOf<CTaskScoreGiftTable>},
    {eTable_TestFieldType, "TestFieldType", &CreateTableOf<CTestFieldTypeTable>},
    {eTable_TournShop, "TournShop", &CreateTableOf<CTournShopTable>},
    {eTable_Trick, "Trick", &CreateTableOf<CTrickTable>},
    {eTable_TrickLv, "TrickLv", &CreateTableOf<CTrickLvTable>},
    {eTable_WoodenStake, "WoodenStake", &CreateTableOf<CWoodenStakeTable>},
    {eTable_WorldMapAreaCfg, "WorldMapAreaCfg", &CreateTableOf<CWorldMapAreaCfgTable>},
    {eTable_WorldMapCfg, "WorldMapCfg", &CreateTableOf<CWorldMapCfgTable>},
    {eTable_WorldMapExporeCfg, "WorldMapExporeCfg", &CreateTableOf<CWorldMapExporeCfgTable>},
}};

// Changes only the letters A to Z and copies every other byte as it is, independent of the locale.
// "Exp_HeroStar" becomes "exp_herostar", with the underscore kept.
std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The mutable part of the registration. keys leads from a lower-case table name to its id and is
// filled from kDefines; supplied leads from an id to a factory handed in through SetCreateTable
// and is never filled from kDefines.
struct RegistrationState {
    DictionaryView<std::string, eAllTables> keys;
    DictionaryView<uint32_t, CreateCSV> supplied;
};

// The state is built on the first call, so code that runs during the static initialisation of
// another file can already supply a factory, whatever the order in which the files are
// initialised.
RegistrationState& State() {
    static RegistrationState state;
    return state;
}

// The constant exists for its initialiser: it hands Reset to the platform's process reset while
// this file's statics are set up, without a call from elsewhere.
const bool kResetAllTableDefines = platform::RegisterProcessReset(&AllTableDefines::Reset);

// Adds to whatever the map already holds, so InitTableType clears it first.
void FillKeys() {
    auto& keys = State().keys;
    for (const auto& define : kDefines) keys.Add(ToLowerAscii(define.strName), define.eId);
}

}  // namespace

// The span looks into a constant array with static storage, so it stays valid for the whole
// process. The row at index i has the id i + 1.
std::span<const TableDefine> AllTableDefines::Defines() { return kDefines; }

// For the row of Item this registers id 40 with its factory and the path "csv/Item", and adds the
// key "item". A factory supplied after this walk does not reach the registry unless the walk runs
// again.
void AllTableDefines::RegisteAllTables() {
    auto& registry = CsvManager::GetInstance();
    auto& state = State();
    for (const auto& define : kDefines) {
        // Stays default-constructed when neither source below has a factory; the row is still
        // registered, with its name only.
        CreateCSV create;
        // The supplied factory is asked for first, which is what lets it win over the listed one.
        // It is copied, not moved, so the entry stays in the state until Reset.
        if (const CreateCSV* supplied = state.supplied.Find(define.eId)) create = *supplied;
        else if (define.pfnCreate) create = define.pfnCreate;
        // create is given away here and must not be used further down in the loop; the next row
        // starts with a new one.
        registry.AddCSVCreate(define.eId, std::move(create), GetTablePath(define.eId));
        state.keys.Add(ToLowerAscii(define.strName), define.eId);
    }
    // Other players' records (the arena's line-ups) name their equipment by
    // item; the model each shows comes from the equipment table.
    MessagesHooks::Get().FindEquipResID = [](int32_t itemId) -> std::optional<int32_t> {
        // The table is looked up on each call and not captured at registration, because the hook
        // is installed before the table pack is read.
        const CEquipTable* table = CEquipTable::Instance();
        const CEquipPair* pair = table ? table->GetEquipPair(itemId) : nullptr;
        // A missing table and an unknown item give the same empty answer, which the caller can
        // tell apart from a row whose resource id is 0.
        if (!pair) return std::nullopt;
        return pair->m_nResID;
    };
}

// The text is compared as it comes, without lowering it: "item" gives 40, "Item" gives 0. Callers
// have to pass the lower-case form.
eAllTables AllTableDefines::GetTableType(NullableText strType) {
    const std::string_view text = strType.View();
    const auto& keys = State().keys;
    // The check for an empty map also keeps the "diamond" rule below from answering before the
    // tables are registered.
    if (text.empty() || keys.Count() == 0) return eTable_None;
    if (const eAllTables* id = keys.Find(std::string(text))) return *id;
    // Tried only after the exact search, so a full key keeps its own id. A text such as
    // "diamond_2" is no key but contains the word and gives 12; "Diamond" with a capital does not
    // match and gives 0.
    if (text.find("diamond") != std::string_view::npos) return eTable_Diamond;
    return eTable_None;
}

// Clearing comes first so that the map ends up with exactly the keys of the list. Supplied
// factories are kept.
void AllTableDefines::InitTableType() {
    State().keys.Clear();
    FillKeys();
}

// Only stores the factory under the table's id; RegisteAllTables is what passes it on.
void AllTableDefines::SetCreateTable(eAllTables eId, CreateCSV create) { State().supplied.Set(eId, std::move(create)); }

// Relies on kDefines being in id order without gaps: id 40 reads index 39 and gives "csv/Item". A
// row out of place would give its neighbours' ids the wrong file.
std::string AllTableDefines::GetTablePath(uint32_t eId) {
    // Id 0 would wrap round in the subtraction below and 94 would read past the last row, so both
    // leave here with an empty text.
    if (eId < 1 || eId > kTableCount) return {};
    return StringHelper::StringFormat("csv/", kDefines[eId - 1].strName);
}

// The inverse of GetTablePath, with upper and lower case significant: "csv/Item" gives 40,
// "csv/item" gives 0.
eAllTables AllTableDefines::GetTableTypeByPath(std::string_view strPath) {
    // The 4 is the length of "csv/": "csv/Item" has 8 characters, 4 for the folder and 4 for the
    // name. Comparing the length first also guarantees that substr(4) starts within the text.
    for (const auto& define : kDefines)
        if (strPath.size() == define.strName.size() + 4 && strPath.starts_with("csv/") &&
            strPath.substr(4) == define.strName)
            return define.eId;
    return eTable_None;
}

// Refers to the live map, not a copy: a holder of the reference sees it emptied by Reset and
// refilled by InitTableType.
const DictionaryView<std::string, eAllTables>& AllTableDefines::KeyMap() { return State().keys; }

// Drops the supplied factories along with the keys, so SetCreateTable has to run again before the
// next RegisteAllTables. What CsvManager was given and the equipment hook are not touched here.
void AllTableDefines::Reset() {
    State().keys.Clear();
    State().supplied.Clear();
}

}  // namespace tolvane
