#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "attributes/CharAttrChange.h"
#include "attributes/SAttrData.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/enumCharAttr_Server.h"

namespace tolvane {

// A character's general attributes. Ids 7, 8, 9, 10 and 13 hold floats: the
// holder's value is the int64 view of a cleared SingleUnion whose float view
// was set. The record interprets no value.
enum enumCharAttr : int32_t {
    eCharAttr_None = 0,
    eCharAttr_Money = 1,
    eCharAttr_Sliver = 2,
    eCharAttr_Exp = 3,
    eCharAttr_HP = 4,
    eCharAttr_HPMax = 5,
    eCharAttr_OnlyID = 6,
    eCharAttr_HeroMaxCount = 7,
    eCharAttr_View = 8,
    eCharAttr_BoomRate = 9,
    eCharAttr_RandEventRate = 10,
    eCharAttr_CloseBGSound = 11,
    eCharAttr_CloseSoundEffect = 12,
    eCharAttr_CurBoom = 13,
    eCharAttr_CurMapID = 14,
    eCharAttr_DoubleSpeed = 15,
    eCharAttr_AutoUseSkill = 16,
    eCharAttr_CurLayer = 17,
    eCharAttr_LastMapID = 18,
    eCharAttr_UnLockMutDamage = 19,
    eCharAttr_StartBoom = 20,
    eCharAttr_Prestige = 21,
    eCharAttr_Points = 22,
    eCharAttr_SumPoints = 23,
    eCharAttr_GoodEvil = 24,
    eCharAttr_AddMoveSpeed = 25,
    eCharAttr_AddMoveSpeedPer = 26,
    eCharAttr_BagCount = 27,
    eCharAttr_TP = 28,
    eCharAttr_Luck = 29,
    eCharAttr_Charm = 30,
    eCharAttr_Spirit = 31,
    eCharAttr_Knowledge = 32,
    eCharAttr_Wisdom = 33,
    eCharAttr_Wine = 34,
    eCharAttr_Water = 35,
    eCharAttr_CartMoney = 36,
    eCharAttr_SecretMoney = 37,
    eCharAttr_ArenaScore = 38,
    eCharAttr_SpoilBagCount = 39,
    eCharAttr_FateMoney = 40,
    eCharAttr_Max = 41,
};

// The member name of an id ("eCharAttr_Money"), or its decimal number.
std::string EnumCharAttrName(int32_t id);

// The attribute record of the main role (in the base block of the character
// data file) and of every fighter. Beside the attributes it keeps pending
// money and silver and the change records waiting to be synchronised.
//
// Stored form 3: int32 N and N pairs (int32 id, holder form 2) in map order;
// pending money and silver as value texts; the current money change; int32 M
// and M waiting money changes; float m_fTempTime; int32 K and K groups (int32
// item id, int32 L, L item changes); int32 J and J pairs (int32 item id, item
// change). Form 2 is form 3 with holders in form 1; the legacy form 1 has the
// first seven steps only, in legacy value texts.
//
// A read goes into an empty record. An id read twice or already held, a
// count the rest of the data cannot hold, data that ends early or a value
// text that cannot be read ends the read with false (logged); what was read
// before stays.
class CCharAttr {
public:
    CCharAttr() = default;

    // Ids 1 to 40; any other logs and answers false.
    bool SetCharAttr(enumCharAttr eIndex, int64_t lValue, bool bFlag = false);
    // 0 for an id never set (and for ids outside 1 to 40).
    int64_t GetCharAttr(enumCharAttr eIndex, bool bFlag = false) const;
    // Copies slots 1 to 24 into their ids. Fewer than 25 elements: the
    // elements present are copied and the answer is false (logged).
    bool SetServerData(std::span<const int64_t> arrAttr);
    static int64_t GetDefaultCharAttr() { return 0; }

    void Clear();

    int32_t GetTempMoney() const { return m_strTempMoney.Get(); }
    int32_t GetTempSilver() const { return m_strTempSilver.Get(); }
    void SetTempMoney(int32_t nValue) { m_strTempMoney.Set(nValue); }
    void SetTempSilver(int32_t nValue) { m_strTempSilver.Set(nValue); }

    // Appends to the item's waiting list, made on its first change.
    void InsertItemChange(int32_t nItemID, const SItemChange& change);
    // The item's current change, made with every field 0 when it has none.
    SItemChange& GetItemChange(int32_t nItemID);

    void Write3(StreamWrapper& sw) const;
    bool Read3(StreamWrapper& sw);
    void Write2(StreamWrapper& sw) const;
    bool Read2(StreamWrapper& sw);
    // Ends with TransitionItem.
    bool Read1(StreamWrapper& sw);
    // Pending amounts read from legacy texts are held by value already, so
    // nothing is left to convert; kept as the last step of Read1.
    void TransitionItem() {}

    DictionaryView<int32_t, SAttrData> m_dicAttr;
    ValueTextField<int32_t> m_strTempMoney;
    ValueTextField<int32_t> m_strTempSilver;
    std::vector<SMoneyChange> m_lstMoneyWaitSyn;
    SMoneyChange m_sMoneyChange;
    float m_fTempTime = 0.0f;
    DictionaryView<int32_t, std::vector<SItemChange>> m_dicItemWaitSyn;
    DictionaryView<int32_t, SItemChange> m_dicItemChange;

private:
    enum class HolderForm { Text, Int64 };
    void WriteForm(StreamWrapper& sw, HolderForm form) const;
    bool ReadForm(StreamWrapper& sw, HolderForm form);
    bool ReadItemChanges(StreamWrapper& sw);
};

}  // namespace tolvane
