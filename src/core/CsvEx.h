#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/TextReader.h"

namespace tolvane {

// One configuration table file: three header rows (display names, field
// names, column types) and the data rows, each a list of cell texts.
//
// Cells: a cell may be quoted with '"' to hold commas; there is no escape for
// a quote inside a quoted cell. Spaces before a cell are skipped, spaces after
// an unquoted cell's text stay in it. A line whose cells are all empty or
// spaces is dropped. Table classes read cells by column index; the column
// types only describe the table.
class CsvEx {
public:
    enum eTypes : int32_t {
        TypeUnknown = 0,
        Typedouble = 1,
        Typefloat = 2,
        TypeInt = 3,
        TypeUint = 4,
        TypeBool = 5,
        TypeString = 6,
        TypeInt64 = 7,
        TypeVector3 = 8,
    };

    CsvEx() = default;
    ~CsvEx() { Clear(); }

    // False for an empty path; a file that cannot be opened or parsed logs
    // the path followed by "Load Failed!".
    bool Load(const std::string& strPath, TextEncoding encoding);
    // Parses the stream from its position. A failed parse keeps the rows read
    // before the failure.
    bool Load(IByteStream* stream, TextEncoding encoding);
    // Writes UTF-8 whatever the encoding asked for; bOnlyClient is not used.
    // With bNewCreate the file is made afresh (its folder too); without it
    // the file must exist already. The new text replaces the old file only
    // once all of it is on the device (AtomicFile): false when that failed,
    // and the old file is then unchanged.
    bool Save(const std::string& strPath, TextEncoding encoding, bool bNewCreate, bool bOnlyClient);
    // Writes the table and closes the stream. False (logged) when the stream
    // refused the bytes or could not keep them.
    bool Save(IByteStream* stream, TextEncoding encoding, bool bOnlyClient);

    // "" outside the table (negative indices, rows past the end, columns past
    // the row's cells). The text stays valid until the table changes (a
    // load, AddRow, SetData or Clear).
    std::string_view GetData(int32_t uRow, int32_t uCol) const;
    // 0 outside the table or when the cell is no number.
    int32_t GetIntData(int32_t uRow, int32_t uCol) const;
    int64_t GetInt64Data(int32_t uRow, int32_t uCol) const;
    float GetFloatData(int32_t uRow, int32_t uCol) const;
    // True only for the word true in any letter case (blanks around allowed).
    bool GetBoolData(int32_t uRow, int32_t uCol) const;

    int32_t GetRows() const { return static_cast<int32_t>(m_rowEnds.size()); }
    // The cells a row holds; 0 outside the table.
    int32_t GetCellCount(int32_t uRow) const;
    // The number of field names.
    int32_t GetCols() const { return static_cast<int32_t>(m_strArrEName.size()); }
    // Appends a row of GetCols() empty cells; returns its index.
    int32_t AddRow();
    // Sets the cell when the row and column exist; otherwise nothing.
    void SetData(int32_t uRow, int32_t uCol, std::string data);

    // Fills the outs when col lies inside all three header rows.
    void GetColInfo(uint32_t col, std::string& strCName, std::string& strEName, eTypes& type) const;
    eTypes GetType(uint32_t col) const {
        (void)col;
        return TypeUnknown;
    }
    const std::vector<std::string>& GetArrCName() const { return m_strArrCName; }
    const std::vector<std::string>& GetArrEName() const { return m_strArrEName; }
    const std::vector<eTypes>& GetIndexType() const { return m_IndexType; }
    void SetCNameENameType(std::vector<std::string> cNames, std::vector<std::string> eNames, std::vector<eTypes> types);

    // Removes all data rows and frees their storage; the header rows stay.
    void Clear();

    static bool IsEmptyOrSpace(std::string_view text);
    // Exact, case-sensitive words; any other word is TypeUnknown.
    static eTypes String2Type(std::string_view word);
    // "" for TypeUnknown and values outside the table.
    static std::string_view Type2String(eTypes type);

    // The cell rule on one line: from `position`, yields the next cell into
    // `cell` and moves the position past it, or returns false when the line
    // has no more cells.
    static bool NextCell(std::string_view line, size_t& position, std::string_view& cell);

private:
    // A cell is a slice of m_text. Tables are loaded at start-up and their
    // rows freed right after: a load keeps the decoded text once and cuts it
    // into slices in place, with no string per cell and no list per row.
    struct Cell {
        uint32_t offset = 0;
        uint32_t size = 0;
    };
    // The cell list is the one large block a load fills, and a first load
    // pays a page fault for each of its pages: while every line is shorter
    // than 64 KiB, a cell is kept in four bytes as its place within its
    // row's line.
    struct LineCell {
        uint16_t offset = 0;
        uint16_t size = 0;
    };

    bool ParseHeaderNames(std::string_view line, std::vector<std::string>& names, const char* repeatedError);
    bool CheckRowLengths() const;
    size_t RowBegin(size_t row) const { return row == 0 ? 0 : m_rowEnds[row - 1]; }
    size_t CellCount() const { return m_wide ? m_cells.size() : m_lineCells.size(); }
    template <bool kWide>
    auto& CellList() {
        if constexpr (kWide) {
            return m_cells;
        } else {
            return m_lineCells;
        }
    }
    // Cuts one line into cells after the others; keeps them as a row when
    // one holds more than spaces. `at` is the line's place in m_text.
    template <bool kWide>
    void CutRow(std::string_view line, size_t at);
    // Turns the line cells into places in the whole text, keeping room for
    // as many cells as before.
    void Widen();
    // The row's cells, each followed by "、".
    std::string JoinRowWithMark(int32_t row) const;

    // The decoded text of every load, then the texts SetData gave.
    std::string m_text;
    // Row r holds cells [RowBegin(r), m_rowEnds[r]): m_lineCells, within the
    // line at m_lineStarts[r], until a line of 64 KiB or more or an edit
    // (which adds text at the end) makes the table wide; then m_cells.
    std::vector<LineCell> m_lineCells;
    std::vector<uint32_t> m_lineStarts;
    std::vector<Cell> m_cells;
    std::vector<uint32_t> m_rowEnds;
    bool m_wide = false;
    std::vector<std::string> m_strArrCName;
    std::vector<std::string> m_strArrEName;
    std::vector<eTypes> m_IndexType;
    std::string m_strSaveData;
    // Fills m_strSaveData with the table's text.
    void BuildSaveData();
};

}  // namespace tolvane
