#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tolvane::test {

// The handshake by which a test thread waits for a loopback peer's own
// thread (a test server, a proxy) to have dealt with everything that came
// before the wait began. The waiter asks and wakes the peer's thread; that
// thread, once per turn of its loop, answers the latest ask when it finds
// itself idle. The ask is read before the peer looks at its sockets, so bytes
// that arrived before the ask show in that look: an answer never covers
// bytes it has not seen.
class CatchUpGate {
public:
    // Asks, lets `wake` rouse the peer's thread, and waits until that thread
    // has answered this ask (false when the timeout passed first).
    template <class Wake>
    bool Wait(Wake&& wake, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const uint64_t ask = ++m_asked;
        lock.unlock();
        wake();
        lock.lock();
        return m_caughtUp.wait_for(lock, timeout, [&] { return m_answered >= ask; });
    }

    // On the peer's thread, once per turn before it waits on its sockets:
    // answers the asks made so far when `idle()` finds nothing left to do
    // (it is only called while an ask waits).
    template <class Idle>
    void AnswerWhenIdle(Idle&& idle) {
        uint64_t ask;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_asked <= m_answered) return;
            ask = m_asked;
        }
        if (idle()) Answer(ask);
    }

    // On the peer's thread as it ends: nothing more will be dealt with, so
    // no one waits for it in vain.
    void AnswerAll() { Answer(UINT64_MAX); }

private:
    void Answer(uint64_t ask) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answered = std::max(m_answered, ask);
        }
        m_caughtUp.notify_all();
    }

    std::mutex m_mutex;
    uint64_t m_asked = 0;
    uint64_t m_answered = 0;
    std::condition_variable m_caughtUp;
};

}  // namespace tolvane::test
