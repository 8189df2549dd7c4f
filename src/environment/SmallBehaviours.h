#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

// Hides its object at start and shows it again after delayTime seconds.
class Delay : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<Delay>(*this); }
    void Start() override;
    void DelayFunc() { gameObject().SetActive(true); }
    float delayTime = 1.0f;
};

// Keeps its object facing away from the main camera, upright unless
// isLookAtCamera also tilts it to the camera's height.
class MyBillBoard : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<MyBillBoard>(*this); }
    void LateUpdate() override;
    bool isLookAtCamera = false;
};

// Animates the main texture of its renderer's materials: a sprite sheet of
// countX × countY cells walked at scrollSpeed cells a second, or a texture
// scrolling by (ox, oy) a frame.
class UVAnimCtrl : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<UVAnimCtrl>(*this); }
    // The creation step, once the scene has put the renderer on the
    // object: every material's main texture scale becomes one cell.
    void Start() override;
    void Update() override;
    bool isEnable() const { return _isEnable; }
    void setIsEnable(bool value);
    void UpdateFrame() { _OnUpdate(); }

    bool loop = true;
    float scrollSpeed = 5.0f;
    float countX = 4.0f;
    float countY = 4.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    platform::Vector2 singleTextureSize;
    float _frame = 0.0f;
    float stepx = 0.0f;
    float stepy = 0.0f;
    bool isOffset = false;
    float ox = 0.0f;
    float oy = 0.0f;
    bool _isEnable = true;

private:
    void _OnUpdate();
    void Apply();
};

// Keeps its object at the target's position plus offset.
class FollowObject : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void LateUpdate() override;
    std::weak_ptr<platform::GameObject> target;
    platform::Vector3 offset;
    // A scene names the target among its object's siblings: the shown copy
    // of the scene finds its own (the copied reference would be the
    // template's).
    std::string m_strTargetName;
};

}  // namespace tolvane
