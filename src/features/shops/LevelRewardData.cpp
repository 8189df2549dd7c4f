/*
 * Holds the current level gift and copies its id, start time and skill type to the main role. The
 * remaining time is worked out from the role's start time and the gift's own duration, so both
 * must be present.
 */
#include "features/shops/LevelRewardData.h"

#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "messages/MailRecords.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "ui/UIUpdate.h"

namespace tolvane {

void LevelRewardData::InitGiftData(const S_LevelGiftInfo& info) {
    if (!m_levelGift) m_levelGift.emplace();
    m_levelGift->SetServerData(&info);
    if (CMainRole* role = GameMain::MainRole()) {
        role->SetActiveGiftID(info.nID);
        role->SetLevelGiftTime(info.lStartTime);
        role->SetActiveGiftSkillType(info.nSkillType);
    }
}

void LevelRewardData::ClearGiftData(bool bSuccAdd) {
    if (m_levelGift) m_levelGift->Clear();
    // Without bSuccAdd the role keeps its values although the gift itself is emptied.
    if (CMainRole* role = GameMain::MainRole(); role && bSuccAdd) {
        role->SetActiveGiftID(0);
        role->SetLevelGiftTime(0);
        role->SetActiveGiftSkillType(0);
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

namespace {

// The level-pack counter of a gift's counter index.
bool LevelPackCounterIs(const std::optional<CLevelGiftInfo>& gift, bool bOne) {
    // No gift or a counter index below 1 gives false for both callers, so such a gift is neither
    // done nor active.
    if (!gift || gift->m_nQuestID < 1) return false;
    const bool bIsOne = GameQuestMgr::GetInstance().GetQuestCount(gift->m_nQuestID, eQT_DiamondLv) == 1;
    return bIsOne == bOne;
}

}  // namespace

bool LevelRewardData::IsDoneLevelGift() const { return LevelPackCounterIs(m_levelGift, false); }

bool LevelRewardData::IsActiveLevelGift() const { return LevelPackCounterIs(m_levelGift, true); }

std::string LevelRewardData::GetLevelRewardTime() const {
    const CMainRole* role = GameMain::MainRole();
    // IsOnOffer also proves m_levelGift is set before it is dereferenced below.
    if (!IsOnOffer() || !role) return {};
    const int64_t s = role->GetLevelGiftTime();
    const int64_t d = m_levelGift->m_nNeedTime;
    if (s <= 0 || d <= 0) return {};
    const CServerTime& clock = CServerTime::Instance();
    if (s + d < clock.GetNowTime()) return {};
    const int64_t lTicks = clock.secondToDataTime(s + d).ticks - clock.GetServerTime().ticks;
    const int64_t lSeconds = lTicks / GameDateTime::kTicksPerSecond;
    // 90061 seconds left is 25 hours, 1 minute and 1 second, and shows as 01:01:01.
    return FormatComposite("{0:d2}:{1:d2}:{2:d2}", {lSeconds / 3600 % 24, lSeconds / 60 % 60, lSeconds % 60});
}

template class StaticInstance<LevelRewardData>;

}  // namespace tolvane
