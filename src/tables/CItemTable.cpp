/*
 * Loads the item rows, parses their compound cells and sorts the items into the groups the shop
 * draws from. The columns fill the text fields first, the parsers derive numbers, maps and reward
 * lists from them, and LoadPair then uses the finished row to fill the random pool, the market
 * groups, the experience items and the equipment captions. Pools and groups hold plain pointers to
 * the table's own rows, so they are emptied whenever the rows are. The type texts stay text in a
 * row and become enum values through the key lists when asked for.
 */
#include "tables/CItemTable.h"

#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

constexpr std::string_view kAttrProError = "'s AttrPro Type Error!!!!";

// Puts the row id and the raw cell in front of the message, so that a faulty cell can be found in
// the file. No blank is added before the tail.
std::string AddProLine(const CItemPair& pair, std::string_view tail) {
    return "item.csv ID:" + IntToString(pair.m_nID) + "  AddPro:" + pair.m_strAddPro + std::string(tail);
}

}  // namespace

CEnumKeys& CItemTable::TypeKeys() {
    // Built on the first call, so it exists by the time Columns hands it to the type column,
    // whatever the start-up order of other statics. Callers get the one shared object, not a copy.
    static CEnumKeys keys("eType_", eType_Max,
                          {{eType_HuoBi, "HuoBi", "Gold"},
                           {eType_DaoJu, "DaoJu", "Prop"},
                           {eType_CaiLiao, "CaiLiao"},
                           {eType_RenWuDaoJu, "RenWuDaoJu"},
                           {eType_DanYao, "DanYao"},
                           {eType_Material, "Material"},
                           {eType_JiNeng, "JiNeng", "Skill"},
                           {eType_Food, "Food"},
                           {eType_ZCWuXue, "ZCWuXue"},
                           {eType_HeJiu, "HeJiu"},
                           {eType_ZhuangBei, "ZhuangBei", "Equip"},
                           {eType_Equipment, "Equipment"},
                           {eType_Trick, "Trick"},
                           {eType_Fate, "Fate"},
                           EnumMember::Unkeyed(eType_Gem, "Gem")});
    return keys;
}

CEnumKeys& CItemTable::ChildTypeKeys() {
    static CEnumKeys keys("eChildType_", eChildType_Max,
                          {{eChildType_DiaoYu, "DiaoYu"},
                           {eChildType_Trap, "Trap"},
                           {eChildType_LianDan, "LianDan"},
                           {eChildType_WaJue, "WaJue"},
                           {eChildType_EventItem, "EventItem"},
                           {eChildType_PengRen, "PengRen"},
                           {eChildType_JiuMat, "JiuMat"},
                           {eChildType_EventJiu, "EventJiu"},
                           {eChildType_NpcJiu, "NpcJiu"},
                           {eChildType_JiuPu, "JiuPu"},
                           {eChildType_AddPro, "AddPro"},
                           {eChildType_DanFang, "DanFang"},
                           {eChildType_EventFood, "EventFood"},
                           {eChildType_CaiPu, "CaiPu"},
                           {eChildType_Grow, "Grow"},
                           {eChildType_NpcFood, "NpcFood"},
                           {eChildType_NpcDan, "NpcDan"},
                           {eChildType_Restore, "Restore"},
                           {eChildType_AddBuff, "AddBuff"},
                           {eChildType_NecklacePart, "NecklacePart"},
                           {eChildType_ArmorPart, "ArmorPart"},
                           {eChildType_ShoePart, "ShoePart"},
                           {eChildType_RingPart, "RingPart"},
                           {eChildType_BeltPart, "BeltPart"},
                           {eChildType_QuanPart, "QuanPart"},
                           {eChildType_DaoPart, "DaoPart"},
                           {eChildType_JianPart, "JianPart"},
                           {eChildType_GunPart, "GunPart"},
                           {eChildType_BianPart, "BianPart"},
                           EnumMember::Unkeyed(eChildType_YaoCai, "YaoCai"),
                           EnumMember::Unkeyed(eChildType_KuangShi, "KuangShi"),
                           EnumMember::Unkeyed(eChildType_Book, "Book"),
                           EnumMember::Unkeyed(eChildType_DiaoZhuo, "DiaoZhuo"),
                           EnumMember::Unkeyed(eChildType_SuiPian, "SuiPian"),
                           EnumMember::Unkeyed(eChildType_Fish, "Fish"),
                           EnumMember::Unkeyed(eChildType_TuZhi, "TuZhi")});
    return keys;
}

