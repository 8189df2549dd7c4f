#include "tables/AllTableDefines.h"

#include <array>

#include "platform/ProcessState.h"
#include "tables/CAchievementTables.h"
#include "tables/CActivityTables.h"
#include "tables/CCartTables.h"
#include "tables/CCharModulusTable.h"
#include "tables/CCustomSkillModuleTable.h"
#include "tables/CDiamondTable.h"
#include "tables/CDropItemTable.h"
#include "tables/CEffectTable.h"
#include "tables/CEquipMakeTable.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CEquipTable.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CFateTables.h"
#include "tables/CFettersProTable.h"
#include "tables/CFormularTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CGameAnimtionsTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CGuideTables.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CLoadingTipsTable.h"
#include "tables/CMapColliderTipsTables.h"
#include "tables/CMapPointTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CNecessaryResTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CQualityTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CRequirementTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillInfoTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillSecretTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSkillTenConBoxTable.h"
#include "tables/CSkillTuPoTable.h"
#include "tables/CSoundTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CSpecificHeroTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CStatusTable.h"
#include "tables/CStoryTable.h"
#include "tables/CStringTable.h"
#include "tables/CString_UITable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/CSuitTable.h"
#include "tables/CSuit_LevelTable.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CTaskTable.h"
#include "tables/CTestFieldTypeTable.h"
#include "tables/CTrickTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"

