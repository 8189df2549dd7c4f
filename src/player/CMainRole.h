#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "character/CTreasureHouseData.h"
#include "core/DictionaryView.h"
#include "creatures/CPlayer.h"
#include "platform/ComponentRef.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "player/CMainRoleStatus.h"
#include "player/CPack.h"
#include "player/MainRoleTexts.h"
#include "scene/GameObjectHelper.h"
#include "tables/NpcRecords.h"

namespace tolvane {

class BaseDataInfo;
class BuildColliderCtrl;
class CharInfo;
class CHero;
class CHeroExperience;
class CMapInfo;
class CGMailData;
class CFate;
class CFatePack;
class CNpcShopDataInfo;
class CRewardTaskInfo;
class CSkillSecret;
class CSkillSecretPack;
class CWuLiangDataInfo;
struct CQuestPair;
struct CTaskMonsterElement;
struct S_GMailData;
struct S_RewardTaskInfo;
struct S_TaskScoreInfo;
struct CMapPointPair;
class FlyColliderCtrl;
class ItemDataInfo;
class MsgBase;
struct S_CharItem;
struct S_Fate;
enum class EScriptKeyWord : int32_t;

// The 49 time slots of the other block.
enum ERefTimeType : int32_t {
    eRT_CreateTime = 0,
    eRT_ResetTime = 1,
    eRT_OutLine = 2,
    eRT_LastResetTime = 3,
    eRT_WineHouse = 4,
    eRT_Enure = 5,
    eRT_Market = 6,
    eRT_Wishing = 7,
    eRT_Treasure = 8,
    eRT_Mine = 9,
    eRT_Mine1 = 10,
    eRT_Mine2 = 11,
    eRT_Mine3 = 12,
    eRT_Mine4 = 13,
    eRT_Mine5 = 14,
    eRT_Mine6 = 15,
    eRT_GetMine = 16,
    eRT_GetMoney = 17,
    eRT_GetMaterial = 18,
    eRT_Study = 19,
    eRT_VIPTime1 = 20,
    eRT_VIPTime2 = 21,
    eRT_VIPTime3 = 22,
    eRT_OnlineTime = 23,
    eRT_DiGuoYuanZhenResetTime = 24,
    eRT_View = 25,
    eRT_MutExp = 26,
    eRT_BingXueGuResetTime = 27,
    eRT_JuShiYijiResetTime = 28,
    eRT_LastUpLoadDataTime = 29,
    eRT_YuanGuFengYinResetTime = 30,
    eRT_YouMingShenYuan = 31,
    eRT_ShuiJIDiTu = 32,
    eRT_MutLiLianExp = 33,
    eRT_AdsBuffViewTime = 34,
    eRT_AdsBuffEndTime = 35,
    eRT_LastAdsTime = 36,
    eRT_NpcShopTime = 37,
    eRT_GameTime = 38,
    eRT_OnlineToday = 39,
    eRT_ResetTime_22 = 40,
    eRT_RestoreTPTime = 41,
    eRT_TaskPoolTime = 42,
    eRT_RestoreWaterTime = 43,
    eRT_ReqPlayAdsTime = 44,
    eRT_ReqAdsBoxTime = 45,
    eRT_RankWeekTime = 46,
    eRT_MonthTime = 47,
    eRT_SigninTime7_LastTime = 48,
    eRT_max = 49,
};

// The main role: the player's own creature in the world and the owner of the
// player's whole character data. Exactly one exists while a player is logged
// in; the game main driver holds it and every part of the game reaches the
// player through it.
class CMainRole : public CPlayer {
public:
    explicit CMainRole(uint64_t uId = 0);
    ~CMainRole() override;

    // ---- creature overrides ----

    bool IsNative() const override { return true; }
    bool InitConfigureAndChangeModel() override;
    bool IsMainRole() const override { return true; }
    // Also records the integer parts of x and z (toward zero).
    void SetPos(float fx, float fz, float fHeight) override;
    using CPlayer::SetPos;
    void Update(float fTime, float fElsp) override;
    void RestoreBattling() override { CPlayer::RestoreBattling(); }
    // Out of control on a fight map.
    bool InUnContorl() const override;

    // The game driver calls it before it lets the role go; the role holds
    // nothing in the world that its destruction does not release.
    virtual void Clean() {}

    // The current map is the treasure-house map.
    bool IsInTHouseMap() const;
    platform::Vector3 GetPosition() const { return GetPos(); }

    // ---- construction, reset and entering the world ----

    void ClearCharData(bool bDelSaveFile);
    // Resets the runtime fields; the fly pause and the entered flag stay.
    void ClearOtherData();
    void ReLoadGameData() { ClearCharData(true); }
    // Enters the world once per object; with split character data only the
    // call of the second part (true) enters.
    void CheckEnterWorld(bool bEnter);
    void EnterWorld(bool bReLoad);
    void FirstGame(bool bRset);
    void ApplyDataFile();
    void InitKeZhiData();
    void UpdateSoundswitch();
    void CheckVIPFightSpeed();
    // The time answer arrived: every status run time follows the server clock.
    void InitStatusTime() { m_cMainRoleStatus.InitStatusRunTime(); }
    bool IsEnterWorld() const { return m_bEnterWorld; }
    bool UseSplitCharData() const { return m_bUseSplitCharData; }
    void SetUseSplitCharData(bool bSplit) { m_bUseSplitCharData = bSplit; }

    // ---- loading and saving ----

    bool Init();
    bool LoadDataFile();
    bool CheckData();
    bool CheckData_Server() { return true; }
    // The preview of the alternate content mode (forced by the boot setting,
    // or switched on by the server once its login information came): the
    // main hero fights in line-up place 1 at level 64, with skill 1774 one
    // level up. Nothing happens otherwise or without a main hero.
    void SimFakeData();
    void SaveDataFile() { SaveData(); }
    void SaveData();
    // Reports a failed write of the save file (results 1 to 5).
    void CheckWriteSaveFileResult(int32_t nResult);
    void SaveTime(int32_t eTimeType) { (void)eTimeType; }
    // The footstep: sound 23, installed as the model's foot-on-ground call.
    void PlayFootSound();

    bool IsLockedAttack() const { return false; }
    bool UpdateSkillAvailable() const { return true; }
    bool IsNormalAttack(int32_t nSkillID) const {
        (void)nSkillID;
        return false;
    }
    // Kept for the callers of the money and order checks, which the server
    // now makes itself.
    void ActiveEggs(int32_t nType) { (void)nType; }
    void ActiveSpecialArms() {}
    void InitBattleSoldiersList() {}
    void SetMoneyChange(int32_t nMoney, int32_t nSilver) {
        (void)nMoney;
        (void)nSilver;
    }
    void CheckMoneyChangeTime(bool bSend, float fDTime) {
        (void)bSend;
        (void)fDTime;
    }
    void MustNetWorking() {}
    void ReqServerMoney() {}
    void ReqSynServerMoney() {}
    void SendMoneyErrorLog(int32_t nServerMoney, int32_t nServerSilver) {
        (void)nServerMoney;
        (void)nServerSilver;
    }
    void AddAliOrderID(const std::string& strOrderID, const std::string& strAliOrderID, bool bWait) {
        (void)strOrderID;
        (void)strAliOrderID;
        (void)bWait;
    }
    void ReSetOrderWaitState() {}

