#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// The block type codes of the block files.
enum eDBType : int32_t {
    eDB_Error = -1,
    eDB_Lights = 0,
    eDB_Shadow = 1,
    eDB_CameraData = 2,
    eDB_EntityList = 3,
    eDB_RenderSetting = 4,
    eDB_Heights = 5,
    eDB_Block = 6,
    eDB_PhysicsData = 7,
    eDB_MapPoint = 8,
    eDB_Base = 9,
    eDB_Item = 10,
    eDB_Hero = 11,
    eDB_Other = 12,
    eDB_FogOfWar = 13,
    eDB_FightLV1 = 14,
    eDB_FightLV2 = 15,
    eDB_CharItem = 16,
    eDB_AutoScene = 17,
    eDB_Master = 18,
    eDB_MaxData = 19,
};

// The type name of each code, as a block file stores it (case-sensitive;
// code 7 is stored as "heightmesh").
class strDBType {
public:
    static inline std::vector<std::string> ms_AllType;
    static inline bool m_bInit = false;

    // Fills ms_AllType in code order, once.
    static void Init();
    // The name of a code; "" for codes outside the table or before Init.
    static const std::string& Name(int32_t code);
};

}  // namespace tolvane
