#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// The main role's pets: one pet, and the pet bag keyed by the pets' unique
// ids. The small numbers are unsigned 16-bit (the sex 8-bit); a text outside
// that range reads as 0.

namespace tolvane {

// One pet.
struct S_Pet : WireRecord<S_Pet> {
    uint16_t ustPetID = 0;  // row of the pet table
    int64_t dwOnlyID = 0;   // key in the bag
    uint16_t nQuality = 0;
    uint8_t bySex = 0;
    uint16_t ustLevel = 0;
    int64_t nExp = 0;
    uint16_t ustBasis = 0;
    uint16_t ustBlood = 0;

    // From the local pet (its getters asked for the stored value); nothing
    // for no pet.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        ustPetID = local->GetPetID(false);
        dwOnlyID = local->GetOnlyID(false);
        nQuality = local->GetQuality(false);
        bySex = local->bySex;
        ustLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
        ustBasis = local->GetBasis(false);
        ustBlood = local->GetBlood(false);
    }

    static constexpr auto Wire() {
        using S = S_Pet;
        using namespace wire;
        return Fields(Text("1PD", &S::ustPetID), Text("2OD", &S::dwOnlyID), Text("3QY", &S::nQuality),
                      Text("4SX", &S::bySex), Text("5LL", &S::ustLevel), Text("6EP", &S::nExp),
                      Text("7BS", &S::ustBasis), Text("8BD", &S::ustBlood));
    }
};

// The pet bag. An only id that comes twice keeps the later pet; an empty bag
// writes null.
struct S_PetPack : WireRecord<S_PetPack> {
    DictionaryView<int64_t, S_Pet> dicPackItem;

    // The dictionary always exists; kept for the callers that ask for it.
    void Init() {}

    // Adds a copy of every pet of the other bag under the same key (the pets
    // held stay). Nothing for no bag.
    void InitData(const S_PetPack* other);
    void InitData(const S_PetPack& other) { InitData(&other); }

    // The same from the local pet bag.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        Init();
        for (const auto& entry : local->m_dicPackItem) {
            S_Pet record;
            record.InitLocalData(wire::LocalEntry(wire::LocalValue(entry)));
            dicPackItem.Set(static_cast<int64_t>(wire::LocalKey(entry)), std::move(record));
        }
    }

    static constexpr auto Wire() {
        using S = S_PetPack;
        using namespace wire;
        return Fields(Records("1PM", &S::dicPackItem).KeyedBy(&S_Pet::dwOnlyID).OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

extern template class WireRecord<S_Pet>;
extern template class WireRecord<S_PetPack>;

}  // namespace tolvane