namespace tolvane {

namespace {

// A table class added later replaces its nullptr by its CreateTable.
constexpr std::array<TableDefine, AllTableDefines::kTableCount> kDefines{{
    {eTable_Achievement, "Achievement", &CAchievementTable::CreateTable},
    {eTable_AchLevel, "AchLevel", &CAchLevelTable::CreateTable},
    {eTable_AltarBuff, "AltarBuff", &CAltarBuffTable::CreateTable},
    {eTable_Arena, "Arena", &CArenaTable::CreateTable},
    {eTable_ArenaShop, "ArenaShop", &CArenaShopTable::CreateTable},
    {eTable_Build, "Build", &CBuildTable::CreateTable},
    {eTable_Cart, "Cart", &CCartTable::CreateTable},
    {eTable_CartMap, "CartMap", &CCartMapTable::CreateTable},
    {eTable_CartShop, "CartShop", &CCartShopTable::CreateTable},
    {eTable_CharModulus, "CharModulus", &CCharModulusTable::CreateTable},
    {eTable_CustomSkillModule, "CustomSkillModule", &CCustomSkillModuleTable::CreateTable},
    {eTable_Diamond, "Diamond", &CDiamondTable::CreateTable},
    {eTable_DropItem, "DropItem", &CDropItemTable::CreateTable},
    {eTable_Effect, "Effect", &CEffectTable::CreateTable},
    {eTable_Equip, "Equip", &CEquipTable::CreateTable},
    {eTable_EquipMake, "EquipMake", &CEquipMakeTable::CreateTable},
    {eTable_EquipQuality, "EquipQuality", &CEquipQualityTable::CreateTable},
    {eTable_Exp_Hero, "Exp_Hero", &CExp_HeroTable::CreateTable},
    {eTable_Exp_HeroStar, "Exp_HeroStar", &CExp_HeroStarTable::CreateTable},
    {eTable_Fate, "Fate", &CFateTable::CreateTable},
    {eTable_FateCopy, "FateCopy", &CFateCopyTable::CreateTable},
    {eTable_FateLevel, "FateLevel", &CFateLevelTable::CreateTable},
    {eTable_FateMonster, "FateMonster", &CFateMonsterTable::CreateTable},
    {eTable_FettersPro, "FettersPro", &CFettersProTable::CreateTable},
    {eTable_FlyMap, "FlyMap", &CFlyMapTable::CreateTable},
    {eTable_Formular, "Formular", &CFormularTable::CreateTable},
    {eTable_Fund, "Fund", &CFundTable::CreateTable},
    {eTable_GameAnimtions, "GameAnimtions", &CGameAnimtionsTable::CreateTable},
    {eTable_GeniusPro, "GeniusPro", &CGeniusProTable::CreateTable},
    {eTable_Gift, "Gift", &CGiftTable::CreateTable},
    {eTable_Guide, "Guide", &CGuideTable::CreateTable},
    {eTable_GuideStepCfg, "GuideStepCfg", &CGuideStepCfgTable::CreateTable},
    {eTable_Hero, "Hero", &CHeroTable::CreateTable},
    {eTable_HeroState, "HeroState", &CHeroStateTable::CreateTable},
    {eTable_Hero_JingMai, "Hero_JingMai", &CHero_JingMaiTable::CreateTable},
    {eTable_Hero_WuXing, "Hero_WuXing", &CHero_WuXingTable::CreateTable},
    {eTable_Hero_XueWei, "Hero_XueWei", &CHero_XueWeiTable::CreateTable},
    {eTable_Hero_ZiZhi, "Hero_ZiZhi", &CHero_ZiZhiTable::CreateTable},
    {eTable_Intensify, "Intensify", &CIntensifyTable::CreateTable},
    {eTable_Item, "Item", &CItemTable::CreateTable},
    {eTable_LoadingTips, "LoadingTips", &CLoadingTipsTable::CreateTable},
    {eTable_MapCollider, "MapCollider", &CMapColliderTable::CreateTable},
    {eTable_MapPoint, "MapPoint", &CMapPointTable::CreateTable},
    {eTable_MapTips, "MapTips", &CMapTipsTable::CreateTable},
    {eTable_Monster, "Monster", &CMonsterTable::CreateTable},
    {eTable_NecessaryRes, "NecessaryRes", &CNecessaryResTable::CreateTable},
    {eTable_Npc, "Npc", &CNpcTable::CreateTable},
    {eTable_NpcOperate, "NpcOperate", &CNpcOperateTable::CreateTable},
    {eTable_PaTa, "PaTa", &CPaTaTable::CreateTable},
    {eTable_PreloadResource, "PreloadResource", &CPreloadResourceTable::CreateTable},
    {eTable_QiFu, "QiFu", &CQiFuTable::CreateTable},
    {eTable_Quality, "Quality", &CQualityTable::CreateTable},
    {eTable_Quest, "Quest", &CQuestTable::CreateTable},
    {eTable_RankReward, "RankReward", &CRankRewardTable::CreateTable},
    {eTable_RefreshConsume, "RefreshConsume", &CRefreshConsumeTable::CreateTable},
    {eTable_Requirement, "Requirement", &CRequirementTable::CreateTable},
    {eTable_Scene, "Scene", &SceneInfo::CreateTable},
    {eTable_SceneMapPoint, "SceneMapPoint", &CSceneMapPointTable::CreateTable},
    {eTable_SecretShop, "SecretShop", &CSecretShopTable::CreateTable},
    {eTable_Shop, "Shop", &CShopTable::CreateTable},
    {eTable_Signin, "Signin", &CSigninTable::CreateTable},
    {eTable_Skill, "Skill", &CSkillTable::CreateTable},
    {eTable_SkillInfo, "SkillInfo", &CSkillInfoTable::CreateTable},
    {eTable_SkillLvUp, "SkillLvUp", &CSkillLvUpTable::CreateTable},
    {eTable_SkillQualityLvUp, "SkillQualityLvUp", &CSkillQualityLvUpTable::CreateTable},
    {eTable_SkillSecret, "SkillSecret", &CSkillSecretTable::CreateTable},
    {eTable_SkillSpeAttr, "SkillSpeAttr", &CSkillSpeAttrTable::CreateTable},
    {eTable_SkillTenConBox, "SkillTenConBox", &CSkillTenConBoxTable::CreateTable},
    {eTable_SkillTuPo, "SkillTuPo", &CSkillTuPoTable::CreateTable},
    {eTable_Sound, "Sound", &CSoundTable::CreateTable},
    {eTable_SpecialPassive, "SpecialPassive", &CSpecialPassiveTable::CreateTable},
    {eTable_SpecialPro, "SpecialPro", &CSpecialProTable::CreateTable},
    {eTable_SpecificHero, "SpecificHero", &CSpecificHeroTable::CreateTable},
    {eTable_Station, "Station", &CStationTable::CreateTable},
    {eTable_Status, "Status", &CStatusTable::CreateTable},
    {eTable_Story, "Story", &CStoryTable::CreateTable},
    {eTable_String, "String", &CStringTable::CreateTable},
    {eTable_String_UI, "String_UI", &CString_UITable::CreateTable},
    {eTable_Suit, "Suit", &CSuitTable::CreateTable},
    {eTable_SuitEquip, "SuitEquip", &CSuitEquipTable::CreateTable},
    {eTable_Suit_Level, "Suit_Level", &CSuit_LevelTable::CreateTable},
    {eTable_Task, "Task", &CTaskTable::CreateTable},
    {eTable_TaskPoolEx, "TaskPoolEx", &CTaskPoolExTable::CreateTable},
    {eTable_TaskPoolNew, "TaskPoolNew", &CTaskPoolNewTable::CreateTable},
    {eTable_TaskScoreGift, "TaskScoreGift", &CTaskScoreGiftTable::CreateTable},
    {eTable_TestFieldType, "TestFieldType", &CTestFieldTypeTable::CreateTable},
    {eTable_TournShop, "TournShop", &CTournShopTable::CreateTable},
    {eTable_Trick, "Trick", &CTrickTable::CreateTable},
    {eTable_TrickLv, "TrickLv", &CTrickLvTable::CreateTable},
    {eTable_WoodenStake, "WoodenStake", &CWoodenStakeTable::CreateTable},
    {eTable_WorldMapAreaCfg, "WorldMapAreaCfg", &CWorldMapAreaCfgTable::CreateTable},
    {eTable_WorldMapCfg, "WorldMapCfg", &CWorldMapCfgTable::CreateTable},
    {eTable_WorldMapExporeCfg, "WorldMapExporeCfg", &CWorldMapExporeCfgTable::CreateTable},
}};

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct RegistrationState {
    DictionaryView<std::string, eAllTables> keys;
    DictionaryView<uint32_t, CreateCSV> supplied;
};

RegistrationState& State() {
    static RegistrationState state;
    return state;
}

const bool kReset = platform::RegisterProcessReset(&AllTableDefines::Reset);

void FillKeys() {
    auto& keys = State().keys;
    for (const auto& define : kDefines) keys.Add(ToLowerAscii(define.strName), define.eId);
}

}  // namespace

std::span<const TableDefine> AllTableDefines::Defines() { return kDefines; }

void AllTableDefines::RegisteAllTables() {
    auto& registry = CsvManager::GetInstance();
    auto& state = State();
    for (const auto& define : kDefines) {
        CreateCSV create;
        if (const CreateCSV* supplied = state.supplied.Find(define.eId)) create = *supplied;
        else if (define.pfnCreate) create = define.pfnCreate;
        registry.AddCSVCreate(define.eId, std::move(create), GetTablePath(define.eId));
        state.keys.Add(ToLowerAscii(define.strName), define.eId);
    }
}

eAllTables AllTableDefines::GetTableType(NullableText strType) {
    const std::string_view text = strType.View();
    const auto& keys = State().keys;
    if (text.empty() || keys.Count() == 0) return eTable_None;
    if (const eAllTables* id = keys.Find(std::string(text))) return *id;
    if (text.find("diamond") != std::string_view::npos) return eTable_Diamond;
    return eTable_None;
}

void AllTableDefines::InitTableType() {
    State().keys.Clear();
    FillKeys();
}

void AllTableDefines::SetCreateTable(eAllTables eId, CreateCSV create) { State().supplied.Set(eId, std::move(create)); }

std::string AllTableDefines::GetTablePath(uint32_t eId) {
    if (eId < 1 || eId > kTableCount) return {};
    return StringHelper::StringFormat("csv/", kDefines[eId - 1].strName);
}

eAllTables AllTableDefines::GetTableTypeByPath(std::string_view strPath) {
    for (const auto& define : kDefines)
        if (strPath.size() == define.strName.size() + 4 && strPath.starts_with("csv/") &&
            strPath.substr(4) == define.strName)
            return define.eId;
    return eTable_None;
}

const DictionaryView<std::string, eAllTables>& AllTableDefines::KeyMap() { return State().keys; }

void AllTableDefines::Reset() {
    State().keys.Clear();
    State().supplied.Clear();
}

}  // namespace tolvane
