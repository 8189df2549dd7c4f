/*
 * Checks the byte layout of the 17-byte message header and the rules for its length field. A
 * message is stamped with a code and length, written through a NativeCursor over a local buffer,
 * and read back through a second cursor over the same bytes. StampMsg adds a four-byte body, so
 * the hand-over from header to body can be checked too. Received() builds buffers whose length
 * field may disagree with the bytes present, and the length tests feed these to the reading Init.
 * Each test uses its own buffers and messages.
 */
#include "net/MsgHeader.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "net/MsgBase.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using IO = IntptrToObject;

// A binary message shaped like the ping: the header and one uint32 stamp.
class StampMsg : public MsgBase {
public:
    uint32_t dwTime = 0;

    void Init(int32_t length) override { InitMsgHeader(4, length); }
    bool Init(NativeCursor& p) override {
        // The header has to be read first, because that moves the cursor to the body and checks
        // the length. If it is refused, dwTime keeps its 0.
        if (!MsgBase::Init(p)) return false;
        dwTime = IO::GetUInt(p);
        // A getter returns a value, not a status, so a body that is too short shows up in the
        // cursor's ok flag and has to be passed on from here.
        return p.ok;
    }
    bool Write(NativeCursor& p) override {
        if (!MsgBase::Write(p)) return false;
        IO::SetUInt(p, dwTime);
        return p.ok;
    }
};

TEST(MsgHeader, PingIsTwentyOneBytes) {
    StampMsg ping;
    ping.Init(0);
    ping.dwTime = 0x04030201;

    // The binary send: write, take the length from the bytes written, write
    // the header again.
    std::array<uint8_t, 64> buf{};
    NativeCursor p(buf.data(), buf.size());
    ASSERT_TRUE(ping.Write(p));
    // The total is known only once the body is out: 17 header bytes plus 4 for the stamp gives 21.
    // The second cursor starts at the buffer's beginning again, so it overwrites the header and
    // leaves the stamp alone.
    ping.m_sMsgHead.m_nlength = static_cast<int32_t>(p.pos - buf.data());
    NativeCursor head(buf.data(), buf.size());
    ASSERT_TRUE(ping.m_sMsgHead.Write(head));

    // The header fields take 4 + 1 + 4 + 2 + 2 + 4 = 17 bytes with the low byte first. The stamp
    // 0x04030201 therefore appears as 1, 2, 3, 4.
    const std::vector<uint8_t> golden = {
        21,   0,    0,    0,     // length
        0,                       // flag
        0xFF, 0xFF, 0xFF, 0xFF,  // id -1
        4,    0,                 // code
        0,    0,                 // resend index
        0xFF, 0xFF, 0xFF, 0xFF,  // server id -1
        1,    2,    3,    4,     // stamp
    };
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 21), golden);
    EXPECT_EQ(ping.GetMsgLength(), 21);

    StampMsg back;
    // Bounded to the 21 message bytes rather than the 64 of the buffer, so that Remaining() being
    // 0 proves the whole message was consumed.
    NativeCursor r(buf.data(), 21);
    ASSERT_TRUE(back.Init(r));
    const MsgHeader& h = back.m_sMsgHead;
    EXPECT_EQ(h.MsgLength(), 21);
    EXPECT_EQ(h.m_byMsgFlag, 0);
    EXPECT_EQ(h.ID(), -1);
    EXPECT_EQ(h.MsgType(), 4);
    EXPECT_EQ(h.uMsgServerSrc, 0);
    EXPECT_EQ(h.m_nServerID, -1);
    EXPECT_EQ(back.dwTime, 0x04030201u);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(MsgHeader, StampingKeepsLengthAndResendIndex) {
    MsgHeader h;
    EXPECT_EQ(h.m_nlength, 0);
    EXPECT_EQ(h.m_stID, 0);
    h.Init(326, 0);
    EXPECT_EQ(h.m_nlength, 0);
    EXPECT_EQ(h.m_byMsgFlag, 0);
    EXPECT_EQ(h.m_stID, -1);
    EXPECT_EQ(h.m_nServerID, -1);
    EXPECT_EQ(h.m_stMsgType, 326);

    // Values unlike the defaults separate what restamping overwrites from what it keeps: flag 9
    // returns to 0, while length 40 and index 150 survive.
    h.m_nlength = 40;
    h.uMsgServerSrc = 150;
    h.m_byMsgFlag = 9;
    h.Init(326, 0);
    EXPECT_EQ(h.m_nlength, 40) << "length 0 keeps the earlier length";
    EXPECT_EQ(h.uMsgServerSrc, 150);
    EXPECT_EQ(h.m_byMsgFlag, 0);
    h.Init(327, 55);
    EXPECT_EQ(h.m_nlength, 55);
    EXPECT_EQ(h.m_stMsgType, 327);

    SMsgHeader s;
    s.m_nlength = 40;
    s.Init(326, 0);
    EXPECT_EQ(s.MsgLength(), 0) << "the plain form always takes the length";
    EXPECT_EQ(s.ID(), -1);
    EXPECT_EQ(s.m_nServerID, -1);
}

