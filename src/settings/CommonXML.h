#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "core/DictionaryView.h"
#include "core/Rounding.h"
#include "core/Singleton.h"
#include "core/XML.h"
#include "platform/Vector3.h"

namespace tolvane {

// ---- Records of the common rules --------------------------------------------

// Market rates by item quality; the array is empty (none) until a rate is
// stored, then has one slot per quality up to the highest.
struct SQualityRate {
    std::vector<int32_t> nQualityRate;
    // A quality outside the array is a fault of the file (throws).
    void AddData(int32_t nMaxQuality, int32_t nQuality, int32_t nRate);
};

struct SEquipIntensify {
    int32_t nMaxLevel = 0;
    int32_t nMaxLevelEx = 0;
};

// One range of the wish tree: a roll in [nMinPer, nMaxPer) gives nRewardCount.
struct SWishDiamondRate {
    int32_t nMinPer = 0;
    int32_t nMaxPer = 0;
    int32_t nRewardCount = 0;
    void AddData(int32_t nMinRate, int32_t nRate, int32_t nCount) {
        nMinPer = nMinRate;
        nMaxPer = WrapAdd(nMinRate, nRate);
        nRewardCount = nCount;
    }
};

struct SFirstChReward {
    int32_t nQuestID = 0;
    int32_t nHeroID = 0;
    int32_t nHeroQuality = 0;
    int32_t nHeroSpecificID = 0;
    // Item id to count; none until the first first-charge element.
    std::optional<DictionaryView<int32_t, int32_t>> dicItem;
};

struct CMutExpItem {
    int32_t m_nItemID = 0;
    int32_t m_nMutExp = 0;
    int32_t m_nHoldTime = 0;
};

// From player level nLevel on, nValue hero units may fight.
struct SMaxFightHero {
    int32_t nLevel = 0;
    int32_t nValue = 0;
};

struct CTransferInfo {
    int32_t m_nIndex = 0;
    int32_t m_nNeedItemID = 0;
    int32_t m_nNeedCount = 0;
};

struct CFightSpeedCfg {
    int32_t nSpeed = 0;
    int32_t nItemID = 0;
};

// One box of the treasure house.
struct STHouseBoxCfg {
    int32_t nBoxID = 0;
    std::string strIcon;
    int32_t nExChangeNeedScore = 0;  // 0: cannot be exchanged
    int32_t nRate = 0;
    int32_t nQuality = 1;
    std::string strName;
    int32_t nModelID = 0;
    bool bGood = false;
    // Everything back to the defaults except bGood.
    void Clear();
};

struct STreasureHouseCfg {
    int32_t nMapID = 0;
    int32_t nItemNeedSilver = 0;
    int32_t nItemScore = 0;
    int32_t nDigNeedItem = 0;
    int32_t nBoxScore = 0;
    int32_t nEpicycleTime = 0;
    int32_t nMatchTime = 0;
    int32_t nResetTime = 0;
    int32_t nInformLockTime = 0;
    int32_t nUseRateScore2 = 0;
    int32_t nUseRateScore3 = 0;
    int32_t nOpenRankChar = 0;
    int32_t nOpenDoneArena = 0;
    std::vector<std::shared_ptr<STHouseBoxCfg>> sBox;
    int32_t m_nTreasureResID = 0;
    int32_t m_nPlayerCnt = 20;
    int32_t m_nBullCnt = 20;
    float m_fShowModelTime = 1.5f;
    // Everything back to the defaults except the player and bull counts.
    void Clear();
    // The first box of the id, or null.
    std::shared_ptr<STHouseBoxCfg> GetBoxCfg(int32_t nBoxID) const;
};

struct STournCfg {
    int32_t nLevel = 0;
    int32_t nStartHour = 0;
    int32_t nStartMinute = 0;
    int32_t nEndHour = 0;
    int32_t nEndMinute = 0;
    int32_t nJoinStartHour = 0;
    int32_t nJoinStartMinute = 0;
    int32_t nJoinEndHour = 0;
    int32_t nJoinEndMinute = 0;
    int32_t nFightRedayTime = 0;
    int32_t nFightTime = 0;
    int32_t nFightMaxTime = 0;
    int32_t nAidCount = 0;
    int32_t nMinPlayer = 0;
    int32_t nAidAddAtt = 0;
    int32_t nAidAddDef = 0;
    int32_t nAidAddHP = 0;
    int32_t nFightMapID = 0;
    int32_t nChallFreeCnt = 0;
    int32_t nChallAddNeed = 0;
    int32_t nTopOneBuffID = 0;
    std::string strEffectName;
    // Zeroes the level and times, the maximum fight time, the aid and player
    // counts and the challenge values; the rest stays.
    void Clear();
    // "hour:minute" texts of the start, end, join start and join end; an
    // empty text or one of another shape leaves its pair unchanged, a
    // malformed number throws.
    void InitTournTime(std::optional<std::string_view> strData1, std::optional<std::string_view> strData2,
                       std::optional<std::string_view> strData3, std::optional<std::string_view> strData4);
};

struct SPetCfg {
    int32_t nOpenPetLv = 50;
    std::vector<int32_t> lstPetAddExpItem;
    int32_t nOpenPetMapLv = 50;
    int32_t nPetMapID = 12;
    int32_t nPetSearchMax = 10;
    int32_t nSearchQuestID = 465;
    int32_t nPointQuestID = 466;
    void Clear() { *this = SPetCfg{}; }
};

struct SWStakeCfg {
    int32_t nIdleTime = 6;
    int32_t nCalExpTime = 60;
    int32_t nCalTrickTime = 600;
    int32_t nCalTeachTime = 1200;
    int32_t nQuickTime = 2;
    int32_t nQuickCnt = 3;
    int32_t nMCardAddQuickCnt = 0;
    int32_t nMCardAddQuickID = 0;
    // The six timing values back to their defaults; the month-card values stay.
    void Clear();
};

// Grow events of a planted field.
enum eGrowEventType : int32_t {
    eGrowEvent_Cao = 1,
    eGrowEvent_ShiFei = 2,
    eGrowEvent_Chong = 3,
    eGrowEvent_GanHan = 4,
    eGrowEvent_DongWu = 5,
};

// The common game rules of "common.xml": the tuning values, lists and records
// that features all over the game read, directly or through the getters. The
// constructor sets every default, so each getter answers before the file is
// read. Maps whose order a getter shows keep insertion order.
class CommonXML : public StaticInstance<CommonXML> {
public:
    static CommonXML& Instance() { return GetInstance(); }

