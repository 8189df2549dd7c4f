// The same seeded fights give the same digests (key, winner, rounds, every
// hit) run after run, in another process and in every build; the pinned
// digests live in tests/data/battle/fight_digests.txt, and a change of any
// fight result names the first hit that went another way.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "SimFighters.h"
#include "battle/FightVerifyDigest.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "platform/ProcessState.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

// POSIX leaves it to the program to declare environ. It is read below to build the environment of
// the spawned process.
extern char** environ;

namespace tolvane {
namespace {

using test::Lv2;
using test::SimFighter;
using CharPtr = ServerFightMgrEx::CharPtr;

// The numeric ids here are repeated as text in the rows of LoadTables, so a change has to be made
// in both places. kHeal has no row there: it is registered with GameCustomSkillMgr and points to
// kAllyIcon through its icon.
constexpr int64_t kSingle = 101;    // one enemy
constexpr int64_t kAll = 102;       // all enemies
constexpr int64_t kThrice = 103;    // one enemy, a status that makes it hit three times
constexpr int64_t kAllyIcon = 104;  // one ally: the heal's icon row
constexpr int64_t kHeal = 900001;   // a player-made healing skill
constexpr int32_t kThriceStatus = 9101;
// Each of these ids names a row that binds one status: 601 binds 9201, 602 binds 9202 and 603
// binds 9203. Fighter hands them out by index.
constexpr int32_t kPoisonPro = 601;  // equipment special properties
constexpr int32_t kSlowPro = 602;
constexpr int32_t kWeakPro = 603;
constexpr int32_t kItem = 3101;  // a fight item that heals the own side by a fifth

const char* const kGoldenPath = TOLVANE_TEST_DATA_DIR "/battle/fight_digests.txt";
const char* const kOtherProcessOut = "TOLVANE_FIGHT_DIGEST_OUT";

// Puts the process into the state a fight needs: tables, the player-made heal, the manager's
// settings and the fight host. The reset must stay first, since it would undo what is installed
// after it, and the tables must be registered before rows are loaded into them.
void LoadTables() {
    platform::ResetProcessState();
    AllTableDefines::RegisteAllTables();
    using S = CSkillTable;
    test::LoadIntoRegistered<S>(
        test::TableText(S::eSki_Count)
            .Row({{S::eSki_ID, "101"}, {S::eSki_Speed, "1"}, {S::eSki_SkilObjectType, "DiFangDanTi|DiFangDanTi"}})
            .Row({{S::eSki_ID, "102"}, {S::eSki_Speed, "1.5"}, {S::eSki_SkilObjectType, "DiFangQuanTi|DiFangQuanTi"}})
            .Row({{S::eSki_ID, "103"},
                  {S::eSki_Speed, "1.2"},
                  {S::eSki_SkilObjectType, "DiFangDanTi"},
                  {S::eSki_AddStatuTarget, "9101*60"}})
            .Row({{S::eSki_ID, "104"}, {S::eSki_Speed, "1"}, {S::eSki_SkilObjectType, "WoFangDanTi"}}));
    using ST = CStatusTable;
    // 9101 is the status that skill 103 names in its target column. 9201 to 9203 are reached
    // through the special properties, and 9301 through the item. Its HPPer#200 is per mille, 200
    // of 1000, which is the fifth that kItem heals.
    test::LoadIntoRegistered<ST>(
        test::TableText(ST::eSta_Desc + 1)
            .Row({{ST::eSta_ID, "9101"}, {ST::eSta_KeepTimeOfStatus, "3000"}, {ST::eSta_EffectIntervalTime, "1000"}})
            .Row({{ST::eSta_ID, "9201"},
                  {ST::eSta_KeepTimeOfStatus, "5000"},
                  {ST::eSta_SpecialType, "ZhongDu"},
                  {ST::eSta_MaxCount, "3"},
                  {ST::eSta_ClearCount, "3"}})
            .Row({{ST::eSta_ID, "9202"},
                  {ST::eSta_KeepTimeOfStatus, "5000"},
                  {ST::eSta_SpecialType, "ChiHuan"},
                  {ST::eSta_MaxCount, "2"},
                  {ST::eSta_ClearCount, "2"}})
            .Row({{ST::eSta_ID, "9203"},
                  {ST::eSta_KeepTimeOfStatus, "5000"},
                  {ST::eSta_SpecialType, "XuRuo"},
                  {ST::eSta_MaxCount, "2"},
                  {ST::eSta_ClearCount, "2"}})
            .Row({{ST::eSta_ID, "9301"},
                  {ST::eSta_KeepTimeOfStatus, "1000"},
                  {ST::eSta_IfStatusAdvantageous, "True"},
                  {ST::eSta_LV2Attr, "HPPer#200"}}));
    using SP = CSpecialProTable;
    test::LoadIntoRegistered<SP>(
        test::TableText(SP::eSpe_Value + 1)
            .Row({{SP::eSpe_ID, "601"}, {SP::eSpe_BindBuffID, "9201"}, {SP::eSpe_Rate, "30"}, {SP::eSpe_Value, "500"}})
            .Row({{SP::eSpe_ID, "602"}, {SP::eSpe_BindBuffID, "9202"}, {SP::eSpe_Rate, "40"}, {SP::eSpe_Value, "300"}})
            .Row(
                {{SP::eSpe_ID, "603"}, {SP::eSpe_BindBuffID, "9203"}, {SP::eSpe_Rate, "25"}, {SP::eSpe_Value, "200"}}));
    test::LoadIntoRegistered<CItemTable>(
        test::TableText(CItemTable::eIte_AddTargetStatus + 1)
            .Row({{CItemTable::eIte_ID, "3101"}, {CItemTable::eIte_AddMeStatus, "9301"}}));
    // The heal is no table row, so its kind and target are enum numbers here, where the rows above
    // carry text. Its icon must be the id of a loaded skill row, 104.
    CCustomSkill heal;
    heal.lOnlyID = kHeal;
    heal.nSkillIcon = static_cast<int32_t>(kAllyIcon);
    heal.nChildType = eSkill_ChildType::eChildType_YiLiao;
    heal.nSkillObjectType = eSkilObjectType_WoFangDanTi;
    heal.fSpeed = 1.0f;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(heal);

    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.m_nFightServerVer = 2;
    mgr.m_lstModsOverride = test::PlainMods();
    test::InstallFightHost();
}

// A second skill in slot 1 with its own interval (and, for a heal, the
// amount it heals).
void SecondSkill(SVersifyFightCharData& c, int64_t skill, int32_t interval, int32_t heal = 0) {
    // The skill id is held in the character data, in the fighter's id list and in its skill data,
    // and the three must agree. Slot 1 has to exist already, because nothing is allocated here.
    c.formulardata->CharOtherData()->m_lstSkill[1].m_nSkillID = skill;
    c.lstSkillID[1] = skill;
    c.lstSkillData[1]->m_nID = skill;
    c.lstSkillData[1]->m_nExtraAtt = heal;
    // The initial, current and running times all start at the same interval, so no value left from
    // the fighter's setup can shift the first use of the skill.
    c.vSkillTime[1]->nInitCDTime = c.vSkillTime[1]->nCDTime = c.vSkillTime[1]->nTempFightTime = interval;
}

// The server's random values of one fight: a fixed sequence per seed.
std::vector<int32_t> Values(uint32_t seed) {
    // Plain unsigned arithmetic that wraps at 2^32, so the sequence is the same on every platform.
    // The distributions of the standard library would not promise that.
    std::vector<int32_t> values;
    uint32_t x = seed * 2654435761u + 12345u;
    for (int32_t i = 0; i < 100; ++i) {
        x = x * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so eight are dropped before
        // the reduction to 0..9999. For seed 1 the state after the first step is 678745307;
        // shifted it is 2651348, which gives 1348.
        values.push_back(static_cast<int32_t>((x >> 8) % 10000));
    }
    return values;
}

// What one fight contains. The defaults describe a plain one against one, and a flag only adds to
// it. An nItemRound of 0 means no item, so an item cannot be asked for at round 0.
struct FightCase {
    std::string strName;
    int32_t nHeroes = 1;
    int32_t nMonsters = 1;
    bool bAllTargets = false;  // some fighters hit a whole side
    bool bThrice = false;      // some fighters' skill hits three times
    bool bHeal = false;        // an own fighter heals
    bool bStatuses = false;    // poison, slow and weakness from equipment
    int32_t nItemRound = 0;    // a fight item used at this round: re-simulated
    bool bDrain = false;       // life steal and reflected damage
    bool bSpecial = false;     // the first skill's special attribute, of every kind
    bool bBonus = false;       // flat, percent and level-2 damage bonuses, cultivation, hits per attack
    bool bQuick = false;       // a quick fight: the own side's whole-side skills hit each target less
};

// Fighter k of a side: attributes spread so that hits, misses, blocks,
// criticals, counters and double hits all occur over the fights.
CharPtr Fighter(const FightCase& f, uint32_t seed, int32_t k, bool bOwn) {
    // Gives base up to base + spread - 1, from seed, fighter index and salt; spread must be above
    // 0. Seed 1, fighter 0, salt 1 gives 38, so an own fighter's attack is 90 + 38 = 128. The salt
    // keeps the attributes of one fighter apart. The side is not part of the sum, so the enemy
    // with the same index gets the same 38 on its own base. Changing a salt changes the pinned
    // digests.
    const auto v = [&](int32_t base, int32_t spread, int32_t salt) {
        return base + static_cast<int32_t>((seed * 31u + static_cast<uint32_t>(k * 17 + salt) * 7u) %
                                           static_cast<uint32_t>(spread));
    };
    // Own fighters stand at 1 to 5 and enemies at 11 to 15, which is how a digest line tells the
    // sides apart.
    const int32_t position = bOwn ? k + 1 : k + 11;
    std::vector<Lv2> attrs{{eFightingLV2_Attack, v(bOwn ? 90 : 80, 60, 1)},
                           {eFightingLV2_Def, v(40, 50, 2)},
                           {eFightingLV2_Hit, v(0, 30, 3)},
                           {eFightingLV2_Dodge, v(0, 25, 4)},
                           {eFightingLV2_Crit, v(0, 30, 5)},
                           {eFightingLV2_CritDef, v(0, 15, 6)},
                           {eFightingLV2_StrickBack, v(0, 25, 7)},
                           {eFightingLV2_DoubleHit, v(0, 25, 8)},
                           {eFightingLV2_Toughness, v(0, 10, 9)},
                           {eFightingLV2_DamCut, v(0, 20, 10)}};
    // The attribute list is left empty here, and the loop below writes the values as base data
    // instead.
    auto c = SimFighter(position, v(bOwn ? 500 : 450, 300, 11), {}, v(900, 600, 12), kSingle);
    for (const auto& [kind, value] : attrs)
        c->formulardata->LV2()->UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value),
                                                 DataWeight::DataFlag_Base, true);
    // Even fighters take the whole-side skill and odd ones the triple skill, so both flags can be
    // set without competing for slot 1.
    if (f.bAllTargets && k % 2 == 0) SecondSkill(*c, kAll, v(1500, 700, 13));
    if (f.bThrice && k % 2 == 1) SecondSkill(*c, kThrice, v(1400, 600, 14));
    // Must come after the two lines above. With bAllTargets also set, own fighter 0 has just
    // received the whole-side skill, and the heal replaces it; own fighters 2 and 4 still hit the
    // whole side.
    if (f.bHeal && bOwn && k == 0) SecondSkill(*c, kHeal, v(1300, 400, 15), v(40, 40, 16));
    // In a side of five, fighters 0 and 3 poison, 1 and 4 slow, and 2 weakens.
    if (f.bStatuses) c->m_lstEquipSpeAttr = {k % 3 == 0 ? kPoisonPro : k % 3 == 1 ? kSlowPro : kWeakPro};
    const auto lv2 = [&c](enumFightingLV2 kind, int32_t value) {
        c->formulardata->LV2()->UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value),
                                                 DataWeight::DataFlag_Base, true);
    };
    CCharOtherData& other = *c->formulardata->CharOtherData();
    CCharSkillOther& first = other.m_lstSkill[0];
    // Own fighters with an even index absorb and those with an odd index reflect; the enemies do
    // it the other way round. Fighters with the same index on opposite sides therefore never have
    // the same one of the two.
    if (f.bDrain) {
        // Per mille: a few percent of each hit comes back, or goes back.
        if ((k + (bOwn ? 0 : 1)) % 2 == 0) lv2(eFightingLV2_AbsorbHp, v(40, 120, 17));
        else lv2(eFightingLV2_DamReflectPer, v(30, 90, 18));
    }
    if (f.bSpecial) {
        constexpr eSkillSpeAttrType kKinds[] = {eSpeAttr_DamAddHP,      eSpeAttr_Dam,      eSpeAttr_CriteRate,
                                                eSpeAttr_BeAttackedDam, eSpeAttr_DodgeDam, eSpeAttr_WardDam,
                                                eSpeAttr_DamBuff};
        // The enemies are shifted by 3 so that two sides of five cover all seven kinds in one
        // fight, whatever the seed: own fighters take offsets 0 to 4, enemies 3 to 7, and 7 wraps
        // to 0. Smaller sides may leave kinds out.
        first.m_eCurSpeAttrType = kKinds[(static_cast<uint32_t>(k) + (bOwn ? 0u : 3u) + seed) % std::size(kKinds)];
        // This kind reads the two fields in other units than the rest: the rate is 40 to 99 per
        // mille a step and the value is 2 to 4 steps. The ranges of the other branch would be far
        // too large as a step count.
        if (first.m_eCurSpeAttrType == eSpeAttr_BeAttackedDam) {
            first.m_nSpeAttrRate = v(40, 60, 19);  // per mille a step
            first.m_nSpeAttrValue = v(2, 3, 20);   // steps
        } else {
            first.m_nSpeAttrRate = v(30, 50, 19);     // percent
            first.m_nSpeAttrValue = v(100, 300, 20);  // per mille
        }
    }
    if (f.bBonus) {
        lv2(eFightingLV2_DamagePer, v(50, 150, 21));
        lv2(eFightingLV2_Damage, v(1, 20, 22));
        other.m_nBuffDam = v(0, 12, 23);
        other.m_nEquipDam = v(0, 8, 24);
        // This fraction, like 0.25 and 0.0625 below, is a power of two and so exact in binary,
        // which keeps rounding of the constants themselves out of the digests.
        other.m_fBuffDamPer = 0.125f;
        other.m_fJiBanDamPer = k % 2 == 0 ? 0.25f : 0.0f;
        other.m_nShenFaXiuWei = v(0, 20, 25);
        other.m_nNeiGongXiuWei = v(0, 20, 26);
        first.m_nSkillXiuWei = v(0, 40, 27);
        first.m_nSkillLvUpStarAddDam = v(0, 10, 28);
        CSkillData& data = *c->lstSkillData[0];
        data.m_nExtraDam = v(0, 15, 29);
        data.m_nExtraDamPer = 0.0625f;
        // Fighters with an odd index hit twice per attack and the others once, so both counts meet
        // in the same fight.
        data.m_nCount = 1 + k % 2;
        data.m_bHaveSkillWeapon = k % 3 != 2;
    }
    // Only the own side gets the reduction. A skill slot may be empty, hence the test of the
    // pointer.
    if (f.bQuick && bOwn)
        for (const auto& data : c->lstSkillData)
            if (data) data->m_fMutDamDec = 0.3f;
    return c;
}

