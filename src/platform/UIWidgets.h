#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Behaviour.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/ComponentRef.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Texture2D.h"
#include "platform/UITexture.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace tolvane::platform {

// The widget toolkit's records that the frame and the skins read and set.
// Each is a plain component; tests read its properties back.

// A panel: its alpha fades every widget under it.
class UIPanel : public CloneableComponent<UIPanel> {
public:
    // How the panel picks the render queue of its draw calls.
    enum class RenderQueue : int32_t { Automatic = 0, StartAt = 1, Explicit = 2 };

    float alpha = 1.0f;

    // How the panel cuts its widgets: not at all, at hard edges, or with
    // soft (faded) edges.
    enum class Clipping : int32_t { None = 0, HardClip = 1, SoftClip = 2 };
    Clipping clipping = Clipping::None;
    // The clip region in the panel's own units: centre x, centre y, width,
    // height; the offset the content has scrolled by. The stand-in clips
    // every panel to it, so its size is the view size.
    Vector4 baseClipRegion;
    Vector2 clipOffset;
    Vector2 GetViewSize() const { return {baseClipRegion.z, baseClipRegion.w}; }
    // The region as drawn: the base region moved by the clip offset.
    Vector4 finalClipRegion() const {
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
    }

    // Panels draw in depth order; a disabled panel draws nothing.
    int32_t depth = 0;
    int32_t sortingOrder = 0;
    bool enabled = true;
    RenderQueue renderQueue = RenderQueue::Automatic;
    int32_t startingRenderQueue = 3000;
};

class UIWidget;
class UILabel;

// A slider or progress bar: value from 0 to 1.
class UISlider : public CloneableComponent<UISlider> {
public:
    float value = 0.0f;
    // Sliders take touches only with a collider; a progress bar has none.
    int32_t numberOfSteps = 0;
    // The widget that shows the filled part.
    ComponentRef<UIWidget> foregroundWidget;
    // Redraws at once instead of at the end of the frame.
    void ForceUpdate() { ++forceUpdateCount; }
    int32_t forceUpdateCount = 0;

    // The toolkit's fill directions: 0 left to right, 1 right to left,
    // 2 bottom to top, 3 top to bottom.
    int32_t fillDirection = 0;
};

// A list of text lines, newest last.
class UITextList : public CloneableComponent<UITextList> {
public:
    void Add(const std::string& line) { lines.push_back(line); }
    std::vector<std::string> lines;
};

// A scroll view; disabled, it neither scrolls nor takes input.
class UIScrollView : public CloneableComponent<UIScrollView> {
public:
    enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    bool enabled = true;
    Movement movement = Movement::Horizontal;
    ComponentRef<UISlider> verticalScrollBar;
    // The size of the content's bounds as last measured.
    Vector3 boundsSize;
    // Measures the content again and moves the bars to match.
    void UpdateScrollbars(bool recalculateBounds) {
        (void)recalculateBounds;
        ++updateScrollbarsCount;
    }
    int32_t updateScrollbarsCount = 0;
    // The box round the content, in the panel's units.
    Bounds bounds;
    // The toolkit's move of the content back to its first position.
    int32_t resetPositionCount = 0;
    void ResetPosition() { ++resetPositionCount; }

    // What a drag tells: before the content moves and after it stopped.
    std::vector<std::function<void()>> onDragStarted;
    std::vector<std::function<void()>> onDragFinished;
    // Moves the content by the delta along the allowed axes: the scroll
    // view's object (the panel) by it, the panel's clip offset back by it,
    // so the clip region stays over the same place of the screen.
    void MoveRelative(Vector3 delta);
};

// Makes its widget a handle of a scroll view: a finger dragged over the
// widget drags the nearest scroll view at or above it.
class UIDragScrollView : public CloneableComponent<UIDragScrollView> {};

