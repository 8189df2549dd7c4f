#pragma once

#include <cstdint>
#include <string>

#include "creatures/CNpc.h"
#include "messages/eMapPoint_MatchType.h"

namespace tolvane {

// One marker of the minimap: the main role, a map point or a point of a
// generated map, placed on the 2048-unit map picture centred on its origin.
class CMapPointElement {
public:
    CMapPointElement(int64_t nID, eMapPoint_MatchType eType, std::string strName, bool bHide, uint16_t shItemID,
                     eNPCTipsType eNpcTipsType)
        : m_nID(nID),
          m_eType(eType),
          m_strName(std::move(strName)),
          m_bHide(bHide),
          m_shItemID(shItemID),
          m_eNpcTipsType(eNpcTipsType) {}

    // World x and z onto the picture: (w - min) / size * 2048 - 1024 on each
    // axis, clamped to -1024 .. 1024. Without the scene rectangle, or with a
    // size of 0, the marker stays where it was.
    void UpdatePos(float fX, float fY);
    // The same relative to the start of the role's current station block,
    // on a 1024-unit picture. Offered; the client itself never asks.
    void UpdateCityPos(float fX, float fY);

    // The mapping UpdatePos uses, for any caller: false (and nothing
    // written) without a usable scene rectangle.
    static bool MapToPicture(float fX, float fY, float& fMapX, float& fMapY);

    int64_t m_nID = 0;
    eMapPoint_MatchType m_eType = eMatchType_None;
    std::string m_strName;
    bool m_bHide = false;
    uint16_t m_shItemID = 0;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    eNPCTipsType m_eNpcTipsType = eNpcTips_None;
};

}  // namespace tolvane
