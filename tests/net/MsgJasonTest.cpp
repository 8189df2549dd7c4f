/*
 * Exercises messages whose body is JSON text behind the 17-byte header. On the way out, WriteMsg
 * turns the fields into m_szJason and sets the length, and Write copies header and text to a
 * cursor. On the way in, a plain MsgJason takes the text, JSON::parse builds the concrete class
 * from it, and InitJson fills the typed fields. The remaining tests cover the edges of that path:
 * trailing NULs, a missing body, a length larger than the data and text too long to send. One of
 * them writes into the send buffer shared by the process.
 */
#include "net/MsgJason.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/NetworkBuffer.h"
#include "platform/JsonReader.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TestRecords.h"

namespace tolvane {
namespace {

using test::ReqHeroLock;

// `length` is the whole message, header included, and must be at least 17: the subtraction is
// unsigned and would wrap.
std::string Body(const std::vector<uint8_t>& buf, std::size_t length) {
    return std::string(reinterpret_cast<const char*>(buf.data()) + MsgHeader::Size, length - MsgHeader::Size);
}

TEST(MsgJason, LengthIsHeaderPlusUtf8Bytes) {
    MsgJason m;
    m.m_szJason = R"({"1OD":"5"})";
    m.Length();
    // The text has 11 characters, so 17 + 11 = 28.
    EXPECT_EQ(m.GetMsgLength(), 28);

    m.m_szJason = "中文字";
    m.Length();
    EXPECT_EQ(m.GetMsgLength(), 17 + 9) << "three Chinese characters are nine bytes";
}

TEST(MsgJason, WriteMsgSerialisesTheWireProperties) {
    ReqHeroLock m;
    m.Init(0);
    // Spelled as a subtraction because 9223372036854775808 does not fit a long long before the
    // minus sign is applied. The smallest 64-bit value gives a 30-byte text, hence 47 bytes in
    // all.
    m.lHeroOnlyID = -9223372036854775807LL - 1;
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, R"({"1HD":"-9223372036854775808"})");
    EXPECT_EQ(m.GetMsgLength(), 17 + 30);

    std::vector<uint8_t> buf(64, 0xCC);
    NativeCursor p(buf.data(), buf.size());
    ASSERT_TRUE(m.Write(p));
    EXPECT_EQ(p.pos - buf.data(), 47);
    EXPECT_EQ(Body(buf, 47), m.m_szJason);
    EXPECT_EQ(buf[47], 0xCC) << "no terminator";

    // Read back as the receiving side does: a carrier, then the class.
    MsgJason carrier;
    NativeCursor r(buf.data(), 47);
    ASSERT_TRUE(carrier.Init(r));
    EXPECT_EQ(carrier.m_sMsgHead.m_stMsgType, 326);
    EXPECT_EQ(carrier.m_szJason, m.m_szJason);
    auto back = JSON::parse<ReqHeroLock>(carrier.m_szJason);
    ASSERT_TRUE(back);
    // The parsed object holds the wire values as text until this call converts them, so the
    // numeric field can be compared only afterwards.
    back->InitJson();
    EXPECT_EQ(back->lHeroOnlyID, m.lHeroOnlyID);
}

TEST(MsgJason, BaseMessageIsAnEmptyObject) {
    MsgJason m;
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, "{}");
    EXPECT_EQ(m.GetMsgLength(), 19);
    EXPECT_TRUE(m.ProcessMsg());
}

