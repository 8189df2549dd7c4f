/*
 * Holds the logic of three bags, for skill secrets, fates and pets, each a dictionary from an id
 * to shared entries. Lookups and lists hand out the bag's own objects, so a change made through
 * them shows in the bag. SetServerData and InitData of a bag empty it and build new objects, after
 * which pointers handed out earlier no longer belong to it. The add methods differ for an id
 * already held: secrets sum their counts, fates refuse unless the held one is empty, and pets take
 * over the new values.
 */
#include "character/BagRecords.h"

#include "core/Rounding.h"
#include "tables/CSkillSecretTable.h"
#include "tables/CTrickTables.h"

namespace tolvane {

namespace {

// Counts grow like the server's 32-bit arithmetic, wrapping instead of
// overflowing.
int32_t WrappedSum(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Shared filter behind the list methods. The keep test gets key and entry, and the result holds
// the bag's own pointers in the dictionary's order.
template <class Pack, class Keep>
std::vector<typename Pack::ItemPtr> Entries(const Pack& pack, Keep keep) {
    std::vector<typename Pack::ItemPtr> list;
    list.reserve(static_cast<size_t>(pack.m_dicPackItem.Count()));
    for (const auto& [key, entry] : pack.m_dicPackItem)
        if (keep(key, entry)) list.push_back(entry);
    return list;
}

// Null stands for a missing table as well as a missing row, and the filters below treat both as no
// match.
const CTrickPair* TrickRow(int32_t nTrickID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nTrickID) : nullptr;
}

}  // namespace

// ---- CSkillSecret ----

void CSkillSecret::Clear() {
    // An id of 0 makes IsNull true; a bag holding this entry still keeps it under its old key.
    SetSkillSecretID(0);
    SetCount(0);
}

void CSkillSecret::SetServerData(const S_SkillSecret* data) {
    if (!data) return;
    SetSkillSecretID(data->nSkillSecretID);
    SetCount(data->nCount);
}

void CSkillSecret::InitData(const CSkillSecret* other) {
    if (!other) return;
    SetSkillSecretID(other->GetSkillSecretID());
    SetCount(other->GetCount());
}

// ---- CSkillSecretPack ----

CSkillSecretPack::ItemPtr CSkillSecretPack::GetSkillSecretByID(int32_t nSecretID) const {
    if (nSecretID < 1) return nullptr;
    const ItemPtr* found = m_dicPackItem.Find(nSecretID);
    return found ? *found : nullptr;
}

int32_t CSkillSecretPack::AddSkillSecret(ItemPtr item) {
    constexpr int32_t kAnswer = 9;
    if (!item || item->IsNull()) return kAnswer;
    const int32_t id = item->GetSkillSecretID();
    if (const ItemPtr held = GetSkillSecretByID(id)) {
        // With 3 held and 2 added the held entry goes to 5. The sum is written into the existing
        // object, so other holders of it see the new count.
        held->SetCount(WrappedSum(held->GetCount(), item->GetCount()));
        return kAnswer;
    }
    // The bag shares the caller's object from here on; later changes to that object change the
    // bag.
    m_dicPackItem.Set(id, std::move(item));
    return kAnswer;
}

CSkillSecretPack::ItemPtr CSkillSecretPack::UpdateSkillSecret(int32_t nSecretID, int32_t nCount) {
    if (nSecretID < 1) return nullptr;
    if (ItemPtr held = GetSkillSecretByID(nSecretID)) {
        // A count of 0 is stored like another number; the entry is not removed.
        held->SetCount(nCount);
        return held;
    }
    auto made = std::make_shared<CSkillSecret>();
    made->SetSkillSecretID(nSecretID);
    made->SetCount(nCount);
    // The id is known to be absent at this point, so AddSkillSecret stores the entry and does not
    // sum. The local pointer stays valid for the return because the call takes a copy of it.
    AddSkillSecret(made);
    return made;
}

void CSkillSecretPack::RemoveSecret(int32_t nSecretID) {
    if (nSecretID >= 1) m_dicPackItem.Remove(nSecretID);
}

std::vector<CSkillSecretPack::ItemPtr> CSkillSecretPack::GetPackTrickItems() const {
    return Entries(*this, [](int32_t, const ItemPtr&) { return true; });
}

// The row is looked up by the bag key, not by the entry's own id. Without the table the list is
// empty.
std::vector<CSkillSecretPack::ItemPtr> CSkillSecretPack::GetItemListByType(int32_t type) const {
    const CSkillSecretTable* table = CSkillSecretTable::Instance();
    return Entries(*this, [&](int32_t key, const ItemPtr&) {
        const CSkillSecretPair* row = table ? table->GetSkillSecretPair(key) : nullptr;
        return row && CSkillSecretTable::GetSkillType(row->m_strSkillType) == type;
    });
}

std::vector<CSkillSecretPack::ItemPtr> CSkillSecretPack::GetTrickListByType(int32_t type) const {
    return Entries(*this, [&](int32_t key, const ItemPtr&) {
        const CTrickPair* row = TrickRow(key);
        return row && row->m_nTrickType == type;
    });
}

// The bound itself is left out: nQuality 3 returns rows of quality 2 and below. Entries without a
// trick row are dropped.
std::vector<CSkillSecretPack::ItemPtr> CSkillSecretPack::GetSkillListByQuality(int32_t nQuality) const {
    return Entries(*this, [&](int32_t key, const ItemPtr&) {
        const CTrickPair* row = TrickRow(key);
        return row && row->m_nQuality < nQuality;
    });
}

void CSkillSecretPack::SetServerData(const S_SkillSecretPack* info) {
    if (!info) return;
    m_dicPackItem.Clear();
    for (const auto& [key, wire] : info->dicPackItem) {
        auto entry = std::make_shared<CSkillSecret>();
        entry->SetServerData(&wire);
        // The wire key is used as it comes and is not compared with the id inside the entry.
        m_dicPackItem.Set(key, std::move(entry));
    }
}

void CSkillSecretPack::InitData(const CSkillSecretPack* other) {
    // Without the self test, clearing the bag would empty the source before it was copied.
    if (!other || other == this) return;
    m_dicPackItem.Clear();
    for (const auto& [key, held] : other->m_dicPackItem) {
        auto entry = std::make_shared<CSkillSecret>();
        // For a null entry InitData does nothing, so a default entry ends up under that key.
        entry->InitData(held.get());
        m_dicPackItem.Set(key, std::move(entry));
    }
}

// ---- CFatePack ----

CFatePack::ItemPtr CFatePack::GetFateByOnlyID(int64_t nOnlyID) const {
    if (nOnlyID < 1) return nullptr;
    const ItemPtr* found = m_dicPackItem.Find(nOnlyID);
    return found ? *found : nullptr;
}

int32_t CFatePack::AddFate(ItemPtr item) {
    constexpr int32_t kRefused = 9;
    if (!item || item->IsNull() || item->GetOnlyID() < 1) return kRefused;
    const int64_t key = item->GetOnlyID();
    // An emptied fate does not block its key and is replaced by the new one; a non-empty one makes
    // the add fail.
    if (const ItemPtr held = GetFateByOnlyID(key); held && !held->IsNull()) return kRefused;
    m_dicPackItem.Set(key, std::move(item));
    return 0;
}

void CFatePack::RemoveFate(int64_t lOnlyID) {
    if (lOnlyID > 0) m_dicPackItem.Remove(lOnlyID);
}

std::vector<CFatePack::ItemPtr> CFatePack::GetPackFates() const {
    return Entries(*this, [](int64_t, const ItemPtr&) { return true; });
}

int32_t CFatePack::GetNullBagCount() const {
    // AddFate does not check the limit, so the difference can be negative: 203 fates give -3,
    // reported as 0.
    const int32_t left = kPlaces - m_dicPackItem.Count();
    return left < 0 ? 0 : left;
}

void CFatePack::SetServerData(const S_FatePack* info) {
    if (!info) return;
    m_dicPackItem.Clear();
    for (const auto& [key, wire] : info->dicPackItem) {
        auto fate = std::make_shared<CFate>();
        fate->SetServerData(&wire);
        m_dicPackItem.Set(key, std::move(fate));
    }
}

void CFatePack::InitData(const CFatePack* other) {
    if (!other || other == this) return;
    m_dicPackItem.Clear();
    for (const auto& [key, held] : other->m_dicPackItem) {
        auto fate = std::make_shared<CFate>();
        fate->InitData(held.get());
        m_dicPackItem.Set(key, std::move(fate));
    }
}

// ---- CPetInfo ----

void CPetInfo::Clear() {
    SetPetID(0);
    SetOnlyID(0);
    SetQuality(0);
    bySex = 0;
    SetLevel(0);
    SetExp(0);
    SetBasis(0);
    SetBlood(0);
}

void CPetInfo::SetServerData(const S_Pet* data) {
    if (!data) return;
    SetPetID(data->ustPetID);
    SetOnlyID(data->dwOnlyID);
    SetQuality(data->nQuality);
    SetLevel(data->ustLevel);
    SetExp(data->nExp);
    SetBasis(data->ustBasis);
    SetBlood(data->ustBlood);
    bySex = data->bySex;
}

// Copies values through the getters, so the two pets stay independent afterwards. A null source
// leaves this pet unchanged.
void CPetInfo::InitData(const CPetInfo* other) {
    if (!other) return;
    SetPetID(other->GetPetID());
    SetOnlyID(other->GetOnlyID());
    SetQuality(other->GetQuality());
    bySex = other->bySex;
    SetLevel(other->GetLevel());
    SetExp(other->GetExp());
    SetBasis(other->GetBasis());
    SetBlood(other->GetBlood());
}

// With nValue 100, fQualityMod 0.5, nLevel 3 and fAddPer 0.25 there are 2 steps: 2 * 0.5 * 100 =
// 100, plus 100 is 200, times 1.25 is 250. Level 1 has no steps and leaves the base value; level 0
// has -1 step and falls below it.
int32_t CPetInfo::GetBaseAttr(int32_t nValue, float fQualityMod, int32_t nLevel, float fAddPer) {
    // Unsigned subtraction wraps for the lowest int32 level, where a signed one would be
    // undefined.
    const auto nSteps = static_cast<int32_t>(static_cast<uint32_t>(nLevel) - 1u);
    const auto fValue = static_cast<float>(nValue);
    // The order of the operations matters: each rounds to single precision, so regrouping them can
    // shift the last bit and, after truncation, the result by one.
    float t = static_cast<float>(nSteps) * fQualityMod;
    t = t * fValue;
    t = t + fValue;
    const float fResult = (fAddPer + 1.0f) * t;
    return SaturatingFloatToInt32(fResult);
}

int32_t CPetInfo::GetBuffAttr(int32_t nValue, float fAddPer) {
    // fAddPer is added as it stands, not used as a factor: 10 with 2.5 is 12.5 and returns 12.
    const float fResult = static_cast<float>(nValue) + fAddPer;
    return SaturatingFloatToInt32(fResult);
}

// ---- CPetPack ----

CPetPack::ItemPtr CPetPack::GetPetByOnlyID(int64_t nOnlyID) const {
    // Unlike the other two bags, this one sets no lower bound on the id, so 0 is looked up like
    // other keys.
    const ItemPtr* found = m_dicPackItem.Find(nOnlyID);
    return found ? *found : nullptr;
}

int32_t CPetPack::AddPet(ItemPtr item) {
    constexpr int32_t kAnswer = 9;
    if (!item || item->IsNull()) return kAnswer;
    const int64_t key = item->GetOnlyID();
    if (const ItemPtr held = GetPetByOnlyID(key)) {
        // The values are copied into the held pet, so pointers to it stay good and show the new
        // values, while the caller's item remains a separate object.
        held->InitData(item.get());
        return kAnswer;
    }
    // A new pet is stored as the caller's own object, under its only-id even when that is 0.
    m_dicPackItem.Set(key, std::move(item));
    return kAnswer;
}

void CPetPack::SetServerData(const S_PetPack* info) {
    if (!info) return;
    m_dicPackItem.Clear();
    for (const auto& [key, wire] : info->dicPackItem) {
        auto pet = std::make_shared<CPetInfo>();
        pet->SetServerData(&wire);
        m_dicPackItem.Set(key, std::move(pet));
    }
}

void CPetPack::InitData(const CPetPack* other) {
    // Copying a bag onto itself has to stop here, before the clear would lose its pets.
    if (!other || other == this) return;
    m_dicPackItem.Clear();
    for (const auto& [key, held] : other->m_dicPackItem) {
        auto pet = std::make_shared<CPetInfo>();
        pet->InitData(held.get());
        m_dicPackItem.Set(key, std::move(pet));
    }
}

}  // namespace tolvane
