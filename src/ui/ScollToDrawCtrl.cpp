/*
 * Drives one reel in two parts that run side by side: Update moves the pictures each frame, while
 * the ChangeSpeed routine sets the speed and the flags that Update reads. AddArardImgArr must have
 * stored the pictures before a draw can show anything. DrawFun lays them out and starts the
 * routine, and Update halts the reel itself once the stop is armed and the chosen picture lies 0.3
 * to 0.5 of a grid below height 0.
 */
#include "ui/ScollToDrawCtrl.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/Time.h"

namespace tolvane {

namespace {

constexpr size_t kMinPictures = 4;
constexpr float kDrawSeconds = 3.0f;

// Runs fn on the reel if it is still there.
template <class Fn>
bool WithReel(const std::weak_ptr<ScollToDrawCtrl* const>& self, Fn&& fn) {
    // The cell behind the weak pointer is owned by the reel, so the lock fails once the reel is
    // destroyed and fn never sees a dead one.
    const auto reel = self.lock();
    if (reel) fn(**reel);
    return static_cast<bool>(reel);
}

}  // namespace

void ScollToDrawCtrl::AddArardImgArr(int32_t nIndex, const std::vector<std::shared_ptr<platform::GameObject>>& pictures,
                                     float fPosGrid) {
    m_nIndex = nIndex;
    m_fGridHeight = fPosGrid;
    if (!ArardImgArr.empty()) return;
    if (pictures.size() < kMinPictures) {
        DebugCustom::LogError("ScollToDrawCtrl: a reel needs at least 4 pictures, got " +
                              IntToString(static_cast<int64_t>(pictures.size())));
        return;
    }
    const int32_t n = static_cast<int32_t>(pictures.size());
    for (const auto& picture : pictures) ArardImgArr.push_back(picture);
    AniPosV3.clear();
    // With six pictures and a grid of 100 the slots lie at 200, 100, 0, -100, -200 and -300.
    for (int32_t k = 0; k < n; ++k) AniPosV3.push_back({0.0f, static_cast<float>(n - 4 - k) * m_fGridHeight, 0.0f});
}

void ScollToDrawCtrl::PlacePictures() {
    const size_t n = ArardImgArr.size();
    for (size_t j = 0; j < n; ++j) {
        // Pictures 0 to 3 fill the window and the slots above it; the rest
        // wait below.
        const size_t slot = j < 4 ? n - 4 + j : j - 4;
        if (const auto picture = ArardImgArr[j].lock()) picture->transform().position = AniPosV3[slot];
    }
}

void ScollToDrawCtrl::DrawFun(int32_t nIndex, int32_t nResulltIndex) {
    m_nResultIndex = nResulltIndex;
    isStopUpdatePos = false;
    isAutoStop = false;
    PlacePictures();
    platform::RoutineScheduler& scheduler = platform::RoutineScheduler::GetInstance();
    // An old routine left running would change the speed and arm the stop in the middle of the new
    // draw.
    if (m_speedRoutine) scheduler.Stop(m_speedRoutine);
    m_speedRoutine = scheduler.Start(ChangeSpeed(m_self, kDrawSeconds, nIndex));
}

platform::Routine ScollToDrawCtrl::ChangeSpeed(std::weak_ptr<ScollToDrawCtrl* const> self, float fTime,
                                               int32_t nIndex) {
    // The reel is reached again after every wait: it may be gone by then.
    if (!WithReel(self, [](ScollToDrawCtrl& r) { r.isStopUpdatePos = true; })) co_return;
    // Reel 2 stands still for 1 s, runs fast for 3 s and slow for 0.75 s, and only then may stop.
    co_await platform::WaitSeconds{0.5 * nIndex};
    if (!WithReel(self, [](ScollToDrawCtrl& r) {
            r.isStopUpdatePos = false;
            r.AniMoveSpeed = kFastSpeed;
        }))
        co_return;
    co_await platform::WaitSeconds{fTime};
    if (!WithReel(self, [](ScollToDrawCtrl& r) { r.AniMoveSpeed = kSlowSpeed; })) co_return;
    co_await platform::WaitSeconds{0.25 * fTime};
    WithReel(self, [](ScollToDrawCtrl& r) {
        r.isAutoStop = true;
        r.m_speedRoutine = {};
    });
}

void ScollToDrawCtrl::Update() {
    if (isStopUpdatePos || ArardImgArr.empty()) return;
    const float d = platform::Time::GetInstance().deltaTime * AniMoveSpeed;
    const float grid = m_fGridHeight;
    const float n = static_cast<float>(ArardImgArr.size());
    for (size_t k = 0; k < ArardImgArr.size(); ++k) {
        const auto picture = ArardImgArr[k].lock();
        if (!picture) continue;
        platform::Vector3& pos = picture->transform().position;
        // At speed 10 a picture falls 500 units a second, at speed 3 it falls 150.
        pos.y -= kUnitsPerSpeed * d;
        // Adding the column's full height keeps the overshoot, and with it the spacing: with six
        // pictures and a grid of 100, -405 becomes 195.
        if (pos.y < -4.0f * grid) pos = {AniPosV3[0].x, pos.y + n * grid, AniPosV3[0].z};
        // Every picture still moves this frame, so the column stays even.
        if (isAutoStop && static_cast<int32_t>(k) == m_nResultIndex && pos.y >= -0.5f * grid && pos.y <= -0.3f * grid)
            isStopUpdatePos = true;
    }
}

}  // namespace tolvane
