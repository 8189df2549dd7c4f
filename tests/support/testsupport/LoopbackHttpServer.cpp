/*
 * Runs an httplib server on its own thread and answers each GET from the shared State, where
 * Handle applies the path's scripted faults before it would send the plain body. The setters
 * change that state under its mutex, so a change applies to requests handled after it. A stalled
 * request waits in its content provider on the condition variable, which ReleaseStalls and the
 * destructor notify. The constructor binds before it starts the thread, so the port is known when
 * it returns.
 */
#include "testsupport/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace tolvane::test {

struct LoopbackHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::filesystem::path root;

    // Guards the maps, the stall set, stopping and releaseGeneration. The port and root are set
    // before the thread starts and only read afterwards.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::atomic<bool> listenEnded = false;
    uint64_t releaseGeneration = 0;
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, int> failNext;
    std::map<std::string, size_t> truncate;
    std::set<std::string> stall;
    std::map<std::string, int> hits;

    // Call with the mutex held, since it reads files. Memory wins over the folder, so Remove can
    // bring a folder file of the same path back into view. Any ".." in the path rules out the
    // folder, even inside a name such as "a..b".
    std::optional<std::vector<uint8_t>> Body(const std::string& path) {
        if (auto it = files.find(path); it != files.end()) return it->second;
        if (root.empty() || path.find("..") != std::string::npos) return std::nullopt;
        std::ifstream in(root / path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        return std::vector<uint8_t>(text.begin(), text.end());
    }

    // The order of the checks decides between faults set on one path: a pending failure, then a
    // missing body, then a stall, then a truncation. A stalled path therefore sends its whole body
    // once released, even when Truncate names it too.
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::string path = req.path;
        if (!path.empty() && path.front() == '/') path.erase(0, 1);
        std::unique_lock lock(mutex);
        ++hits[path];
        if (auto it = failNext.find(path); it != failNext.end() && it->second > 0) {
            // After FailNext(path, 2) two requests get 404; the entry then stays at 0 and is
            // ignored.
            --it->second;
            res.status = 404;
            return;
        }
        const auto body = Body(path);
        if (!body) {
            res.status = 404;
            return;
        }
        if (stall.count(path)) {
            // Read under the same lock as the stall mark, so a release that comes before the
            // provider starts to wait is not missed: a request held at 4 goes on at once when it
            // finds 5.
            const uint64_t generation = releaseGeneration;
            const size_t length = body->size();
            lock.unlock();
            // Announce the length, then send nothing until released.
            res.set_content_provider(
                length, "application/octet-stream",
                [this, generation, bytes = *body](size_t offset, size_t, httplib::DataSink& sink) {
                    std::unique_lock wait(mutex);
                    released.wait(wait, [&] { return stopping || releaseGeneration != generation; });
                    // False ends the response without its body, so that the server thread can
                    // finish and be joined.
                    if (stopping) return false;
                    // The write runs without the mutex, so a slow reader does not block the
                    // setters or other requests.
                    wait.unlock();
                    sink.write(reinterpret_cast<const char*>(bytes.data()) + offset, bytes.size() - offset);
                    return true;
                });
            return;
        }
        if (auto it = truncate.find(path); it != truncate.end()) {
            // For a 100-byte body and a limit of 40, 100 is announced, the first call writes 40
            // bytes and the next, at offset 40, returns false. A limit of 100 or more sends the
            // whole body.
            const size_t sent = std::min(it->second, body->size());
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [bytes = *body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < sent)
                                             sink.write(reinterpret_cast<const char*>(bytes.data()) + offset,
                                                        sent - offset);
                                         return offset < sent;  // false: the connection is closed early
                                     });
            return;
        }
        res.set_content(reinterpret_cast<const char*>(body->data()), body->size(), "application/octet-stream");
    }
};

LoopbackHttpServer::LoopbackHttpServer(std::filesystem::path root) : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    s.root = std::move(root);
    s.server.Get(R"(/.*)", [&s](const httplib::Request& req, httplib::Response& res) { s.Handle(req, res); });
    s.port = s.server.bind_to_any_port("127.0.0.1");
    // The socket listens once bound, so connections made before the accept
    // loop starts wait in its backlog.
    s.thread = std::thread([&s] {
        s.server.listen_after_bind();
        // Ends the destructor's wait when the loop is already over, as is_running() would then
        // stay false.
        s.listenEnded = true;
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the mutex, so a provider cannot check the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->released.notify_all();
    // A stop asked before the accept loop has begun is not heard (the loop
    // would then wait for a connection for ever), so it waits for the loop.
    while (m_state->thread.joinable() && !m_state->server.is_running() && !m_state->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_state->server.stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

std::string LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_state->port) + "/"; }

int LoopbackHttpServer::Port() const { return m_state->port; }

void LoopbackHttpServer::Put(const std::string& path, std::vector<uint8_t> body) {
    std::lock_guard lock(m_state->mutex);
    m_state->files[path] = std::move(body);
}

void LoopbackHttpServer::Put(const std::string& path, const std::string& body) {
    Put(path, std::vector<uint8_t>(body.begin(), body.end()));
}

void LoopbackHttpServer::Remove(const std::string& path) {
    std::lock_guard lock(m_state->mutex);
    m_state->files.erase(path);
}

void LoopbackHttpServer::FailNext(const std::string& path, int count) {
    std::lock_guard lock(m_state->mutex);
    m_state->failNext[path] = count;
}

void LoopbackHttpServer::Truncate(const std::string& path, size_t bytesSent) {
    std::lock_guard lock(m_state->mutex);
    m_state->truncate[path] = bytesSent;
}

void LoopbackHttpServer::Stall(const std::string& path, bool stall) {
    std::lock_guard lock(m_state->mutex);
    // Taking the mark away affects later requests only; those already held wait for ReleaseStalls
    // or the stop.
    if (stall) m_state->stall.insert(path);
    else m_state->stall.erase(path);
}

void LoopbackHttpServer::ReleaseStalls() {
    {
        std::lock_guard lock(m_state->mutex);
        // The new number frees the requests now held, and the emptied set lets later ones through.
        ++m_state->releaseGeneration;
        m_state->stall.clear();
    }
    m_state->released.notify_all();
}

int LoopbackHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->hits.find(path);
    return it == m_state->hits.end() ? 0 : it->second;
}

}  // namespace tolvane::test
