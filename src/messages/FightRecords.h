#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/ArenaRecords.h"
#include "messages/WireRecord.h"

// The course of fights the server decides (arena, cart, tournament and map
// fights), its verdict on fights the client computed, the monster line-ups it
// assigns, and the hit-point and experience records exchanged after a fight.
// Steps and results are sequences: a null entry on the wire is left out.
// Unit line-ups are slots: a null slot stays empty in its place.

namespace tolvane {

// The effect of one step on one target. JSON numbers; narrower fields keep
// the low bits.
struct SArenaFightResult : WireRecord<SArenaFightResult> {
    int32_t nTargetPos = 0;
    int32_t nTargetValue = 0;
    uint8_t bMiss = 0;
    uint8_t bWard = 0;
    bool bCriticalHit = false;
    int16_t ustTrickID = 0;
    bool bStrike = false;
    int32_t nTargetHP = 0;

    static constexpr auto Wire() {
        using S = SArenaFightResult;
        using namespace wire;
        return Fields(Number("1TS", &S::nTargetPos), Number("2TE", &S::nTargetValue), Number("3MS", &S::bMiss),
                      Number("4WD", &S::bWard), Number("5CT", &S::bCriticalHit), Number("6TD", &S::ustTrickID),
                      Number("7SE", &S::bStrike), Number("8TP", &S::nTargetHP));
    }
    static constexpr auto Binary() {
        using S = SArenaFightResult;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nTargetPos), Field(&S::nTargetValue), Field(&S::bMiss), Field(&S::bWard),
                                 Field(&S::bCriticalHit), Field(&S::ustTrickID), Field(&S::bStrike),
                                 Field(&S::nTargetHP));
    }
};
static_assert(wire::BinarySize<SArenaFightResult>() == 18);

// One step of a server-decided fight. The four per-position arrays exist only
// once the server sent them; the binary form does not carry them.
struct SArenaFightDetail : WireRecord<SArenaFightDetail> {
    int32_t nFightTime = 0;
    int32_t nAttackPos = 0;
    bool bNeedDoubleHit = false;
    bool bNeedStrike = false;
    int16_t nDamCount = 0;
    int32_t nSrcHPRestore = 0;
    int32_t nSrcValue = 0;
    int32_t nStrikeDamage = 0;
    std::vector<SArenaFightResult> sResult;
    int16_t nSkillIndex = 0;
    int32_t nAttackHP = 0;
    std::optional<std::array<int32_t, 5>> sHeroZhongDuDam;
    std::optional<std::array<int32_t, 5>> sMonsterZhongDuDam;
    std::optional<std::array<int32_t, 5>> sHeroCDTime;
    std::optional<std::array<int32_t, 5>> sMonsterCDTime;

    static constexpr auto Wire() {
        using S = SArenaFightDetail;
        using namespace wire;
        return Fields(Number("1FE", &S::nFightTime), Number("2AS", &S::nAttackPos), Number("3NT", &S::bNeedDoubleHit),
                      Number("4NE", &S::bNeedStrike), Number("5DT", &S::nDamCount), Number("6SE", &S::nSrcHPRestore),
                      Number("7SE", &S::nSrcValue), Number("8SE", &S::nStrikeDamage), Records("9RT", &S::sResult),
                      Number("10SX", &S::nSkillIndex), Number("11AP", &S::nAttackHP),
                      Numbers("12HM", &S::sHeroZhongDuDam), Numbers("13MM", &S::sMonsterZhongDuDam),
                      Numbers("14HE", &S::sHeroCDTime), Numbers("15ME", &S::sMonsterCDTime));
    }
    static constexpr auto Binary() {
        using S = SArenaFightDetail;
        using namespace wire::bin;
        return Layout(Field(&S::nFightTime), Field(&S::nAttackPos), Skip<3>(), Field(&S::bNeedDoubleHit),
                      Field(&S::bNeedStrike), Field(&S::nDamCount), Field(&S::nSrcHPRestore), Field(&S::nSrcValue),
                      Field(&S::nStrikeDamage), Array<5>(&S::sResult), Field(&S::nSkillIndex), Field(&S::nAttackHP));
    }
};
static_assert(wire::BinarySize<SArenaFightDetail>() == 123);

// A server-decided fight against another player's line-up: flags, the
// opponent's name and units, up to 100 steps (always 100 in binary form).
struct SArenaFightData : WireRecord<SArenaFightData> {
    bool bMonster = false;
    bool bWin = false;
    bool bCanFight = false;
    std::string strCharName;
    ArenaHeroSlots sDstData;
    std::vector<SArenaFightDetail> sFightDetail;

    static constexpr auto Wire() {
        using S = SArenaFightData;
        using namespace wire;
        return Fields(Text("1MR", &S::bMonster), Text("2WN", &S::bWin), Text("3CT", &S::bCanFight),
                      Text("4CE", &S::strCharName), Records("5DA", &S::sDstData), Records("6FL", &S::sFightDetail));
    }
    static constexpr auto Binary() {
        using S = SArenaFightData;
        using namespace wire::bin;
        return Layout(Field(&S::bMonster), Field(&S::bWin), Field(&S::bCanFight), Text<33>(&S::strCharName),
                      Array<5>(&S::sDstData), Array<100>(&S::sFightDetail));
    }
};
static_assert(wire::BinarySize<SArenaFightData>() == 15621);

