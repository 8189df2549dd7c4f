#pragma once

#include <functional>

#include "core/Singleton.h"

namespace tolvane {

// The frame step the boot object runs once per frame. Each phase runs the
// registry's tick and then the work that its subsystem installs here:
// before: the input pump; update: the window refresh and the background
// download check; after: while a map loads, the release of unused resources.
class GameFrame : public StaticInstance<GameFrame> {
public:
    // Not hooks in the engine sense: the frame is game tier and will call
    // these directly once their classes exist (the input managers, the
    // window refresh, the game state machine's loading state, and the
    // resources' download check and collection). Until then the members
    // stand in for those calls; each goes as its class arrives.
    struct Hooks {
        std::function<void(float fTime, float fDTime)> inputUpdate;
        std::function<void()> windowRefresh;
        std::function<void()> backgroundDownloadCheck;
        std::function<bool()> isLoading;
        std::function<void()> releaseUnusedResources;
    };

    // fElapseTime: seconds since the previous frame; fCurTime: seconds since start.
    void Update(float fElapseTime, float fCurTime);

    Hooks& GetHooks() { return m_hooks; }
    int32_t FrameCount() const { return m_nFrames; }

private:
    Hooks m_hooks;
    int32_t m_nFrames = 0;
};

}  // namespace tolvane
