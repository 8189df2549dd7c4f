#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Shader.h"
#include "platform/Vector4.h"

namespace tolvane {

namespace platform {
class ParticleSystem;
class UIPanel;
}  // namespace platform

// Sits on a scroll view's object and makes the particle effects inside the
// list draw above it and stay inside its soft-clipped area: their renderers
// draw one order above the panel, switch to the clipping variant of their
// shader and get the clip rectangle in world coordinates.
class ParticleSystemClipper : public platform::CloneableComponent<ParticleSystemClipper> {
public:
    platform::UIPanel* m_targetPanel = nullptr;
    // The clipping variants of the particle shaders, each named after its
    // normal shader with "Clip" appended.
    std::vector<std::shared_ptr<platform::Shader>> m_lstShader;
    bool inited = false;
    // Lower-left x, lower-left y, upper-right x, upper-right y in world space.
    platform::Vector4 _clipArea;
    std::vector<platform::ParticleSystem*> _particleAry;

    // False (and nothing changes) when the object has no panel or the
    // panel does not clip softly. bReCalcClip takes the panel's area again.
    bool ExecuteClip(bool bReCalcClip);
    platform::Vector4 CalcClipArea() const;
    std::shared_ptr<platform::Shader> GetSharderByName(const std::string& strName) const;
};

extern template class platform::CloneableComponent<ParticleSystemClipper>;

}  // namespace tolvane
