#include "ui/UILayout.h"

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"
#include "platform/UITexture.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"

namespace tolvane {

namespace {

std::vector<UIWindowLayout>& Declared() {
    static std::vector<UIWindowLayout> layouts;
    return layouts;
}

const bool kReset = platform::RegisterProcessReset(&UILayouts::Reset);

void AddKind(platform::GameObject& obj, const UIWidgetDecl& decl) {
    using namespace platform;
    switch (decl.kind) {
        case UIWidgetKind::Object: break;
        case UIWidgetKind::Label: {
            auto& label = obj.AddComponent<UILabel>();
            label.text = decl.text;
            label.color = decl.color;
            break;
        }
        case UIWidgetKind::Sprite: {
            auto& sprite = obj.AddComponent<UISprite>();
            sprite.spriteName = decl.text;
            sprite.color = decl.color;
            break;
        }
        case UIWidgetKind::Texture: obj.AddComponent<UITexture>(); break;
        case UIWidgetKind::Button:
            obj.AddComponent<UICollider>();
            obj.AddComponent<UIButton>().normalSprite = decl.text;
            obj.AddComponent<UISprite>().spriteName = decl.text;
            break;
        case UIWidgetKind::Toggle:
            obj.AddComponent<UICollider>();
            obj.AddComponent<UIToggle>();
            break;
        case UIWidgetKind::Input:
            obj.AddComponent<UICollider>();
            obj.AddComponent<UIInput>().value = decl.text;
            break;
        case UIWidgetKind::Slider: obj.AddComponent<UISlider>(); break;
        case UIWidgetKind::Grid: obj.AddComponent<UIGrid>(); break;
        case UIWidgetKind::Table: obj.AddComponent<UITable>(); break;
        case UIWidgetKind::ScrollView: obj.AddComponent<UIScrollView>(); break;
        case UIWidgetKind::ClippedScrollView:
            obj.AddComponent<UIScrollView>();
            obj.AddComponent<UIPanel>().clipping = UIPanel::Clipping::SoftClip;
            break;
        case UIWidgetKind::Panel: obj.AddComponent<UIPanel>(); break;
        case UIWidgetKind::WrapList: obj.AddComponent<UIWrapContent>(); break;
        case UIWidgetKind::Animated:
            obj.AddComponent<Animation>();
            obj.AddComponent<UIPlayAnimation>();
            break;
        case UIWidgetKind::AnimatedShown:
            obj.AddComponent<Animation>();
            obj.AddComponent<UIPlayAnimation>().showsOnPlay = true;
            break;
        case UIWidgetKind::TweenSprite:
            obj.AddComponent<UISprite>().spriteName = decl.text;
            obj.AddComponent<TweenPosition>();
            break;
    }
}

void Place(platform::GameObject& obj, const UIWidgetDecl& decl) {
    using namespace platform;
    obj.transform().position = decl.position;
    if (UIWidget* drawn = obj.GetComponent<UIWidget>()) drawn->depth = decl.depth;
    if (decl.size.x <= 0.0f || decl.size.y <= 0.0f) return;
    const int32_t width = static_cast<int32_t>(decl.size.x);
    const int32_t height = static_cast<int32_t>(decl.size.y);
    if (auto* sprite = obj.GetComponent<UISprite>()) {
        sprite->width = width;
        sprite->height = height;
    }
    if (auto* label = obj.GetComponent<UILabel>()) {
        label->width = width;
        label->height = height;
    }
    if (auto* collider = obj.GetComponent<UICollider>()) collider->size = {decl.size.x, decl.size.y, 0.0f};
}

platform::GameObject* FindDeclared(platform::GameObject& root, const std::string& name) {
    // "A/B" is the first B under the first A, so that two templates may hold
    // children of the same names.
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        platform::GameObject* head = FindDeclared(root, name.substr(0, slash));
        return head ? FindDeclared(*head, name.substr(slash + 1)) : nullptr;
    }
    platform::GameObject* hit = nullptr;
    root.ForEachInHierarchy([&hit, &name](platform::GameObject& obj) {
        if (!hit && obj.name == name) hit = &obj;
    });
    return hit;
}

}  // namespace

void UILayouts::Declare(UIWindowLayout layout) {
    for (UIWindowLayout& declared : Declared())
        if (declared.window == layout.window) {
            declared = std::move(layout);
            return;
        }
    Declared().push_back(std::move(layout));
}

const UIWindowLayout* UILayouts::Find(const std::string& window) {
    for (const UIWindowLayout& declared : Declared())
        if (declared.window == window) return &declared;
    return nullptr;
}

std::shared_ptr<platform::GameObject> UILayouts::Build(const std::string& window) {
    auto root = platform::GameObject::Create(window);
    Fill(*root, window);
    return root;
}

void UILayouts::Fill(platform::GameObject& root, const std::string& window) {
    const std::string tag = "UI/" + window;
    root.name = window;
    root.tag = tag;
    const UIWindowLayout* layout = Find(window);
    if (!layout) return;
    for (const UIWidgetDecl& decl : layout->widgets) {
        // The root's own kind: its components, no object of its own.
        if (decl.parent == kWindowRootParent) {
            AddKind(root, decl);
            continue;
        }
        platform::GameObject* parent = decl.parent.empty() ? &root : FindDeclared(root, decl.parent);
        if (!parent) {
            DebugCustom::LogError("UI layout " + window + ": no parent " + decl.parent + " for " + decl.name);
            parent = &root;
        }
        auto obj = platform::GameObject::Create(decl.name);
        obj->tag = tag;
        obj->SetActive(decl.active);
        AddKind(*obj, decl);
        Place(*obj, decl);
        obj->transform().SetParent(&parent->transform());
    }
}

void UILayouts::Reset() { Declared().clear(); }

}  // namespace tolvane
