/*
 * Keeps the special materials of one loaded resource, sets shader parameters on materials, tracks
 * render textures and stretches the camera's far clip for the sky box. OnMaterialsLoaded has to
 * run before either getter returns a material. UpdateMaterial does not look at that store: it
 * changes whichever material it is handed, taking character colours from the current scene. The
 * texture manager and the sky box helper share no state with the materials.
 */
#include "scene/ShaderManager.h"

#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "resources/Resource.h"
#include "scene/CachInfo.h"
#include "scene/SceneManager.h"

namespace tolvane {

namespace {

// The scene colours of character shading, from the current scene's camera
// block; false (with a warning when the scene has none) when there are none.
bool SetSceneColours(platform::Material& material) {
    // Manager, scene, configuration and camera block may each be absent; the material then keeps
    // the colours it already has.
    Scene* scene = SceneManager::HasInstance() ? SceneManager::GetInstance().GetCurScene() : nullptr;
    if (!scene) return false;
    const SceneCfg* cfg = scene->GetSceneCfg();
    const CamBlendSkyBoxData* env = cfg ? cfg->GetCamBlendSkyBoxData() : nullptr;
    if (!env) {
        DebugCustom::LogWarning("loading scene,envData null");
        return false;
    }
    material.SetColor("_Color", env->MainColor);
    material.SetColor("_RimColor", env->RimColor);
    material.SetFloat("_RimPower", env->fPower);
    material.SetColor("_SColor", env->ShadowColor);
    material.SetColor("_LColor", env->HighLightColor);
    material.SetFloat("_Cutoff", env->fCutOff);
    return true;
}

float SecondsSinceLevelLoad() { return platform::Time::GetInstance().time; }

}  // namespace

ShaderType ShaderManager::GetShaderEnumTypeByName(std::string_view name) {
    static const std::pair<std::string_view, ShaderType> kNames[] = {
        {"ZelmDiffuse", ST_DIFFUSE},
        {"XRay", ST_XRAY},
        {"Outline", ST_OUTLINE},
        {"ZelmToony", ST_TOONY},
        {"Dissolve", ST_DISSOLVE},
        {"Transparent", ST_TRANSPARENT},
        {"ZelmToonyTransparent", ST_TOONYTRANSPARENT},
        {"ZelmPremultipliedMaskColored", ST_PREMULTIPLIEDMASK},
        {"ZelmNoiseShader", ST_NOISE},
    };
    // The whole name must match, case included, so "xray" is unknown. ST_MAX is the answer for
    // unknown names, and OnMaterialsLoaded relies on it.
    for (const auto& [text, kind] : kNames)
        if (text == name) return kind;
    return ST_MAX;
}

void ShaderManager::OnMaterialsLoaded(const std::shared_ptr<Resource>& res) {
    allMaterialsRes = res;
    if (res) {
        // The object is made just to reach its MaterialHolder. The dictionaries hold shares of the
        // materials, so these survive the Destroy below.
        if (auto object = InstantiateResource(*res)) {
            if (auto* holder = object->GetComponent<MaterialHolder>()) {
                for (const auto& material : holder->arrMaterials) {
                    if (!material) continue;
                    const ShaderType kind = GetShaderEnumTypeByName(material->name);
                    // Skipped ahead of both Adds, so a material of unknown kind cannot be found by
                    // its shader name either.
                    if (kind == ST_MAX) continue;
                    dicShaderMaterials.Add(kind, material);
                    dicStringMaterials.Add(material->shaderName, material);
                }
            }
            platform::GameObject::Destroy(object);
        }
    }
    // Set even when the resource is null or has no holder: it says the load is over, not that
    // materials exist. The getters then return null from empty dictionaries.
    bIsLoaded = true;
}

std::shared_ptr<platform::Material> ShaderManager::GetMaterial(ShaderType kind) const {
    if (kind == ST_ORIGIN || !bIsLoaded) return nullptr;
    const auto* found = dicShaderMaterials.Find(kind);
    // This is the stored material itself, not a copy, so a change made through it is seen by
    // everyone who holds it.
    return found ? *found : nullptr;
}

std::shared_ptr<platform::Material> ShaderManager::GetMaterialByShaderName(const std::string& name) const {
    if (!bIsLoaded) return nullptr;
    const auto* found = dicStringMaterials.Find(name);
    return found ? *found : nullptr;
}

void ShaderManager::UpdateMaterial(platform::Material& material, ShaderType kind, platform::Color color, float alpha) {
    // The meaning of the arguments depends on the kind: alpha is written as _Speed for the two
    // timed kinds and ignored by the rest, and color is unused by the toony, noise and transparent
    // kinds. Lower queues draw first, so X-ray (2100) comes before the body (2200), then outline
    // (2300), dissolve (2310) and the transparent kinds (3000).
    switch (kind) {
        case ST_DIFFUSE:
            material.SetColor("_Color", color);
            material.renderQueue = 2200;
            break;
        case ST_OUTLINE:
            // SetSceneColours writes _RimColor as well, so calling it after this would replace the
            // outline colour.
            material.SetColor("_RimColor", color);
            material.renderQueue = 2300;
            break;
        case ST_XRAY:
            SetSceneColours(material);
            material.SetColor("_XRayColor", color);
            material.renderQueue = 2100;
            break;
        case ST_TOONY:
        case ST_NOISE:
            SetSceneColours(material);
            material.renderQueue = 2200;
            break;
        case ST_DISSOLVE:
            SetSceneColours(material);
            material.SetColor("_DissColor", color);
            // Stamped at the moment of the call, so a repeated call moves the start of the effect.
            material.SetFloat("_StartTime", SecondsSinceLevelLoad());
            material.SetFloat("_Speed", alpha);
            material.renderQueue = 2310;
            break;
        case ST_TOONYTRANSPARENT:
            SetSceneColours(material);
            material.SetFloat("_StartTime", SecondsSinceLevelLoad());
            material.SetFloat("_Speed", alpha);
            material.renderQueue = 3000;
            break;
        case ST_TRANSPARENT: material.renderQueue = 3000; break;
        // Other kinds, such as ST_PREMULTIPLIEDMASK, leave the material untouched.
        default: break;
    }
}

std::shared_ptr<platform::RenderTexture> RenderTextureManager::GetTexture(const RenderTextrueInfo& info,
                                                                          int32_t format) {
    auto texture = std::make_shared<platform::RenderTexture>(
        platform::RenderTexture{info.m_nW, info.m_nH, info.m_nD, format, false});
    // The list holds its own share, so a texture stays alive until it is released here, even if
    // the caller drops its pointer.
    m_setAllTexture.push_back(texture);
    return texture;
}

void RenderTextureManager::ReleaseTexture(const std::shared_ptr<platform::RenderTexture>& texture) {
    // Compares pointers, not sizes, so a second release of the same texture finds nothing and does
    // no harm.
    auto it = std::find(m_setAllTexture.begin(), m_setAllTexture.end(), texture);
    if (it == m_setAllTexture.end()) return;
    (*it)->released = true;
    // Comes after the mark is set, because erasing invalidates the iterator.
    m_setAllTexture.erase(it);
}

void RenderTextureManager::ReleaseAll() {
    for (const auto& texture : m_setAllTexture) texture->released = true;
    m_setAllTexture.clear();
}

void SkyBoxHelper::OnWillRenderObject() {
    auto camera = platform::Camera::main();
    if (!camera) return;
    // With a far clip of 300, 300 is saved and 1000 used until OnRenderObject puts 300 back. The
    // two calls must alternate: a second save before the restore would store 1000.
    fClipFar = camera->farClipPlane;
    camera->farClipPlane = 1000.0f;
}

void SkyBoxHelper::OnRenderObject() {
    auto camera = platform::Camera::main();
    // Restores only if the value is still 1000, so a far clip that other code set in between is
    // kept.
    if (camera && camera->farClipPlane == 1000.0f) camera->farClipPlane = fClipFar;
}

template class StaticInstance<ShaderManager>;

template class StaticInstance<RenderTextureManager>;

template class platform::CloneableComponent<MaterialHolder>;

}  // namespace tolvane
