#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/MailRecords.h"
#include "messages/MainRoleRecords.h"
#include "messages/NpcRecords.h"
#include "messages/QuestRecords.h"
#include "messages/WireRecord.h"
#include "messages/enumCharAttr_Server.h"

// The parts of the character snapshot that hold the role itself: the base
// part (attributes, identity, account, positions, gathered materials), the
// master part (statuses, refresh times, task NPCs and monsters, gifts, ads,
// achievements, reward task, arena-shop counts) and the other part (the
// activity counters, handbook, NPC and box shops, mails, task score). They
// come in the whole snapshot and in the first half of the split one; the
// client only receives them. Should a key repeat within one received array,
// the later entry stands.

namespace tolvane {

// The role's attributes, filled from the base part's text array "1CR"; an
// absent array leaves them as they are.
struct S_CharAttr {
    static constexpr std::size_t kAttrCount = 25;
    std::array<int64_t, kAttrCount> nAttr{};  // by enumCharAttr_Server
};

// Materials gathered at one map point.
struct S_MatInfo : PlainWireRecord<S_MatInfo> {
    int32_t nMapPointID = 0;  // key in the base part
    int32_t nMatID = 0;       // material item id
    int32_t nMatCnt = 0;

    static constexpr auto Wire() {
        using S = S_MatInfo;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapPointID), Text("2MD", &S::nMatID), Text("3MT", &S::nMatCnt));
    }
};

// The base part. It carries the account password ("7PD"): nothing logs a
// record of the snapshot, and a failed decode names only keys.
struct SBaseDataInfo : WireRecord<SBaseDataInfo> {
    S_CharAttr cCharAttr;
    std::string strIDFA;  // advertising id of the device
    std::string strDeviceID;
    int64_t lOnlyID = 0;                        // unique id of the role
    DictionaryView<int32_t, S_MatInfo> dicMat;  // by map point id
    std::string strAccountName;
    std::string strPassword;
    std::string strCharName;
    int32_t nSex = 0;
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;
    float fLastPosX = 0;  // last saved position
    float fLastPosY = 0;
    float fLastPosZ = 0;
    int32_t nServerID = 0;     // game server the role lives on
    int32_t nYoung = 0;        // minor flag of the account
    int32_t nBindAccount = 0;  // bound to a platform account when greater than 0
    float fLastExpPosX = 0;    // last exploration position
    float fLastExpPosY = 0;
    float fLastExpPosZ = 0;

    static constexpr auto Wire() {
        using S = SBaseDataInfo;
        using namespace wire;
        return Fields(Within(&S::cCharAttr, Texts("1CR", &S_CharAttr::nAttr)), Text("2IA", &S::strIDFA),
                      Text("3DD", &S::strDeviceID), Text("4OD", &S::lOnlyID),
                      Records("5MT", &S::dicMat).KeyedBy(&S_MatInfo::nMapPointID).OnRepeatedKey(RepeatedKey::KeepLast),
                      Text("6AE", &S::strAccountName), Text("7PD", &S::strPassword), Text("8CE", &S::strCharName),
                      Text("9SX", &S::nSex), Text("10PX", &S::fPosX), Text("11PY", &S::fPosY), Text("12PZ", &S::fPosZ),
                      Text("13LX", &S::fLastPosX), Text("14LY", &S::fLastPosY), Text("15LZ", &S::fLastPosZ),
                      Text("16SD", &S::nServerID), Text("17YG", &S::nYoung), Text("18BT", &S::nBindAccount),
                      Text("19LX", &S::fLastExpPosX), Text("20LY", &S::fLastExpPosY), Text("21LZ", &S::fLastExpPosZ));
    }
};

// The master part. Clear empties every container and the gift and ads
// values; the achievement values stay.
struct SMasterDataInfo : WireRecord<SMasterDataInfo> {
    DictionaryView<int32_t, S_StatusInfo> dicMainRoleStatus;  // by status id
    DictionaryView<int64_t, int64_t> dicMatRefTime;           // map point id -> refresh end time
    DictionaryView<int64_t, bool> dicTaskNpc;                 // map point NPC id -> shown
    DictionaryView<int32_t, S_MapMonsterInfo> dicMapMonster;  // by map id
    std::vector<int32_t> lstQuestCollect;                     // not on the wire: empty after every conversion
    int32_t nActiveGiftID = 0;
    int64_t lLevelGiftTime = 0;
    int32_t nActiveGiftSkillType = 0;
    int64_t lAdsDaysEndTime = 0;  // end of the ads-days benefit
    int32_t nAchLevel = 0;
    int32_t nAchExp = 0;
    int32_t nAchRewardLevel = 0;  // achievement level whose reward was taken
    S_WuLiangDataInfo m_pWuLiangData;
    std::vector<int32_t> lstDayGift;
    std::vector<int32_t> lstWeekGift;
    std::vector<int32_t> lstMonthGift;
    S_RewardTaskInfo m_pRewardTask;
    DictionaryView<int32_t, int32_t> m_mapArenaShop;  // arena shop entry -> count bought

