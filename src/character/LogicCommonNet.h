#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Vector3.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_AckMapElement;
struct SceneItemPoint;

// The kinds of value a set-quest request writes. In a scope holder: the
// quest manager's counter kinds share the name eQT_time.
struct eQuestSetTypeScope {
    enum eQuestSetType : int32_t {
        eQT_Quest = 0,
        eQT_TaskCnt = 1,
        eQT_time = 2,
        eQT_Achievement = 5,
    };
};
using eQuestSetType = eQuestSetTypeScope::eQuestSetType;

// The common request hub: the requests and server answers that belong to no
// single window (flights and map elements, server-kept counters, buffs,
// account actions, ads and small rewards), and three services the whole
// client uses: the common request lock, the decompression of server data
// blocks and the fatal data-error boxes. Answers arrive through ProcessMsg
// and go by code to the handlers of LogicCommonNetRecv.cpp (core answers),
// LogicCommonNetMap.cpp (flights and map elements) and
// LogicCommonNetOther.cpp (the rest).
class LogicCommonNet : public StaticInstance<LogicCommonNet> {
public:
    static LogicCommonNet& Instance() { return GetInstance(); }

    // Seconds after which a held lock frees itself.
    static constexpr float kLockTimeOut = 2.0f;
    // The largest block a server data (de)compression may produce: the size
    // a character snapshot may reach.
    static constexpr int32_t kMaxServerDataLength = 4194304;

    // ---- the common request lock ----
    //
    // Every feature hub reads the lock before a user request and drops the
    // request silently while it is held; otherwise it sets the lock and
    // sends. Its answer handler clears the lock whatever the result. An
    // answer that never comes frees the lock after 2 seconds of ticking
    // frames; setting it while held restarts the 2 seconds.
    static bool IsLock() { return m_bIsLock; }
    static void IsLock(bool bLock) {
        m_bIsLock = bLock;
        if (bLock) m_fLockTime = kLockTimeOut;
    }
    static bool m_bIsLock;
    static float m_fLockTime;

    // The lock's count-down on real frame time. The game driver ticks it only
    // in its playing states, so a lock held across a scene load keeps its
    // remaining time.
    void Update(float fTime, float fElsp);

    // A server data block inflated, at most 4 MiB. With nDataLength of 1 or
    // more the result must have exactly that length. Nothing (logged) on a
    // failure, an empty result or a wrong length.
    static std::optional<std::vector<uint8_t>> GetServerUnCompress(std::span<const uint8_t> bySrc, int32_t nDataLength);
    static std::optional<std::vector<uint8_t>> GetServerCompress(std::span<const uint8_t> bySrc);

    // Dispatches an answer by its header's code; false only for none. A code
    // without a case is accepted and ignored.
    bool ProcessMsg(MsgBase* msg);
    // Installs ProcessMsg and the warning handler (1011) with the router.
    static void InstallMsgHandlers();

    // ---- error boxes ----

    // The fatal data error: stops the game (LogicCommon::m_bNotGame) and,
    // once the main role exists, shows the data-error box with the support
    // group number and the account.
    static void GameError(bool bMsg);
    // The refused-login box; an empty reason is the data error.
    static void NotLoginTips(const std::string& strErrMsg, int64_t nClearTime);
    static void ServerWorkError();

    // ---- core requests ----

    // Names the main role; only while it has no name and for a name.
    void ReqReName(const std::string& strName);

    // ---- flights, map elements and map keys ----

    void ReqFlyToMap(int32_t nMapID, bool bNewExploreMap);
    void ReqFlyToFateMap(int32_t nElementPointID);
    // The map's scene has loaded.
    void ReqSendMapLoader(int32_t nMapID);
    // The position log; only while the main role's log switch is on.
    void ReqChangeMainRolePos(const std::string& strInfo, const platform::Vector3& vecPos);
    void ReqSaveMapElement(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint, int32_t nMaxCount,
                           bool bCheck);
    void ReqSaveMapNpcElement(const SceneItemPoint* pPoint);
    void ReqDelElement(uint64_t lOnlyID, int32_t nMapPointID, bool bCancel, bool bSend);
    void ReqSendMapKey(int32_t nMapID, int64_t lMapKey);
    // Asks for the boxes of a killed boss: one per drop id of the map's
    // boss drop list whose roll gives an item, numbered from 40001.
    void ReqCreateBossDropBox(int32_t nMapPointIndex, int32_t nMapID);
    // The same for an extended explore map, where the map point's NPC keys
    // the drops and the boxes already standing are sent first.
    void ReqCreateBossDropBoxEx(int32_t nMapPointIndex, int32_t nMapID);

