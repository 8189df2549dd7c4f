// The main role's character attributes: the 64-bit words of the attribute
// record, the counted setters of the currencies and counters, the currency
// items held as attributes, the move-speed bonuses and the time slots.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "attributes/DataWeight.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "messages/MainRoleMessages.h"
#include "player/CMainRole.h"
#include "player/CoinItems.h"
#include "player/GameHeroMgr.h"
#include "player/MainRoleTexts.h"
#include "settings/CommonXML.h"
#include "tables/CCharModulusTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

// The bound is inclusive: a rise that ends at 1,500,000 stays quiet, one that ends at 1,500,001
// warns.
constexpr int32_t kSilverWarnFrom = 1500001;   // silver from which a rise warns
// This number only fills the text of the tip; the test in SetCharAttr uses kSilverWarnFrom.
constexpr int32_t kSilverWarnShown = 2000000;  // the amount the warning names
// Below the signed 32-bit maximum of 2,147,483,647, so an amount capped here fits the low part of
// an attribute word.
constexpr int64_t kMaterialMax = 2000000000;   // a currency item added stops here

// Only raises a flag, so several setters in a row cost no more than one.
void RaiseRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

}  // namespace

// What sets one setter apart: its attribute, its width and its log texts.
struct CMainRole::CountedSetter {
    // The fields are filled by position in each setter below, so their order here must match those
    // initializers.
    enumCharAttr eAttr;
    // Becomes part of the log line for a sum past the maximum, as in "Error:SetMoney > MaxValue".
    const char* strName;
    // Logged when a setter is given a negative count.
    const char* strNegative;
    // Logged when more is subtracted than is held.
    const char* strShort;
    // True means the amount fills the whole 64-bit word; false means it is the low 32-bit part,
    // and a store must leave the rest of the word as it was.
    bool b64 = false;
};

// ---- attribute access --------------------------------------------------------------

int64_t CMainRole::GetCharAttr(enumCharAttr eType, bool /*bNeedSet*/) const {
    // Without base info the result is 0, which a caller cannot tell from an attribute that really
    // is 0.
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->m_cCharAttr.GetCharAttr(eType) : 0;
}

// The attribute writes in this file pass through here, so the view refresh and the silver warning
// also apply to the setters, the currency items and the parked money. Without base info the write
// is dropped silently.
void CMainRole::SetCharAttr(enumCharAttr eType, int64_t value_lVal) {
    BaseDataInfo* base = GetBaseInfo();
    if (!base) return;
    // Money and silver both take the longer path below, which compares GetSliver() around the
    // write; other attributes are stored directly.
    if (eType != eCharAttr_Money && eType != eCharAttr_Sliver) {
        base->m_cCharAttr.SetCharAttr(eType, value_lVal);
        // The fog mask and the view light follow a new view radius at once.
        if (eType == eCharAttr_View) RefeashView();
        return;
    }
    // Must be read before the store, or the difference below would be 0 and no rise would ever be
    // seen.
    const int32_t nBefore = GetSliver();
    base->m_cCharAttr.SetCharAttr(eType, value_lVal);
    const int32_t nAfter = GetSliver();
    // The subtraction is done in 64 bits so that two distant 32-bit amounts cannot overflow it.
    // Each rise that ends in the range warns, not just the first: 1,600,000 to 1,600,500 warns
    // again, while a fall from 1,700,000 to 1,600,000 does not.
    if (static_cast<int64_t>(nAfter) - nBefore >= 1 && nAfter >= kSilverWarnFrom)
        MessageTipsLogic::ShowTips(FormatComposite(RoleText(eRoleText::WarnSilverTooMuch), {kSilverWarnShown}));
}

// ---- the counted setters -----------------------------------------------------------

