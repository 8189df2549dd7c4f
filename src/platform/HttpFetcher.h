#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::platform {

// One download started by HttpFetcher. Filled only inside Poll, on the
// thread that polls.
class HttpRequest {
public:
    const std::string& url() const { return m_url; }
    bool isDone() const { return m_done; }
    // Empty on success; a transfer error, an HTTP status of 400 or more, a
    // body above the limit or a cancellation otherwise.
    const std::string& error() const { return m_error; }
    long responseCode() const { return m_status; }
    const std::vector<uint8_t>& bytes() const { return m_body; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_body); }
    uint64_t bytesReceived() const { return m_received; }
    // 0..1 when the size is announced, else 0 until done.
    float progress() const;

private:
    friend class HttpFetcher;
    std::string m_url;
    bool m_done = false;
    std::string m_error;
    long m_status = 0;
    std::vector<uint8_t> m_body;
    uint64_t m_received = 0;
    uint64_t m_expected = 0;
    uint64_t m_limit = 0;
    void* m_easy = nullptr;
};

// Downloads over http:// and file:// through libcurl's multi interface,
// without threads: the frame polls it once per tick and requests finish
// inside Poll. Bodies above the limit are refused while they arrive.
class HttpFetcher {
public:
    static constexpr uint64_t kDefaultMaxBodyBytes = 256ull * 1024 * 1024;

    HttpFetcher();
    ~HttpFetcher();
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    // Starts a GET; the request is done at once (with an error) when the
    // address has another scheme or curl refuses it.
    std::shared_ptr<HttpRequest> Get(const std::string& url, uint64_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Ends a running request as cancelled.
    void Cancel(const std::shared_ptr<HttpRequest>& request);
    // Advances every transfer without blocking, or waiting at most waitMs for
    // activity; finished requests are marked done.
    void Poll(int waitMs = 0);
    size_t Running() const { return m_running.size(); }

private:
    static size_t WriteBody(char* data, size_t size, size_t count, void* user);
    void Finish(HttpRequest& request, std::string error);

    void* m_multi = nullptr;
    std::vector<std::shared_ptr<HttpRequest>> m_running;
};

}  // namespace tolvane::platform
