#pragma once

#include <cstdint>
#include <optional>

#include "core/StreamWrapper.h"

namespace tolvane {

// One number of a change record. It is blank (reads 0, stored as an empty
// string) until first set, and is stored as its value text once it holds a
// value. The saved form decides what was blank, so the state survives a
// write and a read.
template <class T>
class ValueTextField {
public:
    T Get() const { return m_value.value_or(T{}); }
    void Set(T value) { m_value = value; }
    bool IsBlank() const { return !m_value; }
    void MakeBlank() { m_value.reset(); }

    // The value text, or an empty string while blank.
    void Write(StreamWrapper& sw) const;
    // A value text (an empty string makes the field blank); false (logged)
    // when the data ends inside it or it does not decipher to a T.
    bool Read(StreamWrapper& sw);
    // A legacy value text. keepBlank: an empty text leaves the field blank;
    // otherwise it reads as the value 0.
    bool ReadLegacy(StreamWrapper& sw, bool keepBlank);

private:
    std::optional<T> m_value;
};

extern template class ValueTextField<int32_t>;
extern template class ValueTextField<int64_t>;

// A change of one item's count, waiting to be synchronised with the server.
class SItemChange {
public:
    int32_t nIndex() const { return strIndex.Get(); }
    void nIndex(int32_t v) { strIndex.Set(v); }
    int64_t lTime() const { return strTime.Get(); }
    void lTime(int64_t v) { strTime.Set(v); }
    int32_t nCurCount() const { return strCurCount.Get(); }
    void nCurCount(int32_t v) { strCurCount.Set(v); }
    int32_t nInc() const { return strInc.Get(); }
    void nInc(int32_t v) { strInc.Set(v); }
    int32_t nDec() const { return strDec.Get(); }
    void nDec(int32_t v) { strDec.Set(v); }

    // Every field 0 (no longer blank).
    void Init();
    // Starts the next change: the index moves on when the current one changed
    // anything; the time and the counts go back to 0.
    void Clear();
    // The five fields in order, as strings.
    void Write1(StreamWrapper& sw) const;
    bool Read1(StreamWrapper& sw);

    ValueTextField<int32_t> strIndex;
    ValueTextField<int64_t> strTime;
    ValueTextField<int32_t> strCurCount;
    ValueTextField<int32_t> strInc;
    ValueTextField<int32_t> strDec;
};

// A change of money and silver, waiting to be synchronised with the server.
class SMoneyChange {
public:
    int32_t nIndex() const { return strIndex.Get(); }
    void nIndex(int32_t v) { strIndex.Set(v); }
    int64_t lTime() const { return strTime.Get(); }
    void lTime(int64_t v) { strTime.Set(v); }
    int32_t nMoneyChange() const { return strMoneyChange.Get(); }
    void nMoneyChange(int32_t v) { strMoneyChange.Set(v); }
    int32_t nSilverChange() const { return strSilverChange.Get(); }
    void nSilverChange(int32_t v) { strSilverChange.Set(v); }
    int32_t nMoneyInc() const { return strMoneyInc.Get(); }
    void nMoneyInc(int32_t v) { strMoneyInc.Set(v); }
    int32_t nMoneyDec() const { return strMoneyDec.Get(); }
    void nMoneyDec(int32_t v) { strMoneyDec.Set(v); }
    int32_t nSilverInc() const { return strSilverInc.Get(); }
    void nSilverInc(int32_t v) { strSilverInc.Set(v); }
    int32_t nSilverDec() const { return strSilverDec.Get(); }
    void nSilverDec(int32_t v) { strSilverDec.Set(v); }

    // Every field 0 (no longer blank).
    void Init();
    // Starts the next change: the index moves on when any change field is
    // not 0; the other seven fields go back to 0.
    void Clear();
    // The eight fields in order, as value texts.
    void Write2(StreamWrapper& sw) const;
    bool Read2(StreamWrapper& sw);
    // The eight fields as legacy value texts; blank increase and decrease
    // fields stay blank.
    bool Read1(StreamWrapper& sw);
    // The oldest form: the first four fields as legacy value texts into a new
    // record whose other four stay blank; nothing when the read fails.
    static std::optional<SMoneyChange> Read(StreamWrapper& sw);

    ValueTextField<int32_t> strIndex;
    ValueTextField<int64_t> strTime;
    ValueTextField<int32_t> strMoneyChange;
    ValueTextField<int32_t> strSilverChange;
    ValueTextField<int32_t> strMoneyInc;
    ValueTextField<int32_t> strMoneyDec;
    ValueTextField<int32_t> strSilverInc;
    ValueTextField<int32_t> strSilverDec;
};

}  // namespace tolvane
