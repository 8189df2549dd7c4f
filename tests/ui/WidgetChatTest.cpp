#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/Texture2D.h"
#include "platform/UIPopupList.h"
#include "platform/UIWidgets.h"
#include "ui/UIBaseChat.h"
#include "ui/UIBaseInput.h"

namespace tolvane::test {
namespace {

using platform::Vector3;

// A frame length that adds up exactly in float.
constexpr float kStep = 0.0625f;

// A chat panel: the input with its label (font size 20: an ASCII letter
// prints 10 px wide, a CJK character 20) and the chat area with its scroll
// view, clipping panel and vertical bar.
class WidgetChatTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Build("ChatPanel", {
                               W("Input", UIWidgetKind::Object, ""),
                               W("InputLabel", UIWidgetKind::Label, "Input"),
                               W("Area", UIWidgetKind::ScrollView, ""),
                               W("Bar", UIWidgetKind::Slider, ""),
                           });
        input = &Obj("Input").AddComponent<UIBaseInput>();
        Get<platform::UILabel>("InputLabel").fontSize = 20;
        input->label = &Get<platform::UILabel>("InputLabel");
        Obj("Area").AddComponent<platform::UIPanel>().baseClipRegion = {0, 0, 360, 400};
        Get<platform::UIScrollView>("Area").verticalScrollBar = &Get<platform::UISlider>("Bar");
        chat = &root->AddComponent<UIBaseChat>();
        chat->m_chatInput = input;
        chat->m_chatArea = Obj("Area").weak_from_this();
        chat->m_offsetX = 5;
    }

    UIBaseInput* input = nullptr;
    UIBaseChat* chat = nullptr;
};

TEST_F(WidgetChatTest, ADerivedPanelSetsItsOffsetWhenItStarts) {
    struct ChannelChat : UIBaseChat {
        void SetOffset() override { m_offsetX = 12; }
    };
    auto& channel = Obj("Area").AddComponent<ChannelChat>();
    EXPECT_EQ(channel.m_offsetX, 0);
    Frame(kStep);
    EXPECT_EQ(channel.m_offsetX, 12);
}

TEST_F(WidgetChatTest, ExpressionTokensBecomeBlanksAndRecordWhereTheirPicturesGo) {
    struct Case {
        std::string text;
        std::string laidOut;
        std::vector<std::string> lines;
        std::vector<Vector3> expressions;  // x already less the offset of 5
        bool marksLine0;
    };
    const std::string seven(7, ' ');
    const std::vector<Case> cases = {
        {"ab/e012cd", "ab" + seven + "cd", {"ab" + seven + "cd"}, {{15, 0, 12}}, true},
        {"ab/e000cd", "ab" + seven + "cd", {"ab" + seven + "cd"}, {}, true},
        {"ab/eabcXY", "ab/eabcXY", {"ab/eabcXY"}, {}, true},
        // The number reads like the platform's integer parse.
        {"a/e 07b", "a" + seven + "b", {"a" + seven + "b"}, {{5, 0, 7}}, true},
        {"a/e-01b", "a" + seven + "b", {"a" + seven + "b"}, {{5, 0, -1}}, true},
        {"/e100", seven, {seven}, {{-5, 0, 100}}, true},
        // Too short to hold a number: plain text.
        {"ab/e01", "ab/e01", {"ab/e01"}, {}, false},
        {"中/e001", "中" + seven, {"中" + seven}, {{15, 0, 1}}, true},
        {"x", "x", {"x"}, {}, false},
    };
    for (const Case& c : cases) {
        chat->eList.clear();
        chat->expInLine.Clear();
        std::string text = c.text;
        chat->CalculateExpressionPos(text);
        EXPECT_EQ(text, c.laidOut) << c.text;
        EXPECT_EQ(chat->lineList, c.lines) << c.text;
        ASSERT_EQ(chat->eList.size(), c.expressions.size()) << c.text;
        for (size_t i = 0; i < c.expressions.size(); ++i) EXPECT_EQ(chat->eList[i], c.expressions[i]) << c.text;
        EXPECT_EQ(chat->expInLine.ContainsKey(0), c.marksLine0) << c.text;
    }
}

TEST_F(WidgetChatTest, AnExpressionAtTheLineEndStaysThereOrOpensTheNextLine) {
    const std::string seven(7, ' ');
    // 350 px of text: the picture fits at the end of the old line.
    std::string text = std::string(35, 'a') + "/e005b";
    chat->CalculateExpressionPos(text);
    EXPECT_EQ(text, std::string(35, 'a') + seven + "b");
    EXPECT_EQ(chat->lineList, (std::vector<std::string>{std::string(35, 'a') + " ", "b"}));
    ASSERT_EQ(chat->eList.size(), 1u);
    EXPECT_EQ(chat->eList[0], (Vector3{345, 0, 5}));

    // 340 px: no room left; the picture opens the next line at x = 0.
    chat->eList.clear();
    text = std::string(34, 'a') + "/e005b";
    chat->CalculateExpressionPos(text);
    EXPECT_EQ(chat->lineList, (std::vector<std::string>{std::string(34, 'a') + " ", seven + "b"}));
    ASSERT_EQ(chat->eList.size(), 1u);
    EXPECT_EQ(chat->eList[0], (Vector3{-5, 1, 5}));
    EXPECT_TRUE(chat->expInLine.ContainsKey(1));
}