// One sprite entry of an atlas: its name, its nine-slice border and the
// insets that trim it (left, bottom, right, top).
struct UISpriteData {
    std::string name;
    int32_t borderLeft = 0;
    int32_t borderBottom = 0;
    int32_t borderRight = 0;
    int32_t borderTop = 0;
    int32_t paddingLeft = 0;
    int32_t paddingBottom = 0;
    int32_t paddingRight = 0;
    int32_t paddingTop = 0;
    // The sprite's size in pixels.
    int32_t width = 0;
    int32_t height = 0;
};

// A sprite atlas: named entries, looked up by exact name.
class UIAtlas {
public:
    explicit UIAtlas(std::string atlasName = {}) : name(std::move(atlasName)) {}
    UISpriteData* GetSprite(const std::string& spriteName) {
        for (UISpriteData& sprite : spriteList)
            if (sprite.name == spriteName) return &sprite;
        return nullptr;
    }
    std::string name;
    std::vector<UISpriteData> spriteList;
    // The material the atlas draws with; its main texture is the atlas page.
    std::shared_ptr<Material> spriteMaterial;
};

class UIFont {
public:
    explicit UIFont(std::string fontName = {}) : name(std::move(fontName)) {}
    std::string name;
};

// The widgets that draw: a tint colour each.
class UIWidget : public Component {
public:
    // Where one side of the widget sits: a fraction of the anchoring target's
    // side and a pixel offset from it.
    struct AnchorPoint {
        float relative = 0.0f;
        int32_t absolute = 0;
    };
    // Where the widget's position sits on it.
    enum class Pivot : int32_t { Center = 0, BottomLeft = 1, TopLeft = 2, Left = 3, Right = 4 };

    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // A disabled widget is not drawn.
    bool enabled = true;
    // Draw order within its panel: a higher depth draws over a lower one,
    // and takes a touch where both lie.
    int32_t depth = 0;
    // The bottom side's anchor: a panel that grows with its text moves it.
    AnchorPoint bottomAnchor;
    Pivot pivot = Pivot::Center;
};

// A sprite drawn from an atlas entry, at its own pixel size.
class UISprite : public UIWidget {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UISprite>(*this); }

    std::shared_ptr<UIAtlas> atlas;
    std::string spriteName;
    int32_t width = 100;
    int32_t height = 100;

    // The size of the atlas entry; nothing without an atlas or an entry of
    // that name.
    void MakePixelPerfect();
    // A material of its own in place of the atlas's; none draws with the
    // atlas's.
    std::shared_ptr<Material> material;
};

// The touch area of a widget. Without one (or disabled) a widget takes no
// touches at all.
class UICollider : public CloneableComponent<UICollider> {
public:
    bool enabled = true;
    // The touch box's size, and whether it only reports touches.
    Vector3 size{0.0f, 0.0f, 0.0f};
    bool isTrigger = false;
};

// A button: a disabled button takes no touches; its normal sprite is the
// one shown while it is idle.
class UIButton : public CloneableComponent<UIButton> {
public:
    bool isEnabled = true;
    std::string normalSprite;
    // The tints of its states; the tween target (the button's own object
    // when none is set) shows the one of the present state.
    Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{1.0f, 1.0f, 1.0f, 1.0f};
    Color hover{1.0f, 1.0f, 1.0f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::weak_ptr<GameObject> tweenTarget;
};

// A toggle (check box or radio button). Set without notify changes the
// value quietly; with notify the change callbacks run.
class UIToggle : public CloneableComponent<UIToggle> {
public:
    bool value = false;
    // Radio group; 0 is none.
    int32_t group = 0;
    std::vector<std::function<void(bool)>> onChange;

    void Set(bool state, bool notify = true);
};

// A text input. In password mode it prints one '*' per character.
class UIInput : public CloneableComponent<UIInput> {
public:
    std::string value;
    bool isPassword = false;
    // Personal data (a legal name, an identity number): shown as typed, but
    // never printed by the dump or a log.
    bool isSensitive = false;
    bool isSelected = false;  // has the focus
    // Byte offset of the caret in value; kept on a character boundary.
    size_t caret = 0;
    // 0: no limit; else the most characters (UTF-16 units) the input takes.
    int32_t characterLimit = 0;