TEST(MsgJason, ReceivedBody) {
    struct Case {
        std::string body;
        std::string text;
    };
    // The explicit size 4 keeps both NULs in the second body, which a constructor taking a plain C
    // string would cut off. Its message is 21 bytes long, yet the text read is the 2 bytes of {}.
    const Case cases[] = {
        {R"({"1OD":"5"})", R"({"1OD":"5"})"},
        {std::string("{}\0\0", 4), "{}"},  // trailing NULs dropped
        {"中文字", "中文字"},
    };
    for (const Case& c : cases) {
        MsgHeader h;
        h.Init(1003, static_cast<int32_t>(MsgHeader::Size + c.body.size()));
        std::vector<uint8_t> buf(h.m_nlength + 5, 'x');  // the next message follows
        NativeCursor w(buf.data(), buf.size());
        h.Write(w);
        // The body goes in after the header. The five 'x' bytes behind it would turn up in the
        // text if the read went past the message's length.
        std::copy(c.body.begin(), c.body.end(), buf.begin() + MsgHeader::Size);

        MsgJason m;
        NativeCursor r(buf.data(), buf.size());
        ASSERT_TRUE(m.Init(r));
        EXPECT_EQ(m.m_szJason, c.text);
        // Kept past the text's end, so that the JSON parser reads it in place.
        EXPECT_GE(m.m_szJason.capacity() - m.m_szJason.size(), platform::JsonReader::kPadding);
    }

    // A header-only message has no text and leaves the old one.
    MsgHeader h;
    h.Init(1003, 17);
    std::vector<uint8_t> buf(17);
    NativeCursor w(buf.data(), buf.size());
    h.Write(w);
    // Reading a message without a body does not clear m_szJason. An object used for a second read
    // can therefore still show the text of the first.
    MsgJason m;
    m.m_szJason = "kept";
    NativeCursor r(buf.data(), buf.size());
    ASSERT_TRUE(m.Init(r));
    EXPECT_EQ(m.m_szJason, "kept");
}

TEST(MsgJason, LengthBeyondTheReceivedBytesIsRefused) {
    MsgHeader h;
    // The header claims 40 bytes where 30 exist. The read is refused before any text is stored.
    h.Init(1003, 40);
    std::vector<uint8_t> buf(30, ' ');
    NativeCursor w(buf.data(), buf.size());
    h.Write(w);
    MsgJason m;
    NativeCursor r(buf.data(), buf.size());
    EXPECT_FALSE(m.Init(r));
    EXPECT_TRUE(m.m_szJason.empty());
}

TEST(MsgJason, MessageLongerThanTheSendBufferIsRefused) {
    uint8_t* const send = NetworkBuffer::SendBuffer();
    const auto bufferCursor = [&] { return NativeCursor(send, NetworkBuffer::BufferLength); };

    MsgJason fits;
    fits.Init(0);
    // The largest text that still goes out. Remaining() can be 0 afterwards only if g_nMsgMax
    // equals BufferLength, so this message ends on the buffer's last byte.
    fits.m_szJason.assign(NetworkBuffer::g_nMsgMax - MsgHeader::Size, 'a');
    fits.Length();
    NativeCursor p = bufferCursor();
    ASSERT_TRUE(fits.Write(p));
    EXPECT_EQ(p.Remaining(), 0u);

    test::CapturedLog log;
    // The previous write left a full message in this shared buffer. Refilling it makes a single
    // stray header byte visible.
    std::fill(send, send + NetworkBuffer::BufferLength, 0xCC);
    MsgJason tooLong;
    tooLong.InitMsgHeader(326, 0);
    // One byte over the limit. The size check has to precede the header write, otherwise q.pos
    // would have moved and send[0] would have changed.
    tooLong.m_szJason.assign(NetworkBuffer::g_nMsgMax - MsgHeader::Size + 1, 'a');
    tooLong.Length();
    NativeCursor q = bufferCursor();
    EXPECT_FALSE(tooLong.Write(q));
    EXPECT_FALSE(q.ok);
    EXPECT_EQ(q.pos, send);
    EXPECT_EQ(send[0], 0xCC) << "not even the header is written";
    ASSERT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Type = 326"));

    // Room at the cursor counts too, not only the buffer's size.
    std::vector<uint8_t> small(20);
    MsgJason m;
    m.m_szJason = R"({"1OD":"5"})";
    m.Length();
    NativeCursor s(small.data(), small.size());
    EXPECT_FALSE(m.Write(s));
}

}  // namespace
}  // namespace tolvane
