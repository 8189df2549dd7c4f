#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/CsvEx.h"

namespace tolvane {

// Base of every configuration table class. A table class turns the parsed
// rows into its records in _Load (reading cells by row and column with the
// typed getters of m_csv) and empties its records in Clear or ClearData; it
// writes them back into rows in _Save. Each table class also has a static
// factory `CreateTable` returning a new instance, which the table
// registration hands to CsvManager::AddCSVCreate.
class CsvExWrapper {
public:
    CsvExWrapper() = default;
    virtual ~CsvExWrapper() = default;
    CsvExWrapper(const CsvExWrapper&) = delete;
    CsvExWrapper& operator=(const CsvExWrapper&) = delete;

    // Loads the file at the path with the encoding and, when that fails, once
    // more as UTF-8. _Load runs whatever the outcome (an error it raises is
    // logged and gives false); the rows stay afterwards (the editor tools save
    // them back) and the loaded flag is not touched.
    bool Load(const std::string& strPath, TextEncoding encoding);
    // Loads once per content: the same bytes again return true unread; other
    // bytes replace the records (ClearData first, with a warning). The rows
    // are freed once _Load has made the records. An error raised by _Load is
    // logged with the class name and gives false; the records made stay.
    bool Load(IByteStream* stream, TextEncoding encoding);
    // Keeps strName in lower case as the table's name, then loads the bytes.
    bool Load(std::span<const uint8_t> uData, TextEncoding encoding, const std::string& strName);
    // As the byte form, but an empty name keeps the old one.
    bool Load_Server(std::span<const uint8_t> uData, TextEncoding encoding, const std::string& strName);

    // Runs _Save, then writes to strPath (to the path of the last file load
    // when strPath is empty). The writer's answer: false when the table did
    // not reach the file, which then keeps its old content.
    bool Save(const std::string& strPath, TextEncoding encoding, bool bNewCreate, bool bOnlyClient);
    bool Save(IByteStream* stream, TextEncoding encoding);

    void SetTitle(std::vector<std::string> cNames, std::vector<std::string> eNames, std::vector<CsvEx::eTypes> types);
    int32_t GetFileNums() const { return m_csv.GetRows(); }
    void SetLoad(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetOpenPath() const { return m_strOpenPath; }
    CsvEx& GetCsv() { return m_csv; }
    const CsvEx& GetCsv() const { return m_csv; }

    // Every ";" and every fullwidth semicolon becomes ",".
    static std::string LoadStringWithComma(std::string_view text);
    // Every "," becomes ";".
    static std::string SaveStringWithComma(std::string_view text);

    // Empties the records of a loaded table (the table classes say how).
    virtual void ClearData() {}

    // The class name the load log lines carry, namespace included
    // ("tolvane.CItemTable").
    virtual std::string GetTypeName() const;

private:
    // Runs _Load; false (logged) when it raised an error.
    bool RunLoad();

protected:
    virtual void _Save() { m_csv.Clear(); }
    virtual void Clear() { m_csv.Clear(); }
    virtual void _Load() {}

    CsvEx m_csv;
    bool m_bLoaded = false;
    std::string m_strOpenPath;
    std::string m_strName;
};

}  // namespace tolvane
