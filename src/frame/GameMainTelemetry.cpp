// The game main driver's device attitude telemetry: attitude reports to the
// server (323) at the server's interval when the attitude changed by its
// threshold, and a summary of how often the device moved (189) at random
// intervals between the server's bounds.

#include <cmath>
#include <cstdlib>

#include "account/VerifyBoxNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/Rounding.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "platform/Gyroscope.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

// The activity-report type of the gyroscope summary.
constexpr int32_t kGyroActiveLogType = 3;
// Two samples closer than this (dot product) count as the same attitude.
constexpr float kSameAttitudeDot = 0.999999f;

// A quaternion component in thousandths, truncated toward zero.
int32_t Milli(float fValue) { return SaturatingFloatToInt32(static_cast<double>(fValue * 1000.0f)); }

float RealTime() { return platform::Time::GetInstance().realtimeSinceStartup; }

}  // namespace

// True when all three angles lie in 0 to 360, both ends included; a NaN fails the comparisons and
// so counts as out of range.
bool GameMain::InRange(float eulerAngles_x, float eulerAngles_y, float eulerAngles_z) {
    const auto in = [](float f) { return f >= 0.0f && f <= 360.0f; };
    return in(eulerAngles_x) && in(eulerAngles_y) && in(eulerAngles_z);
}

void GameMain::ReqSendGyroData(bool bIsSupport, bool bIsOpen, bool bChange, int32_t nChangeX, int32_t nChangeY,
                               int32_t nChangeZ, int32_t nAttitudeX, int32_t nAttitudeY, int32_t nAttitudeZ) {
    auto msg = common_net::Create<Msg_C_S_ReqSendGyroData>();
    if (!msg) return;
    msg->bIsSupport = bIsSupport;
    msg->bIsOpen = bIsOpen;
    msg->bChange = bChange;
    msg->nChangeX = nChangeX;
    msg->nChangeY = nChangeY;
    msg->nChangeZ = nChangeZ;
    msg->nAttitudeX = nAttitudeX;
    msg->nAttitudeY = nAttitudeY;
    msg->nAttitudeZ = nAttitudeZ;
    common_net::Send(msg);
}

// Runs the attitude report (323). Nothing happens until m_bHaveSendInitGyro is set and the game is
// in one of the kGyroStates. The first pass sends a baseline, and later passes watch for a change
// and report at the end of an interval.
void GameMain::UpdateGyroInfo(float fTime, float fElsp) {
    (void)fTime;
    using platform::Gyroscope;
    if (!m_bHaveSendInitGyro || !InGameStateMask(kGyroStates)) return;
    const platform::Quaternion now = Gyroscope::attitude;
    // The baseline report goes out at once, without waiting for the interval, and carries false as
    // its change flag.
    if (!m_bInitGyro) {
        m_bSupportGyro = Gyroscope::supportsGyroscope;
        m_bIsOpenGyro = Gyroscope::enabled;
        if (m_bSupportGyro && !m_bIsOpenGyro) Gyroscope::enabled = true;
        m_bInitGyro = true;
        m_vecGyroAttitude = now;
        m_bIsChange = false;
        ReqSendGyroData(m_bSupportGyro, m_bIsOpenGyro, false, Milli(m_vecChangeGyroAttitude.x),
                        Milli(m_vecChangeGyroAttitude.y), Milli(m_vecChangeGyroAttitude.z), Milli(now.x), Milli(now.y),
                        Milli(now.z));
        return;
    }
    if (!m_bSupportGyro || !m_bIsOpenGyro) return;
    if (!m_bIsChange) {
        // Compares in whole thousandths, so m_nGyroErrorCount is in that unit. With a threshold of
        // 50, a component going from 0.1004 to 0.1508 reads as 100 and 150, which is just enough.
        // The w component is not looked at.
        const auto moved = [this](float fNow, float fStored) {
            return std::abs(Milli(fNow) - Milli(fStored)) >= m_nGyroErrorCount;
        };
        if (moved(now.x, m_vecGyroAttitude.x) || moved(now.y, m_vecGyroAttitude.y) ||
            moved(now.z, m_vecGyroAttitude.z)) {
            // Keeps the first attitude that passed the threshold. m_bIsChange then stops further
            // tests, so the report shows where the change began next to the attitude at the
            // interval's end.
            m_vecChangeGyroAttitude = now;
            m_bIsChange = true;
        }
    }
    m_fGyroCurTime += fElsp;
    if (m_fGyroCurTime < m_fGyroTotalUpdateTime) return;
    m_fGyroCurTime = 0.0f;
    m_bIsOpenGyro = Gyroscope::enabled;
    // The reference is renewed at each interval's end, with or without a report. Movement is
    // therefore measured within one interval: a drift of 30 per interval stays below a threshold
    // of 50 however long it lasts.
    m_vecGyroAttitude = now;
    if (m_bIsChange)
        ReqSendGyroData(m_bSupportGyro, m_bIsOpenGyro, true, Milli(m_vecChangeGyroAttitude.x),
                        Milli(m_vecChangeGyroAttitude.y), Milli(m_vecChangeGyroAttitude.z), Milli(m_vecGyroAttitude.x),
                        Milli(m_vecGyroAttitude.y), Milli(m_vecGyroAttitude.z));
    m_bIsChange = false;
}

