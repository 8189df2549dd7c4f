#pragma once

#include <cstdint>
#include <memory>

#include "platform/Color.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// The engine's light kinds, shadow kinds and render modes, in its order.
enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

// A light on a scene object: a record of the properties the scene and map
// set-up write (what a renderer would read). Its rotation is its object's;
// a model's light travels with its copies.
class Light : public CloneableComponent<Light> {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;  // point and spot lights
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    LightRenderMode renderMode = LightRenderMode::Auto;
    int32_t cullingMask = -1;  // every layer
};

// A light kept without keeping its scene object alive: empty once the object
// is destroyed or has lost its light.
class LightHandle {
public:
    LightHandle() = default;
    // The light must sit on an object made by GameObject::Create.
    explicit LightHandle(Light& light) : m_object(light.gameObject().weak_from_this()) {}

    // The light, or null.
    Light* Get() const {
        const auto object = m_object.lock();
        return object ? object->GetComponent<Light>() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<GameObject> m_object;
};

}  // namespace tolvane::platform