    static constexpr auto Wire() {
        using S = SMasterDataInfo;
        using namespace wire;
        return Fields(
            Records("13MS", &S::dicMainRoleStatus)
                .KeyedBy(&S_StatusInfo::nStatusID)
                .OnRepeatedKey(RepeatedKey::KeepLast),
            TextPairs("14ME", &S::dicMatRefTime).OnRepeatedKey(RepeatedKey::KeepLast),
            TextPairs("15TC", &S::dicTaskNpc).ValueWhen(BoolRule::Positive).OnRepeatedKey(RepeatedKey::KeepLast),
            Records("16MR", &S::dicMapMonster).KeyedBy(&S_MapMonsterInfo::nMapID).OnRepeatedKey(RepeatedKey::KeepLast),
            Text("22AG", &S::nActiveGiftID), Text("23LT", &S::lLevelGiftTime), Text("24AT", &S::nActiveGiftSkillType),
            Text("25AT", &S::lAdsDaysEndTime), Text("35AL", &S::nAchLevel), Text("36AP", &S::nAchExp),
            Text("37AR", &S::nAchRewardLevel), Record("38WO", &S::m_pWuLiangData), Numbers("39DT", &S::lstDayGift),
            Numbers("40WT", &S::lstWeekGift), Numbers("41MT", &S::lstMonthGift), Record("42RK", &S::m_pRewardTask),
            NumberPairs("43AS", &S::m_mapArenaShop).OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Every container exists from construction; Init leaves the part cleared.
    void Init() { Clear(); }
    void Clear();
};

// The other part: the activity counter arrays, each indexed by the id of its
// kind (a shorter array leaves the rest 0, a longer one fills the array), and
// the feature tables.
struct SOtherDataInfo : WireRecord<SOtherDataInfo> {
    std::array<int32_t, 100> nData_Quest{};    // by quest id
    std::array<int32_t, 100> nData_TaskCnt{};  // by task id
    std::array<int64_t, 100> nData_Time{};     // by ERefTimeType; slots 0 to 48 used
    std::array<int32_t, 1000> nData_TaskPool{};
    std::array<int32_t, 100> nData_TaskDay{};
    std::array<int32_t, 500> nData_Ach{};
    std::array<int32_t, 50> nData_Diamond{};
    std::array<int32_t, 100> nData_Fund{};
    std::array<int32_t, 50> nData_Shop{};
    std::array<int32_t, 20> nData_TournShop{};
    DictionaryView<int32_t, S_TuJianInfo> m_dicActiveTuJian;  // by handbook kind
    DictionaryView<int32_t, S_NpcShopDataInfo> m_dicNpcShop;  // by NPC id
    DictionaryView<int32_t, S_NpcShopDataInfo> m_dicBoxShop;  // by NPC id
    std::array<int32_t, 50> nData_LevelGift{};
    DictionaryView<int64_t, S_GMailData> mapGMailInfo;  // by mail only id
    S_TaskScoreInfo sTaskScore;
    std::array<int32_t, 200> nData_DiamondLv{};
    std::array<int32_t, 5> nData_Arena{};
    std::array<int32_t, 50> nData_Active{};
    std::array<int32_t, 10> nData_MapTips{};
    std::array<int32_t, 100> nData_CDKeyReward{};

    static constexpr auto Wire() {
        using S = SOtherDataInfo;
        using namespace wire;
        return Fields(
            Numbers("1QT", &S::nData_Quest), Numbers("2TT", &S::nData_TaskCnt), Texts("3TE", &S::nData_Time),
            Numbers("4TP", &S::nData_TaskPool), Numbers("5TD", &S::nData_TaskDay), Numbers("6AH", &S::nData_Ach),
            Numbers("7DD", &S::nData_Diamond), Numbers("8FD", &S::nData_Fund), Numbers("9SP", &S::nData_Shop),
            Numbers("10TS", &S::nData_TournShop),
            Records("11AN", &S::m_dicActiveTuJian).KeyedBy(&S_TuJianInfo::eType).OnRepeatedKey(RepeatedKey::KeepLast),
            Records("12NP", &S::m_dicNpcShop).KeyedBy(&S_NpcShopDataInfo::nNpcID).OnRepeatedKey(RepeatedKey::KeepLast),
            Records("13BP", &S::m_dicBoxShop).KeyedBy(&S_NpcShopDataInfo::nNpcID).OnRepeatedKey(RepeatedKey::KeepLast),
            Numbers("14LG", &S::nData_LevelGift),
            Records("15GO", &S::mapGMailInfo).KeyedBy(&S_GMailData::lMailOnlyID).OnRepeatedKey(RepeatedKey::KeepLast),
            Record("16TS", &S::sTaskScore), Numbers("17DL", &S::nData_DiamondLv), Numbers("18AA", &S::nData_Arena),
            Numbers("19AE", &S::nData_Active), Numbers("20MT", &S::nData_MapTips),
            Numbers("21CR", &S::nData_CDKeyReward));
    }
};

extern template class WireRecord<S_MatInfo, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<SBaseDataInfo>;
extern template class WireRecord<SMasterDataInfo>;
extern template class WireRecord<SOtherDataInfo>;

}  // namespace tolvane
