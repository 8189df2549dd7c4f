/*
 * Carries the behaviour of the UI widgets: measuring labels, text entry, toggles, scrolling, timed
 * animations, and placing children in lists and grids. Text is walked as UTF-8, one sequence at a
 * time, through SequenceLength. UIPlayAnimation is started by Play and finished from Update once
 * the time played reaches its length. UIWrapContent gathers its children in Start or
 * SortAlphabetically, then places them through ResetChildPositions.
 */
#include "platform/UIWidgets.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/TransformPlacement.h"

namespace tolvane::platform {

namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray
// continuation byte, so that bad text still advances).
size_t SequenceLength(unsigned char lead) {
    // The highest range is tested first, since each test is only a lower bound: 0xE5 fails the
    // first and gives 3.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A colour or style tag the label reads instead of printing: "[-]",
// "[rrggbb]", "[rrggbbaa]", "[b]", "[/b]", "[i]", "[/i]", "[u]", "[/u]",
// "[s]", "[/s]", "[c]", "[/c]". Returns its length, or 0.
size_t MarkupLength(const std::string& text, size_t at) {
    if (text[at] != '[') return 0;
    const size_t close = text.find(']', at);
    if (close == std::string::npos) return 0;
    const std::string inner = text.substr(at + 1, close - at - 1);
    if (inner == "-") return close - at + 1;
    static const char* const kStyles[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "c", "/c"};
    for (const char* style : kStyles)
        if (inner == style) return close - at + 1;
    if (inner.size() != 6 && inner.size() != 8) return 0;
    const bool hex = std::all_of(inner.begin(), inner.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    // The length takes in both brackets: "[ff0000]" gives 8.
    return hex ? close - at + 1 : 0;
}

// Counts a four-byte sequence as 2, the surrogate pair it takes in UTF-16, and a shorter one as 1.
size_t Utf16Units(const std::string& text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

}  // namespace

// The width of the widest line: a one-byte character takes half the font size, a four-byte one
// double, others the full size. At size 20, "[b]Hi[/b]" measures 20 with supportEncoding on. The
// half is an integer, so at size 21 it is 10.
int32_t UILabel::PrintedWidth() const {
    const int32_t half = fontSize / 2;
    int32_t widest = 0;
    int32_t line = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++i;
            continue;
        }
        if (supportEncoding)
            if (const size_t tag = MarkupLength(text, i)) {
                i += tag;
                continue;
            }
        const size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        line += n == 1 ? half : (n == 4 ? 2 * fontSize : fontSize);
        i += n;
    }
    return std::max(widest, line);
}

// Measures the given string by the rules of PrintedWidth, but in floats: at size 21 a one-byte
// character adds 10.5, not 10.
float UILabel::CalculatePrintedWidth(const std::string& str) const {
    const float size = static_cast<float>(fontSize);
    float widest = 0.0f;
    float line = 0.0f;
    for (size_t i = 0; i < str.size();) {
        if (str[i] == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++i;
            continue;
        }
        if (supportEncoding)
            if (const size_t tag = MarkupLength(str, i)) {
                i += tag;
                continue;
            }
        const size_t n = SequenceLength(static_cast<unsigned char>(str[i]));
        line += n == 1 ? size * 0.5f : (n == 4 ? 2.0f * size : size);
        i += n;
    }
    return std::max(widest, line);
}

void UISprite::MakePixelPerfect() {
    if (!atlas) return;
    if (const UISpriteData* data = atlas->GetSprite(spriteName)) {
        width = data->width;
        height = data->height;
    }
}

void UIScrollView::MoveRelative(Vector3 delta) {
    if (movement == Movement::Horizontal) delta.y = 0.0f;
    if (movement == Movement::Vertical) delta.x = 0.0f;
    if (!hasGameObject()) return;
    GameObject& obj = gameObject();
    obj.transform().position = obj.transform().position + delta;
    if (auto* panel = obj.GetComponent<UIPanel>()) {
        // The clip offset moves against the panel, so the clipping window keeps its place while
        // the content passes under it.
        panel->clipOffset.x -= delta.x;
        panel->clipOffset.y -= delta.y;
    }
}

void UIToggle::Set(bool state, bool notify) {
    if (value == state) return;
    value = state;
    if (!notify) return;
    const auto callbacks = onChange;  // a callback may change the list
    for (const auto& callback : callbacks)
        if (callback) callback(state);
}

void UIInput::Insert(const std::string& text) {
    // Brings the caret inside the value and then back to the start of a character, so the
    // insertion does not split a UTF-8 sequence.
    caret = std::min(caret, value.size());
    while (caret > 0 && caret < value.size() && (static_cast<unsigned char>(value[caret]) & 0xC0) == 0x80) --caret;
    std::string cut;
    size_t units = Utf16Units(value);
    for (size_t i = 0; i < text.size();) {
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const size_t add = n == 4 ? 2 : 1;
        // Stops at the first character that does not fit, even if a later one would. With a limit
        // of 4 and 3 units used, a four-byte character makes 5 and ends the loop; a limit of 0 or
        // less means none.
        if (characterLimit > 0 && units + add > static_cast<size_t>(characterLimit)) break;
        units += add;
        cut.append(text, i, n);
        i += n;
    }
    value.insert(caret, cut);
    caret += cut.size();
}

// One star for each character, not each byte: a three-byte character shows as one.
std::string UIInput::DisplayText() const {
    if (!isPassword) return value;
    size_t chars = 0;
    for (size_t i = 0; i < value.size(); i += SequenceLength(static_cast<unsigned char>(value[i]))) ++chars;
    return std::string(chars, '*');
}

void UIPlayAnimation::Play(Direction eDirection) {
    // The record keeps the direction as asked, so Toggle is stored before it is resolved to the
    // opposite of the last one played.
    plays.push_back({eDirection});
    if (showsOnPlay && hasGameObject() && !gameObject().activeSelf()) gameObject().SetActive(true);
    if (eDirection == Direction::Toggle)
        eDirection = m_eDirection == Direction::Forward ? Direction::Reverse : Direction::Forward;
    m_eDirection = eDirection;
    m_fPlayed = 0.0f;
    m_bPlaying = true;
}

// Prefers the clip's length, then the first animation state with a positive length, then
// clipLength.
float UIPlayAnimation::Length() const {
    if (hasGameObject())
        if (const auto* animation = gameObject().GetComponent<Animation>()) {
            if (const auto& clip = animation->clip(); clip && clip->length > 0.0f) return clip->length;
            for (const AnimationState& state : animation->states())
                if (state.length > 0.0f) return state.length;
        }
    return clipLength;
}

void UIPlayAnimation::Update() {
    if (!m_bPlaying) return;
    m_fPlayed += Time::GetInstance().deltaTime;
    if (m_fPlayed >= Length()) Finish();
}

void UIPlayAnimation::Finish() {
    // Cleared before the handlers run, so a Play called from one of them stays in effect.
    m_bPlaying = false;
    m_fPlayed = 0.0f;
    const auto events = onFinished;
    for (const auto& [name, callback] : events)
        if (callback) callback();
}

void UIWrapContent::Start() {
    CacheScrollView();
    mChildren.clear();
    Transform& list = gameObject().transform();
    for (int32_t i = 0; i < list.childCount(); ++i) mChildren.push_back(list.GetChild(i).gameObject().weak_from_this());
    ResetChildPositions();
}

bool UIWrapContent::CacheScrollView() {
    mScroll = nullptr;
    for (Transform* t = &gameObject().transform(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<UIPanel>()) continue;
        UIScrollView* scroll = t->gameObject().GetComponent<UIScrollView>();
        // The nearest panel decides: if it has no scroll view, the search ends without looking
        // further up.
        if (!scroll) return false;
        mScroll = scroll;
        mHorizontal = scroll->movement == UIScrollView::Movement::Horizontal;
        return true;
    }
    return false;
}

void UIWrapContent::SortAlphabetically() {
    mChildren.clear();
    Transform& list = gameObject().transform();
    std::vector<GameObject*> children;
    for (int32_t i = 0; i < list.childCount(); ++i) children.push_back(&list.GetChild(i).gameObject());
    // Stable, so children with equal names keep their order under the parent.
    std::stable_sort(children.begin(), children.end(),
                     [](const GameObject* a, const GameObject* b) { return a->name < b->name; });
    for (GameObject* child : children) mChildren.push_back(child->weak_from_this());
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    const auto children = mChildren;  // an item update may change the list
    for (size_t i = 0; i < children.size(); ++i) {
        const auto child = children[i].lock();
        // A child that is gone leaves its slot empty, since the index still counts it: with
        // itemSize 100 in a vertical list, the third child stays at y -200.
        if (!child) continue;
        const float at = static_cast<float>(i) * static_cast<float>(itemSize);
        child->transform().position = mHorizontal ? Vector3{at, 0.0f, 0.0f} : Vector3{0.0f, -at, 0.0f};
        UpdateItem(child->transform(), static_cast<int32_t>(i));
    }
}

void UIGrid::Reposition() {
    ++repositionCount;
    if (!laysOut || !hasGameObject()) return;
    Transform& grid = gameObject().transform();
    int32_t nAlong = 0;   // the cell's place on its line
    int32_t nAcross = 0;  // the line's number
    for (int32_t i = 0; i < grid.childCount(); ++i) {
        Transform& child = grid.GetChild(i);
        // Skipped before the counters move, so a hidden child leaves no gap.
        if (hideInactive && !child.gameObject().activeSelf()) continue;
        const bool bRows = arrangement == Arrangement::Horizontal;
        const float x = cellWidth * static_cast<float>(bRows ? nAlong : nAcross);
        const float y = -cellHeight * static_cast<float>(bRows ? nAcross : nAlong);
        TransformPlacement::SetLocalPosition(child, {x, y, TransformPlacement::LocalPosition(child).z});
        // What the cell holds stands in it at once, not from the next frame.
        TransformPlacement::ComposeChildren(child);
        // Wraps to a new line after maxPerLine cells, or not at all when it is 0 or less. With 3
        // per line, in rows of cells 100 by 50, the fifth child laid out lands at x 100, y -50.
        if (maxPerLine > 0 && ++nAlong >= maxPerLine) {
            nAlong = 0;
            ++nAcross;
        } else if (maxPerLine <= 0) {
            ++nAlong;
        }
    }
}

template class CloneableComponent<UIPanel>;
template class CloneableComponent<UISlider>;
template class CloneableComponent<UITextList>;
template class CloneableComponent<UIScrollView>;
template class CloneableComponent<UIDragScrollView>;
template class CloneableComponent<UICollider>;
template class CloneableComponent<UIButton>;
template class CloneableComponent<UIToggle>;
template class CloneableComponent<UIInput>;
template class CloneableComponent<UIGrid>;
template class CloneableComponent<UITable>;
template class CloneableComponent<UIWrapContent>;
template class CloneableComponent<UIRoot>;

}  // namespace tolvane::platform
