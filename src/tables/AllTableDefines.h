#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/CsvManager.h"
#include "core/StringHelper.h"

namespace tolvane {

// The ids of the configuration tables. A table's file in the pack is "csv/"
// followed by the member's name without "eTable_"; its key is that name in
// lower case. The ids are the positions in the name order the table tools
// use, so they never change when a table is added at the end.
enum eAllTables : uint32_t {
    eTable_None = 0,
    eTable_Achievement = 1,
    eTable_AchLevel = 2,
    eTable_AltarBuff = 3,
    eTable_Arena = 4,
    eTable_ArenaShop = 5,
    eTable_Build = 6,
    eTable_Cart = 7,
    eTable_CartMap = 8,
    eTable_CartShop = 9,
    eTable_CharModulus = 10,
    eTable_CustomSkillModule = 11,
    eTable_Diamond = 12,
    eTable_DropItem = 13,
    eTable_Effect = 14,
    eTable_Equip = 15,
    eTable_EquipMake = 16,
    eTable_EquipQuality = 17,
    eTable_Exp_Hero = 18,
    eTable_Exp_HeroStar = 19,
    eTable_Fate = 20,
    eTable_FateCopy = 21,
    eTable_FateLevel = 22,
    eTable_FateMonster = 23,
    eTable_FettersPro = 24,
    eTable_FlyMap = 25,
    eTable_Formular = 26,
    eTable_Fund = 27,
    eTable_GameAnimtions = 28,
    eTable_GeniusPro = 29,
    eTable_Gift = 30,
    eTable_Guide = 31,
    eTable_GuideStepCfg = 32,
    eTable_Hero = 33,
    eTable_HeroState = 34,
    eTable_Hero_JingMai = 35,
    eTable_Hero_WuXing = 36,
    eTable_Hero_XueWei = 37,
    eTable_Hero_ZiZhi = 38,
    eTable_Intensify = 39,
    eTable_Item = 40,
    eTable_LoadingTips = 41,
    eTable_MapCollider = 42,
    eTable_MapPoint = 43,
    eTable_MapTips = 44,
    eTable_Monster = 45,
    eTable_NecessaryRes = 46,
    eTable_Npc = 47,
    eTable_NpcOperate = 48,
    eTable_PaTa = 49,
    eTable_PreloadResource = 50,
    eTable_QiFu = 51,
    eTable_Quality = 52,
    eTable_Quest = 53,
    eTable_RankReward = 54,
    eTable_RefreshConsume = 55,
    eTable_Requirement = 56,
    eTable_Scene = 57,
    eTable_SceneMapPoint = 58,
    eTable_SecretShop = 59,
    eTable_Shop = 60,
    eTable_Signin = 61,
    eTable_Skill = 62,
    eTable_SkillInfo = 63,
    eTable_SkillLvUp = 64,
    eTable_SkillQualityLvUp = 65,
    eTable_SkillSecret = 66,
    eTable_SkillSpeAttr = 67,
    eTable_SkillTenConBox = 68,
    eTable_SkillTuPo = 69,
    eTable_Sound = 70,
    eTable_SpecialPassive = 71,
    eTable_SpecialPro = 72,
    eTable_SpecificHero = 73,
    eTable_Station = 74,
    eTable_Status = 75,
    eTable_Story = 76,
    eTable_String = 77,
    eTable_String_UI = 78,
    eTable_Suit = 79,
    eTable_SuitEquip = 80,
    eTable_Suit_Level = 81,
    eTable_Task = 82,
    eTable_TaskPoolEx = 83,
    eTable_TaskPoolNew = 84,
    eTable_TaskScoreGift = 85,
    eTable_TestFieldType = 86,
    eTable_TournShop = 87,
    eTable_Trick = 88,
    eTable_TrickLv = 89,
    eTable_WoodenStake = 90,
    eTable_WorldMapAreaCfg = 91,
    eTable_WorldMapCfg = 92,
    eTable_WorldMapExporeCfg = 93,
};

// One row of the table registration.
struct TableDefine {
    eAllTables eId = eTable_None;
    std::string_view strName;  // "Item": the file is "csv/Item", the key "item"
    // The table class's CreateTable; null while the class is not written yet
    // or lives in a folder above the tables (see SetCreateTable).
    std::unique_ptr<CsvExWrapper> (*pfnCreate)() = nullptr;
};

// Registers every configuration table with the table registry and answers
// the key lookup by lower-case table name.
class AllTableDefines {
public:
    static constexpr uint32_t kTableCount = 93;

    // Once per process, before the table pack is read: for each table in id
    // order, its factory and file name go to CsvManager and its key to the
    // key map. A table without a factory is registered by name only; the
    // pack loader skips its entry.
    static void RegisteAllTables();
    // The table id of a key: 0 for an empty text or while nothing is
    // registered; otherwise the id of an exact key, else 12 (the diamond
    // shop) when the text contains "diamond", else 0.
    static eAllTables GetTableType(NullableText strType);
    // Empties the key map and fills it with the 93 keys again; the registry
    // is not touched.
    static void InitTableType();

    // Supplies the factory of a table whose class sits above the tables; it
    // wins over a factory listed here. Must run before RegisteAllTables.
    static void SetCreateTable(eAllTables eId, CreateCSV create);

    // The 93 registration rows in id order.
    static std::span<const TableDefine> Defines();
    // "csv/" followed by the table's name; empty for an id outside 1 to 93.
    static std::string GetTablePath(uint32_t eId);
    // The id whose file name is strPath ("csv/Item"); 0 when none.
    static eAllTables GetTableTypeByPath(std::string_view strPath);

    static const DictionaryView<std::string, eAllTables>& KeyMap();

    static void Reset();
};

// The INI counterpart: the client registers no INI table.
class AllIniDefines {
public:
    static void RegisteAllTables() {}
    static uint32_t GetIniType(NullableText strType) {
        (void)strType;
        return 0;
    }
};

}  // namespace tolvane