bool CMainRole::ApplyCounted(const CountedSetter& setter, int64_t nValue, EScriptKeyWord eType, int64_t& lNew) {
    // A negative count is refused for every keyword, SKW_SET included, and lNew is left untouched.
    // Zero is accepted and goes on to be stored.
    if (nValue < 0) {
        DebugCustom::LogError(setter.strNegative);
        return false;
    }
    // The two widths share one 64-bit calculation; only this limit and the way the amount is read
    // differ.
    const int64_t lMax = setter.b64 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int32_t>::max();
    const int64_t lAmount = setter.b64 ? GetCharAttr(setter.eAttr) : Low(setter.eAttr);
    switch (eType) {
        // The current amount plays no part here, so a set can lower the amount as well as raise
        // it.
        case EScriptKeyWord::SKW_SET: lNew = nValue; break;
        case EScriptKeyWord::SKW_SETADD:
            // A sum past the width's maximum would turn negative: it stops
            // at the maximum instead.
            if (lAmount > lMax - nValue) {
                // The test subtracts from the maximum instead of adding first, because a 64-bit
                // sum could itself overflow; lMax - nValue cannot, as nValue is not negative. With
                // 2,147,483,000 held and 1,000 added, 2,147,483,000 exceeds 2,147,482,647, so the
                // result is 2,147,483,647.
                DebugCustom::LogError(std::string("Error:") + setter.strName + " > MaxValue");
                lNew = lMax;
            } else {
                lNew = lAmount + nValue;
            }
            break;
        case EScriptKeyWord::SKW_SETSUB:
            // Taking too much is not refused: 30 held less 50 is logged and gives 0, and the
            // caller stores that 0. Code that needs the full price paid has to compare the amounts
            // beforehand.
            if (lAmount < nValue) {
                DebugCustom::LogError(setter.strShort);
                lNew = 0;
            } else {
                lNew = lAmount - nValue;
            }
            break;
        // Any other keyword keeps the current amount, which is still written back and still raises
        // the refresh flag.
        default: lNew = lAmount; break;
    }
    // True means that lNew holds a value to store, even when it was cut to the maximum or to 0.
    return true;
}

void CMainRole::SetCounted(const CountedSetter& setter, int64_t nValue, EScriptKeyWord eType,
                           const std::function<void()>& addTip) {
    // The order is compute, tip, store. A refused count therefore shows no tip, and the tip
    // callback still reads the old amount. The callback runs before this method returns, which is
    // why the setters can capture their parameters by reference.
    int64_t lNew = 0;
    if (!ApplyCounted(setter, nValue, eType, lNew)) return;
    // Only an addition tips. An empty function means the setter has no tip, and the callers' tips
    // name the count asked for, not what fitted under the maximum.
    if (eType == EScriptKeyWord::SKW_SETADD && addTip) addTip();
    StoreCounted(setter, lNew);
}

void CMainRole::StoreCounted(const CountedSetter& setter, int64_t lNew) {
    if (setter.b64) {
        SetCharAttr(setter.eAttr, lNew);
    } else {
        // The word is read again and only its 32-bit value replaced, so the other bits survive.
        // The cast loses nothing, since ApplyCounted keeps narrow amounts within 32 bits.
        DataWeight::SingleUnion word{GetCharAttr(setter.eAttr)};
        word.Set_iVal(static_cast<int32_t>(lNew));
        SetCharAttr(setter.eAttr, word._lVal);
    }
    // Raised after the store, so whoever acts on the flag finds the new amount.
    RaiseRefresh();
}

void CMainRole::ShowTipsText(eRoleText eText, int64_t nValue) {
    MessageTipsLogic::ShowTips(FormatComposite(RoleText(eText), {nValue}));
}

void CMainRole::ShowTipsText(eRoleText eText, const std::string& strName, int64_t nValue) {
    const std::string strText = FormatComposite(RoleText(eText), {strName, nValue});
    // A text that formats to nothing gives no tip instead of a blank one.
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

// The tip call is made for every addition and bShowTips is handed on to ShowGetItem, unlike
// SetCartMoney, which tests the flag itself.
void CMainRole::SetMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    static const CountedSetter kSetter{eCharAttr_Money, "SetMoney", "Error:SetMoney < 0",
                                       "Error:SetMoney Money < nValue", false};
    SetCounted(kSetter, nValue, eType,
               [&] { LogicCommon::Instance().ShowGetItem(eCharAttr_Money, nValue, bShowTips, 0, 0); });
}

// The store ends in SetCharAttr, so adding silver can bring up the silver warning on top of the
// item tip.
void CMainRole::SetSliver(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    static const CountedSetter kSetter{eCharAttr_Sliver, "SetSliver", "Error:SetSliver < 0",
                                       "Error:SetSliver Sliver < nValue", false};
    SetCounted(kSetter, nValue, eType,
               [&] { LogicCommon::Instance().ShowGetItem(eCharAttr_Sliver, nValue, bShowTips, 0, 0); });
}

