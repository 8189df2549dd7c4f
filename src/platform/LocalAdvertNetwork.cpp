/*
 * Simulates adverts with a timer on the routine scheduler. Play records the request and schedules
 * End, which builds the result from bFail as it stands at that moment and passes it to onEnded.
 * The single instance is created on demand and dropped at a process reset.
 */
#include "platform/LocalAdvertNetwork.h"

#include <memory>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::unique_ptr<LocalAdvertNetwork>& Slot() {
    static std::unique_ptr<LocalAdvertNetwork> instance;
    return instance;
}

const bool kResetLocalAdvertNetwork = RegisterProcessReset(&LocalAdvertNetwork::ResetInstance);

}  // namespace

LocalAdvertNetwork& LocalAdvertNetwork::GetInstance() {
    if (!Slot()) Slot() = std::make_unique<LocalAdvertNetwork>();
    return *Slot();
}

void LocalAdvertNetwork::ResetInstance() { Slot().reset(); }

LocalAdvertNetwork::~LocalAdvertNetwork() {
    // The weak reference keeps this from touching a scheduler that was destroyed first; a live one
    // must drop the callback, which captures this.
    if (const auto scheduler = m_scheduler.lock(); scheduler && m_play) (*scheduler)->Stop(m_play);
}

bool LocalAdvertNetwork::Play(int32_t nNetwork, const std::string& strCode) {
    if (IsPlaying()) return false;
    m_nNetwork = nNetwork;
    m_strCode = strCode;
    RoutineScheduler& scheduler = RoutineScheduler::GetInstance();
    m_scheduler = scheduler.WeakRef();
    m_play = scheduler.InvokeRepeating([this] { End(); }, fPlaySeconds, 0.0);
    return true;
}

bool LocalAdvertNetwork::IsPlaying() const {
    const auto scheduler = m_scheduler.lock();
    return scheduler && m_play && (*scheduler)->IsRunning(m_play);
}

void LocalAdvertNetwork::End() {
    // The handle and code are cleared before onEnded runs, so the callback finds nothing playing
    // and may start the next advert.
    m_play = {};
    Ending ending;
    ending.nNetwork = m_nNetwork;
    ending.strCode = std::exchange(m_strCode, std::string());
    ending.bWatched = !bFail;
    if (bFail) {
        ending.nErrorCode = kFailCode;
        ending.strError = kFailText;
    }
    if (onEnded) onEnded(ending);
}

}  // namespace tolvane::platform
