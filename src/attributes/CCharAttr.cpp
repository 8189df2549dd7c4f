/*
 * Keeps a character's attributes as a map from id to value holder, beside pending money and queues
 * of changes, and turns the record into a stream and back. Values come in singly through
 * SetCharAttr or as a server array that SetServerData spreads over the ids. ReadForm and WriteForm
 * serve the two newer stored forms, which differ just in how a holder is stored; the legacy form
 * has its own reader. No field tags are written, so ReadForm must follow WriteForm's order
 * exactly.
 */
#include "attributes/CCharAttr.h"

#include <array>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

// Indexed by id, so the order must follow enumCharAttr. The extra element names the end marker 41;
// a name left out would shift the later ones.
constexpr std::array<std::string_view, eCharAttr_Max + 1> kCharAttrNames = {
    "eCharAttr_None",
    "eCharAttr_Money",
    "eCharAttr_Sliver",
    "eCharAttr_Exp",
    "eCharAttr_HP",
    "eCharAttr_HPMax",
    "eCharAttr_OnlyID",
    "eCharAttr_HeroMaxCount",
    "eCharAttr_View",
    "eCharAttr_BoomRate",
    "eCharAttr_RandEventRate",
    "eCharAttr_CloseBGSound",
    "eCharAttr_CloseSoundEffect",
    "eCharAttr_CurBoom",
    "eCharAttr_CurMapID",
    "eCharAttr_DoubleSpeed",
    "eCharAttr_AutoUseSkill",
    "eCharAttr_CurLayer",
    "eCharAttr_LastMapID",
    "eCharAttr_UnLockMutDamage",
    "eCharAttr_StartBoom",
    "eCharAttr_Prestige",
    "eCharAttr_Points",
    "eCharAttr_SumPoints",
    "eCharAttr_GoodEvil",
    "eCharAttr_AddMoveSpeed",
    "eCharAttr_AddMoveSpeedPer",
    "eCharAttr_BagCount",
    "eCharAttr_TP",
    "eCharAttr_Luck",
    "eCharAttr_Charm",
    "eCharAttr_Spirit",
    "eCharAttr_Knowledge",
    "eCharAttr_Wisdom",
    "eCharAttr_Wine",
    "eCharAttr_Water",
    "eCharAttr_CartMoney",
    "eCharAttr_SecretMoney",
    "eCharAttr_ArenaScore",
    "eCharAttr_SpoilBagCount",
    "eCharAttr_FateMoney",
    "eCharAttr_Max",
};

// The id each server slot 1 to 24 is copied into.
constexpr std::array<enumCharAttr, eSCharAttr_Max> kServerSlotIds = {
    eCharAttr_None,
    eCharAttr_Money,
    eCharAttr_Sliver,
    eCharAttr_Exp,
    eCharAttr_CurMapID,
    eCharAttr_Prestige,
    eCharAttr_Points,
    eCharAttr_SumPoints,
    eCharAttr_GoodEvil,
    eCharAttr_AddMoveSpeed,
    eCharAttr_AddMoveSpeedPer,
    eCharAttr_BagCount,
    eCharAttr_TP,
    eCharAttr_Luck,
    eCharAttr_Charm,
    eCharAttr_Spirit,
    eCharAttr_Knowledge,
    eCharAttr_Wisdom,
    eCharAttr_Wine,
    eCharAttr_Water,
    eCharAttr_CartMoney,
    eCharAttr_SecretMoney,
    eCharAttr_ArenaScore,
    eCharAttr_SpoilBagCount,
    eCharAttr_FateMoney,
};

bool IsHeldId(int32_t id) { return id > eCharAttr_None && id < eCharAttr_Max; }

// Smallest stored sizes, which bound a count by the bytes left.
constexpr int32_t kTextBytes = StreamWrapper::s_IntSize;
// Counted as eight texts at their smallest: 32 bytes with a 4-byte s_IntSize. A minimum set too
// high would reject valid data.
constexpr int32_t kMoneyChangeBytes = 8 * kTextBytes;
constexpr int32_t kItemChangeBytes = 5 * kTextBytes;

bool Fail(const char* what) {
    DebugCustom::LogError(std::string("CCharAttr read: ") + what);
    return false;
}

// An int32 count; 0 or less reads no entries. A count the rest of the data
// cannot hold (each entry at least entryBytes) fails the read.
bool ReadCount(StreamWrapper& sw, int32_t entryBytes, int32_t& count) {
    int32_t n = 0;
    if (!stored::ReadInt(sw, n)) return Fail("the data ends inside a count");
    // Sets count even for an empty list, because ReadForm and Read1 reuse one variable and would
    // otherwise loop with the old count.
    if (n <= 0) {
        count = 0;
        return true;
    }
    // Dividing avoids the overflow that n * entryBytes could cause for a huge n. With 100 bytes
    // left and 32 per entry the limit is 3, so a count of 4 fails before an entry is read.
    if (n > sw.GetRest() / entryBytes) return Fail("a count exceeds the data");
    count = n;
    return true;
}

}  // namespace

