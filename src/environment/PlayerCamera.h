#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A follow camera that draws one player model on a layer of its own, sized
// like the role camera and shifted so the model is drawn where the main
// camera shows it. Cameras and models are held weakly: a camera whose model
// is gone destroys itself.
class PlayerCamera : public platform::Behaviour {
public:
    static constexpr int32_t eLayer_CameraFollow = 21;
    static constexpr int32_t eLayer_NotRender_CameraFollow = 24;
    static constexpr float RIGHT = 1.0f;
    static constexpr float UP = -0.5f;
    static constexpr float WORLD_OFFSET = 5.0f;

    ~PlayerCamera() override;

    static PlayerCamera* GetInstance();
    // Clones the game data's follow camera template for the player object;
    // null without a template.
    static PlayerCamera* CreatePlayerFollowCam(const std::shared_ptr<platform::GameObject>& playerTrans,
                                               const std::string& name);
    // Every follow camera's object with the player model it draws.
    static std::vector<std::pair<std::weak_ptr<platform::GameObject>, std::weak_ptr<platform::GameObject>>>&
    PlayerCameras();

    void SetUp();
    void Update() override;
    void FitPos();
    // Before a registered camera culls: its own model on layer 21, every
    // other registered model on layer 24.
    static void RefreshCameras(const platform::Camera& culling);

    std::weak_ptr<platform::GameObject> player;
    platform::SceneCamera* cam = nullptr;
    platform::SceneCamera* mainRoleCamera = nullptr;
    platform::Vector3 vRightOffset;
    platform::Vector3 vUpOffset;

    static void Reset();

private:
    bool m_bRemoved = false;
};

// Captures a camera into a 1024 by 1024 picture and writes it as
// "Screenshot.png" in the application's data folder.
class RadiaBlur : public platform::Behaviour {
public:
    static constexpr int32_t Width = 1024;
    static constexpr int32_t Height = 1024;
    static inline const char* const kFileName = "Screenshot.png";

    // Makes the camera orthographic and captures it one second later.
    void GetCapture();
    void DoCamp();
    // The picture, also written to the file.
    std::shared_ptr<platform::Texture2D> CaptureCamera(platform::Camera& camera);

    int32_t rtDepth = 0;
    bool bOrith = false;
};

}  // namespace tolvane
