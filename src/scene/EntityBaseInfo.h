#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/StreamWrapper.h"
#include "platform/Bounds.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"
#include "resources/ResInfo.h"

namespace tolvane {

// The description an entity is made from, and the element of a scene
// configuration's entity list. Its stream form is what scene files store.
//
// An entity keeps the record it was made from (shared, not copied) until it
// is destroyed or revived with another one. m_UserObject and m_bound are not
// stored.
class EntityBaseInfo {
public:
    // Bone models, kept apart by the entity list.
    static constexpr ResType kResTypeBone = eRT_Bone;
    // The fewest bytes one record takes in its stream form (no light-map
    // entries, empty name), and one light-map entry at the least.
    static constexpr int32_t kMinStreamSize = 88;
    static constexpr int32_t kMinLightMapEntrySize = 24;

    platform::Vector3 m_vPos;
    platform::Vector3 m_vScale{1.0f, 1.0f, 1.0f};
    platform::Quaternion m_vRotate = platform::Quaternion::identity;
    int32_t m_nLmCount = 0;
    std::vector<std::string> m_strLmName;
    std::vector<int32_t> m_nLm;
    std::vector<platform::Vector4> m_vLmScale;
    bool m_bStatic = true;
    bool m_bLightMap = true;
    bool m_bCastShadow = false;
    bool m_bReceShadow = false;
    uint32_t m_nResID = 0;
    std::string m_strName;
    std::any m_UserObject;
    ResType m_eResType = eRT_UnKnown;
    int32_t ilayer = 0;
    platform::Vector3 m_vSize;
    platform::Vector3 m_vCenter;
    platform::Bounds m_bound;

    // Writes the stream form. Light-map entries missing from the arrays are
    // written empty, so the form always holds m_nLmCount entries.
    void Save(StreamWrapper& stream) const;
    // Reads the stream form and sets m_bound from centre and size. False
    // (logged) when the data ends early or the light-map count cannot fit the
    // bytes left; the record is then incomplete.
    bool Load(StreamWrapper& stream);
};

}  // namespace tolvane
