#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CRandom.h"
#include "core/DictionaryView.h"
#include "messages/enumPartId.h"
#include "tables/CsvTable.h"
#include "tables/RewardItem.h"

namespace tolvane {

enum eItem_Type : int32_t {
    eType_None = 0,
    eType_HuoBi = 1,
    eType_DaoJu = 2,
    eType_CaiLiao = 3,
    eType_RenWuDaoJu = 4,
    eType_DanYao = 5,
    eType_Material = 6,
    eType_HeJiu = 7,
    eType_Gem = 8,
    eType_Food = 9,
    eType_ZhuangBei = 10,
    eType_JiNeng = 11,
    eType_ZCWuXue = 12,
    eType_Equipment = 13,
    eType_Trick = 14,
    eType_Fate = 15,
    eType_Max = 16,
};

enum eItem_ChildType : int32_t {
    eChildType_None = 0,
    eChildType_AddBuff = 1,
    eChildType_AddPro = 2,
    eChildType_YaoCai = 3,
    eChildType_KuangShi = 4,
    eChildType_DiaoYu = 5,
    eChildType_Trap = 6,
    eChildType_Book = 7,
    eChildType_LianDan = 8,
    eChildType_DiaoZhuo = 9,
    eChildType_PengRen = 10,
    eChildType_WaJue = 11,
    eChildType_SuiPian = 12,
    eChildType_Restore = 13,
    eChildType_Grow = 14,
    eChildType_Fish = 15,
    eChildType_TuZhi = 16,
    eChildType_DanFang = 17,
    eChildType_CaiPu = 18,
    eChildType_JiuMat = 19,
    eChildType_JiuPu = 20,
    eChildType_EventItem = 21,
    eChildType_NpcFood = 22,
    eChildType_EventFood = 23,
    eChildType_EventJiu = 24,
    eChildType_NpcJiu = 25,
    eChildType_NpcDan = 26,
    eChildType_NecklacePart = 27,
    eChildType_ArmorPart = 28,
    eChildType_ShoePart = 29,
    eChildType_RingPart = 30,
    eChildType_BeltPart = 31,
    eChildType_QuanPart = 32,
    eChildType_DaoPart = 33,
    eChildType_JianPart = 34,
    eChildType_GunPart = 35,
    eChildType_BianPart = 36,
    eChildType_Max = 37,
};

enum eItem_EquipType : int32_t {
    eEquipType_None = 0,
    eEquipType_ShiPing = 1,
    eEquipType_JieZhi = 2,
    eEquipType_WuQi = 3,
    eEquipType_XiangLian = 4,
    eEquipType_HuJia = 5,
    eEquipType_XieZi = 6,
    eEquipType_Max = 7,
};

// The market kinds that offered items are grouped by.
enum eMarketType : int32_t {
    eMT_Material = 0,
    eMT_Equip = 1,
    eMT_Suit = 2,
    eMT_Other = 3,
    eMT_Skill = 4,
    eMT_Max = 5,
};

// The collection book an item is listed in.
enum class eTuJian_Type : int32_t {
    eType_None = 0,
    eType_Hero = 1,
    eType_Skill = 2,
    eType_Equip = 3,
    eType_Jiu = 4,
    eType_Food = 5,
    eType_DanYao = 6,
    eType_Material = 7,
    eType_Max = 8,
};

// One item kind: names, kind keys, prices, what using it does, and the rates
// at which a new item of the kind gets each quality.
struct CItemPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strQuality;  // quality*rate|...
    std::string m_strType;
    std::string m_strShow;
    std::string m_strShowES;
    std::string m_strChildType;
    std::string m_strChildShow;
    std::string m_strEquipType;
    std::string m_strEquipShow;
    std::string m_strEquipShowES;
    int32_t m_nWeaponKind = 0;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strIconFile;
    bool m_bIsShopItem = false;
    int32_t m_nUseGold = 0;
    int32_t m_nUseDiamond = 0;
    int32_t m_nShopShowCount = 0;
    int32_t m_nSuitID = 0;
    int32_t m_nResID = 0;
    std::string m_strExChangeInfo;  // needed count|item received
    int32_t m_nAddMeStatus = 0;
    int32_t m_nAddTargetStatus = 0;
    std::string m_strSuiPianIcon;
    int32_t m_nAddExp = 0;
    int32_t m_nRestoreInjury = 0;
    bool m_bIsCanSellNpc = false;
    int32_t m_nJingMaiID = 0;
    std::string m_strUseBtnDesc;
    std::string m_strSellBtnDesc;
    std::string m_strAddPro;  // kind*index*value[*flag]
    int32_t m_nMaxUseCount = 0;
    int32_t m_nAddHungry = 0;
    std::string m_strObtainItemInfo;  // item*count|...
    int32_t m_nMinLevel = 0;
    int32_t m_nMaxLevel = 0;
    int32_t m_nMarketRate = 0;
    int32_t m_nBagCount = 0;
    int32_t m_nAddTP = 0;
    int32_t m_nAddStarExp = 0;
    std::string m_strBasePro;
    int32_t m_nAddFriend = 0;
    int32_t m_nUseLevel = 0;
    bool m_bImmediateUse = false;
    int32_t m_nUseGetPet = 0;
    int32_t m_nUseGetPetExp = 0;
    bool m_bObtainItemUseDropID = false;

