// The fight the client simulates from the server's random values: fighter
// rows and values from the input (one byte the fighter count, 12 bytes a
// fighter, then the values); the run must end and give the same result
// twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/battle/SimFighters.h"
#include "../tests/support/testsupport/TableText.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"

namespace {

using namespace tolvane;

struct Reader {
    const uint8_t* at;
    const uint8_t* end;
    // Past the end it gives 0, so a short input still makes whole fighters. An empty input gives
    // two of them, each at position 0 with 1 HP and an interval of 100.
    uint32_t Byte() { return at < end ? *at++ : 0u; }
    uint32_t Short() { return Byte() | Byte() << 8; }
};

// What a run leaves: its rounds, the dead by only id and every fighter's HP.
std::vector<int64_t> Digest(const ServerFightMgrEx& mgr) {
    std::vector<int64_t> out{mgr.m_nSumFightRound};
    for (const auto& [id, round] : mgr.m_dicDieHero) {
        out.push_back(id);
        out.push_back(round);
    }
    // A null entry is written as -1, which keeps the later entries in their places when two
    // digests are compared.
    for (const auto& fighter : mgr.m_lstAllList) out.push_back(fighter ? fighter->nHP : -1);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::ResetProcessState();
    // The one skill every fighter uses.
    AllTableDefines::RegisteAllTables();
    test::TableText skills(CSkillTable::eSki_Count);
    skills.Row({{CSkillTable::eSki_ID, "101"}, {CSkillTable::eSki_Speed, "1"}});
    // If the manager's table is not a CSkillTable, the cast gives null and the row is not loaded.
    if (auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId)))
        skills.LoadInto(*table);
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.m_nFightServerVer = 2;
    mgr.m_lstModsOverride = test::PlainMods();
    test::InstallFightHost();
    Reader in{data, data + size};
    // Between 2 and 11 fighters: a byte of 25 gives 25 % 10 + 2 = 7.
    const uint32_t count = in.Byte() % 10 + 2;
    // Each pass takes 13 bytes: 12 for the fields and one that is read and dropped.
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t position = static_cast<int32_t>(in.Byte() % 20);
        // Adding 1 keeps the HP between 1 and 5000, so no fighter starts dead.
        const int32_t hp = static_cast<int32_t>(in.Short() % 5000) + 1;
        const int32_t attack = static_cast<int32_t>(in.Short() % 500);
        const int32_t def = static_cast<int32_t>(in.Short() % 500);
        const int32_t hit = static_cast<int32_t>(in.Byte() % 100);
        const int32_t crit = static_cast<int32_t>(in.Byte() % 100);
        const int32_t dodge = static_cast<int32_t>(in.Byte() % 100);
        // From 100 to 3099, so the interval is never zero.
        const int32_t interval = static_cast<int32_t>(in.Short() % 3000) + 100;
        (void)in.Byte();
        auto fighter = test::SimFighter(position, hp,
                                        {{eFightingLV2_Attack, attack},
                                         {eFightingLV2_Def, def},
                                         {eFightingLV2_Hit, hit},
                                         {eFightingLV2_Crit, crit},
                                         {eFightingLV2_Dodge, dodge}},
                                        interval);
        // Positions 0 to 9 pass true, 10 to 19 false. Two fighters may draw the same position.
        mgr.AddSimFighter(fighter, position < 10);
    }
    std::vector<int32_t> values;
    // At most 200 values, each made from four bytes and brought into 0 to 9999; zeros fill up a
    // last value cut short.
    while (in.at < in.end && values.size() < 200)
        values.push_back(static_cast<int32_t>((in.Short() | in.Short() << 16) % 10000));
    mgr.SortList();
    mgr.InitFightRandMod(&values);
    const std::vector<int64_t> first = Digest(mgr);
    // The second run uses the manager the first one left behind, with the same fighters and
    // values. Any state carried over that changes the rounds, the deaths or the HP makes the
    // digests differ and aborts.
    mgr.InitFightRandMod(&values);
    if (Digest(mgr) != first) std::abort();
    return 0;
}
