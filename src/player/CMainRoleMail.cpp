/*
 * Answers and updates what the role knows of its system mails, ad days, month cards, entry counts,
 * gift fields and account binding. The state lives in blocks reached through m_charinfo, which
 * must be set before a call here. The blocks themselves may be missing: readers then give zero,
 * null or false, and setters drop the value. End times are judged by CServerTime, and
 * DaysLeftUntil turns them into days for both ad days and cards. The card sums go through
 * CDiamondTable and feed GetVIPWuLiangCount.
 */
#include <algorithm>
#include <string>

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/VPRcLogic.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {

namespace {
// A card's end time sits in the time slot card id + 9.
constexpr int32_t kCardTimeSlotOffset = 9;
}  // namespace

// ---- system mails ----

void CMainRole::AddGMail(const S_GMailData* sData) {
    if (!sData) return;
    auto mail = std::make_shared<CGMailData>();
    mail->SetServerData(sData);
    if (OtherDataInfo* other = m_charinfo->m_otherinfo) other->AddGMail(mail);
    // The notice is raised even when the other block is missing and the mail was not stored.
    // Passing false keeps it to a tip without a box.
    ShowSoloMailTips(mail.get(), false);
}

void CMainRole::DeleteGMail(int64_t lGMailID) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (!other) return;
    // The mail is fetched before the deletion because the notice needs its type and text. An id
    // that is not found shows nothing, and the deletion is still asked for.
    if (const std::shared_ptr<CGMailData> mail = other->GetGMail(lGMailID)) ShowSoloMailTips(mail.get(), true);
    other->DeleteGMail(lGMailID);
}

std::shared_ptr<CGMailData> CMainRole::GetGMail(int64_t lGMailID) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->GetGMail(lGMailID) : nullptr;
}

std::shared_ptr<CGMailData> CMainRole::GetFirstGMail() const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    return other ? other->GetFirstGMail(0) : nullptr;
}

// A missing other block counts as having no mail.
bool CMainRole::HaveGMail() const { return GetFirstGMail() != nullptr; }

void CMainRole::ClickGMail() const {
    if (!HaveGMail()) MessageTipsLogic::ShowTips(RoleText(eRoleText::NoMail));
}

void CMainRole::ShowSoloMailTips(const CGMailData* pMail, bool bShowBox) const {
    // A delete time equal to now still counts as live: a mail with delete time 1000 is announced
    // at 1000 and stays silent at 1001.
    if (!pMail || pMail->m_lDeleteTime < CServerTime::Instance().GetNowTime()) return;
    std::string strText;
    // Only type 2 puts the mail's own text into the notice. A type without a case ends the call
    // with no tip and no box.
    switch (pMail->m_nMailType) {
        case 1:
            // The time-out notice is a tip only, whatever the caller asks.
            MessageTipsLogic::ShowTips(FormatComposite(RoleText(eRoleText::Solo_MaxTime), {}));
            return;
        case 2: strText = FormatComposite(RoleText(eRoleText::Solo_Lost1), {pMail->m_szText}); break;
        case 3: strText = RoleText(eRoleText::Solo_Lost2); break;
        case 4: strText = RoleText(eRoleText::Solo_Lost3); break;
        default: return;
    }
    MessageTipsLogic::ShowTips(strText);
    if (bShowBox) MessageBoxLogic::Show(RoleText(eRoleText::WarmAlarm), strText, {}, eTypeConfirm);
}

// ---- ad days ----

int32_t CMainRole::DaysLeftUntil(int64_t lEndTime) {
    const CServerTime& clock = CServerTime::Instance();
    // Both times are taken as ticks, so a positive span means the end is still ahead.
    const int64_t span = clock.secondToDataTime(lEndTime).ticks - clock.GetServerTime().ticks;
    // The division truncates toward zero, so anything less than a day before or after the end
    // gives 0 and is settled by the last line.
    const int64_t days = span / GameDateTime::kTicksPerDay;
    // A started day counts as a full one: 2 days and 5 hours left gives 3.
    if (days > 0) return static_cast<int32_t>(days + 1);
    // A past end keeps its sign: 3 and a half days ago gives -3.
    if (days < 0) return static_cast<int32_t>(days);
    // Within a day of the end, 5 hours left gives 1, while 5 hours past gives 0.
    return span > 0 ? 1 : 0;
}

void CMainRole::SetAdsDaysEndTime(int64_t lTime) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strAdsDaysEndTime.SetData(lTime);
}

int64_t CMainRole::GetAdsDaysEndTime() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->m_strAdsDaysEndTime.GetData() : 0;
}

int32_t CMainRole::GetFreeAdsDays() const {
    const int64_t lEnd = GetAdsDaysEndTime();
    // Zero or less means no end time is recorded. Without this test it would count as a date long
    // past and give a large negative number.
    return lEnd <= 0 ? 0 : DaysLeftUntil(lEnd);
}