TEST_F(WidgetChatTest, PlainTextBreaksOnceALineIsWiderThanTheLineWidth) {
    std::string text = std::string(40, 'a');
    chat->CalculateExpressionPos(text);
    // 37 letters are 370 px, the first text wider than 360.
    EXPECT_EQ(chat->lineList, (std::vector<std::string>{std::string(37, 'a'), "aaa"}));

    // Lines are those of the last text only; the expressions stay for the
    // derived panel to clear.
    chat->eList.push_back({1, 2, 3});
    text.clear();
    chat->CalculateExpressionPos(text);
    EXPECT_TRUE(chat->lineList.empty());
    EXPECT_EQ(chat->eList.size(), 1u);
}

TEST_F(WidgetChatTest, SelectingRightAfterClearingLeavesTheInputUnfocused) {
    Run(1.0f, 0.05f);
    input->SetText("hello");
    input->isSelected = true;
    chat->ClearInput();
    EXPECT_EQ(input->GetText(), "");
    EXPECT_FALSE(input->isSelected);

    Run(0.1f, 0.05f);
    chat->SetSelect();
    EXPECT_FALSE(input->isSelected);

    Run(0.15f, 0.05f);
    chat->SetSelect();
    EXPECT_TRUE(input->isSelected);
}

TEST_F(WidgetChatTest, UpdateBoundsScrollsToTheEndOnlyForContentTallerThanThePanel) {
    auto& scroll = Get<platform::UIScrollView>("Area");
    auto& bar = Get<platform::UISlider>("Bar");
    struct Case {
        float contentHeight;
        float barAfter;
    };
    for (const Case& c : std::vector<Case>{{401, 1.0f}, {400, 0.25f}, {120, 0.25f}}) {
        bar.value = 0.25f;
        scroll.boundsSize = {360, c.contentHeight, 0};
        const int32_t before = scroll.updateScrollbarsCount;
        chat->UpdateBounds();
        Frame(kStep);
        EXPECT_EQ(scroll.updateScrollbarsCount, before) << "waits 0.1 s first";
        Run(0.1f, kStep);
        EXPECT_EQ(scroll.updateScrollbarsCount, before + 1);
        EXPECT_EQ(bar.value, c.barAfter) << c.contentHeight;
    }
}

TEST_F(WidgetChatTest, UpdateBoundsWaitsAFrameForAHiddenPanelAndEndsWithIt) {
    auto& scroll = Get<platform::UIScrollView>("Area");
    scroll.boundsSize = {360, 800, 0};
    root->SetActive(false);
    platform::RoutineScheduler& routines = platform::RoutineScheduler::GetInstance();
    const auto first = chat->UpdateBounds();
    Run(0.1f, kStep);
    // Hidden at the moment of the check: one more frame.
    EXPECT_EQ(scroll.updateScrollbarsCount, 0);
    Frame(kStep);
    EXPECT_EQ(scroll.updateScrollbarsCount, 1);
    EXPECT_FALSE(routines.IsRunning(first));

    // The panel goes away while the routine waits: it ends without it.
    root->SetActive(true);
    const auto handle = chat->UpdateBounds();
    EXPECT_EQ(root->RemoveComponents<UIBaseChat>(), 1);
    Run(0.2f, kStep);
    EXPECT_FALSE(routines.IsRunning(handle));
}

TEST_F(WidgetChatTest, InputTakesThePopUpSelectionAndReleasesItsDrawingObjects) {
    platform::UIPopupList list;
    list.onChange.push_back([this] { input->SetCurrentSelection(); });
    list.Set("greeting");
    EXPECT_EQ(input->GetText(), "greeting");
    platform::Localization::Set("farewell", "再见");
    list.isLocalized = true;
    list.Set("farewell");
    EXPECT_EQ(input->GetText(), "再见");
    // Outside a selection change nothing happens.
    input->SetText("typed");
    input->SetCurrentSelection();
    EXPECT_EQ(input->GetText(), "typed");

    input->caret = 2;
    input->InsertText("XY");
    EXPECT_EQ(input->GetText(), "tyXYped");

    auto& labelObj = Obj("InputLabel");
    auto highlight = platform::GameObject::Create("Highlight");
    highlight->transform().SetParent(&labelObj.transform());
    input->mHighlight = highlight;
    input->mBlankTex = std::make_shared<platform::Texture2D>(2, 2);
    input->Cleanup();
    EXPECT_EQ(labelObj.transform().childCount(), 0);
    EXPECT_TRUE(input->mHighlight.expired() || !input->mHighlight.lock());
    EXPECT_EQ(input->mBlankTex, nullptr);
    input->Cleanup();  // nothing left: nothing happens
}

}  // namespace
}  // namespace tolvane::test