// The 25 pairings from 1v1 to 5v5, then 11 named fights, each aimed at one rule or a mix. The
// position of a fight decides its seed in AllFights, so a new fight belongs at the end: put in
// earlier, it would reseed all fights after it and change their pinned digests.
std::vector<FightCase> Cases() {
    std::vector<FightCase> cases;
    for (int32_t h = 1; h <= 5; ++h)
        for (int32_t m = 1; m <= 5; ++m) {
            FightCase f;
            f.strName = std::to_string(h) + "v" + std::to_string(m);
            f.nHeroes = h;
            f.nMonsters = m;
            // The remainders spread the flags over the pairings without a table. For 3v3 the sum 6
            // divides by 3 and the product 9 leaves 1, so it has whole-side and triple skills,
            // while 3 + 6 = 9 does not divide by 5, so it has no statuses.
            f.bAllTargets = (h + m) % 3 == 0;
            f.bThrice = (h * m) % 4 == 1;
            f.bStatuses = (h + 2 * m) % 5 == 0;
            cases.push_back(f);
        }
    // Starts from the defaults and lets the callback switch on only what the fight is about.
    const auto add = [&](std::string name, int32_t h, int32_t m, auto&& set) {
        FightCase f;
        f.strName = std::move(name);
        f.nHeroes = h;
        f.nMonsters = m;
        set(f);
        cases.push_back(f);
    };
    add("all-targets", 3, 5, [](FightCase& f) { f.bAllTargets = true; });
    add("three-hits", 4, 4, [](FightCase& f) { f.bThrice = true; });
    add("heal", 3, 3, [](FightCase& f) { f.bHeal = true; });
    add("statuses", 5, 5, [](FightCase& f) { f.bStatuses = true; });
    add("item", 4, 3, [](FightCase& f) { f.nItemRound = 4; });
    add("everything", 5, 5, [](FightCase& f) {
        f.bAllTargets = f.bThrice = f.bHeal = f.bStatuses = true;
        f.nItemRound = 6;
    });
    add("drain", 3, 4, [](FightCase& f) { f.bDrain = true; });
    add("special", 5, 5, [](FightCase& f) { f.bSpecial = true; });
    add("bonus", 4, 4, [](FightCase& f) { f.bBonus = true; });
    // Whole-side skills are switched on as well, because the quick-fight reduction concerns only
    // them.
    add("quick", 4, 5, [](FightCase& f) { f.bAllTargets = f.bQuick = true; });
    add("every-rule", 5, 5, [](FightCase& f) {
        f.bAllTargets = f.bThrice = f.bHeal = f.bStatuses = f.bDrain = f.bSpecial = f.bBonus = f.bQuick = true;
        f.nItemRound = 5;
    });
    return cases;
}