std::string CMainRole::GetAdsDaysEndTimeInfo() const {
    // The sign of the quest count picks the text: positive shows the days left, negative shows the
    // coloured AdsDaysAll text, and zero shows nothing.
    const int32_t nCounter =
        GameQuestMgr::GetInstance().GetQuestCount(CommonXML::Instance().m_nAdsDaysQuestID, eQT_quest);
    if (nCounter > 0) {
        const int32_t nDays = GetFreeAdsDays();
        if (nDays >= 1) return FormatComposite(RoleText(eRoleText::AdsDaysInfo), {nDays});
        // The quest count is positive but the days have run out, so there is nothing to show.
        return {};
    }
    if (nCounter < 0)
        return CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2) +
               RoleText(eRoleText::AdsDaysAll);
    return {};
}

// ---- month cards ----

bool CMainRole::IsInMonthCardTime(int32_t nID) const {
    // Card id 3, for example, reads time slot 12.
    const int64_t lEnd = GetTime(nID + kCardTimeSlotOffset);
    // The end must lie strictly ahead, so a card is over in the very second it ends.
    return lEnd > 0 && lEnd > CServerTime::Instance().GetNowTime();
}

int32_t CMainRole::GetCardDays(int32_t nID) const {
    const int64_t lEnd = GetTime(nID + kCardTimeSlotOffset);
    // A card that ran out more than a day ago gives a negative number here, so use
    // IsInMonthCardTime to ask whether a card is running.
    return lEnd <= 0 ? 0 : DaysLeftUntil(lEnd);
}

int32_t CMainRole::GetMonthCardCount() const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return 0;
    int32_t nCount = 0;
    // Card pairs are counted from 1 up to and including the card count. The time slot comes from
    // the pair's m_nCradTimeID, not from the loop index.
    for (int32_t i = 1; i <= table->GetCardCount(); ++i) {
        const CDiamondPair* card = table->GetCardPair(i);
        if (card && IsInMonthCardTime(card->m_nCradTimeID)) ++nCount;
    }
    return nCount;
}

int32_t CMainRole::GetMonthCardWuLiangCount() const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return 0;
    int32_t nSum = 0;
    for (int32_t i = 1; i <= table->GetCardCount(); ++i) {
        const CDiamondPair* card = table->GetCardPair(i);
        // Running cards add up. With running cards worth 5 and 0 and an expired one worth 10, the
        // sum is 5.
        if (card && card->m_nAddWuLiang > 0 && IsInMonthCardTime(card->m_nCradTimeID)) nSum += card->m_nAddWuLiang;
    }
    return nSum;
}

int32_t CMainRole::GetVIPWuLiangCount() const {
    // The configured start value applies even when no card is running.
    int32_t nCount = CommonXML::Instance().m_nInitWuLiangCount;
    const int32_t nCards = GetMonthCardWuLiangCount();
    if (nCards >= 0) nCount += nCards;
    return nCount;
}

// ---- entry counts ----

int32_t CMainRole::GetManWangEnterCount() const {
    const CommonXML& common = CommonXML::Instance();
    // A negative setting counts as no free entries.
    int32_t nCount = std::max(common.m_nManWangFreeCnt, 0);
    // The extra entries need a count above 2. With 2 free and 3 extra, a count of 3 allows 5
    // entries and a count of 2 allows 2.
    if (common.m_nManWangVipAddCnt >= 0 && VPRcLogic::ByVPCount() > 2) nCount += common.m_nManWangVipAddCnt;
    return nCount;
}

int32_t CMainRole::GetLeftCountEnteryManWang() const {
    const int32_t nUsed = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ManWang);
    // More entries used than allowed shows as none left: 5 allowed and 6 used gives 0, not -1.
    return std::max(GetManWangEnterCount() - nUsed, 0);
}

// ---- gifts and binding ----

void CMainRole::SetActiveGiftID(int32_t n) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strActiveGiftID.SetData(n);
}
void CMainRole::SetActiveGiftSkillType(int32_t n) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strActiveGiftSkillType.SetData(n);
}
void CMainRole::SetLevelGiftTime(int64_t l) {
    if (MasterDataInfo* master = m_charinfo->m_masterinfo) master->m_strLevelGiftTime.SetData(l);
}
int32_t CMainRole::GetActiveGiftID() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    // The stored value is cut to 32 bits, the width SetActiveGiftID takes.
    return master ? static_cast<int32_t>(master->m_strActiveGiftID.GetData()) : 0;
}
int32_t CMainRole::GetActiveGiftSkillType() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? static_cast<int32_t>(master->m_strActiveGiftSkillType.GetData()) : 0;
}
int64_t CMainRole::GetLevelGiftTime() const {
    const MasterDataInfo* master = m_charinfo->m_masterinfo;
    return master ? master->m_strLevelGiftTime.GetData() : 0;
}

bool CMainRole::IsBindAccount() const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    // Any positive value counts as bound; SetBindAccount writes 1.
    return base && base->m_nBindAccount > 0;
}

void CMainRole::SetBindAccount() {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->m_nBindAccount = 1;
}

}  // namespace tolvane
