#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/SAttrData.h"
#include "core/DataBlock.h"

namespace tolvane {

// One property of an item: an attribute type (for special properties a
// special-property id), its value and, for a crafted piece's base property,
// the maximum its intensified value is computed from.
class CItemProperty {
public:
    int32_t GetProType() const { return static_cast<int32_t>(strProType.GetData()); }
    void SetProType(int32_t nValue) { strProType.SetData(nValue); }
    int32_t GetProValue() const { return static_cast<int32_t>(strProValue.GetData()); }
    void SetProValue(int32_t nValue) { strProValue.SetData(nValue); }
    int32_t GetProValueMax() const { return static_cast<int32_t>(strProValueMax.GetData()); }
    void SetProValueMax(int32_t nValue) { strProValueMax.SetData(nValue); }

    // Copies type, value and maximum; null is ignored.
    void SetPro(const CItemProperty* other);
    void SetPro(int32_t nProType, int32_t nValue, int32_t nValueMax);
    // Type and value to 0; the maximum stays.
    void Clear();
    // Changes the value by an EScriptKeyWord operation: set (never below 0),
    // add (unbounded), subtract (stops at 0); any other operation does nothing.
    void OpeProValue(int32_t nValue, int32_t eOpeType);

    // Type then value in the holder's text form; the maximum is not stored.
    void Write(StreamWrapper& sw) const;
    // The text form back.
    bool Read3(StreamWrapper& sw);
    // The 64-bit form.
    bool Read2(StreamWrapper& sw);
    // Two older item holders.
    bool Read1(StreamWrapper& sw);
    bool Read(StreamWrapper& sw) { return Read1(sw); }

    SAttrData strProType;
    SAttrData strProValue;
    SAttrData strProValueMax;
};

class CHero;
struct S_CharItem;

// One item instance: a stack in a bag, a worn piece, a ware on offer. The
// table row gives the kind; the instance carries what differs from it. As a
// block of the character file its body is empty: the values always come
// from the server.
class CCharItem : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 1;

    // A block of the "charitem" type without a registry, for instances made
    // outside a block file.
    CCharItem();
    CCharItem(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    bool ReadBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }
    bool WriteBlockData(StreamWrapper& stream) override {
        (void)stream;
        return true;
    }
    void InitBase() {}
    void UpdateVerion() { m_uVersion = kCurVersion; }

    int32_t GetItemID() const { return Int(strItemID); }
    void SetItemID(int32_t nValue) { strItemID.SetData(nValue); }
    int32_t GetItemCount() const { return Int(strItemCount); }
    void SetItemCount(int32_t nValue) { strItemCount.SetData(nValue); }
    int32_t GetQuality() const { return Int(strQuality); }
    void SetQuality(int32_t nValue) { strQuality.SetData(nValue); }
    int32_t GetQiangHuaLevel() const { return Int(strQiangHuaLevel); }
    void SetQiangHuaLevel(int32_t nValue) { strQiangHuaLevel.SetData(nValue); }
    int32_t GetSuitID() const { return Int(strSuitID); }
    void SetSuitID(int32_t nValue) { strSuitID.SetData(nValue); }
    int32_t GetPrice() const { return Int(strPrice); }
    void SetPrice(int32_t nValue) { strPrice.SetData(nValue); }
    bool GetIsMoney() const { return strIsMoney.GetData() != 0; }
    void SetIsMoney(bool bValue) { strIsMoney.SetData(bValue ? 1 : 0); }
    int32_t GetDegree() const { return Int(strDegree); }
    void SetDegree(int32_t nValue) { strDegree.SetData(nValue); }
    int32_t GetLevel() const { return Int(strItemLevel); }
    void SetLevel(int32_t nValue) { strItemLevel.SetData(nValue); }

    int64_t nOnlyInt() const { return strOnlyInt; }
    void nOnlyInt(int64_t lValue) { strOnlyInt = lValue; }
    bool IsTempItem() const { return strIsTempItem; }
    void IsTempItem(bool bValue) { strIsTempItem = bValue; }
    bool IsLock() const { return bLock; }
    void IsLock(bool bValue) { bLock = bValue; }

    // Back to the empty instance: id 65535, level 1, everything else cleared.
    void Clear();
    bool IsNull() const;
    // Copies another instance; a list is replaced only when the source's is
    // not empty. Null is ignored.
    void InitData(const CCharItem* other);
    // Loads the server's record; an empty list in it keeps the one held.
    void SetServerData(const S_CharItem& info);
    // A crafted piece: some base property has a maximum above 0.
    bool IsMakeEquip() const;
    // The value a crafted piece's base property reaches at an intensify
    // level: the maximum times the level's scale (below 1 counts as 1),
    // raised to the next whole number. 0 for null.
    static int32_t GetItemBaseProValue(const CItemProperty* pro, int32_t nQiangHuaLv);