    // Reads the file's text (null when the file is missing). The first bad
    // value ends the load: what was stored before it stays, the rest keeps
    // its defaults. The purchase receipt cache is read afterwards in either
    // case. Lists and maps not stated as emptied keep growing when the file
    // is read again.
    void LoadXML(const std::string* strText);

    // ---- Items, economy and rewards -------------------------------------------
    int32_t m_nSuitQuality = 0;
    SQualityRate m_sItemQualityRate;
    SEquipIntensify m_sEquipIntensify;
    // The market draws equipment from the main hero's level minus the first
    // up to that level plus the second, both ends included.
    int32_t m_nMinEquipLevel = 15;
    int32_t m_nMaxEquipLevel = 5;
    int32_t m_nMoneyQuality = 2;
    int32_t m_nSliverQuality = 4;
    int32_t m_nMarketMoneyQuality = 0;
    int32_t m_nMarketQuality = 0;
    int32_t m_nMarketOpenLv = 15;

    int32_t m_nReliveItemID = 0;
    int32_t m_nReliveDiamond = 100;
    int32_t m_nReliveQuestID = 0;
    int32_t m_nReturnCityItemID = 0;
    int32_t m_nReturnCityItemIDPrice = 50;
    int32_t m_nTreasureCount = 3;
    int32_t m_nRandSilverMin = 0;
    int32_t m_nRandSilverMax = 1;
    int32_t m_nAlertQuality = 6;
    int32_t m_nSellItemQuality = 6;
    int32_t m_nShowEffQuality = 6;
    int32_t m_nResetPointNeedSliver = 5000;
    int32_t m_nMaxItemBagCount = 200;
    int32_t m_nBagMaxCount = 500;
    int32_t m_nSpoilBagCount = 25;
    int32_t m_nSpoilBagMaxCount = 100;
    int32_t m_nAddSpoilCount = 1;
    int32_t m_nAddSpoilNeedSliver = 50;
    int32_t m_nAdsDaysQuestID = 2939;
    int32_t m_nAdsBoxNeedItemID = 0;
    int32_t m_nAdsBoxMaxCount = 0;
    int32_t m_nAdsBoxCDTime = 0;
    int32_t m_nTreasureBoxItemID = 0;
    int32_t m_nTreasureBoxCount = 0;
    int32_t m_nCreateGiftVar = 0;
    int32_t m_nCreateGiftRewardVar = 0;
    DictionaryView<int32_t, int32_t> m_dicCreateGiftItem;
    std::string m_strRecordNum_App;
    std::string m_strRecordNum_Mini;
    std::string m_strRecordNum_Url;
    DictionaryView<int32_t, int32_t> m_dicSideBarRewardItem;

