/*
 * Seals short texts with AES-256-GCM under a key kept in a file of the persistent-data folder, and
 * opens them again. Seal and Unseal both take the key through CurrentKey, which answers from
 * memory while the folder is unchanged and otherwise reads the file; only Seal lets it make or
 * replace one. The sealed text is the prefix followed by the base64url form of nonce, ciphertext
 * and tag. The key slot is shared by all threads and guarded by its mutex, while the cipher work
 * runs on a copy of the key outside the lock.
 */
#include "platform/SecureKeyStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/LogSink.h"
#include "platform/ProcessState.h"
#include "platform/SecureRandom.h"
#include "platform/Storage.h"

namespace tolvane::platform {

namespace {

// The prefix marks a sealed text and is also authenticated with it, so a value sealed under one
// prefix does not open under another.
constexpr std::string_view kPrefix = "s1.";
constexpr size_t kKeySize = 32;
// A box is 12 bytes of nonce, the ciphertext, then 16 bytes of tag. An empty value thus gives 28
// bytes, which encode to 38 digits, or 41 characters with the prefix.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using Key = std::array<uint8_t, kKeySize>;

// The mutex guards the other fields; the key counts only while loaded is true and folder equals
// the current one.
struct KeySlot {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path folder;  // the folder the key in memory came from
    Key key{};
};

KeySlot& Slot() {
    static KeySlot slot;
    return slot;
}

void Log(LogLevel level, const std::string& text) { GetLogSink().Write(level, "SecureKeyStore: " + text); }

// Reads errno, so call it before another system call can overwrite the cause.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// Closes a descriptor on every way out.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// ---- base64url without padding ----

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Gives 0 to 63, or -1 for a character outside the alphabet, which includes '+', '/' and '='.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

std::string EncodeUrl(std::span<const uint8_t> bytes) {
    std::string out;
    // This is four thirds of the size rounded up: 1, 2 and 3 bytes need 2, 3 and 4 digits.
    out.reserve((bytes.size() * 4 + 2) / 3);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes left over are padded with zero bits to whole digits: the single byte 0xFF
    // becomes 63 and 48, written "_w".
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

// Strict: only the alphabet, no length that no byte count encodes to, and the
// unused low bits of the last digit zero, so each byte string has one text.
std::optional<std::vector<uint8_t>> DecodeUrl(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        const int d = DigitValue(c);
        if (d < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<uint32_t>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
            // Keeps just the bits not yet given out, so acc cannot overflow and ends holding the
            // padding. "_w" leaves 0 and decodes to 0xFF; "_x" leaves 1 and is refused below.
            acc &= (1u << bits) - 1;
        }
    }
    if (acc != 0) return std::nullopt;
    return out;
}

// ---- the key file ----

enum class ReadResult { Ok, Missing, Damaged, Failed };

// The result decides what CurrentKey may do next: Missing lets it make a file, Damaged lets it
// replace one, and Failed leaves the file alone.
ReadResult ReadKeyFile(const std::filesystem::path& path, Key& key) {
    // A link in place of the key file could point the key anywhere.
    Fd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        Log(LogLevel::Error, "cannot read the key file " + path.string() + ": " + ErrnoText());
        return ReadResult::Failed;
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the name is changed meanwhile.
    if (::fstat(file.fd, &st) != 0) {
        Log(LogLevel::Error, "cannot read the key file " + path.string() + ": " + ErrnoText());
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(kKeySize)) return ReadResult::Damaged;
    // The mask picks the group and other bits: 0644 leaves 044 and is tightened, 0600 leaves 0 and
    // passes.
    if ((st.st_mode & 077) != 0) {
        Log(LogLevel::Warning, "the key file " + path.string() + " was readable by others; now owner only");
        if (::fchmod(file.fd, 0600) != 0)
            Log(LogLevel::Error, "cannot restrict the key file " + path.string() + ": " + ErrnoText());
    }
    size_t done = 0;
    while (done < kKeySize) {
        const ssize_t n = ::read(file.fd, key.data() + done, kKeySize - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadResult::Damaged;
        done += static_cast<size_t>(n);
    }
    return ReadResult::Ok;
}

// Flushes the directory entry, so that a key file just put in place keeps its name after a power
// loss. This is best effort: the key is used even if it fails.
void SyncFolder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}

// Writes a new key to a private file beside the target and only then puts it
// in place, so no reader ever sees a part of a key. A first key is linked in
// (another process that made one first wins and its key is used); a damaged
// file is replaced.
enum class MakeResult { Made, Lost, Failed };

// On Lost, key holds the unused candidate and not the stored key, so the caller must read the file
// again.
MakeResult MakeKeyFile(const std::filesystem::path& path, bool replace, Key& key) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // The error code is not looked at here; if the folder is not there, the open below fails and
    // reports it.
    std::filesystem::create_directories(folder, ec);

