#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/LocalData.h"
#include "messages/WireRecord.h"
#include "messages/WorldRecords.h"

// Messages to the player: an in-game mail with its reward items (kept by mail
// id in the other part of the snapshot, and carried by the solo-arena mail
// notice) and a level-gift offer (carried by the level-gift notice).

namespace tolvane {

// One in-game mail. Its rewards always go out as three slots, empty ones
// null; reading adds every received reward to the list.
struct S_GMailData : WireRecord<S_GMailData> {
    static constexpr std::size_t kRewardSlots = 3;

    int64_t lMailOnlyID = 0;  // key in the other part
    int32_t nMailType = 0;    // 0 system mail; solo-arena mails 1 (time ran out), 2 to 4 (seat lost)
    std::string szTitle;
    std::string szText;
    bool bRead = false;
    bool bHaveReward = false;  // a reward still to take
    int64_t lCreateTime = 0;   // server clock
    int64_t lDeleteTime = 0;   // server clock, in seconds
    int32_t nGetExp = 0;       // experience granted
    std::vector<S_ExperienceReward> lstRewardItem;

    static constexpr auto Wire() {
        using S = S_GMailData;
        using namespace wire;
        return Fields(Text("1MD", &S::lMailOnlyID), Text("2ME", &S::nMailType), Text("3TE", &S::szTitle),
                      Text("4TT", &S::szText), Text("5RD", &S::bRead), Text("6HD", &S::bHaveReward),
                      Text("7CE", &S::lCreateTime), Text("8DE", &S::lDeleteTime), Text("9GP", &S::nGetExp),
                      Records("10RM", &S::lstRewardItem).Append().WriteCount(kRewardSlots));
    }

    // From the local CGMailData: its fields and a reward per local
    // CExperienceReward (an absent one gives a zero reward). Nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        lMailOnlyID = local->m_lMailOnlyID;
        nMailType = local->m_nMailType;
        szTitle = local->m_szTitle;
        szText = local->m_szText;
        bRead = local->m_bRead;
        bHaveReward = local->m_bHaveReward;
        lCreateTime = local->m_lCreateTime;
        lDeleteTime = local->m_lDeleteTime;
        nGetExp = local->m_nGetExp;
        lstRewardItem.clear();
        for (const auto& entry : local->m_lstRewardItem) {
            S_ExperienceReward& reward = lstRewardItem.emplace_back();
            if (const auto* item = wire::LocalEntry(entry)) {
                reward.m_nItemID = item->m_nItemID;
                reward.m_nItemCount = item->m_nItemCount;
                reward.m_nQuality = item->m_nQuality;
            }
        }
    }
};

// A level-gift offer. The reward text ("id*count|id*count") is carried
// unchanged; the level-reward logic splits it.
struct S_LevelGiftInfo : WireRecord<S_LevelGiftInfo> {
    int32_t nID = 0;
    std::string strName;
    int32_t nlevel = 0;
    std::string strIcon;
    int32_t nDiamondID = 0;  // diamond pack that buys the gift
    std::string strDesc;
    std::string strRewardItem;
    int32_t nNeedTime = 0;  // how long the offer lasts
    int32_t nQuestID = 0;
    int64_t lStartTime = 0;  // server clock
    int32_t nHeroID = 0;
    int32_t nSkillType = 0;  // not on the wire; passed on as the active gift's skill type

    static constexpr auto Wire() {
        using S = S_LevelGiftInfo;
        using namespace wire;
        return Fields(Text("1ID", &S::nID), Text("2IA", &S::strName), Text("3LE", &S::nlevel), Text("4IN", &S::strIcon),
                      Text("5DI", &S::nDiamondID), Text("6DC", &S::strDesc), Text("7RM", &S::strRewardItem),
                      Text("8NT", &S::nNeedTime), Text("9QI", &S::nQuestID), Text("10ST", &S::lStartTime),
                      Text("11HD", &S::nHeroID));
    }
};

extern template class WireRecord<S_GMailData>;
extern template class WireRecord<S_LevelGiftInfo>;

}  // namespace tolvane
