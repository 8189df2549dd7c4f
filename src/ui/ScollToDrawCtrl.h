#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace tolvane {

// One reel of a draw window: a column of prize pictures scrolls down in a
// loop, fast and then slow, and stops when the chosen picture reaches the
// window (slot n - 4, at height 0). A draw window runs several reels side by
// side; each starts half a second after the one before it.
class ScollToDrawCtrl : public platform::Behaviour {
public:
    ScollToDrawCtrl() = default;
    ScollToDrawCtrl(const ScollToDrawCtrl&) = delete;
    ScollToDrawCtrl& operator=(const ScollToDrawCtrl&) = delete;

    static constexpr float kFastSpeed = 10.0f;
    static constexpr float kSlowSpeed = 3.0f;
    // Units a picture falls per second per unit of speed.
    static constexpr float kUnitsPerSpeed = 50.0f;

    std::vector<std::weak_ptr<platform::GameObject>> ArardImgArr;
    // Slot k lies at (0, (n - 4 - k) x grid, 0).
    std::vector<platform::Vector3> AniPosV3;
    float m_fGridHeight = 0.0f;
    float AniMoveSpeed = kSlowSpeed;
    bool isStopUpdatePos = false;
    bool isAutoStop = false;
    int32_t m_nResultIndex = 0;
    int32_t m_nIndex = -1;

    void Start() override {
        isStopUpdatePos = false;
        isAutoStop = false;
    }
    void Update() override;

    // Takes the reel number and the grid; the pictures and slots only the
    // first time (a reel keeps its pictures). Fewer than four pictures are
    // refused with an error.
    void AddArardImgArr(int32_t nIndex, const std::vector<std::shared_ptr<platform::GameObject>>& pictures,
                        float fPosGrid);
    // Starts a draw that ends on picture nResulltIndex; reel nIndex waits
    // 0.5 s per reel number before it moves. A draw still running is
    // replaced.
    void DrawFun(int32_t nIndex, int32_t nResulltIndex);
    void SetResultIndex(int32_t index) { m_nResultIndex = index < 0 ? 0 : index; }
    // Arms the stop at once.
    void EndFun() { isAutoStop = true; }

    platform::RoutineHandle SpeedRoutine() const { return m_speedRoutine; }

private:
    static platform::Routine ChangeSpeed(std::weak_ptr<ScollToDrawCtrl* const> self, float fTime, int32_t nIndex);
    void PlacePictures();

    platform::RoutineHandle m_speedRoutine;
    std::shared_ptr<ScollToDrawCtrl* const> m_self = std::make_shared<ScollToDrawCtrl* const>(this);
};

}  // namespace tolvane
