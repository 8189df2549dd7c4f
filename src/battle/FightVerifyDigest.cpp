/*
 * Flattens a recorded fight into a list of hits that can be written, hashed, read back and
 * compared. Of builds the list, Text writes it below a header line, and Parse turns such text into
 * digests again. FirstDifference compares two digests entry by entry, while
 * FirstDifferenceFromServer has just the server's key, round count, winner and end HP to go by.
 * Writing, hashing and parsing share one line format, so a change to it alters the hashes and has
 * to be made in ParseHit too.
 */
#include "battle/FightVerifyDigest.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/NumberText.h"

namespace tolvane {

namespace {

std::string Hex16(uint64_t v) {
    // Sixteen digits and the closing zero. Short values are padded: 255 gives 00000000000000ff.
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(v));
    return text.data();
}

// One miss, block, critical and strike-back letter each, then the step's
// follow-up (counter or double hit), heal and all-targets marks.
std::string Flags(const SVersifyFightDetail& step, const SVersifyFightResult* r) {
    // Each mark has a fixed place, with '-' for one that is not set, so the text is eight
    // characters long in all cases. A result with bMiss 2 and a critical hit gives "m-C-----".
    std::string f(8, '-');
    // Null for a step without a result; the first four places then stay '-'.
    if (r) {
        if (r->bMiss != 0) f[0] = r->bMiss == 2 ? 'm' : 'M';
        if (r->bWard != 0) f[1] = r->bWard == 2 ? 'b' : 'B';
        if (r->bCriticalHit) f[2] = 'C';
        if (r->bStrike) f[3] = 'S';
    }
    if (step.bNeedStrike) f[4] = 'K';
    if (step.bNeedDoubleHit) f[5] = 'D';
    if (step.bJiaXue) f[6] = 'H';
    if (step.bIsMutAtt) f[7] = 'A';
    return f;
}

// Splits at runs of spaces and yields no empty words. The words are views into the line, so its
// text has to outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t begin = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > begin) words.push_back(line.substr(begin, i - begin));
    }
    return words;
}

// "v=120" with the name "v": 120.
bool Field(std::string_view word, std::string_view name, int32_t& value) {
    // At least one character must follow the '=', so "v=" fails. The check for '=' right after the
    // name keeps a longer name with the same beginning from matching.
    if (word.size() <= name.size() + 1 || word.substr(0, name.size()) != name || word[name.size()] != '=') return false;
    return TryParseInt32(word.substr(name.size() + 1), value);
}

// Expects the ten words FightDigestHit::Text writes: the round, attacker>target, the kind, and
// seven named values in fixed order. One word too many or too few rejects the line.
std::optional<FightDigestHit> ParseHit(std::string_view line) {
    const auto w = Words(line);
    if (w.size() != 10) return std::nullopt;
    FightDigestHit hit;
    const std::size_t arrow = w[1].find('>');
    if (arrow == std::string_view::npos || !TryParseInt32(w[0], hit.nRound) ||
        !TryParseInt32(w[1].substr(0, arrow), hit.nAttacker) || !TryParseInt32(w[1].substr(arrow + 1), hit.nTarget) ||
        w[2].size() != 1)
        return std::nullopt;
    // Outcome writes the kind as this single character, so the cast brings the same value back.
    hit.eKind = static_cast<FightDigestHit::Kind>(w[2][0]);
    if (w[5].size() < 2 || w[5].substr(0, 2) != "f=") return std::nullopt;
    hit.strFlags = std::string(w[5].substr(2));
    if (!Field(w[3], "v", hit.nValue) || !Field(w[4], "hp", hit.nTagHP) || !Field(w[6], "n", hit.nHits) ||
        !Field(w[7], "r", hit.nRestore) || !Field(w[8], "s", hit.nReflect) || !Field(w[9], "i", hit.nItem))
        return std::nullopt;
    return hit;
}

std::string Where(int64_t lKey, const FightDigestHit& hit) {
    return "fight key " + IntToString(lKey) + ", round " + IntToString(hit.nRound) + ", attacker " +
           IntToString(hit.nAttacker) + ", target " + IntToString(hit.nTarget);
}

