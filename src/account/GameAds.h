#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace tolvane {

// The settings of the engine's own advert service; nothing in the client
// reads them.
class GameAds : public platform::Behaviour {
public:
    std::string iosGameId;
    std::string androidGameId;
    bool enableTestMode = false;
    std::string m_strZone = "rewardedVideo";
    float m_fTime = 0.0f;
};

}  // namespace tolvane
