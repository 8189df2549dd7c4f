/*
 * Drives HttpFetcher against a loopback server, a local file and an address it refuses. Get hands
 * back a shared request, repeated Poll calls move it on, and the tests read its result once isDone
 * is true. A failure shows up as text in error() rather than as an exception, so the checks
 * compare that text. The second test holds a download open to show that it stays pending until
 * Cancel ends it.
 */
#include "platform/HttpFetcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "testsupport/LoopbackHttpServer.h"

namespace tolvane::platform {
namespace {

// Polls until the request is done, for at most 10 s of real time.
bool PollUntilDone(HttpFetcher& fetcher, const HttpRequest& request) {
    // The steady clock does not jump when the system time is changed, so the limit stays 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) fetcher.Poll(20);
    // Asks the request again instead of looking at the clock, so one that finished in the last
    // poll before the deadline still counts as done.
    return request.isDone();
}

TEST(HttpFetcher, DownloadsOverHttpAndFileAndReportsEachFault) {
    test::LoopbackHttpServer server;
    server.Put("ok.bin", std::string(1000, 'x'));
    server.Put("cut.bin", std::string(1000, 'y'));
    server.Truncate("cut.bin", 100);
    HttpFetcher fetcher;

    // Four requests are started before the first poll, so they are pending together, and polling
    // for one may finish others. The loop below then finds those done at once.
    const auto ok = fetcher.Get(server.BaseUrl() + "ok.bin");
    const auto missing = fetcher.Get(server.BaseUrl() + "missing.bin");
    const auto cut = fetcher.Get(server.BaseUrl() + "cut.bin");
    // The body has 1000 bytes and the limit is 999, so it is refused for a single byte too many.
    const auto big = fetcher.Get(server.BaseUrl() + "ok.bin", 999);
    for (const auto* r : {ok.get(), missing.get(), cut.get(), big.get()}) ASSERT_TRUE(PollUntilDone(fetcher, *r));

    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->bytes().size(), 1000u);
    EXPECT_FLOAT_EQ(ok->progress(), 1.0f);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_NE(missing->error(), "");
    EXPECT_NE(cut->error(), "") << "a body cut short is an error";
    EXPECT_TRUE(cut->bytes().empty());
    EXPECT_EQ(big->error(), "body larger than allowed");
    // Requests that failed must leave the running count just as the successful one does.
    EXPECT_EQ(fetcher.Running(), 0u);

    // The process id keeps test runs that go on at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("tolvane_http_" + std::to_string(::getpid()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is fetched.
    std::ofstream(path, std::ios::binary) << "local";
    const auto local = fetcher.Get("file://" + path.string());
    ASSERT_TRUE(PollUntilDone(fetcher, *local));
    EXPECT_EQ(std::string(local->bytes().begin(), local->bytes().end()), "local");
    std::filesystem::remove(path);

    const auto other = fetcher.Get("ftp://host/x");
    // No Poll comes between Get and this check: an unsupported scheme must finish the request
    // inside Get.
    EXPECT_TRUE(other->isDone());
    EXPECT_EQ(other->error(), "unsupported address");
}

TEST(HttpFetcher, AStalledDownloadReceivesNothingUntilCancelled) {
    test::LoopbackHttpServer server;
    server.Put("slow.bin", std::string(10, 'z'));
    server.Stall("slow.bin");
    HttpFetcher fetcher;
    const auto slow = fetcher.Get(server.BaseUrl() + "slow.bin");
    // Until the server holds the request, then a few more polls.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Hits("slow.bin") == 0 && std::chrono::steady_clock::now() < deadline) fetcher.Poll(20);
    for (int i = 0; i < 5; ++i) fetcher.Poll(10);
    EXPECT_FALSE(slow->isDone());
    EXPECT_EQ(slow->bytesReceived(), 0u);
    fetcher.Cancel(slow);
    // Cancel itself must finish the request, as no Poll follows it.
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->error(), "cancelled");
    // One hit means that neither the stall nor the cancel made the fetcher ask again.
    EXPECT_EQ(server.Hits("slow.bin"), 1);
}

}  // namespace
}  // namespace tolvane::platform