// The amount uses the whole 64-bit word. Only the number in the tip is narrowed; the full nValue
// is added.
void CMainRole::SetLiLian(int64_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Exp, "SetLiLian", "Error:SetLiLian < 0",
                                       "Error:SetLiLian lilian < nValue", true};
    SetCounted(kSetter, nValue, eType, [&] {
        // The tip names at most the 32-bit amount.
        const auto nShown = static_cast<int32_t>(std::clamp<int64_t>(nValue, 0, std::numeric_limits<int32_t>::max()));
        LogicCommon::Instance().ShowGetItem(eCharAttr_Exp, nShown, true, 0, 0);
    });
}

// A negative amount does not turn this into a subtraction: ApplyCounted logs it and nothing
// changes.
void CMainRole::AddLiLianExp(int64_t nAddExp) { SetLiLian(nAddExp, EScriptKeyWord::SKW_SETADD); }

// The amount is given as a positive number; taking more than is held leaves 0.
void CMainRole::DecLiLianExp(int64_t nAddExp) { SetLiLian(nAddExp, EScriptKeyWord::SKW_SETSUB); }

void CMainRole::SetCartMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    static const CountedSetter kSetter{eCharAttr_CartMoney, "SetCartMoney", "Error:SetCartMoney < 0",
                                       "Error:SetCartMoney Money < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] {
        if (bShowTips) ShowTipsText(eRoleText::AddItemInfo, RoleText(eRoleText::CartMoneyName), nValue);
    });
}

void CMainRole::SetSecretMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips) {
    static const CountedSetter kSetter{eCharAttr_SecretMoney, "SetSecretMoney", "Error:SetSecretMoney < 0",
                                       "Error:SetSecretMoney secret < nValue", true};
    SetCounted(kSetter, nValue, eType, [&] {
        if (bShowTips) ShowTipsText(eRoleText::AddItemInfo, RoleText(eRoleText::SecretMoneyName), nValue);
    });
}

void CMainRole::SetFateMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips) {
    // Read on every call, outside the static setter, so the tip follows the current setting.
    const int32_t nFateItem = CommonXML::Instance().m_nFateTenNeedItemID;
    static const CountedSetter kSetter{eCharAttr_FateMoney, "SetFateMoney", "Error:SetFateMoney < 0",
                                       "Error:SetFateMoney fate < nValue", true};
    SetCounted(kSetter, nValue, eType, [&] {
        // The name in the tip comes from the item's row. With no positive ID or no such row the
        // tip is skipped, but the amount is stored all the same.
        if (bShowTips && nFateItem > 0) {
            if (std::string strName; ItemRowName(nFateItem, strName))
                ShowTipsText(eRoleText::AddItemInfo, strName, nValue);
        }
    });
}

void CMainRole::SetArenaScore(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_ArenaScore, "SetArenaScore", "Error:SetArenaScore < 0",
                                       "Error:SetArenaScore ArenaScore < nValue", false};
    // The empty braces are an empty function, so an addition stays silent.
    SetCounted(kSetter, nValue, eType, {});
}

void CMainRole::SetBagCount(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_BagCount, "SetBagCount", "Error:SetBagCount < 0",
                                       "Error:SetBagCount Count < nValue", false};
    SetCounted(kSetter, nValue, eType, {});
}

void CMainRole::SetSpoilBagCount(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_SpoilBagCount, "SetSpoilBagCount", "Error:SetSpoilBagCount < 0",
                                       "Error:SetSpoilBagCount Count < nValue", false};
    SetCounted(kSetter, nValue, eType, {});
}

void CMainRole::SetLuck(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Luck, "SetLuck", "Error:SetLuck < 0", "Error:SetLuck SetLuck < nValue",
                                       false};
    // There is no flag to silence this tip: each accepted addition shows it, even one of 0.
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateLuck, nValue); });
}

void CMainRole::SetCharm(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Charm, "SetCharm", "Error:SetCharm < 0",
                                       "Error:SetCharm SetCharm < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateCharm, nValue); });
}

