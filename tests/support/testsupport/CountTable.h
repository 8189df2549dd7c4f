#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/CsvExWrapper.h"

namespace tolvane::test {

// A table class that records how many rows its file had, for pack tests that
// register it under ids of their own.
class CCountTable : public CsvExWrapper {
public:
    static std::unique_ptr<CsvExWrapper> CreateTable() { return std::make_unique<CCountTable>(); }
    int32_t m_nRows = 0;

protected:
    void _Load() override { m_nRows = m_csv.GetRows(); }
};

// The text of a two-column table with `rows` rows under its three header rows.
inline std::string CountTableText(int32_t rows) {
    std::string text = "编号,名字\nID,Name\nint,string\n";
    for (int32_t i = 1; i <= rows; ++i) text += std::to_string(i) + ",行" + std::to_string(i) + "\n";
    return text;
}

}  // namespace tolvane::test
