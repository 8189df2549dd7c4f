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
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CCharModulusTable.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

constexpr int32_t kSilverWarnFrom = 1500001;   // silver from which a rise warns
constexpr int32_t kSilverWarnShown = 2000000;  // the amount the warning names
constexpr int64_t kMaterialMax = 2000000000;   // a currency item added stops here
constexpr int32_t kLastCoinID = 4;             // ids 1 to 4 are the attributes of the same number

const std::string& Text(int32_t nID) {
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(nID) : kEmpty;
}

const CItemPair* ItemRow(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

bool IsCoinID(int32_t nItemID) { return nItemID >= 1 && nItemID <= kLastCoinID; }

void RaiseRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

}  // namespace

// What sets one setter apart: its attribute, its width and its log texts.
struct CMainRole::CountedSetter {
    enumCharAttr eAttr;
    const char* strName;
    const char* strNegative;
    const char* strShort;
    bool b64 = false;
};

// ---- attribute access --------------------------------------------------------------

int64_t CMainRole::GetCharAttr(enumCharAttr eType, bool /*bNeedSet*/) const {
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->m_cCharAttr.GetCharAttr(eType) : 0;
}

void CMainRole::SetCharAttr(enumCharAttr eType, int64_t value_lVal) {
    BaseDataInfo* base = GetBaseInfo();
    if (!base) return;
    if (eType != eCharAttr_Money && eType != eCharAttr_Sliver) {
        // A new view radius takes effect when the role's lights are rebuilt.
        base->m_cCharAttr.SetCharAttr(eType, value_lVal);
        return;
    }
    const int32_t nBefore = GetSliver();
    base->m_cCharAttr.SetCharAttr(eType, value_lVal);
    const int32_t nAfter = GetSliver();
    if (static_cast<int64_t>(nAfter) - nBefore >= 1 && nAfter >= kSilverWarnFrom)
        MessageTipsLogic::Instance().ShowTips(FormatComposite(Text(eEnumType_WarnSilverTooMuch), {kSilverWarnShown}));
}

// ---- the counted setters -----------------------------------------------------------

bool CMainRole::ApplyCounted(const CountedSetter& setter, int64_t nValue, EScriptKeyWord eType, int64_t& lNew) {
    if (nValue < 0) {
        DebugCustom::LogError(setter.strNegative);
        return false;
    }
    const int64_t lMax = setter.b64 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int32_t>::max();
    const int64_t lAmount = setter.b64 ? GetCharAttr(setter.eAttr) : Low(setter.eAttr);
    switch (eType) {
        case EScriptKeyWord::SKW_SET: lNew = nValue; break;
        case EScriptKeyWord::SKW_SETADD:
            // A sum past the width's maximum would turn negative: it stops
            // at the maximum instead.
            if (lAmount > lMax - nValue) {
                DebugCustom::LogError(std::string("Error:") + setter.strName + " > MaxValue");
                lNew = lMax;
            } else {
                lNew = lAmount + nValue;
            }
            break;
        case EScriptKeyWord::SKW_SETSUB:
            if (lAmount < nValue) {
                DebugCustom::LogError(setter.strShort);
                lNew = 0;
            } else {
                lNew = lAmount - nValue;
            }
            break;
        default: lNew = lAmount; break;
    }
    return true;
}

void CMainRole::StoreCounted(const CountedSetter& setter, int64_t lNew) {
    if (setter.b64) {
        SetCharAttr(setter.eAttr, lNew);
    } else {
        DataWeight::SingleUnion word{GetCharAttr(setter.eAttr)};
        word.Set_iVal(static_cast<int32_t>(lNew));
        SetCharAttr(setter.eAttr, word._lVal);
    }
    RaiseRefresh();
}

void CMainRole::ShowTipsText(int32_t nStringID, int64_t nValue) const {
    MessageTipsLogic::Instance().ShowTips(FormatComposite(Text(nStringID), {nValue}));
}

void CMainRole::ShowTipsText(int32_t nStringID, const std::string& strName, int64_t nValue) const {
    const std::string strText = FormatComposite(Text(nStringID), {strName, nValue});
    if (!strText.empty()) MessageTipsLogic::Instance().ShowTips(strText);
}