CEnumKeys& CItemTable::EquipTypeKeys() {
    // The numeric order of these types matters elsewhere: LoadPair and GetEquipPartType treat
    // eEquipType_ShiPing to eEquipType_XieZi as one unbroken range, and GetEquipPartType uses the
    // value as an array position.
    static CEnumKeys keys("eEquipType_", eEquipType_Max,
                          {{eEquipType_WuQi, "WuQi", "Weapon"},
                           {eEquipType_HuJia, "HuJia", "Armor"},
                           {eEquipType_XiangLian, "XiangLian", "Necklace"},
                           {eEquipType_ShiPing, "ShiPing", "Accessory"},
                           {eEquipType_JieZhi, "JieZhi", "Ring"},
                           {eEquipType_XieZi, "XieZi", "Shoe"}});
    return keys;
}

const std::vector<CTableColumn<CItemPair>>& CItemTable::Columns() {
    using C = CTableColumn<CItemPair>;
    using P = CItemPair;
    // The number given to Parsed matches the parser's place in Init: exchange 0, quality 1, added
    // property 2, obtained items 3. The columns themselves stand in a different order, with
    // quality before exchange.
    static const std::vector<C> columns{
        C::Int(eIte_ID, &P::m_nID),
        C::Text(eIte_Name, &P::m_strName),
        C::Text(eIte_NameES, &P::m_strNameES),
        C::Text(eIte_Quality, &P::m_strQuality).Parsed(&P::ParseQuality, 1),
        C::EnumKey(eIte_Type, &P::m_strType, TypeKeys()),
        C::Text(eIte_Show, &P::m_strShow),
        C::Text(eIte_ShowES, &P::m_strShowES),
        C::EnumKey(eIte_ChildType, &P::m_strChildType, ChildTypeKeys()),
        C::Text(eIte_ChildShow, &P::m_strChildShow),
        C::EnumKey(eIte_EquipType, &P::m_strEquipType, EquipTypeKeys()),
        C::Text(eIte_EquipShow, &P::m_strEquipShow),
        C::Text(eIte_EquipShowES, &P::m_strEquipShowES),
        C::Int(eIte_WeaponKind, &P::m_nWeaponKind),
        C::Text(eIte_Desc, &P::m_strDesc),
        C::Text(eIte_DescES, &P::m_strDescES),
        C::Text(eIte_IconFile, &P::m_strIconFile),
        C::Bool(eIte_IsShopItem, &P::m_bIsShopItem),
        C::Int(eIte_UseGold, &P::m_nUseGold),
        C::Int(eIte_UseDiamond, &P::m_nUseDiamond),
        C::Int(eIte_ShopShowCount, &P::m_nShopShowCount),
        C::Int(eIte_SuitID, &P::m_nSuitID),
        C::Int(eIte_ResID, &P::m_nResID),
        C::Text(eIte_ExChangeInfo, &P::m_strExChangeInfo).Parsed(&P::ParseExChange, 0),
        C::Int(eIte_AddMeStatus, &P::m_nAddMeStatus),
        C::Int(eIte_AddTargetStatus, &P::m_nAddTargetStatus),
        C::Text(eIte_SuiPianIcon, &P::m_strSuiPianIcon),
        C::Int(eIte_AddExp, &P::m_nAddExp),
        C::Int(eIte_RestoreInjury, &P::m_nRestoreInjury),
        C::Bool(eIte_IsCanSellNpc, &P::m_bIsCanSellNpc),
        C::Int(eIte_JingMaiID, &P::m_nJingMaiID),
        C::Text(eIte_UseBtnDesc, &P::m_strUseBtnDesc),
        C::Text(eIte_SellBtnDesc, &P::m_strSellBtnDesc),
        C::Text(eIte_AddPro, &P::m_strAddPro).Parsed(&P::ParseAddPro, 2),
        C::Int(eIte_MaxUseCount, &P::m_nMaxUseCount),
        C::Int(eIte_AddHungry, &P::m_nAddHungry),
        C::Text(eIte_ObtainItemInfo, &P::m_strObtainItemInfo).Parsed(&P::ParseObtainItem, 3),
        C::Int(eIte_MinLevel, &P::m_nMinLevel),
        C::Int(eIte_MaxLevel, &P::m_nMaxLevel),
        C::Int(eIte_MarketRate, &P::m_nMarketRate),
        C::Int(eIte_BagCount, &P::m_nBagCount),
        C::Int(eIte_AddTP, &P::m_nAddTP),
        C::Int(eIte_AddStarExp, &P::m_nAddStarExp),
        C::Text(eIte_BasePro, &P::m_strBasePro),
        C::Int(eIte_AddFriend, &P::m_nAddFriend),
        C::Int(eIte_UseLevel, &P::m_nUseLevel),
        C::Bool(eIte_ImmediateUse, &P::m_bImmediateUse),
        C::Int(eIte_UseGetPet, &P::m_nUseGetPet),
        C::Int(eIte_UseGetPetExp, &P::m_nUseGetPetExp),
        C::Bool(eIte_ObtainItemUseDropID, &P::m_bObtainItemUseDropID),
    };
    return columns;
}