TEST(MsgHeader, ReceivedAcknowledgementIndexIsSigned) {
    MsgHeader h;
    h.Init(1003, 17);
    h.uMsgServerSrc = -150;
    std::array<uint8_t, 17> buf{};
    NativeCursor w(buf.data(), buf.size());
    ASSERT_TRUE(h.Write(w));
    // The resend index sits after length, flag, id and code, at offset 4 + 1 + 4 + 2 = 11. As a
    // 16-bit two's complement number -150 is 0xFF6A, written low byte first.
    EXPECT_EQ(buf[11], 0x6A);
    EXPECT_EQ(buf[12], 0xFF);
    MsgHeader r;
    NativeCursor p(buf.data(), buf.size());
    ASSERT_TRUE(r.Init(p));
    EXPECT_EQ(r.uMsgServerSrc, -150);
}

// The bytes of a header whose length field says `length`, followed by
// `extra` body bytes.
std::vector<uint8_t> Received(int32_t length, std::size_t extra) {
    std::vector<uint8_t> buf(MsgHeader::Size + extra, 0);
    MsgHeader h;
    h.Init(1003, length);
    // Assigned directly because Init takes a length of 0 as "keep the current one". The field then
    // holds the case's value exactly, including 0 and negative lengths.
    h.m_nlength = length;
    NativeCursor w(buf.data(), buf.size());
    h.Write(w);
    return buf;
}

TEST(MsgHeader, ReceivedLengthIsChecked) {
    struct Case {
        int32_t length;
        std::size_t extra;
        bool ok;
    };
    // The buffer has 17 + extra bytes. 21 in 27 passes since later bytes may belong to the next
    // message, 16 is shorter than a header, and 22 exceeds the 21 present. 65536 is refused
    // although 65552 bytes are there, so an upper limit applies as well; 65535 in exactly 65535 is
    // the largest accepted.
    const Case cases[] = {
        {17, 0, true},  {21, 4, true},  {21, 10, true},        {16, 4, false},       {0, 4, false},
        {-5, 4, false}, {22, 4, false}, {65536, 65535, false}, {65535, 65518, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buf = Received(c.length, c.extra);
        NativeCursor p(buf.data(), buf.size());
        MsgHeader h;
        EXPECT_EQ(h.Init(p), c.ok) << c.length << " in " << buf.size();
        EXPECT_EQ(p.ok, c.ok);
        EXPECT_EQ(h.m_nlength, c.length) << "the fields read are kept for the log line";
        EXPECT_EQ(h.m_stMsgType, 1003);
    }

    std::vector<uint8_t> shortHeader = Received(17, 0);
    // Ten bytes hold the length, flag and id but just one of the two code bytes, so the header
    // itself is cut short.
    NativeCursor p(shortHeader.data(), 10);
    MsgHeader h;
    EXPECT_FALSE(h.Init(p));
}

TEST(MsgHeader, BodyReadsStopAtTheMessageEnd) {
    // A 19-byte message followed by bytes of the next one: a layout that
    // wants more than the message holds fails instead of reading on.
    std::vector<uint8_t> buf = Received(19, 10);
    // The message has 2 body bytes but the buffer has 27 in all, so a four-byte read would fit the
    // memory. The cursor must be narrowed to the message's own end for this to fail.
    StampMsg m;
    NativeCursor p(buf.data(), buf.size());
    EXPECT_FALSE(m.Init(p));
    EXPECT_EQ(m.dwTime, 0u);
}

TEST(MsgHeader, HeaderThatDoesNotFitIsNotWritten) {
    std::array<uint8_t, 17> buf{};
    buf.fill(0xCC);
    MsgHeader h;
    h.Init(4, 21);
    // One byte less than the header needs. The 0xCC fill would reveal a partial write, so the room
    // has to be checked before the first field goes out.
    NativeCursor p(buf.data(), 16);
    EXPECT_FALSE(h.Write(p));
    for (uint8_t b : buf) EXPECT_EQ(b, 0xCC);
}

TEST(MsgBase, UnhandledMessageLogsAndSucceeds) {
    test::CapturedLog log;
    MsgBase m;
    EXPECT_TRUE(m.ProcessMsg());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"有消息没有处理"});
    // Init(length) on the base has no code to stamp and leaves the header as it was; InitMsgHeader
    // is the call that sets code and length.
    m.Init(50);
    EXPECT_EQ(m.GetMsgLength(), 0) << "the base stamps nothing";
    m.InitMsgHeader(12, 30);
    EXPECT_EQ(m.GetMsgLength(), 30);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 12);
}

}  // namespace
}  // namespace tolvane
