/*
 * Follows packed bytes through the readers for CSV tables, INI files, quests and XML. The tests
 * build packs in memory with DataPackWriter or load sample content, register creators with the
 * managers, run a reader, and then check its result, the loaded objects and the captured log.
 * Registration has to come before reading, because a CSV, INI or quest entry whose id has no
 * creator is skipped. Managers, load flags and cipher settings are shared by the whole process, so
 * the fixture resets state around each test, and the test that changes the keys puts them back
 * itself.
 */
#include "resources/TablePack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/AESHelper.h"
#include "core/GlobleConfig.h"
#include "core/Helper.h"
#include "core/IniManager.h"
#include "core/QuestManager.h"
#include "core/XMLManager.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CAchievementTables.h"
#include "tables/CActivityTables.h"
#include "tables/CCartTables.h"
#include "tables/CCharModulusTable.h"
#include "tables/CCustomSkillModuleTable.h"
#include "tables/CDiamondTable.h"
#include "tables/CDropItemTable.h"
#include "tables/CEffectTable.h"
#include "tables/CEquipTable.h"
#include "tables/CFateTables.h"
#include "tables/CFettersProTable.h"
#include "tables/CFormularTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CGameAnimtionsTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CGuideTables.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "tables/CLoadingTipsTable.h"
#include "tables/CMapColliderTipsTables.h"
#include "tables/CMapPointTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CNecessaryResTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CRequirementTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillSecretTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSkillTenConBoxTable.h"
#include "tables/CSkillTuPoTable.h"
#include "tables/CSoundTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CSpecificHeroTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CStatusTable.h"
#include "tables/CStoryTable.h"
#include "tables/CSuitEquipTable.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CTaskTable.h"
#include "tables/CTestFieldTypeTable.h"
#include "tables/CTrickTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/CountTable.h"

namespace tolvane {
namespace {

using platform::LogLevel;

using test::CCountTable;
using test::CountTableText;

// Resets before a test so that leftovers from elsewhere cannot affect it, and again afterwards so
// that its registrations and flags do not reach the next one.
class TablePackTest : public ::testing::Test {
protected:
    // The load-mode flags are static settings outside the process reset.
    void SetUp() override {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
    }
    void TearDown() override {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
    }

