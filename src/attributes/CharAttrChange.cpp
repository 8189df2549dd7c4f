/*
 * Saves and loads change records whose numbers are stored as value texts. The read and write
 * methods walk the fields in one fixed order and leave each to ValueTextField, which converts it
 * through SFightCom or treats it as blank. Current and legacy reads call different decoders and
 * treat a null text differently, so the caller has to pick the reader that matches the saved form.
 * A read that fails midway leaves the earlier fields changed, except in SMoneyChange::Read, which
 * fills a new record and returns nothing on failure.
 */
#include "attributes/CharAttrChange.h"

#include <limits>

#include "attributes/SAttrData.h"
#include "attributes/SFightCom.h"
#include "core/DebugCustom.h"
#include "core/Rounding.h"

namespace tolvane {

namespace {

// The range is checked in 64 bits before the cast, so a number that is too large is refused
// instead of cut: for int32_t, 2147483647 passes and 2147483648 fails. out is untouched on
// failure.
template <class T>
bool Narrow(std::optional<int64_t> value, std::optional<T>& out) {
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(*value);
    return true;
}

}  // namespace

template <class T>
void ValueTextField<T>::Write(StreamWrapper& sw) const {
    if (m_value) sw.WriteString(SFightCom::Encrypt(*m_value));
    else sw.WriteString(nullptr);
}

template <class T>
bool ValueTextField<T>::Read(StreamWrapper& sw) {
    std::optional<std::string> text;
    if (!stored::ReadText(sw, text)) {
        DebugCustom::LogError("change record: the data ends inside a value text");
        return false;
    }
    if (!text) {
        m_value.reset();
        return true;
    }
    // Decoding into a local keeps the old m_value when the text is unreadable or out of range.
    std::optional<T> value;
    if (!Narrow(SFightCom::TryDecrypt(*text), value)) {
        DebugCustom::LogError("change record: unreadable value text");
        return false;
    }
    m_value = value;
    return true;
}

template <class T>
bool ValueTextField<T>::ReadLegacy(StreamWrapper& sw, bool keepBlank) {
    std::optional<std::string> text;
    if (!stored::ReadText(sw, text)) {
        DebugCustom::LogError("change record: the data ends inside a value text");
        return false;
    }
    // Only a null text can leave the field blank. Without keepBlank it goes on to the legacy
    // decoder as an empty string, and a successful decode leaves the field set.
    if (!text && keepBlank) {
        m_value.reset();
        return true;
    }
    std::optional<T> value;
    if (!Narrow(SFightCom::TryDecrypt_old(text ? *text : std::string()), value)) {
        DebugCustom::LogError("change record: unreadable legacy value text");
        return false;
    }
    m_value = value;
    return true;
}

template class ValueTextField<int32_t>;
template class ValueTextField<int64_t>;

// ---- SItemChange -----------------------------------------------------------

void SItemChange::Init() {
    nIndex(0);
    lTime(0);
    nCurCount(0);
    nInc(0);
    nDec(0);
}

void SItemChange::Clear() {
    // This has to run before the resets, because it tests the counts of the record being closed.
    // With index 7 and nInc 3 the next index is 8; with all three counts at 0 it stays 7, even if
    // a time was set.
    if (nInc() != 0 || nDec() != 0 || nCurCount() != 0) nIndex(WrapAdd(nIndex(), 1));
    lTime(0);
    nCurCount(0);
    nInc(0);
    nDec(0);
}

void SItemChange::Write1(StreamWrapper& sw) const {
    strIndex.Write(sw);
    strTime.Write(sw);
    strCurCount.Write(sw);
    strInc.Write(sw);
    strDec.Write(sw);
}

bool SItemChange::Read1(StreamWrapper& sw) {
    return strIndex.Read(sw) && strTime.Read(sw) && strCurCount.Read(sw) && strInc.Read(sw) && strDec.Read(sw);
}

// ---- SMoneyChange ----------------------------------------------------------

void SMoneyChange::Init() {
    nIndex(0);
    lTime(0);
    nMoneyChange(0);
    nSilverChange(0);
    nMoneyInc(0);
    nMoneyDec(0);
    nSilverInc(0);
    nSilverDec(0);
}

void SMoneyChange::Clear() {
    if (nMoneyChange() != 0 || nSilverChange() != 0 || nMoneyInc() != 0 || nMoneyDec() != 0 || nSilverInc() != 0 ||
        nSilverDec() != 0)
        nIndex(WrapAdd(nIndex(), 1));
    lTime(0);
    nMoneyChange(0);
    nSilverChange(0);
    nMoneyInc(0);
    nMoneyDec(0);
    nSilverInc(0);
    nSilverDec(0);
}

void SMoneyChange::Write2(StreamWrapper& sw) const {
    strIndex.Write(sw);
    strTime.Write(sw);
    strMoneyChange.Write(sw);
    strSilverChange.Write(sw);
    strMoneyInc.Write(sw);
    strMoneyDec.Write(sw);
    strSilverInc.Write(sw);
    strSilverDec.Write(sw);
}

bool SMoneyChange::Read2(StreamWrapper& sw) {
    return strIndex.Read(sw) && strTime.Read(sw) && strMoneyChange.Read(sw) && strSilverChange.Read(sw) &&
           strMoneyInc.Read(sw) && strMoneyDec.Read(sw) && strSilverInc.Read(sw) && strSilverDec.Read(sw);
}

bool SMoneyChange::Read1(StreamWrapper& sw) {
    // The increase and decrease fields came later: older saves left them empty.
    return strIndex.ReadLegacy(sw, false) && strTime.ReadLegacy(sw, false) && strMoneyChange.ReadLegacy(sw, false) &&
           strSilverChange.ReadLegacy(sw, false) && strMoneyInc.ReadLegacy(sw, true) &&
           strMoneyDec.ReadLegacy(sw, true) && strSilverInc.ReadLegacy(sw, true) && strSilverDec.ReadLegacy(sw, true);
}

std::optional<SMoneyChange> SMoneyChange::Read(StreamWrapper& sw) {
    SMoneyChange change;
    // The four fields not read here are still blank, so a later Write2 stores them as null
    // strings.
    if (!change.strIndex.ReadLegacy(sw, false) || !change.strTime.ReadLegacy(sw, false) ||
        !change.strMoneyChange.ReadLegacy(sw, false) || !change.strSilverChange.ReadLegacy(sw, false))
        return std::nullopt;
    return change;
}

}  // namespace tolvane