std::string EnumCharAttrName(int32_t id) {
    if (id >= 0 && id <= eCharAttr_Max) return std::string(kCharAttrNames[static_cast<size_t>(id)]);
    return IntToString(id);
}

// Updates a held id in place and adds a holder just for a new one. The range check comes first, so
// a refused id leaves the map as it was.
bool CCharAttr::SetCharAttr(enumCharAttr eIndex, int64_t lValue, bool bFlag) {
    if (!IsHeldId(eIndex)) {
        DebugCustom::LogError(
            FormatComposite("SetCharAttr Failed! don't find the enumCharAttr Index ={0}", {EnumCharAttrName(eIndex)}));
        return false;
    }
    if (SAttrData* holder = m_dicAttr.Find(eIndex)) {
        holder->SetData(lValue, bFlag);
        return true;
    }
    SAttrData holder;
    holder.SetData(lValue, bFlag);
    m_dicAttr.Add(eIndex, holder);
    return true;
}

int64_t CCharAttr::GetCharAttr(enumCharAttr eIndex, bool bFlag) const {
    const SAttrData* holder = m_dicAttr.Find(eIndex);
    return holder ? holder->GetData(bFlag) : 0;
}

bool CCharAttr::SetServerData(std::span<const int64_t> arrAttr) {
    // Slot 0 is skipped, as it maps to eCharAttr_None, which SetCharAttr refuses. The shorter
    // array ends the loop: 10 elements fill slots 1 to 9 and then fail the size check, while
    // elements past the 25th are ignored.
    for (size_t slot = eSCharAttr_Money; slot < kServerSlotIds.size() && slot < arrAttr.size(); ++slot)
        SetCharAttr(kServerSlotIds[slot], arrAttr[slot]);
    if (arrAttr.size() < kServerSlotIds.size()) {
        DebugCustom::LogError(FormatComposite("CCharAttr.SetServerData: {0} attributes, {1} expected",
                                              {static_cast<int64_t>(arrAttr.size()), int32_t{eSCharAttr_Max}}));
        return false;
    }
    return true;
}

// A record that already holds data needs this before it is read again, since the readers append to
// the waiting changes and refuse attribute ids already held.
void CCharAttr::Clear() {
    m_dicAttr.Clear();
    m_strTempMoney.MakeBlank();
    m_strTempSilver.MakeBlank();
    m_lstMoneyWaitSyn.clear();
    m_sMoneyChange.Init();
    m_dicItemWaitSyn.Clear();
    m_dicItemChange.Clear();
}

void CCharAttr::InsertItemChange(int32_t nItemID, const SItemChange& change) {
    if (auto* list = m_dicItemWaitSyn.Find(nItemID)) {
        list->push_back(change);
        return;
    }
    m_dicItemWaitSyn.Add(nItemID, {change});
}

SItemChange& CCharAttr::GetItemChange(int32_t nItemID) {
    if (SItemChange* change = m_dicItemChange.Find(nItemID)) return *change;
    SItemChange change;
    change.Init();
    m_dicItemChange.Add(nItemID, change);
    // Looks the entry up again because the caller needs a reference into the map; one to the local
    // would dangle on return.
    return *m_dicItemChange.Find(nItemID);
}

// ---- Stored forms ----------------------------------------------------------

void CCharAttr::WriteForm(StreamWrapper& sw, HolderForm form) const {
    // Each collection goes out behind its count, which tells the reader where the next part
    // begins.
    sw.WriteInt(m_dicAttr.Count());
    for (const auto& [id, holder] : m_dicAttr) {
        sw.WriteInt(id);
        if (form == HolderForm::Text) holder.Write2(sw);
        else holder.Write1(sw);
    }
    m_strTempMoney.Write(sw);
    m_strTempSilver.Write(sw);
    m_sMoneyChange.Write2(sw);
    sw.WriteInt(static_cast<int32_t>(m_lstMoneyWaitSyn.size()));
    for (const SMoneyChange& change : m_lstMoneyWaitSyn) change.Write2(sw);
    sw.WriteFloat(m_fTempTime);
    sw.WriteInt(m_dicItemWaitSyn.Count());
    for (const auto& [itemId, list] : m_dicItemWaitSyn) {
        sw.WriteInt(itemId);
        sw.WriteInt(static_cast<int32_t>(list.size()));
        for (const SItemChange& change : list) change.Write1(sw);
    }
    sw.WriteInt(m_dicItemChange.Count());
    for (const auto& [itemId, change] : m_dicItemChange) {
        sw.WriteInt(itemId);
        change.Write1(sw);
    }
}

