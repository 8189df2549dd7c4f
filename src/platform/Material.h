#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector4.h"

namespace tolvane::platform {

// A render material: its name, its shader's name, the render queue it draws
// in (-1: the shader's), the shader parameters set on it and its textures by
// property name. The main texture is the property "_MainTex".
class Material {
public:
    std::string name;
    int32_t renderQueue = -1;
    std::string shaderName;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;

    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // Vector properties, and each texture property's offset and scale.
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Vector2> textureOffsets;
    std::map<std::string, Vector2> textureScales;
    void SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }
    void SetTextureOffset(const std::string& property, Vector2 value) { textureOffsets[property] = value; }
    void SetTextureScale(const std::string& property, Vector2 value) { textureScales[property] = value; }

    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    // Null when the property was never set.
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const {
        for (const auto& [key, texture] : m_textures)
            if (key == property) return texture;
        return nullptr;
    }
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
        for (auto& [key, value] : m_textures) {
            if (key == property) {
                value = std::move(texture);
                return;
            }
        }
        m_textures.emplace_back(std::string(property), std::move(texture));
    }
    bool HasProperty(std::string_view property) const {
        for (const auto& entry : m_textures)
            if (entry.first == property) return true;
        return false;
    }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Texture2D>>> m_textures;
};

}  // namespace tolvane::platform
