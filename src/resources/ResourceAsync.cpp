#include "resources/ResourceAsync.h"

#include "core/GlobleConfig.h"
#include "resources/ResourceManagerFactory.h"

namespace tolvane {

namespace {

platform::Routine Pump(float waitSecond) {
    for (;;) {
        co_await platform::WaitSeconds{waitSecond};
        if (GlobleConfig::m_bAsyncResource) ResourceManagerFactory::AfterResLoadeAsyc();
    }
}

}  // namespace

void ResourceAsync::Start(platform::RoutineScheduler& scheduler) {
    Stop();
    m_scheduler = &scheduler;
    m_pump = scheduler.Start(Pump(waitSecond));
}

void ResourceAsync::Stop() {
    if (m_scheduler && m_pump) m_scheduler->Stop(m_pump);
    m_pump = {};
    m_scheduler = nullptr;
}

bool ResourceAsync::IsRunning() const { return m_scheduler && m_scheduler->IsRunning(m_pump); }

}  // namespace tolvane
