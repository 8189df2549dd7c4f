#include "testsupport/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "testsupport/CatchUpGate.h"

namespace tolvane::test {

namespace {

void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Returns the bytes zero-extended, so callers cast to the field's signed type to get the sign
// back: FF FF reads as 65535 and becomes -1 as int16_t. At most four bytes fit the result.
uint32_t GetLE(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

using Clock = std::chrono::steady_clock;

}  // namespace

// Header layout, little-endian: length at 0 (4 bytes), flag at 4 (1), id at 5 (4), code at 9 (2),
// resend index at 11 (2), server id at 13 (4), body from 17. The length counts the header too, so
// a 3-byte body gives 20, sent as 14 00 00 00. Id and server id go out as -1.
std::vector<uint8_t> MakeFrame(int16_t code, std::span<const uint8_t> body, int16_t resendIndex) {
    std::vector<uint8_t> out;
    out.reserve(17 + body.size());
    PutLE(out, static_cast<uint32_t>(17 + body.size()), 4);
    PutLE(out, 0, 1);
    PutLE(out, static_cast<uint32_t>(-1), 4);
    PutLE(out, static_cast<uint16_t>(code), 2);
    PutLE(out, static_cast<uint16_t>(resendIndex), 2);
    PutLE(out, static_cast<uint32_t>(-1), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> MakeTextFrame(int16_t code, std::string_view text, int16_t resendIndex) {
    return MakeFrame(code, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, resendIndex);
}

// Fewer than 17 bytes leave the header fields at their defaults, with the bytes still kept. The
// length is the one on the wire and is not compared with the number of bytes.
WireFrame ParseFrame(std::vector<uint8_t> bytes) {
    WireFrame f;
    if (bytes.size() >= 17) {
        const uint8_t* p = bytes.data();
        f.length = static_cast<int32_t>(GetLE(p, 4));
        f.flag = p[4];
        f.id = static_cast<int32_t>(GetLE(p + 5, 4));
        f.code = static_cast<int16_t>(GetLE(p + 9, 2));
        f.resendIndex = static_cast<int16_t>(GetLE(p + 11, 2));
        f.serverId = static_cast<int32_t>(GetLE(p + 13, 4));
    }
    f.bytes = std::move(bytes);
    return f;
}

// The condition is tested before the deadline, so a zero timeout still tests it once, and a change
// during the last sleep still counts.
bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class LoopbackGameServer::Impl {
public:
    Impl(std::chrono::milliseconds lifetime, const TestTlsIdentity* tls, uint16_t port = 0)
        : m_deadline(Clock::now() + lifetime) {
        if (tls) SetUpTls(*tls);
        // Port 0 lets the kernel choose; m_port receives the real one. The socket is already
        // listening when the constructor returns, so a client may connect before the thread has
        // accepted anything.
        m_listen = ListenOnLoopback(port, m_port);
        if (m_listen < 0) throw std::runtime_error("loopback server: cannot listen");
        m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // Started last, because Run uses the listening socket, the eventfd and the TLS context
        // from its first round on.
        m_thread = std::thread([this] { Run(); });
    }

    ~Impl() {
        Stop();
        if (m_ctx) SSL_CTX_free(m_ctx);
    }

    // Joins before closing anything, so no descriptor goes away while the loop still polls it. A
    // second call, such as the destructor's after an explicit Stop, finds nothing left to join or
    // close. A responder must not call it, since it runs on the very thread being joined.
    void Stop() {
        m_stop.store(true);
        Wake();
        if (m_thread.joinable()) m_thread.join();
        CloseClient();
        if (m_listen >= 0) ::close(m_listen);
        m_listen = -1;
        if (m_wake >= 0) ::close(m_wake);
        m_wake = -1;
    }

    uint16_t Port() const { return m_port; }

    void SetResponder(Responder responder) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_responder = std::move(responder);
    }

    void Send(std::vector<uint8_t> bytes) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_outbox.push_back(std::move(bytes));
        }
        Wake();
    }

    // Returns once the loop has closed the client and cleared the flag, or after five seconds.
    // Called from a responder it would wait out all five, because the loop cannot come round until
    // the responder returns.
    void DropConnection() {
        m_dropRequested.store(true);
        Wake();
        PollUntil([this] { return !m_dropRequested.load(); }, std::chrono::seconds(5));
    }

