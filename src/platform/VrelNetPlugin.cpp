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

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Compression.h"
#include "platform/LogSink.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

enum class State { Connecting, Connected, Closed };

struct Endpoint {
    std::string host;
    int32_t port = 0;
    bool operator==(const Endpoint&) const = default;
};

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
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

// A name lookup cannot be interrupted, so it runs on a thread of its own
// that nobody waits for: the dialler waits for its answer only until its
// deadline or until it is stopped, and a late answer is freed by the lookup
// thread itself.
class Lookup {
public:
    using Result = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

    // The addresses of host:port, or null when the lookup fails, the deadline
    // passes or `stop` is set first. Numeric addresses need no lookup thread.
    static Result Resolve(const std::string& host, int32_t port, int64_t deadline, const std::atomic<bool>& stop) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        const std::string service = std::to_string(port);
        addrinfo* found = nullptr;
        hints.ai_flags = AI_NUMERICHOST;
        if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) return Result(found, &freeaddrinfo);
        hints.ai_flags = 0;

        auto state = std::make_shared<Lookup>();
        try {
            std::thread([state, host, service, hints] {
                addrinfo* answer = nullptr;
                if (getaddrinfo(host.c_str(), service.c_str(), &hints, &answer) != 0) answer = nullptr;
                std::lock_guard<std::mutex> lock(state->m_mutex);
                if (state->m_abandoned) {
                    if (answer) freeaddrinfo(answer);
                } else {
                    state->m_answer = answer;
                }
                state->m_finished = true;
                state->m_done.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            return Result(nullptr, &freeaddrinfo);
        }
        std::unique_lock<std::mutex> lock(state->m_mutex);
        // Short waits, so that a stop is seen without the stopper having to
        // know about this lookup.
        constexpr int64_t kSliceMs = 20;
        while (!state->m_finished && !stop.load()) {
            const int64_t left = deadline - NowMs();
            if (left <= 0) break;
            state->m_done.wait_for(lock, std::chrono::milliseconds(std::min(left, kSliceMs)));
        }
        if (!state->m_finished) {
            state->m_abandoned = true;
            return Result(nullptr, &freeaddrinfo);
        }
        return Result(std::exchange(state->m_answer, nullptr), &freeaddrinfo);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_abandoned = false;
    addrinfo* m_answer = nullptr;
};

// One connection of a channel: made by ConnectEx, ended by Close or by a
// ConnectEx to other endpoints. The connection thread dials and then reads;
// the socket and TLS objects are freed only after it has been joined, and the
// main thread joins it only once it has finished (see Retire).
class Connection {
public:
    Connection(Endpoint primary, Endpoint backup, NetPluginSettings settings)
        : m_primary(std::move(primary)), m_backup(std::move(backup)), m_settings(std::move(settings)) {
        m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        m_queuedFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (m_wakeFd < 0 || m_queuedFd < 0) {
            m_state.store(State::Closed);
            return;
        }
        m_thread = std::thread([this] {
            Run();
            // The peer sees the end at once, even while the main thread has
            // not yet freed this object.
            ReleaseSocket();
            m_finished.store(true, std::memory_order_release);
        });
    }

    ~Connection() {
        Stop();
        if (m_thread.joinable()) m_thread.join();
        ReleaseSocket();
        if (m_wakeFd >= 0) ::close(m_wakeFd);
        if (m_queuedFd >= 0) ::close(m_queuedFd);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    State GetState() const { return m_state.load(std::memory_order_acquire); }
    bool Dials(const Endpoint& primary, const Endpoint& backup) const {
        return GetState() == State::Connecting && m_primary == primary && m_backup == backup;
    }
    // True once the connection thread has nothing left to do: joining it then
    // cannot wait on a lookup or a dial.
    bool Finished() const { return !m_thread.joinable() || m_finished.load(std::memory_order_acquire); }

    int32_t Send(const uint8_t* data, int32_t length) {
        if (GetState() != State::Connected) return -1;
        std::lock_guard<std::mutex> io(m_ioMutex);
        if (m_fd < 0) return -1;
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

    // Ends the connection from the main thread without waiting for its thread:
    // it leaves the channel at once and is freed once Finished.
    void Cancel() {
        m_state.store(State::Closed, std::memory_order_release);
        Stop();
    }

    // Why the connection closed itself, once; empty when it did not or was
    // already told.
    std::string TakeCloseReason() {
        if (GetState() != State::Closed) return {};
        std::lock_guard<std::mutex> lock(m_queueMutex);
        return std::exchange(m_closeReason, std::string());
    }

    // The frame asks every time it runs. While nothing is queued it reads
    // what the socket already holds itself, when the receive thread is not
    // reading at that moment: an answer that has arrived is then fetched in
    // the same frame, without waiting for the receive thread to be scheduled.
    bool Pop(uint8_t* buffer) {
        m_frameAskedMs.store(NowMs(), std::memory_order_relaxed);
        if (m_queued.load(std::memory_order_acquire) == 0 && !ReadFromFrame()) return false;
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_queue.empty()) return false;
        const std::vector<uint8_t>& front = m_queue.front();
        std::memcpy(buffer, front.data(), front.size());
        m_queue.pop_front();
        m_queued.store(m_queue.size(), std::memory_order_release);
        m_queueSpace.notify_one();
        return true;
    }

    // The frame, waiting between two frames: true as soon as a message waits
    // for Pop, false at the deadline or once the connection has ended (what
    // came before the end is still waiting: true). On plain TCP it waits on
    // the socket itself and reads what arrives at once, so that a message
    // reaches the waiting frame the moment it comes, not after the receive
    // thread has been scheduled; on TLS it waits for the receive thread to
    // queue it. It counts as asking all along, so the receive thread keeps
    // leaving the socket to it.
    bool WaitForMessage(int64_t deadline) {
        for (;;) {
            m_frameAskedMs.store(NowMs(), std::memory_order_relaxed);
            if (m_queued.load(std::memory_order_acquire) > 0) return true;
            if (GetState() != State::Connected || m_stop.load()) return false;
            const int64_t left = deadline - NowMs();
            const auto slice = std::chrono::milliseconds(std::clamp<int64_t>(left, 0, kFrameReadsMs / 4));
            if (m_settings.useTls) {
                if (left <= 0) return false;
                std::unique_lock<std::mutex> lock(m_queueMutex);
                m_queueFilled.wait_for(lock, slice, [this] { return !m_queue.empty() || m_stop.load(); });
                continue;
            }
            // With no time left the socket is still looked at once.
            const bool readable = WaitReadable(static_cast<int>(slice.count()));
            if (readable && (m_queued.load(std::memory_order_acquire) > 0 || ReadFromFrame())) return true;
            if (left <= 0) return m_queued.load(std::memory_order_acquire) > 0;
            // Part of a message, or the receive thread reads at this moment:
            // its queue is looked at again right after.
            if (readable) std::this_thread::yield();
        }
    }

private:
    // Waits, on the main thread, until the socket has something to read (or
    // has ended) or the receive thread has queued a message, within
    // `timeoutMs`; false on a time-out or a stop. Both threads may wait on
    // the socket (the receive thread does until it has seen the frame ask
    // again after a pause): when the receive thread takes what arrives, the
    // socket shows nothing more to this wait, and only the receive thread's
    // word ends it at once instead of at its time-out.
    bool WaitReadable(int timeoutMs) {
        // The socket is not closed under the wait.
        std::lock_guard<std::mutex> io(m_ioMutex);
        if (m_fd < 0) return false;
        m_frameWaits.store(true);
        // A message queued before the flag was up has been told to nobody.
        if (m_queued.load() > 0) {
            m_frameWaits.store(false);
            return true;
        }
        pollfd pfds[3] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}, {m_queuedFd, POLLIN, 0}};
        const int rc = ::poll(pfds, 3, timeoutMs);
        m_frameWaits.store(false);
        if (pfds[2].revents) {
            uint64_t told;
            [[maybe_unused]] const ssize_t n = ::read(m_queuedFd, &told, sizeof told);
        }
        return rc > 0 && pfds[1].revents == 0 && (pfds[0].revents != 0 || pfds[2].revents != 0);
    }

    // Ends a frame's wait on the socket once a message has been queued.
    void TellFrame() {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (!m_frameWaits.load()) return;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_queuedFd, &one, sizeof one);
    }

    // Non-blocking reads on the main thread, never waiting: skipped while
    // the receive thread reads or cuts, and on TLS (whose records the
    // receive thread alone reads). Reads chunk by chunk until a whole message
    // has come or the socket holds nothing more. True when it queued a
    // message.
    bool ReadFromFrame() {
        if (GetState() != State::Connected || m_settings.useTls) return false;
        std::unique_lock<std::mutex> reading(m_readMutex, std::try_to_lock);
        if (!reading.owns_lock() || m_stop.load()) return false;
        // The socket is not closed under a read.
        std::lock_guard<std::mutex> io(m_ioMutex);
        if (m_fd < 0) return false;
        // The queue is empty before each chunk and only this thread takes
        // from it, so one chunk's messages (at most 964) never wait for room.
        // What came before the end or a bad length is still delivered.
        // (The receive thread may have queued between the caller's look and
        // the lock.)
        while (m_queued.load(std::memory_order_acquire) == 0) {
            if (!TakeArrived(true)) {
                Lost();
                break;
            }
            if (!m_readWholeChunk) break;
        }
        return m_queued.load(std::memory_order_acquire) > 0;
    }

    // The frame counts as reading what arrives while it has asked within
    // this time.
    static constexpr int64_t kFrameReadsMs = 100;
    bool FrameReads() const {
        return !m_settings.useTls && NowMs() - m_frameAskedMs.load(std::memory_order_relaxed) < kFrameReadsMs;
    }

    int32_t Lost() {
        m_state.store(State::Closed, std::memory_order_release);
        Stop();
        return -1;
    }

    // Under the I/O lock, so that a send on the main thread never uses a
    // socket that is being closed.
    void ReleaseSocket() {
        std::lock_guard<std::mutex> io(m_ioMutex);
        if (m_ssl) SSL_free(m_ssl);
        if (m_ctx) SSL_CTX_free(m_ctx);
        if (m_fd >= 0) ::close(m_fd);
        m_ssl = nullptr;
        m_ctx = nullptr;
        m_fd = -1;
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
        m_queueFilled.notify_all();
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

    // Every address text has its own time-out, shared by its lookup and by
    // each of the addresses the lookup gives, so that an address that never
    // answers cannot hold back the back-up address beyond it.
    int Dial(const Endpoint& endpoint) {
        if (endpoint.host.empty() || endpoint.port <= 0 || endpoint.port > 65535) return -1;
        const int64_t deadline = NowMs() + m_settings.connectTimeoutMs;
        const Lookup::Result found = Lookup::Resolve(endpoint.host, endpoint.port, deadline, m_stop);
        int result = -1;
        if (!found) m_dialError = endpoint.host + ":" + std::to_string(endpoint.port) + ": the address was not found";
        for (addrinfo* ai = found.get(); ai && result < 0 && !m_stop.load(); ai = ai->ai_next) {
            const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
            if (fd < 0) continue;
            if (!SetNonBlocking(fd)) {
                ::close(fd);
                continue;
            }
            int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
            int error = rc == 0 ? 0 : errno;
            if (rc != 0 && errno == EINPROGRESS) {
                rc = -1;
                error = ETIMEDOUT;
                if (WaitFor(fd, POLLOUT, deadline)) {
                    int soError = 0;
                    socklen_t len = sizeof soError;
                    rc = getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0 ? 0 : -1;
                    error = soError;
                }
            }
            if (rc != 0)
                m_dialError = endpoint.host + ":" + std::to_string(endpoint.port) + ": " + std::strerror(error);
            if (rc == 0) {
                const int one = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                result = fd;
            } else {
                ::close(fd);
            }
        }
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
        const bool isAddress =
            inet_pton(AF_INET, host.c_str(), &probe) == 1 || inet_pton(AF_INET6, host.c_str(), &probe) == 1;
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
            if (!m_stop.load())
                SetCloseReason("cannot connect to the game server (" +
                               (m_dialError.empty() ? std::string("no address to dial") : m_dialError) + ")");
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
    bool ReadSome(bool once) {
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
                    m_lastByteMs.store(NowMs(), std::memory_order_relaxed);
                    m_bReceivedAny = true;
                    continue;  // TLS may hold more decrypted bytes than the socket shows
                }
                return err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE;
            }
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            m_readWholeChunk = static_cast<size_t>(n) == sizeof chunk;
            if (n > 0) {
                m_stream.insert(m_stream.end(), chunk, chunk + n);
                m_lastByteMs.store(NowMs(), std::memory_order_relaxed);
                m_bReceivedAny = true;
                if (once || !m_readWholeChunk) return true;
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
            if (length < VrelNetPlugin::kMinMessage || length > VrelNetPlugin::kMaxMessage) {
                // The header's code sits at offset 9, when that much came.
                std::string code = "unknown";
                if (m_stream.size() - at >= 11)
                    code = std::to_string(static_cast<int16_t>(m_stream[at + 9] | m_stream[at + 10] << 8));
                SetCloseReason("a received message has the impossible length " + std::to_string(length) + " (code " +
                               code + ")");
                return false;
            }
            if (m_stream.size() - at < static_cast<size_t>(length)) break;
            std::vector<uint8_t> message(m_stream.begin() + static_cast<std::ptrdiff_t>(at),
                                         m_stream.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += static_cast<size_t>(length);
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueSpace.wait(lock, [this] { return m_stop.load() || m_queue.size() < VrelNetPlugin::kMaxQueued; });
            if (m_stop.load()) return false;
            m_queue.push_back(std::move(message));
            m_queued.store(m_queue.size(), std::memory_order_release);
            m_queueFilled.notify_one();
        }
        if (at > 0) TellFrame();
        m_stream.erase(m_stream.begin(), m_stream.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    // Decrypted bytes TLS holds back do not show on the socket.
    bool TlsPending() {
        if (!m_ssl) return false;
        std::lock_guard<std::mutex> io(m_ioMutex);
        return SSL_pending(m_ssl) > 0;
    }

    void SetCloseReason(std::string reason) {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (m_closeReason.empty()) m_closeReason = std::move(reason);
    }

    // What an incomplete message at the start of the stream says of itself.
    std::string Incomplete() const {
        std::string what = std::to_string(m_stream.size()) + " bytes";
        if (m_stream.size() >= 4) what += " of " + std::to_string(ReadLength(m_stream.data()));
        if (m_stream.size() >= 11)
            what += " (code " + std::to_string(static_cast<int16_t>(m_stream[9] | m_stream[10] << 8)) + ")";
        return what;
    }

    // Reads what has arrived and queues every whole message, under the read
    // lock (held by whoever reads, the receive thread or the frame). False
    // when the connection has ended or carries something no message can be;
    // the close reason is set.
    bool TakeArrived(bool once) {
        const bool open = ReadSome(once);
        if (!CutMessages()) return false;
        if (!open) {
            if (!m_stream.empty()) {
                SetCloseReason("the connection ended inside a message, after " + Incomplete());
            } else if (!m_bReceivedAny && !m_stop.load()) {
                // A peer that takes the connection and ends it unheard is
                // no game server that went quiet.
                SetCloseReason("the peer closed the connection before sending anything");
            }
            return false;
        }
        return true;
    }

    void ReadLoop() {
        for (;;) {
            // An incomplete message bounds the wait for its next bytes,
            // counted from the last byte that came. The wait is bounded even
            // while nothing is pending: the frame may read the start of a
            // message between this look and the wait, and the socket then
            // shows nothing more to wake this thread.
            int64_t deadline;
            {
                std::lock_guard<std::mutex> reading(m_readMutex);
                deadline = (m_stream.empty() ? NowMs() : m_lastByteMs.load(std::memory_order_relaxed)) +
                           m_settings.receiveTimeoutMs;
            }
            // While the frame asks often, it reads what arrives itself: this
            // thread leaves the socket to it (it is not even woken by what
            // arrives) and only keeps the bound, so that the frame never
            // finds the socket taken by a thread that waits to be scheduled,
            // as it does on a busy machine. It reads again once the frame
            // stops asking (during a long load, say), and on plain TCP looks
            // again as often whether the frame has come back, so as to leave
            // the socket to it soon after.
            const bool frameReads = FrameReads();
            const int64_t lookAgain = m_settings.useTls ? deadline : std::min(deadline, NowMs() + kFrameReadsMs / 4);
            const bool ready =
                frameReads ? WaitFor(-1, POLLIN, lookAgain) : TlsPending() || WaitFor(m_fd, POLLIN, lookAgain);
            if (m_stop.load()) return;
            if (!ready) {
                if (NowMs() < deadline) {
                    // WaitFor gives up before its time only when the wait
                    // itself failed.
                    if (NowMs() >= lookAgain) continue;
                    return;
                }
                std::lock_guard<std::mutex> reading(m_readMutex);
                // Nothing pending, or bytes the frame read meanwhile move the
                // deadline on.
                if (m_stream.empty() ||
                    NowMs() < m_lastByteMs.load(std::memory_order_relaxed) + m_settings.receiveTimeoutMs)
                    continue;
                SetCloseReason("a received message stopped after " + Incomplete() + " for " +
                               std::to_string(m_settings.receiveTimeoutMs) + " ms");
                return;
            }
            std::lock_guard<std::mutex> reading(m_readMutex);
            if (m_stop.load()) return;
            if (!TakeArrived(false)) return;
        }
    }

    Endpoint m_primary;
    Endpoint m_backup;
    NetPluginSettings m_settings;
    std::atomic<State> m_state{State::Connecting};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    int m_fd = -1;
    int m_wakeFd = -1;
    // Told by whoever queues a message while the frame waits on the socket.
    int m_queuedFd = -1;
    std::atomic<bool> m_frameWaits{false};
    SSL_CTX* m_ctx = nullptr;
    SSL* m_ssl = nullptr;
    std::mutex m_ioMutex;  // an SSL object must not be used by two threads at once
    // Whoever reads the socket and cuts the stream holds m_readMutex: the
    // receive thread, or the frame when it finds nothing queued.
    std::mutex m_readMutex;
    std::vector<uint8_t> m_stream;
    bool m_readWholeChunk = false;  // the last read filled its chunk: the socket may hold more
    bool m_bReceivedAny = false;    // a byte came since the connection stood
    std::atomic<int64_t> m_lastByteMs{0};
    // When the frame last asked for a message.
    std::atomic<int64_t> m_frameAskedMs{std::numeric_limits<int64_t>::min() / 2};
    std::mutex m_queueMutex;
    std::condition_variable m_queueSpace;
    std::condition_variable m_queueFilled;  // a frame waiting on TLS, where it does not read
    std::deque<std::vector<uint8_t>> m_queue;
    std::atomic<std::size_t> m_queued{0};  // m_queue.size(), readable without the lock
    std::string m_closeReason;
    // Why the last dial failed (the connecting thread's own).
    std::string m_dialError;
    std::thread m_thread;
};

struct Channels {
    std::unique_ptr<Connection> slots[VrelNetPlugin::kChannelCount];
    // Connections that were ended while their thread was still busy (in a
    // lookup, a dial or a handshake): kept until the thread has finished.
    std::vector<std::unique_ptr<Connection>> retired;
    ~Channels() {
        for (auto& slot : slots) slot.reset();
        retired.clear();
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

// Why each channel last closed itself.
std::string& LastReason(int32_t channel) {
    static std::string reasons[VrelNetPlugin::kChannelCount];
    return reasons[channel];
}

// Tests and shutdown: both channels closed, the settings back to default.
void ResetPlugin() {
    VrelNetPlugin::Shutdown();
    VrelNetPlugin::SetSettings(NetPluginSettings{});
    for (int32_t channel = 0; channel < VrelNetPlugin::kChannelCount; ++channel) LastReason(channel).clear();
}

const bool kResetVrelNetPlugin = RegisterProcessReset(&ResetPlugin);

bool ValidChannel(int32_t channel) { return channel >= 0 && channel < VrelNetPlugin::kChannelCount; }

Connection* Get(int32_t channel) { return ValidChannel(channel) ? GetChannels().slots[channel].get() : nullptr; }

// Frees the retired connections whose threads have finished.
void Reap() {
    auto& retired = GetChannels().retired;
    std::erase_if(retired, [](const std::unique_ptr<Connection>& c) { return c->Finished(); });
}

// Takes the channel's connection out of service at once; the main thread
// never waits for its thread.
void Retire(std::unique_ptr<Connection>& slot) {
    Reap();
    if (!slot) return;
    slot->Cancel();
    if (slot->Finished()) slot.reset();
    else GetChannels().retired.push_back(std::move(slot));
}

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
    Endpoint primary{address ? address : "", port};
    Endpoint backup{backAddress ? backAddress : "", backPort};
    // A caller that retries faster than an address answers must not cancel
    // the attempt it is waiting for.
    if (slot && slot->Dials(primary, backup)) return 0;
    Retire(slot);
    slot = std::make_unique<Connection>(std::move(primary), std::move(backup), GetSettings());
    return 0;
}

namespace {

// Says once, on the main thread, why a channel closed itself.
void TellCloseReason(int32_t channel, Connection& c) {
    const std::string reason = c.TakeCloseReason();
    if (reason.empty()) return;
    GetLogSink().Write(LogLevel::Error, "VrelNetPlugin: channel " + std::to_string(channel) + " closed: " + reason);
    LastReason(channel) = reason;
}

}  // namespace

std::string VrelNetPlugin::LastCloseReason(int32_t channel) {
    return ValidChannel(channel) ? LastReason(channel) : std::string();
}

int32_t VrelNetPlugin::IsConnected(int32_t channel) {
    Connection* c = Get(channel);
    if (!c) return 0;
    if (c->GetState() == State::Connected) return 1;
    TellCloseReason(channel, *c);
    return 0;
}

int32_t VrelNetPlugin::IsClosed(int32_t channel) {
    Connection* c = Get(channel);
    if (!c) return 1;
    if (c->GetState() != State::Closed) return 0;
    TellCloseReason(channel, *c);
    return 1;
}

int32_t VrelNetPlugin::Close(int32_t channel) {
    if (!ValidChannel(channel)) return -1;
    Retire(GetChannels().slots[channel]);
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

int32_t VrelNetPlugin::WaitForMsg(int32_t channel, int32_t timeoutMs) {
    Connection* c = Get(channel);
    if (!c) return 0;
    return c->WaitForMessage(NowMs() + std::max(timeoutMs, 0)) ? 1 : 0;
}

int32_t VrelNetPlugin::Compress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return CompressBlock(out, length, in, inLength);
}

int32_t VrelNetPlugin::UnCompress(uint8_t* out, uint64_t* length, const uint8_t* in, uint64_t inLength) {
    return UncompressBlock(out, length, in, inLength);
}

void VrelNetPlugin::Shutdown() {
    // Quit and tests: every thread has been told to stop and ends promptly
    // (a lookup still running is left behind, not waited for).
    auto& channels = GetChannels();
    for (auto& slot : channels.slots) slot.reset();
    channels.retired.clear();
}

}  // namespace tolvane::platform
