#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tolvane {

// The request members of the message test, by code, message class and
// member name. Filled members write their fixed test values when asked;
// unfilled ones always send the message's defaults; the last three write
// values of their own.
#define TOLVANE_CMSGTEST_FILLED(X)                                         \
    X(2, Msg_C_S_Login, TM_Login)                                          \
    X(3, Msg_C_S_VefiryCode, TM_VeriryCode)                                \
    X(5, Msg_C_S_ServerTime, TM_ServerTime)                                \
    X(7, Msg_P_C_OrderEnd, TM_OrderEnd)                                    \
    X(8, Msg_C_S_ReqUsePropsCard1, TM_ReqUsePropsCard1)                    \
    X(9, Msg_C_S_ActiveRewardInfo, TM_ActiveRewardInfo)                    \
    X(15, Msg_C_S_ReqOpeHeroWuXing, TM_ReqOpeHeroWuXing)                   \
    X(16, Msg_C_S_ReqDeleteHeroSkill, TM_ReqDeleteHeroSkill)               \
    X(17, Msg_C_S_ReqDeleteHero, TM_ReqDeleteHero)                         \
    X(18, Msg_C_S_ReqAddHeroEquip, TM_ReqAddHeroEquip)                     \
    X(19, Msg_C_S_ReqRemoveHeroEquip, TM_ReqRemoveHeroEquip)               \
    X(20, Msg_C_S_ReqHeroQuickLvUp, TM_ReqHeroQuickLvUp)                   \
    X(22, Msg_C_S_ReqAddHeroPoint, TM_ReqAddHeroPoint)                     \
    X(23, Msg_C_S_ReqResetHeroPoint, TM_ReqResetHeroPoint)                 \
    X(24, Msg_C_S_ReqTrySetCurXueWei, TM_ReqTrySetCurXueWei)               \
    X(25, Msg_C_S_ReqTryAddXueWei, TM_ReqTryAddXueWei)                     \
    X(26, Msg_C_S_ReqLevelUpSkill, TM_ReqLevelUpSkill)                     \
    X(27, Msg_C_S_ReqSetHeroCurSkill, TM_ReqSetHeroCurSkill)               \
    X(28, Msg_C_S_ReqLearnSkill, TM_ReqLearnSkill)                         \
    X(29, Msg_C_S_ReqTryUpdateMarket, TM_ReqTryUpdateMarket)               \
    X(30, Msg_C_S_ReqTryByShopItem, TM_ReqTryByShopItem)                   \
    X(31, Msg_C_S_ReqDoneTask, TM_ReqDoneTask)                             \
    X(32, Msg_C_S_ReqTryUpdateHero, TM_ReqTryUpdateHero)                   \
    X(33, Msg_C_S_ReqTryHeroRecruit, TM_ReqTryHeroRecruit)                 \
    X(34, Msg_C_S_ReqItemSell, TM_ReqItemSell)                             \
    X(35, Msg_C_S_ReqTryUseItem, TM_ReqTryUseItem)                         \
    X(36, Msg_C_S_ReqIntensifyEquip, TM_ReqIntensifyEquip)                 \
    X(37, Msg_C_S_ReqMoveItemToBag, TM_ReqMoveItemToBag)                   \
    X(38, Msg_C_S_ReqDoneAchieve, TM_ReqDoneAchieve)                       \
    X(39, Msg_C_S_ReqChangeHeroState, TM_ReqChangeHeroState)               \
    X(40, Msg_C_S_ReqSetRestoreItemInBattle, TM_ReqSetRestoreItemInBattle) \
    X(41, Msg_C_S_ReqSetHeroFightAndPos, TM_ReqSetHeroFightAndPos)         \
    X(43, Msg_C_S_ReqFlyToMap, TM_ReqFlyToMap)                             \
    X(44, Msg_C_S_MapLoaded, TM_MapLoaded)                                 \
    X(45, Msg_C_S_ReqSaveMapElement, TM_ReqSaveMapElement)                 \
    X(46, Msg_C_S_ReqDelMapElement, TM_ReqDelMapElement)                   \
    X(47, Msg_C_S_ReqUpdateHP, TM_ReqUpdateHP)                             \
    X(48, Msg_C_S_SetQuest, TM_SetQuest)                                   \
    X(50, Msg_C_S_ReturnMainCity, TM_ReturnMainCity)                       \
    X(51, Msg_C_S_ReqHeroDie, TM_ReqHeroDie)                               \
    X(52, Msg_C_S_ChatCommon, TM_ChatCommon)                               \
    X(53, Msg_C_S_UseFightItem, TM_UseFightItem)                           \
    X(54, Msg_C_S_ByMarketItem, TM_ByMarketItem)                           \
    X(55, Msg_C_S_ResetTaskCount, TM_ResetTaskCount)                       \
    X(56, Msg_C_S_TreasureReward, TM_TreasureReward)                       \
    X(58, Msg_C_S_HeroWeapon, TM_HeroWeapon)                               \
    X(59, Msg_C_S_Adventure, TM_Adventure)                                 \
    X(60, Msg_C_S_LearnTrick, TM_LearnTrick)                               \
    X(61, Msg_C_S_ChangeAccount, TM_ChangeAccount)                         \
    X(62, Msg_C_S_AdvertiseMoney, TM_AdvertiseMoney)                       \
    X(64, Msg_C_S_ComCoreOrder, TM_ComCoreOrder)                           \
    X(65, Msg_C_S_Req_CustomSkill, TM_Req_CustomSkill)                     \
    X(66, Msg_C_S_Req_SkillReName, TM_Req_SkillReName)                     \
    X(67, Msg_C_S_Req_CustomTrick, TM_Req_CustomTrick)                     \
    X(68, Msg_C_S_Req_CustomTrickActive, TM_Req_CustomTrickActive)         \
    X(69, Msg_C_S_Req_PaTaFightWin, TM_Req_PaTaFightWin)                   \
    X(70, Msg_C_S_Req_SaoDang, TM_Req_SaoDang)                             \
    X(76, Msg_C_S_ReqReName, TM_ReqReName)                                 \
    X(81, Msg_C_S_ReqArenaFight, TM_ReqArenaFight)                         \
    X(88, Msg_C_S_ReqCreate, TM_ReqCreate)                                 \
    X(89, Msg_C_S_ReqCreateBoxShop, TM_ReqCreateBoxShop)                   \
    X(91, Msg_C_S_ReqTuPoSkillStart, TM_ReqTuPoSkillStart)                 \
    X(92, Msg_C_S_ReqTuPoSkillOver, TM_ReqTuPoSkillOver)                   \
    X(93, Msg_C_S_ReqItemDestroy, TM_ReqItemDestroy)                       \
    X(94, Msg_C_S_ReqTryUseItemEx, TM_ReqTryUseItemEx)                     \
    X(95, Msg_C_S_ReqAddGrowPoint, TM_ReqAddGrowPoint)                     \
    X(96, Msg_C_S_ReqResetGenius, TM_ReqResetGenius)                       \
    X(97, Msg_C_S_ReqCover, TM_ReqCover)                                   \
    X(98, Msg_C_S_ReqCoverEnd, TM_ReqCoverEnd)                             \
    X(99, Msg_C_S_ReqMakeEquip, TM_ReqMakeEquip)                           \
    X(100, Msg_C_S_ReqCompoundGem, TM_ReqCompoundGem)                      \
    X(101, Msg_C_S_ReqInlayGem, TM_ReqInlayGem)                            \
    X(102, Msg_C_S_ReqRemoveGem, TM_ReqRemoveGem)                          \
    X(103, Msg_C_S_ReqNpcShopBy, TM_ReqNpcShopBy)                          \
    X(104, Msg_C_S_ReqPickBoxShop, TM_ReqPickBoxShop)                      \
    X(106, Msg_C_S_ReqChangeQuest, TM_ReqChangeQuest)                      \
    X(107, Msg_C_S_ReqCheckRequire, TM_ReqCheckRequire)                    \
    X(108, Msg_C_S_ReqQuestProcess, TM_ReqQuestProcess)                    \
    X(109, Msg_C_S_ReqAddQuest, TM_ReqAddQuest)                            \
    X(110, Msg_C_S_ReqFlyToMapEx, TM_ReqFlyToMapEx)                        \
    X(111, Msg_C_S_ReqBindRelive, TM_ReqBindRelive)                        \
    X(112, Msg_C_S_ReqUpdateMonster, TM_ReqUpdateMonster)                  \
    X(113, Msg_C_S_ReqSynPos, TM_ReqSynPos)                                \
    X(114, Msg_C_S_ReqSleep, TM_ReqSleep)                                  \
    X(115, Msg_C_S_ReqEnterEctypeMap, TM_ReqEnterEctypeMap)                \
    X(116, Msg_C_S_ReqFightData, TM_ReqFightData)                          \
    X(117, Msg_C_S_ReqFightResult, TM_ReqFightResult)                      \
    X(118, Msg_C_S_ReqAreaCollider, TM_ReqAreaCollider)