    // The gate is given Wake so that a loop asleep in poll comes round to AnswerWhenIdle and looks
    // at the request.
    bool CatchUp(std::chrono::milliseconds timeout) {
        return m_catchUp.Wait([this] { Wake(); }, timeout);
    }

    int Connections() const { return m_connections.load(); }
    bool HasClient() const { return m_hasClient.load(); }

    std::vector<WireFrame> Frames() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    std::size_t FrameCount() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames.size();
    }

private:
    void Wake() {
        if (m_wake < 0) return;
        const uint64_t one = 1;
        // The result can be ignored: the write fails with a full counter only when the eventfd is
        // readable already, so the poll wakes anyway. Several wakes before one read merge into
        // one.
        [[maybe_unused]] const ssize_t n = ::write(m_wake, &one, sizeof one);
    }

    void SetUpTls(const TestTlsIdentity& tls) {
        m_ctx = SSL_CTX_new(TLS_server_method());
        BIO* certBio = BIO_new_mem_buf(tls.certificatePem.data(), static_cast<int>(tls.certificatePem.size()));
        BIO* keyBio = BIO_new_mem_buf(tls.privateKeyPem.data(), static_cast<int>(tls.privateKeyPem.size()));
        X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
        const bool ok =
            cert && key && SSL_CTX_use_certificate(m_ctx, cert) == 1 && SSL_CTX_use_PrivateKey(m_ctx, key) == 1;
        // The context holds its own references to the certificate and key, so these are released
        // whether or not loading worked, and before the throw.
        X509_free(cert);
        EVP_PKEY_free(key);
        BIO_free(certBio);
        BIO_free(keyBio);
        if (!ok) throw std::runtime_error("loopback server: bad TLS identity");
    }

    // Reads what the client sent; 0 at its end, negative on an error.
    ssize_t ReadClient(uint8_t* chunk, size_t size) {
        if (!m_ssl) return ::recv(m_client, chunk, size, 0);
        const int n = SSL_read(m_ssl, chunk, static_cast<int>(size));
        if (n > 0) return n;
        ERR_clear_error();
        return n == 0 ? 0 : -1;
    }

    // SSL_free does not close a descriptor set with SSL_set_fd, hence the separate close. Clearing
    // m_stream keeps half a frame of this connection from being joined to the first bytes of the
    // next.
    void CloseClient() {
        if (m_ssl) {
            SSL_free(m_ssl);
            m_ssl = nullptr;
        }
        if (m_client >= 0) ::close(m_client);
        m_client = -1;
        m_stream.clear();
        m_hasClient.store(false);
    }

    // Repeats after partial writes. A failed write closes the client, which sets m_client to -1
    // and so ends the loop; callers must check m_client afterwards. MSG_NOSIGNAL turns a vanished
    // peer into an error instead of a SIGPIPE that would end the test process.
    void WriteAll(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        while (m_client >= 0 && sent < bytes.size()) {
            const ssize_t n = m_ssl ? SSL_write(m_ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
                                    : ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                CloseClient();
            }
        }
    }

