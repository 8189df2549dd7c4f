#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Rect.h"
#include "platform/Texture2D.h"

namespace tolvane {

// The role of the stand-alone roaming scene: walks over the ground with
// W, A, S, D through its navigation agent, plays its stand and walk
// animations, tints its materials, and shows a small settings panel
// (Escape) whose buttons switch the game's main camera controller between
// its modes and swap the role's shader. The host calls Awake once, then
// Update and OnGUI every frame.
class AloneRoamMainPlayerAI : public platform::Component {
public:
    static constexpr const char* LayerTerrain = "Terrain";
    static constexpr const char* AnimIdle = "stand";
    static constexpr const char* AnimMove = "warn";
    static constexpr float STOP_MOVE_DISTANCE = 0.3f;
    static constexpr const char* kRoleShader = "ZelmGame/Common/Toony Gooch RimLight";
    static constexpr const char* kModeLock = "当前相机模式：锁视角";
    static constexpr const char* kModeHalfRoam = "当前相机模式：半漫游";
    static constexpr const char* kModeFullRoam = "当前相机模式：全漫游";
    // The ground layers a key step picks: 11, 12 and 30.
    static constexpr int32_t kPickMask = 0x40001800;

    void Awake();
    void Update();
    void OnGUI();

    bool IsArriveMapMark() const { return _isArriveMapMark; }
    void SetIsArriveMapMark(bool value) { _isArriveMapMark = value; }
    platform::Transform& RefTransform() { return gameObject().transform(); }
    // Moves the mark to the picked point and shows it.
    void ShowMapMark();
    static bool CompareColor(platform::Color32 a, platform::Color32 b) { return a == b; }

    // Gives every material of every renderer under the role the shader.
    void SetRoleShader(const std::string& shader);

    platform::RaycastHit _mapMark;
    bool _isArriveMapMark = true;
    int32_t _lmask_T = kPickMask;
    // The mark's template, replaced at Awake by a copy in the scene.
    std::shared_ptr<platform::GameObject> MapMark;
    bool CanUseWASD = true;
    float WASD_EVERY_FRAME_DIS = 1.5f;
    platform::Color32 PlayerColor;
    platform::Color32 playerOldColor;
    bool ShowMenu = false;
    platform::Rect boxRect{200.0f, 100.0f, 200.0f, 80.0f};
    std::string currentCameraMode = kModeLock;

    // The scene's main camera object, class-wide.
    static std::weak_ptr<platform::GameObject> FollowCamera;
    static void Reset();

private:
    void KeyboardMove();
    void FollowPath();
    void ApplyTint();
    void PlayIfNot(const char* clip);
    void CrossFade(const char* clip);
    void HideMapMark();
};

}  // namespace tolvane
