#include "settings/CColor_Configure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using ColorTest = test::ProcessStateTest;

std::string File(const std::string& body) { return "<root>" + body + "</root>"; }

CColor_Configure& LoadColors(const std::string& body) {
    const std::string text = File(body);
    CColor_Configure::Instance().LoadXML(&text);
    return CColor_Configure::Instance();
}

TEST_F(ColorTest, BeforeAnyFileEveryKeyAnswersItsFallback) {
    const CColor_Configure& colors = CColor_Configure::Instance();
    EXPECT_EQ(colors.getColor(CC_TEXT_DEFAULT), 0xFFFFFFFFu);
    EXPECT_EQ(colors.getColorString(CC_TEXT_DEFAULT), "[ffffff]");
    EXPECT_TRUE(colors.getColorex(CC_TEXT_DEFAULT).Equals(platform::Color{1, 1, 1, 1}));

    // A missing file changes nothing and is logged.
    test::CapturedLog log;
    CColor_Configure::Instance().LoadXML(nullptr);
    EXPECT_EQ(colors.getColor(CC_NAME_NORMAL), 0xFFFFFFFFu);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
}

TEST_F(ColorTest, OneColourInItsThreeForms) {
    const CColor_Configure& colors = LoadColors(R"(<configure id="1" color="0,128,64,32"/>)");
    EXPECT_EQ(colors.getColor(CC_TEXT_DEFAULT), 0x804020u);
    EXPECT_EQ(colors.getColor(CC_TEXT_DEFAULT), 128u * 65536u + 64u * 256u + 32u);
    EXPECT_EQ(colors.getColorString(CC_TEXT_DEFAULT), "[804020]");
    const platform::Color c = colors.getColorex(CC_TEXT_DEFAULT);
    EXPECT_NEAR(c.r, 0.502f, 0.0005f);
    EXPECT_NEAR(c.g, 0.251f, 0.0005f);
    EXPECT_NEAR(c.b, 0.125f, 0.0005f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(c.r, 128.0f / 255.0f);

    // Once colours are loaded, a key without one answers 0 packed.
    EXPECT_EQ(colors.getColor(CC_TEXT_TITLE), 0u);
    EXPECT_EQ(colors.getColorString(CC_TEXT_TITLE), "[ffffff]");
    EXPECT_TRUE(colors.getColorex(CC_TEXT_TITLE).Equals(CColor_Configure::m_sNormColor));
}

TEST_F(ColorTest, MarkupDigitsAreUpperCaseAndTwoPerComponent) {
    const CColor_Configure& colors =
        LoadColors(R"(<configure id="2" color="255,255,171,0"/><configure id="3" color="9, 1 ,10,15"/>)");
    EXPECT_EQ(colors.getColorString(CC_TEXT_TITLE), "[FFAB00]");
    EXPECT_EQ(colors.getColorString(CC_SKILL_CD), "[010A0F]");
    EXPECT_EQ(colors.getColor(CC_SKILL_CD), 0x010A0Fu);
}

TEST_F(ColorTest, FirstDefinitionOfAKeyStaysWithOneWarning) {
    test::CapturedLog log;
    const CColor_Configure& colors =
        LoadColors(R"(<configure id="5" color="0,1,2,3"/><configure id="5" color="0,4,5,6"/>)"
                   R"(<other id="x"/><configure id="6" color="0,7,8,9"/>)");
    EXPECT_EQ(colors.getColor(CC_Type_TASKOver), 0x010203u);
    EXPECT_EQ(colors.getColorString(CC_Type_TASKOver), "[010203]");
    EXPECT_EQ(colors.getColor(CC_Type_Jackaroo), 0x070809u);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning), std::vector<std::string>{"The Color Has Add!|ID=5|"});

    // A later file adds to the colours already held.
    LoadColors(R"(<configure id="7" color="0,0,0,1"/>)");
    EXPECT_EQ(colors.getColor(CC_Type_TASKOver), 0x010203u);
    EXPECT_EQ(colors.getColor(CC_Type_Masterstroke), 0x000001u);
}

TEST_F(ColorTest, FirstBadElementEndsTheLoad) {
    struct Case {
        const char* name;
        const char* bad;
    };
    const std::vector<Case> cases = {
        {"three parts", R"(<configure id="2" color="0,1,2"/>)"},
        {"id not a number", R"(<configure id="two" color="0,1,2,3"/>)"},
        {"no id", R"(<configure color="0,1,2,3"/>)"},
        {"no colour", R"(<configure id="2"/>)"},
        {"a part not a number", R"(<configure id="2" color="0,1,x,3"/>)"},
        {"the unused part not a number", R"(<configure id="2" color="a,1,2,3"/>)"},
    };
    for (const auto& c : cases) {
        platform::ResetProcessState();
        test::CapturedLog log;
        const CColor_Configure& colors = LoadColors(std::string(R"(<configure id="1" color="0,1,1,1"/>)") + c.bad +
                                                    R"(<configure id="3" color="0,3,3,3"/>)");
        EXPECT_EQ(colors.getColor(CC_TEXT_DEFAULT), 0x010101u) << c.name;
        EXPECT_EQ(colors.getColor(CC_TEXT_TITLE), 0u) << c.name;
        EXPECT_EQ(colors.getColor(CC_SKILL_CD), 0u) << c.name << ": nothing after the failure";
        EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u) << c.name;
    }
}

TEST_F(ColorTest, ComponentOutOfRangeKeepsOnlyThePackedForm) {
    const CColor_Configure& colors =
        LoadColors(R"(<configure id="1" color="0,300,2,3"/><configure id="2" color="0,1,1,1"/>)");
    EXPECT_EQ(colors.getColor(CC_TEXT_DEFAULT), ((300u & 0xFFu) << 16) | 0x0203u);
    EXPECT_EQ(colors.getColorString(CC_TEXT_DEFAULT), "[ffffff]");
    EXPECT_TRUE(colors.getColorex(CC_TEXT_DEFAULT).Equals(CColor_Configure::m_sNormColor));
    EXPECT_EQ(colors.getColor(CC_TEXT_TITLE), 0u);
}

TEST(ColorPacking, ARGBtoDWORDKeepsTheLowEightBitsAndIgnoresAlpha) {
    EXPECT_EQ(CColor_Configure::ARGBtoDWORD(0x7F, 0x12, 0x34, 0x56), 0x123456u);
    EXPECT_EQ(CColor_Configure::ARGBtoDWORD(0, 0x1FF, -1, 0x100), 0xFFFF00u);
}

}  // namespace
}  // namespace tolvane