// The numbers of the record's form and of its holders differ by one: form 3 uses the holders'
// Write2, form 2 their Write1.
void CCharAttr::Write3(StreamWrapper& sw) const { WriteForm(sw, HolderForm::Text); }
void CCharAttr::Write2(StreamWrapper& sw) const { WriteForm(sw, HolderForm::Int64); }

bool CCharAttr::ReadForm(StreamWrapper& sw, HolderForm form) {
    // The smallest holder is three texts or a single int64. With 4-byte ints and an 8-byte long,
    // an id and its holder take at least 16 or 12 bytes.
    const int32_t holderBytes = form == HolderForm::Text ? 3 * kTextBytes : StreamWrapper::s_LongSize;
    int32_t count = 0;
    if (!ReadCount(sw, StreamWrapper::s_IntSize + holderBytes, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!stored::ReadInt(sw, id)) return Fail("the data ends inside an attribute id");
        // Tested before the holder is read, and also true for ids held before the read began,
        // which is why the map must start empty.
        if (m_dicAttr.ContainsKey(id)) return Fail("an attribute id occurs twice");
        SAttrData holder;
        if (!(form == HolderForm::Text ? holder.Read2(sw) : holder.Read1(sw))) return false;
        m_dicAttr.Add(id, holder);
    }
    if (!m_strTempMoney.Read(sw) || !m_strTempSilver.Read(sw) || !m_sMoneyChange.Read2(sw)) return false;
    if (!ReadCount(sw, kMoneyChangeBytes, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        SMoneyChange change;
        if (!change.Read2(sw)) return false;
        m_lstMoneyWaitSyn.push_back(change);
    }
    if (!stored::ReadFloat(sw, m_fTempTime)) return Fail("the data ends inside the time");
    return ReadItemChanges(sw);
}

bool CCharAttr::ReadItemChanges(StreamWrapper& sw) {
    int32_t groups = 0;
    if (!ReadCount(sw, 2 * StreamWrapper::s_IntSize, groups)) return false;
    for (int32_t g = 0; g < groups; ++g) {
        int32_t itemId = 0;
        if (!stored::ReadInt(sw, itemId)) return Fail("the data ends inside an item id");
        int32_t count = 0;
        if (!ReadCount(sw, kItemChangeBytes, count)) return false;
        for (int32_t i = 0; i < count; ++i) {
            SItemChange change;
            if (!change.Read1(sw)) return false;
            // Going through InsertItemChange joins groups with the same item id into one list, in
            // stored order, instead of failing. A group of length 0 makes no list.
            InsertItemChange(itemId, change);
        }
    }
    int32_t current = 0;
    if (!ReadCount(sw, StreamWrapper::s_IntSize + kItemChangeBytes, current)) return false;
    for (int32_t i = 0; i < current; ++i) {
        int32_t itemId = 0;
        if (!stored::ReadInt(sw, itemId)) return Fail("the data ends inside an item id");
        if (m_dicItemChange.ContainsKey(itemId)) return Fail("an item change id occurs twice");
        SItemChange change;
        if (!change.Read1(sw)) return false;
        m_dicItemChange.Add(itemId, change);
    }
    return true;
}

bool CCharAttr::Read3(StreamWrapper& sw) { return ReadForm(sw, HolderForm::Text); }
bool CCharAttr::Read2(StreamWrapper& sw) { return ReadForm(sw, HolderForm::Int64); }

// Takes the same steps as ReadForm up to the time, but through the legacy readers of the parts,
// and leaves both item maps untouched.
bool CCharAttr::Read1(StreamWrapper& sw) {
    int32_t count = 0;
    if (!ReadCount(sw, StreamWrapper::s_IntSize + 3 * kTextBytes, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!stored::ReadInt(sw, id)) return Fail("the data ends inside an attribute id");
        if (m_dicAttr.ContainsKey(id)) return Fail("an attribute id occurs twice");
        SAttrData holder;
        if (!holder.Read(sw)) return false;
        m_dicAttr.Add(id, holder);
    }
    if (!m_strTempMoney.ReadLegacy(sw, true) || !m_strTempSilver.ReadLegacy(sw, true) || !m_sMoneyChange.Read1(sw))
        return false;
    if (!ReadCount(sw, kMoneyChangeBytes, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        SMoneyChange change;
        if (!change.Read1(sw)) return false;
        m_lstMoneyWaitSyn.push_back(change);
    }
    if (!stored::ReadFloat(sw, m_fTempTime)) return Fail("the data ends inside the time");
    TransitionItem();
    return true;
}

}  // namespace tolvane
