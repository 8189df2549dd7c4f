#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/SceneComponents.h"
#include "scene/EntityDefines.h"

namespace tolvane {

class Resource;

// On the special-material pack's object: the materials it carries.
class MaterialHolder : public platform::CloneableComponent<MaterialHolder> {
public:
    std::vector<std::shared_ptr<platform::Material>> arrMaterials;
};

// The game's special materials by shader kind and by shader name, filled
// once at launch; entities ask for the material of a kind when they change
// their look, and have its parameters set for the kind.
class ShaderManager : public Singleton, public StaticInstance<ShaderManager> {
public:
    ShaderManager() : Singleton(false) {}

    // Records the first material of each kind and of each shader name; a
    // material of no known kind is skipped.
    void OnMaterialsLoaded(const std::shared_ptr<Resource>& res);
    static ShaderType GetShaderEnumTypeByName(std::string_view name);
    // None for ST_ORIGIN, before loading, or for a kind without material.
    std::shared_ptr<platform::Material> GetMaterial(ShaderType kind) const;
    std::shared_ptr<platform::Material> GetMaterialByShaderName(const std::string& name) const;
    // Sets the kind's shader parameters and render queue; the kinds that
    // shade characters take the current scene's colours.
    static void UpdateMaterial(platform::Material& material, ShaderType kind, platform::Color color, float alpha);

    bool bIsLoaded = false;
    std::shared_ptr<Resource> allMaterialsRes;

private:
    DictionaryView<int32_t, std::shared_ptr<platform::Material>> dicShaderMaterials;
    DictionaryView<std::string, std::shared_ptr<platform::Material>> dicStringMaterials;
};

// The size and depth bits of a render texture.
struct RenderTextrueInfo {
    int32_t m_nW = 0;
    int32_t m_nH = 0;
    int32_t m_nD = 0;
};

// Hands out temporary render textures and keeps them, so that they can be
// given back together.
class RenderTextureManager : public Singleton, public StaticInstance<RenderTextureManager> {
public:
    RenderTextureManager() : Singleton(false) {}

    std::shared_ptr<platform::RenderTexture> GetTexture(const RenderTextrueInfo& info, int32_t format);
    // Gives a recorded texture back; an unknown one is ignored.
    void ReleaseTexture(const std::shared_ptr<platform::RenderTexture>& texture);
    void ReleaseAll();
    size_t Count() const { return m_setAllTexture.size(); }

private:
    std::vector<std::shared_ptr<platform::RenderTexture>> m_setAllTexture;
};

// Lets the sky box draw with a far clip of 1000 while the scene camera's own
// far clip is shorter.
class SkyBoxHelper : public platform::Component {
public:
    void OnWillRenderObject();
    void OnRenderObject();

    float fClipFar = 0.0f;
};

extern template class StaticInstance<ShaderManager>;

extern template class StaticInstance<RenderTextureManager>;

extern template class platform::CloneableComponent<MaterialHolder>;

}  // namespace tolvane
