#pragma once

#include <cstdint>

namespace tolvane {

// The publisher's payment platforms.
enum PLATFORM : int32_t {
    ePlatform_pc = 0,
    ePlatform_xiao7 = 1,
    ePlatform_yijie = 2,
    ePlatform_WX_ALI_Pay = 3,
    ePlatform_IPay_H5 = 4,
    ePlatform_max = 5,
};

// The advert networks.
enum AdvertisePlatform : int32_t {
    eTouTiao = 0,
    eKuaiShou = 1,
    eBaiDu = 2,
    eNULL = 3,
};

// The publisher SDK's settings, which the boot object hands over at wake-up.
class QuonSdk {
public:
    // Defined in the .cpp, so that every user links the reset with them.
    static PLATFORM g_platform;
    static AdvertisePlatform AdvtisePlatform;

    static void Reset();
};

}  // namespace tolvane
