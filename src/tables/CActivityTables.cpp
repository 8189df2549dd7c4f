/*
 * Binds CSV columns to row fields for the altar buff, prayer, wooden stake and tower tables,
 * unpacks packed text cells and answers lookups over the loaded rows. Cells are unpacked either by
 * a parser attached to the column or, for the tower, by Init called from LoadPair. Lookups scan
 * m_lst in file order or use GetPair, and return pointers to rows the table holds. The altar buff
 * queries also reach the world map and string tables through Instance() and allow for either being
 * null.
 */
#include "tables/CActivityTables.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

// ---- altar buffs -----------------------------------------------------------

const std::vector<CTableColumn<CAltarBuffPair>>& CAltarBuffTable::Columns() {
    using C = CTableColumn<CAltarBuffPair>;
    using P = CAltarBuffPair;
    // Built once, on the first call, then shared by reference. A new CSV column needs its enum
    // value, its field and an entry here.
    static const std::vector<C> columns{
        C::Int(eAlt_ID, &P::m_nID),
        C::Text(eAlt_Name, &P::m_strName),
        C::Text(eAlt_NameES, &P::m_strNameES),
        C::Text(eAlt_Desc, &P::m_strDesc),
        C::Text(eAlt_DescES, &P::m_strDescES),
        C::Int(eAlt_MinLayer, &P::m_nMinLayer),
        C::Int(eAlt_MaxLayer, &P::m_nMaxLayer),
        C::Int(eAlt_Rate, &P::m_nRate),
        C::Int(eAlt_EffectID, &P::m_nEffectID),
        C::Text(eAlt_IconName, &P::m_strIconName),
        C::Int(eAlt_ClassIndex, &P::m_nClassIndex),
        C::Bool(eAlt_IfStatusAdvantageous, &P::m_bIfStatusAdvantageous),
        C::Bool(eAlt_BackCityClear, &P::m_bBackCityClear),
        C::Bool(eAlt_DeadClear, &P::m_bDeadClear),
        C::Int(eAlt_KeepTimeOfStatus, &P::m_nKeepTimeOfStatus),
        C::Int(eAlt_CanReplacableMinTime, &P::m_nCanReplacableMinTime),
        C::Float(eAlt_MoveSpeed, &P::m_fMoveSpeed),
        C::Int(eAlt_FightSpeed, &P::m_nFightSpeed),
        C::Float(eAlt_ExpMut, &P::m_fExpMut),
        C::Float(eAlt_LiLianMut, &P::m_fLiLianMut),
        C::Float(eAlt_MoneyMut, &P::m_fMoneyMut),
        C::Float(eAlt_AllAtt, &P::m_fAllAtt),
        C::Float(eAlt_AllDef, &P::m_fAllDef),
        C::Float(eAlt_AllCDTime, &P::m_fAllCDTime),
        C::Float(eAlt_AllHP, &P::m_fAllHP),
        C::Float(eAlt_AllDamDeep, &P::m_fAllDamDeep),
        C::Float(eAlt_AllDamCut, &P::m_fAllDamCut),
        C::Float(eAlt_AllHit, &P::m_fAllHit),
        C::Float(eAlt_AllMiss, &P::m_fAllMiss),
        C::Float(eAlt_SeeView, &P::m_fSeeView),
        C::Text(eAlt_AddProLV2, &P::m_strAddProLV2).Parsed(&P::Init),
        C::Bool(eAlt_Save, &P::m_bSave),
        C::Int(eAlt_AllAttackClass, &P::m_nAllAttackClass),
        C::Int(eAlt_MaxCount, &P::m_nMaxCount),
        C::Float(eAlt_AllCrit, &P::m_fAllCrit),
        C::Float(eAlt_AllCritDef, &P::m_fAllCritDef),
        C::Float(eAlt_AllToughness, &P::m_fAllToughness),
        C::Float(eAlt_AllStrickBack, &P::m_fAllStrickBack),
        C::Float(eAlt_AllDoubleHit, &P::m_fAllDoubleHit),
        C::Float(eAlt_AllRestoreHPAfterBattle, &P::m_fAllRestoreHPAfterBattle),
        C::Int(eAlt_Quality, &P::m_nQuality),
    };
    return columns;
}