    // Filled by Init from the compound cells.
    int32_t m_nNeedNumber = 0;
    int32_t m_nExChangeItemID = 65535;                  // none
    DictionaryView<int32_t, int32_t> m_dicQualityRate;  // cell order
    int32_t m_nAttrPro = 0;                             // 1: a level-1 attribute, 2: a level-2 attribute
    int32_t m_nAddProType = 0;                          // enumFightingLV1 or enumFightingLV2 index
    int32_t m_nAddProValue = 0;
    int32_t m_nIsAddMainRolePro = 0;
    std::vector<RewardItem> m_lstObtainItem;

    // Parses the exchange, quality, added-attribute and obtained-item cells,
    // in that order (the load runs the four steps as their cells' parsers).
    void Init();
    void ParseExChange();
    void ParseQuality();
    void ParseAddPro();
    void ParseObtainItem();

    const std::string& GetItemName() const;
    const std::string& strName() const { return m_strName; }
    const std::string& strShow() const { return m_strShow; }
    const std::string& strEquipShow() const { return m_strEquipShow; }
    const std::string& strDesc() const { return m_strDesc; }
    const std::string& GetIconFile() const { return m_strIconFile; }
    const std::string& GetSuiPianIcon() const { return m_strSuiPianIcon; }

    // The kind keys are resolved on every call (an unknown key logs each time).
    bool IsHuoBi() const { return Type() == eType_HuoBi; }
    bool IsItem() const { return Type() == eType_DaoJu; }
    bool IsDaoJu() const { return Type() == eType_DaoJu; }
    bool IsTaskItem() const { return Type() == eType_RenWuDaoJu; }
    bool IsDanYao() const { return Type() == eType_DanYao; }
    bool IsMaterial() const { return Type() == eType_Material; }
    bool IsHeJiu() const { return Type() == eType_HeJiu; }
    bool IsGem() const { return Type() == eType_Gem; }
    bool IsFood() const { return Type() == eType_Food; }
    bool IsEquip() const { return Type() == eType_ZhuangBei; }
    bool IsSkill() const { return Type() == eType_JiNeng; }
    bool IsCustomSkill() const { return Type() == eType_ZCWuXue; }
    bool IsEquipment() const { return Type() == eType_Equipment; }
    bool IsTrick() const { return Type() == eType_Trick; }
    bool IsFate() const { return Type() == eType_Fate; }
    bool IsDanYaoBuff() const { return Child() == eChildType_AddBuff; }
    bool IsDanYaoPro() const { return Child() == eChildType_AddPro; }
    bool IsTrap() const { return Child() == eChildType_Trap; }
    bool IsBook() const { return Child() == eChildType_Book; }
    bool IsLianDan() const { return Child() == eChildType_LianDan; }
    bool IsDiaoZhuo() const { return Child() == eChildType_DiaoZhuo; }
    bool IsPendRen() const { return Child() == eChildType_PengRen; }
    bool IsRestoreDanYao() const { return Child() == eChildType_Restore; }
    bool IsGrow() const { return Child() == eChildType_Grow; }
    bool IsFish() const { return Child() == eChildType_Fish; }
    bool IsTuZhi() const { return Child() == eChildType_TuZhi; }
    bool IsDanFang() const { return Child() == eChildType_DanFang; }
    bool IsCaiPu() const { return Child() == eChildType_CaiPu; }
    bool IsJiuPu() const { return Child() == eChildType_JiuPu; }
    bool IsEventItem() const { return Child() == eChildType_EventItem; }
    bool IsNpcFood() const { return Child() == eChildType_NpcFood; }
    bool IsEventFood() const { return Child() == eChildType_EventFood; }
    bool IsEventJiu() const { return Child() == eChildType_EventJiu; }
    bool IsNpcJiu() const { return Child() == eChildType_NpcJiu; }
    bool IsShiPing() const { return Equip() == eEquipType_ShiPing; }
    bool IsJieZhi() const { return Equip() == eEquipType_JieZhi; }
    bool IsWuQi() const { return Equip() == eEquipType_WuQi; }
    bool IsXiangLian() const { return Equip() == eEquipType_XiangLian; }
    bool IsHuJia() const { return Equip() == eEquipType_HuJia; }
    bool IsTouKui() const { return Equip() == eEquipType_XieZi; }
    bool IsSuit() const { return IsEquip() && m_nSuitID > 0; }
    // Never stacked: item creation gives such an item count 1.
    bool IsExclusive() const { return IsEquip() || IsCustomSkill() || IsEquipment(); }
    bool IsUseSkill() const { return IsSkill() && !m_lstObtainItem.empty() && !m_strUseBtnDesc.empty(); }
    // Yields training experience (item 3) only.
    bool IsLiLianItem() const { return m_lstObtainItem.size() == 1 && m_lstObtainItem[0].m_nItemID == 3; }
    bool IsExChange() const { return m_nNeedNumber >= 1 && m_nExChangeItemID != 65535; }
    bool IsCanAddExp() const { return m_nAddExp > 0; }
    bool IsCanAddStarExp() const { return m_nAddStarExp > 0; }
    bool IsCanInjury() const { return m_nRestoreInjury > 0; }
    bool IsAddMainRolePro() const { return m_nIsAddMainRolePro == 0; }
    bool IsCanUseInBattle() const { return false; }