void CMainRole::SetSpirit(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Spirit, "SetSpirit", "Error:SetSpirit < 0",
                                       "Error:SetSpirit SetSpirit < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateSpirit, nValue); });
}

void CMainRole::SetKnowledge(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Knowledge, "SetKnowledge", "Error:SetKnowledge < 0",
                                       "Error:SetKnowledge SetKnowledge < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateKnowledge, nValue); });
}

void CMainRole::SetWisdom(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Wisdom, "SetWisdom", "Error:SetWisdom < 0",
                                       "Error:SetWisdom Wisdom < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateWisdom, nValue); });
}

void CMainRole::SetWine(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Wine, "SetWine", "Error:SetWine < 0", "Error:SetWine Wine < nValue",
                                       false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::RateWine, nValue); });
}

void CMainRole::SetPrestige(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Prestige, "SetPrestige", "Error:SetPrestige < 0",
                                       "Error:SetPrestige Prestige < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] { ShowTipsText(eRoleText::AddPrestige, nValue); });
}

void CMainRole::SetGoodEvil(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_GoodEvil, "SetGoodEvil", "Error:SetGoodEvil < 0",
                                       "Error:SetGoodEvil GoodEvil < nValue", false};
    // As a count below 0 is refused and a subtraction stops at 0, this setter cannot store a
    // negative value.
    SetCounted(kSetter, nValue, eType, {});
}

void CMainRole::SetTP(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_TP, "SetTP", "Error:SetTP < 0", "Error:SetTP TP < nValue", false};
    SetCounted(kSetter, nValue, eType, {});
}

void CMainRole::SetWater(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Water, "SetWater", "Error:SetWater < 0",
                                       "Error:SetWater Water < nValue", false};
    // The two halves of SetCounted are called separately because the cap has to fall between
    // computing and storing.
    int64_t lNew = 0;
    if (!ApplyCounted(kSetter, nValue, eType, lNew)) return;
    // The cap holds for every keyword. With a maximum of 100, 90 held and 30 added, the sum of 120
    // is stored as 100.
    lNew = std::min<int64_t>(lNew, CommonXML::Instance().m_nWaterMax);
    StoreCounted(kSetter, lNew);
}

void CMainRole::SetSectsPoints(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Points, "SetSectsPoints", "Error:SetSectsPoints < 0",
                                       "Error:SetSectsPoints Points < nValue", false};
    SetCounted(kSetter, nValue, eType, [&] {
        // Additions also feed the running sum, while sets and subtractions leave it alone: from 0,
        // adding 50 and then taking 20 leaves 30 points and a sum of 50. The sum is stored before
        // the points themselves, as this runs in the tip step.
        SetSumPoints(nValue, EScriptKeyWord::SKW_SETADD);
        ShowTipsText(eRoleText::AddSectPoints, nValue);
    });
}

void CMainRole::SetSumPoints(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_SumPoints, "SetSumPoints", "Error:SetSumPoints < 0",
                                       "Error:SetSumPoints SumPoints < nValue", false};
    SetCounted(kSetter, nValue, eType, {});
}

// ---- currency items ----------------------------------------------------------------

void CMainRole::AddMaterial(int32_t nID, int32_t nValue, bool bShowTips) {
    if (nID < 1) return;
    const CommonXML& common = CommonXML::Instance();
    // The secret and the fate money change only by the server's push.
    if (!common.IsSecretMoneyID(nID) && !common.IsFateMoneyID(nID)) {
        // Secret and fate money skip this whole block, so their IDs may lie past kLastCoinID and
        // even a count of 0 reaches the tip call below.
        if (nID > kLastCoinID || nValue == 0) return;
        // A coin's item ID is also the number of its attribute, so the cast needs no lookup table.
        const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
        // GetMaterial returns 64 bits, so the sum cannot wrap before it is capped: 1,999,999,900
        // plus 500 gives 2,000,000,400 and is stored as 2,000,000,000.
        const int64_t lNew = std::min<int64_t>(GetMaterial(nID, false) + nValue, kMaterialMax);
        if (eAttr == eCharAttr_Exp) {
            SetCharAttr(eAttr, lNew);
        } else {
            DataWeight::SingleUnion word{GetCharAttr(eAttr)};
            word.Set_iVal(static_cast<int32_t>(lNew));
            SetCharAttr(eAttr, word._lVal);
        }
    }
    // Passes on the count asked for, even when the cap let in less.
    LogicCommon::Instance().ShowGetItem(nID, nValue, bShowTips, 0, 0);
}

