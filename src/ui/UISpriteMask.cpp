#include "ui/UISpriteMask.h"

#include <array>
#include <memory>

#include "platform/UIWidgets.h"

namespace tolvane {

namespace {

// The mask's cells are 91 pixels square on the atlas page.
constexpr int32_t kCell = 91;

constexpr std::array<const char*, 4> kCellFloats{"_WidthRate", "_HeightRate", "_XOffset", "_YOffset"};

float FloatOf(const platform::Material& material, const char* property) {
    const auto it = material.floats.find(property);
    return it == material.floats.end() ? 0.0f : it->second;
}

}  // namespace

void UISpriteMask::Update() {
    s = hasGameObject() ? gameObject().GetComponent<platform::UISprite>() : nullptr;
    if (!s) return;
    const std::shared_ptr<platform::Material> current =
        s->material ? s->material : (s->atlas ? s->atlas->spriteMaterial : nullptr);
    if (!current) return;
    if (!m_bInitMaterial) {
        // A copy of its own, so that the cell parameters of one sprite do not
        // move every sprite drawn with the shared material.
        auto own = std::make_shared<platform::Material>();
        own->shaderName = current->shaderName;
        own->setMainTexture(current->mainTexture());
        own->SetTexture("_Mask", current->GetTexture("_Mask"));
        for (const char* property : kCellFloats) own->SetFloat(property, FloatOf(*current, property));
        s->material = own;
        m_bInitMaterial = true;
    }
    const std::shared_ptr<platform::Material> atlasMaterial = s->atlas ? s->atlas->spriteMaterial : nullptr;
    const std::shared_ptr<platform::Texture2D> page = atlasMaterial ? atlasMaterial->mainTexture() : nullptr;
    if (!page) return;
    platform::Material& material = *s->material;
    if (material.mainTexture() != page) material.setMainTexture(page);
    const int32_t tw = page->width();
    const int32_t th = page->height();
    // A page without pixels has no cells to place.
    if (tw <= 0 || th <= 0) return;
    material.SetFloat("_WidthRate", static_cast<float>(kCell) / static_cast<float>(tw));
    material.SetFloat("_HeightRate", static_cast<float>(kCell) / static_cast<float>(th));
    material.SetFloat("_XOffset", 0.0f);
    material.SetFloat("_YOffset", static_cast<float>(th % kCell + 1) / static_cast<float>(th));
}

}  // namespace tolvane
