#include "settings/Config.h"

#include <cstdint>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "core/AtomicFile.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/SecureKeyStore.h"
#include "platform/Storage.h"
#include "resources/ResText.h"

namespace tolvane {

namespace {

constexpr std::string_view kCommentMark = "//";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The white space the runtime's Trim removes: the ASCII blanks and the
// Unicode space separators, line and paragraph separators and U+0085.
bool IsWhiteCodePoint(uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// The code point of the well-formed UTF-8 sequence of `len` bytes at `p`.
uint32_t CodePointAt(std::string_view s, size_t p, size_t len) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[p + i])); };
    if (len == 1) return byte(0);
    if (len == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

// Length of a leading white character (0 when there is none).
size_t LeadingWhite(std::string_view s) {
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    const size_t len = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 0;
    if (len == 0 || len > s.size()) return 0;
    return IsWhiteCodePoint(CodePointAt(s, 0, len)) ? len : 0;
}

// Length of a trailing white character (0 when there is none). Every white
// character is at most three bytes long.
size_t TrailingWhite(std::string_view s) {
    for (size_t len = 1; len <= 3 && len <= s.size(); ++len) {
        const size_t p = s.size() - len;
        const auto b0 = static_cast<unsigned char>(s[p]);
        if ((b0 & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const size_t want = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 0;
        return want == len && IsWhiteCodePoint(CodePointAt(s, p, len)) ? len : 0;
    }
    return 0;
}

std::string_view TrimWhite(std::string_view s) {
    for (size_t n; (n = LeadingWhite(s)) != 0;) s.remove_prefix(n);
    for (size_t n; (n = TrailingWhite(s)) != 0;) s.remove_suffix(n);
    return s;
}

bool IsCommentLine(std::string_view line) { return line.empty() || line.starts_with(kCommentMark); }

// Key and value of a setting line: the text before the first "=" and the
// text after it up to the next "=", both trimmed; false for a line with no
// "=".
bool SplitSetting(std::string_view line, std::string_view& key, std::string_view& value) {
    const size_t first = line.find('=');
    if (first == std::string_view::npos) return false;
    std::string_view rest = line.substr(first + 1);
    rest = rest.substr(0, rest.find('='));
    key = TrimWhite(line.substr(0, first));
    value = TrimWhite(rest);
    return true;
}

// The lines of a text and how many of them are setting lines, so that room
// for what they hold is taken once.
struct LineCounts {
    size_t lines = 0;
    size_t settings = 0;
};

LineCounts CountLines(std::string_view text) {
    LineCounts counts;
    for (std::string_view line : restext::Lines(text)) {
        ++counts.lines;
        counts.settings += !IsCommentLine(line) && line.find('=') != std::string_view::npos ? 1 : 0;
    }
    return counts;
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

std::filesystem::path Config::GetConfigPath() { return platform::GetPersistentDataPath() / kFileName; }

void Config::Load() { LoadLoginConfig(GetConfigPath().string()); }

std::optional<std::string> Config::OpenStoredValue(std::string_view strKey, std::string_view strValue,
                                                   const std::string& strPath) {
    if (strKey != kAccountPassWord || strValue.empty()) return std::nullopt;
    if (auto plain = platform::SecureKeyStore::Unseal(strValue)) return plain;
    if (platform::SecureKeyStore::LooksSealed(strValue)) {
        // Sealed under a key this installation no longer has: no password to
        // offer, and certainly not the sealed text itself.
        DebugCustom::LogWarning("The remembered password of " + strPath + " cannot be opened; it must be typed again");
        return std::string();
    }
    m_bPlainPasswordRead = true;
    return std::nullopt;
}

void Config::LoadLoginConfig(const std::string& strPath, TextEncoding encoding) {
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec)) return;
    if (const uintmax_t size = std::filesystem::file_size(strPath, ec); !ec && size > kMaxFileBytes) {
        DebugCustom::LogError(strPath + " is too large to be a settings file: " + std::to_string(size) + " bytes");
        return;
    }
    try {
        TextReader reader = TextReader::FromFile(strPath, encoding);
        ReserveSettings(CountLines(reader.Text()).settings);
        std::string_view key, value;
        for (std::string_view line; reader.ReadLine(line);) {
            if (IsCommentLine(line) || !SplitSetting(line, key, value)) continue;
            const std::optional<std::string> opened = OpenStoredValue(key, value, strPath);
            Set(key, opened ? std::string_view(*opened) : value);
        }
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
        return;
    }
    // A password kept as typed by an older client is rewritten sealed at once
    // rather than left readable until the next save.
    if (m_bPlainPasswordRead && SamePath(strPath, GetConfigPath())) SaveConfig();
}

void Config::SetValue(const std::string& strKey, const std::string& strValue) { Set(strKey, strValue); }

std::optional<std::string> Config::GetValue(std::string_view strKey) const {
    if (const int32_t n = FindComment(strKey); n >= 0) return std::string(TextOf(m_comments[n]));
    if (const int32_t i = FindSetting(strKey); i >= 0) return std::string(TextOf(m_settings[i].value));
    return std::nullopt;
}

int32_t Config::Count() const {
    size_t count = m_settings.size();
    for (const Piece& comment : m_comments) count += comment.offset != kDroppedComment ? 1 : 0;
    return static_cast<int32_t>(count);
}

std::string Config::CommentKey(size_t n) { return std::string(kCommentMark) + IntToString(static_cast<int32_t>(n)); }

Config::Piece Config::Keep(std::string_view text) {
    const Piece piece{static_cast<uint32_t>(m_strText.size()), static_cast<uint32_t>(text.size())};
    m_strText.append(text);
    return piece;
}

void Config::Replace(Piece& piece, std::string_view text) {
    if (text.size() > piece.length) {
        piece = Keep(text);
        return;
    }
    text.copy(m_strText.data() + piece.offset, text.size());
    piece.length = static_cast<uint32_t>(text.size());
}

int32_t Config::FindSetting(std::string_view key) const { return m_index.Find(key, KeyOf()); }

int32_t Config::FindComment(std::string_view key) const {
    if (!key.starts_with(kCommentMark)) return -1;
    const std::string_view digits = key.substr(kCommentMark.size());
    int32_t n = 0;
    // Only the number's own form names it: "//07" is a key of its own.
    if (!TryParseInt32(digits, n) || n < 0 || IntToString(n) != digits) return -1;
    if (static_cast<size_t>(n) >= m_comments.size() || m_comments[n].offset == kDroppedComment) return -1;
    return n;
}

void Config::Set(std::string_view key, std::string_view value) {
    if (const int32_t n = FindComment(key); n >= 0) return Replace(m_comments[n], value);
    if (const int32_t i = FindSetting(key); i >= 0) return Replace(m_settings[i].value, value);
    const Piece keyPiece = Keep(key);
    m_settings.push_back({keyPiece, Keep(value), static_cast<uint32_t>(m_comments.size())});
    m_index.Add(KeyOf());
}

void Config::ReserveSettings(size_t more) {
    m_settings.reserve(m_settings.size() + more);
    m_index.Reserve(m_settings.size() + more, KeyOf());
}

bool Config::SaveConfig() {
    std::string text(kByteOrderMark);
    ForEach([&](std::string_view key, std::string_view value) {
        if (key.starts_with(kCommentMark)) {
            text += value;
        } else if (key == kAccountPassWord && !value.empty()) {
            const std::string sealed = platform::SecureKeyStore::Seal(value);
            if (sealed.empty()) {
                DebugCustom::LogWarning("No key store: the password is not remembered");
                return;
            }
            text += key;
            text += '=';
            text += sealed;
        } else {
            text += key;
            text += '=';
            text += value;
        }
        text += '\n';
    });

    const std::filesystem::path path = GetConfigPath();
    const bool ok =
        AtomicFile::MakeOwnerFolders(path.parent_path()) && AtomicFile::Write(path, [&](StreamWrapper& stream) {
            stream.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
            return true;
        });
    if (!ok) {
        DebugCustom::LogError("Cannot write " + path.string());
        return false;
    }
    m_bPlainPasswordRead = false;
    return true;
}

void Config::ParseIni(TextReader& fRead, TextEncoding encoding) {
    (void)encoding;
    if (fRead.Text().size() > kMaxFileBytes) {
        DebugCustom::LogError("The settings text is too large: " + std::to_string(fRead.Text().size()) + " bytes");
        return;
    }
    m_strText = fRead.ReadToEnd();
    m_comments.clear();
    m_settings.clear();
    m_index.Clear();
    // Room for every line at once: a line is a comment or a setting.
    const std::string_view text = m_strText;
    const LineCounts counts = CountLines(text);
    m_comments.reserve(counts.lines - counts.settings);
    ReserveSettings(counts.settings);
    // An opened password is a text of its own, added once the lines are
    // read (adding to the text while its lines are walked would move them).
    int32_t passwordAt = -1;
    std::optional<std::string> password;
    const auto pieceOf = [&](std::string_view part) {
        return Piece{static_cast<uint32_t>(part.data() - text.data()), static_cast<uint32_t>(part.size())};
    };
    bool complete = true;
    std::string_view key, value;
    for (std::string_view line : restext::Lines(text)) {
        if (IsCommentLine(line) || !SplitSetting(line, key, value)) {
            const bool taken = FindSetting(CommentKey(m_comments.size())) >= 0;
            m_comments.push_back(taken ? Piece{kDroppedComment, 0} : pieceOf(line));
            continue;
        }
        if (FindComment(key) >= 0 || FindSetting(key) >= 0) {
            DebugCustom::LogError("An item with the same key has already been added. Key: " + std::string(key));
            complete = false;
            break;
        }
        if (std::optional<std::string> opened = OpenStoredValue(key, value, "the settings text")) {
            passwordAt = static_cast<int32_t>(m_settings.size());
            password = std::move(opened);
        }
        m_settings.push_back({pieceOf(key), pieceOf(value), static_cast<uint32_t>(m_comments.size())});
        m_index.Add(KeyOf());
    }
    if (password) m_settings[passwordAt].value = Keep(*password);
    if (complete && Count() > 0) LoadLoginConfig(GetConfigPath().string());
}

template class StaticInstance<Config>;

}  // namespace tolvane
