#pragma once

#include <memory>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/UITexture.h"

namespace tolvane {

// One splash picture: its texture widget, faded by its alpha curve over the
// real seconds since it started.
struct ScreenSplashAnim {
    platform::AnimationCurve AnimCurve;
    platform::UITexture* Texture = nullptr;
    float fTotalTime = 0.0f;  // the time of the curve's last key
    float fStartTime = 0.0f;  // real time at which the picture started
};

// Plays the start scene's splash pictures one after another, each faded by
// its own curve over real (unscaled) time, and can show an object at the
// end. It works alone: nothing waits for it.
//
// The widgets belong to the start scene, which outlives the component.
class SplashScreen : public platform::Behaviour {
public:
    ~SplashScreen() override;

    std::vector<ScreenSplashAnim> Splashes;
    bool ActiveAtEnd = false;
    std::shared_ptr<platform::GameObject> ShowAtEnd;
    platform::UITexture* BG = nullptr;
    int32_t iCurSplashIndex = -1;
    bool Finished = false;

    // Before the first frame: hides every picture and starts the playing
    // routine. An empty list is finished at once.
    void Start() override;
    // Every frame: forgets the playing routine once the sequence has ended.
    void Update() override;
    // Every picture transparent and the background hidden.
    void CloseAllSplashes();

    bool IsPlaying() const { return static_cast<bool>(m_routine); }

private:
    static platform::Routine Play(SplashScreen* splash);
    // One resumption of the playing routine at real time fNow; false once the
    // sequence has ended.
    bool Step(float fNow);

    platform::RoutineHandle m_routine;
};

}  // namespace tolvane