// ---- CItemPair -------------------------------------------------------------

void CItemPair::Init() {
    // Derives the parsed fields again from the four text cells, which must already be filled. Each
    // parser writes fields of its own, so none needs the result of another.
    ParseExChange();
    ParseQuality();
    ParseAddPro();
    ParseObtainItem();
}

void CItemPair::ParseExChange() {
    // An empty cell means no exchange rule and leaves the count and the item as they are.
    if (m_strExChangeInfo.empty()) return;
    CellOptions exchange;
    // The count comes first here, the reverse of the obtained items, where the item id leads.
    exchange.cField = GlobleConfig::m_cSplitSymbol_Part;  // count|item
    if (const auto rule = TableCell::Pair(m_strExChangeInfo, exchange)) {
        m_nNeedNumber = rule->first;
        m_nExChangeItemID = rule->second;
    }
}

// The iteration order of this map decides the outcome of RandQuality, GetFirstQuality and
// GetLastQuality.
void CItemPair::ParseQuality() { m_dicQualityRate = TableCell::IntMap(m_strQuality); }

void CItemPair::ParseAddPro() {
    if (m_strAddPro.empty()) return;
    const auto parts = TableCell::Split(m_strAddPro, GlobleConfig::m_cSplitSymbol_VarLink);
    // Three parts are required: property kind, property index and amount. A shorter cell is logged
    // and skipped before any field changes, and the load goes on. Parts 1, 3 and 20 mean kind 1,
    // index 3, amount 20.
    if (parts.size() < 3) {
        DebugCustom::LogError(AddProLine(*this, "Error!!!!"));
        return;
    }
    m_nAttrPro = TableCell::ParseInt(parts[0]);
    m_nAddProType = TableCell::ParseInt(parts[1]);
    m_nAddProValue = TableCell::ParseInt(parts[2]);
    // The fourth part is optional; without it the flag keeps its value.
    if (parts.size() >= 4) m_nIsAddMainRolePro = TableCell::ParseInt(parts[3]);
    // A wrong kind is only reported, and the parsed values stay in the row. CheckCsv tests the
    // kind again for items of the AddPro child type.
    if (m_nAttrPro != 1 && m_nAttrPro != 2) DebugCustom::LogError(AddProLine(*this, kAttrProError));
}

void CItemPair::ParseObtainItem() {
    // Written with fixed separators, whatever the configured ones are.
    CellOptions obtained;
    obtained.cPart = '|';
    obtained.cField = '*';
    // A cell of 301*2|302*1 gives two rewards, items 301 and 302, with 2 and 1 stored as their
    // maximum counts.
    m_lstObtainItem = TableCell::Records<RewardItem>(m_strObtainItemInfo, obtained, &RewardItem::m_nItemID,
                                                     &RewardItem::m_nItemCountMax);
}

// The result refers to the row's own string, so it must not outlive the row. The old-name switch
// is read on each call, so a change shows at the next one.
const std::string& CItemPair::GetItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

// These three convert the text key on each call and store nothing in the row, so code that tests a
// type repeatedly should keep the result, as CheckCsv does.
int32_t CItemPair::Type() const { return CItemTable::GetType(m_strType); }
int32_t CItemPair::Child() const { return CItemTable::GetChildType(m_strChildType); }
int32_t CItemPair::Equip() const { return CItemTable::GetEquipType(m_strEquipType); }

