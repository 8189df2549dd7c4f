#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "attributes/SAttrData.h"
#include "character/HeroRecords.h"
#include "core/DictionaryView.h"
#include "messages/GeniusFateRecords.h"
#include "messages/PetRecords.h"
#include "messages/SkillSecretRecords.h"

// The character's bags outside the item bags: skill secrets counted by id,
// fates and pets by unique id. The fate record itself sits with the hero
// records, whose fate slots hold it too.

namespace tolvane {

// One stack of skill secrets; the secret id is also the trick id of the
// trick table. Empty when the id is below 1.
class CSkillSecret {
public:
    int32_t GetSkillSecretID(bool bShow = false) const { return static_cast<int32_t>(strSkillSecretID.GetData(bShow)); }
    void SetSkillSecretID(int32_t n, bool bCheck = false) { strSkillSecretID.SetData(n, bCheck); }
    int32_t GetCount(bool bShow = false) const { return static_cast<int32_t>(strCount.GetData(bShow)); }
    void SetCount(int32_t n, bool bCheck = false) { strCount.SetData(n, bCheck); }
    bool IsNull() const { return GetSkillSecretID() < 1; }

    void Clear();
    void SetServerData(const S_SkillSecret* data);
    void InitData(const CSkillSecret* other);

    SAttrData strSkillSecretID;
    SAttrData strCount;
};

// The skill-secret bag, by secret id.
class CSkillSecretPack {
public:
    using ItemPtr = std::shared_ptr<CSkillSecret>;

    // None for an id below 1 or one not held.
    ItemPtr GetSkillSecretByID(int32_t nSecretID) const;
    // A held id takes the item's count on top of its own (the item itself is
    // not stored); a new id stores the item. Missing, empty and id-less items
    // are refused. The answer is 9 either way: callers never branch on it.
    int32_t AddSkillSecret(ItemPtr item);
    // Sets (not adds) the count of the id, making the entry when needed;
    // none and nothing changed for an id not above 0.
    ItemPtr UpdateSkillSecret(int32_t nSecretID, int32_t nCount);
    void RemoveSecret(int32_t nSecretID);
    int32_t GetSecretSize() const { return m_dicPackItem.Count(); }
    std::vector<ItemPtr> GetPackTrickItems() const;
    // The entries whose skill-secret row has that skill type.
    std::vector<ItemPtr> GetItemListByType(int32_t type) const;
    // The entries whose trick row has that trick type.
    std::vector<ItemPtr> GetTrickListByType(int32_t type) const;
    // The entries whose trick row's quality is strictly below nQuality.
    std::vector<ItemPtr> GetSkillListByQuality(int32_t nQuality) const;

    // Replaces the bag by the wire bag's entries under the wire keys; no wire
    // bag changes nothing.
    void SetServerData(const S_SkillSecretPack* info);
    // Replaces the bag by fresh copies of the other's entries.
    void InitData(const CSkillSecretPack* other);
    void Clear() { m_dicPackItem.Clear(); }

    DictionaryView<int32_t, ItemPtr> m_dicPackItem;
};

// The fate bag, by the fates' only-ids. It counts its free places against
// 200; whether a fate may still be taken is the callers' question to ask
// (HaveNullFateBagCount of the main role): the bag itself stores a new fate
// even when its places are used up.
class CFatePack {
public:
    using ItemPtr = std::shared_ptr<CFate>;
    static constexpr int32_t kPlaces = 200;

    // None for an only-id below 1 or one not held.
    ItemPtr GetFateByOnlyID(int64_t nOnlyID) const;
    // 0 when stored (in place of an emptied fate held under the only-id);
    // 9 and nothing changed for a missing or empty fate, an only-id not
    // above 0, or a non-empty fate already held under it.
    int32_t AddFate(ItemPtr item);
    void RemoveFate(int64_t lOnlyID);
    int32_t GetFateSize() const { return m_dicPackItem.Count(); }
    std::vector<ItemPtr> GetPackFates() const;
    // 200 minus the fates held, never below 0.
    int32_t GetNullBagCount() const;

