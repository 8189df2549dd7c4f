#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "messages/ArenaRecords.h"
#include "messages/MiscRecords.h"
#include "messages/RankingRecords.h"
#include "messages/WireMessage.h"

// The ranking lists (sect, level, cultivation, WuLiang and tower rankings and
// the ranking reward) and the tournament (its data, operations and line-up).
// No feature sends these requests or handles these answers: the answers are
// decoded and the router logs them as unhandled. The wire forms are complete
// for a feature built on them. A result code is 0 for success.

namespace tolvane {

// The ranking kinds.
enum class eTopType : int32_t {
    eTopType_Sect = 0,
    eTopType_Level = 1,
    eTopType_XiuWei_Quan = 2,
    eTopType_XiuWei_Dao = 3,
    eTopType_XiuWei_Gun = 4,
    eTopType_XiuWei_Jian = 5,
    eTopType_XiuWei_ShenFa = 6,
    eTopType_XiuWei_XinFa = 7,
    eTopType_XiuWei_QiMen = 8,
    eTopType_WuLiang = 9,
    eTopType_PaTa = 10,
    eTopType_Max = 11,
};

// The lengths of the ranking lists.
enum E_TOP_DATA : int32_t {
    E_TOP_DATA_LEN = 100,  // entries of a ranking list
    E_TOP_SECT_LEN = 20,   // entries of the sect ranking
    E_TOP_SECT_RANK = 20,
};

// The tournament operations.
enum class eTournOpeType : int32_t {
    eTOT_Aid = 0,
    eTOT_Team = 1,
    eTOT_LookChallLst = 2,
    eTOT_Chall = 3,
    eTOT_AddChallCnt = 4,
    eTOT_TopOneBuff = 5,
    eTOT_max = 6,
};

// ---- Requests ----

// Asks for a ranking list.
class Msg_C_S_ReqTop : public ClientJsonMsg<Msg_C_S_ReqTop, 124> {
public:
    int32_t nTopIndex = 0;   // an eTopType value
    int32_t nSectIndex = 0;  // for the sect ranking

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTop;
        using namespace wire;
        return Fields(Text("1TX", &S::nTopIndex), Text("2SX", &S::nSectIndex));
    }
};

// Claims the reward of a ranking.
class Msg_C_S_ReqTopRankReward : public ClientJsonMsg<Msg_C_S_ReqTopRankReward, 203> {
public:
    int32_t nTopIndex = 0;  // an eTopType value
    int32_t nSectIndex = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTopRankReward;
        using namespace wire;
        return Fields(Text("1TX", &S::nTopIndex), Text("2SX", &S::nSectIndex));
    }
};

// Asks for the tournament data.
class Msg_C_S_ReqTournData : public ClientJsonMsg<Msg_C_S_ReqTournData, 332> {
public:
    bool bJoin = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTournData;
        return wire::Fields(wire::Text("1JN", &S::bJoin));
    }
};

// One tournament operation.
class Msg_C_S_ReqTournOpe : public ClientJsonMsg<Msg_C_S_ReqTournOpe, 333> {
public:
    int32_t nOpeType = 0;     // an eTournOpeType value
    int64_t nTargetDBID = 0;  // the target's character id

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTournOpe;
        using namespace wire;
        return Fields(Text("1OE", &S::nOpeType), Text("2TD", &S::nTargetDBID));
    }
};

// Places a hero unit into the tournament line-up, or takes it out.
class Msg_C_S_ReqTournSetHeroPos : public ClientJsonMsg<Msg_C_S_ReqTournSetHeroPos, 334> {
public:
    int64_t lOnlyID = 0;
    int32_t nPosIndex = 0;
    bool bCancle = false;  // take the unit out instead of placing it

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqTournSetHeroPos;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2PX", &S::nPosIndex), Text("3CE", &S::bCancle));
    }
};

// ---- Answers ----
//
// A ranking list takes its rows in order up to its length (20 for the sect
// ranking, 100 for the others); rows past it are neither converted nor kept,
// not even looked at. A null row within the length fails the whole answer.
// The first place's profile is converted only when sent.

inline constexpr std::size_t kTopSectRows = E_TOP_SECT_LEN;
inline constexpr std::size_t kTopRows = E_TOP_DATA_LEN;

// The sect ranking.
class Msg_S_C_AckTop_Sect : public ServerJsonMsg<Msg_S_C_AckTop_Sect, 1246> {
public:
    int32_t nMyRanking = 0;
    int32_t nSectIndex = 0;
    std::vector<STop_XiuWei> lstTopSect;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTop_Sect;
        using namespace wire;
        return Fields(Text("1Pz", &S::nMyRanking), Text("2SX", &S::nSectIndex),
                      Records("3DA", &S::lstTopSect).Cap(kTopSectRows).OnNull(NullEntries::Fail),
                      Record("4FA", &S::sFirstData));
    }
};

// The level ranking.
class Msg_S_C_AckTop_Level : public ServerJsonMsg<Msg_S_C_AckTop_Level, 1247> {
public:
    int32_t nMyRanking = 0;
    std::vector<STop_Level> lstTopLevel;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTop_Level;
        using namespace wire;
        return Fields(Text("1Pz", &S::nMyRanking),
                      Records("2DA", &S::lstTopLevel).Cap(kTopRows).OnNull(NullEntries::Fail),
                      Record("3FA", &S::sFirstData));
    }
};