    std::vector<SWishDiamondRate> m_lstWishDiamondRate;
    DictionaryView<int32_t, int32_t> m_mapDoneRewardRate;
    SFirstChReward m_sFirstCh;
    // VIP level to the factor of npc map-level and exploration costs.
    DictionaryView<int32_t, float> m_dicVipCount;

    int32_t m_nMutExpID = 0;
    int32_t m_nHoldTimeByMutExp = 491;
    int32_t m_nMutExpType = 0;
    DictionaryView<int32_t, std::shared_ptr<CMutExpItem>> m_dicMutExpItem;
    int32_t m_nMutLiLianQuestID = 0;
    int32_t m_nMutLiLianHoldTimeQuestID = 0;
    int32_t m_nMutLiLianType = 0;
    DictionaryView<int32_t, std::shared_ptr<CMutExpItem>> m_dicMutLiLianExpItem;

    int32_t m_nTenNeedItemID = 1;
    int32_t m_nFreeCount = 1;
    int32_t m_nFreeVar = 480;
    int32_t m_nTenNeedSliver = 2000;
    int32_t m_nOneNeedCount = 1;
    int32_t m_nTenNeedCount = 10;
    int32_t m_nOpenTenConLv = 15;
    int32_t m_nOneNeedSliver = 200;
    int32_t m_nNoRedCount = 5;
    int32_t m_nNoRedVar = 0;
    int32_t m_nGetSkillVar = 0;
    int32_t m_nSkillBoxVar = 0;
    int32_t m_nRedDropID = 0;
    int32_t m_nSecretTenNeedItemID = 1;
    int32_t m_nSecretTenNeedSliver = 2000;
    int32_t m_nSecretOneNeedCount = 1;
    int32_t m_nSecretTenNeedCount = 10;
    int32_t m_nOpenSecretTenConLv = 15;
    int32_t m_nSecretOneNeedSliver = 200;
    int32_t m_nSecretNoRedCount = 0;
    int32_t m_nSecretNoRedVar = 0;
    int32_t m_nSecretGetSkillVar = 0;
    int32_t m_nSecretSkillBoxVar = 0;
    int32_t m_nSecretRedDropID = 0;
    int32_t m_nSecretFreeCount = 1;
    int32_t m_nSecretFreeVar = 0;
    int32_t m_nSecretMoneyID = 0;
    int32_t m_nHeroTenNeedItemID = 1;
    int32_t m_nHeroFreeCount = 1;
    int32_t m_nHeroOneNeedCount = 1;
    int32_t m_nHeroTenNeedCount = 10;
    int32_t m_nFirstHeroVar = 0;

    // The reward count of the wish-tree range holding nRate; the first
    // range's count when none holds it or its count is not positive; 0 with
    // no ranges.
    int32_t GetWishDiamondCount(int32_t nRate) const;
    int32_t GetDoneRewardRate(int32_t nMaterialID) const;
    std::shared_ptr<CMutExpItem> GetMutExpItem(int32_t nItemID) const;
    std::shared_ptr<CMutExpItem> GetMutLiLianExpItem(int32_t nItemID) const;
    // The item id of the first entry with that hold time (or multiplier); 0.
    int32_t GetMutExpItemID(int32_t nHoldTime) const;
    int32_t GetMutLiLianExpItemID(int32_t nHoldTime) const;
    int32_t GetMutExpItemIDByMut(int32_t nMut) const;
    int32_t GetMutLiLianExpItemIDByMut(int32_t nMut) const;
    bool IsTreasureBoxItem(int32_t nItemID) const { return nItemID >= 1 && nItemID == m_nTreasureBoxItemID; }
    bool IsSecretMoneyID(int32_t nItemID) const { return nItemID >= 1 && nItemID == m_nSecretMoneyID; }

