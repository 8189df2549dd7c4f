#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "messages/ItemRecords.h"
#include "messages/SReward.h"
#include "messages/WireMessage.h"

// Item operations of the bag, the warehouse and the forge: locking, selling,
// using, strengthening, destroying and bulk-selling items, moving them between
// packs, enlarging the warehouse, making and resolving equipment, gems and
// set equipment. Three requests of the equipment and store hubs; the router
// hands the answers to the item, store or equipment hub. A result code is 0
// for success.

namespace tolvane {

// Asks to level up a set-equipment item worn by a hero unit. No feature sends it.
class Msg_C_S_ReqSuitEquipLevelUp : public ClientJsonMsg<Msg_C_S_ReqSuitEquipLevelUp, 208> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nPartId = 0;
    int64_t lItemOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSuitEquipLevelUp;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2PD", &S::nPartId), Text("3ID", &S::lItemOnlyID));
    }
};

// Asks to upgrade a set-equipment item by consuming other items; the consumed
// ids go out as texts, an empty list as []. No feature sends it.
class Msg_C_S_ReqSuitEquipUpgrade : public ClientJsonMsg<Msg_C_S_ReqSuitEquipUpgrade, 209> {
public:
    int64_t lHeroOnlyID = 0;
    int64_t lItemOnlyID = 0;
    std::vector<int64_t> m_lstDelItemOnlyID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSuitEquipUpgrade;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2ID", &S::lItemOnlyID),
                      Texts("3DD", &S::m_lstDelItemOnlyID).WriteEmpty());
    }
};

// Asks to lock ("1") or unlock ("0") an item.
class Msg_C_S_ReqLockItem : public ClientJsonMsg<Msg_C_S_ReqLockItem, 210> {
public:
    int64_t lItemOnlyID = 0;
    bool bIsLock = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqLockItem;
        using namespace wire;
        return Fields(Text("1ID", &S::lItemOnlyID), Text("2LK", &S::bIsLock));
    }
};

// Result of selling an item.
class MSG_S_C_AckItemSell : public ServerJsonMsg<MSG_S_C_AckItemSell, 1034> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nGetMoney = 0;
    int32_t m_nGetItemID = 0;
    int32_t m_nGetItemCnt = 0;
    int32_t m_nResult = 0;
    int32_t m_nSelCnt = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckItemSell;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2GY", &S::m_nGetMoney), Text("3GD", &S::m_nGetItemID),
                      Text("4GT", &S::m_nGetItemCnt), Text("5RT", &S::m_nResult), Text("6ST", &S::m_nSelCnt));
    }
};

// Result of using an item.
class MSG_S_C_AckTryUseItem : public ServerJsonMsg<MSG_S_C_AckTryUseItem, 1035> {
public:
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckTryUseItem;
        return wire::Fields(wire::Text("1RT", &S::m_nResult));
    }
};

// Result of strengthening an equipment item.
class MSG_S_C_AckIntensifyEquip : public ServerJsonMsg<MSG_S_C_AckIntensifyEquip, 1036> {
public:
    int64_t m_lHeroOnlyID = 0;
    int64_t m_lEquipOnlyID = 0;
    int32_t m_nCurIntensifyLv = 0;
    int32_t m_nResult = 0;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckIntensifyEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2ED", &S::m_lEquipOnlyID),
                      Text("3CV", &S::m_nCurIntensifyLv), Text("4RT", &S::m_nResult));
    }
};

// Result of moving an item between packs; the pack numbers are stored as they come.
class MSG_S_C_AckMoveItemToBag : public ServerJsonMsg<MSG_S_C_AckMoveItemToBag, 1037> {
public:
    int32_t m_nResult = 0;
    int64_t m_lOnlyItemID = 0;
    ePackType m_eSrcPackType = ePackType::eType_Pack;
    ePackType m_eDesPackType = ePackType::eType_Pack;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckMoveItemToBag;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2OD", &S::m_lOnlyItemID), Text("3SE", &S::m_eSrcPackType),
                      Text("4DE", &S::m_eDesPackType));
    }
};

// Result of destroying an item.
class Msg_S_C_AckItemDestroy : public ServerJsonMsg<Msg_S_C_AckItemDestroy, 1190> {
public:
    int32_t m_nResult = 0;
    int64_t m_lOnlyID = 0;
    int32_t m_nGetItemID = 0;
    int32_t m_nGetItemCnt = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckItemDestroy;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2OD", &S::m_lOnlyID), Text("3GD", &S::m_nGetItemID),
                      Text("4GT", &S::m_nGetItemCnt));
    }
};

