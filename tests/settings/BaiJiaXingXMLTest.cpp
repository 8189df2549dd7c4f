#include "settings/BaiJiaXingXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane {
namespace {

using BaiJiaXingXMLTest = test::ProcessStateTest;

BaiJiaXingXML& Load(const std::string& body) {
    const std::string text = "<root>" + body + "</root>";
    BaiJiaXingXML::GetInstance().LoadXML(&text);
    return BaiJiaXingXML::GetInstance();
}

TEST_F(BaiJiaXingXMLTest, EveryChildOfAListElementAddsItsName) {
    const BaiJiaXingXML& names = Load(R"(<root_Xing><a str="李"/><b str="王"/><c/></root_Xing>)"
                                      R"(<root_Ming_Boy><x str="龙"/></root_Ming_Boy>)"
                                      R"(<root_Ming_Gril><x str="梅"/><x str="兰"/></root_Ming_Gril>)"
                                      R"(<root_xing><a str="case differs"/></root_xing>)");
    EXPECT_EQ(names.m_vecString_Xing, (std::vector<std::string>{"李", "王", ""}));
    EXPECT_EQ(names.GetXingCount(), 3);
    EXPECT_EQ(names.GetMaleMingCount(), 1);
    EXPECT_EQ(names.GetFemaleMingCount(), 2);
    EXPECT_EQ(names.GetXingString(1), "王");
    EXPECT_EQ(names.GetFemaleMingString(1), "兰");
    EXPECT_EQ(names.GetMaleMingString(0), "龙");
    for (int bad : {-1, 3}) EXPECT_EQ(names.GetXingString(bad), "") << bad;
    EXPECT_EQ(names.GetMaleMingString(1), "");
    EXPECT_EQ(names.GetFemaleMingString(-1), "");

    // Not emptied by a second load.
    Load(R"(<root_Xing><a str="赵"/></root_Xing>)");
    EXPECT_EQ(names.GetXingCount(), 4);
}

TEST_F(BaiJiaXingXMLTest, RandomNameJoinsASurnameAndAGivenNameWithoutSpace) {
    Load(R"(<root_Xing><a str="李"/></root_Xing><root_Ming_Boy><a str="龙"/></root_Ming_Boy>)"
         R"(<root_Ming_Gril><a str="梅"/></root_Ming_Gril>)");
    auto random = std::make_shared<test::ScriptedRandom>();
    random->ints = {0, 0, 0, 0};
    platform::SetRandomSource(random);
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(true), "李龙");
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(false), "李梅");

    Load(R"(<root_Xing><a str="王"/><a str="张"/></root_Xing><root_Ming_Gril><a str="兰"/></root_Ming_Gril>)");
    random->ints = {2, 0, 1, 1};  // surname first, then the given name
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(true), "张龙");
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(false), "王兰");
}

TEST_F(BaiJiaXingXMLTest, NoRandomNameWhileAnyListIsEmpty) {
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(true), std::nullopt);
    Load(R"(<root_Xing><a str="李"/></root_Xing><root_Ming_Boy><a str="龙"/></root_Ming_Boy>)");
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetRandName(true), std::nullopt) << "no female names";
    BaiJiaXingXML::GetInstance().LoadXML(nullptr);
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetXingCount(), 1);
    EXPECT_EQ(BaiJiaXingXML::GetBornName(), "") << "no string table loaded";
}

TEST_F(BaiJiaXingXMLTest, ManyTinyNameElementsStayWithinTheBudget) {
    std::string text = "<root><root_Xing>";
    for (int i = 0; i < 200000; ++i) text += "<c/>";
    text += "</root_Xing><root_Ming_Boy><x str=\"龙\"/></root_Ming_Boy></root>";
    test::PeakHeap heap;
    BaiJiaXingXML::GetInstance().LoadXML(&text);
    if (test::PeakHeap::Available()) {
        EXPECT_LE(heap.Peak(), test::PeakHeap::Budget(text.size()));
    }
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetXingCount(), 200000);
    EXPECT_EQ(BaiJiaXingXML::GetInstance().GetMaleMingString(0), "龙");
}

}  // namespace
}  // namespace tolvane