// One counted setter: the rule, the add tip (before the store), the store.
#define TOLVANE_COUNTED(setterName, attr, wide, negText, shortText, addTip)             \
    do {                                                                                \
        static const CountedSetter kSetter{attr, setterName, negText, shortText, wide}; \
        int64_t lNew = 0;                                                               \
        if (!ApplyCounted(kSetter, nValue, eType, lNew)) return;                        \
        if (eType == EScriptKeyWord::SKW_SETADD) {                                      \
            addTip;                                                                     \
        }                                                                               \
        StoreCounted(kSetter, lNew);                                                    \
    } while (false)

void CMainRole::SetMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    TOLVANE_COUNTED("SetMoney", eCharAttr_Money, false, "Error:SetMoney < 0", "Error:SetMoney Money < nValue",
                    LogicCommon::Instance().ShowGetItem(eCharAttr_Money, nValue, bShowTips, 0, 0));
}

void CMainRole::SetSliver(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    TOLVANE_COUNTED("SetSliver", eCharAttr_Sliver, false, "Error:SetSliver < 0", "Error:SetSliver Sliver < nValue",
                    LogicCommon::Instance().ShowGetItem(eCharAttr_Sliver, nValue, bShowTips, 0, 0));
}

void CMainRole::SetLiLian(int64_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetLiLian", eCharAttr_Exp, true, "Error:SetLiLian < 0", "Error:SetLiLian lilian < nValue",
                    LogicCommon::Instance().ShowGetItem(
                        eCharAttr_Exp, SaturatingFloatToInt32(static_cast<double>(nValue)), true, 0, 0));
}

void CMainRole::SetCartMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips) {
    TOLVANE_COUNTED("SetCartMoney", eCharAttr_CartMoney, false, "Error:SetCartMoney < 0",
                    "Error:SetCartMoney Money < nValue",
                    if (bShowTips) ShowTipsText(eEnumType_AddItemInfo, Text(eEnumType_CartMoneyName), nValue));
}

void CMainRole::SetSecretMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips) {
    TOLVANE_COUNTED("SetSecretMoney", eCharAttr_SecretMoney, true, "Error:SetSecretMoney < 0",
                    "Error:SetSecretMoney secret < nValue",
                    if (bShowTips) ShowTipsText(eEnumType_AddItemInfo, Text(eEnumType_SecretMoneyName), nValue));
}

void CMainRole::SetFateMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips) {
    const int32_t nFateItem = CommonXML::Instance().m_nFateTenNeedItemID;
    TOLVANE_COUNTED(
        "SetFateMoney", eCharAttr_FateMoney, true, "Error:SetFateMoney < 0", "Error:SetFateMoney fate < nValue",
        if (bShowTips && nFateItem > 0) {
            if (const CItemPair* row = ItemRow(nFateItem))
                ShowTipsText(eEnumType_AddItemInfo, row->GetItemName(), nValue);
        });
}

void CMainRole::SetArenaScore(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetArenaScore", eCharAttr_ArenaScore, false, "Error:SetArenaScore < 0",
                    "Error:SetArenaScore ArenaScore < nValue", (void)0);
}

void CMainRole::SetBagCount(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetBagCount", eCharAttr_BagCount, false, "Error:SetBagCount < 0",
                    "Error:SetBagCount Count < nValue", (void)0);
}

void CMainRole::SetSpoilBagCount(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetSpoilBagCount", eCharAttr_SpoilBagCount, false, "Error:SetSpoilBagCount < 0",
                    "Error:SetSpoilBagCount Count < nValue", (void)0);
}

void CMainRole::SetLuck(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetLuck", eCharAttr_Luck, false, "Error:SetLuck < 0", "Error:SetLuck SetLuck < nValue",
                    ShowTipsText(eEnumType_RateLuck, nValue));
}

void CMainRole::SetCharm(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetCharm", eCharAttr_Charm, false, "Error:SetCharm < 0", "Error:SetCharm SetCharm < nValue",
                    ShowTipsText(eEnumType_RateCharm, nValue));
}

