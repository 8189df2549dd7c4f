#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/ArenaRecords.h"
#include "messages/WireRecord.h"

// A seat of the solo arena, and an escort cart with its guards and its
// history of thirty events. The cart records also travel in binary form.

namespace tolvane {

// One seat of the solo arena and the arena data of its holder.
struct SSoloArenaDataServer : WireRecord<SSoloArenaDataServer> {
    int32_t nSoloID = 0;
    int64_t lCreateTime = 0;      // server clock
    int64_t lLastRewardTime = 0;  // server clock
    SArenaDataServer sMasterData;

    static constexpr auto Wire() {
        using S = SSoloArenaDataServer;
        using namespace wire;
        return Fields(Text("1SD", &S::nSoloID), Text("2CE", &S::lCreateTime), Text("3LE", &S::lLastRewardTime),
                      Record("4MA", &S::sMasterData));
    }
};

// The cart itself. The attackers' list travels as exactly two ids; a
// received list is appended to, and the binary form sets its first two ids.
// The account name, server ids and game name come only in binary form.
struct SCartDataBase : WireRecord<SCartDataBase> {
    int64_t m_nDBID = 0;
    std::string m_szCharName;
    int32_t m_nLevel = 0;
    int32_t m_nCartID = 0;
    int64_t m_nCreateTime = 0;  // server clock
    int32_t m_nAddSpeedCnt = 0;
    int32_t m_nBeFightCnt = 0;
    int32_t m_nRewardScale = 0;
    int32_t m_nCartState = 0;  // eCartState
    int64_t m_nAccountID = 0;
    std::vector<int64_t> m_lstFightDBID;  // 0: no attacker
    std::string m_szAccountName;
    int32_t m_nServerID = 0;
    int32_t m_nServerChildID = 0;
    std::string m_szGameName;

    static constexpr auto Wire() {
        using S = SCartDataBase;
        using namespace wire;
        return Fields(Text("1DD", &S::m_nDBID), Text("2CE", &S::m_szCharName), Text("3LL", &S::m_nLevel),
                      Text("4CD", &S::m_nCartID), Text("5CE", &S::m_nCreateTime), Text("6AT", &S::m_nAddSpeedCnt),
                      Text("7BT", &S::m_nBeFightCnt), Text("8RE", &S::m_nRewardScale), Text("9CE", &S::m_nCartState),
                      Text("10AD", &S::m_nAccountID), Numbers("11FD", &S::m_lstFightDBID).Append().WriteCount(2));
    }
    static constexpr auto Binary() {
        using S = SCartDataBase;
        using namespace wire::bin;
        return Layout(Field(&S::m_nAccountID), Text<33>(&S::m_szAccountName), Field(&S::m_nDBID),
                      Text<33>(&S::m_szCharName), Field(&S::m_nLevel), Field(&S::m_nServerID),
                      Field(&S::m_nServerChildID), Text<33>(&S::m_szGameName), Field(&S::m_nCartID),
                      Field(&S::m_nCreateTime), Field(&S::m_nAddSpeedCnt), Field(&S::m_nBeFightCnt),
                      Field(&S::m_nRewardScale), Field(&S::m_nCartState), Array<2>(&S::m_lstFightDBID));
    }
};
static_assert(wire::BinarySize<SCartDataBase>() == 171);

// One event of a cart's history. The binary form has the cart kind before
// the event kind; the JSON form lists the event kind second.
struct SCartHistoryInfo : WireRecord<SCartHistoryInfo> {
    int64_t lStartTime = 0;  // server clock
    int16_t nHisType = 0;    // eCartHistoryType
    std::string szCharName;
    int32_t nDecCartMoney = 0;
    int16_t nCartID = 0;

    static constexpr auto Wire() {
        using S = SCartHistoryInfo;
        using namespace wire;
        return Fields(Text("1ST", &S::lStartTime), Text("2HT", &S::nHisType), Text("3CN", &S::szCharName),
                      Text("4DY", &S::nDecCartMoney), Text("5CD", &S::nCartID));
    }
    static constexpr auto Binary() {
        using S = SCartHistoryInfo;
        using namespace wire::bin;
        return Layout(Field(&S::lStartTime), Field(&S::nCartID), Field(&S::nHisType), Text<33>(&S::szCharName),
                      Field(&S::nDecCartMoney));
    }
};
static_assert(wire::BinarySize<SCartHistoryInfo>() == 49);

// A cart's history: thirty slots in the server's order; a history that was
// not sent is thirty empty slots.
struct SCartHistory : WireRecord<SCartHistory> {
    std::vector<std::optional<SCartHistoryInfo>> sCartHistory = std::vector<std::optional<SCartHistoryInfo>>(30);

    static constexpr auto Wire() {
        using S = SCartHistory;
        return wire::Fields(wire::Records("1SH", &S::sCartHistory).CreateWhenAbsent(30));
    }
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Array<30>(&SCartHistory::sCartHistory)); }
};
static_assert(wire::BinarySize<SCartHistory>() == 1470);

// One cart with its guards and history.
struct SCartDataServer : WireRecord<SCartDataServer> {
    SCartDataBase sDataBase;
    SCartHeros sHeros;
    SCartHistory sCartHistory;

    // Whether a character (id above 0) is among the cart's attackers.
    bool IsHaveFightDBID(int64_t dbID) const;

    static constexpr auto Wire() {
        using S = SCartDataServer;
        using namespace wire;
        return Fields(Record("1DE", &S::sDataBase), Record("2HS", &S::sHeros), Record("3CY", &S::sCartHistory));
    }
    static constexpr auto Binary() {
        using S = SCartDataServer;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::sDataBase), Field(&S::sHeros), Field(&S::sCartHistory));
    }
};
static_assert(wire::BinarySize<SCartDataServer>() == 4926);

extern template class WireRecord<SSoloArenaDataServer>;
extern template class WireRecord<SCartDataBase>;
extern template class WireRecord<SCartHistoryInfo>;
extern template class WireRecord<SCartHistory>;
extern template class WireRecord<SCartDataServer>;

}  // namespace tolvane
