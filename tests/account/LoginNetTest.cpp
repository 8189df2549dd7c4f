/*
 * Checks how LoginNet assembles the character data from chunks, and how it takes the debug login,
 * the real-name state and an unreadable login answer. SetUp compresses one snapshot, Chunk cuts
 * messages out of it and Take hands them to the hub, so no server has to answer. A transfer is
 * complete once the chunks, numbered from 0 up, have brought the announced total; then the role is
 * loaded and the world entered. The results are read from the shared Net(), Login() and Role()
 * objects and from the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "LoginRoadFixture.h"
#include "character/LogicCommonNet.h"
#include "messages/AccountMessages.h"
#include "messages/BinaryMessages.h"
#include "net/MsgHeader.h"
#include "net/MsgMgr.h"

namespace tolvane::test {
namespace {

// The chunk assembly and the debug login, driven by messages handed to the
// hub as the router would.
class LoginNetChunkTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        StartUI();
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        LoginNet::InstallMsgHandlers();
        // Raised by hand because the message that asks to enter is not sent in the chunk tests;
        // they rely on it to see complete data lead into the world.
        Net().m_bNeedEnter = true;
        packed = LoopbackLoginScript::Compress(Snapshot("acc", 31, "丙"));
        // With at least seven bytes, the halves and thirds cut below are never empty, and a chunk
        // can stop one byte short and still carry data.
        ASSERT_GT(packed.size(), 6u);
    }
    // Chunk i of the packed bytes cut at the given points.
    Msg_S_C_Ack_CharInfo Chunk(int32_t index, size_t from, size_t to, uint32_t total = 0) {
        // Copies the bytes from "from" up to but not including "to". With 90 packed bytes,
        // Chunk(1, 30, 60) has index 1, length 30 and, as total is left at 0, a total of 90. The
        // range must lie within packed and fit the message's array, since std::copy checks
        // neither.
        Msg_S_C_Ack_CharInfo msg;
        msg.m_sMsgHead.m_stMsgType = 1002;
        msg.m_data.m_charData.m_nIndex = index;
        msg.m_data.m_charData.m_nDataLength = static_cast<uint32_t>(to - from);
        msg.m_data.m_charData.m_nMAXDataLength = total ? total : static_cast<uint32_t>(packed.size());
        std::copy(packed.begin() + static_cast<ptrdiff_t>(from), packed.begin() + static_cast<ptrdiff_t>(to),
                  msg.m_data.m_nDataInfo.begin());
        return msg;
    }
    // The message is a copy that ends with this call, so the hub has to take the bytes over before
    // ProcessMsg returns.
    bool Take(Msg_S_C_Ack_CharInfo msg) { return Net().ProcessMsg(&msg); }

    std::vector<uint8_t> packed;
};

TEST_F(LoginNetChunkTest, ChunksInOrderLoadTheDataAndEnterOnce) {
    // Whole-number thirds, with the rest in the last chunk: 100 bytes are cut into 33, 33 and 34.
    const size_t a = packed.size() / 3, b = 2 * packed.size() / 3, n = packed.size();
    Take(Chunk(0, 0, a));
    Take(Chunk(1, a, b));
    EXPECT_FALSE(Net().m_bDataLoaded);
    Take(Chunk(2, b, n));
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_TRUE(Net().m_bReLogin);
    EXPECT_EQ(Role().Name(), "丙");
    EXPECT_TRUE(Login().m_bEnterWorld);
    EXPECT_TRUE(EnteringTheWorld());
}

TEST_F(LoginNetChunkTest, AChunkZeroInTheMiddleStartsOver) {
    const size_t a = packed.size() / 2, n = packed.size();
    Take(Chunk(0, 0, a));
    Take(Chunk(0, 0, a));  // starts over: the first one's bytes are gone
    // Had the repeated chunk been appended, the length would be twice a.
    EXPECT_EQ(Net().m_pServerCharData.nCurLength, static_cast<int64_t>(a));
    Take(Chunk(1, a, n));
    EXPECT_TRUE(Net().m_bDataLoaded);
    EXPECT_TRUE(Login().m_bEnterWorld);
}

TEST_F(LoginNetChunkTest, RepeatedOverflowingAndOversizedChunksAreDropped) {
    const size_t a = packed.size() / 2, n = packed.size();
    Take(Chunk(0, 0, a));
    // Stops one byte short of the end, so the transfer stays open. Of 90 bytes 89 are then held,
    // and the repeat of number 1 must not complete it, although it carries the missing byte.
    Take(Chunk(0 + 1, a, n - 1));
    const int64_t held = Net().m_pServerCharData.nCurLength;
    Take(Chunk(1, a, n));  // the same number again
    EXPECT_EQ(Net().m_pServerCharData.nCurLength, held);
    EXPECT_FALSE(Net().m_bDataLoaded);

    // Overflowing the announced total.
    Take(Chunk(0, 0, a));
    // Announces n bytes where only n - a are left: with 90 in all and 45 held, 45 + 90 passes the
    // total. The chunk is dropped and the 45 stay.
    auto over = Chunk(1, a, n);
    over.m_data.m_charData.m_nDataLength = static_cast<uint32_t>(n);  // more than is left
    Take(over);
    EXPECT_EQ(Net().m_pServerCharData.nCurLength, static_cast<int64_t>(a));

    // Lengths the peer made up: nothing is allocated for them.
    Net().m_pServerCharData.Clear();
    // 5 MiB against an upper bound of 4194304 bytes, which is 4 MiB. The buffer must stay unset,
    // so the total has to be checked before anything is allocated.
    auto huge = Chunk(0, 0, a, 5u * 1024u * 1024u);
    Take(huge);
    EXPECT_FALSE(Net().m_pServerCharData.byServerData.has_value());
    EXPECT_TRUE(log.Contains("outside 1 to 4194304"));
    auto lying = Chunk(0, 0, a);
    // The total is right this time and only the chunk's own length is wrong, so the log has to
    // name the other check.
    lying.m_data.m_charData.m_nDataLength = 60001;
    Take(lying);
    EXPECT_FALSE(Net().m_pServerCharData.byServerData.has_value());
    EXPECT_TRUE(log.Contains("more than it carries"));
    EXPECT_FALSE(Net().m_bDataLoaded);
    EXPECT_FALSE(Login().m_bEnterWorld);
}

TEST_F(LoginNetChunkTest, DataThatDoesNotDecompressLeavesTheRecordsAlone) {
    // The bytes are overwritten but their number is kept, so the transfer completes by its length
    // and fails only in the decompression.
    std::fill(packed.begin(), packed.end(), static_cast<uint8_t>(0x5A));
    Take(Chunk(0, 0, packed.size()));
    EXPECT_FALSE(Net().m_bDataLoaded);
    EXPECT_FALSE(Net().m_bReLogin);
    EXPECT_EQ(Role().Name(), "");
}

TEST_F(LoginNetChunkTest, DebugLoginNeedsExactlyFiveFieldsAndLogsNoPassword) {
    // Four and six are the nearest counts on either side of five.
    for (const char* text : {"a|b|c|d", "a|b|c|d|e|f"}) {
        Net().SetLoginParameter(text);
        EXPECT_FALSE(Net().m_bUseGMLogin) << text;
    }
    // The messages and the network have to be ready before ReqLoginEx sends below.
    RegisterAllMessages();
    NetworkHelper::InitNetWork();
    Net().SetLoginParameter("com.tolvane|7|4242|gmhero|gm-s3cr3t");
    ASSERT_TRUE(Net().m_bUseGMLogin);
    EXPECT_EQ(Net().m_P_Version, 7);
    EXPECT_EQ(Net().m_P_AccountID, 4242);
    EXPECT_TRUE(Login().IsOldAccount()) << "the debug login logs in by itself";
    // The account and password passed here give way to those of the debug parameter: the log names
    // its account ID and its fourth field, but not its fifth, the password.
    Net().ReqLoginEx(1, "ignored", "ignored", false);
    EXPECT_TRUE(log.Contains("4242"));
    EXPECT_TRUE(log.Contains("gmhero"));
    EXPECT_FALSE(log.Contains("gm-s3cr3t"));
}

TEST_F(LoginNetChunkTest, RealNameStateDuringLoginAsksToEnter) {
    // SetUp has raised this flag; unless it is lowered again, the check after the message would
    // pass by itself.
    Net().m_bNeedEnter = false;
    Msg_S_C_Tell_IDCard_Status msg;
    msg.m_sMsgHead.m_stMsgType = 1349;
    msg.bLogin = true;
    msg.nIDCardStatus = 0;
    Net().ProcessMsg(&msg);
    EXPECT_TRUE(Net().m_bNeedEnter);
    EXPECT_FALSE(Login().m_bNeedIDCardCheck);
    msg.bLogin = false;
    // Read as unsigned, -1 becomes the largest value of its type, so it counts as a high state and
    // not as one below 0.
    msg.nIDCardStatus = -1;
    Net().ProcessMsg(&msg);
    EXPECT_TRUE(Login().m_bNeedIDCardCheck) << "compared unsigned";
}

// A login answer whose body was never read (none, or not JSON) reaches the
// hub with a header of its code alone: it ends the login as a failure named
// in the log, never as the accepted login its default result would say. A
// read answer of result 0 is accepted.
TEST_F(LoginNetChunkTest, ALoginAnswerWithoutAReadBodyEndsTheLoginAsAFailure) {
    struct Case {
        int32_t nLength;
        int32_t nRet;
        bool bBroken;
    };
    // The header length alone tells whether a body was read: 0 and the bare header size mean none,
    // 12 bytes more mean a read one. The result cannot tell, because 0 is also what an unread
    // message holds.
    for (const Case c : {Case{0, 0, true}, Case{MsgHeader::Size, 0, true}, Case{MsgHeader::Size + 12, 0, false},
                         Case{MsgHeader::Size + 12, 11, false}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.nLength << ", result " << c.nRet);
        log.Clear();
        MessageBoxLogic::Clear();
        LogicCommonNet::IsLock(true);
        // The flag outlasts a case: without this reset the third case would still see it raised by
        // the second.
        Net().m_bLoginAnswerBroken = false;
        MSG_S_C_AckLogin msg;
        msg.m_sMsgHead.m_stMsgType = 1272;
        msg.m_sMsgHead.m_nlength = c.nLength;
        msg.m_nRet = c.nRet;
        // The address shows whether the answer was applied: a read one hands it over even with
        // result 11, a broken one leaves it empty.
        msg.m_szIP = "10.0.0.9";
        Net().m_strIP.clear();
        ASSERT_TRUE(Net().ProcessMsg(&msg));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "the lock is released either way";
        EXPECT_EQ(Net().m_bLoginAnswerBroken, c.bBroken);
        EXPECT_EQ(log.Contains("LoginNet: the login answer (1272) could not be read"), c.bBroken);
        // The || binds tighter than the conditional, so one box is expected for a broken answer or
        // a result other than 0, and none for the accepted login.
        EXPECT_EQ(BoxTexts().size(), c.bBroken || c.nRet != 0 ? 1u : 0u) << "the login error box";
        EXPECT_EQ(Net().m_strIP, c.bBroken ? "" : "10.0.0.9");
    }
}

}  // namespace
}  // namespace tolvane::test
