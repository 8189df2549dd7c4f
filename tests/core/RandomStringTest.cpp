/*
 * Checks that GetRandomString keeps the custom text in front and fills up to the asked length from
 * the enabled character sets, without the look-alikes 0, 1, i, l and o.
 */
#include "core/RandomString.h"

#include <gtest/gtest.h>

#include "core/Errors.h"

namespace tolvane {
namespace {

TEST(RandomString, FillsAfterTheCustomTextFromTheEnabledSets) {
    RandomString& r = RandomString::Instance();
    // Nine is the last digit of its set, so a draw that stops one short would never produce it.
    bool sawNine = false;
    for (int i = 0; i < 200; ++i) {
        const std::string guest = r.GetRandomString(10, true, false, false, false, "vq");
        ASSERT_EQ(guest.size(), 10u);
        ASSERT_EQ(guest.substr(0, 2), "vq");
        ASSERT_EQ(guest.find_first_not_of("23456789", 2), std::string::npos) << guest;
        sawNine |= guest.find('9', 2) != std::string::npos;
    }
    EXPECT_TRUE(sawNine);

    const std::string all = r.GetRandomString(2000, true, true, true, true, "");
    EXPECT_EQ(all.size(), 2000u);
    EXPECT_EQ(all.find_first_of("01iloILO"), std::string::npos);
    for (char c : std::string("2zZ!~")) EXPECT_NE(all.find(c), std::string::npos) << c;
    EXPECT_EQ(r.GetRandomString(6, false, false, true, false, "").find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ"),
              std::string::npos);
}

TEST(RandomString, CustomTextLongEnoughIsReturnedUnchanged) {
    RandomString& r = RandomString::Instance();
    EXPECT_EQ(r.GetRandomString(3, true, true, true, true, "account"), "account");
    // Length counts characters, not bytes: these two take six bytes in UTF-8, so one added digit
    // makes seven below.
    EXPECT_EQ(r.GetRandomString(2, false, false, false, false, "名字"), "名字");  // two characters
    EXPECT_EQ(r.GetRandomString(3, true, false, false, false, "名字").size(), 7u);
    // With no set enabled there is nothing to fill from; that is an error only when the text is
    // too short.
    EXPECT_THROW(r.GetRandomString(5, false, false, false, false, "ab"), ArgumentError);
}

}  // namespace
}  // namespace tolvane