    // Registers the counting table for the ids from first to last, both included. The path given
    // here need not match the name in a pack, since entries find their table by id.
    static void Register(uint32_t first, uint32_t last) {
        for (uint32_t id = first; id <= last; ++id)
            CsvManager::GetInstance().AddCSVCreate(id, &CCountTable::CreateTable, "csv/T" + std::to_string(id));
    }
    // Gives null for an id that was never registered and also for a registered one whose entry has
    // not been reached yet. The tests use this to see how far the reading got.
    static CCountTable* Table(uint32_t id) { return CsvManager::GetInstance().GetCsv<CCountTable>(id); }
};

TEST_F(TablePackTest, AnUnregisteredEntryIsSkippedByItsLengthAndLogged) {
    Register(1, 1);
    // Id 2 is left out on purpose. Table 3 lies behind it in the pack, so it loads correctly only
    // if the reader steps over the unknown entry by exactly its stored length.
    Register(3, 3);
    DataPackWriter writer;
    writer.AddCsv(1, "csv/First", CountTableText(2));
    writer.AddCsv(2, "csv/Unknown", CountTableText(40));
    writer.AddCsv(3, "csv/Third", CountTableText(3));
    CsvListPack pack(writer.Build());
    test::CapturedLog log;
    EXPECT_TRUE(pack.ParsedCSVList());
    EXPECT_EQ(pack.State(), CsvListPack::eState::Finished);
    EXPECT_TRUE(CsvListPack::ResParsed());
    ASSERT_NE(Table(1), nullptr);
    ASSERT_NE(Table(3), nullptr);
    EXPECT_EQ(Table(1)->m_nRows, 2);
    EXPECT_EQ(Table(3)->m_nRows, 3);
    // The name is taken from the pack entry, in lower case, and not from the path "csv/T3" used at
    // registration.
    EXPECT_EQ(Table(3)->GetName(), "csv/third");
    EXPECT_EQ(Table(2), nullptr);
    EXPECT_TRUE(log.Contains("csv: is null ,csv/Unknown"));
    // The skipped entry is logged below error level, in line with the call still returning true.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(pack.ParsedCSVList());  // finished stays finished
}

// One call reads a limited slice: 188 entries in the first, the remaining 12 in the second. A
// caller has to keep calling until the pack is finished.
TEST_F(TablePackTest, TwoHundredTablesReadInTwoSlices) {
    Register(1, 200);
    DataPackWriter writer;
    for (uint32_t id = 1; id <= 200; ++id) writer.AddCsv(id, "csv/T" + std::to_string(id), CountTableText(1));
    CsvListPack pack(writer.Build());
    // False means "not finished" here, but it is also the result of a failed read. State() tells
    // the two apart: Reading can be continued, Failed cannot.
    EXPECT_FALSE(pack.ParsedCSVList());
    EXPECT_EQ(pack.State(), CsvListPack::eState::Reading);
    EXPECT_EQ(pack.LastIndex(), 188);
    // The shared flag stays down while tables are outstanding, so code that waits for it does not
    // start on a partial set.
    EXPECT_FALSE(CsvListPack::ResParsed());
    EXPECT_NE(Table(188), nullptr);
    EXPECT_EQ(Table(189), nullptr);
    EXPECT_TRUE(pack.ParsedCSVList());
    EXPECT_EQ(pack.LastIndex(), 200);
    EXPECT_TRUE(CsvListPack::ResParsed());
    EXPECT_EQ(Table(200)->m_nRows, 1);
}

TEST_F(TablePackTest, EdgeCountsComplete) {
    // Exactly one slice's worth finishes in one call.
    Register(1, 188);
    DataPackWriter full;
    // All the entries carry the same name, which does no harm because the id selects the table.
    for (uint32_t id = 1; id <= 188; ++id) full.AddCsv(id, "csv/T", CountTableText(1));
    CsvListPack fullPack(full.Build());
    // The end must be noticed within the same call. A reader that looked for it only at the start
    // of the next slice would return false here.
    EXPECT_TRUE(fullPack.ParsedCSVList());

    // A pack of no tables is read and done, so the launch does not wait.
    CsvListPack::Reset();
    CsvListPack empty(DataPackWriter().Build());
    EXPECT_TRUE(empty.ParsedCSVList());
    EXPECT_TRUE(CsvListPack::ResParsed());

    // No bytes kept: false, and the flag stays down.
    CsvListPack::Reset();
    CsvListPack none({});
    // An empty vector lacks even the four count bytes, unlike the built pack above, whose count is
    // zero. That makes it a failure instead of a finished read.
    EXPECT_FALSE(none.ParsedCSVList());
    EXPECT_EQ(none.State(), CsvListPack::eState::Failed);
    EXPECT_FALSE(CsvListPack::ResParsed());
}

TEST_F(TablePackTest, TheDataBufferGrowsToExactlyTheLongestEntry) {
    Register(1, 2);
    DataPackWriter writer;
    writer.AddCsv(1, "csv/Small", CountTableText(1));
    std::string big = CountTableText(2);
    // Starts a third row with the key 3, and the letters added below fill its next column. This is
    // why the table ends up with three rows.
    big += "3,";
    // A fixed start value gives the same letters on each run, and unsigned arithmetic wraps
    // without undefined behaviour. The top byte picks the letter: 200 % 26 is 18, an 's'. Random
    // letters hold about 4.7 bits each, so 4000 of them cannot shrink much below 2350 bytes.
    uint32_t state = 12345;
    for (int32_t i = 0; i < 4000; ++i) {  // letters gzip can barely shrink
        state = state * 1664525u + 1013904223u;
        big += static_cast<char>('a' + (state >> 24) % 26);
    }
    const auto sealed = DataPackWriter::SealData(big);
    // Guards the test's own premise: if the sealed data fitted the first buffer, the growth check
    // below would show nothing.
    ASSERT_GT(sealed.size(), datapack::kFirstBufferBytes);
    // Adds the bytes already sealed, so that their exact length is known here and can be compared
    // with the buffer size.
    writer.AddRawCsv(2, "csv/Big", sealed);
    CsvListPack pack(writer.Build());
    EXPECT_EQ(pack.DataBufferSize(), datapack::kFirstBufferBytes);
    EXPECT_TRUE(pack.ParsedCSVList());
    // The buffer takes the exact size of the longest entry, with no doubling or rounding up.
    // Changing the growth rule means changing this line.
    EXPECT_EQ(pack.DataBufferSize(), sealed.size());
    EXPECT_EQ(Table(2)->m_nRows, 3);
}

TEST_F(TablePackTest, DamagedPacksEndTheReadingWithAnError) {
    Register(1, 2);
    DataPackWriter good;
    good.AddCsv(1, "csv/T1", CountTableText(1));
    good.AddCsv(2, "csv/T2", CountTableText(1));
    const auto bytes = good.Build();

    // One way to break a pack, with a fragment that its single error line must contain.
    struct Case {
        const char* what;
        std::vector<uint8_t> pack;
        const char* error;
    };
    std::vector<Case> cases;
    // The stored length of the second entry stays as it was while five of its bytes are gone, so
    // the entry claims more than is left.
    cases.push_back({"cut inside the second entry", {bytes.begin(), bytes.end() - 5}, "does not fit"});
    auto count = bytes;
    // The count is stored with its lowest byte first, so FF FF FF 7F reads as 2147483647. After
    // the two real entries the reader runs out of bytes at the next table id.
    count[0] = 0xFF, count[1] = 0xFF, count[2] = 0xFF, count[3] = 0x7F;  // 2^31 - 1 entries promised
    cases.push_back({"count beyond the entries", count, "pack ends inside the table id"});
    auto negative = bytes;
    // Sets the sign bit of the count: 2 becomes 0x80000002, which is -2147483646 as a signed
    // number. It must be refused before any entry is read.
    negative[3] = 0x80;
    cases.push_back({"negative count", negative, "negative entry count"});
    DataPackWriter badCipher;
    // Forty bytes are two and a half AES blocks of 16, so they cannot be the output of a padded
    // block cipher.
    badCipher.AddRawCsv(1, "csv/T1", std::vector<uint8_t>(40, 0x5A));
    cases.push_back({"data that does not decipher", badCipher.Build(), "csv: pack read error!,entry = 0"});
    DataPackWriter badGzip;
    const std::vector<uint8_t> notGzip{'n', 'o', 't', ' ', 'g', 'z'};
    // Encrypted properly but never compressed: the data passes the cipher step and fails in the
    // inflating step that follows it.
    badGzip.AddRawCsv(1, "csv/T1", AESHelper::AESEncryptBytes(notGzip, true));
    cases.push_back({"data that does not inflate", badGzip.Build(), "csv: pack read error!,entry = 0"});

    // Taken by non-const reference because the pack is moved out of the case into the reader.
    for (auto& c : cases) {
        // Starts each case from empty process state, then registers again, so tables or flags from
        // the case before cannot hide a failure.
        platform::ResetProcessState();
        Register(1, 2);
        CsvListPack pack(std::move(c.pack));
        // Created anew in each turn, so the count of error lines below belongs to this case alone.
        test::CapturedLog log;
        EXPECT_FALSE(pack.ParsedCSVList()) << c.what;
        EXPECT_EQ(pack.State(), CsvListPack::eState::Failed) << c.what;
        EXPECT_FALSE(CsvListPack::ResParsed()) << c.what;
        EXPECT_FALSE(pack.ParsedCSVList()) << c.what;  // no second try on a broken stream
        const auto errors = log.Texts(LogLevel::Error);
        // Checked after both calls, so it also shows that the second, refused call logs nothing
        // more. It has to be an ASSERT because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
    }
}

TEST_F(TablePackTest, AnEntryInflatingBeyondTheCapIsRefused) {
    Register(1, 1);
    // One byte above the limit. Equal characters compress to very little, so the stored entry is
    // small and it is the inflated size that trips the limit. This is why the check has to apply
    // while or after inflating, not to the stored length.
    const std::vector<uint8_t> huge(datapack::kMaxEntryBytes + 1, '0');
    DataPackWriter writer;
    writer.AddRawCsv(1, "csv/Huge", AESHelper::AESEncryptBytes(Helper::CompressData(huge), true));
    CsvListPack pack(writer.Build());
    test::CapturedLog log;
    EXPECT_FALSE(pack.ParsedCSVList());
    EXPECT_TRUE(log.Contains("larger than the allowed size"));
    // The table object exists although its entry was refused, so a non-null table does not prove
    // that its rows were loaded.
    EXPECT_EQ(Table(1)->m_nRows, 0);
}

// Separates two kinds of failure: damaged bytes end the whole reading, as in the tests above,
// while a table that rejects its own content logs an error and the reading carries on to the next
// entry.
TEST_F(TablePackTest, ATableWithBadContentFailsAloneAndTheOthersLoad) {
    AllTableDefines::RegisteAllTables();
    DataPackWriter writer;
    writer.AddCsv(eTable_Formular, "csv/Formular", CountTableText(0) + "1,a\n1,b\n2,c\n");
    writer.AddCsv(eTable_LoadingTips, "csv/LoadingTips", CountTableText(2));
    CsvListPack pack(writer.Build());
    test::CapturedLog log;
    EXPECT_TRUE(pack.ParsedCSVList());
    // Two of the three rows are in the list after the error, so a table that failed is not
    // emptied.
    EXPECT_EQ(CFormularTable::Instance()->GetList().size(), 2u);
    EXPECT_EQ(CLoadingTipsTable::Instance()->GetList().size(), 2u);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Rows and columns are counted from 0 in the message: "1,a" is row 0 and the repeated key
    // stands in row 1. The full line is compared, so a change of wording shows up here.
    EXPECT_EQ(errors[0], "csv: load error!,type = tolvane.CFormularTable, row 1, column 0 \"1\": duplicate key 1");
}

TEST_F(TablePackTest, APackUnderATestKeyLoadsOnlyUnderThatKey) {
    // The cipher settings are not part of the process reset: put them back.
    struct RestoreKeys {
        // A destructor does this so that it happens on each way out of the test, an exception
        // included. Otherwise later tests would pack and read under the test key.
        ~RestoreKeys() { AESHelper::SetSettings(CipherSettings{}); }
    } restore;
    Register(1, 1);
    // Starts from the current settings and replaces just the key and the vector. Their lengths, 32
    // and 16 characters, are those of an AES-256 key and an AES block.
    CipherSettings testKey = AESHelper::Settings();
    testKey.fileKey = "0123456789abcdef0123456789abcdef";
    testKey.vector = "fedcba9876543210";
    AESHelper::SetSettings(testKey);
    DataPackWriter writer;
    writer.AddCsv(1, "csv/T1", CountTableText(4));
    const auto bytes = writer.Build();

    // Gets a copy of the bytes, because the second reader below needs the same pack. With
    // identical input, the different outcome can come only from the settings.
    CsvListPack sameKey(bytes);
    EXPECT_TRUE(sameKey.ParsedCSVList());
    EXPECT_EQ(Table(1)->m_nRows, 4);

    AESHelper::SetSettings(CipherSettings{});
    // Drops the table loaded under the test key, then registers it again for the second read.
    platform::ResetProcessState();
    Register(1, 1);
    CsvListPack defaultKey(bytes);
    test::CapturedLog log;
    EXPECT_FALSE(defaultKey.ParsedCSVList());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// Loads the whole sample pack and makes a spot check on one table after another. Many of the
// lookups go through a key other than the row id or through derived values, so they cover the
// indexes and calculations as well as the parsing.
TEST_F(TablePackTest, TheBundledPackLoadsWithoutAnErrorLine) {
    // Binary mode matters: on platforms that translate line ends, text mode would alter the
    // encrypted bytes.
    std::ifstream file(TOLVANE_SAMPLE_PACK, std::ios::binary);
    ASSERT_TRUE(file) << TOLVANE_SAMPLE_PACK;
    // istreambuf_iterator copies raw bytes, where istream_iterator would skip those that look like
    // white space. The braces keep the line from being parsed as a function declaration.
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Has to run before the pack is read; otherwise the entries would be skipped with the "csv: is
    // null" line that is ruled out below.
    AllTableDefines::RegisteAllTables();
    CsvListPack pack(std::move(bytes));
    // Capturing starts before the read because the message count at the end of the test depends on
    // it.
    test::CapturedLog log;
    EXPECT_TRUE(pack.ParsedCSVList());
    EXPECT_TRUE(CsvListPack::ResParsed());
    // The text after << is evaluated only when the check fails. The list then has at least one
    // line, so index 0 is valid.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error)[0];
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    EXPECT_FALSE(log.Contains("csv: is null"));

    // Every table file of the sample folder is in the pack and loaded.
    ASSERT_NE(CFormularTable::Instance(), nullptr);
    EXPECT_TRUE(CFormularTable::Instance()->IsLoaded());
    EXPECT_FALSE(CFormularTable::Instance()->GetList().empty());
    ASSERT_NE(CGameAnimtionsTable::Instance(), nullptr);
    EXPECT_NE(CGameAnimtionsTable::Instance()->GetGameAnimtionsPair("tl_born_common"), nullptr);
    ASSERT_NE(CLoadingTipsTable::Instance(), nullptr);
    EXPECT_FALSE(CLoadingTipsTable::Instance()->GetList().empty());
    ASSERT_NE(SceneInfo::Instance(), nullptr);
    ASSERT_NE(SceneInfo::Instance()->GetSceneData(10), nullptr);
    EXPECT_EQ(SceneInfo::Instance()->GetSceneData(10)->listRessDyn, (std::set<uint32_t>{7002}));
    EXPECT_TRUE(SceneInfo::Is2DMap(*SceneInfo::Instance()->GetSceneData(40)));
    ASSERT_NE(CHeroTable::Instance(), nullptr);
    EXPECT_EQ(CHeroTable::Instance()->GetHeroPair(1)->GetQuality(), 2);  // through the comprehension table
    ASSERT_NE(CSkillTable::Instance(), nullptr);
    EXPECT_EQ(CSkillTable::Instance()->GetSkillPair(1)->CalcTransitionValue(4), 401231);
    ASSERT_NE(CSkillLvUpTable::Instance(), nullptr);
    EXPECT_EQ(CSkillLvUpTable::Instance()->GetSkillLvUpByStar(1, 1, 2)->m_nID, 2);
    ASSERT_NE(CItemTable::Instance(), nullptr);
    EXPECT_TRUE(CItemTable::Instance()->GetItemPair(2001)->IsWuQi());
    ASSERT_NE(CWorldMapCfgTable::Instance(), nullptr);
    EXPECT_EQ(CWorldMapCfgTable::Instance()->GetMainCity()->m_nMapId, 1);
    ASSERT_NE(CSceneMapPointTable::Instance(), nullptr);
    EXPECT_TRUE(CSceneMapPointTable::Instance()->GetSceneMapPointPair(10)->IsBoss(5003));
    ASSERT_NE(CMapPointTable::Instance(), nullptr);
    // 601 is an npc id and the row found has the id 3, so a lookup that took the argument for a
    // row id would not pass.
    EXPECT_EQ(CMapPointTable::Instance()->GetMapPointPairByNpcID(601)->m_nID, 3);
    ASSERT_NE(CMonsterTable::Instance(), nullptr);
    EXPECT_EQ(CMonsterTable::Instance()->GetMonsterPair(5003)->GetSkillLv(0), 3);
    ASSERT_NE(CEquipTable::Instance(), nullptr);
    EXPECT_EQ(CEquipTable::Instance()->GetEquipPair(2001)->GetBaseValue(0, 3, 2), 182);
    ASSERT_NE(CSuitEquipTable::Instance(), nullptr);
    EXPECT_EQ(CSuitEquipTable::Instance()->GetSuitEquipPairByLevel(9001, 2)->m_nIndex, 2);
    ASSERT_NE(CDropItemTable::Instance(), nullptr);
    EXPECT_EQ(CDropItemTable::Instance()->GetDropItemPair(1)->m_lstElement.size(), 3u);
    ASSERT_NE(CShopTable::Instance(), nullptr);
    EXPECT_EQ(CShopTable::Instance()->GetList_ShowID(2)->size(), 2u);
    ASSERT_NE(CSecretShopTable::Instance(), nullptr);
    EXPECT_EQ(CSecretShopTable::Instance()->GetSecretShopPair(1)->GetObtainItemCount(0), 2);
    ASSERT_NE(CTournShopTable::Instance(), nullptr);
    EXPECT_NE(CTournShopTable::Instance()->GetTournShopPair(2), nullptr);
    ASSERT_NE(CCartShopTable::Instance(), nullptr);
    EXPECT_NE(CCartShopTable::Instance()->GetCartShopPair(2), nullptr);
    ASSERT_NE(CArenaShopTable::Instance(), nullptr);
    EXPECT_EQ(CArenaShopTable::Instance()->GetArenaShopPair(2)->m_nBuyCount, 3);
    ASSERT_NE(CDiamondTable::Instance(), nullptr);
    EXPECT_EQ(CDiamondTable::Instance()->GetDiamondPair(1)->m_fRMB, 6.0f);
    // Card 1 is the row with the id 2, so cards are found by a key other than the row id.
    EXPECT_EQ(CDiamondTable::Instance()->GetCardPair(1)->m_nID, 2);
    ASSERT_NE(CFundTable::Instance(), nullptr);
    EXPECT_EQ(CFundTable::Instance()->m_dicFund.Find(3)->size(), 2u);
    ASSERT_NE(CGiftTable::Instance(), nullptr);
    EXPECT_EQ(CGiftTable::Instance()->GetGiftListByType(2)->size(), 1u);
    ASSERT_NE(CSigninTable::Instance(), nullptr);
    EXPECT_TRUE(CSigninTable::Instance()->GetSigninPair(3)->m_bIsRewardHero);
    ASSERT_NE(CRefreshConsumeTable::Instance(), nullptr);
    EXPECT_EQ(CRefreshConsumeTable::Instance()->GetArenaFreeCount(), 2);
    EXPECT_EQ(CRefreshConsumeTable::Instance()->GetRefreshConsumePairEx(40)->m_nid, 5);
    ASSERT_NE(CEffectTable::Instance(), nullptr);
    EXPECT_EQ(CEffectTable::Instance()->GetEffect(2)->listMoodSound.size(), 2u);
    ASSERT_NE(CNecessaryResTable::Instance(), nullptr);
    EXPECT_EQ(CNecessaryResTable::Instance()->GetNecessaryResPair(1)->m_strName, "shd_package");
    ASSERT_NE(CPreloadResourceTable::Instance(), nullptr);
    EXPECT_EQ(CPreloadResourceTable::Instance()->GetList().size(), 3u);
    ASSERT_NE(CCharModulusTable::Instance(), nullptr);
    EXPECT_EQ(CCharModulusTable::Instance()->GetCharModulusPair(2)->GetMods().size(), 26u);
    ASSERT_NE(CNpcTable::Instance(), nullptr);
    EXPECT_EQ(CNpcTable::Instance()->GetNpcPair(601)->GetNpcExchangeItem()->m_nTargetItemID, 2002);
    ASSERT_NE(CNpcOperateTable::Instance(), nullptr);
    EXPECT_EQ(CNpcOperateTable::Instance()->GetStationNpcOpePair(1)->m_nID, 3);
    ASSERT_NE(CRequirementTable::Instance(), nullptr);
    // The 3 passed in appears before the slash. The comparison is exact, down to the two spaces
    // after the name.
    EXPECT_EQ(CRequirementTable::Instance()->GetRequireText(1, 3, true), "山贼  3/10");
    ASSERT_NE(CQuestTable::Instance(), nullptr);
    EXPECT_EQ(CQuestTable::Instance()->GetQuestByStateID(1, 1)->m_nID, 2);
    ASSERT_NE(CTaskTable::Instance(), nullptr);
    // The successor of task 2 in plot 7001 belongs to plot 7002, so this covers the step from one
    // plot into the next.
    EXPECT_EQ(CTaskTable::Instance()->GetNextTaskPair(7001, 2)->m_nPlotID, 7002);
    EXPECT_EQ(CTaskTable::Instance()->GetTaskPair(7001, 2)->m_strPlayerIcon, "icon_hero");
    ASSERT_NE(CTaskPoolExTable::Instance(), nullptr);
    EXPECT_EQ(CTaskPoolExTable::Instance()->m_lstDayTaskPair.Count(), 3);
    ASSERT_NE(CTaskPoolNewTable::Instance(), nullptr);
    EXPECT_EQ(CTaskPoolNewTable::Instance()->GetTaskPoolNewPair(2)->GetRewardItem().Get(1), 250);
    ASSERT_NE(CTaskScoreGiftTable::Instance(), nullptr);
    EXPECT_EQ(CTaskScoreGiftTable::Instance()->GetTaskScoreGiftPair(3)->m_nItemCount, 3);
    ASSERT_NE(CAchievementTable::Instance(), nullptr);
    EXPECT_EQ(CAchievementTable::Instance()->GetPairByType(eAchievement_TypeScope::eType_Map, 2)->m_nID, 2);
    ASSERT_NE(CAchLevelTable::Instance(), nullptr);
    EXPECT_EQ(CAchLevelTable::Instance()->m_nMaxAchLevel, 3);
    ASSERT_NE(CGuideTable::Instance(), nullptr);
    EXPECT_EQ(CGuideTable::Instance()->GetGuideList(eGuide_GuideTypeScope::eGuideType_GameMain)->size(), 1u);
    ASSERT_NE(CGuideStepCfgTable::Instance(), nullptr);
    EXPECT_EQ(CGuideStepCfgTable::Instance()->GetGuideStepCfgPair(2)->m_strCtrlName, "MainButton_MainCity");
    ASSERT_NE(CHero_JingMaiTable::Instance(), nullptr);
    EXPECT_EQ(CHero_JingMaiTable::Instance()->GetJingMaiByIndex(0)->m_nID, 1);  // listed by predecessor
    EXPECT_EQ(CHero_JingMaiTable::Instance()->GetNextJingMaiID(1), 2);
    ASSERT_NE(CHero_XueWeiTable::Instance(), nullptr);
    EXPECT_EQ(CHero_XueWeiTable::Instance()->GetHero_XueWeiPair(102)->GetXueWeiNameShowPivot(), 3);
    ASSERT_NE(CGeniusProTable::Instance(), nullptr);
    EXPECT_EQ(CGeniusProTable::Instance()->GetGeniusProPair(2)->m_lstFetters, (std::vector<int32_t>{1, 2}));
    ASSERT_NE(CFettersProTable::Instance(), nullptr);
    EXPECT_EQ(CFettersProTable::Instance()->GetFettersProPair(1)->m_dicFightLv1.Count(), 2);
    ASSERT_NE(CFateTable::Instance(), nullptr);
    // Both values are filled by the call below through its arguments. Starting at 0 makes sure
    // that the expected 120 was written by it.
    int32_t nProIndex = 0;
    int32_t nProValue = 0;
    CFateTable::Instance()->GetFatePair(8001)->GetFirstPro(nProIndex, nProValue);
    EXPECT_EQ(nProValue, 120);
    ASSERT_NE(CFateLevelTable::Instance(), nullptr);
    EXPECT_EQ(CFateLevelTable::Instance()->GetFateLevelAddExp(4), 700);
    ASSERT_NE(CFateCopyTable::Instance(), nullptr);
    EXPECT_EQ(CFateCopyTable::Instance()->GetFateCopyPair(2)->m_nBossRate, 80);
    ASSERT_NE(CFateMonsterTable::Instance(), nullptr);
    EXPECT_EQ(CFateMonsterTable::Instance()->GetFateMonsterPair(1)->m_strBoss, "5003");
    ASSERT_NE(CTrickTable::Instance(), nullptr);
    EXPECT_EQ(CTrickTable::Instance()->GetTrickListByType(eTrickType_1)->size(), 2u);
    ASSERT_NE(CTrickLvTable::Instance(), nullptr);
    EXPECT_EQ(CTrickLvTable::Instance()->GetTrickPairByQualityLv(2, 3)->m_nID, 5);
    ASSERT_NE(CCustomSkillModuleTable::Instance(), nullptr);
    EXPECT_EQ(CCustomSkillModuleTable::Instance()->GetMainCustomSkillPair()->m_fChnengZhangModMax, 1.2f);
    ASSERT_NE(CWorldMapAreaCfgTable::Instance(), nullptr);
    EXPECT_EQ(CWorldMapAreaCfgTable::Instance()->GetWorldMapAreaCfgPair(1)->m_lstAreaInfo.size(), 2u);
    ASSERT_NE(CWorldMapExporeCfgTable::Instance(), nullptr);
    EXPECT_TRUE(CWorldMapExporeCfgTable::Instance()->IsWuLiangMap(319));
    EXPECT_EQ(CWorldMapExporeCfgTable::Instance()->GetWorldMapExporeCfgList(2)->size(), 2u);
    ASSERT_NE(CFlyMapTable::Instance(), nullptr);
    EXPECT_EQ(CFlyMapTable::Instance()->GetFlyMapPair(2)->m_strName, "青竹林");
    ASSERT_NE(CTestFieldTypeTable::Instance(), nullptr);
    EXPECT_EQ(CTestFieldTypeTable::Instance()->GetShowMapNeedLv(1, 4), 20);
    ASSERT_NE(CStationTable::Instance(), nullptr);
    EXPECT_EQ(CStationTable::Instance()->GetMapStationID("Block_Bamboo"), 2);
    EXPECT_EQ(CStationTable::Instance()->GetStationPair(1)->ListWeatherInfo.size(), 2u);
    ASSERT_NE(CBuildTable::Instance(), nullptr);
    EXPECT_EQ(CBuildTable::Instance()->GetBuildPair(3)->m_eBuildType, eBuild_BuildTypeScope::eBuildType_QiFu);
    ASSERT_NE(CMapColliderTable::Instance(), nullptr);
    EXPECT_TRUE(CMapColliderTable::Instance()->GetMapColliderPair(2)->IsHaveConTime());
    ASSERT_NE(CMapTipsTable::Instance(), nullptr);
    // The row keeps its type as text and a static function maps that text to the enum, so the
    // check covers both the loaded text and the mapping.
    EXPECT_EQ(CMapTipsTable::GetActiveType(CMapTipsTable::Instance()->GetMapTipsPair(2)->m_strActiveType),
              eMapTips_ActiveTypeScope::eActiveType_DoneMap);
    ASSERT_NE(CStoryTable::Instance(), nullptr);
    EXPECT_EQ(CStoryTable::Instance()->GetStoryPair(1)->m_nResID, 7001);
    ASSERT_NE(CRankRewardTable::Instance(), nullptr);
    // 60 is a rank, not a row id: the search has to arrive at row 3.
    EXPECT_EQ(CRankRewardTable::Instance()->GetRankRewardByRankID(60)->m_nID, 3);
    ASSERT_NE(CArenaTable::Instance(), nullptr);
    EXPECT_EQ(CArenaTable::Instance()->GetArenaPair(1)->m_lstReward.size(), 2u);
    ASSERT_NE(CAltarBuffTable::Instance(), nullptr);
    EXPECT_EQ(CAltarBuffTable::Instance()->GetProText(2), "战意\n气血上限 +500攻击 +50");
    EXPECT_EQ(CAltarBuffTable::Instance()->GetCanRandBuffer(2)->size(), 2u);  // layer 2
    ASSERT_NE(CQiFuTable::Instance(), nullptr);
    EXPECT_EQ(CQiFuTable::Instance()->m_nMaxQiFuID, 3);
    ASSERT_NE(CWoodenStakeTable::Instance(), nullptr);
    EXPECT_TRUE(CWoodenStakeTable::Instance()->IsMax(3));
    ASSERT_NE(CPaTaTable::Instance(), nullptr);
    // The next gift after 1 is row 3 and not 2, so the search has to look further than the
    // following id.
    EXPECT_EQ(CPaTaTable::Instance()->GetNextGiftPair(1)->m_nID, 3);
    ASSERT_NE(CCartTable::Instance(), nullptr);
    EXPECT_EQ(CCartTable::Instance()->GetCartPair(1)->GetRewardScale(500)->m_nScale, 50);
    ASSERT_NE(CCartMapTable::Instance(), nullptr);
    EXPECT_EQ(CCartMapTable::Instance()->GetCartMapPair(2)->m_fposY, 25.5f);
    ASSERT_NE(CStatusTable::Instance(), nullptr);
    EXPECT_EQ(CStatusTable::Instance()->GetStatusPair(102)->GetLV2().Count(), 2);
    ASSERT_NE(CSpecialPassiveTable::Instance(), nullptr);
    EXPECT_EQ(CSpecialPassiveTable::GetPassiveEffectType(
                  CSpecialPassiveTable::Instance()->GetSpecialPassivePair(1)->m_strPassiveEffectType),
              ePassiveEffectType_LianJi);
    ASSERT_NE(CSpecialProTable::Instance(), nullptr);
    EXPECT_EQ(CSpecialProTable::Instance()->GetSpecialProPair(1)->GetDesc(), "30%几率\n降低防御1.5%");
    ASSERT_NE(CSpecificHeroTable::Instance(), nullptr);
    EXPECT_EQ(CSpecificHeroTable::Instance()->GetSpecificHeroPair(999)->m_nStarLv, 5);
    ASSERT_NE(CSoundTable::Instance(), nullptr);
    EXPECT_EQ(CSoundTable::Instance()->GetSoundPair(7)->m_nResourceID, 9007);
    ASSERT_NE(CSkillSecretTable::Instance(), nullptr);
    // The whole string is compared, including the bracketed colour marks around the bonus and the
    // three spaces between the attributes, so a change of format fails here.
    EXPECT_EQ(CSkillSecretTable::Instance()->GetSkillSecretPair(1)->GetSecretProDesc(1, true, true),
              "气血上限 +100[0FFF28](+100)[-]   攻击 +10[0FFF28](+10)[-]");
    ASSERT_NE(CSkillSpeAttrTable::Instance(), nullptr);
    EXPECT_EQ(CSkillSpeAttrTable::Instance()->GetSkillSpePro(1, 2)->m_nProRate, 1000);
    ASSERT_NE(CSkillTenConBoxTable::Instance(), nullptr);
    EXPECT_EQ(CSkillTenConBoxTable::Instance()->GetBoxPairByCount(5)->m_nID, 1);
    ASSERT_NE(CSkillTuPoTable::Instance(), nullptr);
    EXPECT_EQ(CSkillTuPoTable::Instance()->GetSkillTuPoPair(1)->GetNeedQuality(3).size(), 2u);
    // The same number as LastIndex() in the loose-file test below. When tables are added to or
    // removed from the sample content, check both.
    EXPECT_EQ(log.Texts(LogLevel::Message).size(), 93u);
}

TEST_F(TablePackTest, LooseLocalFilesLoadFromTheTableFolder) {
    GlobleConfig::SetLoadRawResource(true);
    AllTableDefines::RegisteAllTables();
    // Needs no bytes, since the tables come from the folder given below. ParsedCSVList() would
    // fail on such a pack.
    CsvListPack pack({});
    test::CapturedLog log;
    EXPECT_TRUE(pack.ParsedCSVListLocalRaw(TOLVANE_SAMPLE_CONTENT_DIR));
    // 93 tables are fewer than the 188 of one slice, so finishing in a single call does not show
    // how a larger folder would be handled.
    EXPECT_EQ(pack.LastIndex(), 93);
    EXPECT_TRUE(CsvListPack::ResParsed());
    ASSERT_NE(CFormularTable::Instance(), nullptr);
    EXPECT_EQ(CFormularTable::Instance()->GetFormularPair(1)->m_strFormular, "Att*2-Def");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// ---- INI, quest and XML packs ----------------------------------------------

class CRecordingIni : public IniWrapper {
public:
    // Static because the manager creates the object through a callback and takes over its
    // unique_ptr, leaving the test no handle to it. The contents therefore outlive a test and must
    // be cleared before use.
    static inline std::vector<std::string> s_loaded;
    void Load(std::span<const uint8_t> uData, TextEncoding) override {
        // Copies the bytes, since a span does not own its data and may not be kept after the call.
        s_loaded.emplace_back(uData.begin(), uData.end());
    }
    using IniWrapper::Load;
};

class CRecordingQuest : public QuestWrapper {
public:
    static inline std::vector<std::string> s_loaded;
    void Load(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding) override {
        // Puts the id in front of the text, so that one comparison covers both.
        s_loaded.push_back(std::to_string(nQuestID) + ":" + std::string(uData.begin(), uData.end()));
    }
    using QuestWrapper::Load;
};

class CRecordingXml : public XMLWrapper {
public:
    // A plain member is enough here, because the test creates the store itself and keeps a
    // shared_ptr to it.
    std::vector<std::string> m_loaded;
    void Load(std::span<const uint8_t> uData, const std::string& strName, TextEncoding) override {
        m_loaded.push_back(strName + ":" + std::string(uData.begin(), uData.end()));
    }
    // Records the path without opening a file, so the folder "/data" need not exist. The '<' marks
    // this route, while ':' marks bytes that came out of a pack.
    void Load(const std::string& strPath, const std::string& strName, TextEncoding) override {
        m_loaded.push_back(strName + "<" + strPath);
    }
};

TEST_F(TablePackTest, IniAndQuestPacksSkipUnregisteredIds) {
    // Without clearing, a repeated run in the same process would find the entries of the run
    // before and fail the comparisons.
    CRecordingIni::s_loaded.clear();
    CRecordingQuest::s_loaded.clear();
    IniManager::GetInstance().AddCreateIni(
        7, [] { return std::make_unique<CRecordingIni>(); }, "ini/seven");
    DataPackWriter ini;
    // The unregistered id comes first, so entry 7 is read correctly only if the skipped one is
    // passed over by its full length. The quest pack below is laid out the same way.
    ini.AddIni(6, "skipped");
    ini.AddIni(7, "[a]\nb=1");
    test::CapturedLog log;
    EXPECT_TRUE(IniPack::Read(ini.Build()));
    EXPECT_EQ(CRecordingIni::s_loaded, std::vector<std::string>{"[a]\nb=1"});
    EXPECT_TRUE(log.Contains("failed to load Ini ID:6"));

    QuestManager::GetInstance().AddCreateQuest(
        QuestPack::kMainQuestId, [] { return std::make_unique<CRecordingQuest>(); }, "quest/main");
    DataPackWriter quest;
    quest.AddQuest(9, "skipped");
    quest.AddQuest(QuestPack::kMainQuestId, "main text");
    EXPECT_TRUE(QuestPack::Read(quest.Build()));
    // The id is written out as 3101, so a changed kMainQuestId would show up here as well.
    EXPECT_EQ(CRecordingQuest::s_loaded, std::vector<std::string>{"3101:main text"});
    EXPECT_FALSE(IniPack::Read({}));
    EXPECT_FALSE(QuestPack::Read({}));
}

TEST_F(TablePackTest, XmlPackGoesToTheInstalledStoreByName) {
    DataPackWriter xml;
    xml.AddXml("config/colors.xml", "<a/>");
    xml.AddXml("config/servers.xml", "<b/>");
    const auto bytes = xml.Build();
    // The result is true although nothing was delivered, so true alone does not tell a caller that
    // the documents reached a store.
    EXPECT_TRUE(XmlPack::Read(bytes));  // no store: nothing read
    auto store = std::make_shared<CRecordingXml>();
    // The manager gets one shared_ptr and the test keeps another, which lets it look at the
    // recorded entries afterwards.
    XMLManager::GetInstance().SetXmlMgr(store);
    EXPECT_TRUE(XmlPack::Read(bytes));
    EXPECT_EQ(store->m_loaded, (std::vector<std::string>{"config/colors.xml:<a/>", "config/servers.xml:<b/>"}));
    test::CapturedLog log;
    // Three bytes are missing from the end, so the second document is incomplete. Entries are
    // counted from 0, which makes it "entry = 1" in the log.
    EXPECT_FALSE(XmlPack::Read({bytes.begin(), bytes.end() - 3}));
    EXPECT_TRUE(log.Contains("xml: pack read error!,entry = 1"));
}

TEST_F(TablePackTest, LooseXmlFilesAndTheMonsterConfiguration) {
    auto store = std::make_shared<CRecordingXml>();
    XMLManager::GetInstance().SetXmlMgr(store);
    EXPECT_FALSE(XmlPack::LoadResourceWhenEnterScene("/data", 12, 0));  // packed mode: never
    // With the store installed in both cases, this flag is what turns the refused call above into
    // the accepted one below.
    GlobleConfig::SetLoadRawResource(true);
    // Registered by bare name; the reader adds the folder, so "/data" and "colors.xml" give
    // "/data/config/colors.xml".
    XMLManager::GetInstance().AddCreateXML("colors.xml");
    EXPECT_TRUE(XmlPack::ReadLocalRaw("/data"));
    EXPECT_TRUE(XmlPack::LoadResourceWhenEnterScene("/data", 12, 0));
    // The last argument selects a variant of the file: 3 puts ".M3" before ".monstercfg.xml",
    // while 0 adds nothing. Both are handed to the store under an empty name, which is why their
    // recorded lines begin with '<'.
    EXPECT_TRUE(XmlPack::LoadResourceWhenEnterScene("/data", 12, 3));
    EXPECT_EQ(store->m_loaded,
              (std::vector<std::string>{"colors.xml</data/config/colors.xml",
                                        "</data/config/World/Scene-12/Scene-12/Scene-12.monstercfg.xml",
                                        "</data/config/World/Scene-12/Scene-12/Scene-12.M3.monstercfg.xml"}));
    // Monster files use the empty name, and once that name is registered, the call that worked
    // above returns false.
    XMLManager::GetInstance().AddCreateXML("");
    EXPECT_FALSE(XmlPack::LoadResourceWhenEnterScene("/data", 12, 0));
}

}  // namespace
}  // namespace tolvane