    // ---- main hero ----

    const std::shared_ptr<CHero>& GetMainHero() const { return m_pMainHero; }
    int32_t GetMaxBattleHero();

    // ---- return-to-city prompt ----

    void ReturnMainCityCallBack(bool bPress);
    void ReturnMainCityCallBack2(bool bPress);

#if defined(TOLVANE_DEV_TOOLS)
    // Runs the default command text through the developer console. Only a
    // developer build has the console, and only there does this exist.
    void SendCommand();
#endif

    // ---- accessors ----

    CharInfo& GetCharInfo() { return *m_charinfo; }
    const CharInfo& GetCharInfo() const { return *m_charinfo; }
    // Null when the block's factory was missing.
    BaseDataInfo* GetBaseInfo() const;
    int64_t OnlyID() const;
    void SetOnlyID(int64_t lOnlyID);
    const std::string& IDFA() const;
    void SetIDFA(const std::string& str);
    const std::string& AccountName() const;
    void SetAccountName(const std::string& str);
    const std::string& Password() const;
    void SetPassword(const std::string& str);
    const std::string& Name() const;
    void SetName(const std::string& str) override;
    int32_t Sex() const;
    void SetSex(int32_t n);
    int32_t Register() const;
    void SetRegister(int32_t n);
    int32_t Young() const;
    void SetYoung(int32_t n);
    int32_t AllCommandPoint() const { return m_nCommandPoint; }
    void SetAllCommandPoint(int32_t n) { m_nCommandPoint = n; }
    int32_t UseCommandPoint() const { return m_nUseCommand; }
    void SetUseCommandPoint(int32_t n) { m_nUseCommand = n; }
    int32_t Jwewl() const { return m_nJwewl; }
    void SetJwewl(int32_t n) { m_nJwewl = n; }
    std::shared_ptr<CBiology> AvatarBiology() const { return m_pAvatarBiology.lock(); }
    void SetAvatarBiology(const std::shared_ptr<CBiology>& p) { m_pAvatarBiology = p; }
    int32_t AchPoint() const { return m_nAchPoint; }
    void SetAchPoint(int32_t n) { m_nAchPoint = n; }
    bool IsFristMoveing() const { return m_bIsFristMoveing; }
    void SetIsFristMoveing(bool b) { m_bIsFristMoveing = b; }
    bool ForceMove() const { return m_bForceMove; }
    void SetForceMove(bool b) { m_bForceMove = b; }
    bool ColliderStopMove() const { return m_bColliderStopMove; }
    void SetColliderStopMove(bool b) { m_bColliderStopMove = b; }
    bool BoomStopMove() const { return m_bBoomStopMove; }
    void SetBoomStopMove(bool b) { m_bBoomStopMove = b; }
    bool IsFlyMap() const { return m_bIsFlyMap; }
    void SetIsFlyMap(bool b) { m_bIsFlyMap = b; }
    bool FlyStopMove() const { return m_bFlyStopMove; }
    // Starts (or ends) the timed pause; the timer starts again at 0.
    void SetFlyStopMove(bool b) {
        m_bFlyStopMove = b;
        m_fFlyStopMoveTime = 0.0f;
    }
    float FlyStopMoveTime() const { return m_fFlyStopMoveTime; }
    uint64_t TrigMonsterID() const { return m_lTrigMonster; }
    void SetTrigMonsterID(uint64_t l) { m_lTrigMonster = l; }
    int32_t LastX() const { return m_nLastX; }
    int32_t LastY() const { return m_nLastY; }
    bool IsUnLockMutDamage();
    void SetIsUnLockMutDamage(bool b);
    static float LastSynTime() { return s_fLastSynTime; }

    // ---- character attributes and currencies ----

    int64_t GetCharAttr(enumCharAttr eType, bool bNeedSet = false) const;
    void SetCharAttr(enumCharAttr eType, int64_t value_lVal);

    int32_t GetMoney(bool /*bShow*/ = false) const { return Low(eCharAttr_Money); }
    int32_t GetSliver(bool /*bShow*/ = false) const { return Low(eCharAttr_Sliver); }
    int64_t GetLiLianExp(bool /*bShow*/ = false) const { return GetCharAttr(eCharAttr_Exp); }
    int32_t GetPrestige(bool /*bShow*/ = false) const { return Low(eCharAttr_Prestige); }
    int32_t GetSectsPoints(bool /*bShow*/ = false) const { return Low(eCharAttr_Points); }
    int32_t GetSumPoints(bool /*bShow*/ = false) const { return Low(eCharAttr_SumPoints); }
    int32_t GetGoodEvil(bool /*bShow*/ = false) const { return Low(eCharAttr_GoodEvil); }
    int32_t GetBagCount(bool /*bShow*/ = false) const { return Low(eCharAttr_BagCount); }
    int32_t GetTP(bool /*bShow*/ = false) const { return Low(eCharAttr_TP); }
    int32_t GetLuck(bool /*bShow*/ = false) const { return Low(eCharAttr_Luck); }
    int32_t GetCharm(bool /*bShow*/ = false) const { return Low(eCharAttr_Charm); }
    int32_t GetSpirit(bool /*bShow*/ = false) const { return Low(eCharAttr_Spirit); }
    int32_t GetKnowledge(bool /*bShow*/ = false) const { return Low(eCharAttr_Knowledge); }
    int32_t GetWisdom(bool /*bShow*/ = false) const { return Low(eCharAttr_Wisdom); }
    int32_t GetWine(bool /*bShow*/ = false) const { return Low(eCharAttr_Wine); }
    int32_t GetWater(bool /*bShow*/ = false) const { return Low(eCharAttr_Water); }
    int32_t GetCartMoney(bool /*bShow*/ = false) const { return Low(eCharAttr_CartMoney); }
    int32_t GetSecretMoney(bool /*bShow*/ = false) const { return Low(eCharAttr_SecretMoney); }
    int32_t GetArenaScore(bool /*bShow*/ = false) const { return Low(eCharAttr_ArenaScore); }
    int32_t GetSpoilBagCount(bool /*bShow*/ = false) const { return Low(eCharAttr_SpoilBagCount); }
    int32_t GetFateMoney(bool /*bShow*/ = false) const { return Low(eCharAttr_FateMoney); }

