/*
 * Checks the factory that turns a message code into an object of its class: the first class added
 * for a code is kept, and a failed lookup gives null, with or without a log line. The registry is
 * static, so the test clears it before and after.
 */
#include "messages/NetworkMsg.h"

#include <gtest/gtest.h>

#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

struct Client5 : MsgBase {
    void Init(int32_t length) override { InitMsgHeader(5, length); }
};
struct Server1003 : MsgBase {
    void Init(int32_t length) override { InitMsgHeader(1003, length); }
};

TEST(NetworkMsg, MakesTheClassOfACodeByRange) {
    NetworkMsg::Clear();
    NetworkMsg::Add<Client5>(5, "Client5");
    NetworkMsg::Add<Server1003>(1003, "Server1003");
    NetworkMsg::Add<Client5>(1003, "Duplicate");  // the first class stays

    EXPECT_NE(dynamic_cast<Client5*>(NetworkMsg::GetMsgByType(5).get()), nullptr);
    EXPECT_NE(dynamic_cast<Server1003*>(NetworkMsg::GetMsgByType(1003).get()), nullptr);
    EXPECT_STREQ(NetworkMsg::Find(1003)->className, "Server1003");

    test::CapturedLog log;
    EXPECT_EQ(NetworkMsg::GetMsgByType(404), nullptr);   // between the ranges: nothing, silently
    EXPECT_EQ(NetworkMsg::GetMsgByType(7003), nullptr);  // beyond the server range
    EXPECT_TRUE(log.Lines().empty());
    // 1004 lies in the server range but has no class, so this null is logged, unlike the two codes
    // outside the ranges.
    EXPECT_EQ(NetworkMsg::GetMsgByType(1004), nullptr);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"not find msg,type=1004"}));
    NetworkMsg::Clear();
}

}  // namespace
}  // namespace tolvane