// One whole fight from a clean process state, as the client runs it when
// the server's values arrive; with an item, the re-simulation after it.
FightDigest RunFight(const FightCase& f, uint32_t seed) {
    LoadTables();
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    // The own side is added before the enemies, and all fighters before SortList and
    // InitFightRandMod, which work on the full lists.
    for (int32_t k = 0; k < f.nHeroes; ++k) {
        const CharPtr c = Fighter(f, seed, k, true);
        mgr.AddSimFighter(c, true);
    }
    for (int32_t k = 0; k < f.nMonsters; ++k) {
        const CharPtr c = Fighter(f, seed, k, false);
        mgr.AddSimFighter(c, false);
    }
    mgr.SortList();
    const std::vector<int32_t> values = Values(seed);
    mgr.InitFightRandMod(&values);
    // The verdict is built from the outcome just simulated here, so winner and rounds agree with
    // the local fight by construction. This is why it can only be filled in after
    // InitFightRandMod.
    SServerFightData_v2 verdict;
    verdict.lKey = 5000 + seed;
    verdict.bWin = mgr.m_pFightData->bWin;
    verdict.nRounds = mgr.m_nSumFightRound;
    mgr.SetServerFightData_v2(&verdict);
    // The item is entered after the first simulation, and UF_Refresh runs the fight again with it.
    // The digest below then describes the second run.
    if (f.nItemRound > 0) {
        mgr.m_dicUseItemRound.emplace(f.nItemRound, kItem);
        mgr.UF_Refresh();
    }
    // The digest has to be taken before the reset, since it is built from the manager's current
    // fight data.
    FightDigest digest = FightDigest::Of(*mgr.m_pFightData, mgr.m_nSumFightRound, f.strName);
    platform::ResetProcessState();
    return digest;
}