    // Inserts the text at the caret (cut to the limit) and moves the caret
    // past it.
    void Insert(const std::string& text);
    // What the input shows.
    std::string DisplayText() const;

    // The label that prints the value.
    ComponentRef<UILabel> label;
    // The drawing objects of the selection highlight and the caret, and the
    // blank texture they use, made while the input has the focus.
    std::weak_ptr<GameObject> mHighlight;
    std::weak_ptr<GameObject> mCaret;
    std::shared_ptr<Texture2D> mBlankTex;
    // Releases the drawing objects; the stand-in makes none of its own.
    virtual void Cleanup() {}
};

// A grid that lays its active children out in rows of maxPerLine.
// A grid: lays its children out in cells of one size, in child order from
// its own place (the first cell's centre) rightwards and down. Horizontal
// fills a row of maxPerLine cells before the next row below; Vertical a
// column of maxPerLine cells before the next column to the right; 0 per
// line is one endless row (or column). Hidden children take no cell unless
// hideInactive is off.
class UIGrid : public CloneableComponent<UIGrid> {
public:
    enum class Arrangement : uint8_t { Horizontal, Vertical };
    Arrangement arrangement = Arrangement::Horizontal;
    int32_t maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    // Off, Reposition leaves the children where they stand: a window whose
    // design gives the grid no cells places each control on its own.
    bool laysOut = true;
    int32_t repositionCount = 0;
    // Places each child at its cell, relative to the grid, so that it and
    // what it holds (its touch area first) stand there.
    void Reposition();
};

// A table: like a grid, its children sized by themselves.
class UITable : public CloneableComponent<UITable> {
public:
    int32_t columns = 0;
    int32_t repositionCount = 0;
    void Reposition() { ++repositionCount; }
};

// A wrapping list that recycles its children as the view scrolls.
class UIWrapContent : public CloneableComponent<UIWrapContent> {
public:
    int32_t itemSize = 100;
    int32_t minIndex = 0;
    int32_t maxIndex = 0;

    // Hides items that scroll out of the view.
    bool cullContent = true;
    // The scroll view on the panel above the list, and whether it scrolls
    // sideways; found by CacheScrollView.
    ComponentRef<UIScrollView> mScroll;
    bool mHorizontal = false;
    // The recycled items, in layout order.
    std::vector<std::weak_ptr<GameObject>> mChildren;
    // Called with an item's object, its wrap index and its real row.
    std::function<void(GameObject&, int32_t, int32_t)> onInitializeItem;

    // Start-up: finds the scroll view and lays the children out in child order.
    virtual void Start();
    // The scroll view on the nearest panel at or above the list; false without one.
    bool CacheScrollView();
    // Takes the children sorted by name (ordinal, stable) and lays them out again.
    virtual void SortAlphabetically();
    // Places mChildren one item size apart from 0 and updates each.
    void ResetChildPositions();
    // The stand-in draws nothing to cull: its own update does nothing.
    virtual void UpdateItem(Transform& item, int32_t index) {
        (void)item;
        (void)index;
    }
};

// The root of a UI: the height it lays out for and the scale it applies.
class UIRoot : public CloneableComponent<UIRoot> {
public:
    static constexpr int32_t kDesignWidth = 720;
    static constexpr int32_t kDesignHeight = 1280;
    int32_t activeHeight = kDesignHeight;
    float scale = 1.0f;
};

// How a label draws the outline or shadow around its glyphs.
enum class UILabelEffect : int32_t { None = 0, Shadow = 1, Outline = 2 };

// A text label. The stand-in has no glyph data: the printed width comes
// from fixed metrics (see PrintedWidth), which windows that fit texts use.
class UILabel : public UIWidget {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UILabel>(*this); }
    std::shared_ptr<UIFont> font;
    std::string text;
    int32_t fontSize = 20;
    int32_t width = 100;
    int32_t height = 20;
    // The gradient runs from gradientTop to gradientBottom while applyGradient.
    bool applyGradient = false;
    Color gradientTop{1.0f, 1.0f, 1.0f, 1.0f};
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};
    UILabelEffect effectStyle = UILabelEffect::None;
    Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Colour markup ("[ff0000]", "[-]") is read, not printed.
    bool supportEncoding = true;
    // Inline symbols (expressions) replace their key sequences.
    bool symbolStyle = false;
    // How far the outline or shadow lies from the glyphs.
    Vector2 effectDistance{1.0f, 1.0f};

    // Width of the text as printed: every character that needs one UTF-16
    // unit and lies below U+0080 is half the font size wide, every other
    // character a whole font size; markup tags count nothing while
    // supportEncoding is on. The widest line of a multi-line text.
    int32_t PrintedWidth() const;
    // The same measure for any text at this label's font size, before it is
    // rounded to whole pixels (a half-size ASCII glyph of an odd font size
    // leaves halves).
    float CalculatePrintedWidth(const std::string& str) const;
};