// Result of drinking; the item hub ignores it.
class Msg_S_C_AckDrink : public ServerJsonMsg<Msg_S_C_AckDrink, 1191> {
public:
    int32_t m_nResult = 0;
    int32_t m_nAddZuiJiuExp = 0;
    int32_t m_nTotalZuiJiuExp = 0;
    int32_t m_nZuiJiuLevel = 0;
    int32_t m_nZuiJiuValue = 0;
    int32_t m_nBuffID = 0;
    bool m_bClear = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckDrink;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2AP", &S::m_nAddZuiJiuExp), Text("3TP", &S::m_nTotalZuiJiuExp),
                      Text("4ZL", &S::m_nZuiJiuLevel), Text("5ZE", &S::m_nZuiJiuValue), Text("6BD", &S::m_nBuffID),
                      Text("7CR", &S::m_bClear));
    }
};

// A hero unit took a pill.
class Msg_S_C_AckUseDanYao : public ServerJsonMsg<Msg_S_C_AckUseDanYao, 1194> {
public:
    int64_t lHeroOnlyID = 0;
    int32_t nItemID = 0;
    int32_t nUseCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckUseDanYao;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2ID", &S::nItemID), Text("3UT", &S::nUseCount));
    }
};

// Result of making an equipment item.
class Msg_S_C_AckMakeEquip : public ServerJsonMsg<Msg_S_C_AckMakeEquip, 1201> {
public:
    int32_t nResult = 0;
    int64_t lItemOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckMakeEquip;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ID", &S::lItemOnlyID));
    }
};

// Result of compounding a gem; the equipment hub ignores it.
class Msg_S_C_AckCompoundGem : public ServerJsonMsg<Msg_S_C_AckCompoundGem, 1202> {
public:
    int32_t nResult = 0;
    int32_t nGemID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckCompoundGem;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2GD", &S::nGemID));
    }
};

// Result of inlaying a gem; the equipment hub ignores it. The gem ids of the
// holes are the received array as it is, absent when it did not come.
class Msg_S_C_AckInlayGem : public ServerJsonMsg<Msg_S_C_AckInlayGem, 1203> {
public:
    int32_t nResult = 0;
    int64_t lItemOnlyID = 0;
    int64_t lHeroOnlyID = 0;
    std::optional<std::vector<int32_t>> vGem;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckInlayGem;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2ID", &S::lItemOnlyID), Text("3HD", &S::lHeroOnlyID),
                      Numbers("4GM", &S::vGem));
    }
};

// Result of levelling up a set-equipment item; the equipment hub ignores it.
// A decoded message always has the three property lists.
class Msg_S_C_AckSuitEquipLevelUp : public ServerJsonMsg<Msg_S_C_AckSuitEquipLevelUp, 1261> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;
    int64_t m_lItemOnlyID = 0;
    int32_t m_nPartId = 0;
    std::optional<std::vector<S_ItemProperty>> lstBasePro;
    std::optional<std::vector<S_ItemProperty>> lstRandPro;
    std::optional<std::vector<S_ItemProperty>> lstSpePro;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckSuitEquipLevelUp;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID), Text("3ID", &S::m_lItemOnlyID),
                      Text("4PD", &S::m_nPartId), Records("5BP", &S::lstBasePro).CreateWhenAbsent(),
                      Records("6RP", &S::lstRandPro).CreateWhenAbsent(),
                      Records("7SP", &S::lstSpePro).CreateWhenAbsent());
    }
};

// Result of upgrading a set-equipment item; the equipment hub ignores it.
// A decoded message always has the three property lists.
class Msg_S_C_AckSuitEquipUpgrade : public ServerJsonMsg<Msg_S_C_AckSuitEquipUpgrade, 1262> {
public:
    int32_t m_nResult = 0;
    int64_t m_lHeroOnlyID = 0;
    int64_t m_lItemOnlyID = 0;
    int32_t m_nExp = 0;
    int32_t m_nQuality = 0;
    std::optional<std::vector<S_ItemProperty>> lstBasePro;
    std::optional<std::vector<S_ItemProperty>> lstRandPro;
    std::optional<std::vector<S_ItemProperty>> lstSpePro;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckSuitEquipUpgrade;
        using namespace wire;
        return Fields(
            Text("1RT", &S::m_nResult), Text("2HD", &S::m_lHeroOnlyID), Text("3ID", &S::m_lItemOnlyID),
            Text("4EP", &S::m_nExp), Text("5QY", &S::m_nQuality), Records("6BP", &S::lstBasePro).CreateWhenAbsent(),
            Records("7RP", &S::lstRandPro).CreateWhenAbsent(), Records("8SP", &S::lstSpePro).CreateWhenAbsent());
    }
};

