/*
 * Feeds small XML fragments to HeroXML and checks the additions and skill values it keeps.
 * LoadHeroXml wraps a fragment in a root element, loads it into the shared instance and returns
 * that instance, which the tests then query by position, by lv1 or by lv2. Elements take effect in
 * file order, so several cases put a foreign, repeated or faulty element in the middle to see what
 * survives.
 */
#include "settings/HeroXML.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using HeroXMLTest = test::ProcessStateTest;

HeroXML& LoadHeroXml(const std::string& body) {
    const std::string text = "<root>" + body + "</root>";
    // The text is a local string, so LoadXML has to be done with it before this function returns.
    HeroXML::Instance().LoadXML(&text);
    return HeroXML::Instance();
}

TEST_F(HeroXMLTest, AdditionsAreStoredByPosition) {
    const HeroXML& hero =
        LoadHeroXml(R"(<fightlv1><attr lv1="1" lv2="3" value="1.5"/><attr lv1="2" lv2="4" value="2"/>)"
                    R"(<attr lv1="3" lv2="1" value="0.25"/></fightlv1>)");
    EXPECT_EQ(hero.GetAttrCount(), 3);
    for (int i = 0; i < 3; ++i) ASSERT_NE(hero.GetAttrAdd_Index(i), nullptr) << i;
    EXPECT_EQ(hero.GetAttrAdd_Index(0)->nFightingLV1Index, 1);
    EXPECT_EQ(hero.GetAttrAdd_Index(0)->nFightingLV2Index, 3);
    EXPECT_EQ(hero.GetAttrAdd_Index(0)->fAddValue, 1.5f);
    EXPECT_EQ(hero.GetAttrAdd_Index(2)->fAddValue, 0.25f);
    // Three additions fill positions 0 to 2; a position on either side gives null instead of
    // reading out of range.
    EXPECT_EQ(hero.GetAttrAdd_Index(3), nullptr);
    EXPECT_EQ(hero.GetAttrAdd_Index(-1), nullptr);
}

TEST_F(HeroXMLTest, ChildrenOfOtherTagsUseUpAPosition) {
    const HeroXML& hero = LoadHeroXml(R"(<fightlv1><attr lv1="1" lv2="3" value="1"/><note/>)"
                                      R"(<attr lv1="2" lv2="4" value="2"/></fightlv1>)");
    // The note element takes position 1 without adding anything, so the count is 2 while the
    // second addition sits at position 2. GetAttrCount is therefore no upper bound for positions:
    // a loop that stops at the count would miss the last addition here.
    EXPECT_EQ(hero.GetAttrCount(), 2);
    EXPECT_NE(hero.GetAttrAdd_Index(0), nullptr);
    EXPECT_EQ(hero.GetAttrAdd_Index(1), nullptr);
    ASSERT_NE(hero.GetAttrAdd_Index(2), nullptr);
    EXPECT_EQ(hero.GetAttrAdd_Index(2)->nFightingLV1Index, 2);
}

TEST_F(HeroXMLTest, LookupsByKindAnswerTheEarliestAddition) {
    const HeroXML& hero = LoadHeroXml(R"(<fightlv1><attr lv1="5" lv2="7" value="1"/><attr lv1="5" lv2="8" value="2"/>)"
                                      R"(<attr lv1="6" lv2="7" value="3"/></fightlv1>)");
    ASSERT_NE(hero.GetAttrAdd(5), nullptr);
    // Two additions have lv1 5, with values 1 and 2; the one met first in the file answers.
    EXPECT_EQ(hero.GetAttrAdd(5)->fAddValue, 1.0f);
    EXPECT_EQ(hero.GetAttrAdd(6)->fAddValue, 3.0f);
    // 7 occurs only as an lv2, and this lookup does not search that field.
    EXPECT_EQ(hero.GetAttrAdd(7), nullptr);
    ASSERT_NE(hero.GetAttrAddByFightLV2(7), nullptr);
    EXPECT_EQ(hero.GetAttrAddByFightLV2(7)->fAddValue, 1.0f);
    EXPECT_EQ(hero.GetAttrAddByFightLV2(8)->fAddValue, 2.0f);
    EXPECT_EQ(hero.GetAttrAddByFightLV2(1), nullptr);
}

TEST_F(HeroXMLTest, LaterFightlv1ReplacesTheAdditionsAndSkillValuesAreRead) {
    const HeroXML& hero = LoadHeroXml(R"(<fightlv1><attr lv1="1" lv2="1" value="1"/><attr lv1="2" lv2="2" value="1"/>)"
                                      R"(</fightlv1><skill basewuxin="10" basecnt="3" addneedwuxin="5"/>)"
                                      R"(<fightlv1><attr lv1="7" lv2="9" value="4"/></fightlv1>)");
    // The first fightlv1 gave two additions; the later one discards them and leaves its own. The
    // skill element between the two keeps its values.
    EXPECT_EQ(hero.GetAttrCount(), 1);
    EXPECT_EQ(hero.GetAttrAdd_Index(0)->nFightingLV1Index, 7);
    EXPECT_EQ(hero.GetAttrAdd(1), nullptr);
    EXPECT_EQ(hero.GetSkillCfg().nBaseWuXin, 10);
    EXPECT_EQ(hero.GetSkillCfg().nBaseSkillCnt, 3);
    EXPECT_EQ(hero.GetSkillCfg().nAddNeedWuXin, 5);
}

TEST_F(HeroXMLTest, BadValueEndsTheLoadKeepingWhatCameBefore) {
    test::CapturedLog log;
    const HeroXML& hero =
        LoadHeroXml(R"(<fightlv1><attr lv1="1" lv2="1" value="1"/><attr lv1="2" lv2="2" value="abc"/>)"
                    R"(<attr lv1="3" lv2="3" value="1"/></fightlv1><skill basewuxin="10" basecnt="3")"
                    R"( addneedwuxin="5"/>)");
    // Reading stops at value="abc". The first addition is already stored, while the third one and
    // the skill element are not reached, which is why nBaseWuXin below is still 0.
    EXPECT_EQ(hero.GetAttrCount(), 1);
    EXPECT_EQ(hero.GetSkillCfg().nBaseWuXin, 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);

    HeroXML::Instance().LoadXML(nullptr);
    // hero refers to the shared instance, so it shows the state after the null load as well.
    EXPECT_EQ(hero.GetAttrCount(), 1) << "a missing file changes nothing";
}

}  // namespace
}  // namespace tolvane