std::string Verdict(bool bWin, int32_t nRounds) {
    return std::string(bWin ? "win" : "loss") + " in " + IntToString(nRounds) + " rounds";
}

}  // namespace

// Leaves out round, attacker and target, because the difference messages name those separately;
// Text puts them in front.
std::string FightDigestHit::Outcome() const {
    return std::string(1, static_cast<char>(eKind)) + " v=" + IntToString(nValue) + " hp=" + IntToString(nTagHP) +
           " f=" + strFlags + " n=" + IntToString(nHits) + " r=" + IntToString(nRestore) +
           " s=" + IntToString(nReflect) + " i=" + IntToString(nItem);
}

std::string FightDigestHit::Text() const {
    return IntToString(nRound) + " " + IntToString(nAttacker) + ">" + IntToString(nTarget) + " " + Outcome();
}

FightDigest FightDigest::Of(const SVersifyFightData& data, int32_t nRounds, std::string_view strName) {
    FightDigest digest;
    digest.strName = std::string(strName);
    digest.lKey = data.lKey;
    digest.bWin = data.bWin;
    digest.nRounds = nRounds;
    const auto& steps = data.lstFightDetail;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SVersifyFightDetail* step = steps[i].get();
        // A null step yields no hits but still uses up its index, so the steps after it keep their
        // round numbers.
        if (!step) continue;
        const auto nRound = static_cast<int32_t>(i);
        bool bFirst = true;
        for (const auto& r : step->lstResult) {
            if (!r) continue;
            FightDigestHit hit;
            hit.nRound = nRound;
            hit.nAttacker = step->nAttackPos;
            hit.nTarget = r->nTargetPos;
            hit.nValue = r->nTargetValue;
            hit.nTagHP = r->nTagHP;
            hit.strFlags = Flags(*step, r.get());
            hit.nHits = step->nDamCount;
            hit.nItem = step->nUseItemID;
            // Restore and reflect belong to the step, not to a target. With three targets only the
            // first hit carries them, so they are not counted three times.
            if (bFirst) {
                hit.nRestore = step->nSrcHPRestore;
                hit.nReflect = step->nSrcValue;
            }
            bFirst = false;
            digest.lstHit.push_back(std::move(hit));
        }
        // bFirst is still true only if the step had no usable result. If it restored, reflected or
        // used nothing either, it leaves no hit.
        if (bFirst && (step->nSrcHPRestore != 0 || step->nSrcValue != 0 || step->nUseItemID != 0)) {
            // A step without a result still counts with what it did.
            FightDigestHit hit;
            hit.nRound = nRound;
            hit.nAttacker = step->nAttackPos;
            hit.strFlags = Flags(*step, nullptr);
            hit.nHits = step->nDamCount;
            hit.nRestore = step->nSrcHPRestore;
            hit.nReflect = step->nSrcValue;
            hit.nItem = step->nUseItemID;
            digest.lstHit.push_back(std::move(hit));
        }
        // Turns per-position values into entries of their own and skips zeros. Positions run from
        // 1 to 5 for heroes and from 11 to 15 for monsters: a 30 at index 2 of sMonsterZhongDuDam
        // becomes a poison entry with target 13 and value 30.
        const auto ticks = [&](const std::array<int32_t, 5>& values, int32_t nFirstPos, FightDigestHit::Kind kind) {
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (values[k] == 0) continue;
                FightDigestHit hit;
                hit.eKind = kind;
                hit.nRound = nRound;
                hit.nTarget = nFirstPos + static_cast<int32_t>(k);
                hit.nValue = values[k];
                hit.strFlags = std::string(8, '-');
                hit.nHits = 0;
                digest.lstHit.push_back(std::move(hit));
            }
        };
        // The order of these four calls is part of the digest: both the hash and the comparison by
        // index depend on it.
        ticks(step->sHeroZhongDuDam, 1, FightDigestHit::Kind::Poison);
        ticks(step->sMonsterZhongDuDam, 11, FightDigestHit::Kind::Poison);
        ticks(step->sHeroCDTime, 1, FightDigestHit::Kind::Slow);
        ticks(step->sMonsterCDTime, 11, FightDigestHit::Kind::Slow);
    }
    return digest;
}