// One of the seven cultivation rankings.
class Msg_S_C_AckTop_XiuWei : public ServerJsonMsg<Msg_S_C_AckTop_XiuWei, 1248> {
public:
    int32_t nTopIndex = 0;  // an eTopType value from 2 to 8
    int32_t nMyRanking = 0;
    std::vector<STop_XiuWei> lstTopXiuWei;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTop_XiuWei;
        using namespace wire;
        return Fields(Text("1TX", &S::nTopIndex), Text("2Pz", &S::nMyRanking),
                      Records("3DA", &S::lstTopXiuWei).Cap(kTopRows).OnNull(NullEntries::Fail),
                      Record("4FA", &S::sFirstData));
    }
};

// The WuLiang ranking (a challenge of numbered layers).
class Msg_S_C_AckTop_WuLiang : public ServerJsonMsg<Msg_S_C_AckTop_WuLiang, 1249> {
public:
    int32_t nMyRanking = 0;
    std::vector<STop_WuLiang> lstTopWuLiang;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTop_WuLiang;
        using namespace wire;
        return Fields(Text("1Pz", &S::nMyRanking),
                      Records("2DA", &S::lstTopWuLiang).Cap(kTopRows).OnNull(NullEntries::Fail),
                      Record("3FA", &S::sFirstData));
    }
};

// The tower ranking.
class Msg_S_C_AckTop_PaTa : public ServerJsonMsg<Msg_S_C_AckTop_PaTa, 1276> {
public:
    int32_t nMyRanking = 0;
    std::vector<STop_PaTa> lstTopPaTa;
    std::optional<STopCharData> sFirstData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTop_PaTa;
        using namespace wire;
        return Fields(Text("1Pz", &S::nMyRanking),
                      Records("2DA", &S::lstTopPaTa).Cap(kTopRows).OnNull(NullEntries::Fail),
                      Record("3FA", &S::sFirstData));
    }
};

// Result of claiming a ranking reward (answers request 203).
class Msg_S_C_AckTopRankReward : public ServerJsonMsg<Msg_S_C_AckTopRankReward, 1256> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTopRankReward;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of a tournament aid.
class Msg_S_C_AckTournAid : public ServerJsonMsg<Msg_S_C_AckTournAid, 1542> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTournAid;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// The tournament line-up after a change: the fight snapshots of its units.
// Only the first five entries are converted; later ones stay as entries
// without values, and a null one there is not looked at. The two id arrays
// are declared but never filled.
class Msg_S_C_AckTournSetHeroPos : public ServerJsonMsg<Msg_S_C_AckTournSetHeroPos, 1543> {
public:
    static constexpr std::size_t kConvertedHeroes = 5;

    int32_t nResult = 0;
    std::optional<std::vector<SArenaHeroInfo>> sHero;
    std::optional<std::vector<int64_t>> nHeroOnlyID;
    std::optional<std::vector<int32_t>> nPosIndex;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTournSetHeroPos;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult),
                      Records("2HO", &S::sHero).ConvertFirst(kConvertedHeroes).OnNull(NullEntries::Fail));
    }
};

// The tournament team. A null member entry fails the whole answer.
class Msg_S_C_Ack_TournTeam : public ServerJsonMsg<Msg_S_C_Ack_TournTeam, 1544> {
public:
    int32_t nResult = 0;
    std::vector<STournMemberInfo> lstMember;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_TournTeam;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Records("2LT", &S::lstMember).OnNull(NullEntries::Fail));
    }
};

// A tournament challenge operation and the challenge list. A null entry
// fails the whole answer.
class Msg_S_C_AckTournChall : public ServerJsonMsg<Msg_S_C_AckTournChall, 1551> {
public:
    int32_t nResult = 0;
    int32_t nOpe = 0;  // an eTournOpeType value
    int64_t nTargetDBID = 0;
    std::vector<STournMemberInfo> lstChallLst;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTournChall;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OE", &S::nOpe), Text("3TD", &S::nTargetDBID),
                      Records("4CT", &S::lstChallLst).OnNull(NullEntries::Fail));
    }
};

void RegisterRankingMessages();

extern template class JsonMsg<Msg_C_S_ReqTop, 124>;
extern template class JsonMsg<Msg_C_S_ReqTopRankReward, 203>;
extern template class JsonMsg<Msg_C_S_ReqTournData, 332>;
extern template class JsonMsg<Msg_C_S_ReqTournOpe, 333>;
extern template class JsonMsg<Msg_C_S_ReqTournSetHeroPos, 334>;
extern template class JsonMsg<Msg_S_C_AckTop_Sect, 1246>;
extern template class JsonMsg<Msg_S_C_AckTop_Level, 1247>;
extern template class JsonMsg<Msg_S_C_AckTop_XiuWei, 1248>;
extern template class JsonMsg<Msg_S_C_AckTop_WuLiang, 1249>;
extern template class JsonMsg<Msg_S_C_AckTop_PaTa, 1276>;
extern template class JsonMsg<Msg_S_C_AckTopRankReward, 1256>;
extern template class JsonMsg<Msg_S_C_AckTournAid, 1542>;
extern template class JsonMsg<Msg_S_C_AckTournSetHeroPos, 1543>;
extern template class JsonMsg<Msg_S_C_Ack_TournTeam, 1544>;
extern template class JsonMsg<Msg_S_C_AckTournChall, 1551>;

}  // namespace tolvane
