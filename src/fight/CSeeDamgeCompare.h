#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tolvane {

// The key under which a creature files a damage result it has seen: when,
// and the other party's unique id.
class CSeeDamgeCompare {
public:
    CSeeDamgeCompare(float fTime, uint64_t uOnlyID) : m_fTime(fTime), m_uOnlyID(uOnlyID) {}

    // Exact comparison of both fields.
    friend bool operator==(const CSeeDamgeCompare&, const CSeeDamgeCompare&) = default;
    size_t Hash() const;

    float m_fTime;  // seconds
    uint64_t m_uOnlyID;
};

// Orders keys by time in whole seconds: the difference of the times truncated
// toward zero, so keys less than a second apart compare as equal.
struct CSeeDamgeCompareCompare {
    int32_t Compare(const CSeeDamgeCompare& a, const CSeeDamgeCompare& b) const;
};

// The area part of a damage: cast type, shape, the statuses it adds to the
// caster and the target, camp flag and number of area points.
class CPartDamge {
public:
    // Everything back to its constructed value except the search delta.
    void Clear();

    // Every field but fRadiusSearchDelta takes part.
    friend bool operator==(const CPartDamge& a, const CPartDamge& b);
    size_t Hash() const;

    uint16_t shCastType = 65535;
    float fRadius = 0.0f;
    float fRadiusSearchDelta = 2.0f;
    float fAngle = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    float fCastDistance = 0.0f;
    uint16_t shStatusID_AddMe = 0;
    uint16_t shstatusLevel_AddMe = 0;
    uint16_t shStatusID_AddTarget = 0;
    uint16_t shstatusLevel_AddTarget = 0;
    uint16_t shCampFlag = 0;
    uint16_t shAOEPointCount = 0;
};

}  // namespace tolvane

template <>
struct std::hash<tolvane::CSeeDamgeCompare> {
    size_t operator()(const tolvane::CSeeDamgeCompare& k) const { return k.Hash(); }
};

template <>
struct std::hash<tolvane::CPartDamge> {
    size_t operator()(const tolvane::CPartDamge& k) const { return k.Hash(); }
};