    FillSecureRandom(key);
    std::array<uint8_t, 4> tag{};
    FillSecureRandom(tag);
    // Packs the four random bytes into one number, high byte first: 1, 2, 3, 4 give 0x01020304, or
    // 16909060 in the name.
    uint32_t nTag = 0;
    for (const uint8_t b : tag) nTag = (nTag << 8) | b;
    // Named as every interrupted write of the data folder is (a hidden
    // ".<file>.tmp-<pid>-<n>" beside it), so that what a killed run left is
    // removed at the next start with the rest.
    const std::filesystem::path temporary =
        folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(nTag));

    // O_EXCL refuses a name already in use, so two writers never share a temporary file.
    Fd file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.fd < 0) {
        Log(LogLevel::Error, "cannot make the key file " + path.string() + ": " + ErrnoText());
        return MakeResult::Failed;
    }
    // The umask may have taken bits from the mode given to open; this sets exactly 0600.
    bool ok = ::fchmod(file.fd, 0600) == 0;
    size_t done = 0;
    while (ok && done < kKeySize) {
        const ssize_t n = ::write(file.fd, key.data() + done, kKeySize - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The contents must reach the disk before the final name does, or a crash could leave that
    // name on an empty or partial key.
    ok = ok && ::fsync(file.fd) == 0;
    if (!ok) {
        Log(LogLevel::Error, "cannot write the key file " + path.string() + ": " + ErrnoText());
        ::unlink(temporary.c_str());
        return MakeResult::Failed;
    }

    MakeResult result = MakeResult::Made;
    if (replace) {
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Log(LogLevel::Error, "cannot replace the key file " + path.string() + ": " + ErrnoText());
            ::unlink(temporary.c_str());
            return MakeResult::Failed;
        }
    } else {
        // Unlike rename, link fails when the target exists, so a key made meanwhile is not
        // overwritten. Once linked, the file lives on under its final name when the temporary one
        // is removed.
        if (::link(temporary.c_str(), path.c_str()) != 0) {
            if (errno == EEXIST) {
                result = MakeResult::Lost;
            } else {
                Log(LogLevel::Error, "cannot make the key file " + path.string() + ": " + ErrnoText());
                result = MakeResult::Failed;
            }
        }
        ::unlink(temporary.c_str());
    }
    if (result == MakeResult::Made) SyncFolder(folder);
    return result;
}

// The key of the current persistent-data folder, read or (when `create`)
// made. Call with the slot's mutex held.
const Key* CurrentKey(KeySlot& slot, bool create) {
    const std::filesystem::path& folder = GetPersistentDataPath();
    // A change of the persistent-data folder misses here, so the key of one folder is never used
    // for another.
    if (slot.loaded && slot.folder == folder) return &slot.key;
    slot.loaded = false;
    const std::filesystem::path path = folder / SecureKeyStore::kKeyFileName;

    Key key{};
    // The second round serves the Lost case: the file was missing, another process linked its key
    // first, and now that key is read. If the file is gone again and that round is lost too, the
    // loop ends with null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (ReadKeyFile(path, key)) {
            case ReadResult::Ok:
                slot.key = key;
                slot.folder = folder;
                slot.loaded = true;
                return &slot.key;
            case ReadResult::Failed: return nullptr;
            case ReadResult::Missing:
                if (!create) return nullptr;
                switch (MakeKeyFile(path, false, key)) {
                    case MakeResult::Made:
                        slot.key = key;
                        slot.folder = folder;
                        slot.loaded = true;
                        return &slot.key;
                    case MakeResult::Lost: continue;  // read the key the other process made
                    case MakeResult::Failed: return nullptr;
                }
                break;
            case ReadResult::Damaged:
                // What was sealed with a damaged key cannot be opened any more;
                // a new key at least lets new secrets be kept.
                Log(LogLevel::Error, "the key file " + path.string() + " is damaged; values sealed with it are lost");
                // An Unseal stops here and leaves the damaged file as it is; only a Seal goes on
                // to replace it.
                if (!create) return nullptr;
                if (MakeKeyFile(path, true, key) != MakeResult::Made) return nullptr;
                slot.key = key;
                slot.folder = folder;
                slot.loaded = true;
                return &slot.key;
        }
    }
    return nullptr;
}

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* PrefixBytes() { return reinterpret_cast<const unsigned char*>(kPrefix.data()); }

}  // namespace