    // ---- Hero units and skills ------------------------------------------------
    int32_t m_nFirstUnlockMap = 0;
    // Attribute kind to its two base values.
    DictionaryView<enumCharAttr, std::vector<float>> m_dicAttr;
    DictionaryView<int32_t, int32_t> m_dicFirstGameItem;
    int32_t m_nTransferLimitLevel = 3;
    DictionaryView<int32_t, std::shared_ptr<CTransferInfo>> m_dicTransfer;
    std::array<int32_t, 5> m_nLockSliver{};
    std::array<int32_t, 5> m_nLockGenius{};
    // In rising level order, as the file gives them.
    std::vector<SMaxFightHero> m_dicMaxFightHero;
    int32_t m_nVIPAddFightSpeed = 5;
    DictionaryView<int32_t, std::shared_ptr<CFightSpeedCfg>> m_dicFightSpeedCfg;
    // When set, fights run at m_fTestFightSpeed instead of the player's step.
    bool m_bTestOpenSpeed = false;
    float m_fTestFightSpeed = 1.0f;

    int32_t m_nOpenCustomLv = 100;
    int32_t m_nCustomItemID = 5000;  // written by both custom elements; the later one wins
    int32_t m_nCustomNeedItemID = 0;
    int32_t m_nCustomNeedItemCount = 0;
    std::string m_strCustomHelp_Skill;
    std::string m_strCustomHelp_Trick;
    int32_t m_nOpenCustomSkillLv = 0;
    float m_fOpenCustomWuXing = 0.0f;
    DictionaryView<int32_t, int32_t> m_dicCustomNeedItem;
    int32_t m_nCustomNeedXiuWei = 0;
    int32_t m_nCustomLearnLiLian = 0;
    int32_t m_nCustomLearnXiuWei = 0;
    int32_t m_nCustomSkillQuality = 0;

    int32_t m_nHeroFateOpenLv = 0;
    std::vector<int32_t> m_lstFateLockLevel;
    int32_t m_nFateTenNeedItemID = 1;
    int32_t m_nFateFreeCount = 1;
    int32_t m_nFateOneNeedCount = 1;
    int32_t m_nFateTenNeedCount = 10;
    int32_t m_nFateCopyFree = 1;
    int32_t m_nFateCopyNeedItemID = 0;
    int32_t m_nFateCopyMapID = 0;
    int32_t m_nFateEnterMapVar = 0;
    int32_t m_nFateMonsterResID = 0;
    int32_t m_nFateBossResID = 0;
    int32_t m_nFateBoxResID = 0;
    int32_t m_nFateMonsterSceneID = 0;
    int32_t m_nFateBossSceneID = 0;
    int32_t m_nFateBoxSceneID = 0;
    int32_t m_nFateMonsterFightMapID = 0;
    int32_t m_nFateBossFightMapID = 0;
    float m_fFateLevelExpScale = 1.0f;

