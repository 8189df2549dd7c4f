// Length fields of binary bodies that promise more than the message or the
// cap allows: snapshot chunks received whole through the transport, and the
// switch record's caller-sized text.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "messages/BinaryMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/MiscRecords.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane {
namespace {

// Sets up the network layer afresh for each test and records the codes that reach the router. The
// state lives in static classes and a global hook, so it would otherwise carry over to the next
// test.
class ChunkBounds : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        // The hook captures this fixture, so it must not outlive it; TearDown sets it back to null
        // first.
        MessagesHooks::Get().RouteServerMsg = ([this](MsgBase& m) {
            routed.push_back(m.m_sMsgHead.m_stMsgType);
            return true;
        });
    }
    void TearDown() override {
        MessagesHooks::Get().RouteServerMsg = nullptr;
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        platform::ResetProcessState();
    }

    // A snapshot chunk (1002) or a split-snapshot chunk (2120, type 0) with
    // the two lengths of its chunk position.
    void ReceiveChunk(int16_t code, uint32_t length, uint32_t total) {
        const std::size_t head = code == 2120 ? 4 : 0;
        // The chunk takes 160 bytes up to the end of its two lengths, plus 60000 of payload. The
        // body keeps this size whatever lengths are claimed, so a refusal comes from the claim and
        // not from a short body.
        std::vector<uint8_t> body(head + 60160, 0);
        // The lengths lie at 152 and 156 within the chunk; code 2120 puts four zero bytes in
        // front, which moves them to 156 and 160.
        std::memcpy(body.data() + head + 152, &length, 4);
        std::memcpy(body.data() + head + 156, &total, 4);
        const std::vector<uint8_t> frame = test::MakeFrame(code, body);
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    std::vector<int32_t> routed;
};

TEST_F(ChunkBounds, AChunkBeyondItsPayloadAreaOrTheCapIsLoggedAndNotRouted) {
    struct Case {
        int16_t code;
        uint32_t length, total;
        const char* logged;  // null: routed
    };
    // Both limits are inclusive: 60000 and 4194304 pass. When both are exceeded, the data length
    // is the one reported. 0xFFFFFFFF is refused as 4294967295; read as a signed number it would
    // be -1 and slip under the limit.
    const std::vector<Case> cases = {
        {1002, 60000, 4194304, nullptr},
        {1002, 0, 1, nullptr},
        {1002, 70000, 4194304, "m_nDataLength 70000 is above 60000"},
        {1002, 60000, 5000000, "m_nMAXDataLength 5000000 is above 4194304"},
        {1002, 60001, 4194305, "m_nDataLength 60001 is above 60000"},
        {1002, 0xFFFFFFFFu, 0, "m_nDataLength 4294967295 is above 60000"},
        {2120, 70000, 100, "m_nDataLength 70000 is above 60000"},
        {2120, 100, 5000000, "m_nMAXDataLength 5000000 is above 4194304"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.length) + " " + std::to_string(c.total));
        // The fixture lives through the whole loop, so codes routed by an earlier case must be
        // removed first.
        routed.clear();
        test::CapturedLog log;
        ReceiveChunk(c.code, c.length, c.total);
        if (!c.logged) {
            EXPECT_EQ(routed, std::vector<int32_t>{c.code});
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_TRUE(routed.empty()) << "a refused chunk is never joined";
        EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Texts());
        // A refusal leaves two lines: the limit that was broken, and this one, which names the
        // message type.
        EXPECT_TRUE(log.Contains("body could not be read whole,Type = " + std::to_string(c.code)));
    }
}

TEST(ControlEXBinary, ReadsTheIndexThenATextOfTheCallersLength) {
    std::vector<uint8_t> bytes(4 + 8, 0);
    const int32_t index = 1105;
    std::memcpy(bytes.data(), &index, 4);
    std::memcpy(bytes.data() + 4, "45,46|1", 7);  // one NUL of padding after it

    struct Case {
        int32_t length;
        bool ok;
        std::string text;
    };
    // Eight text bytes follow the index. Length 8 takes in the padding, but the text ends before
    // the NUL; 5 cuts it to "45,46". Zero and negative lengths succeed with an empty text, and 9
    // fails because one byte is lacking.
    for (const Case& c : {Case{8, true, "45,46|1"}, Case{5, true, "45,46"}, Case{0, true, ""}, Case{-3, true, ""},
                          Case{9, false, ""}, Case{INT32_MAX, false, ""}}) {
        SCOPED_TRACE(c.length);
        ControlEX control;
        control.m_nVersion = 4;
        NativeCursor cursor(bytes.data(), bytes.size());
        EXPECT_EQ(control.Init(cursor, c.length), c.ok);
        // The index is read before the text, so it is set even when the text fails.
        EXPECT_EQ(control.m_nIndex, 1105);
        EXPECT_EQ(control.m_szPerate, c.text);
        EXPECT_EQ(control.m_nVersion, 4) << "the version has no binary form";
    }

    ControlEX cut;
    std::vector<uint8_t> three(3, 0);
    NativeCursor cursor(three.data(), three.size());
    // Three bytes cannot hold the four-byte index, so this fails although no text is asked for.
    EXPECT_FALSE(cut.Init(cursor, 0)) << "the index itself is cut";
}

}  // namespace
}  // namespace tolvane
