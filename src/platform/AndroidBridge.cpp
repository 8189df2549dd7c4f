/*
 * Forwards static calls to the installed application library and brings work from other threads
 * onto the main thread. All of it works on one BridgeState, whose lock guards the pending queue.
 * Work queued by RunOnMainThread waits until the main thread calls DispatchPending.
 */
#include "platform/AndroidBridge.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct BridgeState {
    bool bEditor = true;
    std::shared_ptr<AndroidLibrary> library;
    std::string strOperatingSystem = "Linux";
    // Starts as the thread that first touches the state, until Reset names its own caller.
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex lock;
    std::deque<std::function<void()>> pending;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

const bool kResetAndroidBridge = RegisterProcessReset(&AndroidBridge::Reset);

}  // namespace

bool AndroidBridge::IsEditor() { return State().bEditor; }
void AndroidBridge::SetEditor(bool bEditor) { State().bEditor = bEditor; }

void AndroidBridge::Install(std::shared_ptr<AndroidLibrary> library) { State().library = std::move(library); }
bool AndroidBridge::HasLibrary() { return static_cast<bool>(State().library); }

BridgeResult AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                       const std::vector<BridgeArg>& args) {
    // Held for the call: a library replaced meanwhile stays alive until it returns.
    const std::shared_ptr<AndroidLibrary> library = State().library;
    if (!library) return {};
    return library->CallStatic(className, method, args);
}

void AndroidBridge::RunOnMainThread(std::function<void()> work) {
    if (!work) return;
    // Work given on the main thread runs immediately, ahead of anything still queued by other
    // threads.
    if (OnMainThread()) {
        work();
        return;
    }
    BridgeState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.pending.push_back(std::move(work));
}

size_t AndroidBridge::DispatchPending() {
    BridgeState& state = State();
    std::deque<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        // Taking the whole queue first lets the work run without the lock: a work item that called
        // Reset while it was held would deadlock, and library threads can go on queuing. What they
        // add meanwhile waits for the next dispatch.
        due.swap(state.pending);
    }
    for (auto& work : due) work();
    return due.size();
}

bool AndroidBridge::OnMainThread() { return std::this_thread::get_id() == State().mainThread; }

const std::string& AndroidBridge::OperatingSystem() { return State().strOperatingSystem; }
void AndroidBridge::SetOperatingSystem(std::string text) { State().strOperatingSystem = std::move(text); }

void AndroidBridge::Reset() {
    BridgeState& state = State();
    state.bEditor = true;
    state.library.reset();
    state.strOperatingSystem = "Linux";
    state.mainThread = std::this_thread::get_id();
    std::lock_guard<std::mutex> guard(state.lock);
    // Work still queued is discarded without being run.
    state.pending.clear();
}

}  // namespace tolvane::platform
