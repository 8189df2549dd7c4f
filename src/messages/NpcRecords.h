#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// What the main role has to do with NPCs and places on the maps: the stock of
// an NPC's shop or of a box shop, an entered building, an item an NPC gives,
// an NPC visit with its slot qualities, one visit item and a treasure box.
// The other part of the snapshot carries the NPC and box shops; the answer to
// creating a box shop carries one shop. The others pair with their local
// twins only. Should an item repeat within one received stock array, the
// later pair stands.

namespace tolvane {

// The stock of one NPC's shop (or box shop), kept by NPC id in the other part.
struct S_NpcShopDataInfo : WireRecord<S_NpcShopDataInfo> {
    int32_t nNpcID = 0;
    DictionaryView<int32_t, int32_t> dicItemData;  // item id -> count; ids below 1 are not stock

    static constexpr auto Wire() {
        using S = S_NpcShopDataInfo;
        using namespace wire;
        return Fields(Text("1ND", &S::nNpcID),
                      NumberPairs("2IA", &S::dicItemData).KeepPositiveKeys().OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Takes the NPC id and adds the other's stock to what is held (a pair
    // replaces one of the same item); nothing for no source.
    void InitData(const S_NpcShopDataInfo* other);
    void InitData(const S_NpcShopDataInfo& other) { InitData(&other); }

    // From the local CNpcShopDataInfo, adding like InitData; its guarded
    // counts give their stored values. Nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nNpcID = local->GetNpcID(false);
        for (const auto& [item, count] : local->dicItemData) dicItemData.Set(item, static_cast<int32_t>(count));
    }
};

// An entered building with its data values.
struct S_EnterBuildInfo : WireRecord<S_EnterBuildInfo> {
    int32_t nEnterID = 0;
    std::vector<int32_t> lstEnterData;

    static constexpr auto Wire() {
        using S = S_EnterBuildInfo;
        using namespace wire;
        return Fields(Text("1ED", &S::nEnterID), Numbers("2EA", &S::lstEnterData));
    }

    // From the local CEnterBuildInfo; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nEnterID = local->GetEnterID(false);
        lstEnterData.assign(std::begin(local->lstEnterData), std::end(local->lstEnterData));
    }
};

// An item given by an NPC.
struct S_NpcGiveData : WireRecord<S_NpcGiveData> {
    int32_t m_nNpcID = 0;
    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;

    static constexpr auto Wire() {
        using S = S_NpcGiveData;
        using namespace wire;
        return Fields(Text("1ND", &S::m_nNpcID), Text("2ID", &S::m_nItemID), Text("3IC", &S::m_nItemCount));
    }

    // From the local CNpcGiveData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        m_nNpcID = local->m_nNpcID;
        m_nItemID = local->m_nItemID;
        m_nItemCount = local->m_nItemCount;
    }
};

// The state of an NPC visit. The slot qualities always go out as twelve
// values; reading adds every received value to the list.
struct S_NpcVisitData : WireRecord<S_NpcVisitData> {
    static constexpr std::size_t kSlotCount = 12;

    int32_t nVisitType = 0;                // eNpcVisitType: 1 wine, 2 pills
    int64_t nVisitTime = 0;                // server clock
    std::vector<int32_t> lstVisitQuality;  // quality per slot, 0 an empty slot

    static constexpr auto Wire() {
        using S = S_NpcVisitData;
        using namespace wire;
        return Fields(Text("1VT", &S::nVisitType), Text("2VT", &S::nVisitTime),
                      Numbers("3VQ", &S::lstVisitQuality).Append().WriteCount(kSlotCount));
    }

    // From the local CNpcVisitData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nVisitType = local->m_nVisitType;
        nVisitTime = local->m_nVisitTime;
        lstVisitQuality.assign(std::begin(local->m_lstVisitQuality), std::end(local->m_lstVisitQuality));
    }
};

// One NPC visit item.
struct S_NpcVisitItem : WireRecord<S_NpcVisitItem> {
    int32_t nVisitItemID = 0;
    bool bItemActive = false;

    static constexpr auto Wire() {
        using S = S_NpcVisitItem;
        using namespace wire;
        return Fields(Text("1VD", &S::nVisitItemID), Text("2IE", &S::bItemActive));
    }

    // From the local CNpcVisitItem; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nVisitItemID = local->m_nVisitItemID;
        bItemActive = local->m_bItemActive;
    }
};

// A treasure box on a map. Unlike the other map records its position is whole numbers.
struct S_TreasureBox : WireRecord<S_TreasureBox> {
    int32_t nItemID = 0;
    int32_t nPosX = 0;
    int32_t nPosY = 0;
    int32_t nStationID = 0;  // map area
    int32_t nTreasureID = 0;

    static constexpr auto Wire() {
        using S = S_TreasureBox;
        using namespace wire;
        return Fields(Text("1ID", &S::nItemID), Text("2PX", &S::nPosX), Text("3PY", &S::nPosY),
                      Text("4SD", &S::nStationID), Text("5TD", &S::nTreasureID));
    }

    // From the local CTreasureBox; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nItemID = local->m_nItemID;
        nPosX = local->m_nPosX;
        nPosY = local->m_nPosY;
        nStationID = local->m_nStationID;
        nTreasureID = local->m_nTreasureID;
    }
};

extern template class WireRecord<S_NpcShopDataInfo>;
extern template class WireRecord<S_EnterBuildInfo>;
extern template class WireRecord<S_NpcGiveData>;
extern template class WireRecord<S_NpcVisitData>;
extern template class WireRecord<S_NpcVisitItem>;
extern template class WireRecord<S_TreasureBox>;

}  // namespace tolvane