void CMainRole::RemoveMaterial(int32_t nID, int32_t nValue, bool bShowTips) {
    if (!IsCoinID(nID)) return;
    const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
    // What is taken lies between 0 and the amount held: with 30 held, a count of 50 takes 30 and a
    // count of -5 takes 0. The inner max keeps the upper bound from dropping below 0, since
    // std::clamp requires ordered bounds.
    const int64_t lAmount = GetMaterial(nID, false);
    // A negative count takes nothing (it would add).
    const int64_t lTaken = std::clamp<int64_t>(nValue, 0, std::max<int64_t>(lAmount, 0));
    if (eAttr == eCharAttr_Exp) {
        SetCharAttr(eAttr, lAmount - lTaken);
    } else {
        DataWeight::SingleUnion word{GetCharAttr(eAttr)};
        word.Set_iVal(static_cast<int32_t>(lAmount - lTaken));
        SetCharAttr(eAttr, word._lVal);
    }
    // Shown as a negative number, and for what was really taken, not for what was asked.
    if (bShowTips) LogicCommon::Instance().ShowGetItem(nID, static_cast<int32_t>(-lTaken), true, 0, 0);
    RaiseRefresh();
}

int64_t CMainRole::GetMaterial(int32_t nID, bool /*bNeedSet*/) {
    // An ID that is no coin reads as 0, the same as an empty purse.
    if (!IsCoinID(nID)) return 0;
    const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
    // Experience is the one coin read as a full 64-bit word, matching the branches in AddMaterial
    // and RemoveMaterial.
    return eAttr == eCharAttr_Exp ? GetCharAttr(eAttr) : Low(eAttr);
}

bool CMainRole::CheckMaterial(int32_t nMatID, int32_t nMatCnt, bool bShowTips) {
    std::string strName;
    // An ID without an item row fails at once and without a tip, even for a count of 0.
    if (!ItemRowName(nMatID, strName)) return false;
    // Ordinary items count as none held here, so for them the check passes only when nMatCnt is 0
    // or less.
    const int64_t lHeld = IsCoinID(nMatID) ? GetMaterial(nMatID, false) : 0;
    if (lHeld >= nMatCnt || !bShowTips) return lHeld >= nMatCnt;
    // The tip names the shortfall, not the price: with 100 needed and 30 held it says 70.
    MessageTipsLogic::ShowTips(FormatComposite("{0}{1}{2}", {RoleText(eRoleText::Missing), strName, nMatCnt - lHeld}));
    return false;
}

// ---- move speed ----------------------------------------------------------------------

void CMainRole::SetAddMoveSpeed(int32_t nValue) {
    // Stored as a raw number; GetAddMoveSpeed divides it by the row's factor when it is read.
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_AddMoveSpeed)};
    word.Set_iVal(nValue);
    SetCharAttr(eCharAttr_AddMoveSpeed, word._lVal);
}

void CMainRole::SetAddMoveSpeedPer(float fValue) {
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_AddMoveSpeedPer)};
    // The fraction is kept as a scaled whole number: with a rate of 100, 0.25 is stored as 25. The
    // saturating conversion matters because a plain cast of a float outside the 32-bit range is
    // undefined in C++.
    word.Set_iVal(SaturatingFloatToInt32(static_cast<double>(fValue * GlobleConfig::m_fRate_Per_100)));
    SetCharAttr(eCharAttr_AddMoveSpeedPer, word._lVal);
}

float CMainRole::GetAddMoveSpeed(bool /*bShow*/) const {
    // The bonus is in the units of row 1's move-speed factor; without that
    // row (or with a factor of 0) there is no bonus rather than a division
    // by 0.
    const CCharModulusTable* table = CCharModulusTable::Instance();
    const CCharModulusPair* row = table ? table->GetCharModulusPair(1) : nullptr;
    if (!row || row->m_fMoveSpeedMod == 0.0f) return 0.0f;
    // With 30 stored and a factor of 10 the bonus is 3.0.
    return static_cast<float>(Low(eCharAttr_AddMoveSpeed)) / row->m_fMoveSpeedMod;
}