    // Bytes sent before a client is accepted wait for it: the client side
    // sees itself connected as soon as the kernel completes the handshake,
    // which can be before this thread has accepted the connection.
    void Flush() {
        if (m_client < 0) return;
        std::deque<std::vector<uint8_t>> out;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Swapped out under the lock and written without it, so a slow write does not hold up
            // Send or Frames.
            out.swap(m_outbox);
        }
        for (const auto& bytes : out) WriteAll(bytes);
    }

    // Takes every whole frame from the front of m_stream and leaves an incomplete one for the next
    // read. With 50 bytes holding two 20-byte frames, both are handled and the last 10 stay.
    void HandleFrames() {
        size_t at = 0;
        while (m_stream.size() - at >= 17) {
            const int32_t length = static_cast<int32_t>(GetLE(m_stream.data() + at, 4));
            if (length < 17 || length > 65535) {
                CloseClient();  // the client framed something that is no message
                return;
            }
            if (m_stream.size() - at < static_cast<size_t>(length)) break;
            WireFrame frame =
                ParseFrame(std::vector<uint8_t>(m_stream.begin() + static_cast<std::ptrdiff_t>(at),
                                                m_stream.begin() + static_cast<std::ptrdiff_t>(at + length)));
            at += static_cast<size_t>(length);
            Responder responder;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_frames.push_back(frame);
                // The responder is copied and then called without the lock, so it may itself call
                // Send, SetResponder or Frames. Bytes it passes to Send go out at the next Flush,
                // after the answers it returns. The frame is recorded first, so a test can see it
                // in Frames before its answer is written.
                responder = m_responder;
            }
            if (responder) {
                for (const auto& answer : responder(frame)) WriteAll(answer);
                // A failed write has closed the client and emptied m_stream, so erasing `at` bytes
                // below would run past its end.
                if (m_client < 0) return;
            }
        }
        m_stream.erase(m_stream.begin(), m_stream.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // Nothing the client sent waits to be accepted, read or answered.
    bool Idle() {
        // Bytes already decrypted inside the SSL object do not make the socket readable, so the
        // poll below would miss them.
        if (m_ssl && SSL_pending(m_ssl) > 0) return false;
        pollfd pfds[2] = {{m_listen, POLLIN, 0}, {m_client, POLLIN, 0}};
        if (::poll(pfds, m_client >= 0 ? 2 : 1, 0) != 0) return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_outbox.empty();
    }

    void Run() {
        while (!m_stop.load() && Clock::now() < m_deadline) {
            Flush();
            if (m_dropRequested.load()) {
                // Catches bytes queued between the Flush above and the reading of the flag.
                Flush();  // what was sent before the drop still goes out
                CloseClient();
                m_dropRequested.store(false);
            }
            // Asked before the loop sleeps. If a socket still has input, the poll below returns at
            // once and the next round asks again; bytes queued with no client connected keep the
            // answer back until one takes them.
            m_catchUp.AnswerWhenIdle([this] { return Idle(); });
            pollfd pfds[3] = {{m_listen, POLLIN, 0}, {m_wake, POLLIN, 0}, {m_client, POLLIN, 0}};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
            // The floor of 1 matters: 0.4 ms left is cut to 0, which would spin, and a deadline
            // just passed gives a negative value, which poll takes as no timeout.
            const int rc = ::poll(pfds, m_client >= 0 ? 3 : 2, static_cast<int>(std::max<int64_t>(1, left.count())));
            if (rc < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (pfds[1].revents) {
                // Reading resets the eventfd to zero; otherwise every later poll would return at
                // once.
                uint64_t value;
                [[maybe_unused]] const ssize_t n = ::read(m_wake, &value, sizeof value);
            }
            if (pfds[0].revents & POLLIN) {
                const int fd = AcceptWithoutDelay(m_listen);
                if (fd >= 0) {
                    CloseClient();
                    m_client = fd;
                    // Counted before the TLS handshake, so a client that refuses the certificate
                    // still adds to Connections, while HasClient stays false for it.
                    m_connections.fetch_add(1);
                    if (m_ctx) {
                        m_ssl = SSL_new(m_ctx);
                        SSL_set_fd(m_ssl, fd);
                        if (SSL_accept(m_ssl) != 1) {  // a client that refuses the certificate ends here
                            ERR_clear_error();
                            CloseClient();
                            continue;
                        }
                    }
                    m_hasClient.store(true);
                    // Back to the top, so bytes queued before the connection go out before the
                    // client's first frame is read and answered.
                    continue;
                }
            }
            if (m_client >= 0 && pfds[2].revents) {
                uint8_t chunk[65536];
                const ssize_t n = ReadClient(chunk, sizeof chunk);
                if (n > 0) {
                    m_stream.insert(m_stream.end(), chunk, chunk + n);
                    // Empties what the SSL object still holds, since poll watches only the socket
                    // and would not report it.
                    while (m_ssl && SSL_pending(m_ssl) > 0) {
                        const ssize_t more = ReadClient(chunk, sizeof chunk);
                        if (more <= 0) break;
                        m_stream.insert(m_stream.end(), chunk, chunk + more);
                    }
                    HandleFrames();
                } else if (n == 0 || m_ssl || (errno != EINTR && errno != EAGAIN)) {
                    CloseClient();
                }
            }
        }
        CloseClient();
        // Releases a DropConnection still waiting when the loop ends by Stop, lifetime or a poll
        // error.
        m_dropRequested.store(false);
        m_catchUp.AnswerAll();  // nothing more will be answered
    }

    Clock::time_point m_deadline;
    int m_listen = -1;
    int m_wake = -1;
    int m_client = -1;
    SSL_CTX* m_ctx = nullptr;
    SSL* m_ssl = nullptr;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dropRequested{false};
    std::atomic<bool> m_hasClient{false};
    std::atomic<int> m_connections{0};
    std::vector<uint8_t> m_stream;
    // Guards the responder, the outbox and the recorded frames, which the test's threads and the
    // loop share. m_stream needs no lock, as the loop alone uses it until it is joined.
    mutable std::mutex m_mutex;
    Responder m_responder;
    std::deque<std::vector<uint8_t>> m_outbox;
    std::vector<WireFrame> m_frames;
    // CatchUp's asks: answered once what came before them is answered.
    CatchUpGate m_catchUp;
    std::thread m_thread;
};

LoopbackGameServer::LoopbackGameServer(std::chrono::milliseconds lifetime)
    : m_impl(std::make_unique<Impl>(lifetime, nullptr)) {}
LoopbackGameServer::LoopbackGameServer(const TestTlsIdentity& tls, std::chrono::milliseconds lifetime)
    : m_impl(std::make_unique<Impl>(lifetime, &tls)) {}
LoopbackGameServer::LoopbackGameServer(uint16_t port, std::chrono::milliseconds lifetime)
    : m_impl(std::make_unique<Impl>(lifetime, nullptr, port)) {}

// Makes a P-256 key and a certificate signed with it, valid from a minute ago, which allows for
// small clock differences, until an hour from now.
TestTlsIdentity TestTlsIdentity::SelfSigned() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // A client that checks the address needs the IP entry among the alternative names, as the
    // common name is not an address. CA:TRUE lets the certificate serve as its own trust root.
    // Both must be added before signing, because the signature covers them.
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    TestTlsIdentity identity;
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    // The data pointer belongs to the BIO, so the text is copied before the BIO is freed.
    identity.certificatePem.assign(data, static_cast<size_t>(len));
    BIO_free(bio);
    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    len = BIO_get_mem_data(bio, &data);
    identity.privateKeyPem.assign(data, static_cast<size_t>(len));
    BIO_free(bio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return identity;
}
LoopbackGameServer::~LoopbackGameServer() = default;

uint16_t LoopbackGameServer::Port() const { return m_impl->Port(); }
void LoopbackGameServer::SetResponder(Responder responder) { m_impl->SetResponder(std::move(responder)); }
void LoopbackGameServer::Send(std::vector<uint8_t> bytes) { m_impl->Send(std::move(bytes)); }
void LoopbackGameServer::DropConnection() { m_impl->DropConnection(); }
void LoopbackGameServer::Stop() { m_impl->Stop(); }
int LoopbackGameServer::Connections() const { return m_impl->Connections(); }
bool LoopbackGameServer::HasClient() const { return m_impl->HasClient(); }
std::vector<WireFrame> LoopbackGameServer::Frames() const { return m_impl->Frames(); }

std::vector<int16_t> LoopbackGameServer::Codes() const {
    std::vector<int16_t> codes;
    for (const auto& f : m_impl->Frames()) codes.push_back(f.code);
    return codes;
}

// Counts connections accepted since the start, closed ones included, so a reconnect is awaited
// with count 2.
bool LoopbackGameServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
    return PollUntil([&] { return m_impl->Connections() >= count; }, timeout);
}

