#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/SReward.h"
#include "tables/CsvTable.h"

namespace tolvane {

// ---- altar buffs -----------------------------------------------------------

// A timed buff the main role can carry on the world map.
struct CAltarBuffPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strDesc;
    std::string m_strDescES;
    int32_t m_nMinLayer = 0;  // map layers where the buff can be drawn, both inclusive
    int32_t m_nMaxLayer = 0;
    int32_t m_nRate = 0;
    int32_t m_nEffectID = 0;
    std::string m_strIconName;
    int32_t m_nClassIndex = 0;  // at most one buff per class
    bool m_bIfStatusAdvantageous = false;
    bool m_bBackCityClear = false;
    bool m_bDeadClear = false;
    int32_t m_nKeepTimeOfStatus = 0;      // seconds of server time
    int32_t m_nCanReplacableMinTime = 0;  // seconds left below which it may be renewed
    float m_fMoveSpeed = 0;
    int32_t m_nFightSpeed = 0;
    float m_fExpMut = 0;
    float m_fLiLianMut = 0;
    float m_fMoneyMut = 0;
    float m_fAllAtt = 0;
    float m_fAllDef = 0;
    float m_fAllCDTime = 0;
    float m_fAllHP = 0;
    float m_fAllDamDeep = 0;
    float m_fAllDamCut = 0;
    float m_fAllHit = 0;
    float m_fAllMiss = 0;
    float m_fSeeView = 0;
    std::string m_strAddProLV2;  // type*value|...
    bool m_bSave = false;
    int32_t m_nAllAttackClass = 0;
    int32_t m_nMaxCount = 0;
    float m_fAllCrit = 0;
    float m_fAllCritDef = 0;
    float m_fAllToughness = 0;
    float m_fAllStrickBack = 0;
    float m_fAllDoubleHit = 0;
    float m_fAllRestoreHPAfterBattle = 0;
    int32_t m_nQuality = 0;

    DictionaryView<int32_t, int32_t> m_dicAddProLV2;  // level-2 property to value, in cell order

    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
    int32_t GetKeepTime(bool bShow) const {
        (void)bShow;
        return m_nKeepTimeOfStatus;
    }
    // Parses the extra properties (the column's parser); a piece that is not
    // two fields is logged and skipped.
    void Init();
};

class CAltarBuffTable : public CsvTable<CAltarBuffTable, CAltarBuffPair, &CAltarBuffPair::m_nID> {
public:
    enum eAltarBuffCSV_Enum : int32_t {
        eAlt_ID = 0,
        eAlt_Name,
        eAlt_NameES,
        eAlt_Desc,
        eAlt_DescES,
        eAlt_MinLayer,
        eAlt_MaxLayer,
        eAlt_Rate,
        eAlt_EffectID,
        eAlt_IconName,
        eAlt_ClassIndex,
        eAlt_IfStatusAdvantageous,
        eAlt_BackCityClear,
        eAlt_DeadClear,
        eAlt_KeepTimeOfStatus,
        eAlt_CanReplacableMinTime,
        eAlt_MoveSpeed,
        eAlt_FightSpeed,
        eAlt_ExpMut,
        eAlt_LiLianMut,
        eAlt_MoneyMut,
        eAlt_AllAtt,
        eAlt_AllDef,
        eAlt_AllCDTime,
        eAlt_AllHP,
        eAlt_AllDamDeep,
        eAlt_AllDamCut,
        eAlt_AllHit,
        eAlt_AllMiss,
        eAlt_SeeView,
        eAlt_AddProLV2,
        eAlt_Save,
        eAlt_AllAttackClass,
        eAlt_MaxCount,
        eAlt_AllCrit,
        eAlt_AllCritDef,
        eAlt_AllToughness,
        eAlt_AllStrickBack,
        eAlt_AllDoubleHit,
        eAlt_AllRestoreHPAfterBattle,
        eAlt_Quality,
    };
    static constexpr eAllTables kTableId = eTable_AltarBuff;
    static const std::vector<CTableColumn<CAltarBuffPair>>& Columns();

    const CAltarBuffPair* GetAltarBuffPair(int32_t nID) const { return GetPair(nID); }
    // The buffs that can be drawn on the map's layer, in file order; none
    // when the world map table has no such map.
    std::optional<std::vector<const CAltarBuffPair*>> GetCanRandBuffer(int32_t nMapID) const;
    // The name, a line break, then "{0} +{1}" per extra property with the
    // message text of id type + 14; the empty text for an unknown buff.
    std::string GetProText(int32_t nID) const;
};

// ---- prayer ----------------------------------------------------------------

// A prayer tier and its training-experience bonus.
struct CQiFuPair {
    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nQuality = 0;
    float m_fAddLiLian = 0;  // a fraction: 0.25 is shown as 25
    int32_t m_nUpRate = 0;
    int32_t m_nNoChangeRate = 0;
    int32_t m_nDownRate = 0;
};

