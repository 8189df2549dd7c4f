/*
 * Checks how mail and level gift records turn into JSON and back, and how a mail is filled from
 * another record or from a differently named local type. The fixtures compare whole texts, while
 * the later tests look at the reward list, which is written as three slots whatever its length in
 * memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "messages/MailRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::RoundTrip;
using test::RunRoundTrips;

TEST(MailRecords, FixturesDecodeAndWriteBack) {
    // Each case holds a name, the round trip to run, the input and the text expected back. The
    // first input has two reward entries, one of them null, and comes back padded to three. The
    // second has a single key, so the other fields appear with their defaults.
    RunRoundTrips({
        {"S_GMailData", &RoundTrip<S_GMailData>,
         R"({"1MD":"70000000001","2ME":"1","3TE":"擂台","4TT":"席位已到期","5RD":"0","6HD":"1","7CE":"1700000000",)"
         R"("8DE":"1700600000","9GP":"50","10RM":[{"1ID":"3001","2IT":"2","3QY":"1"},null]})",
         R"({"1MD":"70000000001","2ME":"1","3TE":"擂台","4TT":"席位已到期","5RD":"0","6HD":"1","7CE":"1700000000",)"
         R"("8DE":"1700600000","9GP":"50","10RM":[{"1ID":"3001","2IT":"2","3QY":"1"},null,null]})"},
        {"S_GMailData without rewards", &RoundTrip<S_GMailData>, R"({"1MD":"5"})",
         R"({"1MD":"5","2ME":"0","3TE":"","4TT":"","5RD":"0","6HD":"0","7CE":"0","8DE":"0","9GP":"0",)"
         R"("10RM":[null,null,null]})"},
        {"S_LevelGiftInfo", &RoundTrip<S_LevelGiftInfo>,
         R"({"1ID":"3","2IA":"侠客礼包","3LE":"20","4IN":"gift_03","5DI":"12","6DC":"d","7RM":"3001*2|3002*1",)"
         R"("8NT":"3600","9QI":"77","10ST":"1700000000","11HD":"4"})",
         R"({"1ID":"3","2IA":"侠客礼包","3LE":"20","4IN":"gift_03","5DI":"12","6DC":"d","7RM":"3001*2|3002*1",)"
         R"("8NT":"3600","9QI":"77","10ST":"1700000000","11HD":"4"})"},
    });
}

TEST(MailRecords, RewardsAreWrittenAsThreeSlots) {
    S_GMailData mail;
    mail.lstRewardItem.resize(5);
    for (int32_t i = 0; i < 5; ++i) mail.lstRewardItem[static_cast<std::size_t>(i)].m_nItemID = 100 + i;
    const std::string text = mail.ToJson();
    // The closing bracket is part of the searched text, which proves that items 103 and 104 are
    // cut off after the third slot.
    EXPECT_NE(text.find(R"("10RM":[{"1ID":"100","2IT":"0","3QY":"0"},{"1ID":"101","2IT":"0","3QY":"0"},)"
                        R"({"1ID":"102","2IT":"0","3QY":"0"}])"),
              std::string::npos)
        << text;

    mail.lstRewardItem.resize(1);
    const auto back = Decoded<S_GMailData>(mail.ToJson());
    ASSERT_EQ(back.lstRewardItem.size(), 1u) << "the null slots are skipped";
    EXPECT_EQ(back.lstRewardItem[0].m_nItemID, 100);
}

TEST(MailRecords, CopiesAndDefaults) {
    const auto source = Decoded<S_GMailData>(R"({"1MD":"9","3TE":"t","10RM":[{"1ID":"1"},{"1ID":"2"}]})");
    S_GMailData fresh;
    fresh.InitData(source);
    EXPECT_EQ(fresh.lMailOnlyID, 9);
    EXPECT_EQ(fresh.szTitle, "t");
    ASSERT_EQ(fresh.lstRewardItem.size(), 2u);
    EXPECT_EQ(fresh.lstRewardItem[1].m_nItemID, 2);

    const auto gift = Decoded<S_LevelGiftInfo>(R"({"1ID":"3"})");
    EXPECT_EQ(gift.strName, "") << "a missing name is the empty text";
    EXPECT_EQ(gift.nSkillType, 0);
}

// Member order matters: LocalReward{7, 2, 1} below means item 7, count 2, quality 1.
struct LocalReward {
    int32_t m_nItemID = 0, m_nItemCount = 0, m_nQuality = 0;
};
// Stands in for the local mail type, with m_ names in place of the record's own. InitLocalData has
// to accept it as a template argument, since the type is private to this test.
struct LocalMail {
    int64_t m_lMailOnlyID = 8;
    int32_t m_nMailType = 2;
    std::string m_szTitle = "a", m_szText = "b";
    bool m_bRead = true, m_bHaveReward = false;
    int64_t m_lCreateTime = 1, m_lDeleteTime = 2;
    int32_t m_nGetExp = 3;
    std::vector<std::shared_ptr<LocalReward>> m_lstRewardItem{std::make_shared<LocalReward>(LocalReward{7, 2, 1}),
                                                              nullptr};
};

TEST(MailRecords, LocalTwinFillsTheMail) {
    const LocalMail local;
    S_GMailData mail;
    // Four old rewards must be replaced, not kept: with leftovers, the third slot would be a
    // zeroed reward instead of null.
    mail.lstRewardItem.resize(4);
    mail.InitLocalData(&local);
    // The null pointer in the source becomes a reward with zero values, so only the unused third
    // slot is written as null.
    EXPECT_EQ(mail.ToJson(),
              R"({"1MD":"8","2ME":"2","3TE":"a","4TT":"b","5RD":"1","6HD":"0","7CE":"1","8DE":"2","9GP":"3",)"
              R"("10RM":[{"1ID":"7","2IT":"2","3QY":"1"},{"1ID":"0","2IT":"0","3QY":"0"},null]})");
    // A null source leaves the mail as it was. The cast is needed because a bare nullptr gives no
    // type to deduce.
    mail.InitLocalData(static_cast<const LocalMail*>(nullptr));
    EXPECT_EQ(mail.lMailOnlyID, 8);
}

}  // namespace
}  // namespace tolvane
