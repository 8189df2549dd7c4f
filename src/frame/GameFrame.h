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
