#pragma once

#include <cstdint>

#include "attributes/CFightingLV2.h"
#include "attributes/DataWeight.h"
#include "core/DictionaryView.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

class CFormularData;

// A fighter's aura holder: the auras acting on it and the summed level-2
// changes they cause. No aura can be added, so a holder stays empty, and the
// apply step clears the fighter's auras layer and recomputes its finals
// without writing any change: aura changes never reach the attributes. The
// genius, fetter and state-level bonuses that share the auras layer are
// written there by the hero unit directly.
class CFightAuras {
public:
    // An aura in 3D space.
    class CAuras3 {
    public:
        float CircleRadius() const { return m_fCircleRadius; }
        void CircleRadius(float v) { m_fCircleRadius = v; }
        float CircleAngle() const { return m_fAngle; }
        void CircleAngle(float v) { m_fAngle = v; }
        float RectWidth() const { return m_fRectWidth; }
        void RectWidth(float v) { m_fRectWidth = v; }
        float RectHeight() const { return m_fRectHeight; }
        void RectHeight(float v) { m_fRectHeight = v; }
        float CastRange() const { return m_fCastRange; }
        void CastRange(float v) { m_fCastRange = v; }
        uint16_t ID() const { return m_nID; }
        void ID(uint16_t v) { m_nID = v; }
        uint16_t Level() const { return m_nLevel; }
        void Level(uint16_t v) { m_nLevel = v; }
        // Vectors, cast range, id and level to 0; the shape sizes stay.
        void Clear();

        platform::Vector3 m_vOrigin{};
        platform::Vector3 m_vTarget{};
        float m_fCircleRadius = 0.0f;
        float m_fAngle = 0.0f;
        float m_fRectWidth = 0.0f;
        float m_fRectHeight = 0.0f;
        float m_fCastRange = 0.0f;
        uint16_t m_nID = 0;
        uint16_t m_nLevel = 0;
    };

    // The same on the ground plane.
    class CAuras2 {
    public:
        float CastRange() const { return m_fCastRange; }
        void CastRange(float v) { m_fCastRange = v; }
        uint16_t ID() const { return m_nID; }
        void ID(uint16_t v) { m_nID = v; }
        uint16_t Level() const { return m_nLevel; }
        void Level(uint16_t v) { m_nLevel = v; }
        void Clear();

        platform::Vector2 m_vOrigin{};
        platform::Vector2 m_vTarget{};
        float m_fCastRange = 0.0f;
        uint16_t m_nID = 0;
        uint16_t m_nLevel = 0;
    };

    // Adds nothing: false.
    bool ApplyAuras(uint16_t nID, uint16_t nLevel);
    bool DelAuras(uint16_t nID, uint16_t nLevel);
    // Empties the changes; the auras stay.
    bool ClearAuras(uint16_t nID);
    bool CheckAurasVal();
    // Adds the change to the kind's sum (64-bit view); kinds above 35 are
    // ignored.
    void ChangeFightLV2(enumFightingLV2 eType, DataWeight::SingleUnion change);
    void ApplyAurasAttr(CFormularData* data);
    void ApplyFightLV2(CFormularData* data);

    DictionaryView<uint16_t, CAuras3> m_Auras;
    LV2Deltas m_ChangeFightLV2;
};

}  // namespace tolvane
