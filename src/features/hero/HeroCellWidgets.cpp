#include "features/hero/HeroCellWidgets.h"

#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "platform/UIWidgets.h"
#include "ui/ComAtlasLogic.h"
#include "ui/ComAtlasUI.h"

namespace tolvane::hero_cells {

Ref Child(platform::GameObject& cell, std::string_view name) {
    platform::Transform* child = cell.transform().Find(name);
    if (!child) return {};
    return child->gameObject().weak_from_this();
}

void SetShown(const Ref& ref, bool bShow) {
    if (const auto obj = ref.lock()) obj->SetActive(bShow);
}

bool IsShown(const Ref& ref) {
    const auto obj = ref.lock();
    return obj && obj->activeSelf();
}

void SetText(const Ref& ref, const std::string& text) {
    if (auto* label = Widget<platform::UILabel>(ref)) label->text = text;
}

void SetSpriteName(const Ref& ref, const std::string& name) {
    if (auto* sprite = Widget<platform::UISprite>(ref)) sprite->spriteName = name;
}

void SetHeadSprite(platform::UISprite& sprite, const std::string& strIcon, bool bAtlasHook) {
    if (const auto atlases = ComAtlasLogic::GetInstance())
        sprite.atlas = atlases->GetItemAtlas(strIcon, eAtlasShowType::eShowType_HeroHead);
    if (bAtlasHook && CommonDefine::ComCore() && LogicCommon::Instance().m_CallbackUpdateSpriteAtlas)
        LogicCommon::Instance().m_CallbackUpdateSpriteAtlas(sprite);
    sprite.spriteName = strIcon;
}

}  // namespace tolvane::hero_cells
