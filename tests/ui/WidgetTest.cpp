#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UIWidgets.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::test {
namespace {

using platform::UIInput;
using platform::UILabel;

TEST(WidgetTest, PrintedWidthFollowsTheFixedMetrics) {
    struct Case {
        std::string text;
        bool encoding;
        int32_t width;
    };
    // Font size 20: ASCII 10, other characters 20, a character outside the
    // basic plane (two UTF-16 units) 40; markup is not printed when read.
    const std::vector<Case> cases = {
        {"", true, 0},
        {"abc", true, 30},
        {"中文", true, 40},
        {"a中", true, 30},
        {"[ff0000]red[-]", true, 30},
        {"[ff0000]red[-]", false, 140},
        {"[zz]", true, 40},
        {"ab\nabcd\nc", true, 40},
        {"😀", true, 40},
    };
    for (const Case& c : cases) {
        UILabel label;
        label.fontSize = 20;
        label.text = c.text;
        label.supportEncoding = c.encoding;
        EXPECT_EQ(label.PrintedWidth(), c.width) << c.text;
    }
}

TEST(WidgetTest, AnInputInsertsAtTheCaretWithinItsLimit) {
    UIInput input;
    input.value = "ac";
    input.caret = 1;
    input.Insert("b");
    EXPECT_EQ(input.value, "abc");
    EXPECT_EQ(input.caret, 2u);

    input.characterLimit = 5;
    input.caret = input.value.size();
    input.Insert("中文字");
    EXPECT_EQ(input.value, "abc中文") << "cut at the limit, never inside a character";
    input.Insert("x");
    EXPECT_EQ(input.value, "abc中文");

    // A caret inside a character moves back to its start.
    UIInput wide;
    wide.value = "中";
    wide.caret = 1;
    wide.Insert("a");
    EXPECT_EQ(wide.value, "a中");
}

TEST(WidgetTest, APasswordInputShowsOneStarPerCharacter) {
    UIInput input;
    input.value = "pä中";
    EXPECT_EQ(input.DisplayText(), "pä中");
    input.isPassword = true;
    EXPECT_EQ(input.DisplayText(), "***");
}

TEST(WidgetTest, AToggleSetWithoutNotifyStaysQuiet) {
    platform::UIToggle toggle;
    std::vector<bool> seen;
    toggle.onChange.push_back([&seen](bool v) { seen.push_back(v); });
    toggle.Set(true, false);
    EXPECT_TRUE(toggle.value);
    EXPECT_TRUE(seen.empty());
    toggle.Set(false);
    toggle.Set(false);  // no change: no callback
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST(WidgetTest, TheEndEventsOfAnAnimationMayRemoveEachOther) {
    platform::UIPlayAnimation trigger;
    std::vector<std::string> ran;
    trigger.onFinished.push_back({"first", [&] {
                                      ran.push_back("first");
                                      trigger.onFinished.clear();
                                  }});
    trigger.onFinished.push_back({"second", [&] { ran.push_back("second"); }});
    trigger.Finish();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace tolvane::test
