#include "ui/UILayout.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"
#include "platform/Rect.h"
#include "platform/Screen.h"
#include "platform/UITexture.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

namespace {

std::vector<UIWindowLayout>& Declared() {
    static std::vector<UIWindowLayout> layouts;
    return layouts;
}

// ---- touch areas ----
//
// Every control has a touch area of its own, so that a finger at its centre
// reaches it. One the design does not place is put on a cell of a grid over
// the screen's lower and upper bands (the middle is the world's: taps on the
// ground, drags over the city and over a model land there), numbered over
// every declared layout in the order declared, so that no two controls share
// a place whatever windows are shown together. Cells under a place that a
// layout gives a control are left out, but for a surface drawn below
// everything (a drag surface over the whole screen).

constexpr float kCellWidth = 40.0f;
constexpr float kCellHeight = 24.0f;
constexpr float kBandRows = 12.0f;
// The touch box within its cell: cells stay apart by a few pixels.
constexpr float kTouchWidth = 36.0f;
constexpr float kTouchHeight = 20.0f;

bool TakesTouches(UIWidgetKind kind) {
    return kind == UIWidgetKind::Button || kind == UIWidgetKind::Toggle || kind == UIWidgetKind::Input;
}
bool IsPlaced(const UIWidgetDecl& decl) { return decl.size.x > 0.0f && decl.size.y > 0.0f; }
bool TakesCell(const UIWidgetDecl& decl) {
    return TakesTouches(decl.kind) && !IsPlaced(decl) && decl.parent != kWindowRootParent;
}

// What the cells are worked out from once, until a declaration changes the
// layouts or the screen its size: the first cell of each declared layout's
// controls, in declaration order, and the free cells' centres.
struct Cells {
    std::vector<int32_t> first;
    std::vector<platform::Vector2> free;
    int32_t width = 0;
    int32_t height = 0;
};
Cells& Cached() {
    static Cells cells;
    return cells;
}
std::vector<int32_t>& FirstCells() { return Cached().first; }

int32_t FirstCellOf(const UIWindowLayout* layout) {
    std::vector<int32_t>& first = FirstCells();
    const std::vector<UIWindowLayout>& layouts = Declared();
    if (first.size() != layouts.size()) {
        first.clear();
        int32_t next = 0;
        for (const UIWindowLayout& declared : layouts) {
            first.push_back(next);
            next += static_cast<int32_t>(std::count_if(declared.widgets.begin(), declared.widgets.end(), TakesCell));
        }
    }
    return first[static_cast<size_t>(layout - layouts.data())];
}

// The centres of the free cells, lower band first, each band row by row from
// the left.
std::vector<platform::Vector2> WorkOutFreeCells() {
    std::vector<platform::Rect> taken;
    for (const UIWindowLayout& declared : Declared())
        for (const UIWidgetDecl& decl : declared.widgets)
            if (TakesTouches(decl.kind) && IsPlaced(decl) && decl.depth >= 0)
                taken.push_back({decl.position.x - decl.size.x * 0.5f, decl.position.y - decl.size.y * 0.5f,
                                 decl.size.x, decl.size.y});
    const float width = static_cast<float>(platform::Screen::width);
    const float height = static_cast<float>(platform::Screen::height);
    const int32_t nColumns = static_cast<int32_t>(width / kCellWidth);
    std::vector<platform::Vector2> cells;
    for (const float bottom : {0.0f, height - kBandRows * kCellHeight})
        for (int32_t row = 0; row < static_cast<int32_t>(kBandRows); ++row)
            for (int32_t column = 0; column < nColumns; ++column) {
                const platform::Rect cell{static_cast<float>(column) * kCellWidth,
                                          bottom + static_cast<float>(row) * kCellHeight, kCellWidth, kCellHeight};
                const bool bTaken = std::any_of(taken.begin(), taken.end(),
                                                [&cell](const platform::Rect& r) { return cell.Overlaps(r); });
                if (!bTaken) cells.push_back(cell.center());
            }
    return cells;
}

const std::vector<platform::Vector2>& FreeCells() {
    Cells& cached = Cached();
    if (cached.free.empty() || cached.width != platform::Screen::width || cached.height != platform::Screen::height) {
        cached.free = WorkOutFreeCells();
        cached.width = platform::Screen::width;
        cached.height = platform::Screen::height;
    }
    return cached.free;
}

const bool kResetUILayout = platform::RegisterProcessReset(&UILayouts::Reset);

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
        case UIWidgetKind::Grid: {
            // Only a grid whose cells the design lays out moves its
            // children; the others' controls keep the touch places they
            // were given.
            auto& grid = obj.AddComponent<UIGrid>();
            grid.laysOut = decl.cell.x > 0.0f && decl.cell.y > 0.0f;
            if (grid.laysOut) {
                grid.cellWidth = decl.cell.x;
                grid.cellHeight = decl.cell.y;
                grid.maxPerLine = decl.perLine;
            }
            break;
        }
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
        case UIWidgetKind::ScrollBar: obj.AddComponent<UISlider>(); break;
    }
    if (decl.effect) {
        auto& effect = obj.AddComponent<UIEffectCtrl>();
        effect.enabled = false;
        effect.m_bHolderIsOwnObject = true;
    }
}

// A scroll bar serves the nearest scroll view above it.
void AttachScrollBar(platform::GameObject& bar) {
    for (platform::Transform* at = bar.transform().parent(); at; at = at->parent())
        if (auto* view = at->gameObject().GetComponent<platform::UIScrollView>()) {
            view->verticalScrollBar = bar.GetComponent<platform::UISlider>();
            return;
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
    Cached() = {};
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

const std::vector<UIWindowLayout>& UILayouts::All() { return Declared(); }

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
    int32_t nCell = FirstCellOf(layout);
    for (UIWidgetDecl decl : layout->widgets) {
        if (TakesCell(decl))
            if (const std::vector<platform::Vector2>& cells = FreeCells(); !cells.empty()) {
                const platform::Vector2 at = cells[static_cast<size_t>(nCell++) % cells.size()];
                const int32_t depth = decl.depth;
                decl = Placed(std::move(decl), at.x, at.y, kTouchWidth, kTouchHeight, depth);
            }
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
        if (decl.kind == UIWidgetKind::ScrollBar) AttachScrollBar(*obj);
    }
}

void UILayouts::Reset() {
    Declared().clear();
    Cached() = {};
}

}  // namespace tolvane