// A tournament fight: adds the player's own units and name, both sides'
// assisting units, the draw flag and the round.
struct SArenaFightDataEx : WireRecord<SArenaFightDataEx, SArenaFightData> {
    ArenaHeroSlots sSrcData;
    std::string szSrcCharName;
    int32_t nSrcAidCount = 0;
    int32_t nDstAidCount = 0;
    bool bDraw = false;
    int32_t nRound = 0;

    static constexpr auto Wire() {
        using S = SArenaFightDataEx;
        using namespace wire;
        return Fields(Records("1SA", &S::sSrcData), Text("2SE", &S::szSrcCharName), Text("3ST", &S::nSrcAidCount),
                      Text("4DT", &S::nDstAidCount), Text("5DW", &S::bDraw), Text("6RD", &S::nRound));
    }
    static constexpr auto Binary() {
        using S = SArenaFightDataEx;
        using namespace wire::bin;
        return Layout(Array<5>(&S::sSrcData), Text<33>(&S::szSrcCharName), Field(&S::nSrcAidCount),
                      Field(&S::nDstAidCount), Field(&S::bDraw), Field(&S::nRound));
    }
};
static_assert(wire::BinarySize<SArenaFightDataEx>() == 18952);

// One unit of a server-decided map fight. Properties 2 to 8 are JSON numbers.
struct SServerFightCharData : WireRecord<SServerFightCharData> {
    int64_t lOnlyID = 0;
    int32_t nID = 0;
    int32_t nPosition = 0;
    int32_t nHP = 0;
    int32_t nMaxHP = 0;
    int32_t nCDTime = 0;
    std::array<int64_t, 3> lstSkillID{};
    std::array<int32_t, 3> lstSkillLv{};

    // Both sides' units may arrive as many empty objects: they read one record.
    static constexpr bool kWireSharesEmpty = true;

    static constexpr auto Wire() {
        using S = SServerFightCharData;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Number("2ID", &S::nID), Number("3PN", &S::nPosition),
                      Number("4HP", &S::nHP), Number("5MP", &S::nMaxHP), Number("6CE", &S::nCDTime),
                      Numbers("7SD", &S::lstSkillID), Numbers("8SV", &S::lstSkillLv));
    }
    static constexpr auto Binary() {
        using S = SServerFightCharData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::lOnlyID), Field(&S::nID), Field(&S::nPosition), Field(&S::nHP),
                                 Field(&S::nMaxHP), Field(&S::nCDTime), Field(&S::lstSkillID), Field(&S::lstSkillLv));
    }
};
static_assert(wire::BinarySize<SServerFightCharData>() == 64);

using ServerFightUnitSlots = RecordSlots<SServerFightCharData>;

// A server-decided map fight: key, flags, the opponent's name and both sides'
// five units. Base of the JSON and the binary variant.
struct SServerFightData : WireRecord<SServerFightData> {
    int64_t lKey = 0;
    bool bMonster = false;
    bool bWin = false;
    bool bCanFight = false;
    std::string strCharName;
    ServerFightUnitSlots vHero;
    ServerFightUnitSlots vMonster;

    static constexpr auto Wire() {
        using S = SServerFightData;
        using namespace wire;
        return Fields(Text("1KY", &S::lKey), Text("2MR", &S::bMonster), Text("3WN", &S::bWin),
                      Text("4CT", &S::bCanFight), Text("5CE", &S::strCharName), Records("6HO", &S::vHero),
                      Records("7MR", &S::vMonster));
    }
    static constexpr auto Binary() {
        using S = SServerFightData;
        using namespace wire::bin;
        return Layout(Field(&S::lKey), Field(&S::bMonster), Field(&S::bWin), Field(&S::bCanFight),
                      Text<33>(&S::strCharName), Array<5>(&S::vHero), Array<5>(&S::vMonster));
    }
};
static_assert(wire::BinarySize<SServerFightData>() == 684);

// The JSON variant: adds the steps.
struct SServerFightData_Json : WireRecord<SServerFightData_Json, SServerFightData> {
    std::vector<SArenaFightDetail> sFightDetail;

    static constexpr auto Wire() {
        using S = SServerFightData_Json;
        return wire::Fields(wire::Records("8FL", &S::sFightDetail));
    }
};

// The binary-only variant: 300 steps after the head.
struct SServerFightData_NoJson : WireRecord<SServerFightData_NoJson, SServerFightData> {
    std::vector<SArenaFightDetail> sFightDetail;

    static constexpr auto Binary() {
        using S = SServerFightData_NoJson;
        return wire::bin::Layout(wire::bin::Array<300>(&S::sFightDetail));
    }
};
static_assert(wire::BinarySize<SServerFightData_NoJson>() == 37584);

