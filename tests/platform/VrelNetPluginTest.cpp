#include "platform/VrelNetPlugin.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::platform {
namespace {

using test::LoopbackGameServer;
using test::MakeTextFrame;
using test::PollUntil;

class VrelNetPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        VrelNetPlugin::SocketInit();
    }
    void TearDown() override { test::ResetProcessState(); }

    void Connect(uint16_t port, int32_t channel = 0) {
        ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", port, "127.0.0.1", port, channel), 0);
        ASSERT_TRUE(PollUntil([&] { return VrelNetPlugin::IsConnected(channel) != 0; }));
        ASSERT_TRUE(server.WaitForConnections(1));
    }

    // Fetches the next message, waiting for it to arrive.
    std::vector<uint8_t> Next(int32_t channel = 0) {
        std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
        if (!PollUntil([&] { return VrelNetPlugin::RecvMsg(buffer.data(), channel) == 1; })) return {};
        int32_t length;
        std::memcpy(&length, buffer.data(), 4);
        buffer.resize(static_cast<size_t>(length));
        return buffer;
    }

    LoopbackGameServer server;
};

TEST_F(VrelNetPluginTest, MessagesArriveWholeAndInOrderOnePerCall) {
    Connect(server.Port());
    const auto a = MakeTextFrame(1003, R"({"1TM":"5"})");
    const auto b = MakeTextFrame(1004, "");
    const auto c = MakeTextFrame(1005, std::string(40000, 'x'));
    // Two messages and the start of a third in one write, the rest later.
    std::vector<uint8_t> first = a;
    first.insert(first.end(), b.begin(), b.end());
    first.insert(first.end(), c.begin(), c.begin() + 10);
    server.Send(first);
    server.Send(std::vector<uint8_t>(c.begin() + 10, c.end()));

    EXPECT_EQ(Next(), a);
    EXPECT_EQ(Next(), b);
    EXPECT_EQ(Next(), c);
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    EXPECT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 0);
    EXPECT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 1), 0);  // the other channel has nothing
}

// Many large messages in one burst: more than the receive side takes in at once.
void ExpectBurstArrives(LoopbackGameServer& server) {
    std::vector<std::vector<uint8_t>> sent;
    std::vector<uint8_t> all;
    for (int i = 0; i < 10; ++i) {
        sent.push_back(MakeTextFrame(static_cast<int16_t>(1100 + i), std::string(60000, static_cast<char>('a' + i))));
        all.insert(all.end(), sent.back().begin(), sent.back().end());
    }
    server.Send(all);
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    for (const auto& expected : sent) {
        ASSERT_TRUE(PollUntil([&] { return VrelNetPlugin::RecvMsg(buffer.data(), 0) == 1; }));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    }
}

TEST_F(VrelNetPluginTest, ABurstOfLargeMessagesArrivesWhole) {
    Connect(server.Port());
    ExpectBurstArrives(server);
}

TEST_F(VrelNetPluginTest, ALengthNoMessageCanHaveClosesTheChannel) {
    for (const int32_t length : {16, 0, -1, 65536}) {
        SCOPED_TRACE(length);
        LoopbackGameServer bad;
        ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", bad.Port(), "", 0, 0), 0);
        ASSERT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
        auto good = MakeTextFrame(1003, "{}");
        std::vector<uint8_t> broken(17, 0);
        std::memcpy(broken.data(), &length, 4);
        good.insert(good.end(), broken.begin(), broken.end());
        bad.Send(good);
        test::CapturedLog log;
        EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsClosed(0) != 0; }));
        EXPECT_EQ(VrelNetPlugin::IsConnected(0), 0);
        EXPECT_EQ(Next(), MakeTextFrame(1003, "{}"));  // what came before is still delivered
        // The bad message is named by its length and code, once.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"VrelNetPlugin: channel 0 closed: a received message has the "
                                                        "impossible length " +
                                                        std::to_string(length) + " (code 0)"});
    }
}