    void SetServerData(const S_FatePack* info);
    void InitData(const CFatePack* other);
    void Clear() { m_dicPackItem.Clear(); }

    DictionaryView<int64_t, ItemPtr> m_dicPackItem;
};

// One pet. Its id, quality, level, aptitude and bloodline are 16-bit: the
// setters keep the low 16 bits of what they are given.
class CPetInfo {
public:
    uint16_t GetPetID(bool bShow = false) const { return Low16(ustPetID, bShow); }
    void SetPetID(uint32_t n, bool bCheck = false) { ustPetID.SetData(n & 0xFFFFu, bCheck); }
    int64_t GetOnlyID(bool bShow = false) const { return dwOnlyID.GetData(bShow); }
    void SetOnlyID(int64_t l, bool bCheck = false) { dwOnlyID.SetData(l, bCheck); }
    uint16_t GetQuality(bool bShow = false) const { return Low16(nQuality, bShow); }
    void SetQuality(uint32_t n, bool bCheck = false) { nQuality.SetData(n & 0xFFFFu, bCheck); }
    uint16_t GetLevel(bool bShow = false) const { return Low16(ustLevel, bShow); }
    void SetLevel(uint32_t n, bool bCheck = false) { ustLevel.SetData(n & 0xFFFFu, bCheck); }
    int64_t GetExp(bool bShow = false) const { return nExp.GetData(bShow); }
    void SetExp(int64_t l, bool bCheck = false) { nExp.SetData(l, bCheck); }
    uint16_t GetBasis(bool bShow = false) const { return Low16(ustBasis, bShow); }
    void SetBasis(uint32_t n, bool bCheck = false) { ustBasis.SetData(n & 0xFFFFu, bCheck); }
    uint16_t GetBlood(bool bShow = false) const { return Low16(ustBlood, bShow); }
    void SetBlood(uint32_t n, bool bCheck = false) { ustBlood.SetData(n & 0xFFFFu, bCheck); }
    bool IsNull() const { return GetPetID() == 0; }

    void Clear();
    void SetServerData(const S_Pet* data);
    void InitData(const CPetInfo* other);

    // A grown value in single precision, step by step as the server computes
    // it: ((nLevel - 1) * fQualityMod * nValue + nValue) * (fAddPer + 1),
    // truncated toward zero.
    static int32_t GetBaseAttr(int32_t nValue, float fQualityMod, int32_t nLevel, float fAddPer);
    // nValue + fAddPer in single precision, truncated toward zero.
    static int32_t GetBuffAttr(int32_t nValue, float fAddPer);

    SAttrData ustPetID;
    SAttrData dwOnlyID;
    SAttrData nQuality;
    uint8_t bySex = 0;
    SAttrData ustLevel;
    SAttrData nExp;
    SAttrData ustBasis;
    SAttrData ustBlood;

private:
    static uint16_t Low16(const SAttrData& holder, bool bShow) {
        return static_cast<uint16_t>(static_cast<uint64_t>(holder.GetData(bShow)));
    }
};

// The pet bag, by the pets' unique ids. Full at 100 pets; like the fate bag
// it reports that and still stores a new pet.
class CPetPack {
public:
    using ItemPtr = std::shared_ptr<CPetInfo>;
    static constexpr int32_t kPetMax = 100;

    ItemPtr GetPetByOnlyID(int64_t nOnlyID) const;
    // A held unique id takes over every value of the item; a new one stores
    // the item. A missing or empty item changes nothing. Always 9.
    int32_t AddPet(ItemPtr item);
    void RemovePet(int64_t nOnlyID) { m_dicPackItem.Remove(nOnlyID); }
    int32_t GetPetCount() const { return m_dicPackItem.Count(); }
    bool IsPetMax() const { return GetPetCount() > kPetMax - 1; }

    void SetServerData(const S_PetPack* info);
    void InitData(const CPetPack* other);
    void Clear() { m_dicPackItem.Clear(); }

    DictionaryView<int64_t, ItemPtr> m_dicPackItem;
};

}  // namespace tolvane
