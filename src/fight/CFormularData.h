#pragma once

#include <cstdint>
#include <memory>

#include "attributes/CCharAttr.h"
#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"

namespace tolvane {

// The fighter bundle the fight formulas are handed for the attacker and each
// target: attribute record, level-1 and level-2 sets, statuses and the other
// fight data. The bundle owns its parts, all absent until the creature's
// owner fills them; it computes nothing of the fight itself.
class CFormularData {
public:
    CCharAttr* CharAttr() const { return m_charattr.get(); }
    void CharAttr(std::unique_ptr<CCharAttr> part) { m_charattr = std::move(part); }
    CFightingLV1* LV1() const { return m_lv1.get(); }
    void LV1(std::unique_ptr<CFightingLV1> part) { m_lv1 = std::move(part); }
    CFightingLV2* LV2() const { return m_lv2.get(); }
    void LV2(std::unique_ptr<CFightingLV2> part) { m_lv2 = std::move(part); }
    CCharaFightStatus* Status() const { return m_status.get(); }
    void Status(std::unique_ptr<CCharaFightStatus> part) { m_status = std::move(part); }
    CCharOtherData* CharOtherData() const { return m_charother.get(); }
    void CharOtherData(std::unique_ptr<CCharOtherData> part) { m_charother = std::move(part); }

    // 0 without an attribute record.
    int64_t GetCharAttr(enumCharAttr eIndex) const;
    // Logs and changes nothing without an attribute record.
    void SetCharAttr(enumCharAttr eIndex, int64_t lValue);
    // The status's stack count; 0 when absent or without a status set.
    int32_t GetStatusCount(int32_t nStatusID) const;

    // Sets this bundle up as a replay copy of a live fighter: the absent
    // parts are created, the level-2 set becomes a deep copy of the source's
    // and the other data is copied; attribute record, level-1 set and
    // statuses are not copied. A source without a level-2 set leaves this
    // one's (logged).
    void InitFightData(const CFormularData& source);

private:
    std::unique_ptr<CCharAttr> m_charattr;
    std::unique_ptr<CFightingLV1> m_lv1;
    std::unique_ptr<CFightingLV2> m_lv2;
    std::unique_ptr<CCharaFightStatus> m_status;
    std::unique_ptr<CCharOtherData> m_charother;
};

}  // namespace tolvane
