#pragma once

#include <cstdint>

#include "creatures/CBiology.h"

namespace tolvane {

// An item lying in the world: a drop, a gathering material of a map point or
// a treasure box. So far the fields its creation sets.
class CItem : public CBiology {
public:
    CItem(uint64_t uId, uint16_t uItemBaseID, uint16_t ustItemCnt, uint64_t owner, bool bSingleOwner,
          float fProtectTime, int32_t nQuality, int32_t nStrengthen)
        : CBiology(uId),
          m_uItemBaseID(uItemBaseID),
          m_ustItemCnt(ustItemCnt),
          m_owner_data(owner),
          m_bSingleOwner(bSingleOwner),
          m_fProtectTime(fProtectTime),
          m_nQuality(nQuality),
          m_nStrengthen(nStrengthen) {
        m_classId = tEntity_Class_Item;
        m_childId = tEntity_Class_Item;
    }

    uint16_t m_uItemBaseID = 0;
    uint16_t m_ustItemCnt = 0;
    uint64_t m_owner_data = 0;
    bool m_bSingleOwner = false;
    // Seconds before anyone may pick it up; below 0 for never protected.
    float m_fProtectTime = -1.0f;
    int32_t m_nQuality = 1;
    int32_t m_nStrengthen = 1;
    bool m_bBox = false;
    bool m_bBossDropBox = false;
    // The map point the item stands on; a drop made in a fight stands on
    // none (0), and its pick still has to reach the server.
    int32_t m_nPointIndex = 0;
    bool m_bOldMapPoint = false;

    // 1 when the item belongs to one owner whose database id (the low 32 bits
    // of the owner data) is not the one given, else 0.
    int32_t IsCanPick(int64_t lPickerDBid) const {
        if (m_bSingleOwner && static_cast<uint32_t>(m_owner_data) != static_cast<uint32_t>(lPickerDBid)) return 1;
        return 0;
    }
    // The map point the item stands on: an item of an old map point carries
    // it in the low 32 bits of its unique id.
    int32_t PointIndex() const {
        return m_bOldMapPoint ? static_cast<int32_t>(static_cast<uint32_t>(m_uId)) : m_nPointIndex;
    }
};

}  // namespace tolvane