// A 64-bit FNV-1a hash over the key, winner, round count and the text of each hit. The name is not
// included, so the same fight stored under two names has one hash.
uint64_t FightDigest::Hash() const {
    uint64_t h = 14695981039346656037ull;
    const auto add = [&h](std::string_view text) {
        for (const char c : text) {
            h ^= static_cast<uint8_t>(c);
            h *= 1099511628211ull;
        }
        // Ends each line within the hash, so text moved from one line to the next changes the
        // result.
        h ^= '\n';
        h *= 1099511628211ull;
    };
    add(IntToString(lKey) + " " + (bWin ? "1" : "0") + " " + IntToString(nRounds));
    for (const FightDigestHit& hit : lstHit) add(hit.Text());
    return h;
}

std::string FightDigest::Text() const {
    // Parse expects exactly twelve words here, so an empty name is written as "-" and a name must
    // not contain a space. The hit count tells Parse how many of the following lines belong to
    // this fight.
    std::string out = "fight " + (strName.empty() ? std::string("-") : strName) + " key " + IntToString(lKey) +
                      " win " + (bWin ? "1" : "0") + " rounds " + IntToString(nRounds) + " hits " +
                      IntToString(static_cast<int64_t>(lstHit.size())) + " hash " + Hex16(Hash()) + "\n";
    for (const FightDigestHit& hit : lstHit) out += hit.Text() + "\n";
    return out;
}

// Reads any number of fights, one after another. One malformed line makes the whole result
// nullopt, while text without any fight gives an empty list.
std::optional<std::vector<FightDigest>> FightDigest::Parse(std::string_view text) {
    std::vector<FightDigest> fights;
    std::size_t nPending = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        // For a last line without a newline, end is the text's size, so begin passes it and the
        // loop stops.
        begin = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // At zero the next line has to be a header; otherwise it is a hit of the fight read last.
        // A header with 2 hits is followed by two hit lines before another header is accepted.
        if (nPending == 0) {
            const auto w = Words(line);
            int32_t nRounds = 0;
            int64_t nHits = 0;
            FightDigest d;
            if (w.size() != 12 || w[0] != "fight" || w[2] != "key" || w[4] != "win" || w[6] != "rounds" ||
                w[8] != "hits" || w[10] != "hash" || !TryParseInt64(w[3], d.lKey) || !TryParseInt32(w[7], nRounds) ||
                !TryParseInt64(w[9], nHits) || nHits < 0 || (w[5] != "0" && w[5] != "1"))
                return std::nullopt;
            d.strName = w[1] == "-" ? std::string() : std::string(w[1]);
            d.bWin = w[5] == "1";
            d.nRounds = nRounds;
            fights.push_back(std::move(d));
            nPending = static_cast<std::size_t>(nHits);
            continue;
        }
        auto hit = ParseHit(line);
        if (!hit) return std::nullopt;
        fights.back().lstHit.push_back(std::move(*hit));
        --nPending;
    }
    // The text ended before all the hits its last header announced.
    if (nPending != 0) return std::nullopt;
    return fights;
}

