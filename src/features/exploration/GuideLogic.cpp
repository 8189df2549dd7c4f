#include "features/exploration/GuideLogic.h"

#include <memory>

#include "platform/GameObject.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

constexpr const char* kEffectObject = "Texture_GuildEffect";

platform::GameObject* FindUnder(platform::GameObject& root, const std::string& name) {
    platform::GameObject* found = nullptr;
    root.ForEachInHierarchy([&](platform::GameObject& each) {
        if (!found && each.name == name) found = &each;
    });
    return found;
}

}  // namespace

void GuideLogic::ShowGuideEffet() {
    platform::GameObject* object = GetRootObj() ? FindUnder(*GetRootObj(), kEffectObject) : nullptr;
    if (!object || !object->activeInHierarchy()) return;
    UIEffectCtrl* effect = object->GetComponent<UIEffectCtrl>();
    if (!effect || effect->strResName.empty()) return;
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

}  // namespace tolvane
