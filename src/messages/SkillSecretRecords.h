#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// Skill secrets: a stack of them in the secret bag, the bag itself (held by
// the item part of the snapshot) and one secret activated on a skill.

namespace tolvane {

// One stack of secrets in the bag.
struct S_SkillSecret : WireRecord<S_SkillSecret> {
    int32_t nSkillSecretID = 0;  // key in the bag
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = S_SkillSecret;
        using namespace wire;
        return Fields(Text("1SD", &S::nSkillSecretID), Text("2CT", &S::nCount));
    }

    // From the local CSkillSecret; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nSkillSecretID = local->GetSkillSecretID(false);
        nCount = local->GetCount(false);
    }
};

// The secret bag: its stacks by secret id. Should an id repeat within the
// received array, the later stack stands.
struct S_SkillSecretPack : WireRecord<S_SkillSecretPack> {
    DictionaryView<int32_t, S_SkillSecret> dicPackItem;

    static constexpr auto Wire() {
        using S = S_SkillSecretPack;
        using namespace wire;
        return Fields(Records("1PM", &S::dicPackItem)
                          .KeyedBy(&S_SkillSecret::nSkillSecretID)
                          .OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Adds a copy of each of the other's stacks, under the other's key, to
    // those held (a copy replaces a stack of the same key); nothing for no source.
    void InitData(const S_SkillSecretPack* other);
    void InitData(const S_SkillSecretPack& other) { InitData(&other); }

    // From the local CSkillSecretPack, adding like InitData (an absent local
    // stack gives a stack of zeros); nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        for (const auto& [id, stack] : local->m_dicPackItem) {
            S_SkillSecret copy;
            copy.InitLocalData(wire::LocalEntry(stack));
            dicPackItem.Set(id, copy);
        }
    }
};

// One secret activated on a skill. No message carries it.
struct S_SecretActiveInfo : WireRecord<S_SecretActiveInfo> {
    int32_t nSecretID = 0;
    bool bActive = false;
    int32_t nLevel = 0;
    int64_t lSkillOnlyID = 0;  // only id of the skill it is activated on

    static constexpr auto Wire() {
        using S = S_SecretActiveInfo;
        using namespace wire;
        return Fields(Text("1SD", &S::nSecretID), Text("2AE", &S::bActive), Text("3LL", &S::nLevel),
                      Text("4SD", &S::lSkillOnlyID));
    }

    // From the local CSecretActiveInfo; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nSecretID = local->GetSecretID(false);
        bActive = local->GetActive(false);
        nLevel = local->GetLevel(false);
        lSkillOnlyID = local->GetSkilOnlyID(false);
    }
};

extern template class WireRecord<S_SkillSecret>;
extern template class WireRecord<S_SkillSecretPack>;
extern template class WireRecord<S_SecretActiveInfo>;

}  // namespace tolvane
