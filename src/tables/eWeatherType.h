#pragma once

#include <cstdint>

namespace tolvane {

// The weather kinds that fall at a station; station tables store each kind
// one higher (1 is light rain).
enum eWeatherType : int32_t {
    eLittleRain = 0,
    eLightningRain = 1,
    eSnow = 2,
    WeatherTypeMax = 3,
};

}  // namespace tolvane
