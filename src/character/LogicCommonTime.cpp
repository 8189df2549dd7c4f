#include <algorithm>
#include <cstdint>
#include <string>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageTipsLogic.h"

// Reset texts and refresh costs. Every date here is a date of the server's
// wall clock (UTC+8): the stamps are read through the server clock's own
// conversion, never through the device's zone, so a player abroad sees the
// same midnight as the server. The stamps are the server's; nothing here
// writes them.

namespace tolvane {

namespace {

// The buildings whose refreshes are paid here.
enum ELvUpBud : int32_t {
    eBudT_JiuGuan = 3,     // wine house
    eBudT_ShiChang = 7,    // market
    eBudT_Adventure = 33,  // adventure
};

constexpr int64_t kSecondsPerDay = 86'400;

// The main role exists and the server has set the clock.
bool Ready() { return GameMain::MainRole() && CServerTime::Instance().IsInitedTime(); }

GameDateTime Now() { return CServerTime::Instance().GetServerTime(); }

GameDateTime StampTime(int64_t lStamp) { return CServerTime::Instance().secondToDataTime(lStamp); }

GameDateTime DateOf(GameDateTime time) { return {time.ticks - time.ticks % GameDateTime::kTicksPerDay}; }

GameDateTime NextMidnight(GameDateTime time) { return {DateOf(time).ticks + GameDateTime::kTicksPerDay}; }

// The whole seconds from `from` to `to`, truncated toward zero.
int64_t SpanSeconds(GameDateTime from, GameDateTime to) {
    return (to.ticks - from.ticks) / GameDateTime::kTicksPerSecond;
}

// The parts of a span the way the windows show them: days, then the hour of
// the day, minute and second, each truncated toward zero.
struct SpanParts {
    int64_t days, hours, minutes, seconds;
    explicit SpanParts(int64_t lSeconds)
        : days(lSeconds / kSecondsPerDay),
          hours(lSeconds / 3600 % 24),
          minutes(lSeconds / 60 % 60),
          seconds(lSeconds % 60) {}
};

std::string HoursMinutesSeconds(const SpanParts& span) {
    return FormatComposite("{0:d2}:{1:d2}:{2:d2}", {span.hours, span.minutes, span.seconds});
}

const std::string& Text(eString_EnumType eType) {
    static const std::string kEmpty;
    const CStringTable* table = CStringTable::Instance();
    return table ? table->GetString(eType) : kEmpty;
}

// The role is asked to stamp a slot that is unset, from an earlier day or in
// the future; the stamp itself is the server's, so this stores nothing.
void AskForStamp(CMainRole& role, int32_t eTimeType, int64_t lStamp, GameDateTime now) {
    if (lStamp <= 0) {
        role.SaveTime(eTimeType);
        return;
    }
    const GameDateTime stamp = StampTime(lStamp);
    if (DateOf(stamp) < DateOf(now) || stamp > now) role.SaveTime(eTimeType);
}

}  // namespace

bool LogicCommon::CheckReset(int32_t eTimeType, std::string& strText) const {
    strText.clear();
    if (!Ready()) return false;
    const GameDateTime now = Now();
    strText = HoursMinutesSeconds(SpanParts(SpanSeconds(now, NextMidnight(now))));
    AskForStamp(*GameMain::MainRole(), eTimeType, GameMain::MainRole()->GetTime(eTimeType), now);
    return false;
}

bool LogicCommon::CheckReset_Time(int32_t eTimeType, int64_t nValidSeconds, std::string& strText, bool bOnlyDay) const {
    strText.clear();
    if (!Ready()) return false;
    CMainRole& role = *GameMain::MainRole();
    const GameDateTime now = Now();
    const int64_t lStamp = role.GetTime(eTimeType);
    GameDateTime start = now;
    if (lStamp > 0) start = StampTime(lStamp);
    else role.SaveTime(eTimeType);
    const GameDateTime end = start.AddSeconds(nValidSeconds);
    if (end < now) return true;
    const SpanParts span(SpanSeconds(now, end));
    if (span.days < 1) strText = HoursMinutesSeconds(span);
    else if (bOnlyDay) strText = FormatComposite("{0}{1}", {span.days, Text(eEnumType_DayDesc)});
    else
        strText = FormatComposite("{0}{4}{1:d2}:{2:d2}:{3:d2}",
                                  {span.days, span.hours, span.minutes, span.seconds, Text(eEnumType_DayDesc)});
    return now >= end;
}

bool LogicCommon::CheckReset_Share(int32_t eTimeType, std::string& strText) const {
    strText.clear();
    if (!Ready()) return false;
    CMainRole& role = *GameMain::MainRole();
    const int64_t lStamp = role.GetTime(eTimeType);
    if (lStamp <= 0) return true;
    const GameDateTime now = Now();
    if (DateOf(StampTime(lStamp)) < DateOf(now)) return false;
    strText = HoursMinutesSeconds(SpanParts(SpanSeconds(now, NextMidnight(now))));
    AskForStamp(role, eTimeType, lStamp, now);
    return false;
}

bool LogicCommon::ChangeEarnings_VIP(int32_t eTimeType, int32_t nIndex, const CALLGetEarnings1& callback) const {
    if (!Ready()) return false;
    const GameDateTime now = Now();
    const int64_t lStamp = GameMain::MainRole()->GetTime(eTimeType);
    // Without a stamp the earning started a day ago, so today's midnight is
    // the first boundary.
    GameDateTime boundary = lStamp > 0 ? NextMidnight(StampTime(lStamp)) : DateOf(now);
    int32_t nDays = 0;
    while (boundary < now) {
        boundary.ticks += GameDateTime::kTicksPerDay;
        ++nDays;
    }
    if (nDays == 0) return false;
    if (callback) callback(nIndex, nDays);
    return true;
}

std::string LogicCommon::GetLeftTime(int64_t lEndTime) const {
    if (lEndTime < 1) return "--:--";
    if (!Ready()) return {};
    const int64_t lLeft = lEndTime - CServerTime::Instance().GetNowTime();
    if (lLeft < 0) return {};
    // The days are not shown: a day and five minutes reads as five minutes.
    const SpanParts span(lLeft);
    if (span.hours == 0) return FormatComposite("{0:d2}:{1:d2}", {span.minutes, span.seconds});
    return HoursMinutesSeconds(span);
}

std::string LogicCommon::GetLeftTime_22() const {
    std::string strText;
    CheckReset_Time(eRT_ResetTime_22, kSecondsPerDay, strText, false);
    return strText;
}

std::string LogicCommon::GetLeftMonthTime() const {
    if (!Ready()) return {};
    const int64_t lStamp = GameMain::MainRole()->GetTime(eRT_MonthTime);
    if (lStamp <= 0) return {};
    // One calendar month on, the day kept or cut to the end of the shorter
    // month (31 January gives the last day of February).
    const GameDateTime start = StampTime(lStamp);
    int32_t nYear = start.Year();
    int32_t nMonth = start.Month() + 1;
    if (nMonth > 12) {
        nMonth = 1;
        ++nYear;
    }
    const int32_t nDay = std::min(start.Day(), GameDateTime::DaysInMonth(nYear, nMonth));
    GameDateTime end;
    if (!GameDateTime::FromParts(nYear, nMonth, nDay, start.Hour(), start.Minute(), start.Second(), end)) return {};
    const GameDateTime now = Now();
    if (end < now) return {};
    const SpanParts span(SpanSeconds(now, end));
    if (span.days >= 1) return FormatComposite("{0}{1}", {span.days, Text(eEnumType_DayDesc)});
    return HoursMinutesSeconds(span);
}

bool LogicCommon::ReqResetUpdate(int32_t eBud, bool bMoney, int32_t nTaskCountID, bool /*bServer*/) const {
    CMainRole* role = GameMain::MainRole();
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    if (!role || !table) return false;
    const CRefreshConsumePair* row =
        table->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(nTaskCountID));
    if (!row) return false;
    int32_t nCost = 0;
    if (bMoney) {
        if (eBud == eBudT_JiuGuan) nCost = row->m_nWHMoney;
        else if (eBud == eBudT_ShiChang) nCost = row->m_nShopMoney;
        else return false;
    } else {
        if (eBud == eBudT_JiuGuan) nCost = row->m_nWHSliver;
        else if (eBud == eBudT_Adventure) nCost = row->m_nAdventureSliver;
        else if (eBud == eBudT_ShiChang) nCost = row->m_nShopSliver;
        else return false;
    }
    const int64_t lHeld = bMoney ? role->GetMoney() : role->GetSliver();
    if (lHeld >= nCost) return true;
    MessageTipsLogic::ShowTips(Text(bMoney ? eEnumType_notmoney : eEnumType_notsliver) +
                               IntToString(static_cast<int64_t>(nCost) - lHeld));
    return false;
}

}  // namespace tolvane