void CAltarBuffPair::Init() {
    // A row without extra properties is normal: it keeps an empty dictionary and logs nothing.
    if (m_strAddProLV2.empty()) return;
    // With '|' and '*' configured as separators, "3*50|7*20" yields type 3 with value 50, then
    // type 7 with value 20.
    for (std::string_view piece : TableCell::Split(m_strAddProLV2, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto fields = TableCell::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (fields.size() != 2) {
            DebugCustom::LogError("AltarBuff.CSV ID=" + IntToString(m_nID) + m_strAddProLV2 + " Error!!!");
            continue;
        }
        const int32_t type = TableCell::ParseInt(fields[0]);
        const int32_t value = TableCell::ParseInt(fields[1]);
        // A repeated type throws, while a malformed piece is only skipped. The dictionary is not
        // cleared beforehand, so Init has to run once per row: a second run would meet its own
        // keys and throw here.
        if (m_dicAddProLV2.ContainsKey(type)) throw TableCellError("key " + IntToString(type) + " is repeated");
        m_dicAddProLV2.Add(type, value);
    }
}

std::optional<std::vector<const CAltarBuffPair*>> CAltarBuffTable::GetCanRandBuffer(int32_t nMapID) const {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    // No value means the map, or the whole map table, was not found; a known map whose layer suits
    // no buff gives an empty list instead.
    if (!map) return std::nullopt;
    std::vector<const CAltarBuffPair*> buffs;
    // A buff with layers 10 to 20 fits a map on layer 10 or 20 but not 21. m_nRate plays no part
    // here, so any weighting of the draw is left to the caller.
    for (const auto& pair : m_lst)
        if (pair->m_nMinLayer <= map->m_nLayer && map->m_nLayer <= pair->m_nMaxLayer) buffs.push_back(pair.get());
    return buffs;
}

std::string CAltarBuffTable::GetProText(int32_t nID) const {
    const CAltarBuffPair* pair = GetPair(nID);
    if (!pair) return {};
    const CStringTable* texts = CStringTable::Instance();
    // Type 3 with value 50 looks up text 17; if that reads "Crit", a buff named "Might" gives
    // "Might", a line break and "Crit +50". Without extra properties the text still ends in the
    // line break.
    std::string text = pair->m_strName + "\n";
    for (const auto& entry : pair->m_dicAddProLV2) {
        // The property texts follow the fourteen texts before them in the
        // message table; the id wraps in 32 bits like the sum always has.
        const auto id = static_cast<int32_t>(static_cast<uint32_t>(entry.Key) + 14u);
        const std::string name = texts ? texts->GetString(id) : std::string();
        text += FormatComposite("{0} +{1}", {name, entry.Value});
    }
    return text;
}

// ---- prayer ----------------------------------------------------------------

const std::vector<CTableColumn<CQiFuPair>>& CQiFuTable::Columns() {
    using C = CTableColumn<CQiFuPair>;
    using P = CQiFuPair;
    static const std::vector<C> columns{
        C::Int(eQiF_ID, &P::m_nID),
        C::Text(eQiF_Name, &P::m_strName),
        C::Int(eQiF_Quality, &P::m_nQuality),
        C::Float(eQiF_AddLiLian, &P::m_fAddLiLian),
        C::Int(eQiF_UpRate, &P::m_nUpRate),
        C::Int(eQiF_NoChangeRate, &P::m_nNoChangeRate),
        C::Int(eQiF_DownRate, &P::m_nDownRate),
    };
    return columns;
}

// ---- wooden stakes ---------------------------------------------------------

const std::vector<CTableColumn<CWoodenStakePair>>& CWoodenStakeTable::Columns() {
    using C = CTableColumn<CWoodenStakePair>;
    using P = CWoodenStakePair;
    // InitParse unpacks m_strLvUp as its column's parser, so m_dicLvUpNeed is ready by the time
    // LoadPair sees the row.
    static const std::vector<C> columns{
        C::Int(eWoo_ID, &P::m_nID),
        C::Int(eWoo_ResID, &P::m_nResID),
        C::Float(eWoo_Scale, &P::m_fScale),
        C::Int(eWoo_BaseExp, &P::m_nBaseExp),
        C::Int(eWoo_ExpAdd, &P::m_nExpAdd),
        C::Int(eWoo_TrickRate, &P::m_nTrickRate),
        C::Int(eWoo_TrkckDropID, &P::m_nTrkckDropID),
        C::Int(eWoo_TeachRate, &P::m_nTeachRate),
        C::Int(eWoo_TeachExpAdd, &P::m_nTeachExpAdd),
        C::Int(eWoo_TeachTime, &P::m_nTeachTime),
        C::Text(eWoo_LvUp, &P::m_strLvUp).Parsed(&P::InitParse),
        C::Int(eWoo_AttackedResID, &P::m_nAttackedResID),
    };
    return columns;
}

void CWoodenStakePair::InitParse() {
    // These two separators are fixed, whatever the configured ones are.
    CellOptions needs;
    needs.cPart = '|';
    needs.cField = '*';
    // The assignment replaces the whole dictionary, so a second run does not add to the first.
    // "101*5|102*3" becomes item 101 with count 5 and item 102 with count 3.
    m_dicLvUpNeed = TableCell::IntMap(m_strLvUp, needs);
}

// ---- tower -----------------------------------------------------------------

const std::vector<CTableColumn<CPaTaPair>>& CPaTaTable::Columns() {
    using C = CTableColumn<CPaTaPair>;
    using P = CPaTaPair;
    static const std::vector<C> columns{
        C::Int(ePaT_ID, &P::m_nID),
        C::Int(ePaT_HardLevel, &P::m_nHardLevel),
        C::Int(ePaT_MonsterID, &P::m_nMonsterID),
        C::Text(ePaT_Desc, &P::m_strDesc),
        C::Float(ePaT_LimitTime, &P::m_fLimitTime),
        C::Text(ePaT_FirstReward, &P::m_strFirstReward),
        C::Text(ePaT_NormalReward, &P::m_strNormalReward),
        C::Int(ePaT_DropID, &P::m_nDropID),
        C::Int(ePaT_ShowLevel, &P::m_nShowLevel),
        C::Text(ePaT_GiftReward, &P::m_strGiftReward),
    };
    return columns;
}

void CPaTaPair::Init() {
    // "101*5*2" fills the reward with 101, 5 and 2 in that order. A cell that does not give three
    // numbers leaves m_pFirstReward as it was, which on a fresh row is all zero.
    if (const auto first = TableCell::Tuple<3>(m_strFirstReward))
        m_pFirstReward = SReward{(*first)[0], (*first)[1], (*first)[2]};
    m_lstNormalReward = TableCell::Rewards(m_strNormalReward);
    m_lstGiftReward = TableCell::Rewards(m_strGiftReward);
}

const CPaTaPair* CPaTaTable::GetNextGiftPair(int32_t nGiftLayer) const {
    if (nGiftLayer < 0) return nullptr;
    // With gifts on layers 10 and 20, passing 10 gives 20 and passing 20 gives null, since the
    // comparison is strict. The first match in file order wins, so it is the nearest layer only
    // while the rows are sorted by ascending ID.
    for (const auto& pair : m_lst)
        if (pair->m_nID > nGiftLayer && !pair->m_lstGiftReward.empty()) return pair.get();
    return nullptr;
}

// Explicit instantiations: they emit each table's factory function in this translation unit, next
// to its Columns().
template std::unique_ptr<CsvExWrapper> CreateTableOf<CAltarBuffTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CPaTaTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CQiFuTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CWoodenStakeTable>();

}  // namespace tolvane