    int32_t m_nHeroAwakeMaterialID = 65535;
    int32_t m_nHeroAwakeMaterialConsume = 1;
    int32_t m_nOPCountSysVar = 489;
    int32_t m_nDefineCount = 15;
    int32_t m_nIsFindGetMoneySkill = 488;
    int32_t m_nOpenHeroSkillDrossQuality = 7;
    int32_t m_nJingMaiOpenLevel = 1;   // hero level from which meridians open
    int32_t m_nAddPointOpenLevel = 1;  // hero level from which attribute points open
    int32_t m_nHeroUpgradeopenlv = 1;
    int32_t m_nExperienceCount = 3;
    int32_t m_nExpIntervalTimeMin = 15;
    int32_t m_nExpIntervalTimeMax = 15;
    int32_t m_nExpIntervalJuQingTimeMin = 7;
    int32_t m_nExpIntervalJuQingTimeMax = 7;
    int32_t m_nForgetItemID = 0;
    int32_t m_nForgetItemCnt = 0;
    int32_t m_nForgetItemID1 = 0;
    int32_t m_nForgetItemCnt1 = 0;
    int32_t m_nForgetItemID2 = 0;
    int32_t m_nForgetItemCnt2 = 0;
    int32_t m_nAdventureOpenLevel = 50;
    int32_t m_nOpenSpeWeaponLevel = 60;
    int32_t m_nBiLiItemID = 0;
    int32_t m_nGenguItemID = 0;
    int32_t m_nShenfaItemID = 0;
    int32_t m_nNeiliItemID = 0;
    int32_t m_nQiyunItemID = 0;
    int32_t m_nDaofaItemID = 0;
    int32_t m_nJianfaItemID = 0;
    int32_t m_nQuanjiaoItemID = 0;
    int32_t m_nGunItemID = 0;
    int32_t m_nQimenItemID = 0;
    int32_t m_nQinggongItemID = 0;
    int32_t m_nNeigongItemID = 0;
    float m_fWuxingExp = 0.0f;
    float m_fWuxingMax = 3.0f;
    int32_t m_nGeniusExp = 0;
    // Breakthrough item id to its time.
    DictionaryView<int32_t, int32_t> m_dicTuPoItemIDs;
    // Combat animation tuning.
    int32_t CheckDistanceInBattle = 1;
    float AnimTransPercent = 0.8f;
    float TheLastActionPercentToExit = 1.0f;
    float DieExitPercent = 0.8f;
    int32_t m_nFetterlv1 = 3;
    int32_t m_nFetterlv2 = 5;
    int32_t m_nFetterlv3 = 9;
    int32_t m_nResetFetterNeedItemID = 0;
    int32_t m_nResetFetterNeedItemCnt = 0;
    int32_t m_nHeroStateOpenLv = 0;
    float m_fStateWuXing = 0.0f;
    int32_t m_nSkillQualityNeedMatCount = 5;
    int32_t m_nBigQuality = 6;
    int32_t m_nEventItemNeedMatCount = 2;
    int32_t m_nSkillStarLvUpLevel = 10;
    int32_t m_nTrickStarLvUpLevel = 10;
    int32_t m_nJuBaoPenOpenLv = 10;
    int32_t m_nJuBaoPenMakeOpenLv = 10;
    std::vector<int32_t> m_lstSkillOpenLv;
    int32_t m_nMainHeroLevelVar = 42;

    // The first (second) base value of the attribute kind; 0 and an error
    // line when it is not stored.
    float GetCharAttrValue1(enumCharAttr eType) const;
    float GetCharAttrValue2(enumCharAttr eType) const;
    // Null when absent; an error line unless no transfer is stored at all.
    std::shared_ptr<CTransferInfo> GetTransferInfo(int32_t nIndex) const;
    // How many hero units may fight at the level: the value of the last step
    // whose level is reached, 1 below the first step.
    int32_t GetMaxFightHero(int32_t nLevel) const;
    // The level of the first step allowing exactly nIndex units; 1 when none.
    int32_t GetFightHeroLevel(int32_t nIndex) const;
    int32_t GetItemByFightSpeed(int32_t nSpeed) const;
    // The nIndex-th custom-skill need in insertion order; outputs unchanged
    // for an index out of range.
    void GetCustomItemID(int32_t nIndex, int32_t& nItemID, int32_t& nCount) const;
    // The breakthrough item ids in insertion order; none when there are none.
    std::optional<std::vector<int32_t>> GetTuPoItemIDs() const;
    int32_t GetTuPoTime(int32_t nItemID) const;
    int32_t GetSkillOpenLv(int32_t nSkillIndex) const;
    int32_t GetFateLockLevel(int32_t nIndex) const;
    int32_t GetFateTranType(int32_t nType) const;
    int32_t GetFateSceneID(int32_t nType) const;
    int32_t GetFateFightMapID(int32_t nType) const {
        return nType == 2 ? m_nFateBossFightMapID : m_nFateMonsterFightMapID;
    }
    bool IsFateMoneyID(int32_t nItemID) const { return nItemID >= 1 && nItemID == m_nFateTenNeedItemID; }
    // Needs the main role and its main hero at m_nAddPointOpenLevel or above;
    // then the main role's adventure switch.
    bool IsCanOpenAdventure() const;