    void AddBasePro(std::unique_ptr<CItemProperty> pro);
    void AddRandPro(std::unique_ptr<CItemProperty> pro);
    void AddSpePro(std::unique_ptr<CItemProperty> pro);
    void AddHole(std::unique_ptr<SAttrData> hole);
    void ClearBasePro() { lstBasePro.clear(); }
    void ClearRandPro() { lstRandPro.clear(); }
    void ClearSpePro() { lstSpePro.clear(); }
    void ClearHole() { lstHole.clear(); }
    // Only the random properties.
    void ClearPro() { lstRandPro.clear(); }

    const std::vector<std::unique_ptr<CItemProperty>>& GetBasePro() const { return lstBasePro; }
    int32_t GetBaseProCount() const { return static_cast<int32_t>(lstBasePro.size()); }
    int32_t GetRandProCount() const { return static_cast<int32_t>(lstRandPro.size()); }
    int32_t GetSpeProCount() const { return static_cast<int32_t>(lstSpePro.size()); }
    int32_t GetRandLength() const { return GetRandProCount(); }
    int32_t GetSpeProLength() const { return GetSpeProCount(); }
    CItemProperty* GetBaseProByIndex(int32_t nIndex) const { return At(lstBasePro, nIndex); }
    CItemProperty* GetRandProByIndex(int32_t nIndex) const { return At(lstRandPro, nIndex); }
    CItemProperty* GetRandPro(int32_t nIndex) const { return At(lstRandPro, nIndex); }
    CItemProperty* GetSpeProByIndex(int32_t nIndex) const { return At(lstSpePro, nIndex); }
    CItemProperty* GetSpePro(int32_t nIndex) const { return At(lstSpePro, nIndex); }
    // The nIndex-th (from 0) random property of that type; null when fewer.
    CItemProperty* GetRandProByType(int32_t nProType, int32_t nIndex) const;
    int32_t GetRandProCnt(int32_t nProType) const;

    // Hole values of 0 and above, in hole order.
    std::vector<int32_t> GetHoleList() const;
    // The gems set (hole values above 0).
    std::vector<int32_t> GetHoleGemList() const;
    bool HaveHoleGem() const;
    int32_t GetHoleCount() const { return static_cast<int32_t>(GetHoleList().size()); }
    // -1 outside the holes.
    int32_t GetHoleIDByIndex(int32_t nIndex) const;
    void SetHoleGem(int32_t nIndex, int32_t nGemID);
    void RemoveAllGem();
    // The gems' gold prices; unknown gems and negative prices add nothing.
    int32_t GetHoleGemPrice() const;

    // The property texts of the item windows, in the widget markup.
    std::string GetItemProInfo(bool bShowBase, bool bShowRand, bool bShowTitle, bool bOneLine, bool bShowNextIntensify,
                               bool bAddColor, bool bShowGem, bool bShowSuit, bool bShowSuitAttr, const CHero* pHero,
                               bool bShowNextSuit, bool bShowNextUpgrade) const;
    std::string GetItemBaseProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor,
                                   bool bShowNextIntensify, bool bShowNextSuit, bool bShowNextUpgrade) const;
    std::string GetItemRandProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor) const;
    // The special properties: each names a special-property row, shown as
    // its description or as the row's bound attribute with the row's value.
    std::string GetItemSpeProInfo(bool bShowTitle, bool bOneLine, bool bFrontRow, bool bAddColor) const;
    std::string GetEquipmentProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const;
    // The suit text of the item's suit; empty for no suit.
    std::string GetSuitProInfo(bool bShowTitle, bool bOneLine, bool bShowSuitAttr, const CHero* pHero, bool bShowColor,
                               bool bTuJian) const;
    std::string GetGemProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
        (void)bShowTitle;
        (void)bOneLine;
        (void)bAddColor;
        return {};
    }

    SAttrData strItemID;
    SAttrData strItemCount;
    SAttrData strQuality;
    SAttrData strQiangHuaLevel;
    SAttrData strSuitID;
    SAttrData strPrice;
    int64_t strOnlyInt = 0;
    SAttrData strIsMoney;
    SAttrData strDegree;
    SAttrData strItemLevel;
    std::vector<std::unique_ptr<CItemProperty>> lstBasePro;
    std::vector<std::unique_ptr<CItemProperty>> lstRandPro;
    std::vector<std::unique_ptr<SAttrData>> lstHole;
    bool strIsTempItem = false;
    bool bLock = false;
    std::vector<std::unique_ptr<CItemProperty>> lstSpePro;

private:
    static int32_t Int(const SAttrData& holder) { return static_cast<int32_t>(holder.GetData()); }
    static CItemProperty* At(const std::vector<std::unique_ptr<CItemProperty>>& list, int32_t nIndex) {
        return nIndex >= 0 && nIndex < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(nIndex)].get()
                                                                         : nullptr;
    }
    // The shown value of base property i with the next-value overrides.
    int32_t NextBaseValue(int32_t i, int32_t nValue, bool bShowNextIntensify, bool bShowNextSuit, bool bShowNextUpgrade,
                          bool bCraftedOwnValue) const;
};

}  // namespace tolvane