void CMainRole::SetSpirit(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetSpirit", eCharAttr_Spirit, false, "Error:SetSpirit < 0", "Error:SetSpirit SetSpirit < nValue",
                    ShowTipsText(eEnumType_RateSpirit, nValue));
}

void CMainRole::SetKnowledge(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetKnowledge", eCharAttr_Knowledge, false, "Error:SetKnowledge < 0",
                    "Error:SetKnowledge SetKnowledge < nValue", ShowTipsText(eEnumType_RateKnowledge, nValue));
}

void CMainRole::SetWisdom(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetWisdom", eCharAttr_Wisdom, false, "Error:SetWisdom < 0", "Error:SetWisdom Wisdom < nValue",
                    ShowTipsText(eEnumType_RateWisdom, nValue));
}

void CMainRole::SetWine(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetWine", eCharAttr_Wine, false, "Error:SetWine < 0", "Error:SetWine Wine < nValue",
                    ShowTipsText(eEnumType_RateWine, nValue));
}

void CMainRole::SetPrestige(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetPrestige", eCharAttr_Prestige, false, "Error:SetPrestige < 0",
                    "Error:SetPrestige Prestige < nValue", ShowTipsText(eEnumType_AddPrestige, nValue));
}

void CMainRole::SetGoodEvil(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetGoodEvil", eCharAttr_GoodEvil, false, "Error:SetGoodEvil < 0",
                    "Error:SetGoodEvil GoodEvil < nValue", (void)0);
}

void CMainRole::SetTP(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetTP", eCharAttr_TP, false, "Error:SetTP < 0", "Error:SetTP TP < nValue", (void)0);
}

void CMainRole::SetWater(int32_t nValue, EScriptKeyWord eType) {
    static const CountedSetter kSetter{eCharAttr_Water, "SetWater", "Error:SetWater < 0",
                                       "Error:SetWater Water < nValue", false};
    int64_t lNew = 0;
    if (!ApplyCounted(kSetter, nValue, eType, lNew)) return;
    lNew = std::min<int64_t>(lNew, CommonXML::Instance().m_nWaterMax);
    StoreCounted(kSetter, lNew);
}

void CMainRole::SetSectsPoints(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetSectsPoints", eCharAttr_Points, false, "Error:SetSectsPoints < 0",
                    "Error:SetSectsPoints Points < nValue", {
                        SetSumPoints(nValue, EScriptKeyWord::SKW_SETADD);
                        ShowTipsText(eEnumType_AddSectPoints, nValue);
                    });
}

void CMainRole::SetSumPoints(int32_t nValue, EScriptKeyWord eType) {
    TOLVANE_COUNTED("SetSumPoints", eCharAttr_SumPoints, false, "Error:SetSumPoints < 0",
                    "Error:SetSumPoints SumPoints < nValue", (void)0);
}

#undef TOLVANE_COUNTED

// ---- currency items ----------------------------------------------------------------

void CMainRole::AddMaterial(int32_t nID, int32_t nValue, bool bShowTips) {
    if (nID < 1) return;
    const CommonXML& common = CommonXML::Instance();
    // The secret and the fate money change only by the server's push.
    if (!common.IsSecretMoneyID(nID) && !common.IsFateMoneyID(nID)) {
        if (nID > kLastCoinID || nValue == 0) return;
        const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
        const int64_t lNew = std::min<int64_t>(GetMaterial(nID, false) + nValue, kMaterialMax);
        if (eAttr == eCharAttr_Exp) {
            SetCharAttr(eAttr, lNew);
        } else {
            DataWeight::SingleUnion word{GetCharAttr(eAttr)};
            word.Set_iVal(static_cast<int32_t>(lNew));
            SetCharAttr(eAttr, word._lVal);
        }
    }
    LogicCommon::Instance().ShowGetItem(nID, nValue, bShowTips, 0, 0);
}

void CMainRole::RemoveMaterial(int32_t nID, int32_t nValue, bool bShowTips) {
    if (!IsCoinID(nID)) return;
    const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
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
    if (bShowTips) LogicCommon::Instance().ShowGetItem(nID, static_cast<int32_t>(-lTaken), true, 0, 0);
    RaiseRefresh();
}

