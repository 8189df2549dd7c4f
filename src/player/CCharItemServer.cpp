// The item instance's parts that speak the server's terms: its item record
// and the value operations of the scripts. Kept apart from the table side of
// the item, whose kind names the message records share.

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "core/Rounding.h"
#include "messages/ItemRecords.h"
#include "messages/MainRoleMessages.h"
#include "player/CCharItem.h"

namespace tolvane {

void CItemProperty::OpeProValue(int32_t nValue, int32_t eOpeType) {
    switch (static_cast<EScriptKeyWord>(eOpeType)) {
        case EScriptKeyWord::SKW_SET: SetProValue(std::max(nValue, 0)); break;
        case EScriptKeyWord::SKW_SETADD: SetProValue(WrapAdd(GetProValue(), nValue)); break;
        // The difference is taken in 64 bits because two 32-bit operands can leave the int range
        // before the clamp sees them. A value of 5 less 8 gives -3 and is stored as 0; a negative
        // operand raises the value, at most to INT32_MAX.
        case EScriptKeyWord::SKW_SETSUB: {
            const int64_t rest = static_cast<int64_t>(GetProValue()) - nValue;
            SetProValue(static_cast<int32_t>(std::clamp<int64_t>(rest, 0, INT32_MAX)));
            break;
        }
        default: break;
    }
}

// The single fields are overwritten even when the record holds 0, while each list is replaced as a
// whole or left alone. To reuse an instance for another item without keeping its old lists, empty
// them first.
void CCharItem::SetServerData(const S_CharItem& info) {
    SetItemID(info.ustItemID);
    SetItemCount(info.ustItemCount);
    SetQuality(info.nQuality);
    SetQiangHuaLevel(info.nQiangHuaLevel);
    SetSuitID(info.ustSuitID);
    SetPrice(info.nPrice);
    SetIsMoney(info.bIsMoney);
    SetDegree(info.nDegree);
    SetLevel(info.nItemLevel);
    strOnlyInt = info.nOnlyInt;
    if (!info.lstBasePro.empty()) {
        lstBasePro.clear();
        for (const S_ItemProperty& pro : info.lstBasePro) {
            auto made = std::make_unique<CItemProperty>();
            // Base properties alone take the maximum from the record, since IsMakeEquip and
            // GetItemBaseProValue work from it.
            made->SetPro(pro.nProType, pro.nProValue, pro.nProValueMax);
            lstBasePro.push_back(std::move(made));
        }
    }
    // Random and special properties never carry a maximum.
    const auto fill = [](std::vector<std::unique_ptr<CItemProperty>>& list, std::span<const S_ItemProperty> from) {
        // This return has to come before the clear, or an empty record list would wipe the held
        // one.
        if (from.empty()) return;
        list.clear();
        for (const S_ItemProperty& pro : from) {
            auto made = std::make_unique<CItemProperty>();
            made->SetPro(pro.nProType, pro.nProValue, 0);
            list.push_back(std::move(made));
        }
    };
    fill(lstRandPro, info.lstRandPro);
    if (!info.lstHole.empty()) {
        lstHole.clear();
        // Hole values are stored unfiltered and in record order, so a list position stays the hole
        // index.
        for (const int32_t gem : info.lstHole) {
            auto hole = std::make_unique<SAttrData>();
            hole->SetData(gem);
            lstHole.push_back(std::move(hole));
        }
    }
    strIsTempItem = info.bIsTempItem;
    bLock = info.bLock;
    fill(lstSpePro, info.lstSpePro);
}

}  // namespace tolvane
