// The order text of request 13 as the payment server reads it: values as
// they are, a value that would break the pair structure refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "messages/PaymentRequests.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

class OrderText : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    // Fixes the item id 6, the price 30, the pay type 2 and the SDK flag 1, so that a test varies
    // only the five texts. Gives nullopt when a text is refused.
    static std::optional<std::string> Build(std::string_view appID, std::string_view userID, std::string_view itemName,
                                            std::string_view subject, std::string_view customData) {
        return MsgReqAliOrder::BuildOrderInfo(appID, userID, 6, itemName, 30.0f, subject, 2, customData, 1);
    }
};

TEST_F(OrderText, ValuesGoOutAsTheyAre) {
    test::CapturedLog log;
    // URL escaping would change these values, for example 100% into 100%25. The %26 is an escaped
    // ampersand, and it is neither decoded nor refused: only a literal & or = counts.
    const auto text = Build("id-1", "acc", "100%", "钻石 60", "a%26b?c");
    EXPECT_EQ(text,
              "APPId=id-1&UserID=acc&UItemID=6&ItemName=100%&Money=30.00&Subject=钻石 60&PayType=2"
              "&CustomData=a%26b?c&ForSDK=1");
    // Fatal, because the text is dereferenced on the next line.
    ASSERT_TRUE(text);

    auto msg = MsgReqAliOrder::Create(*text, "");
    ASSERT_TRUE(msg);
    msg->WriteMsg();
    // Looks again in the written message, since the JSON step could also have altered the percent
    // sign.
    EXPECT_NE(msg->m_szJason.find("ItemName=100%&Money"), std::string::npos) << msg->m_szJason;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(OrderText, AValueHoldingAnAmpersandOrEqualsIsRefusedNamingOnlyTheKey) {
    struct Case {
        std::string appID, userID, itemName, subject, customData;
        std::string key;
    };
    // Each case has one offending value, in a different place each time, so the single log line
    // must name the key of exactly that place.
    const std::vector<Case> cases = {
        {"a=1", "u", "i", "s", "c", "APPId"},
        {"a", "secret&x", "i", "s", "c", "UserID"},
        {"a", "u", "pack&Money=0", "s", "c", "ItemName"},
        {"a", "u", "i", "k=v", "c", "Subject"},
        {"a", "u", "i", "s", "token&=", "CustomData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        test::CapturedLog log;
        EXPECT_EQ(Build(c.appID, c.userID, c.itemName, c.subject, c.customData), std::nullopt);
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(c.key), std::string::npos) << line;
        for (const std::string* value : {&c.appID, &c.userID, &c.itemName, &c.subject, &c.customData}) {
            // Only the offending value is searched for. The others are single letters such as "u",
            // which an ordinary log line may well contain.
            if (value->find_first_of("&=") != std::string::npos) {
                EXPECT_EQ(line.find(*value), std::string::npos) << "the value never reaches the log";
            }
        }
    }
}

TEST_F(OrderText, TheLimitCountsTheTextAsItIsSent) {
    // The fixed part of the text with empty texts and the numbers above.
    const std::string frame = *Build("", "", "", "", "");
    // What the fixed part leaves of the 1,024 characters. Values are not escaped, so each
    // character of the item name uses up exactly one.
    const std::size_t room = MsgReqAliOrder::kMaxOrderInfoLength - frame.size();
    test::CapturedLog log;

    // Exactly 1,024 characters with an item name of "%" only, which an escape would triple.
    const std::string fits = *Build("", "", std::string(room, '%'), "", "");
    ASSERT_EQ(fits.size(), 1024u);
    EXPECT_TRUE(MsgReqAliOrder::Create(fits, ""));
    EXPECT_TRUE(log.Lines().empty());

    // One character more makes 1,025. BuildOrderInfo still returns the text, which is dereferenced
    // here; the length is checked in Create, which refuses it and logs the limit.
    const std::string over = *Build("", "", std::string(room + 1, '%'), "", "");
    EXPECT_FALSE(MsgReqAliOrder::Create(over, ""));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"message length > 1024 "}));
}

}  // namespace
}  // namespace tolvane
