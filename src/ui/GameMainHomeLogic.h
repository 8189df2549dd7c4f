#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/Logic.h"

namespace tolvane {

// The main-city badges: a red mark on a building or button when the player
// has something to do there.
enum eShowTiShiType : int32_t {
    eShowTiShiType_SMShop = 1,
    eShowTiShiType_Ach = 2,
    eShowTiShiType_Hero = 3,
    eShowTiShiType_Store = 4,
    eShowTiShiType_Task = 5,
    eShowTiShiType_Shop = 6,
    eShowTiShiType_JiangHu = 7,
    eShowTiShiType_Arena = 8,
    eShowTiShiType_WuLiang = 9,
    eShowTiShiType_TongTian = 10,
    eShowTiShiType_WineHouse = 11,
    eShowTiShiType_LianWu = 12,
    eShowTiShiType_XuanShang = 13,
    eShowTiShiType_DuanZao = 14,
    eShowTiShiType_LianGong = 15,
    eShowTiShiType_Recharge = 16,
    eShowTiShiType_FirstCh = 17,
    eShowTiShiType_Sign = 18,
    eShowTiShiType_Gift = 19,
    eShowTiShiType_TianMing = 20,
    eShowTiShiType_Max = 21,  // never set
};

// The main-city hub (window 69). So far the badge states its alert pass
// stores and the recharge-day mark that the badge checks read.
class GameMainHomeLogic : public Logic {
public:
    GameMainHomeLogic() : Logic(eAllUIs::eUI_GameMainHome) {}

    // The hub's controller; none while the window table does not hold it.
    static std::shared_ptr<GameMainHomeLogic> GetInstance();

    // False for a type outside 1 to 20 and for one never set.
    bool GetShowTiShi(int32_t eType) const {
        return eType > 0 && eType < eShowTiShiType_Max && m_arrShowTiShi[static_cast<size_t>(eType)];
    }
    // Types outside 1 to 20 are not stored.
    void SetShowTiShi(int32_t eType, bool bShow) {
        if (eType > 0 && eType < eShowTiShiType_Max) m_arrShowTiShi[static_cast<size_t>(eType)] = bShow;
    }

    // The daily recharge packs were looked at today.
    bool m_bRechargeDay = false;

private:
    std::array<bool, eShowTiShiType_Max> m_arrShowTiShi{};
};

}  // namespace tolvane
