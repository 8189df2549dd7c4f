#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Texture2D.h"

namespace tolvane::platform {

// A render material as a record of its textures by property name. The main
// texture is the property "_MainTex".
class Material {
public:
    std::string name;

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
