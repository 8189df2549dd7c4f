#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/CsvEx.h"
#include "core/Errors.h"
#include "core/NumberText.h"
#include "tables/CEnumKeys.h"
#include "tables/TableCell.h"

namespace tolvane {

// How a table cell is read into its row field and written back.
enum class eCellKind {
    Int,      // int32; a missing or unparsable cell reads 0
    UInt,     // uint32 read as the int32 of the cell (-1 is all bits), the same
    Int64,    // int64, the same
    Float,    // float, the same; written in the float's general text form
    Bool,     // true only for the word true in any letter case; written True/False
    Text,     // the cell as it stands
    EnumKey,  // the key before the first '|'; written back as key|member name
    Vector,   // x|y|z: exactly three pieces parse strictly as floats, else (0, 0, 0)
};

// One column of a table file and the row field it fills: the descriptor list
// of a row class is the whole of its reading and writing. A text column may
// carry a parser that turns its stored text into derived fields once the
// row is in the table (compound cells are written back from the text).
template <class Pair>
class CTableColumn {
public:
    using Vector3 = std::array<float Pair::*, 3>;
    using Member = std::variant<int32_t Pair::*, uint32_t Pair::*, int64_t Pair::*, float Pair::*, bool Pair::*,
                                std::string Pair::*, Vector3>;
    using Parser = std::function<void(Pair&, const std::string&)>;

    static CTableColumn Int(int32_t nColumn, int32_t Pair::*member) { return {nColumn, eCellKind::Int, member}; }
    static CTableColumn UInt(int32_t nColumn, uint32_t Pair::*member) { return {nColumn, eCellKind::UInt, member}; }
    static CTableColumn Int64(int32_t nColumn, int64_t Pair::*member) { return {nColumn, eCellKind::Int64, member}; }
    static CTableColumn Float(int32_t nColumn, float Pair::*member) { return {nColumn, eCellKind::Float, member}; }
    static CTableColumn Bool(int32_t nColumn, bool Pair::*member) { return {nColumn, eCellKind::Bool, member}; }
    static CTableColumn Text(int32_t nColumn, std::string Pair::*member) { return {nColumn, eCellKind::Text, member}; }
    static CTableColumn EnumKey(int32_t nColumn, std::string Pair::*member, CEnumKeys& keys) {
        CTableColumn column{nColumn, eCellKind::EnumKey, member};
        column.m_pKeys = &keys;
        return column;
    }
    static CTableColumn Vector(int32_t nColumn, float Pair::*x, float Pair::*y, float Pair::*z) {
        return {nColumn, eCellKind::Vector, Vector3{x, y, z}};
    }

    // The text's two-character backslash-n sequences become line breaks as
    // the row loads, and each line break is written back as backslash-n: the
    // writer puts one line per row and escapes nothing, so a raw break would
    // split the row in the written file.
    CTableColumn LineBreaks() && {
        m_bLineBreaks = true;
        m_bEscapeOnSave = true;
        return std::move(*this);
    }
    // Runs the parser on the stored text once the row is in the table (text
    // columns only). The parsers of a row run by ascending step, those of one
    // step in the order of the column list: a table whose cells must be
    // parsed in an order of their own (a failing cell leaves the row with
    // the cells parsed before it) numbers the steps.
    CTableColumn Parsed(Parser parser, int32_t nStep = 0) && {
        if (m_eKind != eCellKind::Text) throw InvalidOperationError("only a text column carries a cell parser");
        m_fnParse = std::move(parser);
        m_nParseStep = nStep;
        return std::move(*this);
    }
    // The same with a parsing method of the row, which reads its own field.
    CTableColumn Parsed(void (Pair::*method)(), int32_t nStep = 0) && {
        return std::move(*this).Parsed([method](Pair& pair, const std::string&) { (pair.*method)(); }, nStep);
    }