std::vector<FightDigest> AllFights() {
    std::vector<FightDigest> fights;
    // Seeds count from 1 in the order of Cases, so the fight at index 12 runs with seed 13.
    uint32_t seed = 1;
    for (const FightCase& f : Cases()) fights.push_back(RunFight(f, seed++));
    return fights;
}

// Joins the digests into the text form that FightDigest::Parse reads back, for the pinned file as
// well as for the other process.
std::string AllText(const std::vector<FightDigest>& fights) {
    std::string text;
    for (const FightDigest& d : fights) text += d.Text();
    return text;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string
    // and no error, so callers have to check what they parse from it.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first difference of two lists of fights, fight by fight.
std::string FirstDifference(const std::vector<FightDigest>& expected, const std::vector<FightDigest>& got) {
    // The counts are compared first, so got[i] stays in range below. An empty result means that
    // the lists agree; otherwise the text starts with the name of the fight, as in "3v3: ".
    if (expected.size() != got.size())
        return "expected " + std::to_string(expected.size()) + " fights, got " + std::to_string(got.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::string d = FightDigest::FirstDifference(expected[i], got[i]); !d.empty())
            return expected[i].strName + ": " + d;
    return {};
}

class FightDigestTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test body early, so tables and fighters do not reach
    // the next test.
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(FightDigestTest, TheFightsCoverWhatTheyAreMeantTo) {
    // Without these the pinned digests would prove less than they claim.
    const auto fights = AllFights();
    bool bAll = false, bThrice = false, bHeal = false, bPoison = false, bSlow = false, bCounter = false,
         bDouble = false, bItem = false, bCrit = false, bBlock = false, bMiss = false, bWin = false, bLoss = false,
         bDrain = false, bReflect = false;
    // One sighting anywhere in the fights is enough. The conditional below yields one of the two
    // variables themselves, so each fight marks either a win or a loss.
    for (const FightDigest& d : fights) {
        (d.bWin ? bWin : bLoss) = true;
        for (const FightDigestHit& h : d.lstHit) {
            // Flags are read by position in an eight-character string: a letter at its own index
            // means set. The order of the flags is thus part of the digest format.
            bAll |= h.strFlags[7] == 'A';
            bThrice |= h.nHits == 3;
            // Healing is recorded as a negative value. Asking for the sign too means that a heal
            // which restored nothing does not count.
            bHeal |= h.strFlags[6] == 'H' && h.nValue < 0;
            bPoison |= h.eKind == FightDigestHit::Kind::Poison;
            bSlow |= h.eKind == FightDigestHit::Kind::Slow;
            bCounter |= h.strFlags[4] == 'K';
            bDouble |= h.strFlags[5] == 'D';
            bItem |= h.nItem == kItem;
            bCrit |= h.strFlags[2] == 'C';
            bBlock |= h.strFlags[1] == 'B';
            bMiss |= h.strFlags[0] == 'M';
            bDrain |= h.nRestore > 0;
            bReflect |= h.nReflect > 0;
        }
    }
    // On failure the fifteen values are printed as 0 and 1 in the order of the condition. A 0 in
    // fourth place, for example, means that no poison hit occurred.
    EXPECT_TRUE(bAll && bThrice && bHeal && bPoison && bSlow && bCounter && bDouble && bItem && bCrit && bBlock &&
                bMiss && bWin && bLoss && bDrain && bReflect)
        << bAll << bThrice << bHeal << bPoison << bSlow << bCounter << bDouble << bItem << bCrit << bBlock << bMiss
        << bWin << bLoss << bDrain << bReflect;
}

TEST_F(FightDigestTest, SeededFightsMatchTheirPinnedDigests) {
    const auto fights = AllFights();
    const std::string pinned = ReadFile(kGoldenPath);
    const auto expected = FightDigest::Parse(pinned);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(expected) << "unreadable " << kGoldenPath;
    // An EXPECT, so that a mismatch is reported and the body still goes on to the optional writing
    // of the new digests.
    EXPECT_EQ(FirstDifference(*expected, fights), "");
    if (const char* out = std::getenv("TOLVANE_WRITE_FIGHT_DIGESTS")) std::ofstream(out) << AllText(fights);
}

// Finds state that survives a run: anything the first pass left behind would show as a difference
// in the second.
TEST_F(FightDigestTest, TheSameFightsTwiceInOneProcess) {
    const auto first = AllFights();
    const auto second = AllFights();
    EXPECT_EQ(FirstDifference(first, second), "");
    EXPECT_EQ(AllText(first), AllText(second));
}

// Run by the test below in a fresh process of this binary.
TEST_F(FightDigestTest, WritesTheFightsForAnotherProcess) {
    const char* out = std::getenv(kOtherProcessOut);
    if (!out) GTEST_SKIP() << "only as the other process";
    std::ofstream(out) << AllText(AllFights());
}

TEST_F(FightDigestTest, TheSameFightsInAnotherProcess) {
    // A writable array, because mkstemp replaces the six X in place. It also creates and opens the
    // file; only the name is needed, so the descriptor is closed at once.
    char path[] = "/tmp/tolvane-fight-digests-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::vector<std::string> env;
    // The other process runs the one writer test: a shard or a filter this
    // process was started with must not pass on to it.
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // The equals sign is part of the prefix, so only these exact variables are dropped and
        // others that begin alike pass through.
        if (entry.starts_with("GTEST_SHARD_INDEX=") || entry.starts_with("GTEST_TOTAL_SHARDS=") ||
            entry.starts_with("GTEST_FILTER="))
            continue;
        env.emplace_back(*e);
    }
    env.push_back(std::string(kOtherProcessOut) + "=" + path);
    // Holds pointers into the strings of env, so it is built after the last push_back: a later one
    // could move the strings and leave the pointers dangling. The list must end with a null
    // pointer.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // On Linux this path leads to the running binary, whatever the working directory or the name
    // it was started by.
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=FightDigestTest.WritesTheFightsForAnotherProcess";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number directly, so anything but 0 is a failure.
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit status only has a meaning if the process ended normally, hence the order of the two
    // checks. A failed test in the other process shows here as a nonzero status.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string other = ReadFile(path);
    // Removed as soon as it is read, so a difference found below leaves no file behind.
    std::remove(path);
    const auto theirs = FightDigest::Parse(other);
    ASSERT_TRUE(theirs) << other.substr(0, 200);
    EXPECT_EQ(FirstDifference(AllFights(), *theirs), "");
}

