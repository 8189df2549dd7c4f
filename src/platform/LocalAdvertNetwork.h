#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Routine.h"

namespace tolvane::platform {

// The advert network of a desktop build: an advert "plays" for a set length
// of game time, then reports how it ended: watched, or failed when the
// switch says so. One advert plays at a time. It stands where a phone's
// advert SDK would; the game installs it as its advert callbacks.
class LocalAdvertNetwork {
public:
    // How a play ended: the network it was asked of (the game's own advert
    // type), the advert's code name, watched or not, and for a failure the
    // network's error code and text.
    struct Ending {
        int32_t nNetwork = 0;
        std::string strCode;
        bool bWatched = false;
        int32_t nErrorCode = 0;
        std::string strError;
    };

    static LocalAdvertNetwork& GetInstance();
    static void ResetInstance();

    // Game seconds an advert plays.
    float fPlaySeconds = 5.0f;
    // Every advert fails at its end instead of being watched.
    bool bFail = false;
    // The error a failed play reports.
    static constexpr int32_t kFailCode = 3001;
    static constexpr const char* kFailText = "the advert could not be shown";
    // Told at the end of every play, on the frame's routines.
    std::function<void(const Ending&)> onEnded;

    // Starts an advert of the network for the code name; false (nothing
    // plays) while another one plays.
    bool Play(int32_t nNetwork, const std::string& strCode);
    bool IsPlaying() const;
    // What is playing (empty when nothing is).
    const std::string& PlayingCode() const { return m_strCode; }

    ~LocalAdvertNetwork();

private:
    void End();
    RoutineHandle m_play;
    // The scheduler the play runs on; it may go first at a process reset.
    std::weak_ptr<RoutineScheduler* const> m_scheduler;
    int32_t m_nNetwork = 0;
    std::string m_strCode;
};

}  // namespace tolvane::platform