// Hits are compared before the key and the verdict, so the message points to the earliest entry
// that differs. An empty string means no difference.
std::string FightDigest::FirstDifference(const FightDigest& expected, const FightDigest& got) {
    const std::size_t n = std::max(expected.lstHit.size(), got.lstHit.size());
    for (std::size_t i = 0; i < n; ++i) {
        const FightDigestHit* e = i < expected.lstHit.size() ? &expected.lstHit[i] : nullptr;
        const FightDigestHit* g = i < got.lstHit.size() ? &got.lstHit[i] : nullptr;
        if (e && g && *e == *g) continue;
        // The index is below the longer list's size, so at least one side is there and g is valid
        // when e is null.
        const FightDigestHit& at = e ? *e : *g;
        // When both hits agree on place and kind, Where has already named the place and the
        // outcomes suffice; otherwise each side is written in full.
        const bool bSamePlace = e && g && e->nRound == g->nRound && e->nAttacker == g->nAttacker &&
                                e->nTarget == g->nTarget && e->eKind == g->eKind;
        const auto side = [&](const FightDigestHit* hit) {
            if (!hit) return std::string("no hit");
            return bSamePlace ? hit->Outcome() : hit->Text();
        };
        return Where(expected.lKey, at) + ", expected " + side(e) + ", got " + side(g);
    }
    if (expected.lKey != got.lKey)
        return "fight key " + IntToString(expected.lKey) + ", expected the key, got key " + IntToString(got.lKey);
    if (expected.bWin != got.bWin || expected.nRounds != got.nRounds)
        return "fight key " + IntToString(expected.lKey) + ", every hit agrees, expected " +
               Verdict(expected.bWin, expected.nRounds) + ", got " + Verdict(got.bWin, got.nRounds);
    return {};
}

// Compares the key, the round count, the end HP and the winner in that order and reports the first
// difference it can name, tied to a local hit where there is one. An empty string means none was
// found.
std::string FightDigest::FirstDifferenceFromServer(const SServerFightData_v2& server, const FightDigest& local) {
    const std::string key = "fight key " + IntToString(server.lKey);
    if (server.lKey != local.lKey) return key + ", expected the key, got key " + IntToString(local.lKey);
    // Finds the last direct hit in a round below the given one, passing over poison and slow
    // entries; null if there is none.
    const auto lastHitBefore = [&](int32_t nRound) -> const FightDigestHit* {
        const FightDigestHit* last = nullptr;
        for (const FightDigestHit& hit : local.lstHit)
            if (hit.nRound < nRound && hit.eKind == FightDigestHit::Kind::Hit) last = &hit;
        return last;
    };
    const std::string verdicts =
        ", expected " + Verdict(server.bWin, server.nRounds) + ", got " + Verdict(local.bWin, local.nRounds);
    // Rounds count from 0, so a server fight of 5 rounds ends with round 4, and the first local
    // hit of round 5 is where the fights part.
    if (server.nRounds < local.nRounds) {
        // The server's fight was over where the local one went on.
        for (const FightDigestHit& hit : local.lstHit)
            if (hit.nRound == server.nRounds)
                return Where(server.lKey, hit) + ", expected the end of the fight (" +
                       Verdict(server.bWin, server.nRounds) + "), got " + hit.Outcome();
    }
    if (server.nRounds > local.nRounds) {
        if (const FightDigestHit* last = lastHitBefore(local.nRounds))
            return Where(server.lKey, *last) + ", expected the fight to go on to round " + IntToString(server.nRounds) +
                   " (" + Verdict(server.bWin, server.nRounds) + "), got its end after " + last->Outcome() + " (" +
                   Verdict(local.bWin, local.nRounds) + ")";
        return key + verdicts;
    }
    for (const SServerFightHeroData& unit : server.lstHero) {
        const FightDigestHit* last = nullptr;
        // Slow entries change no HP, so they are passed over in looking for the unit's last entry.
        for (const FightDigestHit& hit : local.lstHit)
            if (hit.nTarget == unit.nPosition && hit.eKind != FightDigestHit::Kind::Slow) last = &hit;
        // A poison entry carries no remaining HP, so a unit whose last entry is one cannot be
        // compared, nor can a unit that was not targeted.
        if (!last || last->eKind != FightDigestHit::Kind::Hit || last->nTagHP == unit.nEndHP) continue;
        return Where(server.lKey, *last) + ", expected hp=" + IntToString(unit.nEndHP) + " at the end, got " +
               last->Outcome();
    }
    if (server.bWin != local.bWin) {
        // Rounds and comparable HP agree by now, so the last direct hit is the nearest place to
        // report for a different winner.
        if (const FightDigestHit* last = lastHitBefore(local.nRounds))
            return Where(server.lKey, *last) + ", the last hit" + verdicts;
        return key + verdicts;
    }
    return {};
}

}  // namespace tolvane
