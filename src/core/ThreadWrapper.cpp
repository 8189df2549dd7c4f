/*
 * Runs units of work on one thread behind a manual-reset event: while it is set the loop goes
 * round freely, and once reset the thread blocks before its next unit. OnExit drops the event for
 * good, which turns later Start, Suspend and Resume calls into no-ops.
 */
#include "core/ThreadWrapper.h"

#include <pthread.h>

namespace tolvane {

ThreadWrapper::ThreadWrapper(std::string name)
    : m_name(std::move(name)), m_event(std::make_unique<platform::ManualResetEvent>(true)) {}

ThreadWrapper::~ThreadWrapper() { ThreadWrapper::OnExit(); }

void ThreadWrapper::Start() {
    if (m_Thread.joinable() || !m_event) return;
    m_Thread = std::thread([this] { Execute(); });
    pthread_setname_np(m_Thread.native_handle(), m_name.substr(0, 15).c_str());
}

void ThreadWrapper::Execute() {
    while (!m_bShutdown.load()) {
        m_event->Wait();
        // Woken by OnExit while suspended: the suspended unit is not run.
        if (m_bShutdown.load() || !ThreadWork()) break;
    }
}

void ThreadWrapper::Suspend(bool bForce) {
    if (!m_event) return;
    if (!m_bSuspend.load() || bForce) {
        m_bSuspend.store(true);
        m_event->Reset();
    }
}

void ThreadWrapper::Resume(bool bForce) {
    if (!m_event) return;
    if (m_bSuspend.load() || bForce) {
        m_bSuspend.store(false);
        m_event->Set();
    }
}

void ThreadWrapper::OnExit() {
    // The flag is stored before the event is set, so the woken thread sees it and leaves the loop.
    m_bShutdown.store(true);
    if (m_event) m_event->Set();
    if (m_Thread.joinable()) m_Thread.join();
    m_Thread = std::thread();
    m_event.reset();
}

}  // namespace tolvane
