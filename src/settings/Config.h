#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/IniWrapper.h"
#include "core/Singleton.h"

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

    // Every pair in insertion order (the password as typed).
    const DictionaryView<std::string, std::string>& GetAll() const { return m_configInfo; }

private:
    friend class StaticInstance<Config>;
    Config() = default;

    // The value as kept in memory: a sealed password opened; a plain one as
    // it stands (and noted, so the file is rewritten sealed).
    std::string OpenStoredValue(std::string_view strKey, std::string_view strValue, const std::string& strPath);

    DictionaryView<std::string, std::string> m_configInfo;
    bool m_bPlainPasswordRead = false;
};

}  // namespace tolvane
