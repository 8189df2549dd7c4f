#include "features/shops/SigninLogic.h"

#include <cstdint>

#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CFundGiftSigninTables.h"

namespace tolvane {

namespace {

// The calendar day of a date-time, as a count of days.
int64_t DayOf(GameDateTime time) { return time.ticks / GameDateTime::kTicksPerDay; }

}  // namespace

bool SigninLogic::IsCanSignin(bool bResetCurPair, bool /*bShowTips*/) {
    const CSigninTable* table = CSigninTable::Instance();
    const CMainRole* role = GameMain::MainRole();
    if (!table || table->GetList().empty() || !role) return false;
    const CommonXML& xml = CommonXML::Instance();
    const int32_t nDays = GameQuestMgr::GetInstance().GetQuestCount(xml.m_nSigninDayQuest7, eQT_quest);
    const int64_t nRows = static_cast<int64_t>(table->GetList().size());
    if (nDays > xml.m_nSigninDay && (!role->IsOpenSignin30() || nDays >= nRows)) return false;
    // A counter beyond the rows (or the done mark -1) names no row to sign.
    if (nDays < 0 || nDays >= nRows) return false;
    if (bResetCurPair) m_pCurSigninPair = table->GetList()[static_cast<size_t>(nDays)].get();
    const int64_t lLast = role->GetTime(eRT_SigninTime7_LastTime);
    if (lLast == 0) return true;
    const CServerTime& clock = CServerTime::Instance();
    return DayOf(clock.secondToDataTime(lLast)) < DayOf(clock.GetServerTime());
}

}  // namespace tolvane
