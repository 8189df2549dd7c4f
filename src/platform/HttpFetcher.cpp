/*
 * Runs HTTP, HTTPS and file downloads on libcurl's multi interface, on the thread that calls it.
 * Get sets up a handle and puts the request on the running list; data moves only in Poll, where
 * curl hands body chunks to WriteBody and completed transfers go to Finish. The running list
 * shares ownership with the caller, which keeps valid the raw request pointers that curl holds.
 */
#include "platform/HttpFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace tolvane::platform {

namespace {

// Several fetchers may be made, but curl's global setup runs once, before the first multi handle
// exists.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

float HttpRequest::progress() const {
    // A failed request reports 0 however much arrived; a running one with 50 of 200 bytes reports
    // 0.25.
    if (m_done) return m_error.empty() ? 1.0f : 0.0f;
    if (m_expected == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(m_received) / static_cast<double>(m_expected));
}

HttpFetcher::HttpFetcher() {
    GlobalInit();
    m_multi = curl_multi_init();
}

HttpFetcher::~HttpFetcher() {
    // Finish erases from m_running, so the loop walks a copy, which also keeps each request alive
    // through its turn.
    const auto running = m_running;
    for (const auto& request : running) Finish(*request, "cancelled");
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

size_t HttpFetcher::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequest*>(user);
    const size_t n = size * count;
    // An absent or zero length leaves m_expected at 0, which stands for unknown, and the question
    // is put again with the next chunk.
    if (request->m_expected == 0 && request->m_easy) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(request->m_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                CURLE_OK &&
            length > 0)
            request->m_expected = static_cast<uint64_t>(length);
    }
    // A body above the limit is refused while it arrives: returning less than
    // n ends the transfer with a write error.
    if (request->m_received + n > request->m_limit || request->m_expected > request->m_limit) return 0;
    request->m_body.insert(request->m_body.end(), data, data + n);
    request->m_received += n;
    return n;
}

std::shared_ptr<HttpRequest> HttpFetcher::Get(const std::string& url, uint64_t maxBodyBytes) {
    auto request = std::make_shared<HttpRequest>();
    request->m_url = url;
    request->m_limit = maxBodyBytes;
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://");
    CURL* easy = known && m_multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->m_done = true;
        request->m_error = known ? "cannot start download" : "unsupported address";
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the line above: a redirect cannot lead to a file address, so a server cannot
    // steer the download to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpFetcher::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        request->m_done = true;
        request->m_error = "cannot start download";
        return request;
    }
    request->m_easy = easy;
    m_running.push_back(request);
    return request;
}

void HttpFetcher::Finish(HttpRequest& request, std::string error) {
    if (request.m_easy) {
        CURL* easy = static_cast<CURL*>(request.m_easy);
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), easy);
        curl_easy_cleanup(easy);
        request.m_easy = nullptr;
    }
    request.m_done = true;
    request.m_error = std::move(error);
    if (!request.m_error.empty()) request.m_body.clear();
    // This comes last because dropping the list's reference can destroy the request.
    std::erase_if(m_running, [&request](const auto& r) { return r.get() == &request; });
}

void HttpFetcher::Cancel(const std::shared_ptr<HttpRequest>& request) {
    if (request && !request->m_done) Finish(*request, "cancelled");
}

void HttpFetcher::Poll(int waitMs) {
    if (!m_multi || m_running.empty()) return;
    CURLM* multi = static_cast<CURLM*>(m_multi);
    int still = 0;
    curl_multi_perform(multi, &still);
    // The first pass starts new transfers; the second picks up what the wait brought, so it can
    // finish in this same call.
    if (waitMs > 0 && still > 0) {
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi, &still);
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (!request) continue;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->m_status = status;
        std::string error;
        // The result is read before Finish, since removing the handle invalidates msg.
        if (msg->data.result != CURLE_OK) {
            error = curl_easy_strerror(msg->data.result);
            // WriteBody's refusal arrives here as a write error: with a limit of 10, 8 bytes held
            // and 4 more coming, 12 exceeds 10 and it returns 0.
            if (msg->data.result == CURLE_WRITE_ERROR) error = "body larger than allowed";
        } else if (status >= 400) {
            error = "HTTP/1.1 " + std::to_string(status);
        } else if (request->m_expected > 0 && request->m_received != request->m_expected) {
            error = "body cut short";
        }
        Finish(*request, std::move(error));
    }
}

}  // namespace tolvane::platform
