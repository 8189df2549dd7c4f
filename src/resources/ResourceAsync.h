#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace tolvane {

// The pump of the managers that deliver their callbacks asynchronously (the
// bone sets): every waitSecond of game time, while the asynchronous-resource
// switch is on, their due callbacks run. A component of the boot object.
class ResourceAsync final : public platform::Component {
public:
    ~ResourceAsync() override { Stop(); }

    float waitSecond = 0.05f;

    void Start(platform::RoutineScheduler& scheduler);
    void Stop();
    bool IsRunning() const;

private:
    // Weak: the scheduler can be reset before the boot object goes.
    std::weak_ptr<platform::RoutineScheduler* const> m_scheduler;
    platform::RoutineHandle m_pump;
};

}  // namespace tolvane
