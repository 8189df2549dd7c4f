#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/ManualResetEvent.h"

namespace tolvane {

// Base of a worker thread that repeats ThreadWork until it returns false or
// the worker is shut down, and that can be suspended and resumed between units.
//
// The thread is started by Start, not by the constructor: a thread started from
// the base constructor could call ThreadWork before the derived worker exists.
// A derived worker calls OnExit in its own destructor for the same reason (the
// base destructor calls it too, which is enough for the base class itself).
class ThreadWrapper {
public:
    explicit ThreadWrapper(std::string name);
    virtual ~ThreadWrapper();
    ThreadWrapper(const ThreadWrapper&) = delete;
    ThreadWrapper& operator=(const ThreadWrapper&) = delete;

    // Starts the thread on Execute and gives it the name (cut to the 15
    // characters the system keeps). Does nothing once started or after OnExit.
    void Start();

    // When not suspended (or bForce): the loop blocks before its next unit.
    virtual void Suspend(bool bForce);
    // When suspended (or bForce): the loop goes on.
    virtual void Resume(bool bForce);
    // Ends the worker: shut down, wake it, wait for it, drop thread and event.
    virtual void OnExit();
    // One unit of work; false ends the loop. The base has nothing to do.
    virtual bool ThreadWork() { return true; }

    bool IsSupend() const { return m_bSuspend.load(); }
    // The loop ends after its current unit; a suspended worker stays blocked
    // until it is resumed or OnExit wakes it.
    void ShutDown() { m_bShutdown.store(true); }

    const std::string& Name() const { return m_name; }

private:
    void Execute();

    std::string m_name;
    std::unique_ptr<platform::ManualResetEvent> m_event;
    std::atomic<bool> m_bSuspend{false};
    std::atomic<bool> m_bShutdown{false};
    std::thread m_Thread;
};

}  // namespace tolvane
