#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/DictionaryView.h"
#include "core/Rounding.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// What makes a hero unit stronger (its geniuses and fates, the fate bag) and
// the fight values of a line-up hero unit that the client reports when a
// fight starts.

namespace tolvane {

// One genius (talent) of a hero unit.
struct S_GeniusInfo : WireRecord<S_GeniusInfo> {
    int32_t nGeniusID = 0;
    bool bLock = false;
    bool bCanUse = false;

    // From the local genius (fields nGeniusID, bLock, bCanUse); nothing for none.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nGeniusID = local->nGeniusID;
        bLock = local->bLock;
        bCanUse = local->bCanUse;
    }

    static constexpr auto Wire() {
        using S = S_GeniusInfo;
        using namespace wire;
        return Fields(Text("1GD", &S::nGeniusID), Text("2LK", &S::bLock), Text("3CE", &S::bCanUse));
    }
};

// One fate item.
struct S_Fate : PlainWireRecord<S_Fate> {
    int64_t nOnlyID = 0;  // its key in the fate bag
    int32_t nFateID = 0;  // row of the fate table
    int32_t nLevel = 0;
    int32_t nExp = 0;

    // From the local fate (m_nOnlyInt and the stored values of GetFateID,
    // GetLevel, GetExp); nothing for none.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nOnlyID = local->m_nOnlyInt;
        nFateID = local->GetFateID(false);
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
    }

    static constexpr auto Wire() {
        using S = S_Fate;
        using namespace wire;
        return Fields(Text("1OT", &S::nOnlyID), Text("2FD", &S::nFateID), Text("3LL", &S::nLevel),
                      Text("4EP", &S::nExp));
    }
};

// The fate bag: fate items under their only ids. Should an only id repeat
// on the wire or in a copy, the later item stands. An empty bag writes null.
struct S_FatePack : WireRecord<S_FatePack> {
    DictionaryView<int64_t, S_Fate> dicPackItem;

    // Adds a copy of every item of the other bag under its key; what the bag
    // already holds stays. Nothing for none.
    void InitData(const S_FatePack* other) {
        if (!other) return;
        for (const auto& entry : other->dicPackItem) dicPackItem.Set(entry.Key, entry.Value);
    }
    void InitData(const S_FatePack& other) { InitData(&other); }

    // Adds every fate of the local bag (its m_dicPackItem) under the same key;
    // an empty local entry adds a fate of zeros. Nothing for none.
    template <class LocalPack>
    void InitLocalData(const LocalPack* local) {
        if (!local) return;
        for (const auto& entry : local->m_dicPackItem) {
            S_Fate fate;
            fate.InitLocalData(wire::LocalEntry(wire::LocalValue(entry)));
            dicPackItem.Set(static_cast<int64_t>(wire::LocalKey(entry)), fate);
        }
    }

    static constexpr auto Wire() {
        using S = S_FatePack;
        using namespace wire;
        return Fields(Records("1FP", &S::dicPackItem).KeyedBy(&S_Fate::nOnlyID).OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

// The fight values of one line-up hero unit at the start of a fight. Entry i
// holds the second-level fight attribute i + 1: maximum hit points, extra
// training gain, attack, defence, dodge, hit, critical, critical defence,
// damage deepening, damage reduction, extra experience gain.
struct S_HeroProData : WireRecord<S_HeroProData> {
    static constexpr int32_t kFightValueCount = 11;

    int64_t lHeroOnlyID = 0;
    std::array<int32_t, kFightValueCount> lstHeroProLv2{};

    // From a hero unit (OnlyID and GetAttribute of attributes 1 to 11, a
    // float value truncated toward zero); nothing for none.
    template <class Hero>
    void InitLocalData(const Hero* hero) {
        if (!hero) return;
        if constexpr (requires { hero->OnlyID(); }) {
            lHeroOnlyID = hero->OnlyID();
        } else {
            lHeroOnlyID = hero->OnlyID;
        }
        for (int32_t i = 0; i < kFightValueCount; ++i) {
            const auto value = hero->GetAttribute(i + 1);
            if constexpr (std::is_floating_point_v<std::remove_cvref_t<decltype(value)>>) {
                lstHeroProLv2[static_cast<std::size_t>(i)] = SaturatingFloatToInt32(static_cast<double>(value));
            } else {
                lstHeroProLv2[static_cast<std::size_t>(i)] = static_cast<int32_t>(value);
            }
        }
    }

    static constexpr auto Wire() {
        using S = S_HeroProData;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Numbers("2HP", &S::lstHeroProLv2));
    }
};

extern template class WireRecord<S_GeniusInfo>;
extern template class WireRecord<S_Fate, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_FatePack>;
extern template class WireRecord<S_HeroProData>;

}  // namespace tolvane
