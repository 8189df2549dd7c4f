#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "attributes/SAttrData.h"
#include "core/StreamWrapper.h"
#include "messages/HeroRecords.h"

namespace tolvane {

// One trick slot of a learned skill: the trick table id and its level.
class CSkillTrick {
public:
    int32_t GetTrickID() const { return static_cast<int32_t>(sTrickID.GetData()); }
    int32_t GetTrickLv() const { return static_cast<int32_t>(sTrickLv.GetData()); }
    void SetTrickID(int32_t n) { sTrickID.SetData(n); }
    void SetTrickLv(int32_t n) { sTrickLv.SetData(n); }

    SAttrData sTrickID;
    SAttrData sTrickLv;
};

// One skill a hero unit has learned: a table skill, or a custom skill of the
// player, which is known by its only-id everywhere (hero units, the custom
// skill manager and the fight code key skills by GetSkillID).
class CCharSkill {
public:
    static constexpr int32_t kTrickSlots = 10;

    int64_t GetSkillID() const { return bCustomSkill ? n64SkillOnlyID : sSkillID.GetData(); }
    void SetSkillID(int64_t l) { sSkillID.SetData(l); }
    uint16_t GetSkillLv() const { return static_cast<uint16_t>(sSkillLv.GetData()); }
    void SetSkillLv(uint16_t n) { sSkillLv.SetData(n); }
    uint16_t GetSkillMaxLv() const { return static_cast<uint16_t>(sSkillMaxLv.GetData()); }
    void SetSkillMaxLv(uint16_t n) { sSkillMaxLv.SetData(n); }
    uint16_t GetSkillStar() const { return static_cast<uint16_t>(sSkillStar.GetData()); }
    void SetSkillStar(uint16_t n) { sSkillStar.SetData(n); }
    // Secret ids are 16-bit: only the low 16 bits of the stored value count.
    int32_t GetSecretID() const { return static_cast<uint16_t>(sSecretID.GetData()); }
    void SetSecretID(int64_t l) { sSecretID.SetData(l); }

    // The slot's trick, made empty on first access; none outside 0..9.
    CSkillTrick* GetTrickData(int32_t nIndex);
    // Copies id and level; ignored outside 0..9 or for no trick.
    void SetTrickData(int32_t nIndex, const CSkillTrick* pTrick);
    void SetTrickData(int32_t nIndex, int32_t nTrickID, int32_t nTrickLv);
    // 0 outside 0..9.
    int32_t GetTrickID(int32_t nIndex);
    int32_t GetTrickLv(int32_t nIndex);

    // Levels 1..10 are big level 1, 11..20 big level 2, and so on; level 0
    // counts as big level 1.
    int16_t GetSkillBigLv() const;

    // Copies the stored table id (not GetSkillID), the levels cut to 16 bits,
    // the custom flag and only-id, the secret id and the ten tricks.
    void InitData(const CCharSkill* other);
    void SetServerData(const S_CharSkill* data);

    // Stream forms of the skill id and level: the current one (the holders'
    // own stored form), and the two older ones the readers still accept.
    void Write(StreamWrapper& sw) const;
    bool Read3(StreamWrapper& sw);
    bool Read2(StreamWrapper& sw);
    bool Read1(StreamWrapper& sw);

    SAttrData sSkillID;
    SAttrData sSkillLv;
    bool bCustomSkill = false;
    int64_t n64SkillOnlyID = 0;
    SAttrData sSkillMaxLv;
    SAttrData sSkillStar;
    SAttrData sSecretID;
    std::array<std::unique_ptr<CSkillTrick>, kTrickSlots> vTrickData{};

private:
    static bool InRange(int32_t nIndex) { return nIndex >= 0 && nIndex < kTrickSlots; }
    CSkillTrick& Slot(int32_t nIndex);
};

}  // namespace tolvane
