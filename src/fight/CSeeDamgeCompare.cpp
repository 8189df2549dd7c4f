/*
 * Supplies hashing, comparison and reset for the keys and area data of damage results, with
 * equality and hash of the area part built from one shared field list so that they cannot drift
 * apart.
 */
#include "fight/CSeeDamgeCompare.h"

#include <tuple>

#include "core/Rounding.h"

namespace tolvane {

namespace {

size_t Combine(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

template <class... T>
size_t HashAll(const T&... values) {
    size_t seed = 0;
    ((seed = Combine(seed, std::hash<T>{}(values))), ...);
    return seed;
}

}  // namespace

size_t CSeeDamgeCompare::Hash() const { return HashAll(m_fTime, m_uOnlyID); }

int32_t CSeeDamgeCompareCompare::Compare(const CSeeDamgeCompare& a, const CSeeDamgeCompare& b) const {
    // Times 12.5 and 10.0 give 2, while 10.9 and 10.0 give 0 although == tells them apart; the id
    // is ignored.
    return SaturatingFloatToInt32(a.m_fTime - b.m_fTime);
}

void CPartDamge::Clear() {
    // Saved first because the assignment below resets every field, this one included.
    const float delta = fRadiusSearchDelta;
    *this = CPartDamge{};
    fRadiusSearchDelta = delta;
}

namespace {

// The tuple holds references, so it must not outlive d.
auto Fields(const CPartDamge& d) {
    return std::tie(d.shCastType, d.fRadius, d.fAngle, d.fWidth, d.fHeight, d.fCastDistance, d.shStatusID_AddMe,
                    d.shstatusLevel_AddMe, d.shStatusID_AddTarget, d.shstatusLevel_AddTarget, d.shCampFlag,
                    d.shAOEPointCount);
}

}  // namespace

bool operator==(const CPartDamge& a, const CPartDamge& b) { return Fields(a) == Fields(b); }

size_t CPartDamge::Hash() const {
    return std::apply([](const auto&... f) { return HashAll(f...); }, Fields(*this));
}

}  // namespace tolvane