// Adds up the rates until the sum passes the roll. With rates 1 -> 70, 2 -> 25 and 3 -> 5, a roll
// of 69 gives quality 1, 70 gives 2 and 95 gives 3. The comparison is strict because rolls count
// from 0: a rate of 70 covers the 70 rolls 0 to 69. A roll the full sum does not pass gives 1, as
// does an empty map.
int32_t CItemPair::RandQuality(int32_t nRate) const {
    int32_t sum = 0;
    for (const auto& entry : m_dicQualityRate) {
        sum = WrapAdd(sum, entry.Value);
        if (sum > nRate) return entry.Key;
    }
    return 1;
}

int32_t CItemPair::RandQuality() {
    // The generator is made at the first roll and kept by the row, so later rolls continue with it
    // and rows that are not rolled need none. This is why this overload cannot be const.
    if (!pQualityRandom) pQualityRandom = std::make_unique<CRandom>(100);
    return RandQuality(pQualityRandom->GetRandom());
}

int32_t CItemPair::GetFirstQuality() const {
    // The loop returns in its first pass; it only serves to reach the first entry. An item without
    // rates counts as quality 1.
    for (const auto& entry : m_dicQualityRate) return entry.Key;
    return 1;
}

int32_t CItemPair::GetLastQuality() const {
    int32_t last = 1;
    // Runs to the end and keeps the last key. That is the last entry in map order, which is the
    // highest quality only if the cell lists them in ascending order.
    for (const auto& entry : m_dicQualityRate) last = entry.Key;
    return last;
}

// The first test that holds wins, so an item that passes two of them is filed under the earlier
// one. Changing the order can move items to another category.
eTuJian_Type CItemPair::GetTuJianType() const {
    if (IsSkill()) return eTuJian_Type::eType_Skill;
    if (IsEquip()) return eTuJian_Type::eType_Equip;
    if (IsHeJiu()) return eTuJian_Type::eType_Jiu;
    if (IsFood()) return eTuJian_Type::eType_Food;
    if (IsDanYao()) return eTuJian_Type::eType_DanYao;
    if (IsMaterial()) return eTuJian_Type::eType_Material;
    return eTuJian_Type::eType_None;
}

// Reports configuration errors to the log and changes nothing. One row can produce several
// messages, as a failed test does not stop the next.
void CItemPair::CheckCsv() const {
    const std::string id = "Item.csv ID:" + IntToString(m_nID);
    const int32_t child = Child();
    if (child == eChildType_Restore && m_nAddMeStatus < 1)
        DebugCustom::LogError(id + " 治疗丹药未配置使用后恢复状态！");
    if (child == eChildType_AddBuff && m_nAddMeStatus < 1) DebugCustom::LogError(id + " 未配置丹药使用BUFF！");
    // The remaining tests concern the added property, which other child types need not fill.
    if (child != eChildType_AddPro) return;
    if (m_nAttrPro != 1 && m_nAttrPro != 2) DebugCustom::LogError(id + " 属性丹药增加属性类型出错！");
    // The highest index depends on the kind: 7 for kind 1 and 35 for kind 2. Index 20 is therefore
    // accepted with kind 2 and reported with kind 1. Any other kind was reported above and gets no
    // index test.
    if ((m_nAttrPro == 1 && (m_nAddProType < 1 || m_nAddProType > 7)) ||
        (m_nAttrPro == 2 && (m_nAddProType < 1 || m_nAddProType > 35)))
        DebugCustom::LogError(id + " 属性丹药增加属性索引出错！");
    if (m_nAddProValue < 1) DebugCustom::LogError(id + " 属性丹药增加属性值出错！");
}

// ---- CItemTable ------------------------------------------------------------