    // ---- World, maps and life skills -------------------------------------------
    int32_t m_nResID_Role = 0;
    int32_t m_nResID_Avater = 0;
    int32_t m_nResID_RedFlag = 0;
    int32_t m_nResID_BuleFlag = 0;
    int32_t m_nResID_Role_Female = 0;
    std::vector<int32_t> m_lstRoleResID;
    int32_t m_nDialogRadius = 2;  // distance within which the player talks to an npc
    int32_t m_nFishAreaNpcID = 0;
    // Collecting type to its item id to time scale map.
    DictionaryView<int32_t, DictionaryView<int32_t, float>> m_dicCollectDecTime;
    float m_fPhotoScale = 0.34f;
    int32_t m_nOpenWineHouseLv = 15;
    int32_t m_nWineHouseItemID = 0;
    int32_t m_nWineHouseMoney = 60;
    std::vector<platform::Vector3> m_lstModelDir;
    platform::Vector3 m_vecModelNamePos;
    platform::Vector3 m_vecModelCartPos;
    std::vector<int32_t> m_lstLiveTaskIds;
    int32_t m_nTPItemID = 0;
    int32_t m_nOpenMapLevelLv = 20;
    int32_t m_nMapLevelOpeID = 0;
    std::vector<int32_t> m_lstMapDropItem;
    std::string m_strMapLevelDesc;
    int32_t m_nInitWuLiangCount = 0;
    std::vector<int32_t> m_lstSectPointIDs;
    int32_t m_nQiFuPreMapID = 0;
    std::string m_strUpEff;
    std::string m_strNormalEff;
    std::string m_strDownEff;
    std::string m_strDownEffEx;
    std::string m_strQiFuHelpTitle;
    std::string m_strQiFuHelpDesc;

