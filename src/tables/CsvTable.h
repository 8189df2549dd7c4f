#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/CsvManager.h"
#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "tables/AllTableDefines.h"
#include "tables/TableColumn.h"

namespace tolvane {

// What a table does with a second row of a key it already holds.
enum class eDuplicateKey {
    StopLoad,   // the load ends at that row with an error; the row stays listed only
    KeepFirst,  // the row is listed, the first row of the key stays in the dictionary
};

// An error while a table turned its rows into records: which table, row and
// cell, and why.
struct TableLoadError : FormatError {
    using FormatError::FormatError;
};

// Orders rows by key: the key of lhs minus the key of rhs.
template <class Pair, auto Key>
struct CPairComparer {
    int32_t Compare(const Pair& lhs, const Pair& rhs) const {
        // Wraps like the 32-bit subtraction the sorters have always used.
        return static_cast<int32_t>(static_cast<uint32_t>(lhs.*Key) - static_cast<uint32_t>(rhs.*Key));
    }
};

// The shape every configuration table shares, so that a table is a
// declaration: its row class, its column list and its key, plus whatever
// lookups and derived indexes are its own.
//
//     class CFooTable : public CsvTable<CFooTable, CFooPair, &CFooPair::m_nID> {
//     public:
//         static constexpr eAllTables kTableId = eTable_Foo;
//         static const std::vector<CTableColumn<CFooPair>>& Columns();
//     };
//
// The rows are kept in file order (m_lst) and by key (m_dic); lookups hand
// out the table's own records, valid while the table lives. The rows are
// read from the grid by the column list, then each row is listed, entered
// under its key, Listed runs, its text columns' parsers run, then LoadPair. Any error on
// the way ends the load with the table, row and cell named (the base logs it
// and the load returns false); the records made so far stay.
template <class Derived, class Pair, auto Key, eDuplicateKey Duplicates = eDuplicateKey::StopLoad>
class CsvTable : public CsvExWrapper {
    // The key is an int field, or a uint one (ids the tools write unsigned)
    // that the dictionary holds as the int of the same bits.
    static_assert(std::is_same_v<decltype(Key), int32_t Pair::*> || std::is_same_v<decltype(Key), uint32_t Pair::*>,
                  "a table key is an int32_t or uint32_t field of the row");

public:
    using PairType = Pair;
    using Comparer = CPairComparer<Pair, Key>;

    static std::unique_ptr<CsvExWrapper> CreateTable() { return std::make_unique<Derived>(); }

    // The table the registry made under the table's id; null until the pack
    // loader has created it. Asked of the registry on every call (a lookup
    // by id), so a table dropped from the registry is never handed out.
    static Derived* Instance() { return CsvManager::GetInstance().GetCsv<Derived>(Derived::kTableId); }

    // The record under the key; null when there is none.
    const Pair* GetPair(int32_t nKey) const {
        Pair* const* found = m_dic.Find(nKey);
        return found ? *found : nullptr;
    }
    Pair* GetPair(int32_t nKey) {
        Pair** found = m_dic.Find(nKey);
        return found ? *found : nullptr;
    }

    const std::vector<std::unique_ptr<Pair>>& GetList() const { return m_lst; }
    const DictionaryView<int32_t, Pair*>& GetDic() const { return m_dic; }

    // Orders the list by ascending key; the dictionary is unchanged.
    void Sort() {
        std::stable_sort(m_lst.begin(), m_lst.end(),
                         [](const auto& lhs, const auto& rhs) { return (*lhs).*Key < (*rhs).*Key; });
    }
    bool CanLoad() const { return true; }
    void ClearData() override {
        m_lst.clear();
        m_dic.Clear();
    }

protected:
    // Runs once the row is listed and keyed, before its cells are parsed:
    // an index that must hold a row even when one of its cells then fails.
    virtual void Listed(Pair& pair) { (void)pair; }
    // Completes one row after it is in the table: derived fields, indexes.
    virtual void LoadPair(Pair& pair) { (void)pair; }

    // Fills the key dictionary of every enumeration column.
    virtual void LoadEnumType() {
        for (const auto& column : Derived::Columns())
            if (column.Keys()) column.Keys()->LoadEnumType();
    }

    void _Load() override {
        LoadEnumType();
        const auto& columns = Derived::Columns();
        for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
            int32_t column = -1;
            try {
                auto made = std::make_unique<Pair>();
                for (const auto& c : columns) {
                    column = c.Column();
                    c.Read(m_csv, row, *made);
                }
                Pair& pair = *made;
                m_lst.push_back(std::move(made));
                column = KeyColumn(columns);
                Insert(pair);
                column = -1;
                Listed(pair);
                for (const auto* c : Parsers()) {
                    column = c->Column();
                    c->Parse(pair);
                }
                column = -1;
                LoadPair(pair);
            } catch (const std::exception& e) {
                throw TableLoadError(Where(row, column) + e.what());
            }
        }
    }

    void _Save() override {
        LoadEnumType();
        CsvExWrapper::_Save();
        const auto& columns = Derived::Columns();
        for (const auto& pair : m_lst) {
            const int32_t row = m_csv.AddRow();
            for (const auto& c : columns) m_csv.SetData(row, c.Column(), c.Write(*pair));
        }
    }

    std::vector<std::unique_ptr<Pair>> m_lst;
    DictionaryView<int32_t, Pair*> m_dic;

private:
    void Insert(Pair& pair) {
        const auto key = static_cast<int32_t>(pair.*Key);
        if (!m_dic.ContainsKey(key)) {
            m_dic.Add(key, &pair);
            return;
        }
        if constexpr (Duplicates == eDuplicateKey::StopLoad) throw TableLoadError("duplicate key " + IntToString(key));
    }

    // The columns that carry a parser, in the order they run.
    static const std::vector<const CTableColumn<Pair>*>& Parsers() {
        static const std::vector<const CTableColumn<Pair>*> parsers = [] {
            std::vector<const CTableColumn<Pair>*> list;
            for (const auto& c : Derived::Columns())
                if (c.HasParser()) list.push_back(&c);
            std::stable_sort(list.begin(), list.end(),
                             [](const auto* lhs, const auto* rhs) { return lhs->ParseStep() < rhs->ParseStep(); });
            return list;
        }();
        return parsers;
    }

    static int32_t KeyColumn(const std::vector<CTableColumn<Pair>>& columns) {
        for (const auto& c : columns)
            if (c.Fills(Key)) return c.Column();
        return 0;
    }

    std::string Where(int32_t row, int32_t column) const {
        std::string where = "row " + IntToString(row);
        if (column >= 0)
            where += ", column " + IntToString(column) + " \"" + std::string(m_csv.GetData(row, column)) + "\"";
        return where + ": ";
    }
};

}  // namespace tolvane