// An empty result means failure, since a sealed text has at least the prefix; an empty input still
// gives a full text.
std::string SecureKeyStore::Seal(std::string_view plain) {
    // OpenSSL takes lengths as int, so the whole box must fit one: the longest value is 2147483647
    // - 28 = 2147483619 bytes.
    if (plain.size() > static_cast<size_t>(INT32_MAX) - kNonceSize - kTagSize) {
        Log(LogLevel::Error, "value too long to seal");
        return {};
    }
    Key key{};
    {
        KeySlot& slot = Slot();
        std::lock_guard lock(slot.mutex);
        const Key* current = CurrentKey(slot, true);
        if (!current) return {};
        // The copy is taken under the lock, so a Reset may wipe the slot while this call is still
        // encrypting.
        key = *current;
    }

    std::vector<uint8_t> box(kNonceSize + plain.size() + kTagSize);
    // GCM needs a new nonce for each message under the same key; reuse would expose the contents.
    // It also makes two seals of one value differ.
    FillSecureRandom(std::span<uint8_t>(box.data(), kNonceSize));
    Cipher ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The order matters: cipher first, then nonce length, then key and nonce. The update with a
    // null output authenticates the prefix without encrypting it.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), box.data()) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, PrefixBytes(), static_cast<int>(kPrefix.size())) == 1;
    if (ok && !plain.empty())
        ok = EVP_EncryptUpdate(ctx.get(), box.data() + kNonceSize, &len,
                               reinterpret_cast<const unsigned char*>(plain.data()),
                               static_cast<int>(plain.size())) == 1;
    // GCM adds no bytes at the end, so the space after the ciphertext is free for the tag, which
    // can be fetched only after the final call.
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), box.data() + kNonceSize + plain.size(), &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                             box.data() + kNonceSize + plain.size()) == 1;
    // Wiped before the result is tested, so success and failure both clear the copy.
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        Log(LogLevel::Error, "cannot seal a value");
        return {};
    }
    return std::string(kPrefix) + EncodeUrl(box);
}

// Gives nullopt for a wrong shape, no usable key or a failed tag check alike, so the caller cannot
// tell these apart.
std::optional<std::string> SecureKeyStore::Unseal(std::string_view text) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    const auto box = DecodeUrl(text.substr(kPrefix.size()));
    // The size test must come before the subtraction below, which would wrap for a box under 28
    // bytes; exactly 28 is an empty value.
    if (!box || box->size() < kNonceSize + kTagSize) return std::nullopt;
    const size_t bodySize = box->size() - kNonceSize - kTagSize;

    Key key{};
    {
        KeySlot& slot = Slot();
        std::lock_guard lock(slot.mutex);
        // Passes false because a new key could not open a text that is already sealed.
        const Key* current = CurrentKey(slot, false);
        if (!current) return std::nullopt;
        key = *current;
    }

    std::string plain(bodySize, '\0');
    std::array<uint8_t, kTagSize> tag{};
    // The control call that sets the tag takes a non-const pointer, and the box is const, hence
    // the copy.
    std::memcpy(tag.data(), box->data() + kNonceSize + bodySize, kTagSize);
    Cipher ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), box->data()) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, PrefixBytes(), static_cast<int>(kPrefix.size())) == 1;
    if (ok && bodySize > 0)
        ok = EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                               box->data() + kNonceSize, static_cast<int>(bodySize)) == 1;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1;
    unsigned char tail[16];
    // The tag is compared here, so it has to be set before. Until this succeeds the decrypted
    // bytes are unproven, and on failure they are wiped and not returned.
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), tail, &len) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

// Tests the shape only and reads no key, so a true result does not promise that Unseal succeeds.
// 36 digits after the prefix decode to 27 bytes and give false; 38 can give true.
bool SecureKeyStore::LooksSealed(std::string_view text) {
    if (!text.starts_with(kPrefix)) return false;
    const auto box = DecodeUrl(text.substr(kPrefix.size()));
    return box && box->size() >= kNonceSize + kTagSize;
}

// Clears the key in memory and leaves the file, so the next call reads it again and earlier texts
// still open.
void SecureKeyStore::Reset() {
    KeySlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    OPENSSL_cleanse(slot.key.data(), slot.key.size());
    slot.loaded = false;
    slot.folder.clear();
}

namespace {
const bool kResetKeyStore = RegisterProcessReset(&SecureKeyStore::Reset);
}  // namespace

}  // namespace tolvane::platform
