#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "messages/HeroRecords.h"
#include "messages/ItemRecords.h"
#include "messages/WireMessage.h"

// The requests that act on items: equipping, selling, using, destroying,
// intensifying and moving items, quick sell, the spoils warehouse, weapon
// operations, the forge and gems. Item instances and hero units are named by
// their unique ids; item kinds, gems and equipment types by their ids.
//
// Four of them carry arrays whose length is part of the wire format: quick
// sell 6 qualities, the forge 2 special materials, dismantling 500 items and
// gem inlay 5 slots.

namespace tolvane {

// Equips an item on a hero unit in a body part (an enumPartId value).
class Msg_C_S_ReqAddHeroEquip : public ClientJsonMsg<Msg_C_S_ReqAddHeroEquip, 18> {
public:
    int64_t m_lHeroOnlyID = 0;
    int32_t m_ePartId = 0;
    int64_t m_lItemOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqAddHeroEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2PD", &S::m_ePartId), Text("3ID", &S::m_lItemOnlyID));
    }
};

// Takes off the item in a body part of a hero unit.
class Msg_C_S_ReqRemoveHeroEquip : public ClientJsonMsg<Msg_C_S_ReqRemoveHeroEquip, 19> {
public:
    int64_t m_lHeroOnlyID = 0;
    enumPartId m_ePartId = enumPartId::eShoePart;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqRemoveHeroEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lHeroOnlyID), Text("2PD", &S::m_ePartId));
    }
};

// Sells a count of an item.
class Msg_C_S_ReqItemSell : public ClientJsonMsg<Msg_C_S_ReqItemSell, 34> {
public:
    int64_t m_lOnlyID = 0;
    int32_t m_nSellCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqItemSell;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2ST", &S::m_nSellCount));
    }
};

// Uses an item.
class Msg_C_S_ReqTryUseItem : public ClientJsonMsg<Msg_C_S_ReqTryUseItem, 35> {
public:
    int64_t m_lOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryUseItem;
        return wire::Fields(wire::Text("1OD", &S::m_lOnlyID));
    }
};

// Destroys an item.
class Msg_C_S_ReqItemDestroy : public ClientJsonMsg<Msg_C_S_ReqItemDestroy, 93> {
public:
    int64_t m_lOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqItemDestroy;
        return wire::Fields(wire::Text("1OD", &S::m_lOnlyID));
    }
};

// Uses an item on a hero unit; bUseAll uses every one of them.
class Msg_C_S_ReqTryUseItemEx : public ClientJsonMsg<Msg_C_S_ReqTryUseItemEx, 94> {
public:
    int64_t lItemOnlyID = 0;
    int64_t lHeroOnlyID = 0;
    bool bUseAll = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTryUseItemEx;
        using namespace wire;
        return Fields(Text("1ID", &S::lItemOnlyID), Text("2HD", &S::lHeroOnlyID), Text("3UL", &S::bUseAll));
    }
};

// Intensifies an equipment item: the hero unit's and the item's unique ids.
class Msg_C_S_ReqIntensifyEquip : public ClientJsonMsg<Msg_C_S_ReqIntensifyEquip, 36> {
public:
    int64_t m_lOnlyHeroID = 0;
    int64_t m_lOnlyItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqIntensifyEquip;
        using namespace wire;
        return Fields(Text("1HD", &S::m_lOnlyHeroID), Text("2ID", &S::m_lOnlyItemID));
    }
};

// Moves an item from one pack to another.
class Msg_C_S_ReqMoveItemToBag : public ClientJsonMsg<Msg_C_S_ReqMoveItemToBag, 37> {
public:
    int64_t m_lOnlyItemID = 0;
    ePackType m_eSrcPackType = ePackType::eType_Pack;
    ePackType m_eDesPackType = ePackType::eType_Pack;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqMoveItemToBag;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyItemID), Text("2SE", &S::m_eSrcPackType), Text("3DE", &S::m_eDesPackType));
    }
};

// Sells at once every item of an item type whose quality is listed: the first
// six qualities, then zeros; no quality sends null.
class Msg_C_S_ReqQuickSellItem : public ClientJsonMsg<Msg_C_S_ReqQuickSellItem, 325> {
public:
    static constexpr std::size_t kQualitySlots = 6;

    std::vector<int32_t> lstQuility;
    int32_t nItemType = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqQuickSellItem;
        using namespace wire;
        return Fields(Numbers("1QY", &S::lstQuility).WriteCount(kQualitySlots).NullWhenEmpty(),
                      Text("2IE", &S::nItemType));
    }
};

// Enlarges the spoils warehouse. No body.
class Msg_C_S_ReqAddSpoilBagCount : public ClientJsonMsg<Msg_C_S_ReqAddSpoilBagCount, 347> {};

