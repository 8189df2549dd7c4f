/*
 * Turns a chat text into a bubble of text lines and emoticon sprites that replaces the bubble
 * before it. Update waits for isAdd and hands the text to CreatureSceneChat, which has LayOut cut
 * it into lines and icon places and then instantiates the templates from that result. LayOut adds
 * nothing to the scene; its line numbers tie each icon to the height of its line. Heights add up
 * from fixed line heights, while widths are measured with a label.
 */
#include "creatures/UISceneCreatureChatCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "platform/UISpriteAnimation.h"
#include "platform/UIWidgets.h"

namespace tolvane {

using platform::GameObject;
using platform::Vector3;

namespace {

const Vector3 kUnitScale{1.0f, 1.0f, 1.0f};
// What an emoticon code leaves in the text: room for the icon.
const std::string kIconGap(10, ' ');
constexpr int32_t kIconWidth = 40;
constexpr int32_t kIconLineHeight = 32;
constexpr int32_t kTextLineHeight = 18;

// Length of a UTF-8 sequence from its first byte: 0xE4 gives 3. A stray continuation byte counts
// as one, so the scan in LayOut still moves on.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The icon number of an emoticon code at `at`: "/e" and three characters
// that read as a whole number.
bool IconCodeAt(const std::string& str, size_t at, int32_t& number) {
    // A code takes five bytes, so "/e012" gives 12. One cut short by the end of the text stays
    // plain text.
    if (str.compare(at, 2, "/e") != 0 || at + 5 > str.size()) return false;
    return TryParseInt32(std::string_view(str).substr(at + 2, 3), number);
}

// The icon number with three digits, as the emoticon sprites are named.
std::string IconPrefix(int32_t number) {
    // Widened before the sign change, so even the lowest int32_t can be negated. 7 gives 007 and
    // -5 gives -005.
    const std::string digits = std::to_string(number < 0 ? -static_cast<int64_t>(number) : number);
    const std::string padded = digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
    return number < 0 ? "-" + padded : padded;
}

void Place(GameObject& object, GameObject& parent, Vector3 pos) {
    object.transform().SetParent(&parent.transform());
    object.transform().position = pos;
    object.transform().localScale = kUnitScale;
}

}  // namespace

// The text is read here, so the last value written before this call is the one shown. The flag is
// cleared even when the text is empty and nothing changes.
void UISceneCreatureChatCtrl::Update() {
    if (!isAdd) return;
    CreatureSceneChat(text);
    isAdd = false;
}

void UISceneCreatureChatCtrl::SetChatPos(Vector3 pos) {
    if (const auto parent = m_chatTrans.lock()) parent->transform().position = pos;
}

// Scans a working copy in which each code becomes ten spaces, so the indices refer to the copy and
// not to strText.
UISceneCreatureChatCtrl::Layout UISceneCreatureChatCtrl::LayOut(const std::string& strText) const {
    platform::UILabel measure;
    if (const platform::UILabel* line = chatText ? chatText->GetComponent<platform::UILabel>() : nullptr)
        measure.fontSize = line->fontSize;
    // Widths are whole pixels, halves to even; the markup prints nothing.
    auto width = [&measure](const std::string& str, bool withMarkup) {
        measure.supportEncoding = !withMarkup;
        return static_cast<int32_t>(std::nearbyint(measure.CalculatePrintedWidth(str)));
    };

    Layout layout;
    std::string str = strText;
    size_t lineStart = 0;
    int32_t lineNo = 0;
    // Leaves lineStart and lineNo to the caller, which moves them past the cut.
    auto closeLine = [&](size_t end) {
        layout.lines.push_back(str.substr(lineStart, end - lineStart));
        if (layout.iconLine.size() < layout.lines.size()) layout.iconLine.resize(layout.lines.size(), false);
    };
    // An icon is noted before its line is closed, so the flags may be longer than the lines for a
    // while.
    auto markIconLine = [&](int32_t line) {
        if (layout.iconLine.size() <= static_cast<size_t>(line)) layout.iconLine.resize(static_cast<size_t>(line) + 1);
        layout.iconLine[static_cast<size_t>(line)] = true;
    };
    auto lastLine = [&]() {
        if (lineStart >= str.size()) return;
        const std::string rest = str.substr(lineStart);
        closeLine(str.size());
        // Each cut raises widest to at least maxWidth, so this measures a text that stayed on one
        // line.
        if (layout.widest < maxWidth) layout.widest = width(rest, true);
    };

    for (size_t i = 0; i < str.size();) {
        int32_t number = 0;
        if (IconCodeAt(str, i, number)) {
            str.replace(i, 5, kIconGap);
            int32_t x = width(str.substr(lineStart, i - lineStart), false);
            size_t next = i + kIconGap.size();
            // With a maxWidth of 120, an icon starting beyond 80 does not fit. From 100 on it
            // moves to the next line. Between the two it stays at the end of this line,
            // overhanging by less than 20, and the text goes on below.
            if (x + kIconWidth > maxWidth) {
                layout.widest = std::max(layout.widest, maxWidth);
                closeLine(i);
                if (maxWidth - x <= 20) {
                    // No room left for the icon: it opens the next line.
                    x = 0;
                    lineStart = i;
                    ++lineNo;
                } else {
                    layout.icons.push_back({x, lineNo, number});
                    markIconLine(lineNo);
                    lineStart = next;
                    ++lineNo;
                    if (next >= str.size()) lastLine();
                    i = next;
                    continue;
                }
            }
            layout.icons.push_back({x, lineNo, number});
            markIconLine(lineNo);
            if (next >= str.size()) lastLine();
            i = next;
            continue;
        }
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(str[i])), str.size() - i);
        // Cuts before a whole character, never inside its bytes. The test i > lineStart lets a
        // character wider than the line stand alone instead of leaving an empty line before it.
        if (i > lineStart && width(str.substr(lineStart, i + n - lineStart), false) > maxWidth) {
            layout.widest = std::max(layout.widest, maxWidth);
            closeLine(i);
            ++lineNo;
            lineStart = i;
        }
        if (i + n >= str.size()) lastLine();
        i += n;
    }
    layout.iconLine.resize(layout.lines.size(), false);
    return layout;
}

