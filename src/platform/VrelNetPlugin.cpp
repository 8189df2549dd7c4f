#include "platform/VrelNetPlugin.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Compression.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

enum class State { Connecting, Connected, Closed };

struct Endpoint {
    std::string host;
    int32_t port = 0;
};

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int32_t ReadLength(const uint8_t* p) {
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

bool SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// One connection of a channel: made by ConnectEx, torn down by Close or the
// next ConnectEx. The receive thread owns the reading side; the socket and
// TLS objects are freed only after the thread has been joined.
class Connection {
public:
    Connection(Endpoint primary, Endpoint backup, NetPluginSettings settings)
        : m_primary(std::move(primary)), m_backup(std::move(backup)), m_settings(std::move(settings)) {
        m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (m_wakeFd < 0) {
            m_state.store(State::Closed);
            return;
        }
        m_thread = std::thread([this] { Run(); });
    }

    ~Connection() {
        Stop();
        if (m_thread.joinable()) m_thread.join();
        if (m_ssl) SSL_free(m_ssl);
        if (m_ctx) SSL_CTX_free(m_ctx);
        if (m_fd >= 0) ::close(m_fd);
        if (m_wakeFd >= 0) ::close(m_wakeFd);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    State GetState() const { return m_state.load(std::memory_order_acquire); }

    int32_t Send(const uint8_t* data, int32_t length) {
        if (GetState() != State::Connected) return -1;
        std::lock_guard<std::mutex> io(m_ioMutex);
        const int64_t deadline = NowMs() + m_settings.sendTimeoutMs;
        int32_t sent = 0;
        while (sent < length) {
            int wantEvents = POLLOUT;
            if (m_ssl) {
                const int n = SSL_write(m_ssl, data + sent, length - sent);
                if (n > 0) {
                    sent += n;
                    continue;
                }
                const int err = SSL_get_error(m_ssl, n);
                if (err == SSL_ERROR_WANT_READ) {
                    wantEvents = POLLIN;
                } else if (err != SSL_ERROR_WANT_WRITE) {
                    return Lost();
                }
            } else {
                const ssize_t n = ::send(m_fd, data + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
                if (n > 0) {
                    sent += static_cast<int32_t>(n);
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return Lost();
            }
            const int64_t left = deadline - NowMs();
            if (left <= 0) return Lost();
            pollfd pfd{m_fd, static_cast<short>(wantEvents), 0};
            const int rc = ::poll(&pfd, 1, static_cast<int>(left));
            if (rc < 0 && errno != EINTR) return Lost();
            if (rc > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) return Lost();
        }
        return length;
    }

    bool Pop(uint8_t* buffer) {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queue.empty()) return false;
        const std::vector<uint8_t>& front = m_queue.front();
        std::memcpy(buffer, front.data(), front.size());
        m_queue.pop_front();
        m_queueSpace.notify_one();
        return true;
    }

private:
    int32_t Lost() {
        m_state.store(State::Closed, std::memory_order_release);
        Stop();
        return -1;
    }

    // Tells the receive thread to end, wherever it waits.
    void Stop() {
        {
            // Under the queue's lock, so a reader about to wait for room
            // cannot miss it.
            std::lock_guard<std::mutex> lock(m_queueMutex);
            m_stop.store(true);
        }
        m_queueSpace.notify_all();
        Wake();
    }

    void Wake() {
        if (m_wakeFd < 0) return;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }

    // Waits until fd has one of `events`, the connection is stopped, or the
    // deadline (-1: none) passes. True when fd is ready.
    bool WaitFor(int fd, short events, int64_t deadline) {
        for (;;) {
            if (m_stop.load()) return false;
            int timeout = -1;
            if (deadline >= 0) {
                const int64_t left = deadline - NowMs();
                if (left <= 0) return false;
                timeout = static_cast<int>(left);
            }
            pollfd pfds[2] = {{fd, events, 0}, {m_wakeFd, POLLIN, 0}};
            const int rc = ::poll(pfds, 2, timeout);
            if (rc < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (pfds[1].revents) return false;
            if (pfds[0].revents) return true;
        }
    }

    int Dial(const Endpoint& endpoint) {
        if (endpoint.host.empty() || endpoint.port <= 0 || endpoint.port > 65535) return -1;
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(endpoint.port);
        if (getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found) != 0) return -1;
        int result = -1;
        for (addrinfo* ai = found; ai && result < 0 && !m_stop.load(); ai = ai->ai_next) {
            const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
            if (fd < 0) continue;
            if (!SetNonBlocking(fd)) {
                ::close(fd);
                continue;
            }
            int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
            if (rc != 0 && errno == EINPROGRESS) {
                if (WaitFor(fd, POLLOUT, NowMs() + m_settings.connectTimeoutMs)) {
                    int soError = 0;
                    socklen_t len = sizeof soError;
                    rc = getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0 ? 0 : -1;
                }
            }
            if (rc == 0) {
                const int one = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                result = fd;
            } else {
                ::close(fd);
            }
        }
        freeaddrinfo(found);
        return result;
    }

    bool StartTls(const std::string& host) {
        m_ctx = SSL_CTX_new(TLS_client_method());
        if (!m_ctx) return false;
        SSL_CTX_set_min_proto_version(m_ctx, TLS1_2_VERSION);
        if (m_settings.verifyPeer) {
            SSL_CTX_set_verify(m_ctx, SSL_VERIFY_PEER, nullptr);
            const bool loaded = m_settings.caFile.empty()
                                    ? SSL_CTX_set_default_verify_paths(m_ctx) == 1
                                    : SSL_CTX_load_verify_locations(m_ctx, m_settings.caFile.c_str(), nullptr) == 1;
            if (!loaded) return false;
        }
        m_ssl = SSL_new(m_ctx);
        if (!m_ssl || SSL_set_fd(m_ssl, m_fd) != 1) return false;
        in6_addr probe{};
        const bool isAddress = inet_pton(AF_INET, host.c_str(), &probe) == 1 ||
                               inet_pton(AF_INET6, host.c_str(), &probe) == 1;
        if (m_settings.verifyPeer) {
            X509_VERIFY_PARAM* param = SSL_get0_param(m_ssl);
            const int ok = isAddress ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str())
                                     : X509_VERIFY_PARAM_set1_host(param, host.c_str(), 0);
            if (ok != 1) return false;
        }
        if (!isAddress) SSL_set_tlsext_host_name(m_ssl, host.c_str());
        const int64_t deadline = NowMs() + m_settings.connectTimeoutMs;
        for (;;) {
            const int rc = SSL_connect(m_ssl);
            if (rc == 1) return true;
            const int err = SSL_get_error(m_ssl, rc);
            short events = 0;
            if (err == SSL_ERROR_WANT_READ) {
                events = POLLIN;
            } else if (err == SSL_ERROR_WANT_WRITE) {
                events = POLLOUT;
            } else {
                return false;
            }
            if (!WaitFor(m_fd, events, deadline)) return false;
        }
    }

    void Run() {
        const Endpoint* used = &m_primary;
        int fd = Dial(m_primary);
        if (fd < 0 && !m_stop.load()) {
            fd = Dial(m_backup);
            used = &m_backup;
        }
        if (fd < 0) {
            m_state.store(State::Closed, std::memory_order_release);
            return;
        }
        m_fd = fd;
        if (m_settings.useTls && !StartTls(used->host)) {
            ERR_clear_error();
            m_state.store(State::Closed, std::memory_order_release);
            return;
        }
        m_state.store(State::Connected, std::memory_order_release);
        ReadLoop();
        if (m_ssl) ERR_clear_error();
        m_state.store(State::Closed, std::memory_order_release);
    }

    // Reads what the socket has into `m_stream`; false when the connection
    // has ended.
    bool ReadSome() {
        uint8_t chunk[16384];
        // Enough for a whole message and the start of the next; the rest
        // waits in the socket until these have been cut.
        constexpr size_t kEnough = 2 * static_cast<size_t>(VrelNetPlugin::kMaxMessage);
        for (;;) {
            if (m_stream.size() >= kEnough) return true;
            if (m_ssl) {
                int n;
                int err;
                {
                    std::lock_guard<std::mutex> io(m_ioMutex);
                    n = SSL_read(m_ssl, chunk, sizeof chunk);
                    err = n > 0 ? SSL_ERROR_NONE : SSL_get_error(m_ssl, n);
                }
                if (n > 0) {
                    m_stream.insert(m_stream.end(), chunk, chunk + n);
                    continue;  // TLS may hold more decrypted bytes than the socket shows
                }
                return err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE;
            }
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_stream.insert(m_stream.end(), chunk, chunk + n);
                if (static_cast<size_t>(n) < sizeof chunk) return true;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    // Moves every whole message out of `m_stream`; false on a length that no
    // message can have.
    bool CutMessages() {
        size_t at = 0;
        while (m_stream.size() - at >= 4) {
            const int32_t length = ReadLength(m_stream.data() + at);
            if (length < VrelNetPlugin::kMinMessage || length > VrelNetPlugin::kMaxMessage) return false;
            if (m_stream.size() - at < static_cast<size_t>(length)) break;
            std::vector<uint8_t> message(m_stream.begin() + static_cast<std::ptrdiff_t>(at),
                                         m_stream.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += static_cast<size_t>(length);
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueSpace.wait(lock, [this] { return m_stop.load() || m_queue.size() < VrelNetPlugin::kMaxQueued; });
            if (m_stop.load()) return false;
            m_queue.push_back(std::move(message));
        }
        m_stream.erase(m_stream.begin(), m_stream.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    // Decrypted bytes TLS holds back do not show on the socket.
    bool TlsPending() {
        if (!m_ssl) return false;
        std::lock_guard<std::mutex> io(m_ioMutex);
        return SSL_pending(m_ssl) > 0;
    }

    void ReadLoop() {
        for (;;) {
            if (!TlsPending() && !WaitFor(m_fd, POLLIN, -1)) return;
            if (m_stop.load()) return;
            const bool open = ReadSome();
            if (!CutMessages() || !open) return;
        }
    }

    Endpoint m_primary;
    Endpoint m_backup;
    NetPluginSettings m_settings;
    std::atomic<State> m_state{State::Connecting};
    std::atomic<bool> m_stop{false};
    int m_fd = -1;
    int m_wakeFd = -1;
    SSL_CTX* m_ctx = nullptr;
    SSL* m_ssl = nullptr;
    std::mutex m_ioMutex;  // an SSL object must not be used by two threads at once
    std::vector<uint8_t> m_stream;
    std::mutex m_queueMutex;
    std::condition_variable m_queueSpace;
    std::deque<std::vector<uint8_t>> m_queue;
    std::thread m_thread;
};

struct Channels {
    std::unique_ptr<Connection> slots[VrelNetPlugin::kChannelCount];
    ~Channels() {
        for (auto& slot : slots) slot.reset();
    }
};

Channels& GetChannels() {
    static Channels channels;
    return channels;
}

std::mutex& SettingsMutex() {
    static std::mutex mutex;
    return mutex;
}

NetPluginSettings& Settings() {
    static NetPluginSettings settings;
    return settings;
}

bool ValidChannel(int32_t channel) { return channel >= 0 && channel < VrelNetPlugin::kChannelCount; }

Connection* Get(int32_t channel) { return ValidChannel(channel) ? GetChannels().slots[channel].get() : nullptr; }

}  // namespace

void VrelNetPlugin::SetSettings(const NetPluginSettings& settings) {
    std::lock_guard<std::mutex> lock(SettingsMutex());
    Settings() = settings;
}

NetPluginSettings VrelNetPlugin::GetSettings() {
    std::lock_guard<std::mutex> lock(SettingsMutex());
    return Settings();
}

int32_t VrelNetPlugin::SocketInit() {
    std::signal(SIGPIPE, SIG_IGN);
    OPENSSL_init_ssl(0, nullptr);
    return 0;
}

int32_t VrelNetPlugin::ConnectEx(const char* address, int32_t port, const char* backAddress, int32_t backPort,
                                 int32_t channel) {
    if (!ValidChannel(channel)) return -1;
    auto& slot = GetChannels().slots[channel];
    slot.reset();
    slot = std::make_unique<Connection>(Endpoint{address ? address : "", port},
                                        Endpoint{backAddress ? backAddress : "", backPort}, GetSettings());
    return 0;
}

int32_t VrelNetPlugin::IsConnected(int32_t channel) {
    const Connection* c = Get(channel);
    return c && c->GetState() == State::Connected ? 1 : 0;
}

int32_t VrelNetPlugin::IsClosed(int32_t channel) {
    const Connection* c = Get(channel);
    return !c || c->GetState() == State::Closed ? 1 : 0;
}

int32_t VrelNetPlugin::Close(int32_t channel) {
    if (!ValidChannel(channel)) return -1;
    GetChannels().slots[channel].reset();
    return 0;
}

int32_t VrelNetPlugin::SendMsg(const uint8_t* buffer, int32_t length, int32_t channel) {
    Connection* c = Get(channel);
    if (!c || !buffer || length < kMinMessage || length > kMaxMessage) return -1;
    return c->Send(buffer, length);
}

int32_t VrelNetPlugin::RecvMsg(uint8_t* buffer, int32_t channel) {
    Connection* c = Get(channel);
    if (!c || !buffer) return 0;
    return c->Pop(buffer) ? 1 : 0;
}

int32_t VrelNetPlugin::Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return CompressBlock(out, length, in, inLength);
}

int32_t VrelNetPlugin::UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return UncompressBlock(out, length, in, inLength);
}

void VrelNetPlugin::Shutdown() {
    for (auto& slot : GetChannels().slots) slot.reset();
}

namespace {
// Every connection closed and the settings back to their defaults.
const bool kReset = RegisterProcessReset([] {
    VrelNetPlugin::Shutdown();
    VrelNetPlugin::SetSettings(NetPluginSettings{});
});
}  // namespace

}  // namespace tolvane::platform
