#pragma once

#include <optional>
#include <string>

#include "core/DictionaryView.h"

namespace tolvane {

// A small sectioned text file of "key=value" lines, read into memory, that
// answers value queries for one opened section at a time.
//
// Lines: empty lines and lines starting with "//" are skipped; a line holding
// both "[" and "]" starts a section named by the line without its brackets;
// every other line must split at "=" into exactly a key and a value, taken as
// they are (no trimming). Lines before the first section belong to the
// section with the empty name.
class CfgHelper {
public:
    struct SessionRecord {
        std::string m_strTitle;
        std::string m_strValue;
    };

    class SessionRecords {
    public:
        // A key already in the section keeps its first value; the key followed
        // by "已经有过记录" is logged.
        void AddSession(const SessionRecord& record);
        const DictionaryView<std::string, std::string>& Records() const { return m_Sessions; }

    private:
        DictionaryView<std::string, std::string> m_Sessions;
    };

    // Reads the file (the platform's default encoding, a byte-order mark
    // wins). Throws std::system_error when it cannot be opened or read.
    void OpenAndReadFile(const std::string& strPath);
    void AddSessionRecord(const std::string& strSession, const SessionRecord& record);
    // Closes the open section, then opens strSession when it exists.
    void OpenSession(const std::string& strSession);
    void CloseSession() { m_CurOpenSession.reset(); }
    // Sets strResult to the value of strTitle in the open section; leaves it
    // as it was when no section is open or the key is not there.
    void GetValue(const std::string& strTitle, std::string& strResult) const;
    // Forgets every section and closes the open one.
    void CloseFile();

    const DictionaryView<std::string, SessionRecords>& Sessions() const { return m_Sessions; }

private:
    DictionaryView<std::string, SessionRecords> m_Sessions;
    // The name of the open section; its records stay in m_Sessions.
    std::optional<std::string> m_CurOpenSession;
};

}  // namespace tolvane