// An empty text leaves the present bubble standing. Without the chatItem template the old bubble
// goes and no new one is made.
void UISceneCreatureChatCtrl::CreatureSceneChat(const std::string& strText) {
    if (strText.empty()) return;
    if (lastItem) {
        GameObject::Destroy(lastItem);
        lastItem.reset();
    }
    const auto parent = m_chatTrans.lock();
    if (parent) parent->SetActive(true);
    const Layout layout = LayOut(strText);
    if (!chatItem) return;

    auto bubble = GameObject::Instantiate(*chatItem);
    if (parent) Place(*bubble, *parent, Vector3{});
    lastItem = bubble;
    platform::Transform* content = bubble->transform().Find("content");

    std::vector<int32_t> lineY;
    int32_t s = 0;
    int32_t iconLines = 0;
    for (size_t k = 0; k < layout.lines.size(); ++k) {
        const bool icon = layout.iconLine[k];
        iconLines += icon ? 1 : 0;
        // Counted before the template test below, so the background gets its height even when no
        // line can be made. Lines of text, icon and text end at 18, 50 and 68.
        s += icon ? kIconLineHeight : kTextLineHeight;
        lineY.push_back(s);
        if (!content || !chatText) continue;
        auto line = GameObject::Instantiate(*chatText);
        Place(*line, content->gameObject(), Vector3{0.0f, static_cast<float>(-s), 0.0f});
        line->SetActive(true);
        if (auto* label = line->GetComponent<platform::UILabel>()) label->text = layout.lines[k];
    }
    for (const Icon& icon : layout.icons) {
        if (!content || !eIcon) break;
        const size_t line = static_cast<size_t>(icon.line);
        const float y = line < lineY.size() ? static_cast<float>(-lineY[line]) : 0.0f;
        auto sprite = GameObject::Instantiate(*eIcon);
        Place(*sprite, content->gameObject(), Vector3{static_cast<float>(icon.x), y, 0.0f});
        sprite->SetActive(true);
        if (auto* animation = sprite->GetComponent<platform::UISpriteAnimation>())
            animation->namePrefix = IconPrefix(icon.number);
    }

    const int32_t n = static_cast<int32_t>(layout.lines.size());
    // 14 is what an icon line has over a text line (32 - 18), and it is added once more at the
    // end. Three lines, one with an icon, give 54 + 14 + 14 = 82, and a background 112 high with
    // the default offset_y.
    const int32_t h = kTextLineHeight * n + 14 * iconLines + 14;
    if (content) content->position.y = static_cast<float>((h + offset_y) / 2);
    if (platform::Transform* bg = bubble->transform().Find("bg")) {
        if (auto* sprite = bg->gameObject().GetComponent<platform::UISprite>()) {
            // A widest line of 75 gives 75 + 40 = 115 with the default offset_x.
            sprite->width = std::clamp(layout.widest, 30, 120) + 2 * offset_x;
            sprite->height = h + 2 * offset_y;
        }
        bg->gameObject().SetActive(true);
    }
}

}  // namespace tolvane
