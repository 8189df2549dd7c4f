/*
 * Parses sectioned text into a dictionary of sections, each with its own dictionary of records,
 * and answers queries from memory. Opening a section only remembers its name, and each query looks
 * that name up again, so the file has to be read before a section is opened. Reading a second file
 * without closing the first adds to the sections already held.
 */
#include "core/CfgHelper.h"

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/TextReader.h"

namespace tolvane {

void CfgHelper::SessionRecords::AddSession(const SessionRecord& record) {
    if (m_Sessions.ContainsKey(record.m_strTitle)) {
        DebugCustom::LogError(record.m_strTitle + "已经有过记录");
        return;
    }
    m_Sessions.Add(record.m_strTitle, record.m_strValue);
}

void CfgHelper::OpenAndReadFile(const std::string& strPath) {
    TextReader reader = TextReader::FromFile(strPath, TextEncoding::Default);
    std::string session;
    std::string_view line;
    while (reader.ReadLine(line)) {
        if (line.empty() || line.starts_with("//")) continue;
        // The brackets may stand anywhere in the line: "a=[1]" starts a section named "a=1".
        if (line.find('[') != std::string_view::npos && line.find(']') != std::string_view::npos) {
            session.clear();
            for (const char c : line)
                if (c != '[' && c != ']') session += c;
            // A repeated header keeps the existing section, and the keys below it join the earlier
            // ones.
            if (!m_Sessions.ContainsKey(session)) m_Sessions.Add(session, SessionRecords());
            continue;
        }
        const size_t equals = line.find('=');
        // "a=b=c" is logged and skipped, while "a=" passes with an empty value.
        if (equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos) {
            DebugCustom::LogError(std::string(line) + "填写有误!");
            continue;
        }
        SessionRecord record{std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
        if (m_Sessions.ContainsKey(record.m_strTitle)) {
            DebugCustom::LogWarning(FormatComposite("{0}已经有过对应的记录", {record.m_strTitle}));
            continue;
        }
        AddSessionRecord(session, record);
    }
}

void CfgHelper::AddSessionRecord(const std::string& strSession, const SessionRecord& record) {
    SessionRecords* records = m_Sessions.Find(strSession);
    // Keys that come before any header reach this point without a section, so it is created on
    // demand.
    if (!records) {
        m_Sessions.Add(strSession, SessionRecords());
        records = m_Sessions.Find(strSession);
    }
    records->AddSession(record);
}

void CfgHelper::OpenSession(const std::string& strSession) {
    CloseSession();
    if (m_Sessions.ContainsKey(strSession)) m_CurOpenSession = strSession;
}

void CfgHelper::GetValue(const std::string& strTitle, std::string& strResult) const {
    if (!m_CurOpenSession) return;
    const SessionRecords* records = m_Sessions.Find(*m_CurOpenSession);
    if (!records) return;
    if (const std::string* value = records->Records().Find(strTitle)) strResult = *value;
}

void CfgHelper::CloseFile() {
    m_Sessions.Clear();
    // Otherwise the remembered name would outlive its records and match a section of a file read
    // later.
    CloseSession();
}

}  // namespace tolvane
