/*
 * Splits a chat text into display lines, notes where its expression pictures go, and handles focus
 * and scrolling for the chat panels. CalculateExpressionPos leaves its results in lineList, eList
 * and expInLine for a derived panel to draw from. UpdateBounds then scrolls to the end through a
 * delayed routine that holds the panel only weakly.
 */
#include "ui/UIBaseChat.h"

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Utf16Text.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

namespace tolvane {

void UIBaseChat::ClearInput() {
    if (UIBaseInput* input = m_chatInput.Get()) {
        input->SetText({});
        input->caret = 0;
        input->isSelected = false;
    }
    lastFrame = platform::Time::GetInstance().time;
}

void UIBaseChat::SetSelect() {
    // A gap of exactly skipFrame is still refused.
    if (platform::Time::GetInstance().time - lastFrame <= skipFrame) return;
    if (UIBaseInput* input = m_chatInput.Get()) input->isSelected = true;
}

void UIBaseChat::CalculateExpressionPos(std::string& text) {
    // A label of its own does the measuring, with the input's font size when there is one, so no
    // visible widget changes.
    platform::UILabel measurer;
    if (UIBaseInput* input = m_chatInput.Get())
        if (platform::UILabel* label = input->label.Get()) measurer.fontSize = label->fontSize;
    // Only the lines start afresh here; eList and expInLine still hold what earlier texts added.
    lineList.clear();
    if (text.empty()) return;

    // Cutting by UTF-16 units keeps a multi-byte UTF-8 character from being split in the middle.
    std::u16string chars = Utf8ToUtf16(text);
    const std::u16string blanks = Utf8ToUtf16(space);
    const auto cut = [&chars](size_t from, size_t count) { return Utf16ToUtf8(chars.substr(from, count)); };
    const auto width = [&](size_t from, size_t count) {
        measurer.text = cut(from, count);
        return RoundHalfEvenToInt32(static_cast<float>(measurer.PrintedWidth()));
    };

    int32_t line = 0;
    size_t start = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        // A token takes five units, so "/e012" reads as 12. One whose number does not parse keeps
        // its text, and "/e000" turns into blanks but adds no picture.
        if (i + 4 < chars.size() && chars[i] == u'/' && chars[i + 1] == u'e') {
            int32_t number = 0;
            if (TryParseInt32(cut(i + 2, 3), number)) chars.replace(i, 5, blanks);
            else number = 0;
            const int32_t w = i > start ? width(start, i - start) : 0;
            int32_t x = w;
            int32_t y = line;
            if (w > BASELINEWIDTH - 30) {
                lineList.push_back(cut(start, i - start + 1));
                ++line;
                if (BASELINEWIDTH - 15 < w && w < BASELINEWIDTH) {
                    // Room enough: the picture ends the old line.
                    start = i + blanks.size();
                } else {
                    x = 0;
                    y = line;
                    start = i;
                }
            }
            if (number != 0)
                eList.push_back({static_cast<float>(x - m_offsetX), static_cast<float>(y), static_cast<float>(number)});
            if (!expInLine.ContainsKey(line)) expInLine.Add(line, true);
            continue;
        }
        // The i > start test lets a line begin with a character that is wider than the line by
        // itself.
        if (i > start && width(start, i - start + 1) > BASELINEWIDTH) {
            lineList.push_back(cut(start, i - start + 1));
            ++line;
            start = i + 1;
        }
    }
    // Nothing is left over when the last character closed a line.
    if (start < chars.size()) lineList.push_back(cut(start, chars.size() - start));
    text = Utf16ToUtf8(chars);
}

platform::RoutineHandle UIBaseChat::UpdateBounds() {
    return platform::RoutineScheduler::GetInstance().Start(UpdateBoundsRoutine(m_self));
}

platform::Routine UIBaseChat::UpdateBoundsRoutine(std::weak_ptr<UIBaseChat* const> self) {
    // No lock is held across a wait: it would keep the pointer cell alive after the panel's
    // destruction, and the later check would pass on a dead panel.
    co_await platform::WaitSeconds{0.1};
    bool hidden = false;
    if (const auto chat = self.lock()) hidden = !(*chat)->hasGameObject() || !(*chat)->gameObject().activeInHierarchy();
    else co_return;
    if (hidden) co_await platform::NextFrame{};
    if (const auto chat = self.lock()) (*chat)->ScrollToEnd();
}

void UIBaseChat::ScrollToEnd() {
    const auto area = m_chatArea.lock();
    if (!area) return;
    auto* scroll = area->GetComponent<platform::UIScrollView>();
    if (!scroll) return;
    scroll->UpdateScrollbars(true);
    const auto* panel = area->GetComponent<platform::UIPanel>();
    // Content that fits the view is left where it is.
    if (!panel || scroll->boundsSize.y <= panel->GetViewSize().y) return;
    if (platform::UISlider* bar = scroll->verticalScrollBar.Get()) bar->value = 1.0f;
}

}  // namespace tolvane