#define TOLVANE_CMSGTEST_UNFILLED(X)                   \
    X(49, Msg_C_S_CreateBossBox, TM_CreateBossBox)     \
    X(57, Msg_C_S_FirstChReward, TM_FirstChReward)     \
    X(77, Msg_C_S_ReqArenaData, TM_ReqArenaData)       \
    X(78, Msg_C_S_ReqArenaReward, TM_ReqArenaReward)   \
    X(79, Msg_C_S_ReqArenaReplace, TM_ReqArenaReplace) \
    X(80, Msg_C_S_ReqArenaTopData, TM_ReqArenaTopData) \
    X(90, Msg_C_S_ReqServerTime, TM_ReqServerTime)

#define TOLVANE_CMSGTEST_OWN_VALUES(X)                 \
    X(21, Msg_C_S_ReqHeroUpgrade, TM_ReqHeroUpgrade)   \
    X(42, Msg_C_S_ReqBattleResult, TM_ReqBattleResult) \
    X(105, Msg_C_S_ReqCheckQuest, TM_ReqCheckQuest)

// A developer tool that exercises the request side of the wire protocol:
// one request of every client code it knows, optionally with fixed test
// values, queued for sending. The console runs it; the server's answers go
// to their usual handlers. It keeps no state.
class CMsgTest {
public:
    // The lowest and highest code the walk visits.
    static constexpr int32_t kFirstCode = 0;
    static constexpr int32_t kLastCode = 403;
    // The step-log member's code in the walk; it sends message 1632 on the
    // auxiliary channel instead.
    static constexpr int32_t kStepsCode = 63;
    // The advert-data file: read whole, at most this many bytes.
    static constexpr std::uintmax_t kMaxAdvertDataBytes = std::uintmax_t{4} << 20;
    static constexpr const char* kAdvertDataFileName = "testasa1.txt";

