#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::test {

// A file server on 127.0.0.1 with a free port, running on its own threads
// for the lifetime of the object. It serves files put in memory and, behind
// them, a folder; a path it does not have is answered 404. Faults by path:
// answer 404 for the next n requests, send only the first bytes of a body
// whose full length was announced, or hold the request without sending
// anything until released (or the server stops).
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::filesystem::path root = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    int Port() const;

    // Paths are written without the leading "/".
    void Put(const std::string& path, std::vector<uint8_t> body);
    void Put(const std::string& path, const std::string& body);
    void Remove(const std::string& path);
    void FailNext(const std::string& path, int count);
    void Truncate(const std::string& path, size_t bytesSent);
    void Stall(const std::string& path, bool stall = true);
    void ReleaseStalls();
    // Requests seen for the path, also the failed ones.
    int Hits(const std::string& path) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace tolvane::test
