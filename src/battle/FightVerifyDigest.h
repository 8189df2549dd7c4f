#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/FightVerifyRecords.h"
#include "messages/FightRecords.h"

namespace tolvane {

// One hit of a fight as the player sees it: who struck whom in which round,
// for how much, with which outcome, and what it left. Poison ticks and slow
// marks a step carries are hits of their own (attacker 0).
struct FightDigestHit {
    enum class Kind : char { Hit = 'h', Poison = 'p', Slow = 's' };
    Kind eKind = Kind::Hit;
    int32_t nRound = 0;     // the step's index in the fight
    int32_t nAttacker = 0;  // position; 99 for a fight item, 0 for a tick
    int32_t nTarget = 0;    // position
    int32_t nValue = 0;     // a heal is negative
    int32_t nTagHP = 0;     // the target's HP after the hit
    std::string strFlags;   // miss, block, critical, strike back; follow-up asked; heal; all targets
    int32_t nHits = 1;      // the step's hit count
    int32_t nRestore = 0;   // the attacker's life steal (first hit of a step)
    int32_t nReflect = 0;   // damage reflected to the attacker (first hit of a step)
    int32_t nItem = 0;      // the fight item of an item step

    bool operator==(const FightDigestHit&) const = default;
    // "12 3>14 h v=120 hp=300 f=-C------ n=1 r=0 s=0 i=0"
    std::string Text() const;
    // What the hit did, without where: "v=120 hp=300 f=-C------ n=1 r=0 s=0 i=0".
    std::string Outcome() const;
};

// A fight reduced to what must come out the same on every run, in every
// process and every build: key, winner, rounds and every hit. Two digests
// of one fight compare hit by hit, so a change names the first hit that
// went another way.
struct FightDigest {
    std::string strName;  // which fight (tests and tools name theirs)
    int64_t lKey = 0;
    bool bWin = false;
    int32_t nRounds = 0;
    std::vector<FightDigestHit> lstHit;

    bool operator==(const FightDigest&) const = default;

    // The digest of a simulated fight record after a run of nRounds.
    static FightDigest Of(const SVersifyFightData& data, int32_t nRounds, std::string_view strName = {});

    // FNV-1a over the text: one number that stands for the whole fight.
    uint64_t Hash() const;
    // "fight <name> key <k> win <0|1> rounds <n> hits <count> hash <16 hex>",
    // then one line per hit.
    std::string Text() const;
    // Reads what Text wrote (several fights one after another); none for a
    // text that is not in that form.
    static std::optional<std::vector<FightDigest>> Parse(std::string_view text);

    // Empty when the two agree; otherwise the first difference:
    // "fight key 77, round 4, attacker 2, target 12, expected v=23 ..., got
    // v=25 ...", or the winner and rounds when every hit agrees.
    static std::string FirstDifference(const FightDigest& expected, const FightDigest& got);

    // The server's verdict against the local run: empty when key, winner,
    // rounds and the player's units' end HP agree. Otherwise the first hit
    // the verdict shows went another way: the hit at the server's last round
    // (a run too long or too short), the last hit on a unit whose end HP
    // differs, or the last hit for a winner alone.
    static std::string FirstDifferenceFromServer(const SServerFightData_v2& server, const FightDigest& local);
};

}  // namespace tolvane