    // The advert-data file TestAsa sends; empty means kAdvertDataFileName in
    // the persistent-data folder. A developer setting.
    static inline std::string s_strAdvertDataFile;

    static CMsgTest& Instance();

    // Every member from code 0 to 403 in ascending order; the arena members
    // 77 to 80 always without test values.
    void MsgTest(bool bRand);

#define TOLVANE_CMSGTEST_DECLARE(code, message, member) void member(bool bRand);
    TOLVANE_CMSGTEST_FILLED(TOLVANE_CMSGTEST_DECLARE)
    TOLVANE_CMSGTEST_UNFILLED(TOLVANE_CMSGTEST_DECLARE)
    TOLVANE_CMSGTEST_OWN_VALUES(TOLVANE_CMSGTEST_DECLARE)
#undef TOLVANE_CMSGTEST_DECLARE

    // The step-log test message (code 1632) on the auxiliary channel.
    void TM_ComCore_Steps(bool bRand);
    // Belongs to no code of the walk and sends nothing.
    void TM_ReqChangeSave() {}
    // The advert-data file's text as message 303; nothing when the file is
    // missing, unreadable or larger than kMaxAdvertDataBytes.
    void TestAsa();

    static std::filesystem::path AdvertDataFile();

private:
    CMsgTest() = default;
};

}  // namespace tolvane
