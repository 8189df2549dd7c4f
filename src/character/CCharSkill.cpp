/*
 * Holds a learned skill's values and its trick slots, filled from another skill, a server record
 * or the stream. Slots are allocated on first use, and the indexed accessors check the range
 * before they reach Slot. The stream forms carry only the id and level, so a read leaves the other
 * fields as they were.
 */
#include "character/CCharSkill.h"

#include "core/DebugCustom.h"

namespace tolvane {

// Does no range check of its own; callers test InRange first. Even a plain read through it
// allocates the slot, which is why the trick getters are not const.
CSkillTrick& CCharSkill::Slot(int32_t nIndex) {
    auto& slot = vTrickData[static_cast<std::size_t>(nIndex)];
    if (!slot) slot = std::make_unique<CSkillTrick>();
    return *slot;
}

CSkillTrick* CCharSkill::GetTrickData(int32_t nIndex) { return InRange(nIndex) ? &Slot(nIndex) : nullptr; }

void CCharSkill::SetTrickData(int32_t nIndex, const CSkillTrick* pTrick) {
    if (!InRange(nIndex) || !pTrick) return;
    SetTrickData(nIndex, pTrick->GetTrickID(), pTrick->GetTrickLv());
}

void CCharSkill::SetTrickData(int32_t nIndex, int32_t nTrickID, int32_t nTrickLv) {
    if (!InRange(nIndex)) return;
    CSkillTrick& trick = Slot(nIndex);
    trick.SetTrickID(nTrickID);
    trick.SetTrickLv(nTrickLv);
}

int32_t CCharSkill::GetTrickID(int32_t nIndex) { return InRange(nIndex) ? Slot(nIndex).GetTrickID() : 0; }

int32_t CCharSkill::GetTrickLv(int32_t nIndex) { return InRange(nIndex) ? Slot(nIndex).GetTrickLv() : 0; }

int16_t CCharSkill::GetSkillBigLv() const {
    const int32_t lv = GetSkillLv();
    if (lv < 11) return 1;
    // Rounds up to the next ten: 20 gives 2 + 0 = 2, and 21 gives 2 + 1 = 3. Level 0 would give 0
    // here, so the test above catches it.
    return static_cast<int16_t>(lv / 10 + (lv % 10 != 0 ? 1 : 0));
}

void CCharSkill::InitData(const CCharSkill* other) {
    if (!other) return;
    // GetSkillID would return the only-id for a custom skill and so lose the table id.
    SetSkillID(other->sSkillID.GetData());
    SetSkillLv(static_cast<uint16_t>(other->sSkillLv.GetData()));
    SetSkillMaxLv(static_cast<uint16_t>(other->sSkillMaxLv.GetData()));
    SetSkillStar(static_cast<uint16_t>(other->sSkillStar.GetData()));
    bCustomSkill = other->bCustomSkill;
    n64SkillOnlyID = other->n64SkillOnlyID;
    SetSecretID(other->GetSecretID());
    for (int32_t i = 0; i < kTrickSlots; ++i) {
        const auto& src = other->vTrickData[static_cast<std::size_t>(i)];
        // An empty source slot is written as id 0 and level 0, so no old trick survives in the
        // target.
        SetTrickData(i, src ? src->GetTrickID() : 0, src ? src->GetTrickLv() : 0);
    }
}

void CCharSkill::SetServerData(const S_CharSkill* data) {
    if (!data) return;
    SetSkillID(data->nSkillID);
    sSkillLv.SetData(data->nSkillLv);
    SetSkillMaxLv(data->nSkillMaxLv);
    bCustomSkill = data->bCustomSkill;
    n64SkillOnlyID = data->n64SkillOnlyID;
    SetSkillStar(data->nSkillStar);
    SetSecretID(data->nSecretID);
    for (int32_t i = 0; i < kTrickSlots; ++i) {
        const S_SkillTrick& trick = data->vTrickData[static_cast<std::size_t>(i)];
        SetTrickData(i, trick.nTrickID, trick.nTrickLv);
    }
}

void CCharSkill::Write(StreamWrapper& sw) const {
    sSkillID.Write2(sw);
    sSkillLv.Write2(sw);
}

// Reads in place, in the order Write uses. If the level fails, the id may already have been
// replaced.
bool CCharSkill::Read3(StreamWrapper& sw) { return sSkillID.Read2(sw) && sSkillLv.Read2(sw); }

bool CCharSkill::Read2(StreamWrapper& sw) {
    int64_t id = 0;
    int64_t lv = 0;
    // Both values go through locals, so a failure leaves the skill as it was.
    if (!stored::ReadLong(sw, id) || !stored::ReadLong(sw, lv)) {
        DebugCustom::LogError("CCharSkill.Read2: the data ends inside the skill");
        return false;
    }
    sSkillID.SetData(id);
    sSkillLv.SetData(lv);
    return true;
}

bool CCharSkill::Read1(StreamWrapper& sw) {
    // Two 16-bit values take 4 bytes. The size is tested up front because these ReadUShort calls
    // return only the value, not whether it arrived.
    if (sw.GetRest() < 4) {
        DebugCustom::LogError("CCharSkill.Read1: the data ends inside the skill");
        return false;
    }
    const uint16_t id = sw.ReadUShort();
    const uint16_t lv = sw.ReadUShort();
    sSkillID.SetData(id);
    sSkillLv.SetData(lv);
    return true;
}

}  // namespace tolvane