// Weapon operation of a hero unit (developer message test only).
class Msg_C_S_HeroWeapon : public ClientJsonMsg<Msg_C_S_HeroWeapon, 58> {
public:
    int32_t nWorkType = 0;
    int64_t lHeroOnlyID = 0;
    int64_t lItemOnlyID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_HeroWeapon;
        using namespace wire;
        return Fields(Text("1WE", &S::nWorkType), Text("2HD", &S::lHeroOnlyID), Text("3ID", &S::lItemOnlyID));
    }
};

// Makes an equipment item: NPC id (0 from the forge window), the equipment to
// make and the two special-material slots (0 for an empty slot).
class Msg_C_S_ReqMakeEquip : public ClientJsonMsg<Msg_C_S_ReqMakeEquip, 99> {
public:
    int32_t nNpcID = 0;
    int32_t nNewEquipID = 0;
    std::array<int64_t, 2> vSpeMaterial{};

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqMakeEquip;
        using namespace wire;
        return Fields(Text("1ND", &S::nNpcID), Text("2ND", &S::nNewEquipID), Texts("3SL", &S::vSpeMaterial));
    }
};

// Dismantles equipment items. The server reads 500 slots: the first 500
// selected ids, then nulls; nothing selected sends null (and is never sent).
class Msg_C_S_ReqrResolveEquip : public ClientJsonMsg<Msg_C_S_ReqrResolveEquip, 224> {
public:
    static constexpr std::size_t kSelectionSlots = 500;

    std::vector<int64_t> lstSelEquipOnlyID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqrResolveEquip;
        using namespace wire;
        return Fields(Texts("1SD", &S::lstSelEquipOnlyID).WriteCount(kSelectionSlots).NullWhenEmpty().PadWithNull());
    }
};

// Combines gems into a target gem: target gem id and count.
class Msg_C_S_ReqCompoundGem : public ClientJsonMsg<Msg_C_S_ReqCompoundGem, 100> {
public:
    int32_t nDstGemID = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCompoundGem;
        using namespace wire;
        return Fields(Text("1DD", &S::nDstGemID), Text("2CT", &S::nCount));
    }
};

// Inlays gems into an equipment item worn by a hero unit: one gem id per gem
// slot of the item, 0 for an empty slot.
class Msg_C_S_ReqInlayGem : public ClientJsonMsg<Msg_C_S_ReqInlayGem, 101> {
public:
    int64_t lItemOnlyID = 0;
    int64_t lHeroOnlyID = 0;
    std::array<int32_t, 5> vGem{};

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqInlayGem;
        using namespace wire;
        return Fields(Text("1ID", &S::lItemOnlyID), Text("2HD", &S::lHeroOnlyID), Numbers("3GM", &S::vGem));
    }
};

// Removes the gem at a slot index, or every gem (bRemoveAll), from an
// equipment item worn by a hero unit.
class Msg_C_S_ReqRemoveGem : public ClientJsonMsg<Msg_C_S_ReqRemoveGem, 102> {
public:
    int64_t lItemOnlyID = 0;
    int64_t lHeroOnlyID = 0;
    int32_t nIndex = 0;
    bool bRemoveAll = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqRemoveGem;
        using namespace wire;
        return Fields(Text("1ID", &S::lItemOnlyID), Text("2HD", &S::lHeroOnlyID), Text("3IX", &S::nIndex),
                      Text("4RL", &S::bRemoveAll));
    }
};

void RegisterItemRequests();

extern template class JsonMsg<Msg_C_S_ReqAddHeroEquip, 18>;
extern template class JsonMsg<Msg_C_S_ReqRemoveHeroEquip, 19>;
extern template class JsonMsg<Msg_C_S_ReqItemSell, 34>;
extern template class JsonMsg<Msg_C_S_ReqTryUseItem, 35>;
extern template class JsonMsg<Msg_C_S_ReqItemDestroy, 93>;
extern template class JsonMsg<Msg_C_S_ReqTryUseItemEx, 94>;
extern template class JsonMsg<Msg_C_S_ReqIntensifyEquip, 36>;
extern template class JsonMsg<Msg_C_S_ReqMoveItemToBag, 37>;
extern template class JsonMsg<Msg_C_S_ReqQuickSellItem, 325>;
extern template class JsonMsg<Msg_C_S_ReqAddSpoilBagCount, 347>;
extern template class JsonMsg<Msg_C_S_HeroWeapon, 58>;
extern template class JsonMsg<Msg_C_S_ReqMakeEquip, 99>;
extern template class JsonMsg<Msg_C_S_ReqrResolveEquip, 224>;
extern template class JsonMsg<Msg_C_S_ReqCompoundGem, 100>;
extern template class JsonMsg<Msg_C_S_ReqInlayGem, 101>;
extern template class JsonMsg<Msg_C_S_ReqRemoveGem, 102>;

}  // namespace tolvane