float CMainRole::GetAddMoveSpeedPer(bool /*bShow*/) const {
    // Turns the stored whole number back into a fraction: 25 reads as 0.25.
    return static_cast<float>(Low(eCharAttr_AddMoveSpeedPer)) / 100.0f;
}

float CMainRole::GetAddMoveSpeedTotal() const {
    // The injury is subtracted before the cap, so it first eats into any excess: 0.5 + 0.4 + 0.3 -
    // 0.1 is 1.1 and returns 1.0. There is no lower bound, so a large injury makes the total
    // negative.
    const float fTotal = GetAddMoveSpeed() + GetAddMoveSpeedPer() + GetBufferMoveSpeedChange() -
                         GameHeroMgr::GetInstance().MoveSpeedInjury();
    return std::min(1.0f, fTotal);
}

// ---- parked money ----------------------------------------------------------------------

int32_t CMainRole::GetTempMoney() const {
    const BaseDataInfo* base = GetBaseInfo();
    // 0 stands for nothing parked as well as for no base info.
    return base ? base->m_cCharAttr.GetTempMoney() : 0;
}

int32_t CMainRole::GetTempSilver() const {
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->m_cCharAttr.GetTempSilver() : 0;
}

void CMainRole::CheckTempMoney() {
    BaseDataInfo* base = GetBaseInfo();
    if (!base) return;
    CCharAttr& attr = base->m_cCharAttr;
    // Moves one currency from its attribute to its parking place; the setter comes in as a member
    // pointer so that money and silver share the same steps.
    const auto park = [this, &attr](enumCharAttr eAttr, int32_t nParked, void (CCharAttr::*set)(int32_t)) {
        const int32_t nAmount = Low(eAttr);
        // An amount already parked is never overwritten or added to. With 500 parked and 200
        // earned since, another call leaves the 200 in the attribute.
        if (nAmount <= 0 || nParked != 0) return;
        (attr.*set)(nAmount);
        // Only the 32-bit amount is zeroed, and the write goes through SetCharAttr like any other.
        DataWeight::SingleUnion word{GetCharAttr(eAttr)};
        word.Set_iVal(0);
        SetCharAttr(eAttr, word._lVal);
    };
    park(eCharAttr_Money, attr.GetTempMoney(), &CCharAttr::SetTempMoney);
    // Silver is judged by its own parked amount, so it can be parked even when money was skipped.
    park(eCharAttr_Sliver, attr.GetTempSilver(), &CCharAttr::SetTempSilver);
}

void CMainRole::ClearTempMoney() {
    if (BaseDataInfo* base = GetBaseInfo()) {
        // Empties the parking places without returning anything to the attributes; afterwards
        // CheckTempMoney can park again.
        base->m_cCharAttr.SetTempMoney(0);
        base->m_cCharAttr.SetTempSilver(0);
    }
}

// ---- time slots ------------------------------------------------------------------------

int64_t CMainRole::GetTime(int32_t eTimeType) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    // Valid slots run from 0 to eRT_max - 1; anything else reads as 0, as does an unset slot
    // holding 0.
    if (!other || eTimeType < 0 || eTimeType >= eRT_max) return 0;
    return other->m_Data_Time[static_cast<size_t>(eTimeType)];
}

void CMainRole::SetTime(int32_t eTimeType, int64_t lValue, bool bSend) {
    // Checked ahead of both paths, so a bad slot number is not sent to the server either.
    if (eTimeType < 0 || eTimeType >= eRT_max) return;
    if (bSend) {
        // The server's answer writes the slot.
        LogicCommonNet::Instance().ReqSetQuest(eQuestSetType::eQT_time, eTimeType, lValue);
        // The local slot is not touched on this path, so GetTime right after the call still gives
        // the old value.
        return;
    }
    SetTime_Server(eTimeType, lValue);
}

void CMainRole::SetTime_Server(int32_t eTimeType, int64_t lValue) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    // The range is tested before the cast to size_t, which would turn a negative slot into a huge
    // index.
    if (!other || eTimeType < 0 || eTimeType >= eRT_max) return;
    other->m_Data_Time[static_cast<size_t>(eTimeType)] = lValue;
}

}  // namespace tolvane
