#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ByteStream.h"
#include "core/CsvExWrapper.h"
#include "core/CsvManager.h"

namespace tolvane::test {

// The text of a table file of `width` columns for the table tests: three
// header rows, then one line per row with the given cells set and every
// other cell empty.
class TableText {
public:
    using Cells = std::map<int32_t, std::string>;

    explicit TableText(int32_t width) : m_nWidth(width) {}

    TableText& Row(const Cells& cells) {
        for (int32_t column = 0; column < m_nWidth; ++column) {
            if (column) m_strRows += ',';
            if (const auto hit = cells.find(column); hit != cells.end()) m_strRows += hit->second;
        }
        m_strRows += '\n';
        return *this;
    }

    std::string Text() const {
        std::string header[3];
        for (int32_t column = 0; column < m_nWidth; ++column) {
            const char* comma = column ? "," : "";
            header[0] += comma + std::string("列") + std::to_string(column);
            header[1] += comma + std::string("C") + std::to_string(column);
            header[2] += comma + std::string("string");
        }
        return header[0] + "\n" + header[1] + "\n" + header[2] + "\n" + m_strRows;
    }

    // Loads the text into the table; the load's result.
    bool LoadInto(CsvExWrapper& table) const {
        const std::string text = Text();
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        return table.Load(bytes, TextEncoding::UTF8, "csv/Test");
    }

private:
    int32_t m_nWidth;
    std::string m_strRows;
};

// Loads the text into the registry's own instance of table T, the one the code
// under test reads; the table. A missing table or a failed load fails the test.
template <class T>
T* LoadIntoRegistered(const TableText& text) {
    auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
    EXPECT_NE(table, nullptr) << "no registered table " << T::kTableId;
    if (table) {
        EXPECT_TRUE(text.LoadInto(*table)) << "table " << T::kTableId << " did not load";
    }
    return table;
}

// What the table's writer puts out.
inline std::string SavedText(CsvExWrapper& table) {
    MemoryStream stream;
    table.Save(&stream, TextEncoding::UTF8);
    const auto data = stream.Data();
    return {data.begin(), data.end()};
}

}  // namespace tolvane::test