    int32_t Column() const { return m_nColumn; }
    eCellKind Kind() const { return m_eKind; }
    CEnumKeys* Keys() const { return m_pKeys; }
    bool HasParser() const { return static_cast<bool>(m_fnParse); }
    int32_t ParseStep() const { return m_nParseStep; }
    // Whether this column fills the int or uint field `member`.
    template <class T>
    bool Fills(T Pair::*member) const {
        const auto* held = std::get_if<T Pair::*>(&m_member);
        return held && *held == member;
    }

    void Read(const CsvEx& csv, int32_t nRow, Pair& pair) const {
        switch (m_eKind) {
            case eCellKind::Int: pair.*std::get<int32_t Pair::*>(m_member) = csv.GetIntData(nRow, m_nColumn); break;
            case eCellKind::UInt:
                pair.*std::get<uint32_t Pair::*>(m_member) = static_cast<uint32_t>(csv.GetIntData(nRow, m_nColumn));
                break;
            case eCellKind::Int64: pair.*std::get<int64_t Pair::*>(m_member) = csv.GetInt64Data(nRow, m_nColumn); break;
            case eCellKind::Float: pair.*std::get<float Pair::*>(m_member) = csv.GetFloatData(nRow, m_nColumn); break;
            case eCellKind::Bool: pair.*std::get<bool Pair::*>(m_member) = csv.GetBoolData(nRow, m_nColumn); break;
            case eCellKind::Text: {
                const std::string_view cell = csv.GetData(nRow, m_nColumn);
                std::string& text = pair.*std::get<std::string Pair::*>(m_member);
                if (m_bLineBreaks) {
                    text = TableCell::LineBreaks(cell);
                } else {
                    text = cell;
                }
                break;
            }
            case eCellKind::EnumKey: {
                const std::string_view cell = csv.GetData(nRow, m_nColumn);
                pair.*std::get<std::string Pair::*>(m_member) = std::string(cell.substr(0, cell.find('|')));
                break;
            }
            case eCellKind::Vector: {
                const auto pieces = TableCell::Split(csv.GetData(nRow, m_nColumn), '|');
                if (pieces.size() != 3) break;
                const auto& fields = std::get<Vector3>(m_member);
                for (std::size_t i = 0; i < 3; ++i) pair.*fields[i] = TableCell::ParseFloat(pieces[i]);
                break;
            }
        }
    }

    void Parse(Pair& pair) const {
        if (m_fnParse) m_fnParse(pair, pair.*std::get<std::string Pair::*>(m_member));
    }

    std::string Write(const Pair& pair) const {
        switch (m_eKind) {
            case eCellKind::Int: return IntToString(pair.*std::get<int32_t Pair::*>(m_member));
            case eCellKind::UInt: return UIntToString(pair.*std::get<uint32_t Pair::*>(m_member));
            case eCellKind::Int64: return IntToString(pair.*std::get<int64_t Pair::*>(m_member));
            case eCellKind::Float: return FloatToString(pair.*std::get<float Pair::*>(m_member));
            case eCellKind::Bool: return BoolToString(pair.*std::get<bool Pair::*>(m_member));
            case eCellKind::Text: {
                const std::string& text = pair.*std::get<std::string Pair::*>(m_member);
                return m_bEscapeOnSave ? TableCell::EscapeLineBreaks(text) : text;
            }
            case eCellKind::EnumKey: return m_pKeys->WriteCell(pair.*std::get<std::string Pair::*>(m_member));
            case eCellKind::Vector: {
                const auto& fields = std::get<Vector3>(m_member);
                return FloatToString(pair.*fields[0]) + "|" + FloatToString(pair.*fields[1]) + "|" +
                       FloatToString(pair.*fields[2]);
            }
        }
        return {};
    }

private:
    CTableColumn(int32_t nColumn, eCellKind eKind, Member member)
        : m_nColumn(nColumn), m_eKind(eKind), m_member(member) {}

    int32_t m_nColumn;
    eCellKind m_eKind;
    Member m_member;
    CEnumKeys* m_pKeys = nullptr;
    bool m_bLineBreaks = false;
    bool m_bEscapeOnSave = false;
    Parser m_fnParse;
    int32_t m_nParseStep = 0;
};

}  // namespace tolvane
