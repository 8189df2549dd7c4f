#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"
#include "core/InlineList.h"
#include "messages/PackType.h"
#include "messages/WireRecord.h"

// Items as the server sends them: one item instance, one bag of them, the
// properties of an item and a keyed value. The client only receives these.

namespace tolvane {

// One property of an item. Items carry thousands of them, so neither has a
// table of virtual functions.
struct S_ItemProperty : PlainWireRecord<S_ItemProperty> {
    int32_t nProType = 0;
    int32_t nProValue = 0;
    int32_t nProValueMax = 0;  // highest value the property can reach

    static constexpr auto Wire() {
        using S = S_ItemProperty;
        using namespace wire;
        return Fields(Text("1PE", &S::nProType), Text("2PE", &S::nProValue), Text("3PX", &S::nProValueMax));
    }
};
static_assert(sizeof(S_ItemProperty) == 3 * sizeof(int32_t), "an item's property is its three values");

// One item instance. The item id 0 or 65535 is no item. The level, the base
// and random properties and the temporary flag are written before the id.
struct S_CharItem : PlainWireRecord<S_CharItem> {
    // The properties and sockets an item carries are few: held inside the
    // record, a bag of them decodes without a heap block per list.
    int32_t nItemLevel = 0;
    InlineList<S_ItemProperty, 4> lstBasePro;
    InlineList<S_ItemProperty, 5> lstRandPro;
    bool bIsTempItem = false;
    uint16_t ustItemID = 0;
    int32_t ustItemCount = 0;  // a full int32 count despite the name
    uint16_t nQuality = 0;
    uint16_t nQiangHuaLevel = 0;  // strengthening level
    uint16_t ustSuitID = 0;       // set id
    int32_t nPrice = 0;
    int64_t nOnlyInt = 0;  // unique id of the instance
    bool bIsMoney = false;
    int32_t nDegree = 0;             // level-up progress of a set item
    InlineList<int32_t, 5> lstHole;  // one value per hole
    bool bLock = false;
    std::vector<S_ItemProperty> lstSpePro;

    static constexpr auto Wire() {
        using S = S_CharItem;
        using namespace wire;
        return Fields(Text("10IL", &S::nItemLevel).Order(1), Records("11BO", &S::lstBasePro).Order(2),
                      Records("12RO", &S::lstRandPro).Order(3), Text("13IM", &S::bIsTempItem).Order(4),
                      Text("1ID", &S::ustItemID).Order(5), Text("2IT", &S::ustItemCount).Order(6),
                      Text("3QY", &S::nQuality).Order(7), Text("4QL", &S::nQiangHuaLevel).Order(8),
                      Text("5SD", &S::ustSuitID).Order(9), Text("6PE", &S::nPrice).Order(10),
                      Text("7OT", &S::nOnlyInt).Order(11), Text("8IY", &S::bIsMoney).Order(12),
                      Text("9DE", &S::nDegree).Order(13), Numbers("14HE", &S::lstHole), Text("15LK", &S::bLock),
                      Records("16SO", &S::lstSpePro));
    }
};

// One bag: its kind and its items under their unique ids. The server sends
// each unique id once per bag; should one repeat, the later item stands.
struct S_Pack : WireRecord<S_Pack> {
    ePackType eCurPackType = ePackType::eType_Pack;
    DictionaryView<int64_t, S_CharItem> dicPackItem;

    static constexpr auto Wire() {
        using S = S_Pack;
        using namespace wire;
        return Fields(
            Text("1CE", &S::eCurPackType),
            Records("2PM", &S::dicPackItem).KeyedBy(&S_CharItem::nOnlyInt).OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

// A key and a value.
struct S_ItemValue : WireRecord<S_ItemValue> {
    int64_t lKeyID = 0;
    int32_t nValue = 0;

    static constexpr auto Wire() {
        using S = S_ItemValue;
        using namespace wire;
        return Fields(Text("1KY", &S::lKeyID), Text("2VE", &S::nValue));
    }
};

extern template class WireRecord<S_ItemProperty, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_CharItem, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_Pack>;
extern template class WireRecord<S_ItemValue>;

}  // namespace tolvane