// The toolkit's play-animation trigger: plays its object's clip forwards or
// backwards over the clip's length, in game time, and runs the named end
// events when it has played. The length is that of the object's animation
// clip (its default clip, else its first state); without clip data it is
// the length the layout declares. The clip plays in the frame's behaviour
// pass, so a hidden object's clip waits where it is and goes on when the
// object is shown again; Play starts it again from its beginning.
class UIPlayAnimation : public Behaviour {
public:
    enum class Direction : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };
    struct PlayCall {
        Direction direction;
    };
    // A window's open or close clip when the layout declares no length.
    static constexpr float kDefaultClipLength = 0.5f;

    UIPlayAnimation() = default;
    UIPlayAnimation(const UIPlayAnimation& other)
        : Behaviour(),
          plays(other.plays),
          onFinished(other.onFinished),
          clipLength(other.clipLength),
          showsOnPlay(other.showsOnPlay) {}
    UIPlayAnimation& operator=(const UIPlayAnimation&) = delete;
    // A copy of an object gets the trigger with its events, not playing.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIPlayAnimation>(*this); }

    // Each Play, in order.
    std::vector<PlayCall> plays;
    // Named end events; they run in order when the clip has played.
    std::vector<std::pair<std::string, std::function<void()>>> onFinished;
    float clipLength = kDefaultClipLength;
    // The template's choice for a clip played while its object is hidden:
    // the object is shown first, so that the clip plays (otherwise it waits
    // until something shows the object).
    bool showsOnPlay = false;

    // Starts the clip from its beginning (Toggle turns the last direction).
    void Play(Direction direction);
    // Stops the clip where it is, without its end events.
    void Stop() { m_bPlaying = false; }
    bool isPlaying() const { return m_bPlaying; }
    // The direction the clip plays in (or last played in).
    Direction direction() const { return m_eDirection; }
    // Seconds the clip runs: its clip data, else clipLength.
    float Length() const;

    void Update() override;
    // The clip reached its end: it stops and the end events run over a copy,
    // so one may add or remove others.
    void Finish();

private:
    bool m_bPlaying = false;
    float m_fPlayed = 0.0f;
    Direction m_eDirection = Direction::Forward;
};

extern template class CloneableComponent<UIPanel>;
extern template class CloneableComponent<UISlider>;
extern template class CloneableComponent<UITextList>;
extern template class CloneableComponent<UIScrollView>;
extern template class CloneableComponent<UIDragScrollView>;
extern template class CloneableComponent<UICollider>;
extern template class CloneableComponent<UIButton>;
extern template class CloneableComponent<UIToggle>;
extern template class CloneableComponent<UIInput>;
extern template class CloneableComponent<UIGrid>;
extern template class CloneableComponent<UITable>;
extern template class CloneableComponent<UIWrapContent>;
extern template class CloneableComponent<UIRoot>;

}  // namespace tolvane::platform