    int32_t GetAddLiLianExp() const { return IsLiLianItem() ? m_lstObtainItem[0].m_nItemCountMax : 0; }
    // The quality the roll nRate (0..99) reaches on the cumulative rates in
    // cell order; 1 when it reaches none.
    int32_t RandQuality(int32_t nRate) const;
    // The roll comes from the row's own deck: each of 0..99 once per 100 draws.
    int32_t RandQuality();
    // The first and the last quality of the rates; 1 for an item without
    // rates (the callers take the result as an item quality).
    int32_t GetFirstQuality() const;
    int32_t GetLastQuality() const;
    eTuJian_Type GetTuJianType() const;
    // Logs what is wrong with an elixir row; changes nothing.
    void CheckCsv() const;

private:
    int32_t Type() const;
    int32_t Child() const;
    int32_t Equip() const;

    // Dealt on the first roll without a given value (most rows never roll).
    std::unique_ptr<CRandom> pQualityRandom;
};

// Every item kind by id, the items the market may offer (in all and by
// market kind), the experience items and the caption of each equip type.
class CItemTable : public CsvTable<CItemTable, CItemPair, &CItemPair::m_nID> {
public:
    enum eItemCSV_Enum : int32_t {
        eIte_ID = 0,
        eIte_Name = 1,
        eIte_NameES = 2,
        eIte_Quality = 3,
        eIte_Type = 4,
        eIte_Show = 5,
        eIte_ShowES = 6,
        eIte_ChildType = 7,
        eIte_ChildShow = 8,
        eIte_EquipType = 9,
        eIte_EquipShow = 10,
        eIte_EquipShowES = 11,
        eIte_WeaponKind = 12,
        eIte_Desc = 13,
        eIte_DescES = 14,
        eIte_IconFile = 15,
        eIte_IsShopItem = 16,
        eIte_UseGold = 17,
        eIte_UseDiamond = 18,
        eIte_ShopShowCount = 19,
        eIte_SuitID = 20,
        eIte_ResID = 21,
        eIte_ExChangeInfo = 22,
        eIte_AddMeStatus = 23,
        eIte_AddTargetStatus = 24,
        eIte_SuiPianIcon = 25,
        eIte_AddExp = 26,
        eIte_RestoreInjury = 27,
        eIte_IsCanSellNpc = 28,
        eIte_JingMaiID = 29,
        eIte_UseBtnDesc = 30,
        eIte_SellBtnDesc = 31,
        eIte_AddPro = 32,
        eIte_MaxUseCount = 33,
        eIte_AddHungry = 34,
        eIte_ObtainItemInfo = 35,
        eIte_MinLevel = 36,
        eIte_MaxLevel = 37,
        eIte_MarketRate = 38,
        eIte_BagCount = 39,
        eIte_AddTP = 40,
        eIte_AddStarExp = 41,
        eIte_BasePro = 42,
        eIte_AddFriend = 43,
        eIte_UseLevel = 44,
        eIte_ImmediateUse = 45,
        eIte_UseGetPet = 46,
        eIte_UseGetPetExp = 47,
        eIte_ObtainItemUseDropID = 48,
    };