    void SetMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips = true);
    void SetSliver(int32_t nValue, EScriptKeyWord eType, bool bShowTips = true);
    void SetLiLian(int64_t nValue, EScriptKeyWord eType);
    void AddLiLianExp(int64_t nAddExp);
    void DecLiLianExp(int64_t nAddExp);
    void SetCartMoney(int32_t nValue, EScriptKeyWord eType, bool bShowTips = true);
    void SetSecretMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips = true);
    void SetFateMoney(int64_t nValue, EScriptKeyWord eType, bool bShowTips = true);
    void SetArenaScore(int32_t nValue, EScriptKeyWord eType);
    void SetBagCount(int32_t nValue, EScriptKeyWord eType);
    void SetSpoilBagCount(int32_t nValue, EScriptKeyWord eType);
    void SetLuck(int32_t nValue, EScriptKeyWord eType);
    void SetCharm(int32_t nValue, EScriptKeyWord eType);
    void SetSpirit(int32_t nValue, EScriptKeyWord eType);
    void SetKnowledge(int32_t nValue, EScriptKeyWord eType);
    void SetWisdom(int32_t nValue, EScriptKeyWord eType);
    void SetWine(int32_t nValue, EScriptKeyWord eType);
    void SetPrestige(int32_t nValue, EScriptKeyWord eType);
    void SetGoodEvil(int32_t nValue, EScriptKeyWord eType);
    void SetTP(int32_t nValue, EScriptKeyWord eType);
    void SetWater(int32_t nValue, EScriptKeyWord eType);
    void SetSectsPoints(int32_t nValue, EScriptKeyWord eType);
    void SetSumPoints(int32_t nValue, EScriptKeyWord eType);

    void SetAddMoveSpeed(int32_t nValue);
    void SetAddMoveSpeedPer(float fValue);
    // 0 without row 1 of the character modulus table (or with a factor of 0).
    float GetAddMoveSpeed(bool /*bShow*/ = false) const;
    float GetAddMoveSpeedPer(bool /*bShow*/ = false) const;
    float GetBufferMoveSpeedChange() const { return m_cMainRoleStatus.m_fBuff_MoveSpeed; }
    float GetAddMoveSpeedTotal() const;

    int32_t GetTempMoney() const;
    int32_t GetTempSilver() const;
    void CheckTempMoney();
    void ClearTempMoney();

    int64_t GetTime(int32_t eTimeType) const;
    void SetTime(int32_t eTimeType, int64_t lValue, bool bSend);
    void SetTime_Server(int32_t eTimeType, int64_t lValue);

    // ---- map records and stored positions ----

    std::shared_ptr<CMapInfo> GetMapInfoByID(int32_t nMapID) const;
    std::shared_ptr<CMapInfo> GetMapInfoByIndex(int32_t nIndex) const;
    int32_t GetMapInfoCount() const;
    void UpdateMapInfo(int32_t nMapID, const std::shared_ptr<CMapInfo>& pMapInfo, bool bDictiveSetting);
    void UnLockMap(int32_t nMapID);
    int32_t GetNextChapterMapID() const { return 0; }
    void SaveExploredMapData(bool bClear, int32_t nMapID);
    void ChangeMapIDAndPos(int32_t nCurMapID, float vecPos_x, float vecPos_y, float vecPos_z);
    void SavePos();
    platform::Vector3 GetLastPos() const;
    void SetLastPos();
    platform::Vector3 GetLastExpPos() const;
    void SetLastExpPos();
    static bool IsInMainCity();
    static bool IsInExploreMap();
    bool IsInDistance(float fX, float fY) const;

    // ---- server control messages ----

    bool OnMsgAckControl_Model(MsgBase& msg);
    bool OnMsgAckControl_ModelEx(MsgBase* msg);
    // Applies every "index*value" pair of a '|' list; other pairs are skipped.
    void ParseControlModel(const std::string& strInfo);
    void AckControl_Model(int32_t nIndex, int32_t nWorkType);
    bool OnMsgError(MsgBase& msg);
    // The server's switches 0 and 1 (server-kept money, removal of wrong
    // money), as the control message last set them.
    bool UseServerMoney() const { return m_bUseServerMoney; }
    bool ErrorMoneyDel() const { return m_bErrorMoneyDel; }
    // Installs the two control handlers with the message router; they act on
    // the game driver's main role.
    static void InstallMsgHandlers();

    // ---- feature switches and play flags ----

#define TOLVANE_MAINROLE_SWITCH(field, prop) \
    bool prop() const { return field; }      \
    void Set##prop(bool b) { field = b; }
    TOLVANE_MAINROLE_SWITCH(m_bOpenDuBoNPC, IsOpenDuBoNPC)
    TOLVANE_MAINROLE_SWITCH(m_bOpenBoss, IsOpenBoss)
    TOLVANE_MAINROLE_SWITCH(m_bOpenAltar, IsOpenAltar)
    TOLVANE_MAINROLE_SWITCH(m_bOpenAds, IsOpenAds)
    TOLVANE_MAINROLE_SWITCH(m_bOpenCustomSkill, IsOpenCustomSkll)
    TOLVANE_MAINROLE_SWITCH(m_bOpenPaTa, IsOpenPaTa)
    TOLVANE_MAINROLE_SWITCH(m_bOpenArena, IsOpenArena)
    TOLVANE_MAINROLE_SWITCH(m_bOpenAdsBuf, IsOpenAdsBuff)
    TOLVANE_MAINROLE_SWITCH(m_bOpenBindAcc, IsOpenBindAcc)
    TOLVANE_MAINROLE_SWITCH(m_bOpenServerFight, IsOpenServerFight)
    TOLVANE_MAINROLE_SWITCH(m_bUseServerMonster, UseServerMonster)
    TOLVANE_MAINROLE_SWITCH(m_bOpenRank, IsOpenRank)
    TOLVANE_MAINROLE_SWITCH(m_bIsOpenAreaSearch, IsOpenAreaSearch)
    TOLVANE_MAINROLE_SWITCH(m_bIsOpenRolePosLog, IsOpenRolePosLog)
    TOLVANE_MAINROLE_SWITCH(m_bOpenFirst, IsOpenFirst)
    TOLVANE_MAINROLE_SWITCH(m_bOpenSecond, IsOpenSecond)
    TOLVANE_MAINROLE_SWITCH(m_bOpenSoloArena, IsOpenSoloArena)
    TOLVANE_MAINROLE_SWITCH(m_bOpenBowlEventItem, IsOpenBowlEventItem)
    TOLVANE_MAINROLE_SWITCH(m_bOpenBowl, IsOpenBowl)
    TOLVANE_MAINROLE_SWITCH(m_bOpenFirstCh, IsOpenFirstCh)
    TOLVANE_MAINROLE_SWITCH(m_bOpenNpcVisit, IsOpenNpcVisit)
    TOLVANE_MAINROLE_SWITCH(m_bOpenVisitItem, IsOpenVisitItem)
    TOLVANE_MAINROLE_SWITCH(m_bOpenExportMap, IsOpenExportMap)
    TOLVANE_MAINROLE_SWITCH(m_bIsOpenCart, IsOpenCart)
    TOLVANE_MAINROLE_SWITCH(m_bOpenPeachMap, IsOpenPeachMap)
    TOLVANE_MAINROLE_SWITCH(m_bOpenSkillSecret, IsOpenSkillSecret)
    TOLVANE_MAINROLE_SWITCH(m_bOpenPL, IsOpenPL)
    TOLVANE_MAINROLE_SWITCH(m_bOpenSeasonMap, IsOpenSeasonMap)
    TOLVANE_MAINROLE_SWITCH(m_bOpenTHouse, IsOpenTHouse)
    TOLVANE_MAINROLE_SWITCH(m_bOpenTourn, IsOpenTourn)
    TOLVANE_MAINROLE_SWITCH(m_bOpenPet, IsOpenPet)
    TOLVANE_MAINROLE_SWITCH(m_bOpenWuLiangBuff, IsOpenWuLiangBuff)
    TOLVANE_MAINROLE_SWITCH(m_bOpenCDKeyReward, IsOpenCDKeyReward)
    TOLVANE_MAINROLE_SWITCH(m_bOpenSignin30, IsOpenSignin30)
    TOLVANE_MAINROLE_SWITCH(m_bOpenQiFu, IsOpenQiFu)
    TOLVANE_MAINROLE_SWITCH(m_bOpenFate, IsOpenFate)
    TOLVANE_MAINROLE_SWITCH(m_bIsLoadingMap, IsLoadingMap)
    TOLVANE_MAINROLE_SWITCH(m_bEnterFightMap, IsEnterFightMap)