TEST_F(FightDigestTest, AChangedHitIsNamed) {
    // Index 12 is 3v3, since each hero count takes five places: 2 * 5 + 2. Seed 13 is the one
    // AllFights gives it, so this is the same fight as the pinned one.
    const FightCase f = Cases()[12];
    const FightDigest expected = RunFight(f, 13);
    ASSERT_GE(expected.lstHit.size(), 4u);
    FightDigest got = expected;
    // The smallest possible change, one point of one value, has to be reported with round,
    // attacker, target and both outcomes.
    got.lstHit[3].nValue += 1;
    const FightDigestHit& h = expected.lstHit[3];
    EXPECT_EQ(FightDigest::FirstDifference(expected, got),
              "fight key " + std::to_string(expected.lKey) + ", round " + std::to_string(h.nRound) + ", attacker " +
                  std::to_string(h.nAttacker) + ", target " + std::to_string(h.nTarget) + ", expected " + h.Outcome() +
                  ", got " + got.lstHit[3].Outcome());
    // Each variation starts again from the untouched digest. Here the last hit is gone, and below
    // only the winner differs, which no single hit can explain.
    got = expected;
    got.lstHit.pop_back();
    EXPECT_NE(FightDigest::FirstDifference(expected, got).find("got no hit"), std::string::npos);
    got = expected;
    got.bWin = !got.bWin;
    EXPECT_NE(FightDigest::FirstDifference(expected, got).find("every hit agrees"), std::string::npos);
    const auto parsed = FightDigest::Parse(expected.Text());
    ASSERT_TRUE(parsed && parsed->size() == 1u);
    EXPECT_EQ((*parsed)[0], expected);
    // The header announces 3 hits but only one line follows, so the text must be refused and not
    // read as a shorter fight.
    EXPECT_FALSE(FightDigest::Parse("fight x key 1 win 1 rounds 2 hits 3 hash 0\n1 1>11 h v=1"));
}

