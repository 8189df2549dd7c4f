#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/ArenaRecords.h"
#include "messages/WireRecord.h"

// A player's tournament data: identity and standing, the five hero units the
// player fields and a log of thirty events, in JSON and binary form.

namespace tolvane {

// The player's identity.
struct STournHead : WireRecord<STournHead> {
    int64_t nAccountID = 0;
    int64_t nDBID = 0;
    std::string szAccountName;
    int32_t nServerID = 0;
    int32_t nServerChildID = 0;
    std::string szGameName;
    std::string szCharName;
    int32_t nLevel = 0;

    static constexpr auto Wire() {
        using S = STournHead;
        using namespace wire;
        return Fields(Text("1AD", &S::nAccountID), Text("2DD", &S::nDBID), Text("3AE", &S::szAccountName),
                      Text("4SD", &S::nServerID), Text("5SD", &S::nServerChildID), Text("6GE", &S::szGameName),
                      Text("7CE", &S::szCharName), Text("8LL", &S::nLevel));
    }
    static constexpr auto Binary() {
        using S = STournHead;
        using namespace wire::bin;
        return Layout(Field(&S::nAccountID), Field(&S::nDBID), Text<33>(&S::szAccountName), Field(&S::nServerID),
                      Field(&S::nServerChildID), Text<33>(&S::szGameName), Text<33>(&S::szCharName), Field(&S::nLevel));
    }
};
static_assert(wire::BinarySize<STournHead>() == 127);

// The player's standing. A standing received without a head keeps an empty
// one, which is also what a standing without a head writes.
struct STournDataBase : WireRecord<STournDataBase> {
    STournHead sTHead;
    int16_t nWinStreak = 0;
    int16_t nCurWinning = 0;
    int16_t nWinCount = 0;
    int16_t nFailCount = 0;
    int32_t nSumPrestige = 0;
    int16_t nAidCount = 0;
    uint8_t byCamp = 0;  // 1 red, any other value blue
    bool bJoin = false;
    int32_t nWaitSynPrestige = 0;
    int64_t n64ClearDataTime = 0;  // server clock
    int16_t stLastGetValue = 0;    // binary form only

    static constexpr auto Wire() {
        using S = STournDataBase;
        using namespace wire;
        return Fields(Record("1TD", &S::sTHead), Text("2WK", &S::nWinStreak), Text("3CG", &S::nCurWinning),
                      Text("4WT", &S::nWinCount), Text("5FT", &S::nFailCount), Text("6PE", &S::nSumPrestige),
                      Text("7AT", &S::nAidCount), Text("8CP", &S::byCamp), Text("9JN", &S::bJoin),
                      Text("10WE", &S::nWaitSynPrestige), Text("11CE", &S::n64ClearDataTime));
    }
    static constexpr auto Binary() {
        using S = STournDataBase;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::sTHead), Field(&S::nWinStreak), Field(&S::nCurWinning), Field(&S::nWinCount),
                                 Field(&S::nFailCount), Field(&S::nSumPrestige), Field(&S::nAidCount),
                                 Field(&S::byCamp), Field(&S::bJoin), Field(&S::nWaitSynPrestige),
                                 Field(&S::n64ClearDataTime), Field(&S::stLastGetValue));
    }
};
static_assert(wire::BinarySize<STournDataBase>() == 157);

// One logged tournament event.
struct STournHistoryInfo : WireRecord<STournHistoryInfo> {
    int64_t lStartTime = 0;  // server clock
    std::string szDstCharaName;
    int16_t stRound = 0;
    int16_t nHisType = 0;  // eTournHistoryType
    int16_t stGetPrestige = 0;
    int16_t nWinWinning = 0;
    int16_t nFailWinning = 0;

    static constexpr auto Wire() {
        using S = STournHistoryInfo;
        using namespace wire;
        return Fields(Text("1SE", &S::lStartTime), Text("2DE", &S::szDstCharaName), Text("3RD", &S::stRound),
                      Text("4HE", &S::nHisType), Text("5GE", &S::stGetPrestige), Text("6WG", &S::nWinWinning),
                      Text("7FG", &S::nFailWinning));
    }
    static constexpr auto Binary() {
        using S = STournHistoryInfo;
        using namespace wire::bin;
        return Layout(Field(&S::lStartTime), Text<33>(&S::szDstCharaName), Field(&S::stRound), Field(&S::nHisType),
                      Field(&S::stGetPrestige), Field(&S::nWinWinning), Field(&S::nFailWinning));
    }
};
static_assert(wire::BinarySize<STournHistoryInfo>() == 51);

// The event log: thirty slots; a log that was not sent is thirty empty slots.
struct STournHistory : WireRecord<STournHistory> {
    std::vector<std::optional<STournHistoryInfo>> sTHistory = std::vector<std::optional<STournHistoryInfo>>(30);

    static constexpr auto Wire() {
        using S = STournHistory;
        return wire::Fields(wire::Records("1HY", &S::sTHistory).CreateWhenAbsent(30));
    }
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Array<30>(&STournHistory::sTHistory)); }
};
static_assert(wire::BinarySize<STournHistory>() == 1530);

// The hero units the player fields: five slots.
struct STournHeros : WireRecord<STournHeros> {
    ArenaHeroSlots sHeroData = ArenaHeroSlots(5);

    static constexpr auto Wire() {
        using S = STournHeros;
        return wire::Fields(wire::Records("1HA", &S::sHeroData).CreateWhenAbsent(5));
    }
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Array<5>(&STournHeros::sHeroData)); }
};
static_assert(wire::BinarySize<STournHeros>() == 3285);

// One player's tournament data; the time of the last clearing comes only in
// binary form.
struct STournDataServer : WireRecord<STournDataServer> {
    STournDataBase sDataBase;
    STournHeros sHeros;
    STournHistory sLog;
    int64_t n64LastClearTime = 0;

    static constexpr auto Wire() {
        using S = STournDataServer;
        using namespace wire;
        return Fields(Record("1DE", &S::sDataBase), Record("2HS", &S::sHeros), Record("3LG", &S::sLog));
    }
    static constexpr auto Binary() {
        using S = STournDataServer;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::sDataBase), Field(&S::sHeros), Field(&S::sLog), Field(&S::n64LastClearTime));
    }
};
static_assert(wire::BinarySize<STournDataServer>() == 4980);

}  // namespace tolvane
