#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/eMapPoint_MatchType.h"
#include "platform/Behaviour.h"
#include "platform/Vector2.h"

namespace tolvane {

// A map point placed in a scene while it is edited: the point's data, kept
// on the ground every frame, with a marker object under it that shows where
// it stands. Only the editor creates and drives it.
class HCMapPoint : public platform::Behaviour {
public:
    enum eNavPoint : int32_t {
        eType_None = 0,
        eType_BornPos = 1,
        eType_RotDir = 2,
        eType_Max = 3,
    };

    // The name of the marker object made under the point.
    static constexpr const char* kMarkerName = "MapPointMarker";
    // Where the ground ray starts.
    static constexpr float kRayHeight = 5000.0f;

    int32_t m_nID = 0;
    eMapPoint_MatchType m_nType = eMatchType_None;
    platform::Vector2 m_vecPos;
    std::string m_strMapList;
    int32_t m_nNpcID = 0;
    // The marker objects made under the point; the point's object owns them.
    std::vector<std::weak_ptr<platform::GameObject>> m_listSingle;

    int32_t ID() const { return m_nID; }
    // Another id makes a new marker; the same id leaves the marker alone.
    void ID(int32_t value);
    eMapPoint_MatchType Type() const { return m_nType; }
    void Type(eMapPoint_MatchType value) { m_nType = value; }
    platform::Vector2 Pos() const { return m_vecPos; }
    void Pos(platform::Vector2 value) { m_vecPos = value; }
    const std::string& strMapList() const { return m_strMapList; }
    void strMapList(std::string value) { m_strMapList = std::move(value); }
    int32_t NpcID() const { return m_nNpcID; }
    void NpcID(int32_t value) { m_nNpcID = value; }

    // Replaces the markers with one new marker under the point.
    void Generate();
    // Destroys every marker made (the editor's immediate destruction).
    void Clear();

    // Sets the point's height to the highest scenery hit straight below it
    // that lies above 0, else 0; x and z stay.
    void Update() override;

    // Whether a ground ray stops at objects of the layer: terrain and the
    // static scenery layers.
    static bool IsGroundLayer(int32_t layer);
};

}  // namespace tolvane
