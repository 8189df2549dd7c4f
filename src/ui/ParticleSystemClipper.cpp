/*
 * Raises, scales and clips the particle effects under a scroll panel. ExecuteClip finds the panel
 * on first use, gathers the effects again on each later call, and hands their renderers the sort
 * order, shader name and rectangle that CalcClipArea worked out. The inited flag divides the
 * one-time work from the work that is repeated, so a caller can run it again after the list has
 * changed.
 */
#include "ui/ParticleSystemClipper.h"

#include "core/DebugCustom.h"
#include "platform/SceneComponents.h"
#include "platform/Screen.h"
#include "platform/TransformOps.h"
#include "platform/UIWidgets.h"

namespace tolvane {

namespace {

// The screen shape the effects were made for.
constexpr float kDesignAspect = 1.7777778f;

}  // namespace

bool ParticleSystemClipper::ExecuteClip(bool bReCalcClip) {
    if (!hasGameObject()) return false;
    platform::GameObject& obj = gameObject();
    if (!inited) {
        m_targetPanel = obj.GetComponent<platform::UIPanel>();
        if (!m_targetPanel) {
            DebugCustom::LogError("ParticleSystemClipper needs a UIPanel on " + obj.name);
            return false;
        }
        if (m_targetPanel->clipping != platform::UIPanel::Clipping::SoftClip) {
            DebugCustom::LogError("Don't need to clip");
            return false;
        }
    }
    _particleAry = obj.GetComponentsInChildren<platform::ParticleSystem>(false);
    // Leaving before inited is set keeps the one-time scaling for a later call that does find
    // effects.
    if (_particleAry.empty()) return true;
    const int32_t order = m_targetPanel ? m_targetPanel->sortingOrder + 1 : 1;
    // The scale is multiplied in place, so a second pass would compound it. On a 2400 x 1080
    // screen the factor is 2.2222 / 1.7778 = 1.25. A zero height would divide by zero.
    if (!inited && platform::Screen::height != 0) {
        // Effects were sized for a 16:9 screen; a wider one spreads the list.
        const float factor =
            static_cast<float>(platform::Screen::width) / static_cast<float>(platform::Screen::height) / kDesignAspect;
        for (platform::ParticleSystem* system : _particleAry) system->gameObject().transform().localScale *= factor;
    }
    if (!inited || bReCalcClip) _clipArea = CalcClipArea();
    inited = true;
    for (platform::ParticleSystem* system : _particleAry) {
        auto* renderer = system->gameObject().GetComponent<platform::ParticleSystemRenderer>();
        if (!renderer || !renderer->enabled) continue;
        renderer->setSortingOrder(order);
        platform::Material& material = renderer->material();
        // The test for "Clip" keeps a later call from adding the suffix twice. Without a matching
        // shader in m_lstShader the name stays as it is.
        if (material.shaderName.find("Clip") == std::string::npos)
            if (const auto shader = GetSharderByName(material.shaderName + "Clip")) material.shaderName = shader->name;
        material.SetVector("_Clip", _clipArea);
    }
    return true;
}

platform::Vector4 ParticleSystemClipper::CalcClipArea() const {
    if (!m_targetPanel || !hasGameObject()) return _clipArea;
    // The region holds a centre in x, y and a size in z, w: {0, -50, 400, 300} gives the local
    // corners (-200, -200) and (200, 100), which are then taken to world space.
    const platform::Vector4 region = m_targetPanel->finalClipRegion();
    const platform::Transform& panel = gameObject().transform();
    const platform::Vector3 lowerLeft =
        platform::TransformOps::TransformPoint(panel, {region.x - region.z / 2.0f, region.y - region.w / 2.0f, 0.0f});
    const platform::Vector3 upperRight =
        platform::TransformOps::TransformPoint(panel, {region.x + region.z / 2.0f, region.y + region.w / 2.0f, 0.0f});
    return {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
}

std::shared_ptr<platform::Shader> ParticleSystemClipper::GetSharderByName(const std::string& strName) const {
    if (strName.empty()) return nullptr;
    for (const auto& shader : m_lstShader)
        if (shader && shader->name == strName) return shader;
    return nullptr;
}

template class platform::CloneableComponent<ParticleSystemClipper>;

}  // namespace tolvane