// Takes one sample for the summary (189), at most once per GryoUpdateInterval of real time, and
// updates the two counters that UpdateGyroInfo() sends.
void GameMain::GyroUpdate() {
    const float fNow = RealTime();
    if (fNow - GyroUpdateTime <= GryoUpdateInterval) return;
    GyroUpdateTime = fNow;
    const platform::Quaternion att = platform::Gyroscope::attitude;
    const platform::Vector3 euler = att.eulerAngles();
    // The absolute values let angles from -360 to 360 pass. A sample outside still counts in the
    // total and becomes the next reference, but never counts as a change.
    if (InRange(std::abs(euler.x), std::abs(euler.y), std::abs(euler.z))) {
        // The first valid sample is compared with itself, so it adds no change.
        if (!SettedGyro) {
            LastGyroAtt = att;
            SettedGyro = true;
            GyroUpdateTime = fNow;
        }
        // For unit quaternions the dot product is the cosine of half the angle between them, so a
        // turn of more than about 0.16 degrees counts.
        if (!(platform::Quaternion::Dot(LastGyroAtt, att) > kSameAttitudeDot)) ++GyroChangedCount;
    }
    ++GyroTotalCount;
    LastGyroAtt = att;
}

// Sampling goes on even while the server's bounds are unset; the first summary then includes those
// earlier samples.
void GameMain::UpdateGyroInfo() {
    GyroUpdate();
    if (m_fGyroTotalUpdateTimeExMin <= 0.0f || m_fGyroTotalUpdateTimeExMax <= 0.0f) return;
    const float fNow = RealTime();
    platform::IRandomSource& random = platform::GetRandomSource();
    // A negative lastSendGyroTime means that no interval has begun. With bounds 60 and 120, a draw
    // of 90 at time 10 lets the first summary go out once time 100 has passed.
    if (lastSendGyroTime < 0.0f) {
        gyroSendIntervalTime = random.Range(m_fGyroTotalUpdateTimeExMin, m_fGyroTotalUpdateTimeExMax);
        lastSendGyroTime = fNow;
    }
    if (fNow - lastSendGyroTime <= gyroSendIntervalTime) return;
    VerifyBoxNet::GetInstance().SendActiveLog(kGyroActiveLogType, platform::Gyroscope::supportsGyroscope ? 1 : 0,
                                              GyroTotalCount, GyroChangedCount, 0, 0, 0);
    gyroSendIntervalTime = random.Range(m_fGyroTotalUpdateTimeExMin, m_fGyroTotalUpdateTimeExMax);
    lastSendGyroTime = fNow;
    // Both counters restart together, so each summary covers only the time since the one before.
    GyroTotalCount = 0;
    GyroChangedCount = 0;
}

}  // namespace tolvane