int64_t CMainRole::GetMaterial(int32_t nID, bool /*bNeedSet*/) {
    if (!IsCoinID(nID)) return 0;
    const enumCharAttr eAttr = static_cast<enumCharAttr>(nID);
    return eAttr == eCharAttr_Exp ? GetCharAttr(eAttr) : Low(eAttr);
}

bool CMainRole::CheckMaterial(int32_t nMatID, int32_t nMatCnt, bool bShowTips) {
    const CItemPair* row = ItemRow(nMatID);
    if (!row) return false;
    const int64_t lHeld = IsCoinID(nMatID) ? GetMaterial(nMatID, false) : 0;
    if (lHeld >= nMatCnt || !bShowTips) return lHeld >= nMatCnt;
    MessageTipsLogic::Instance().ShowTips(
        FormatComposite("{0}{1}{2}", {Text(eEnumType_Missing), row->GetItemName(), nMatCnt - lHeld}));
    return false;
}

// ---- move speed ----------------------------------------------------------------------

void CMainRole::SetAddMoveSpeed(int32_t nValue) {
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_AddMoveSpeed)};
    word.Set_iVal(nValue);
    SetCharAttr(eCharAttr_AddMoveSpeed, word._lVal);
}

void CMainRole::SetAddMoveSpeedPer(float fValue) {
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_AddMoveSpeedPer)};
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
    return static_cast<float>(Low(eCharAttr_AddMoveSpeed)) / row->m_fMoveSpeedMod;
}

float CMainRole::GetAddMoveSpeedPer(bool /*bShow*/) const {
    return static_cast<float>(Low(eCharAttr_AddMoveSpeedPer)) / 100.0f;
}

float CMainRole::GetAddMoveSpeedTotal() const {
    const float fTotal = GetAddMoveSpeed() + GetAddMoveSpeedPer() + GetBufferMoveSpeedChange() -
                         GameHeroMgr::Instance().MoveSpeedInjury();
    return std::min(1.0f, fTotal);
}

// ---- parked money ----------------------------------------------------------------------

int32_t CMainRole::GetTempMoney() const {
    const BaseDataInfo* base = GetBaseInfo();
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
    const auto park = [this, &attr](enumCharAttr eAttr, int32_t nParked, void (CCharAttr::*set)(int32_t)) {
        const int32_t nAmount = Low(eAttr);
        if (nAmount <= 0 || nParked != 0) return;
        (attr.*set)(nAmount);
        DataWeight::SingleUnion word{GetCharAttr(eAttr)};
        word.Set_iVal(0);
        SetCharAttr(eAttr, word._lVal);
    };
    park(eCharAttr_Money, attr.GetTempMoney(), &CCharAttr::SetTempMoney);
    park(eCharAttr_Sliver, attr.GetTempSilver(), &CCharAttr::SetTempSilver);
}

void CMainRole::ClearTempMoney() {
    if (BaseDataInfo* base = GetBaseInfo()) {
        base->m_cCharAttr.SetTempMoney(0);
        base->m_cCharAttr.SetTempSilver(0);
    }
}

// ---- time slots ------------------------------------------------------------------------

int64_t CMainRole::GetTime(int32_t eTimeType) const {
    const OtherDataInfo* other = m_charinfo.m_otherinfo;
    if (!other || eTimeType < 0 || eTimeType >= eRT_max) return 0;
    return other->m_Data_Time[static_cast<size_t>(eTimeType)];
}

void CMainRole::SetTime(int32_t eTimeType, int64_t lValue, bool bSend) {
    if (eTimeType < 0 || eTimeType >= eRT_max) return;
    if (bSend) {
        // The server's answer writes the slot.
        LogicCommonNet::Instance().ReqSetQuest(eQT_time, eTimeType, lValue);
        return;
    }
    SetTime_Server(eTimeType, lValue);
}

void CMainRole::SetTime_Server(int32_t eTimeType, int64_t lValue) {
    OtherDataInfo* other = m_charinfo.m_otherinfo;
    if (!other || eTimeType < 0 || eTimeType >= eRT_max) return;
    other->m_Data_Time[static_cast<size_t>(eTimeType)] = lValue;
}

}  // namespace tolvane