    int32_t m_nGuildQuestID = 498;
    int32_t m_nFlyGuideID = 1;
    int32_t m_nGuideRadius = 5;
    int32_t m_nSkillOpeQuestID = 0;
    int32_t m_nSkillGuideQuestID = 0;
    int32_t m_nSpeedQuestID = 0;
    int32_t m_nUnlockDoubleMapID = 6;
    int32_t m_nSystemShare = 0;
    int32_t m_nSystemView = 0;
    int32_t m_nTaskOpenLevel = 1;
    float m_fUIPhotoLight = 1.0f;
    float m_fMapBtnScale = 1.0f;
    float m_fBigMapBtnScale = 1.0f;
    float m_fBigMapScale = 1.0f;
    int32_t m_nSceneBoxResID = 165;
    int32_t m_nSceneBossBoxResID = 155;
    int32_t m_nEntenNexpMapExploreNeed = 50;
    int32_t m_nLeaveSectsItemID = 0;
    int32_t m_nSectsTaskID = 100;
    int32_t m_nFishID = 0;
    int32_t m_nFishCount = 0;
    int32_t m_nFishXiaChenRate = 0;
    int32_t m_nFishWaitCount = 0;
    int32_t m_nTrapID = 10;
    int32_t m_nTrapTime = 10;
    int32_t m_nMaxDist = 15;
    int32_t m_nMinRandStep = 1;
    int32_t m_nMaxRandStep = 5;
    int32_t m_nMoveStep = 5;
    int32_t m_nRestoreTime = 180;
    int32_t m_nInjuryValue = 1;
    int32_t m_nInjuryValueMax = 5;
    int32_t m_nSlowDownValue = 80;
    float m_fSlowPer = 0.5f;
    int32_t m_nCaoEffID = 0;
    int32_t m_nShiFeiEffID = 0;
    int32_t m_nChongEffID = 0;
    int32_t m_nGanHanEffID = 0;
    int32_t m_nDongWuEffID = 0;
    int32_t m_nHungryTime = 3;
    int32_t m_nGrowQuestID = 0;
    int32_t m_nDiaoZhuoQuestID = 0;
    int32_t m_nLianDanQuestID = 0;
    int32_t m_nCookQuestID = 0;
    float m_fPerTime = 0.1f;
    float m_fTotalProTime = 10.0f;
    int32_t m_nCookMaxCount = 10;
    int32_t m_nChuCaoItem = 10;
    int32_t m_nShiFeiItem = 10;
    int32_t m_nChuChongItem = 10;
    int32_t m_nJiaoShuiItem = 10;
    int32_t m_nQuGanDongWuItem = 10;
    int32_t m_nRemoveItem = 10;
    int32_t m_nJiaoShuiDecTime = 0;
    int32_t m_nShiFeiAddCount = 1;
    int32_t m_nNeedMatCount = 3;
    float m_fLianDanTime = 1.0f;
    int32_t m_nAgeTime = 3600;
    int32_t m_nAgeTaskID = 0;
    int32_t m_nAgeCount = 12;
    float m_fLightIntensify = 0.0f;
    float m_fLightTime = 0.0f;
    float m_fViewDistance = 30.0f;
    int32_t m_nMonsterRadius = 3;  // distance at which a monster notices the main role
    int32_t m_nEmptyResID = 0;     // model of an npc without one
    int32_t m_nMonsterDistance = 10;
    // Replaced by the server's move rate and by the console at run time.
    float m_fRoleMoveSpeed = 8.0f;
    int32_t m_nManWangLevel = 1;
    int32_t m_nStartMapID = 0;
    int32_t m_nEndMapID = 0;
    int32_t m_nManWangOpeID = 0;
    int32_t m_nManWangFreeCnt = 0;
    int32_t m_nManWangVipAddCnt = 0;
    int32_t m_nNpcVistLevel = 10;
    int32_t m_nNpcVisitToolLv = 2;
    int32_t m_nVistNpcJiuID = 10;
    int32_t m_nVistNpcDanID = 10;
    int32_t m_nVistItemID = 10;
    int32_t m_nVistItemLevel = 10;
    int32_t m_nVisitItemToolLv = 2;
    int32_t m_nVisitItemQuest = 0;
    int32_t m_nVisitRwdQuality = 5;
    int32_t m_nExportMapOpenLv = 5;
    int32_t m_nExportMapTaskID = 0;
    int32_t m_nExportMapCount = 1;
    int32_t m_nExpMapNeedItemID = 0;
    int32_t m_nPeachMapArenaID = 1;
    int32_t m_nPeachMapNeedItemID = 0;
    int32_t m_nPeachMapMaxCount = 1;
    int32_t m_nTPVar = 0;
    int32_t m_nTPMax = 0;
    int32_t m_nSeasonMapOpenLv = 1;
    int32_t m_nSeasonMapArenaID = 1;
    int32_t m_nSeasonMapMaxCount = 1;
    int32_t m_nSeasonStartMapID = 1;
    int32_t m_nWaterTime = 600;
    int32_t m_nWaterValue = 1;
    int32_t m_nWaterMax = 10;
    int32_t m_nWaterItem = 10101;
    int32_t m_nWaterInitCount = 3;
    int32_t m_nQuestMapTips = 0;
    int32_t m_nBoomMapQuestID = 0;

    // m_nResID_Role for an index outside the role list.
    int32_t GetRoleResID(int32_t nIndex) const;
    // A copy of the type's map; empty when the type is absent.
    DictionaryView<int32_t, float> GetCollectDecItemInfo(int32_t nType) const;
    int32_t GetGrowNeedItem(int32_t type) const;
    std::vector<int32_t> GetGrowNeedList() const;
    bool IsGrowOpeItem(int32_t nItemID) const;
    int32_t GetGrowEventType(int32_t nItemID) const;
    bool IsLiveQuest(int32_t nQuestID) const;
    bool IsSectPoint(int32_t nID) const;
    // Whether the map id lies in [m_nStartMapID, m_nEndMapID) of a set range.
    bool IsManWang(int32_t nID) const;
    bool IsNpcVisit(int32_t nNpcID) const {
        return nNpcID == m_nVistNpcJiuID || nNpcID == m_nVistNpcDanID || nNpcID == m_nVistItemID;
    }
    platform::Vector3 GetModelDir(int32_t nIndex) const;

