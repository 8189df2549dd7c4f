#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

// What kind of widget a declared object is; each kind gets its toolkit
// components when the layout is built.
enum class UIWidgetKind : int32_t {
    Object,  // a plain object (a group, a root)
    Label,   // text: the declared text is the label's key
    Sprite,  // the declared text is the sprite name
    Texture,
    Button,  // collider, button and background sprite (declared text)
    Toggle,  // collider and toggle
    Input,   // collider and input; the declared text is its value
    Slider,  // slider or progress bar
    Grid,
    Table,
    ScrollView,
    ClippedScrollView,  // a scroll view with the clipping panel it moves its content by
    Panel,              // clipping panel
    WrapList,
    Animated,       // an object with an animation player and its play trigger
    AnimatedShown,  // the same, whose clip, played while the object is hidden, shows it
    TweenSprite,    // a sprite (declared text) with a position tween
    ScrollBar,      // the vertical bar (a slider) of the scroll view above it
};

// One declared widget: its name, kind, the name of its parent among the
// widgets declared before it ("" for the window root; "A/B" for the B under
// A, where several templates hold children of one name) and its initial
// text (a label key, a sprite name).
struct UIWidgetDecl {
    std::string name;
    UIWidgetKind kind = UIWidgetKind::Object;
    std::string parent;
    std::string text;
    bool active = true;
    // The tint of a label or sprite.
    platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The widget and everything under it take no click of their own: a
    // hidden template whose clones get their clicks, or a cell the window
    // leaves inert.
    bool noClick = false;
    // Where the window's design places it, in the UI's world units (screen
    // pixels from the lower left without a UI camera); its size (a sprite's
    // or label's size and the touch box, none: the kind's own) and its draw
    // depth. Undeclared, a widget sits at the UI's origin.
    platform::Vector3 position{};
    platform::Vector2 size{};
    int32_t depth = 0;
    // The widget also carries a UI effect, switched off until its window
    // names and enables one, drawn under the widget itself (a copy of the
    // widget draws its own).
    bool effect = false;
    // A grid's cell size and cells per line, as the window's design lays its
    // cells out (none: the grid leaves its children where they stand).
    platform::Vector2 cell{};
    int32_t perLine = 0;
};

// The declaration, placed with its centre at (x, y) and its size.
inline UIWidgetDecl Placed(UIWidgetDecl decl, float x, float y, float width, float height, int32_t depth = 0) {
    decl.position = {x, y, 0.0f};
    decl.size = {width, height};
    decl.depth = depth;
    return decl;
}

// A grid declaration laying its cells out nPerLine to a row, each cell
// width by height.
inline UIWidgetDecl GridOf(UIWidgetDecl decl, int32_t nPerLine, float width, float height) {
    decl.perLine = nPerLine;
    decl.cell = {width, height};
    return decl;
}

// The declaration, marked as taking no click.
inline UIWidgetDecl NoClick(UIWidgetDecl decl) {
    decl.noClick = true;
    return decl;
}

// The declaration, carrying a UI effect.
inline UIWidgetDecl WithEffect(UIWidgetDecl decl) {
    decl.effect = true;
    return decl;
}

// The parent a declaration names to give the window root itself its kind
// (an animated root carries its clip): no object of its own is made.
inline constexpr const char* kWindowRootParent = ".";

// A declared widget without an initial text, as most entries of a layout
// list are.
inline UIWidgetDecl DeclWidget(const char* name, UIWidgetKind kind, const char* parent, bool active = true) {
    return UIWidgetDecl{name, kind, parent, "", active};
}

// A window's widget tree, declared once in code beside its view. The window
// root is named after the window; every object carries the tag "UI/" plus
// the window name, by which the view finds its widgets.
struct UIWindowLayout {
    std::string window;
    std::vector<UIWidgetDecl> widgets;
};

// The declared layouts: each folder's module declares its windows' standard
// layouts, and a later declaration of the same window replaces it. A window
// without one is its root alone. The UI template and every "ui_" sub-window
// resource build their content from here; there is no layout file.
class UILayouts {
public:
    // Replaces an earlier declaration of the same window.
    static void Declare(UIWindowLayout layout);
    // The declared layout, or none.
    static const UIWindowLayout* Find(const std::string& window);
    // Every declared layout, in the order first declared.
    static const std::vector<UIWindowLayout>& All();
    // A new root object named after the window, holding its declared tree.
    static std::shared_ptr<platform::GameObject> Build(const std::string& window);
    // Adds the window's declared tree under root (named and tagged as the
    // window root).
    static void Fill(platform::GameObject& root, const std::string& window);
    static void Reset();
};

}  // namespace tolvane