#undef TOLVANE_MAINROLE_SWITCH
    bool IsOpenAdventure() const { return m_bOpenAdventure; }
    // Switching adventures on recomputes every hero unit.
    void SetIsOpenAdventure(bool b);
    bool IsOpenSpeWeapon() const { return m_bOpenSpeWeapn; }
    // Switching special weapons on shows the hero windows' weapon effect, off
    // removes it.
    void SetIsOpenSpeWeapon(bool b);
    int32_t VIPAddFightSpeed() const { return m_nVIPAddFightSpeed; }
    void SetVIPAddFightSpeed(int32_t n) { m_nVIPAddFightSpeed = n; }
    void SetCurItemNoPush(const CPack::ItemPtr& pItem) { m_pCurItemNoPush = pItem; }
    void CheckOpenUIRequire(int32_t uiType) { (void)uiType; }
    void CheckItemChangeTime(bool bSend, float fDTime) {
        (void)bSend;
        (void)fDTime;
    }
    void ReqSynServerItem() {}

    bool m_bOpenEquipGem = false;
    bool CanMove = true;

    // ---- bags ----

    // The four bags of the item block.
    CPack* GetBag();
    CPack* GetCangkuBag();
    CPack* GetShopBag();
    CPack* GetMarketBag();
    // The bag of kind 0 to 3; null for any other kind.
    CPack* GetBagByType(ePackType pPackType);
    // False for the currency items, which live in the character attributes.
    bool CanAddToBag(uint16_t ustItemID, int32_t ustItemCnt) const;
    // The item block of the character data, which the snapshot fills: the
    // restore and search slots, the player-made skills, the trick and fate
    // bags. The role's own block stands in only while the character data has
    // no item block.
    ItemDataInfo* GetItemInfo();

    // ---- currencies: the items held in the character attributes ----

    virtual void AddMaterial(int32_t nID, int32_t nValue, bool bShowTips);
    virtual void RemoveMaterial(int32_t nID, int32_t nValue, bool bShowTips);
    virtual int64_t GetMaterial(int32_t nID, bool bNeedSet);
    virtual bool CheckMaterial(int32_t nMatID, int32_t nMatCnt, bool bShowTips);

    // ---- adding and removing ----

    // A new instance of the item with a rolled quality in the bag of that
    // kind: its only-id, or -1 (no row, a currency, no bag, refused).
    int64_t AddItemByID(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                        int32_t nMaxQuality = 7, bool bTempItem = false,
                        const std::vector<int32_t>* lstSpeMaterialIDs = nullptr, bool bNpcShop = false);
    // Adds a given instance; one refused as full becomes m_pCurItemNoPush.
    void AddItem(const CPack::ItemPtr& pItem, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                 bool bEquip = false, bool bSys = false, int32_t nQuality = 0);
    // The server sends an item's new total; the bag takes the difference.
    void AddServerItem(const S_CharItem* pItem, ePackType pPackType, bool bShowTips);
    void RemoveItem(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips);
    // The whole entry of that only-id leaves the bag of that kind, whatever
    // the count says: the server names the entry it took. Nothing when the
    // bag does not hold it.
    void RemoveItemByOnlyID(int64_t lOnlyID, int32_t ustItemCnt, ePackType pPackType);
    // A market entry sold or taken back; the windows refresh.
    void RemoveMarketItem(int64_t lOnlyID);
    // Empties the bag of that kind.
    void RemoveAll(ePackType pPackType);
    // A material of the warehouse trip: with SKW_SETADD the count goes into
    // the main bag; a negative count is refused (logged).
    void SetSpoilMaterial(int32_t nMatType, int32_t nValue, EScriptKeyWord eType, bool bShowTips);
    // True when the instance moved; a refused push leaves it in its source
    // bag.
    bool MoveItemToBag(int64_t lOnlyID, ePackType pSrcPackType, ePackType pDesPackType);

    // ---- counting and checking ----

    // 0 without a row; a bag item counts the main bag (with bAll also the
    // warehouse), a currency reads its attribute.
    int64_t GetItemCount(int32_t nItemID, bool bAll = false, bool bShow = false);
    int64_t GetItemAllCount(int32_t nItemID);
    bool CheckItem(int32_t nID, int32_t nValue, ePackType pPackType, bool bShowTips);
    bool HaveNullBagCount(int32_t nCount);
    // Whether the main bag can take a reward of item id -> count; null takes
    // nothing.
    bool HaveNullBagCount(const DictionaryView<int32_t, int32_t>* dicReward);

    // ---- marks, temporary items and restore slots ----

    bool IsNewAddItem(int64_t lOnlyID) const;
    void RemoveNewAddItem(int64_t lOnlyID);
    void ClearNewAddItem() { m_lstAddNewItem.clear(); }
    const std::vector<int64_t>& GetNewAddItems() const { return m_lstAddNewItem; }
    // The temporary items of the main bag become permanent, or are removed.
    void ClearSpoilPack(bool bAddToStore);
    // Removes the listed (positive) only-ids, keeps every other temporary
    // item.
    void ClearSpoilPack_Server(const std::vector<int64_t>* nDelItemOnlyID);
    const CPack::ItemPtr& GetCurItemNoPush() const { return m_pCurItemNoPush; }

    void AddRestoreItem(int32_t nItemID, int32_t nIndex);
    void RemoveRestoreItemByID(int32_t nItemID);
    void RemoveRestoreItemByIndex(int32_t nIndex);
    int32_t GetCanAddRestoreItemIndex();
    int32_t GetRestoreItemID(int32_t nIndex);
    bool IsRestoreItem(int32_t nItemID);
    int32_t GetRestoreIndex(int32_t nItemID);
    // The first main-bag instance of the slot's item id.
    CPack::ItemPtr GetRestoreItem(int32_t nIndex);

    // ---- equipment ----

    // Sets the strengthening level; within the maximum the base properties
    // and the price follow the new level.
    void SetEquipItemIntensify(CCharItem* pItem, int32_t nQiangHuaLevel);

    // ---- scene environment: the hero lights, the view values and what the
    // scene triggers ask of the role; bodies in CMainRoleEnvHeads.cpp ----

    // The main hero's genius view range (0 without a main hero).
    int32_t GetMainHeroGeniusViewRange() const { return m_nEnvGeniusViewRange; }
    void SetMainHeroGeniusViewRange(int32_t n) { m_nEnvGeniusViewRange = n; }
    // The role entity's model object; null before the model has loaded.
    std::shared_ptr<platform::GameObject> GetModelObj() const { return m_pEnvModel.lock(); }
    void SetModelObj(const std::shared_ptr<platform::GameObject>& obj) { m_pEnvModel = obj; }
    // True for the model object of the role; false for null or without one.
    bool IsMainRoleObj(const platform::GameObject* obj) const;
    // False when the model has no child "HeroLight" (or "HeroExploreLight")
    // with a light; otherwise shows that light, hides the other and sets or
    // tweens its range and intensity.
    bool SetHeroLight(float range, float intensity, float time, bool bLerp);
    bool SetHeroExploreLight(float range, float intensity, float time, bool bLerp);
    // A building trigger of the current map, passed on to the main screen.
    void AddBuildName(const BuildColliderCtrl* trigger);
    void AddFlyName(const FlyColliderCtrl* trigger) { (void)trigger; }
    // The station on the role's current scene block: 0 without a block, -1
    // when no station has it.
    int32_t GetCurStationID() const;
    std::string m_strCurSceneBlockName;

    // ---- what the map-point spawner asks of the role; bodies in
    // CMainRoleMapPoints.cpp ----

    // The show flag of the first task-NPC point whose map point stands that
    // NPC; true without data or when no entry names it.
    bool IsTaskNpcShowByID(int32_t nNpcID) const;
    // Asks for the box shop of an NPC when it has one and the shop is
    // missing; creates the creatures of an area point.
    virtual void AddBoxShop(int32_t nNpcID);
    // Makes the area holder "AreaCollider" under the current scene's model
    // when the point's area is not there yet; the area itself is made by
    // CreateAreaCollider, which makes nothing for the main role.
    virtual void CreateAreaBiology(const CMapPointPair* pPair);
    virtual void CreateAreaCollider(platform::GameObject* holder, const CMapPointPair* pPair) {
        (void)holder;
        (void)pPair;
    }

    int32_t m_nEnvGeniusViewRange = 0;
    std::weak_ptr<platform::GameObject> m_pEnvModel;

    // ---- the trick bag and the fate bag (bodies in CMainRoleBags.cpp) ----

    // Both live in the item block of the character data.
    CSkillSecretPack* GetTrickBag();
    CFatePack* GetFateBag();
    // None for an id of 0 or less or one not held.
    std::shared_ptr<CSkillSecret> GetTrickByID(int32_t nTrickID);
    int32_t GetTrickCountByID(int32_t nTrickID);
    std::vector<std::shared_ptr<CSkillSecret>> GetTrickListByType(int32_t nType);
    // The item row exists and is a trick.
    static bool IsTrickItem(int32_t ustItemID);
    // The trick's count becomes nNewCnt (an absent trick is added with it);
    // nAddCnt is what the drop list of a running fight and the got-item tip
    // show.
    void AddTrickBagItem(int32_t nTrickID, int32_t nAddCnt, int32_t nNewCnt);
    // The trick's count becomes nNewCnt the same way; nSubCnt is not used.
    void DeleteTrickBagItem(int32_t nTrickID, int32_t nSubCnt, int32_t nNewCnt);
    std::shared_ptr<CFate> GetFataByOnlyID(int64_t lOnlyID);
    // The hero requests' fate-added answer: the fate joins the bag; the tip
    // only with bShowTips and the fate house closed.
    void AddServerFateItem(const S_Fate* pItem, bool bShowTips);
    // A fate taken off a hero unit or gained: its only-id joins the new-item
    // marks, and a fate the bag accepts gets the got-item notice.
    void AddFateItem(std::shared_ptr<CFate> pItem, bool bShowTips);
    void RemoveFateByOnlyID(int64_t lOnlyID);
    // True for nCount below 1 or enough free places; otherwise the full-bag
    // tip and false. The bag itself never refuses a fate: callers ask this
    // first.
    bool HaveNullFateBagCount(int32_t nCount);

    // ---- NPC shop stocks, box shops, the arena shop and gift lists
    // (bodies in CMainRoleShop.cpp) ----

    // The NPC's wares with the count left (stock less sold, never below 0);
    // none for an id of 0 or less or without a row, empty without wares or
    // character data.
    std::optional<std::vector<CNpcShopInfo>> GetNpcShopInfo(int32_t nNpcID);
    static int32_t GetSellItemCount(const DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>>& map,
                                    int32_t nNpcID, int32_t nItemID);
    int32_t GetNpcShopItemCount(int32_t nNpcID, int32_t nItemID);
    std::optional<CNpcShopInfo> GetNpcShopItemByID(int32_t nNpcID, int32_t nItemID);
    bool AddNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    void SetNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    // The daily reset forgets every sold count.
    bool ResetNpcShop();
    // The box NPC's wares with the count left (price 0); none for an id of 0
    // or less, an NPC without a row or no character data.
    std::optional<std::vector<CNpcShopInfo>> GetBoxShopInfo(int32_t nNpcID);
    // Lowers the count left, not below 0; always false.
    bool RemoveBoxShopItem(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    int32_t GetBoxShopItemCount(int32_t nNpcID, int32_t nItemID);
    int32_t GetAreneShopBuyCount(int32_t nShopID);
    void SetArenaBuyCount(int32_t nShopID, int32_t nBuyCount);
    void ClearArenaBuyCount();
    // The arena-shop answer reports the new score here; the score itself
    // arrives with the value pushes.
    void SetArenaShopScore(int32_t nScore) { (void)nScore; }
    // Replaces the day (1), week (2) or month (3) list by the ids above 0.
    void SetGiftID(int32_t nType, const std::vector<int32_t>& lstTempGift);
    bool IsHaveByGift(int32_t type, int32_t nGiftID);

    // ---- what the logic hub's place-model reload reads of the role ----
    // The station whose models were loaded last; the hub reloads when the
    // role's station differs.
    int32_t m_nOldStationID = 0;
    // Asks the hub to reload the current place's models once.
    bool m_bIsRefViewModel = false;
    // Set after a station change reloaded the models.
    bool m_bIsRefStationModel = false;
    // The building the role is inside; below 1 outside every building.
    int32_t m_nEnterBuildID = 0;
    int32_t GetEnterBuildID() const { return m_nEnterBuildID; }
    // ---- the touch walk's ground test ----
    // True when the filtered screen pick hit terrain and picked no creature.
    bool IsClickMoveInvalid() const;

    // ---- the world fights and NPC checks read the main hero unit; the
    // saved data sets it, fights and tests may set it directly ----
    void SetMainHero(std::shared_ptr<CHero> pHero) { m_pMainHero = std::move(pHero); }

    // ---- additive (line-up): the main hero unit stands in the fight
    // line-up ----
    bool MainHeroIsFight() const;

private:
    // The pushes name the fate money by its item row.
    friend class GameMainNet;

    static bool IsMarketType(ePackType pPackType);
    static bool IsShopType(ePackType pPackType);
    static bool IsMainType(ePackType pPackType);
    // The currency items: 1 to 4, the secret and the fate money items.
    static bool IsCurrencyItem(int32_t nItemID);

    // The item block when the character data was made without its block
    // factories; otherwise the character data's own block is the one.
    std::shared_ptr<ItemDataInfo> m_pItemInfo;
    std::vector<int64_t> m_lstAddNewItem;
    CPack::ItemPtr m_pCurItemNoPush;

    int32_t Low(enumCharAttr eType) const { return static_cast<int32_t>(static_cast<uint32_t>(GetCharAttr(eType))); }
    // The shared rule of the counted setters; the result is what is stored.
    struct CountedSetter;
    bool ApplyCounted(const CountedSetter& setter, int64_t nValue, EScriptKeyWord eType, int64_t& lNew);
    // The add tip runs before the store.
    void SetCounted(const CountedSetter& setter, int64_t nValue, EScriptKeyWord eType,
                    const std::function<void()>& addTip);
    void StoreCounted(const CountedSetter& setter, int64_t lNew);
    // The string-table text of that id formatted with the arguments, as a
    // floating tip; the named form only when the text is not empty.
    static void ShowTipsText(eRoleText eText, int64_t nValue);
    static void ShowTipsText(eRoleText eText, const std::string& strName, int64_t nValue);
    // Whether the item table has the id; its shown name when it has.
    static bool ItemRowName(int32_t nItemID, std::string& strName);

    void ReturnToMainCity();

    // Created with the role and never replaced.
    std::unique_ptr<CharInfo> m_charinfo;
    std::shared_ptr<CHero> m_pMainHero;

    // The model's event hook, taken once the entity exists.
    platform::ComponentRef<GameObjectHelper> m_pHelper;

    bool m_bIsFristMoveing = false;
    int32_t m_nAchPoint = 0;
    int32_t m_nCommandPoint = 0;
    int32_t m_nUseCommand = 0;
    int32_t m_nJwewl = 0;
    float m_fTotalDistance = 0.0f;
    bool m_bForceMove = false;
    bool m_bColliderStopMove = false;
    bool m_bBoomStopMove = false;
    bool m_bFlyStopMove = false;
    float m_fFlyStopMoveTime = 0.0f;
    std::weak_ptr<CBiology> m_pAvatarBiology;
    int32_t m_nLastX = 0;
    int32_t m_nLastY = 0;
    bool m_bIsFlyMap = false;
    uint64_t m_lTrigMonster = 0;
    bool m_bIsLoadingMap = false;
    bool m_bEnterFightMap = false;
    bool m_bUseServerMoney = false;
    bool m_bErrorMoneyDel = false;
    int32_t m_nVIPAddFightSpeed = 0;
    bool m_bEnterWorld = false;
    bool m_bUseSplitCharData = false;

    bool m_bOpenFirst = false;
    bool m_bOpenSecond = false;
    bool m_bOpenDuBoNPC = false;
    bool m_bOpenBoss = false;
    bool m_bOpenAltar = false;
    bool m_bOpenAds = false;
    bool m_bOpenAdventure = false;
    bool m_bOpenSpeWeapn = false;
    bool m_bOpenCustomSkill = false;
    bool m_bOpenPaTa = false;
    bool m_bOpenArena = false;
    bool m_bOpenAdsBuf = false;
    bool m_bOpenBindAcc = false;
    bool m_bOpenServerFight = false;
    bool m_bUseServerMonster = false;
    bool m_bOpenRank = false;
    bool m_bIsOpenAreaSearch = false;
    bool m_bIsOpenRolePosLog = false;
    bool m_bOpenSoloArena = false;
    bool m_bOpenBowlEventItem = false;
    bool m_bOpenBowl = false;
    bool m_bOpenFirstCh = false;
    bool m_bOpenNpcVisit = false;
    bool m_bOpenVisitItem = false;
    bool m_bOpenExportMap = false;
    bool m_bIsOpenCart = false;
    bool m_bOpenPeachMap = false;
    bool m_bOpenSkillSecret = false;
    bool m_bOpenPL = false;
    bool m_bOpenSeasonMap = false;
    bool m_bOpenTHouse = false;
    bool m_bOpenTourn = false;
    bool m_bOpenPet = false;
    bool m_bOpenWuLiangBuff = false;
    bool m_bOpenCDKeyReward = false;
    bool m_bOpenSignin30 = false;
    bool m_bOpenQiFu = false;
    bool m_bOpenFate = false;

    // Seconds gathered toward the next position report, shared by every role
    // and kept across movements; the clock at the start of the current save.
    static float s_fLastSynTime;
    static int64_t s_lLastTime;

public:
    static void ResetStatics();

    // ---- statuses ----

    // Nothing while the role is dead.
    void AddBuffer(int32_t nBuffID);
    bool CanAddBuffer(int32_t nBuffID) const;
    void ShowGetBufferTips(int32_t nBufferID, bool bAdd);
    // The buff list (1302); page 0 replaces every status, later pages add.
    bool InitBufferList(MsgBase& msg);
    void InitBufferList(const std::vector<CMRStatusInfo>* lstBuffList, int32_t nIndex);
    // The status pictures and the name on the role's name display; an empty
    // list hides both.
    using CBiology::UpdateStatusIcon;
    void UpdateStatusIcon(const std::vector<int32_t>& lstStatus, int32_t nStatusID) override;
    // The expiry pass, every m_fdelay_check_status_time seconds of frames.
    void CheckCharaBodyStatusClear(float fTime, float fDTime) override;
    bool CheckTournTopOneBuff() const;
    void CheckShowTournTopOneEffect();
    void ClearAllStatus() { m_cMainRoleStatus.ClearAllStatus(); }
    const DictionaryView<int32_t, std::shared_ptr<CMRStatusInfo>>& GetAllBuffer() const {
        return m_cMainRoleStatus.GetAllBuffer();
    }
    CMainRoleStatus& GetMainRoleStatus() { return m_cMainRoleStatus; }
    const CMainRoleStatus& GetMainRoleStatus() const { return m_cMainRoleStatus; }

    int32_t GetBufferFightSpeedChange() const { return m_cMainRoleStatus.m_fBuff_FightSpeed; }
    float GetBufferExpMutChange() const { return m_cMainRoleStatus.m_fBuff_ExpMut; }
    float GetBufferLiLianMutChange() const { return m_cMainRoleStatus.m_fBuff_LiLianMut; }
    float GetBufferMoneyMutChange() const { return m_cMainRoleStatus.m_fBuff_MoneyMut; }
    float GetBufferCDTimeChange() const { return m_cMainRoleStatus.m_fBuff_AllCDTime; }
    float GetBufferAttackChange(int32_t nType) const { return m_cMainRoleStatus.GetBuff_AllAttByType(nType); }
    float GetBufferDefendChange() const { return m_cMainRoleStatus.m_fBuff_AllDef; }
    float GetBufferView() const { return m_cMainRoleStatus.m_fBuff_View; }
    float GetBufferHPChange() const { return m_cMainRoleStatus.m_fBuff_AllHP; }
    float GetBufferDamDeepChange() const { return m_cMainRoleStatus.m_fBuff_AllDamDeep; }
    float GetBuffeDamCutChange() const { return m_cMainRoleStatus.m_fBuff_AllDamCut; }
    float GetBuffeHitChange() const { return m_cMainRoleStatus.m_fBuff_AllHit; }
    float GetBuffeMissChange() const { return m_cMainRoleStatus.m_fBuff_AllMiss; }
    float GetBufferCritChange() const { return m_cMainRoleStatus.m_fBuff_AllCrit; }
    float GetBufferCritDefChange() const { return m_cMainRoleStatus.m_fBuff_AllCritDef; }
    float GetBufferToughnessChange() const { return m_cMainRoleStatus.m_fBuff_AllToughness; }
    float GetBufferStrickBackChange() const { return m_cMainRoleStatus.m_fBuff_AllStrickBack; }
    float GetBufferDoubleHitChange() const { return m_cMainRoleStatus.m_fBuff_AllDoubleHit; }
    float GetBufferHPAfterBattleChange() const { return m_cMainRoleStatus.m_fBuff_AllRestoreHPAfterBattle; }

    // The saved statuses of the master data; nothing (or none) without it.
    std::shared_ptr<CMainRoleStatusInfo> GetMainRoleStatusInfo(int32_t nStatusID) const;
    bool IsHaveMainRoleStatus(int32_t nStatusID) const { return GetMainRoleStatusInfo(nStatusID) != nullptr; }
    void AddMainRoleStatus(const CMRStatusInfo& info);
    void RemoveMainRoleStatus(int32_t nStatusID);
    // A buff granted by a bought diamond pack: it never runs out.
    bool IsDiamondBuff(int32_t nBuffID) const;
    // The buff of one of the endless maps.
    bool IsWuLiangBuff(int32_t nBuffID) const;

    // ---- fight speed steps ----

    // The running month cards.
    int32_t GetMonthCardCount() const;
    int32_t GetCurVipAddSpeed() const;
    int32_t GetMaxFightSpeedCnt(bool bAddBuffer) const;
    // In tenths.
    int32_t GetCurFightSpeed(bool bAddBuffer) const;
    int32_t GetVipAddSpeed() const;
    // Asks the server; the counter changes with its answer.
    void SetVipAddSpeed(int32_t nValue);
    // The speed button of the battle screen.
    void TryOpeVipAddSpeed(bool bShowTips);
    // The fight's time scale for the current step (a test setting overrides
    // it): the speed in tenths over 10, at most 5, 1 for none.
    float GetFightTimeScale() const;
    // A battle loads its team: a step above the maximum is lowered and the
    // time scale applied again.
    void CheckFightSpeedScale();

    // ---- what the common request hub keeps on the role ----
    // The last flight answer was for a newly generated exploration map; the
    // loaded-map report clears it.
    bool m_bNewExploreMap = false;

private:
    // Ages the statuses every frame and runs the expiry pass on its period.
    void UpdateStatus(float fTime, float fElsp);

    CMainRoleStatus m_cMainRoleStatus{this};
    std::vector<int32_t> m_lstKillStatus;
    float m_fCheckStatusTime = 0.0f;

public:
    // ---- system mails, ad days, month cards, entry counts and gifts ----

    // Adds the mail unless its id is known, then shows the notice of the
    // record given (without a box) either way.
    void AddGMail(const S_GMailData* sData);
    // Shows the mail's notice with a box, then removes it.
    void DeleteGMail(int64_t lGMailID);
    std::shared_ptr<CGMailData> GetGMail(int64_t lGMailID) const;
    std::shared_ptr<CGMailData> GetFirstGMail() const;
    bool HaveGMail() const;
    // Tells the player when there is no mail.
    void ClickGMail() const;
    // The solo-arena notice of the mail, nothing once its delete time has
    // passed. Type 1 is a tip only; types 2 to 4 also open a box with
    // bShowBox.
    void ShowSoloMailTips(const CGMailData* pMail, bool bShowBox) const;

    void SetAdsDaysEndTime(int64_t lTime);
    int64_t GetAdsDaysEndTime() const;
    int32_t GetFreeAdsDays() const;
    std::string GetAdsDaysEndTimeInfo() const;

    bool IsInMonthCardTime(int32_t nID) const;
    int32_t GetCardDays(int32_t nID) const;
    int32_t GetMonthCardWuLiangCount() const;
    int32_t GetVIPWuLiangCount() const;

    int32_t GetManWangEnterCount() const;
    int32_t GetLeftCountEnteryManWang() const;

    void SetActiveGiftID(int32_t n);
    void SetActiveGiftSkillType(int32_t n);
    void SetLevelGiftTime(int64_t l);
    int32_t GetActiveGiftID() const;
    int32_t GetActiveGiftSkillType() const;
    int64_t GetLevelGiftTime() const;
    bool IsBindAccount() const;
    void SetBindAccount();

    // Whole days left until the end time, counting a started day: 2 days
    // and 3 hours give 3, 5 hours 1, two days past -2.
    static int32_t DaysLeftUntil(int64_t lEndTime);

    // ---- task monsters, task pool, achievements and activities ----

    // Places the quest's monsters on the current map (none while there is
    // no map) under only-ids made from quest id x 100 + position.
    void AddTaskMonster(const CQuestPair* questPair);
    void AddTaskMonster(const std::vector<CTaskMonsterElement>& lst, int32_t nID);

    CRewardTaskInfo* GetRewardTaskInfo() const;
    void SetRewardTaskData(int32_t nTaskID, int32_t nCount);
    void SetRewardTaskData(const S_RewardTaskInfo* sData);
    int32_t GetTaskScore() const;
    void SetTaskScore(int32_t nValue);
    int32_t GetTaskScoreCount(int32_t nIndex) const;
    void SetTaskScoreCount(int32_t nIndex, int32_t nValue);
    bool IsFinishTaskScore(int32_t nIndex) const { return GetTaskScoreCount(nIndex) > 0; }
    void SetTaskScoreData(const S_TaskScoreInfo* sData);

    int32_t GetAchLevel() const;
    int64_t GetAchExp() const;
    int32_t GetAchRewardLevel() const;
    void SetAchLevel(int32_t n);
    void SetAchRewardLevel(int32_t n);
    void SetAchExp(int32_t n);

    CWuLiangDataInfo* GetWuLiangInfo() const;
    void SetWuLiangData(int32_t nMaxMapID, const DictionaryView<int32_t, int32_t>& dicBuffID);
    // Ids below 1 are ignored; the main hero's values follow the new buff.
    void AddWuLiangBuff(int32_t nMapID, int32_t nBuffID);

    CTreasureHouseData* GetTreasureHouseData() { return &m_pTreasureHouseData; }
    int32_t GetSpeItemCount() const { return m_pTreasureHouseData.GetSpeItemCnt(); }
    int64_t GetEpicycleOverTime() const { return m_pTreasureHouseData.lEpicycleOverTime; }
    int64_t GetMatchOverTime() const { return m_pTreasureHouseData.lMatchOverTime; }
    int64_t GetScore() const { return m_pTreasureHouseData.GetScore(); }
    int32_t GetBoxScore() const { return m_pTreasureHouseData.GetBoxScore(); }
    const std::vector<std::shared_ptr<CReward>>& GetTreasureHousePack() const {
        return m_pTreasureHouseData.vTHouseBag;
    }
    // 0 outside indices 0 to 7 or past the held counts.
    int32_t GetBoxCount(int32_t nIndex) const;
    bool IsHaveBoxCount() const;
    int32_t GetTreasureItemCount(int32_t nItemID) const;

    int32_t GetCurPaTaLayer() const;
    int32_t GetCurPaTaGiftLayer() const;

    // Prayer opens with its switch once the prerequisite map has been fully
    // explored; with bShowTips the player is told what is missing.
    bool IsCanOpenQiFu(bool bShowTips) const;

private:
    CTreasureHouseData m_pTreasureHouseData;

public:
    // ---- movement gates and the encounter meter (CMainRoleMove.cpp) ----

    using CPlayer::CheckMove;
    // True when the move must stop now: always outside the walkable game
    // states; in them only on reaching a new whole-unit square while a
    // hold applies or every hero unit is down. A collider stop is a one-shot
    // request and is forgotten once it has stopped the role.
    bool CheckMove(StateID fromstateid, float fDTime) override;
    // Adds a distance walked; every 4 units the encounter meter takes one
    // step (the excess is dropped), and past the configured rate each step
    // rolls for an encounter.
    void BalanceConsume(float fDistance);
    // Whether the current map still allows an encounter.
    bool IsHaveBoomCount() const;
    float TotalDistance() const { return m_fTotalDistance; }

    // ---- view radius and role lights (CMainRoleView.cpp) ----

    // The role's model has loaded: the fog follows it, its hero lights are
    // found and lit, its agent takes the role's speed; then the view.
    void OnEntityLoaded() override;
    // The view radius that fits the current map: an explore map's own view
    // when it defines one, nothing on a fight map, else the attribute.
    void RefeashView();
    // Sizes the fog mask (radius / 8 across) and the view light (range).
    void UpdateView(float fCurView);
    void ShowMainRoleLight(bool bShow);
    // The role's light objects, found on its model.
    std::weak_ptr<platform::GameObject> HeroLightGo;
    std::weak_ptr<platform::GameObject> HeroExploreLightGo;
    std::weak_ptr<platform::GameObject> m_objRoleLight;

    // ---- flying, stations and map-point placing (CMainRoleFly.cpp) ----

    // Jumps the role to a point of the current map and stores it for the
    // next login; nothing without a navigation agent.
    void FlyToMap(float x, float y, float z);
    // The current scene's block; empty without a scene.
    std::string GetCurBlockName() const;
    void SetNeedReResetPos(int32_t nMapID) {
        m_bNeedReResetPointPos = true;
        m_nNeedReResetMapID = nMapID;
    }
    void ClearNeedReResetPos() {
        m_bNeedReResetPointPos = false;
        m_nNeedReResetMapID = 0;
    }
    // True for the flagged map, and wherever the role stands at the origin
    // (a role that was never placed).
    bool IsNeedReResetPos(int32_t nMapID) const;
    // The cart NPC shows only in the first main city, with its switch on.
    bool IsCanShowCartNpc() const;
    // The table id of the hero data's main hero; 0 when it is already known
    // or there is none.
    int32_t GetMainHeroID() const;
    bool m_bNeedReResetPointPos = false;
    int32_t m_nNeedReResetMapID = 0;

    // ---- stakes and waiting experience events (CMainRoleTasks.cpp) ----

    // Whether the hero unit trains at a wooden stake; never for ids below 1.
    bool IsWsWoodHero(int64_t lHeroOnlyID) const;
    bool IsWaitSynExpEvent(int64_t lHeroOnlyID, int32_t nIndex) const;
    // Keeps the first event filed under an index.
    void InsertWaitSynExpEvent(int64_t lHeroOnlyID, const std::shared_ptr<CHeroExperience>& pInfo);
    void DeleteWaiteSynExpEvent(int64_t lHeroOnlyID, int32_t nIndex);
    void DeleteWaiteSynExpEvent(int64_t lHeroOnlyID);
};

}  // namespace tolvane