    // ---- Activities ----------------------------------------------------------------
    STreasureHouseCfg m_sTHouseCfg;
    STournCfg m_sTournCfg;
    SPetCfg m_sPetCfg;
    SWStakeCfg m_sWStakeCfg;
    platform::Vector3 m_vecWSPlayerPos;
    int32_t m_nWSViewAngle = 45;
    int32_t m_nOpenLianWuLv = 1;
    int32_t m_nCartOpenLevel = 0;
    int32_t m_nCartFreeCount = 0;
    DictionaryView<int32_t, int32_t> m_dicAddCartQuality;
    int32_t m_nCartItemID = 0;
    DictionaryView<int32_t, int32_t> m_dicCartFirstRate;
    int32_t m_nCartSpeedTime = 0;
    float m_fDecCartScale = 0.0f;
    int32_t m_nCartBeFightCount = 0;
    int32_t m_nByBeFightVar = 0;
    int32_t m_nCartSpeedCount = 0;
    int32_t m_nCartFightMaxCount = 0;
    int32_t m_nOpenPaTaLv = 150;
    int32_t m_nPaTaTaskID = 5;
    // Damage decrease against several targets, copied into a fight's skill
    // record; the file gives it in per cent.
    float m_fMutDamDec = 0.3f;
    int32_t m_nPaTaMapArenaID = 0;
    int32_t m_nPaTaGiftTaskID = 40;
    int32_t m_nOpenArenaLv = 50;
    int32_t m_nRefArenaConsumeMoney = 10000;
    int32_t m_nArenaRewardQuestID = 2936;
    int32_t m_nArenaScoreItemID = 0;
    int32_t m_nFirstRankSilver = 0;
    int32_t m_nSecondRankSilver = 0;
    int32_t m_nThirdRankSilver = 0;
    int32_t m_nRankSilver = 0;
    int32_t m_nRankSilverEx = 0;
    int32_t m_nMinRankLevel = 0;
    int32_t m_nMaxRankLevel = 0;
    int32_t m_nTopRankQuestID_Lvel = 0;
    int32_t m_nTopRankQuestID_Sect = 0;
    int32_t m_nTopRankQuestID_Map = 0;
    int32_t m_nTopRankQuestID_Quan = 0;
    int32_t m_nTopRankQuestID_Dao = 0;
    int32_t m_nTopRankQuestID_Jian = 0;
    int32_t m_nTopRankQuestID_Gun = 0;
    int32_t m_nTopRankQuestID_QiMen = 0;
    int32_t m_nTopRankQuestID_NeiGong = 0;
    int32_t m_nTopRankQuestID_WaiGong = 0;
    int32_t m_nTopRankQuestID_PaTa = 0;
    int32_t m_nOpenSoloArenaLv = 50;
    int32_t m_nSoloRewardMaxMinute = 1440;
    int32_t m_nSigninDayQuest7 = 0;
    int32_t m_nSigninDay = 7;
    int32_t m_nPaTaFightMapID = 2;
    int32_t m_nArenaFightMapID = 2;
    int32_t m_nXuanShNeedItemID = 0;
    int32_t m_nXuanShNeedItemCnt = 0;
    int32_t m_nXuanShFreeCount = 0;

    // The silver of a rank from 1 to 100; 0 outside.
    int32_t GetRankReward(int32_t nRankIndex) const;
    int32_t GetTHouseMapID() const { return m_sTHouseCfg.nMapID; }
    const STreasureHouseCfg& GetTHouseCfg() const { return m_sTHouseCfg; }
    // The boxes that can be exchanged, in file order.
    std::vector<std::shared_ptr<STHouseBoxCfg>> GetThouseExchangeList() const;
    int32_t GetTreasureResID() const { return m_sTHouseCfg.m_nTreasureResID; }
    int32_t GetTreasureDigBoxModelID(int32_t nBoxID) const;
    float GetTreasureBoxShowTime() const { return m_sTHouseCfg.m_fShowModelTime; }
    // Hours between two resets of any kind.
    int32_t GetResetTime(int32_t etype) const {
        (void)etype;
        return 24;
    }

private:
    friend class StaticInstance<CommonXML>;
    CommonXML() = default;

    void ReadElement(const XmlElement& element);
};

extern template class StaticInstance<CommonXML>;

}  // namespace tolvane