    static constexpr eAllTables kTableId = eTable_Item;
    static const std::vector<CTableColumn<CItemPair>>& Columns();

    const CItemPair* GetItemPair(int32_t nID) const { return GetPair(nID); }
    CItemPair* GetItemPair(int32_t nID) { return GetPair(nID); }

    static CEnumKeys& TypeKeys();
    static CEnumKeys& ChildTypeKeys();
    static CEnumKeys& EquipTypeKeys();
    static int32_t GetType(NullableText str) { return TypeKeys().GetType(str); }
    static int32_t GetChildType(NullableText str) { return ChildTypeKeys().GetType(str); }
    static int32_t GetEquipType(NullableText str) { return EquipTypeKeys().GetType(str); }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetChildTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ChildTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetEquipTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return EquipTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    // Appends the row to the list of that market kind; null does nothing.
    void InsertMarketItem(eMarketType eType, CItemPair* pair);
    // A uniformly drawn item the market may offer; null when there is none.
    CItemPair* RandItem();
    // The caption of the first row of that equip type; empty when none.
    std::string GetEquipTypeShow(eItem_EquipType type) const;
    // The equip type caption of the item; empty for an unknown item.
    std::string GetEquipString(int32_t nItemID) const;
    // The equipment slot of an equip type key; eMaxPart for any other key.
    static enumPartId GetEquipPartType(NullableText str);
    // The equip type worn in a slot; eEquipType_None outside 0..5.
    static eItem_EquipType GetEquipTypeByPart(int32_t ePartType);

    const std::vector<CItemPair*>& GetCanRandList() const { return m_lstCanRand; }
    // The offered items of a market kind; null when the kind has none.
    const std::vector<CItemPair*>* GetMarketList(eMarketType eType) const { return m_dicMarketRand.Find(eType); }
    const DictionaryView<int32_t, CItemPair*>& GetAddExpItems() const { return m_dicAddExpItem; }

    // The rows and their indexes go; the equip type captions stay.
    void ClearData() override;

protected:
    void LoadPair(CItemPair& pair) override;

private:
    std::vector<CItemPair*> m_lstCanRand;
    DictionaryView<eMarketType, std::vector<CItemPair*>> m_dicMarketRand;
    DictionaryView<int32_t, CItemPair*> m_dicAddExpItem;
    DictionaryView<eItem_EquipType, std::string> m_dicEquipTypeShow;
};

}  // namespace tolvane
