/*
 * Keeps one endless routine on a scheduler that alternates a wait with a call to the manager
 * factory, holding only a weak reference and a handle to it.
 */
#include "resources/ResourceAsync.h"

#include "core/GlobleConfig.h"
#include "resources/ResourceManagerFactory.h"

namespace tolvane {

namespace {

// Takes the wait by value, so a changed waitSecond applies from the next Start.
platform::Routine Pump(float waitSecond) {
    for (;;) {
        co_await platform::WaitSeconds{waitSecond};
        if (GlobleConfig::m_bAsyncResource) ResourceManagerFactory::AfterResLoadeAsyc();
    }
}

}  // namespace

void ResourceAsync::Start(platform::RoutineScheduler& scheduler) {
    // Ends an earlier pump, so a repeated Start never leaves two running.
    Stop();
    m_scheduler = scheduler.WeakRef();
    m_pump = scheduler.Start(Pump(waitSecond));
}

void ResourceAsync::Stop() {
    if (const auto scheduler = m_scheduler.lock(); scheduler && m_pump) (*scheduler)->Stop(m_pump);
    m_pump = {};
    m_scheduler.reset();
}

bool ResourceAsync::IsRunning() const {
    const auto scheduler = m_scheduler.lock();
    return scheduler && (*scheduler)->IsRunning(m_pump);
}

}  // namespace tolvane