TEST_F(FightDigestTest, AServerVerdictThatDiffersNamesTheHitItShowsWentAnotherWay) {
    // A hand-made fight that needs neither tables nor a simulation. The rounds of hits count from
    // 0, so a fight of 3 rounds has hits in rounds 0, 1 and 2.
    FightDigest local;
    local.lKey = 77;
    local.bWin = true;
    local.nRounds = 3;
    const auto hit = [](int32_t round, int32_t attacker, int32_t target, int32_t hp) {
        FightDigestHit h;
        h.nRound = round;
        h.nAttacker = attacker;
        h.nTarget = target;
        h.nValue = 10;
        h.nTagHP = hp;
        h.strFlags = std::string(8, '-');
        return h;
    };
    local.lstHit = {hit(0, 1, 11, 40), hit(1, 11, 1, 90), hit(2, 1, 11, 0)};
    SServerFightData_v2 server;
    server.lKey = 77;
    server.bWin = true;
    server.nRounds = 3;
    SServerFightHeroData unit;
    unit.nPosition = 1;
    // Agrees with the local fight: the last hit on position 1, in round 1, leaves it at 90.
    unit.nEndHP = 90;
    server.lstHero = {unit};
    EXPECT_EQ(FightDigest::FirstDifferenceFromServer(server, local), "") << "the same fight";

    struct Case {
        const char* what;
        std::function<void(SServerFightData_v2&)> change;
        std::string expected;
    };
    // Each entry breaks one field of the agreeing verdict. With 2 rounds, the first hit past the
    // end is the one in round 2; with 5, the last local hit is named, because the fight stopped
    // there. An end of 80 against 90 leads to the last hit on that fighter, in round 1.
    const Case cases[] = {
        {"shorter", [](SServerFightData_v2& s) { s.nRounds = 2; },
         "fight key 77, round 2, attacker 1, target 11, expected the end of the fight (win in 2 rounds), got h v=10 "
         "hp=0 f=-------- n=1 r=0 s=0 i=0"},
        {"longer", [](SServerFightData_v2& s) { s.nRounds = 5; },
         "fight key 77, round 2, attacker 1, target 11, expected the fight to go on to round 5 (win in 5 rounds), got "
         "its end after h v=10 hp=0 f=-------- n=1 r=0 s=0 i=0 (win in 3 rounds)"},
        {"end hp", [](SServerFightData_v2& s) { s.lstHero[0].nEndHP = 80; },
         "fight key 77, round 1, attacker 11, target 1, expected hp=80 at the end, got h v=10 hp=90 f=-------- n=1 "
         "r=0 s=0 i=0"},
        {"winner", [](SServerFightData_v2& s) { s.bWin = false; },
         "fight key 77, round 2, attacker 1, target 11, the last hit, expected loss in 3 rounds, got win in 3 rounds"},
        {"key", [](SServerFightData_v2& s) { s.lKey = 78; }, "fight key 78, expected the key, got key 77"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, so the changes do not add up.
        SServerFightData_v2 changed = server;
        c.change(changed);
        EXPECT_EQ(FightDigest::FirstDifferenceFromServer(changed, local), c.expected) << c.what;
    }
}

// The object type a skill row names is read the same inside a run (whether
// it hits a whole side) as by any caller outside it, for every key text.
TEST_F(FightDigestTest, ASkillsObjectTypeIsTheSameInsideARunAndOutside) {
    LoadTables();
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    struct Case {
        int64_t skill;
        int32_t expected;
    };
    for (const Case c : {Case{kSingle, eSkilObjectType_DiFangDanTi}, Case{kAll, eSkilObjectType_DiFangQuanTi},
                         Case{kAllyIcon, eSkilObjectType_WoFangDanTi}}) {
        const CSkillPair* row = CSkillTable::Instance()->GetSkillPair(static_cast<int32_t>(c.skill));
        ASSERT_NE(row, nullptr);
        const int32_t outside = CSkillTable::GetSkilObjectType(row->m_strSkilObjectType);
        EXPECT_EQ(outside, c.expected) << c.skill;
        // Takes out the fighters of the previous case; the tables loaded once above stay in use.
        mgr.ClearData();
        // Its interval of 1000 against 5000 lets the own fighter act first, so the first detail is
        // a use of the skill under test. Two enemies are needed to tell a whole-side skill, with 2
        // results, from a single one, with 1.
        mgr.AddSimFighter(SimFighter(1, 1000, {{eFightingLV2_Attack, 100}}, 1000, c.skill), true);
        mgr.AddSimFighter(SimFighter(11, 50, {}, 5000), false);
        mgr.AddSimFighter(SimFighter(12, 50, {}, 5000), false);
        mgr.SortList();
        const std::vector<int32_t> values{60, 60, 60, 60};
        mgr.InitFightRandMod(&values);
        ASSERT_FALSE(mgr.m_pFightData->lstFightDetail.empty()) << c.skill;
        const SVersifyFightDetail& first = *mgr.m_pFightData->lstFightDetail.front();
        EXPECT_EQ(first.bIsMutAtt, CSkillTable::IsMuchAtt(outside)) << c.skill;
        EXPECT_EQ(first.lstResult.size(), CSkillTable::IsMuchAtt(outside) ? 2u : 1u) << c.skill;
        // Read once more after the fight, in case the run left something behind that changes how
        // the same text is understood.
        EXPECT_EQ(CSkillTable::GetSkilObjectType(row->m_strSkilObjectType), outside) << "after the run, " << c.skill;
    }
    // A player-made skill carries its kind as a number.
    const CCustomSkill* heal = GameCustomSkillMgr::GetInstance().GetCustomSkill(kHeal);
    ASSERT_NE(heal, nullptr);
    // The starting values are the opposite of what is expected below, so a call that succeeds
    // without filling them in fails the test.
    bool bJiaXue = false, bMuchAtt = true;
    int32_t nDamCount = 0;
    ASSERT_TRUE(mgr.CheckCharSkill(kHeal, bJiaXue, bMuchAtt, nDamCount, false));
    EXPECT_TRUE(bJiaXue);
    EXPECT_FALSE(bMuchAtt);
    EXPECT_EQ(nDamCount, 1);
}

}  // namespace
}  // namespace tolvane