// A peer that stops inside a message, with the connection open, is given up
// once no byte has come for the receive bound; one that keeps sending is
// not.
TEST_F(VrelNetPluginTest, AMessageThatStopsHalfWayClosesTheChannelAfterTheReceiveBound) {
    NetPluginSettings settings = VrelNetPlugin::GetSettings();
    settings.receiveTimeoutMs = 300;
    VrelNetPlugin::SetSettings(settings);
    Connect(server.Port());
    const auto whole = MakeTextFrame(1002, std::string(2000, 'x'));
    test::CapturedLog log;
    // Trickled in pieces closer than the bound: it arrives.
    for (size_t at = 0; at < whole.size(); at += 500) {
        server.Send(
            std::vector<uint8_t>(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                 whole.begin() + static_cast<std::ptrdiff_t>(std::min(at + 500, whole.size()))));
        ::usleep(100 * 1000);
    }
    EXPECT_EQ(Next(), whole);
    EXPECT_EQ(VrelNetPlugin::IsConnected(0), 1);
    // Half a message and then nothing.
    server.Send(std::vector<uint8_t>(whole.begin(), whole.begin() + 1000));
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsClosed(0) != 0; }, std::chrono::seconds(5)));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"VrelNetPlugin: channel 0 closed: a received message stopped "
                                                    "after 1000 bytes of 2017 (code 1002) for 300 ms"});
}

// A frame that asks for messages without pausing reads what has arrived
// itself while the receive thread reads too: many small messages, more than
// a channel queues, in writes that split them anywhere, all arrive whole and
// in order, and the frame never waits for room.
TEST_F(VrelNetPluginTest, AFrameThatNeverPausesGetsEveryMessageWholeAndInOrder) {
    Connect(server.Port());
    constexpr int kCount = 10000;
    std::vector<uint8_t> all;
    for (int i = 0; i < kCount; ++i) {
        const auto frame = MakeTextFrame(static_cast<int16_t>(1000 + i % 7), std::to_string(i));
        all.insert(all.end(), frame.begin(), frame.end());
    }
    for (size_t at = 0; at < all.size(); at += 7919)
        server.Send(std::vector<uint8_t>(all.begin() + static_cast<std::ptrdiff_t>(at),
                                         all.begin() + static_cast<std::ptrdiff_t>(std::min(at + 7919, all.size()))));
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int got = 0;
    while (got < kCount && std::chrono::steady_clock::now() < deadline) {
        if (VrelNetPlugin::RecvMsg(buffer.data(), 0) != 1) continue;
        const auto expected = MakeTextFrame(static_cast<int16_t>(1000 + got % 7), std::to_string(got));
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << "message " << got;
        ++got;
    }
    EXPECT_EQ(got, kCount);
    EXPECT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 0);
    EXPECT_EQ(VrelNetPlugin::IsConnected(0), 1);
}

// The bytes a frame reads count as arrived: a message trickled closer than
// the receive bound arrives, one that stops half-way is still given up.
TEST_F(VrelNetPluginTest, TheReceiveBoundHoldsWhileTheFrameReads) {
    NetPluginSettings settings = VrelNetPlugin::GetSettings();
    settings.receiveTimeoutMs = 300;
    VrelNetPlugin::SetSettings(settings);
    Connect(server.Port());
    const auto whole = MakeTextFrame(1002, std::string(2000, 'x'));
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    // Asks as a frame does, every millisecond, for `ms`; true when a message came.
    const auto frames = [&](int ms) {
        return PollUntil([&] { return VrelNetPlugin::RecvMsg(buffer.data(), 0) == 1; }, std::chrono::milliseconds(ms));
    };
    test::CapturedLog log;
    for (size_t at = 0; at + 500 < whole.size(); at += 500) {
        server.Send(std::vector<uint8_t>(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                         whole.begin() + static_cast<std::ptrdiff_t>(at + 500)));
        EXPECT_FALSE(frames(200));
    }
    server.Send(std::vector<uint8_t>(whole.begin() + 2000, whole.end()));
    ASSERT_TRUE(frames(2000));
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), buffer.begin()));
    EXPECT_EQ(VrelNetPlugin::IsConnected(0), 1);
    server.Send(std::vector<uint8_t>(whole.begin(), whole.begin() + 1000));
    EXPECT_TRUE(PollUntil(
        [&] {
            VrelNetPlugin::RecvMsg(buffer.data(), 0);
            return VrelNetPlugin::IsClosed(0) != 0;
        },
        std::chrono::seconds(5)));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"VrelNetPlugin: channel 0 closed: a received message stopped "
                                                    "after 1000 bytes of 2017 (code 1002) for 300 ms"});
}

// A frame loop with nothing to do waits for its next frame in WaitForMsg:
// the wait ends as soon as a message has come (at once for one that waits
// already), lasts its whole time when nothing comes, and ends at once when
// the channel has no connection, after what came before the end is fetched.
TEST_F(VrelNetPluginTest, AWaitForAMessageEndsWhenOneHasComeOrTheTimeIsUp) {
    using Clock = std::chrono::steady_clock;
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 10000), 0);  // never connected
    Connect(server.Port());

    const auto late = MakeTextFrame(1003, std::string(30000, 'l'));
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Send(late);
    });
    auto started = Clock::now();
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 10000), 1);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    sender.join();
    ASSERT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 1);
    EXPECT_TRUE(std::equal(late.begin(), late.end(), buffer.begin()));

    started = Clock::now();
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 150), 0);
    EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(140));  // to the millisecond

    const auto last = MakeTextFrame(1004, "{}");
    server.Send(last);
    server.DropConnection();
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 10000), 1);
    ASSERT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 1);
    EXPECT_TRUE(std::equal(last.begin(), last.end(), buffer.begin()));
    started = Clock::now();
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 10000), 0);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(VrelNetPlugin::IsClosed(0), 1);
}

