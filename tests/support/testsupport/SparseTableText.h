#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/CsvManager.h"

namespace tolvane::test {

// A table file of `columns` columns written by the cells that matter: every
// row names only its non-empty cells by column.
class SparseTableText {
public:
    explicit SparseTableText(int32_t columns) : m_nColumns(columns) {}

    SparseTableText& Row(std::initializer_list<std::pair<int32_t, std::string>> cells) {
        std::vector<std::string> row(static_cast<std::size_t>(m_nColumns));
        for (const auto& [column, text] : cells) row.at(static_cast<std::size_t>(column)) = text;
        m_rows.push_back(std::move(row));
        return *this;
    }

    std::string Text() const {
        std::string text;
        for (const char* line : {"c", "n", "string"}) {
            for (int32_t i = 0; i < m_nColumns; ++i) text += (i ? "," : "") + std::string(line) + std::to_string(i);
            text += '\n';
        }
        for (const auto& row : m_rows) {
            for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
            text += '\n';
        }
        return text;
    }
    std::vector<uint8_t> Bytes() const {
        const std::string text = Text();
        return {text.begin(), text.end()};
    }

private:
    int32_t m_nColumns;
    std::vector<std::vector<std::string>> m_rows;
};

// Registers the table class under its id, creates it in the registry and
// loads the text into it; the registry's table (null when the load failed).
template <class Table>
Table* LoadRegistered(const SparseTableText& text) {
    auto& registry = CsvManager::GetInstance();
    registry.AddCSVCreate(Table::kTableId, &Table::CreateTable, "csv/test");
    auto* table = dynamic_cast<Table*>(registry.GetOrCreateGetCsv(Table::kTableId));
    if (!table || !table->Load(text.Bytes(), TextEncoding::UTF8, "csv/test")) return nullptr;
    return table;
}

}  // namespace tolvane::test