// Result of locking or unlocking an item.
class Msg_S_C_AckLockItem : public ServerJsonMsg<Msg_S_C_AckLockItem, 1263> {
public:
    int32_t m_nResult = 0;
    int64_t m_lItemOnlyID = 0;
    bool bIsLock = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckLockItem;
        using namespace wire;
        return Fields(Text("1RT", &S::m_nResult), Text("2ID", &S::m_lItemOnlyID), Text("3LK", &S::bIsLock));
    }
};

// Result of resolving equipment items: the resolved ids (at most the first
// 500 texts, only ids above 0) and the materials received, one entry per
// (item id, quality) pair whose halves are both above 0 (at most 500 pairs),
// each counted once. A decoded message always has both lists.
class Msg_S_C_AckResolveEquip : public ServerJsonMsg<Msg_S_C_AckResolveEquip, 1283> {
public:
    static constexpr std::size_t kMaxEntries = 500;

    int32_t nResult = 0;
    std::optional<std::vector<int64_t>> lstSelEquipOnlyID;
    std::optional<std::vector<SReward>> lstGetItem;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckResolveEquip;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult),
                      Texts("2SD", &S::lstSelEquipOnlyID).Cap(kMaxEntries).KeepPositive().CreateWhenAbsent(),
                      NumberPairs("3GM", &S::lstGetItem)
                          .Cap(kMaxEntries)
                          .KeepPositive()
                          .CreateWhenAbsent()
                          .Into(&SReward::nItemID, &SReward::nQuality));
    }
    // The pairs carry no count: each material is received once.
    void AfterInitJson();
};

// Result of selling items in bulk: the sold ids above 0, all of them. A
// decoded message always has the list.
class Msg_S_C_Ack_QuickSellItem : public ServerJsonMsg<Msg_S_C_Ack_QuickSellItem, 1516> {
public:
    int32_t nResult = 0;
    std::optional<std::vector<int64_t>> lstSellEquipID;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_QuickSellItem;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Texts("2SD", &S::lstSellEquipID).KeepPositive().CreateWhenAbsent());
    }
};

// Result of enlarging the warehouse.
class Msg_S_C_Ack_AddSpoilBagCount : public ServerJsonMsg<Msg_S_C_Ack_AddSpoilBagCount, 1569> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_AddSpoilBagCount;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

void RegisterItemMessages();

extern template class JsonMsg<Msg_C_S_ReqSuitEquipLevelUp, 208>;
extern template class JsonMsg<Msg_C_S_ReqSuitEquipUpgrade, 209>;
extern template class JsonMsg<Msg_C_S_ReqLockItem, 210>;
extern template class JsonMsg<MSG_S_C_AckItemSell, 1034>;
extern template class JsonMsg<MSG_S_C_AckTryUseItem, 1035>;
extern template class JsonMsg<MSG_S_C_AckIntensifyEquip, 1036>;
extern template class JsonMsg<MSG_S_C_AckMoveItemToBag, 1037>;
extern template class JsonMsg<Msg_S_C_AckItemDestroy, 1190>;
extern template class JsonMsg<Msg_S_C_AckDrink, 1191>;
extern template class JsonMsg<Msg_S_C_AckUseDanYao, 1194>;
extern template class JsonMsg<Msg_S_C_AckMakeEquip, 1201>;
extern template class JsonMsg<Msg_S_C_AckCompoundGem, 1202>;
extern template class JsonMsg<Msg_S_C_AckInlayGem, 1203>;
extern template class JsonMsg<Msg_S_C_AckSuitEquipLevelUp, 1261>;
extern template class JsonMsg<Msg_S_C_AckSuitEquipUpgrade, 1262>;
extern template class JsonMsg<Msg_S_C_AckLockItem, 1263>;
extern template class JsonMsg<Msg_S_C_AckResolveEquip, 1283>;
extern template class JsonMsg<Msg_S_C_Ack_QuickSellItem, 1516>;
extern template class JsonMsg<Msg_S_C_Ack_AddSpoilBagCount, 1569>;

}  // namespace tolvane
