#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IniWrapper.h"
#include "core/Singleton.h"
#include "core/TextIndex.h"

namespace tolvane {

// The login screen's remembered choices, kept as key=value lines in
// "LoginConfig.ini" in the persistent-data folder.
//
// The file is UTF-8 with a byte-order mark, one "key=value" per line, each
// line ended by a line feed; on reading, CR, LF and CR LF all end a line,
// lines starting with "//" and empty lines are comments, and a line is cut at
// every "=" (key and value trimmed, anything after a second "=" dropped).
//
// The password is never written as typed: the file holds it sealed with the
// installation's key (platform::SecureKeyStore), which contains no "=" and so
// survives the line splitting. A value stored before sealing was used is
// taken as typed and the file is rewritten sealed straight away. Without a key
// store the password line is left out and must be typed again next time.
class Config : public IniWrapper, public StaticInstance<Config> {
public:
    // The keys the login logic uses.
    static constexpr std::string_view kLastLoginType = "LastLoginType";
    static constexpr std::string_view kTapNickName = "TapNickName";
    static constexpr std::string_view kAccountName = "AccountName";
    static constexpr std::string_view kAccountPassWord = "AccountPassWord";
    static constexpr std::string_view kServerID = "ServerID";
    static constexpr std::string_view kIsAgree = "IsAgree";

    static constexpr std::string_view kFileName = "LoginConfig.ini";
    // The file holds a handful of short lines the client itself writes; a
    // text beyond this is not one it wrote and is refused whole, which also
    // bounds what a line-per-entry map can cost.
    static constexpr size_t kMaxFileBytes = 64u << 10;

    // The file's path: the persistent-data folder, then "LoginConfig.ini".
    static std::filesystem::path GetConfigPath();

    // Reads the file at the standard path (LoadLoginConfig).
    void Load();
    // The reader's own forms (bytes or a path, through ParseIni).
    using IniWrapper::Load;

    // Adds every setting line of the file to the map (nothing is emptied
    // first; a later line of a key replaces the earlier value). A missing file
    // does nothing; an unreadable one, or one beyond kMaxFileBytes, is logged
    // as an error and adds nothing.
    void LoadLoginConfig(const std::string& strPath, TextEncoding encoding = TextEncoding::UTF8);

    // Adds the pair, or replaces the value of an existing key.
    void SetValue(const std::string& strKey, const std::string& strValue);
    // The value, or nullopt when the key is absent.
    std::optional<std::string> GetValue(std::string_view strKey) const;

    // Rewrites the whole file from the map in insertion order: a key starting
    // with "//" as its value alone, any other as key=value. The old file stays
    // whole when the write fails (logged as an error; false), and the values
    // stay in memory for the next save.
    bool SaveConfig();

    // Empties the map and reads the reader keeping comment, empty and
    // "="-less lines under the keys "//0", "//1" ... so that SaveConfig writes
    // them back in place; a setting key seen twice ends the read (logged).
    // Then, when the map holds anything, also reads the file at the standard
    // path. A text beyond kMaxFileBytes is refused (logged) and the map
    // kept as it was.
    void ParseIni(TextReader& fRead, TextEncoding encoding) override;

    // How many pairs the map holds.
    int32_t Count() const;
    // Calls f(key, value) for every pair in insertion order (the password as
    // typed); the views last until the map next changes.
    template <class F>
    void ForEach(F&& f) const;

private:
    friend class StaticInstance<Config>;
    Config() = default;

    // The map keeps everything in one text: the text ParseIni read, whose
    // comment lines, keys and values are pieces of it, then every key and
    // value set since (a new value replaces the old one in place when it
    // fits). A comment line costs eight bytes beside its text, a setting
    // twenty and its index slot, so the largest file costs a few times its
    // size rather than two strings and a map node a line.
    struct Piece {
        uint32_t offset = 0;
        uint32_t length = 0;
    };
    struct Setting {
        Piece key;
        Piece value;
        uint32_t commentsBefore = 0;  // comment lines added before this setting
    };
    // A comment line whose key a setting already held when it was read: not
    // in the map (the map's add keeps the first of a key).
    static constexpr uint32_t kDroppedComment = UINT32_MAX;

    std::string_view TextOf(Piece piece) const { return {m_strText.data() + piece.offset, piece.length}; }
    Piece Keep(std::string_view text);
    void Replace(Piece& piece, std::string_view text);
    int32_t FindSetting(std::string_view key) const;
    // The number N of the comment line the key "//N" names, or -1.
    int32_t FindComment(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    // Room for `more` settings beyond those held.
    void ReserveSettings(size_t more);
    auto KeyOf() const {
        return [this](uint32_t i) { return TextOf(m_settings[i].key); };
    }
    static std::string CommentKey(size_t n);

    // The value to keep for a stored one: a sealed password opened (nullopt
    // keeps the stored text as it stands; a plain password is noted, so the
    // file is rewritten sealed).
    std::optional<std::string> OpenStoredValue(std::string_view strKey, std::string_view strValue,
                                               const std::string& strPath);

    std::string m_strText;
    std::vector<Piece> m_comments;    // comment line N of the text ParseIni read
    std::vector<Setting> m_settings;  // in insertion order
    TextIndex m_index;                // the settings by key
    bool m_bPlainPasswordRead = false;
};

template <class F>
void Config::ForEach(F&& f) const {
    size_t comment = 0;
    const auto commentsUpTo = [&](size_t end) {
        for (; comment < end; ++comment) {
            if (m_comments[comment].offset == kDroppedComment) continue;
            const std::string key = CommentKey(comment);
            f(std::string_view(key), TextOf(m_comments[comment]));
        }
    };
    for (const Setting& setting : m_settings) {
        commentsUpTo(setting.commentsBefore);
        f(TextOf(setting.key), TextOf(setting.value));
    }
    commentsUpTo(m_comments.size());
}

extern template class StaticInstance<Config>;

}  // namespace tolvane