void CItemTable::LoadPair(CItemPair& pair) {
    // An item can be drawn only if it is marked for the shop, costs gold or diamonds and has a
    // positive show count. One price is enough: 0 gold with 5 diamonds passes.
    if (pair.m_bIsShopItem && (pair.m_nUseGold > 0 || pair.m_nUseDiamond > 0) && pair.m_nShopShowCount > 0) {
        m_lstCanRand.push_back(&pair);
        // The item joins the first group that fits. The suit test has to precede the plain
        // equipment test, or suit pieces would land among ordinary equipment. An item that fits
        // none stays in the general pool without a market group.
        if (pair.IsMaterial()) InsertMarketItem(eMT_Material, &pair);
        else if (pair.IsItem()) InsertMarketItem(eMT_Other, &pair);
        else if (pair.IsEquip() && pair.m_nSuitID > 0) InsertMarketItem(eMT_Suit, &pair);
        else if (pair.IsEquip()) InsertMarketItem(eMT_Equip, &pair);
        else if (pair.IsSkill()) InsertMarketItem(eMT_Skill, &pair);
    }
    if (pair.m_nAddExp > 0) m_dicAddExpItem.Set(pair.m_nID, &pair);
    const auto equip = static_cast<eItem_EquipType>(GetEquipType(pair.m_strEquipType));
    // The first row of an equipment type supplies the caption, and later rows of that type leave
    // it alone. Types outside the range get none.
    if (equip >= eEquipType_ShiPing && equip <= eEquipType_XieZi && !m_dicEquipTypeShow.ContainsKey(equip))
        m_dicEquipTypeShow.Add(equip, pair.m_strEquipShow);
}

void CItemTable::InsertMarketItem(eMarketType eType, CItemPair* pair) {
    if (!pair) return;
    // Find gives access to the stored list itself, so the item is appended in place. Only the
    // first item of a market type goes on to create its list.
    if (auto* list = m_dicMarketRand.Find(eType)) {
        list->push_back(pair);
        return;
    }
    m_dicMarketRand.Add(eType, {pair});
}

CItemPair* CItemTable::RandItem() {
    // An empty pool has no index to draw, so this has to come before the call to rand. The index
    // is used unchecked and must lie between 0 and the pool size minus 1.
    if (m_lstCanRand.empty()) return nullptr;
    const int32_t index = UnManagedHelper::rand(static_cast<int32_t>(m_lstCanRand.size()));
    return m_lstCanRand[static_cast<size_t>(index)];
}

// Gives the caption kept by LoadPair, or an empty string for a type no row has supplied.
std::string CItemTable::GetEquipTypeShow(eItem_EquipType type) const {
    const std::string* caption = m_dicEquipTypeShow.Find(type);
    return caption ? *caption : std::string();
}

// This is the caption of the item's own row, which may differ from the one GetEquipTypeShow gives
// for its type.
std::string CItemTable::GetEquipString(int32_t nItemID) const {
    const CItemPair* pair = GetItemPair(nItemID);
    return pair ? pair->m_strEquipShow : std::string();
}

enumPartId CItemTable::GetEquipPartType(NullableText str) {
    static constexpr enumPartId kParts[] = {erBangle, eRing, eWeaponItemPart, eAccouterment, eArmourPart, eShoePart};
    const int32_t equip = GetEquipType(str);
    if (equip < eEquipType_ShiPing || equip > eEquipType_XieZi) return eMaxPart;
    // The array follows the equipment type values, with eEquipType_ShiPing as 1 at position 0. The
    // range test above keeps the position inside the six entries, and a text outside it gives
    // eMaxPart.
    return kParts[equip - 1];
}

eItem_EquipType CItemTable::GetEquipTypeByPart(int32_t ePartType) {
    static constexpr eItem_EquipType kTypes[] = {eEquipType_XieZi,     eEquipType_HuJia,  eEquipType_WuQi,
                                                 eEquipType_XiangLian, eEquipType_JieZhi, eEquipType_ShiPing};
    if (ePartType < eShoePart || ePartType > erBangle) return eEquipType_None;
    // The way back from GetEquipPartType, indexed directly by part with eShoePart as 0. The two
    // arrays must stay inverse: eEquipType_ShiPing gives erBangle there, and erBangle gives
    // eEquipType_ShiPing here.
    return kTypes[ePartType];
}

void CItemTable::ClearData() {
    CsvTable::ClearData();
    // These containers point at rows of the table; left filled, RandItem could return a row that
    // no longer exists, and a reload would add its items on top of the old ones.
    m_lstCanRand.clear();
    m_dicMarketRand.Clear();
    m_dicAddExpItem.Clear();
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CItemTable>();

}  // namespace tolvane