    // ---- the other common requests ----

    // Asks the server to store a counter; the value changes with its answer
    // (1080).
    void ReqSetQuest(int32_t nType, int32_t nID, int64_t lValue);
    void ReqResetTaskID(int32_t nTaskID);
    void ReqTreasureReward(int32_t nPairID);
    void ReqAdvertiseMoney(int32_t nAdvType);
    void ReqCreateBoxShop(int32_t nNpcID);
    void ReqUpdateMonster(const std::vector<int64_t>& lstMonsterID);
    void ReqAdsDaysReward();
    void ReqDeleteAccount(const std::string& szConfirmDelKey);
    void ReqDeleteRole(const std::string& szConfirmDelKey);
    void ReqSideBarReward();
    void ReqArenaShopItem(int32_t nArenaShopID);
    void ReqMapRewardBuff(int32_t nMapID, int32_t nBuffID);

    // ---- answers (by code) ----

    bool OnMsgAckName(MsgBase* msg);
    bool OnMsgTips(MsgBase* msg);
    bool OnMsgAckDataError(MsgBase* msg);
    bool OnMsgAckBuffList(MsgBase* msg);
    bool OnMsgAddBuffer(MsgBase* msg);

    bool OnMsgAckFlyToMap(MsgBase* msg);
    bool OnMsgAckMapElement(MsgBase* msg);
    bool OnMsgAckSaveMapElement(MsgBase* msg);
    bool OnMsgAckDelMapElement(MsgBase* msg);
    bool OnMsgAckFlyBuild(MsgBase* msg);
    bool OnMsgSendMapKey(MsgBase* msg);

    bool OnMsgAckSetResetTaskCount(MsgBase* msg);
    bool OnMsgAckQuest(MsgBase* msg);
    bool OnMsgAckCreateBoxShop(MsgBase* msg);
    bool OnMsgAckTrap(MsgBase* msg);
    bool OnMsgAckUpdateMonster(MsgBase* msg);
    bool OnMsgAckTryAddMarketNpc(MsgBase* msg);
    bool OnMsgAckAddMarketNpc(MsgBase* msg);
    bool OnMsgAckActiveLevelGift(MsgBase* msg);
    bool OnMsgAckDeleteLevelGift(MsgBase* msg);
    bool OnMsgAckTryAddQuestNpc(MsgBase* msg);
    bool OnMsgAckAddQuestNpc(MsgBase* msg);
    bool OnMsgAckAdsDaysReward(MsgBase* msg);
    bool OnMsgAckAdsDaysEndTime(MsgBase* msg);
    bool AckArenaShopItem(MsgBase* msg);
    bool AckWuLiangRewardBuff(MsgBase* msg);
    bool AckWuLiangRewardBuffResult(MsgBase* msg);
    bool AckWuLiangData(MsgBase* msg);
    bool AckArenaShopBuy(MsgBase* msg);
    bool OnMsgAckDeleteAccount(MsgBase* msg);
    bool AckAdsBox(MsgBase* msg);
    bool OnMsgAckSideBarReward(MsgBase* msg);
    bool OnMsgAckDeleteRole(MsgBase* msg);

    // Back to the start values (registered with the process state).
    static void ResetStatics();

    // The map whose elements (1077) last came, 0 before any.
    int32_t m_nMapElementsID = 0;

private:
    // Rebuilds the saved layout of a generated map from the server's
    // elements; false when no free tile is left.
    bool RecoverLayout(const Msg_S_C_AckMapElement& ack, bool bFits);
};

extern template class StaticInstance<LogicCommonNet>;

}  // namespace tolvane
