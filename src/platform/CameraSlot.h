#pragma once

#include <memory>

#include "platform/Camera.h"

namespace tolvane::platform {

// A camera held weakly, with the camera the hold was made from kept beside
// it: a read that keeps no share (once per creature per frame) then costs no
// count traffic, and still answers null once the camera is gone.
class CameraSlot {
public:
    std::shared_ptr<Camera> Lock() const { return m_hold.lock(); }
    Camera* Peek() const { return m_hold.expired() ? nullptr : m_camera; }
    void Set(std::shared_ptr<Camera> camera) {
        m_camera = camera.get();
        m_hold = std::move(camera);
    }
    void Reset() {
        m_hold.reset();
        m_camera = nullptr;
    }

private:
    std::weak_ptr<Camera> m_hold;
    Camera* m_camera = nullptr;
};

}  // namespace tolvane::platform