class CQiFuTable : public CsvTable<CQiFuTable, CQiFuPair, &CQiFuPair::m_nID> {
public:
    enum eQiFuCSV_Enum : int32_t {
        eQiF_ID = 0,
        eQiF_Name,
        eQiF_Quality,
        eQiF_AddLiLian,
        eQiF_UpRate,
        eQiF_NoChangeRate,
        eQiF_DownRate,
    };
    static constexpr eAllTables kTableId = eTable_QiFu;
    static const std::vector<CTableColumn<CQiFuPair>>& Columns();

    const CQiFuPair* GetQiFuPair(int32_t nID) const { return GetPair(nID); }

    // The greatest tier id any load has seen; it only grows (clearing the
    // rows keeps it).
    int32_t m_nMaxQiFuID = 0;

protected:
    void LoadPair(CQiFuPair& pair) override {
        if (pair.m_nID > m_nMaxQiFuID) m_nMaxQiFuID = pair.m_nID;
    }
};

// ---- wooden stakes ---------------------------------------------------------

// One level of the training stake.
struct CWoodenStakePair {
    int32_t m_nID = 0;  // the level
    int32_t m_nResID = 0;
    float m_fScale = 0;
    int32_t m_nBaseExp = 0;  // training experience per minute
    int32_t m_nExpAdd = 0;   // percent
    int32_t m_nTrickRate = 0;
    int32_t m_nTrkckDropID = 0;
    int32_t m_nTeachRate = 0;
    int32_t m_nTeachExpAdd = 0;
    int32_t m_nTeachTime = 0;
    std::string m_strLvUp;  // item*count|... consumed by the next level-up
    int32_t m_nAttackedResID = 0;

    DictionaryView<int32_t, int32_t> m_dicLvUpNeed;  // item id to count

    void InitParse();
};

class CWoodenStakeTable : public CsvTable<CWoodenStakeTable, CWoodenStakePair, &CWoodenStakePair::m_nID> {
public:
    enum eWoodenStakeCSV_Enum : int32_t {
        eWoo_ID = 0,
        eWoo_ResID,
        eWoo_Scale,
        eWoo_BaseExp,
        eWoo_ExpAdd,
        eWoo_TrickRate,
        eWoo_TrkckDropID,
        eWoo_TeachRate,
        eWoo_TeachExpAdd,
        eWoo_TeachTime,
        eWoo_LvUp,
        eWoo_AttackedResID,
    };
    static constexpr eAllTables kTableId = eTable_WoodenStake;
    static const std::vector<CTableColumn<CWoodenStakePair>>& Columns();

    const CWoodenStakePair* GetWoodenStakePair(int32_t nID) const { return GetPair(nID); }
    bool IsMax(int32_t nLv) const { return nLv >= m_nMaxLv; }

    // The greatest level any load has seen; it only grows.
    int32_t m_nMaxLv = 0;

protected:
    // The level-up needs are parsed already, as their column's parser.
    void LoadPair(CWoodenStakePair& pair) override {
        if (pair.m_nID > m_nMaxLv) m_nMaxLv = pair.m_nID;
    }
};

// ---- tower -----------------------------------------------------------------

// One layer of the tower.
struct CPaTaPair {
    int32_t m_nID = 0;  // the layer
    int32_t m_nHardLevel = 0;
    int32_t m_nMonsterID = 0;
    std::string m_strDesc;
    float m_fLimitTime = 0;         // seconds; 0 or less: none
    std::string m_strFirstReward;   // item*count*quality
    std::string m_strNormalReward;  // item*count*quality|...
    int32_t m_nDropID = 0;
    int32_t m_nShowLevel = 0;
    std::string m_strGiftReward;  // item*count*quality|...

    SReward m_pFirstReward;  // all 0 unless the cell holds exactly three numbers
    std::vector<SReward> m_lstNormalReward;
    std::vector<SReward> m_lstGiftReward;

    void Init();
};

class CPaTaTable : public CsvTable<CPaTaTable, CPaTaPair, &CPaTaPair::m_nID> {
public:
    enum ePaTaCSV_Enum : int32_t {
        ePaT_ID = 0,
        ePaT_HardLevel,
        ePaT_MonsterID,
        ePaT_Desc,
        ePaT_LimitTime,
        ePaT_FirstReward,
        ePaT_NormalReward,
        ePaT_DropID,
        ePaT_ShowLevel,
        ePaT_GiftReward,
    };
    static constexpr eAllTables kTableId = eTable_PaTa;
    static const std::vector<CTableColumn<CPaTaPair>>& Columns();

    const CPaTaPair* GetPaTaPair(int32_t nID) const { return GetPair(nID); }
    // The first row, in file order, above that layer that carries a gift;
    // null for a negative layer or when none does.
    const CPaTaPair* GetNextGiftPair(int32_t nGiftLayer) const;

protected:
    void LoadPair(CPaTaPair& pair) override { pair.Init(); }
};

}  // namespace tolvane