// One of the player's units in the server's verdict.
struct SServerFightHeroData : WireRecord<SServerFightHeroData> {
    int64_t lOnlyID = 0;
    int32_t nID = 0;
    int32_t nPosition = 0;
    int32_t nBeginHP = 0;
    int32_t nEndHP = 0;

    static constexpr auto Wire() {
        using S = SServerFightHeroData;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2ID", &S::nID), Text("3PN", &S::nPosition),
                      Text("4BP", &S::nBeginHP), Text("5EP", &S::nEndHP));
    }
    static constexpr auto Binary() {
        using S = SServerFightHeroData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::lOnlyID), Field(&S::nID), Field(&S::nPosition), Field(&S::nBeginHP),
                                 Field(&S::nEndHP));
    }
};
static_assert(wire::BinarySize<SServerFightHeroData>() == 24);

// The server's short verdict on a fight the client computed and reported.
struct SServerFightData_v2 : WireRecord<SServerFightData_v2> {
    int64_t lKey = 0;
    int32_t nElementPointID = 0;
    bool bWin = false;
    int32_t nRounds = 0;
    int32_t nFightTime = 0;
    int32_t nRealTime = 0;
    std::vector<SServerFightHeroData> lstHero;  // at most 5

    static constexpr auto Wire() {
        using S = SServerFightData_v2;
        using namespace wire;
        return Fields(Text("1KY", &S::lKey), Text("2ED", &S::nElementPointID), Text("3WN", &S::bWin),
                      Text("4RS", &S::nRounds), Text("5FE", &S::nFightTime), Text("6RE", &S::nRealTime),
                      Records("7HO", &S::lstHero).Cap(5));
    }
};

// One monster of a line-up the server assigns to a map fight.
struct SMonsterInfo : WireRecord<SMonsterInfo> {
    int32_t nOnlyID = 0;
    int32_t nMonsterID = 0;
    int32_t nPos = 0;

    static constexpr auto Wire() {
        using S = SMonsterInfo;
        using namespace wire;
        return Fields(Text("1OD", &S::nOnlyID), Text("2MD", &S::nMonsterID), Text("3PS", &S::nPos));
    }
};

// The monster line-up of a map fight: of the first five monsters sent, those
// with an id.
struct SFightMonsterID : WireRecord<SFightMonsterID> {
    int32_t nElementID = 0;
    int32_t nMapID = 0;
    int32_t nHardLv = 0;
    int32_t nNpcID = 0;
    int32_t nFightType = 0;
    std::vector<SMonsterInfo> lstMonster;

    // Takes the other line-up's five numbers and monsters.
    void SetServerData(const SFightMonsterID& other);

    static constexpr auto Wire() {
        using S = SFightMonsterID;
        using namespace wire;
        return Fields(
            Text("1ED", &S::nElementID), Text("2MD", &S::nMapID), Text("3HV", &S::nHardLv), Text("4ND", &S::nNpcID),
            Text("5FE", &S::nFightType),
            Records("6MR", &S::lstMonster).Cap(5).KeepIf([](const SMonsterInfo& m) { return m.nOnlyID > 0; }));
    }
};

// A hero unit's hit points; both sides send it.
struct CUpdateHeroHP : WireRecord<CUpdateHeroHP> {
    int64_t m_lOnlyID = 0;
    int32_t m_nHP = 0;

    CUpdateHeroHP() = default;
    CUpdateHeroHP(int64_t onlyID, int32_t hp) : m_lOnlyID(onlyID), m_nHP(hp) {}

    static constexpr auto Wire() {
        using S = CUpdateHeroHP;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2HP", &S::m_nHP));
    }
};

// Experience a hero unit gained from a fight (also the game's own value
// record when it computes experience).
struct CDoneBattleHeroLevelUp : WireRecord<CDoneBattleHeroLevelUp> {
    int64_t m_lOnlyID = 0;
    int32_t m_nAddExpValue = 0;
    bool m_bLevelUpSucc = false;

    static constexpr auto Wire() {
        using S = CDoneBattleHeroLevelUp;
        using namespace wire;
        return Fields(Text("1OD", &S::m_lOnlyID), Text("2AE", &S::m_nAddExpValue), Text("3LC", &S::m_bLevelUpSucc));
    }
};

extern template class WireRecord<SArenaFightResult>;
extern template class WireRecord<SArenaFightDetail>;
extern template class WireRecord<SArenaFightData>;
extern template class WireRecord<SArenaFightDataEx, SArenaFightData>;
extern template class WireRecord<SServerFightCharData>;
extern template class WireRecord<SServerFightData>;
extern template class WireRecord<SServerFightData_Json, SServerFightData>;
extern template class WireRecord<SServerFightData_NoJson, SServerFightData>;
extern template class WireRecord<SServerFightHeroData>;
extern template class WireRecord<SServerFightData_v2>;
extern template class WireRecord<SMonsterInfo>;
extern template class WireRecord<SFightMonsterID>;
extern template class WireRecord<CUpdateHeroHP>;
extern template class WireRecord<CDoneBattleHeroLevelUp>;

}  // namespace tolvane