bool LoopbackGameServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return PollUntil([&] { return m_impl->FrameCount() >= count; }, timeout);
}

// True at once when no client has connected yet, so wait for the connection first.
bool LoopbackGameServer::WaitForDisconnect(std::chrono::milliseconds timeout) const {
    return PollUntil([&] { return !m_impl->HasClient(); }, timeout);
}

bool LoopbackGameServer::CatchUp(std::chrono::milliseconds timeout) { return m_impl->CatchUp(timeout); }

int AcceptWithoutDelay(int listen) {
    const int fd = ::accept4(listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) SendWithoutDelay(fd);
    return fd;
}

// Turns off Nagle's algorithm, which could hold a small frame back until the peer has acknowledged
// the previous one.
void SendWithoutDelay(int fd) {
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Returns the listening descriptor, which the caller must close, or -1 with `bound` untouched.
int ListenOnLoopback(uint16_t port, uint16_t& bound) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int one = 1;
    // Lets a fixed port be bound again while connections of an earlier server on it linger in
    // TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    // Asks the kernel for the address really bound, since with port 0 only it knows the number.
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.sin_port);
    return fd;
}

// Binds to port 0 to have the kernel pick a free port, never listens on it and releases it, so a
// connection attempt finds nobody there unless something else takes the port meanwhile.
uint16_t LoopbackGameServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace tolvane::test
