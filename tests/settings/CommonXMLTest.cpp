/*
 * Feeds short XML texts, and one sample file, to the process-wide CommonXML object and checks the
 * fields and lookup results they leave behind. Load wraps a run of elements in a root element,
 * passes it to LoadXML and returns the shared instance, so two references taken in one test name
 * the same object. Loads add up within a test: a field that a later text doesn't reach keeps its
 * earlier value, and ResetInstance is what brings the defaults back. Errors are checked through a
 * CapturedLog, which has to be created before the call whose messages it should hold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/CommonXML.h"
#include "settings/SettingsHooks.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class CommonXMLTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        // The hook is set after the base set-up has run, so nothing done there can replace it. The
        // lambda holds a pointer to this fixture and is only valid while the fixture lives.
        test::ProcessStateTest::SetUp();
        SettingsHooks::Get().ReadPurchaseInfo = [this] { ++m_purchaseReads; };
    }
    // Loads the elements inside a root element.
    CommonXML& Load(const std::string& elements) {
        // An empty argument gives "<common></common>", a well-formed text that changes nothing.
        // The string is local, so the pointer passed below is good only for the length of the
        // LoadXML call.
        const std::string text = "<common>" + elements + "</common>";
        CommonXML::Instance().LoadXML(&text);
        return CommonXML::Instance();
    }

    int m_purchaseReads = 0;
};

std::string SampleText() {
    // Binary mode keeps the bytes as they are on disk, without line-end translation. A file that
    // can't be opened yields an empty string, which the caller has to check for.
    std::ifstream in(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/xml/common.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(CommonXMLTest, TheSampleFileReadsToTheEndAndFillsEveryFamily) {
    const std::string text = SampleText();
    ASSERT_FALSE(text.empty());
    test::CapturedLog log;
    CommonXML::Instance().LoadXML(&text);
    // The streamed message is evaluated only when the expectation fails, so taking element 0 of
    // the list is never tried on an empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error)[0];
    const CommonXML& c = CommonXML::Instance();
    EXPECT_EQ(c.m_sItemQualityRate.nQualityRate, (std::vector<int32_t>{0, 100, 80, 60, 40, 20, 10, 5}));
    EXPECT_EQ(c.m_sFirstCh.dicItem->Get(1004), 1);
    EXPECT_FLOAT_EQ(c.m_fOpenCustomWuXing, 1.13f);
    EXPECT_EQ(c.m_strCustomHelp_Trick, "自创招式的说明");
    EXPECT_FLOAT_EQ(c.GetCharAttrValue2(eCharAttr_BoomRate), 100.0f);
    EXPECT_EQ(c.GetMaxFightHero(10), 3);
    EXPECT_TRUE(c.GetModelDir(1).Equals({0, 150, 0}));
    EXPECT_EQ(c.GetCollectDecItemInfo(1).Count(), 2);
    EXPECT_TRUE(c.IsManWang(150));
    EXPECT_EQ(c.GetRankReward(9), 1000);
    EXPECT_EQ(c.m_sTournCfg.nJoinStartMinute, 30);
    EXPECT_EQ(c.GetThouseExchangeList().size(), 2u);
    EXPECT_FLOAT_EQ(c.m_fMutDamDec, 0.3f);
    EXPECT_TRUE(c.m_vecWSPlayerPos.Equals({1.5f, 0, -2}));
    EXPECT_EQ(c.m_nCartFightMaxCount, 5);
    // One LoadXML call calls the purchase hook once, however many elements the text holds.
    EXPECT_EQ(m_purchaseReads, 1);
}

TEST_F(CommonXMLTest, ABadFirstValueOrAMissingFileKeepsEveryDefaultAndStillReadsThePurchaseCache) {
    const std::string badFirst = R"(<common><Relive itemID="abc" Diamond="5"/><Bag MaxCount="1"/></common>)";
    const std::string malformed = "<common><Relive Diamond=\"5\"></common>";
    // Three ways to get nothing: a first value that is not a number, an end tag that doesn't
    // match, and no text at all. With the first, "abc" fails before Diamond="5" is looked at, so
    // the diamond count stays 100, and Bag is never reached, so it stays 200.
    const std::vector<const std::string*> texts = {&badFirst, &malformed, nullptr};
    for (const std::string* text : texts) {
        // A new instance and a zeroed counter for each text, so that a default or a count of 1
        // can't be left over from the text before.
        CommonXML::ResetInstance();
        m_purchaseReads = 0;
        test::CapturedLog log;
        CommonXML::Instance().LoadXML(text);
        const CommonXML& c = CommonXML::Instance();
        EXPECT_EQ(c.m_nReliveItemID, 0);
        EXPECT_EQ(c.m_nReliveDiamond, 100);
        EXPECT_EQ(c.m_nMaxItemBagCount, 200);
        EXPECT_EQ(c.m_nAdsDaysQuestID, 2939);
        EXPECT_FLOAT_EQ(c.m_fRoleMoveSpeed, 8.0f);
        EXPECT_EQ(c.m_sTHouseCfg.m_nPlayerCnt, 20);
        EXPECT_EQ(c.m_sPetCfg.nSearchQuestID, 465);
        EXPECT_EQ(c.m_sWStakeCfg.nCalTeachTime, 1200);
        // The purchase cache is read even when the load fails, and each failure is reported as
        // exactly one error.
        EXPECT_EQ(m_purchaseReads, 1);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    }
}

TEST_F(CommonXMLTest, AFailureKeepsWhatWasStoredBeforeItAndEndsTheFile) {
    const CommonXML& c =
        Load(R"(<Treasure count="9"/><Relive itemID="7" Diamond="x" QuestID="9"/><Bag MaxCount="1"/>)");
    EXPECT_EQ(c.m_nTreasureCount, 9);
    EXPECT_EQ(c.m_nReliveItemID, 7);
    EXPECT_EQ(c.m_nReliveDiamond, 100);
    EXPECT_EQ(c.m_nReliveQuestID, 0);
    EXPECT_EQ(c.m_nMaxItemBagCount, 200);
}

TEST_F(CommonXMLTest, RepeatedKeysOfPlainMapsEndTheLoadAtThatElement) {
    struct Case {
        const char* element;
    };
    // In "1*2|1*3" the key 1 comes twice; in the fight rows the key is the speed 2, not the item.
    // The two FirstCharge elements share item 5, which shows that their map is not emptied between
    // elements.
    for (
        const Case& k :
        {Case{R"(<DoneRewardRate rate="1*2|1*3"/>)"}, Case{R"(<Cart level="1" FreeCount="1" AddQuality="1*2|1*3"/>)"},
         Case{
             R"(<BaseAttr firstmap="1"><Element Type="8" Value1="1" Value2="2"/><Element Type="8" Value1="1" Value2="2"/></BaseAttr>)"},
         Case{R"(<fightspeed><fight speed="2" itemid="1"/><fight speed="2" itemid="3"/></fightspeed>)"},
         Case{
             R"(<FirstCharge questid="1"><Item id="5" cnt="1"/></FirstCharge><FirstCharge questid="2"><Item id="5" cnt="1"/></FirstCharge>)"},
         Case{R"(<item><quality suit="1" rate="8*10"/></item>)"}}) {
        CommonXML::ResetInstance();
        test::CapturedLog log;
        // The repeated key sits between two markers. Treasure at 9 proves that the load got as far
        // as the element, and Bag still at 200 proves that it went no further.
        const CommonXML& c = Load(std::string(R"(<Treasure count="9"/>)") + k.element + R"(<Bag MaxCount="1"/>)");
        EXPECT_EQ(c.m_nTreasureCount, 9) << k.element;
        EXPECT_EQ(c.m_nMaxItemBagCount, 200) << k.element;
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << k.element;
    }
    // This instance is the one from the last case, whose text had no DoneRewardRate, so the lookup
    // shows what a missing key returns: 0.
    EXPECT_EQ(Load("").GetDoneRewardRate(1), 0);
}

// Elements whose tag differs in case are passed over without ending the load, since the Relive
// after them is still read.
TEST_F(CommonXMLTest, TagsAreComparedWithTheirCase) {
    const CommonXML& c =
        Load(R"(<relive Diamond="5"/><RELIVE Diamond="6"/><Relive itemID="1" Diamond="7" QuestID="0"/>)");
    EXPECT_EQ(c.m_nReliveDiamond, 7);
}

// The second element empties the map before filling it, so 1*1 is gone. Of its own pairs 3*0 is
// dropped because the count is not positive, and 5*2 is the one that stays.
TEST_F(CommonXMLTest, StrictPairListsStoreOnlyPositivePairsIntoAnEmptiedMap) {
    const CommonXML& c =
        Load(R"(<CreateGift Var="1" RewardVar="2" Reward="1*1"/><CreateGift Var="1" RewardVar="2" Reward="3*0|5*2"/>)");
    ASSERT_EQ(c.m_dicCreateGiftItem.Count(), 1);
    EXPECT_EQ(c.m_dicCreateGiftItem.Get(5), 2);
}

// 0.125 and -0.375 are exact in binary, so both are true halves at the third place. Rounding to
// even would turn 0.125 into 0.12, and cutting off would give 0.12 and -0.37. EXPECT_EQ without a
// tolerance also requires the stored value to be the very float that the literal gives.
TEST_F(CommonXMLTest, TwoPlaceFloatsRoundHalvesAwayFromZero) {
    const CommonXML& c = Load(
        R"(<HeroState OpenLevel="1" NeedWuXing="0.125"/><CustomSkill openLv="1" WuXing="-0.375" needitem="1*1" xiuwei="0" id="1" learnlilian="0" learnxiuwei="0" quality="0"/>)");
    EXPECT_EQ(c.m_fStateWuXing, 0.13f);
    EXPECT_EQ(c.m_fOpenCustomWuXing, -0.38f);
}

TEST_F(CommonXMLTest, WishDiamondRangesFallBackToTheFirstCount) {
    EXPECT_EQ(CommonXML::Instance().GetWishDiamondCount(10), 0);
    // Each pair is count*weight, and the weights are added up. 2*30 covers the rates 0 to 29 and
    // 5*70 covers 30 to 99. A rate outside 0 to 99 gets the count of the first pair, 2, whereas
    // with no pairs loaded the answer is 0.
    const CommonXML& c = Load(R"(<WineTreeInfo rate="2*30|5*70"/>)");
    struct Case {
        int32_t rate, count;
    };
    for (const Case& k : {Case{0, 2}, Case{29, 2}, Case{30, 5}, Case{99, 5}, Case{100, 2}, Case{-1, 2}})
        EXPECT_EQ(c.GetWishDiamondCount(k.rate), k.count) << k.rate;
}

TEST_F(CommonXMLTest, FirstValuesWinInVipCountsAndExperienceItems) {
    const CommonXML& c = Load(R"(<VipCount><Element Index="1" Value="0.9"/><Element Index="1" Value="0.5"/></VipCount>
        <MutExpItem MutExpId="1" HoldTimeQuestID="2" type="3"><Item id="10" MutRate="2" HoldTime="60"/><Item id="10" MutRate="3" HoldTime="90"/><Item id="11" MutRate="2" HoldTime="60"/></MutExpItem>)");
    EXPECT_FLOAT_EQ(c.m_dicVipCount.Get(1), 0.9f);
    EXPECT_EQ(c.GetMutExpItem(10)->m_nHoldTime, 60);
    // The second row for item 10 was skipped whole, so its hold time of 90 finds nothing. Items 10
    // and 11 both have 60, and the search returns the first of them.
    EXPECT_EQ(c.GetMutExpItemID(90), 0);
    EXPECT_EQ(c.GetMutExpItemID(60), 10);
    EXPECT_EQ(c.GetMutExpItemIDByMut(2), 10);
    EXPECT_EQ(c.GetMutLiLianExpItem(10), nullptr);
}

TEST_F(CommonXMLTest, FightHeroStepsByLevel) {
    // With no table loaded the answer is 1, the same as for a level below the first row.
    EXPECT_EQ(CommonXML::Instance().GetMaxFightHero(50), 1);
    const CommonXML& c = Load(
        R"(<MaxFightHero><Element level="1" value="2"/><Element level="10" value="3"/><Element level="30" value="4"/></MaxFightHero>)");
    struct Case {
        int32_t level, heroes;
    };
    // The row with the highest level not above the given one counts: level 29 still uses the row
    // for 10 and gets 3, and 30 moves on to 4. Levels past the last row keep its value.
    for (const Case& k : {Case{0, 1}, Case{1, 2}, Case{9, 2}, Case{10, 3}, Case{29, 3}, Case{30, 4}, Case{99, 4}})
        EXPECT_EQ(c.GetMaxFightHero(k.level), k.heroes) << k.level;
    // The reverse lookup goes from a hero count to the level that grants it. A count found in no
    // row, such as 5, gives level 1 and not an error.
    EXPECT_EQ(c.GetFightHeroLevel(3), 10);
    EXPECT_EQ(c.GetFightHeroLevel(5), 1);
}

// Indices in the text start at 1 and the array at 0, so Index 5 lands in the last slot. Indices 0
// and 6 would fall outside the five slots and are ignored without ending the load, as the 9 after
// them shows.
TEST_F(CommonXMLTest, LockSlotsTakeOnlyIndicesOneToFive) {
    const CommonXML& c = Load(
        R"(<LockGenius><Element Index="0" Count="7"/><Element Index="6" Count="8"/><Element Index="5" Count="9"/></LockGenius>)");
    EXPECT_EQ(c.m_nLockGenius, (std::array<int32_t, 5>{0, 0, 0, 0, 9}));
    EXPECT_EQ(c.m_nLockSliver, (std::array<int32_t, 5>{}));
}

TEST_F(CommonXMLTest, FateAndSkillListsEmptyOrAppendAsEachElementSays) {
    const std::string fate =
        R"(NeedItemID="9" FreeCount="1" OneNeedCount="1" TenNeedCount="10" CopyFree="1" CopyItem="0" CopyMap="0" EnterMapVar="0" MonsterResID="31" BossResID="32" BoxResID="33" MonsterSceneID="41" BossSceneID="42" BoxSceneID="43" MonsterFightID="5" BossFightID="6" LevelExpScale="1")";
    // The two lists follow opposite rules. A Fate element without LockLv empties the lock levels,
    // so 10 and 20 are lost at the second Fate. AddSkill appends, giving 1, 2, 3, and one without
    // the attribute leaves the list as it is.
    const CommonXML& c = Load(R"(<Fate Level="1" LockLv="10|20" )" + fate + "/>" + R"(<AddSkill skillOpenLv="1|2"/>)" +
                              R"(<Fate Level="2" )" + fate + "/>" + R"(<AddSkill skillOpenLv="3"/><AddSkill/>)");
    EXPECT_TRUE(c.m_lstFateLockLevel.empty());
    EXPECT_EQ(c.m_lstSkillOpenLv, (std::vector<int32_t>{1, 2, 3}));
    // The index counts from 0, so 2 is the third entry; past the end the result is 0.
    EXPECT_EQ(c.GetSkillOpenLv(2), 3);
    EXPECT_EQ(c.GetSkillOpenLv(3), 0);
    // Kind 2 selects the boss fight map, and a kind that is not known, such as 7, falls back to
    // the monster one. The scene lookup has no such fallback and returns 0 for kind 4.
    EXPECT_EQ(c.GetFateFightMapID(7), 5);
    EXPECT_EQ(c.GetFateFightMapID(2), 6);
    EXPECT_EQ(c.GetFateTranType(3), 33);
    EXPECT_EQ(c.GetFateSceneID(4), 0);
    EXPECT_TRUE(c.IsFateMoneyID(9));
}

TEST_F(CommonXMLTest, AttributeBaseValuesAndTransfersLogWhatIsMissing) {
    const CommonXML& c =
        Load(R"(<BaseAttr firstmap="3"><Element Type="8" Value1="12" Value2="20"/><Item ID="1" Cnt="2"/></BaseAttr>
        <HeroTransfer count="4"><Element index="1" NeedItem="5" NeedItemCount="6"/><Element index="1" NeedItem="7" NeedItemCount="8"/></HeroTransfer>)");
    // Opened after the load, so the check for no messages covers the four lookups below and
    // nothing the load itself may have written.
    test::CapturedLog log;
    EXPECT_FLOAT_EQ(c.GetCharAttrValue1(eCharAttr_View), 12.0f);
    EXPECT_FLOAT_EQ(c.GetCharAttrValue2(eCharAttr_View), 20.0f);
    // Of two rows with index 1 the first is kept, so the item is 5 and not 7.
    EXPECT_EQ(c.GetTransferInfo(1)->m_nNeedItemID, 5);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(c.GetCharAttrValue1(eCharAttr_Luck), 0.0f);
    EXPECT_EQ(c.GetCharAttrValue2(eCharAttr_Luck), 0.0f);
    EXPECT_EQ(c.GetTransferInfo(7), nullptr);
    // The texts are compared exactly, including the space after "Type =", which the second message
    // has and the first lacks.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"CharAttr 基础配置数据1，读取失败! Type =eCharAttr_Luck",
                                        "CharAttr 基础配置数据2，读取失败! Type = eCharAttr_Luck",
                                        "No Find The TransferInfo nIndex=7"}));
    // An instance that has loaded no transfers returns null without a message. The error for index
    // 7 above came from a table that was filled but lacked that index.
    CommonXML::ResetInstance();
    log.Clear();
    EXPECT_EQ(CommonXML::Instance().GetTransferInfo(7), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CommonXMLTest, AdventureNeedsTheMainHeroAtTheAttributePointLevel) {
    const CommonXML& c = Load(R"(<HeroDetail JingMaiopenlv="1" AddPointopenlv="20" HeroUpgradeopenlv="1"/>)");
    auto& hooks = SettingsHooks::Get();
    // Three things must hold together: the switch is on, the main hero's level is known, and it is
    // at least AddPointopenlv. The first check below still fails because no level has been
    // supplied yet; 19 falls short of 20 and 20 passes.
    hooks.IsOpenAdventure = [] { return true; };
    EXPECT_FALSE(c.IsCanOpenAdventure());
    hooks.GetMainHeroLevel = [] { return std::optional<int32_t>(19); };
    EXPECT_FALSE(c.IsCanOpenAdventure());
    hooks.GetMainHeroLevel = [] { return std::optional<int32_t>(20); };
    EXPECT_TRUE(c.IsCanOpenAdventure());
    hooks.IsOpenAdventure = [] { return false; };
    EXPECT_FALSE(c.IsCanOpenAdventure());
}

TEST_F(CommonXMLTest, WineHouseDirectionsAndPositions) {
    const CommonXML& c = Load(
        R"(<WineHouse scale="0.5" openlevel="1" item="1" money="1" modeldir="1*2*3|4*5|6*7*8" modelNamePos="1*2" modelCartPos="1*2*3"/>)");
    // "4*5" has two numbers instead of three and is dropped without leaving a gap, so index 1
    // gives 6*7*8. An index on either side of the list gives the zero vector, and so does the
    // two-part modelNamePos.
    ASSERT_EQ(c.m_lstModelDir.size(), 2u);
    EXPECT_TRUE(c.GetModelDir(0).Equals({1, 2, 3}));
    EXPECT_TRUE(c.GetModelDir(1).Equals({6, 7, 8}));
    EXPECT_TRUE(c.GetModelDir(2).Equals({}));
    EXPECT_TRUE(c.GetModelDir(-1).Equals({}));
    EXPECT_TRUE(c.m_vecModelNamePos.Equals({}));
    EXPECT_TRUE(c.m_vecModelCartPos.Equals({1, 2, 3}));
}

TEST_F(CommonXMLTest, ManWangRange) {
    EXPECT_FALSE(CommonXML::Instance().IsManWang(150));
    const CommonXML& c =
        Load(R"(<ManWang Level="1" StartMapID="100" EndMapID="200" OpeID="0" FreeCount="0" VipAddCount="0"/>)");
    struct Case {
        int32_t id;
        bool in;
    };
    // The start is part of the range and the end is not: 100 and 199 are in, 99 and 200 are out.
    for (const Case& k : {Case{99, false}, Case{100, true}, Case{199, true}, Case{200, false}})
        EXPECT_EQ(c.IsManWang(k.id), k.in) << k.id;
    // This load overwrites the same object that c refers to, so the checks on c have to be
    // finished first. With the bounds swapped to 200 and 100 no id can satisfy both, so 250 is out
    // although it lies above the start.
    const CommonXML& reversed =
        Load(R"(<ManWang Level="1" StartMapID="200" EndMapID="100" OpeID="0" FreeCount="0" VipAddCount="0"/>)");
    EXPECT_FALSE(reversed.IsManWang(250));
}

TEST_F(CommonXMLTest, IdListsOfTheWorldFamily) {
    const CommonXML& c = Load(R"(<ResInfo Role="7" Avater="1" RedFlag="1" BuleFlag="1" FemaleRole="1" RoleList="3|4"/>
        <MapLevel openlevel="1" OpeID="1" DropItem="0|5|-1" Count="1"/><TaskPool LiveTaskIds="8|9" TPItemID="1"/>
        <SectPointIDs ID="0|11"/>)");
    // Zero and negative ids are left out of the list, so "0|5|-1" keeps 5 alone. SectPointIDs
    // treats its 0 in the same way.
    EXPECT_EQ(c.m_lstMapDropItem, std::vector<int32_t>{5});
    EXPECT_EQ(c.m_strMapLevelDesc, "");
    // Indices into "3|4" start at 0, so 1 gives 4. Below or past the list the answer falls back to
    // the Role attribute, 7.
    EXPECT_EQ(c.GetRoleResID(-1), 7);
    EXPECT_EQ(c.GetRoleResID(1), 4);
    EXPECT_EQ(c.GetRoleResID(2), 7);
    EXPECT_TRUE(c.IsLiveQuest(9));
    EXPECT_FALSE(c.IsSectPoint(0));
    EXPECT_TRUE(c.IsSectPoint(11));

    test::CapturedLog log;
    // TaskPool without LiveTaskIds is a failure that ends the load before Bag. The list is emptied
    // before the attribute is found missing, so 8 and 9 from the first load are gone too.
    const CommonXML& failed = Load(R"(<TaskPool TPItemID="1"/><Bag MaxCount="1"/>)");
    EXPECT_TRUE(failed.m_lstLiveTaskIds.empty());
    EXPECT_EQ(failed.m_nMaxItemBagCount, 200);
}

// Repeats are logged and skipped here; they don't end the load as they do for the plain maps, and
// the Treasure after Collect is still read. Item 5 keeps its first scale of 0.5, and the second
// element for type 1 adds nothing, so the count stays 2 without item 9.
TEST_F(CommonXMLTest, CollectingMapsSkipRepeatsAndEmptyTypes) {
    test::CapturedLog log;
    const CommonXML& c = Load(R"(<Collect Radius="3" FishAreaNpcID="1">
        <Element type="1"><Item id="5" Scale="0.5"/><Item id="5" Scale="0.7"/><Item id="6" Scale="1"/></Element>
        <Element type="2"/>
        <Element type="1"><Item id="9" Scale="1"/></Element></Collect><Treasure count="7"/>)");
    const auto items = c.GetCollectDecItemInfo(1);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_FLOAT_EQ(items.Get(5), 0.5f);
    EXPECT_EQ(c.GetCollectDecItemInfo(2).Count(), 0);
    EXPECT_EQ(c.m_nTreasureCount, 7);
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Common.xml Collect type = 1 Have Same Key, ItemID = 5");
}

TEST_F(CommonXMLTest, RankRewards) {
    const CommonXML& c = Load(
        R"(<Rank FirstRank="50" SecondRank="40" ThirdRank="30" RankSilver="20" RankSilverEx="10" MinRank="4" MaxRank="10" LvelQuestID="0" SectQuestID="0" MapQuestID="0" QuanQuestID="0" DaoQuestID="0" JianQuestID="0" GunQuestID="0" QiMenQuestID="0" NeiGongQuestID="0" WaiGongQuestID="0" PaTaQuestID="0"/>)");
    struct Case {
        int32_t rank, silver;
    };
    // Ranks 1 to 3 have rewards of their own. From MinRank 4 up to 9 the reward is RankSilver, 20;
    // from MaxRank 10 up to 100 it is RankSilverEx, 10. Ranks 0 and 101 get nothing.
    for (const Case& k : {Case{0, 0}, Case{1, 50}, Case{2, 40}, Case{3, 30}, Case{4, 20}, Case{9, 20}, Case{10, 10},
                          Case{100, 10}, Case{101, 0}})
        EXPECT_EQ(c.GetRankReward(k.rank), k.silver) << k.rank;
}

TEST_F(CommonXMLTest, TournamentTimesNeedHourAndMinute) {
    const std::string rest =
        R"( fightredaytime="1" fighttime="2" fightmaxtime="3" aidcnt="4" minplayer="5" Aidatt="6" Aiddef="7" Aidhp="8" fightmapid="9" ChallFreeCnt="10" ChallAddNeed="11" TopOneBuffID="12")";
    const CommonXML& c =
        Load(R"(<Tourn level="1" starttime="20:30" endtime="21" joinstarttime="1:2:3" joinendtime="")" + rest + "/>");
    // A time needs exactly two parts split by a colon. "21", "1:2:3" and the empty text leave hour
    // and minute at 0 but don't end the load, since the last attribute is still stored.
    EXPECT_EQ(c.m_sTournCfg.nStartHour, 20);
    EXPECT_EQ(c.m_sTournCfg.nStartMinute, 30);
    EXPECT_EQ(c.m_sTournCfg.nEndHour, 0);
    EXPECT_EQ(c.m_sTournCfg.nJoinStartHour, 0);
    EXPECT_EQ(c.m_sTournCfg.nTopOneBuffID, 12);

    test::CapturedLog log;
    // Two parts of which one is not a number do end the load. The level was stored before that, so
    // it is 2, while the attributes after the time keep the values of the first element.
    const CommonXML& bad = Load(R"(<Tourn level="2" starttime="20:xx")" + rest + "/>");
    EXPECT_EQ(bad.m_sTournCfg.nLevel, 2);
    EXPECT_EQ(bad.m_sTournCfg.nFightTime, 2);  // from the first element
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(CommonXMLTest, ASecondTreasureHouseReplacesTheBoxes) {
    const std::string head =
        R"(mapid="1" itemsilver="1" itemscore="1" digneeditem="1" boxscore="1" epicytime="1" matchtime="1" resettime="1" informlocktime="1" scorerate2="1" scorerate3="1" openrankchar="1" opendonearena="1" TreasureResID="77" playcnt="30" bullcnt="10" ShowModelTime="2")";
    const CommonXML& c = Load(
        "<TreasureHouse " + head +
        R"(><box id="1" icon="a" exscore="5" rate="1" quality="1" name="n" ModelID="11" good="1"/></TreasureHouse>)" +
        "<TreasureHouse " + head +
        R"(><box id="2" exscore="0" rate="1" quality="3" ModelID="12" good="0"/><box id="3" icon="c" exscore="9" rate="1" quality="1" name="m" ModelID="13" good="2"/></TreasureHouse>)");
    // Two boxes and not three: the second element drops the boxes of the first, so box 1 no longer
    // has a model. A missing icon or name is read as empty text and is not a failure.
    ASSERT_EQ(c.m_sTHouseCfg.sBox.size(), 2u);
    EXPECT_EQ(c.m_sTHouseCfg.sBox[0]->strIcon, "");
    EXPECT_EQ(c.GetTreasureDigBoxModelID(1), 0);
    EXPECT_EQ(c.GetTreasureDigBoxModelID(3), 13);
    // Only boxes with an exchange score above 0 are listed, which leaves out box 2. Any good value
    // other than 0 counts as true, as the 2 of box 3 shows.
    const auto exchange = c.GetThouseExchangeList();
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_EQ(exchange[0]->nBoxID, 3);
    EXPECT_TRUE(exchange[0]->bGood);
    EXPECT_EQ(c.GetTreasureResID(), 77);
    EXPECT_FLOAT_EQ(c.GetTreasureBoxShowTime(), 2.0f);
}

TEST_F(CommonXMLTest, StakePlayerPositionNeedsThreeBarSeparatedParts) {
    const std::string rest =
        R"(idletime="1" calexptime="1" caltricktime="1" calteachtime="1" quicktime="1" quickcnt="1" mcardaddqcnt="1" mcardaddqid="1" ViewAngle="30" LianWuLv="2")";
    // Tried first, on an instance where the position is still zero. The separator here is the bar,
    // unlike the star used inside other positions.
    EXPECT_TRUE(Load("<WStake " + rest + R"( PlayerPos="1.5*0*-2"/>)").m_vecWSPlayerPos.Equals({}));
    const CommonXML& c = Load("<WStake " + rest + R"( PlayerPos="1.5|0|-2"/>)");
    EXPECT_TRUE(c.m_vecWSPlayerPos.Equals({1.5f, 0, -2}));
    EXPECT_EQ(c.m_nWSViewAngle, 30);
}

TEST_F(CommonXMLTest, RecordsClearToTheirOwnDefaults) {
    STreasureHouseCfg house;
    house.nMapID = 5;
    house.m_nPlayerCnt = 3;
    house.m_fShowModelTime = 9;
    house.sBox.push_back(std::make_shared<STHouseBoxCfg>());
    // Clear is not a full reset. It sets the map to 0, the show time to 1.5 and drops the boxes,
    // but the player count stays at 3 and doesn't return to its initial 20. The quick count of the
    // stake record and the good flag of the box are left alone in the same way, so a record that
    // is used again carries them over.
    house.Clear();
    EXPECT_EQ(house.nMapID, 0);
    EXPECT_EQ(house.m_nPlayerCnt, 3);
    EXPECT_FLOAT_EQ(house.m_fShowModelTime, 1.5f);
    EXPECT_TRUE(house.sBox.empty());

    SWStakeCfg stake;
    stake.nIdleTime = 1;
    stake.nMCardAddQuickCnt = 4;
    stake.Clear();
    EXPECT_EQ(stake.nIdleTime, 6);
    EXPECT_EQ(stake.nMCardAddQuickCnt, 4);

    STHouseBoxCfg box;
    box.bGood = true;
    box.nQuality = 5;
    box.Clear();
    EXPECT_EQ(box.nQuality, 1);
    EXPECT_TRUE(box.bGood);
}

TEST_F(CommonXMLTest, GrowItemsByEvent) {
    const CommonXML& c = Load(
        R"(<LiveSkillOpen GrowQuestID="0" DiaoZhuoQuestID="0" LianDanQuestID="0" CookQuestID="0" PerTime="0.1" TotalProTime="10" CookMaxCount="10" CaoItem="1" FeiItem="2" ChongItem="3" ShuiItem="4" DongWuItem="5" RemoveItem="6" JiaoShuiDecTime="0" ShiFeiAddCount="1" NeedMatCount="3" LianDanTime="1"/>)");
    // The items in the text are numbered like their event kinds, so one loop can check both
    // directions, from kind to item and back.
    for (int32_t kind = 1; kind <= 5; ++kind) {
        EXPECT_EQ(c.GetGrowNeedItem(kind), kind);
        EXPECT_EQ(c.GetGrowEventType(kind), kind);
        EXPECT_TRUE(c.IsGrowOpeItem(kind));
    }
    EXPECT_EQ(c.GetGrowNeedItem(6), 0);
    EXPECT_EQ(c.GetGrowEventType(6), 0);
    // The remove item is accepted as an item to use, although it belongs to no event kind.
    EXPECT_TRUE(c.IsGrowOpeItem(6));
    // The order is fixed as remove, Chong, Shui, Fei, and items 1 and 5 are not in the list.
    EXPECT_EQ(c.GetGrowNeedList(), (std::vector<int32_t>{6, 3, 4, 2}));
}

TEST_F(CommonXMLTest, CustomNeedsAndBreakthroughTimesKeepFileOrder) {
    const CommonXML& c = Load(
        R"(<TuPo IDs="9*60|4*120"/><CustomSkill openLv="1" WuXing="0" needitem="8*1|3*2" xiuwei="0" id="1" learnlilian="0" learnxiuwei="0" quality="0"/>)");
    // The ids come in the order of the text, 9 before 4, and not sorted by key.
    EXPECT_EQ(c.GetTuPoItemIDs(), (std::vector<int32_t>{9, 4}));
    EXPECT_EQ(c.GetTuPoTime(4), 120);
    int32_t id = -1, count = -1;
    // An index past the end leaves both output arguments untouched, so callers have to set them
    // beforehand, as the -1 shows. Index 1 is the second pair, 3*2.
    c.GetCustomItemID(2, id, count);
    EXPECT_EQ(id, -1);
    c.GetCustomItemID(1, id, count);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(count, 2);
    CommonXML::ResetInstance();
    // When nothing was loaded the result holds no value, which callers can tell apart from an
    // empty list.
    EXPECT_FALSE(CommonXML::Instance().GetTuPoItemIDs().has_value());
}

}  // namespace
}  // namespace tolvane