// A frame that comes back after a pause (a long load) waits for messages
// while the receive thread still reads the socket: whichever of the two takes
// what arrives, the wait ends with it, and every message is fetched whole and
// in order.
TEST_F(VrelNetPluginTest, AFrameBackFromAPauseGetsEveryMessageItWaitsFor) {
    Connect(server.Port());
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    for (int pause = 0; pause < 3; ++pause) {
        SCOPED_TRACE(pause);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // nobody asks meanwhile
        std::vector<std::vector<uint8_t>> sent;
        for (int i = 0; i < 20; ++i)
            sent.push_back(MakeTextFrame(static_cast<int16_t>(1003 + i % 5), std::to_string(pause * 100 + i)));
        std::thread sender([&] {
            for (const auto& message : sent) {
                server.Send(message);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::vector<std::vector<uint8_t>> got;
        while (got.size() < sent.size() && VrelNetPlugin::WaitForMsg(0, 10000) == 1) {
            if (VrelNetPlugin::RecvMsg(buffer.data(), 0) != 1) {
                ADD_FAILURE() << "a wait ended without a message to fetch";
                break;
            }
            const auto& expected = sent[got.size()];
            got.emplace_back(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(expected.size()));
        }
        sender.join();
        EXPECT_EQ(got, sent);
    }
    EXPECT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 0);
    EXPECT_EQ(VrelNetPlugin::IsConnected(0), 1);
}

TEST_F(VrelNetPluginTest, SmallestAndLargestMessagesPass) {
    Connect(server.Port());
    const auto smallest = MakeTextFrame(1003, "");
    const auto largest = MakeTextFrame(1003, std::string(65535 - 17, 'y'));
    server.Send(smallest);
    server.Send(largest);
    EXPECT_EQ(Next(), smallest);
    EXPECT_EQ(Next(), largest);
    EXPECT_NE(VrelNetPlugin::IsConnected(0), 0);
}

TEST_F(VrelNetPluginTest, FallsBackToTheBackUpAddress) {
    const uint16_t closed = LoopbackGameServer::ClosedPort();
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", closed, "127.0.0.1", server.Port(), 1), 0);
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(1) != 0; }));
    EXPECT_TRUE(server.WaitForConnections(1));
}

TEST_F(VrelNetPluginTest, NeitherAddressReachableEndsClosed) {
    const uint16_t closed = LoopbackGameServer::ClosedPort();
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", closed, "", 0, 0), 0);
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsClosed(0) != 0; }));
    EXPECT_EQ(VrelNetPlugin::IsConnected(0), 0);
}

TEST_F(VrelNetPluginTest, SendsWholeMessagesAndRefusesMalformedOnes) {
    std::vector<uint8_t> frame = MakeTextFrame(5, R"({"1ID":"7"})");
    EXPECT_EQ(VrelNetPlugin::SendMsg(frame.data(), static_cast<int32_t>(frame.size()), 0), -1);  // not connected
    Connect(server.Port());
    EXPECT_EQ(VrelNetPlugin::SendMsg(frame.data(), static_cast<int32_t>(frame.size()), 0),
              static_cast<int32_t>(frame.size()));
    EXPECT_EQ(VrelNetPlugin::SendMsg(frame.data(), 16, 0), -1);
    EXPECT_EQ(VrelNetPlugin::SendMsg(nullptr, 17, 0), -1);
    EXPECT_EQ(VrelNetPlugin::SendMsg(frame.data(), static_cast<int32_t>(frame.size()), 2), -1);
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.Frames()[0].bytes, frame);
}

TEST_F(VrelNetPluginTest, ALostConnectionReportsClosedAndACloseForgetsMessages) {
    Connect(server.Port());
    EXPECT_EQ(VrelNetPlugin::IsClosed(0), 0);
    server.Send(MakeTextFrame(1003, "{}"));
    server.DropConnection();
    EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsClosed(0) != 0; }));
    EXPECT_EQ(Next(), MakeTextFrame(1003, "{}"));

    Connect(server.Port());
    server.Send(MakeTextFrame(1004, "{}"));
    ASSERT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
    // Give the message time to arrive, then close before fetching it.
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    VrelNetPlugin::Close(0);
    EXPECT_NE(VrelNetPlugin::IsClosed(0), 0);
    EXPECT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 0);
    EXPECT_TRUE(server.WaitForDisconnect());
}

