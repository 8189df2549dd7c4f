/*
 * Steps through a list of pictures, fading one at a time by its curve. Start resets them and
 * launches the routine Play, which calls Step at short intervals until Step reports the end. Step
 * measures against the real clock, so late resumptions skip part of a fade instead of stretching
 * it. Finished ends the sequence, and Update then drops the routine handle.
 */
#include "frame/SplashScreen.h"

#include "platform/Time.h"

namespace tolvane {

namespace {

constexpr double kSplashStep = 0.01;

void Show(platform::UITexture* texture, bool bShow) {
    if (texture && texture->hasGameObject()) texture->gameObject().SetActive(bShow);
}

bool Shown(const platform::UITexture* texture) {
    return texture && texture->hasGameObject() && texture->gameObject().activeSelf();
}

}  // namespace

// Play holds a raw pointer to this object, so the routine must be stopped before the object goes.
SplashScreen::~SplashScreen() {
    if (m_routine) platform::RoutineScheduler::GetInstance().Stop(m_routine);
}

void SplashScreen::Start() {
    for (ScreenSplashAnim& splash : Splashes) {
        Show(splash.Texture, false);
        if (splash.Texture) splash.Texture->alpha = 0.0f;
        // A curve without keys has length 0, so its picture is passed over as soon as a step
        // checks it.
        splash.fTotalTime = splash.AnimCurve.keys.empty() ? 0.0f : splash.AnimCurve.keys.back().time;
        splash.fStartTime = 0.0f;
    }
    // Nothing to play: the sequence has ended before it began.
    if (Splashes.empty()) {
        Finished = true;
        return;
    }
    Show(Splashes.front().Texture, true);
    if (ShowAtEnd) ShowAtEnd->SetActive(false);
    m_routine = platform::RoutineScheduler::GetInstance().Start(Play(this));
}

void SplashScreen::Update() {
    if (Finished && m_routine) {
        platform::RoutineScheduler::GetInstance().Stop(m_routine);
        m_routine = {};
    }
}

void SplashScreen::CloseAllSplashes() {
    for (ScreenSplashAnim& splash : Splashes)
        if (splash.Texture) splash.Texture->alpha = 0.0f;
    Show(BG, false);
}

platform::Routine SplashScreen::Play(SplashScreen* splash) {
    for (;;) {
        co_await platform::WaitSeconds{kSplashStep};
        // Finished is public: once it is set from outside, the routine idles here until Update
        // stops it.
        if (splash->Finished) continue;
        if (!splash->Step(platform::Time::GetInstance().realtimeSinceStartup)) co_return;
    }
}

bool SplashScreen::Step(float fNow) {
    const auto count = static_cast<int32_t>(Splashes.size());
    if (iCurSplashIndex < 0) {
        iCurSplashIndex = 0;
        Splashes.front().fStartTime = fNow;
    }
    ScreenSplashAnim* current = &Splashes[static_cast<size_t>(iCurSplashIndex)];
    // The next picture starts at fNow, not at the computed end: a 2 s picture started at 10.0 and
    // checked at 12.03 hands over at 12.03.
    if (fNow - current->fStartTime >= current->fTotalTime) {
        Show(current->Texture, false);
        ++iCurSplashIndex;
        if (iCurSplashIndex == count && ActiveAtEnd && ShowAtEnd && !ShowAtEnd->activeSelf())
            ShowAtEnd->SetActive(true);
        if (iCurSplashIndex >= count) {
            Finished = true;
            return false;
        }
        current = &Splashes[static_cast<size_t>(iCurSplashIndex)];
        current->fStartTime = fNow;
    }
    if (!Shown(current->Texture)) Show(current->Texture, true);
    if (current->Texture) current->Texture->alpha = current->AnimCurve.Evaluate(fNow - current->fStartTime);
    return true;
}

}  // namespace tolvane