TEST_F(VrelNetPluginTest, CompressesAndUncompressesBlocks) {
    const std::string text(5000, 'a');
    std::vector<uint8_t> packed(6000);
    uint64_t packedLength = packed.size();
    ASSERT_EQ(VrelNetPlugin::Compress(packed.data(), &packedLength, reinterpret_cast<const uint8_t*>(text.data()),
                                      text.size()),
              0);
    std::vector<uint8_t> out(6000);
    uint64_t outLength = out.size();
    ASSERT_EQ(VrelNetPlugin::UnCompress(out.data(), &outLength, packed.data(), packedLength), 0);
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(outLength)), text);
    uint64_t tooSmall = 10;
    EXPECT_NE(VrelNetPlugin::UnCompress(out.data(), &tooSmall, packed.data(), packedLength), 0);
}

class VrelNetPluginTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        VrelNetPlugin::SocketInit();
        // One file per process: test processes run side by side.
        caFile = ::testing::TempDir() + "/tolvane_loopback_ca_" + std::to_string(::getpid()) + ".pem";
        std::ofstream(caFile) << identity.certificatePem;
    }
    void TearDown() override {
        test::ResetProcessState();
        std::remove(caFile.c_str());
    }
    void Use(bool trust) {
        NetPluginSettings settings;
        settings.useTls = true;
        settings.caFile = trust ? caFile : "";
        VrelNetPlugin::SetSettings(settings);
    }

    test::TestTlsIdentity identity = test::TestTlsIdentity::SelfSigned();
    LoopbackGameServer server{identity};
    std::string caFile;
};

TEST_F(VrelNetPluginTlsTest, ATrustedServerIsReachedOverTls) {
    Use(true);
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
    const auto request = MakeTextFrame(5, R"({"1ID":"1"})");
    ASSERT_EQ(VrelNetPlugin::SendMsg(request.data(), static_cast<int32_t>(request.size()), 0),
              static_cast<int32_t>(request.size()));
    ASSERT_TRUE(server.WaitForFrames(1));
    EXPECT_EQ(server.Frames()[0].bytes, request);
    const auto a = MakeTextFrame(1003, std::string(30000, 'a'));
    const auto b = MakeTextFrame(1004, "{}");
    server.Send(a);
    server.Send(b);
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    for (const auto& expected : {a, b}) {
        ASSERT_TRUE(PollUntil([&] { return VrelNetPlugin::RecvMsg(buffer.data(), 0) == 1; }));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    }
}

// Over TLS the receive thread alone reads; a waiting frame still gets the
// message as soon as it has been queued.
TEST_F(VrelNetPluginTlsTest, AWaitForAMessageEndsWhenOneHasCome) {
    Use(true);
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
    ASSERT_TRUE(server.WaitForConnections(1));
    const auto late = MakeTextFrame(1003, std::string(30000, 't'));
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Send(late);
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 10000), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    sender.join();
    std::vector<uint8_t> buffer(VrelNetPlugin::kMaxMessage);
    ASSERT_EQ(VrelNetPlugin::RecvMsg(buffer.data(), 0), 1);
    EXPECT_TRUE(std::equal(late.begin(), late.end(), buffer.begin()));
    EXPECT_EQ(VrelNetPlugin::WaitForMsg(0, 100), 0);
}

TEST_F(VrelNetPluginTlsTest, ABurstOfLargeMessagesArrivesWhole) {
    Use(true);
    ASSERT_EQ(VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(PollUntil([] { return VrelNetPlugin::IsConnected(0) != 0; }));
    ExpectBurstArrives(server);
}

TEST_F(VrelNetPluginTlsTest, AnUntrustedOrMisnamedServerIsRefused) {
    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust);
        Use(trust);
        // Untrusted: the system store does not know the certificate. Trusted
        // but dialled by a name the certificate does not carry.
        const char* host = trust ? "localhost" : "127.0.0.1";
        ASSERT_EQ(VrelNetPlugin::ConnectEx(host, server.Port(), "", 0, 0), 0);
        EXPECT_TRUE(PollUntil([] { return VrelNetPlugin::IsClosed(0) != 0; }));
        EXPECT_EQ(VrelNetPlugin::IsConnected(0), 0);
    }
}

}  // namespace
}  // namespace tolvane::platform
