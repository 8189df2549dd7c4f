/*
 * Checks custom skills at two levels: the single record with its list of tricks, and the manager
 * that tracks which hero holds each skill and at what level. The manager works on the skill map
 * owned by the role's item block and keeps a level map of its own beside it. That level map is
 * built from the skills and the hero roster, so the skills and heroes have to be set up before the
 * levels. The fixture supplies one learned skill and one loose skill, and most manager tests
 * compare how the two are treated.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

// Sets the four fields these tests read and leaves the others at their defaults.
CCustomTrick Trick(int32_t id, int32_t attr, int32_t value, bool active) {
    CCustomTrick trick;
    trick.nTrickID = id;
    trick.nAttrID = attr;
    trick.nAttrValue = value;
    trick.bActive = active;
    return trick;
}

TEST(CustomSkillRecordTest, TricksAnswerFirstLastAndSumsAndTheLastOneIsTakenBack) {
    CCustomSkill skill;
    EXPECT_EQ(skill.GetFirstTrickID(), 0);
    EXPECT_EQ(skill.GetLastTrickID(), 0);
    EXPECT_FALSE(skill.HaveNoActiveTrick()) << "no trick, nothing waits";
    // Taking back from an empty list must be harmless.
    skill.DelCustomTrick(11);  // nothing to take back

    // The tricks in this list are gone when the loop ends, so the reads below work only because
    // AddTrick stores copies.
    for (const CCustomTrick& trick : {Trick(11, 5, 3, true), Trick(12, 5, 4, true), Trick(13, 6, 9, false)})
        skill.AddTrick(&trick);
    // A null trick is ignored; the last id is still 13 afterwards.
    skill.AddTrick(nullptr);
    EXPECT_EQ(skill.GetFirstTrickID(), 11);
    EXPECT_EQ(skill.GetLastTrickID(), 13);
    // Tricks 11 and 12 both carry attribute 5, so the answer is 3 + 4 = 7. An attribute that no
    // trick carries gives 0.
    EXPECT_EQ(skill.GetCustomTrickValueByType(5), 7);
    EXPECT_EQ(skill.GetCustomTrickValueByType(7), 0);
    ASSERT_NE(skill.GetCustomTrick(12), nullptr);
    EXPECT_EQ(skill.GetCustomTrick(12)->nAttrValue, 4);
    EXPECT_EQ(skill.GetCustomTrick(99), nullptr);
    // True here means that a trick is still waiting to be activated, namely 13, and not that all
    // of them are inactive.
    EXPECT_TRUE(skill.HaveNoActiveTrick());

    // Tricks go back newest first whatever id is named.
    skill.DelCustomTrick(11);
    // Id 11 was named but 13 is the one removed. The two left are both active, so nothing waits
    // any more.
    ASSERT_EQ(skill.vecTrick.size(), 2u);
    EXPECT_EQ(skill.GetLastTrickID(), 12);
    EXPECT_FALSE(skill.HaveNoActiveTrick());
}

TEST(CustomSkillRecordTest, CopiesFromTheServerAndFromAnotherRecord) {
    S_CustomSkill wire;
    wire.lOnlyID = 900;
    wire.nQuality = 4;
    wire.strSkillName = "雷霆掌";
    wire.nSkillType = 1;
    wire.fNanDuMod = 1.5f;
    wire.vecLearnNeedSkillID = {7, 3};
    wire.lstAddPro = {{22, 15}, {29, 4}};
    wire.mapStrengthenSkill.Set(40, 0.15f);
    wire.mapSpeHeroPro.Set(12, 30);
    wire.vecTrick.resize(2);
    wire.vecTrick[0].nTrickID = 1;
    // The two tricks get different ids so that the copy can be checked for order as well as
    // number.
    wire.vecTrick[1].nTrickID = 2;
    wire.vecTrick[1].nTrickActlv = 8;

    CCustomSkill skill;
    // A marker value: it must survive the null record and then vanish, which shows that the real
    // record replaces the list and does not add to it.
    skill.vecLearnNeedSkillID = {99};
    skill.SetServerData(nullptr);
    EXPECT_EQ(skill.vecLearnNeedSkillID, std::vector<int32_t>{99}) << "a missing record changes nothing";
    skill.SetServerData(&wire);
    EXPECT_EQ(skill.lOnlyID, 900);
    EXPECT_EQ(skill.strSkillName, "雷霆掌");
    EXPECT_EQ(skill.vecLearnNeedSkillID, (std::vector<int32_t>{7, 3})) << "the old list is replaced";
    EXPECT_EQ(skill.lstAddPro, wire.lstAddPro);
    EXPECT_FLOAT_EQ(skill.mapStrengthenSkill.Get(40), 0.15f);
    EXPECT_EQ(skill.mapSpeHeroPro.Get(12), 30);
    ASSERT_EQ(skill.vecTrick.size(), 2u);
    // The field is spelled differently in the two records, so it needs its own check that the
    // value is carried across.
    EXPECT_EQ(skill.vecTrick[1].nTrickActLv, 8);

    CCustomSkill copy;
    copy.InitData(&skill);
    EXPECT_EQ(copy.vecLearnNeedSkillID, (std::vector<int32_t>{7, 3}));
    EXPECT_FLOAT_EQ(copy.fNanDuMod, 1.5f);
    // Changing the copy and then reading the source shows that the two do not share their trick
    // storage.
    copy.vecTrick[0].nTrickID = 50;
    EXPECT_EQ(skill.vecTrick[0].nTrickID, 1) << "the copy's tricks are its own";
}

// One custom skill learned by hero unit 501 at level 3, a second one lying
// in the bag as an item of the custom martial-art kind.
class CustomSkillMgrTest : public MainRoleFixture {
protected:
    static constexpr int64_t kLearned = 7001;
    static constexpr int64_t kInBag = 7002;
    static constexpr int64_t kHero = 501;

    void SetUp() override {
        MainRoleFixture::SetUp();
        // The bag skill is recognised by its item's kind, which comes from this table, so row 5000
        // has to be loaded before the manager builds its lists.
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(TableText(49).Row({{0, "5000"}, {4, "ZCWuXue"}}).LoadInto(*table));

        // Both skills go into the item block in the same way. What sets them apart is added below:
        // a bag item for one, a hero's skill entry for the other.
        for (int64_t id : {kLearned, kInBag}) {
            S_CustomSkill wire;
            wire.lOnlyID = id;
            wire.strSkillName = id == kLearned ? "learned" : "loose";
            role->GetItemInfo()->AddCustomSkill(&wire);
        }
        // The item carries the skill's own id as its unique id, and that is the link between the
        // bag and the skill record.
        role->GetBag()->m_dicPackItem.Set(kInBag, Item(5000, 1, 1, kInBag));

        auto hero = std::make_shared<CHero>();
        hero->OnlyID(kHero);
        auto skill = std::make_shared<CCharSkill>();
        skill->bCustomSkill = true;
        // The hero's entry points to the skill by this id; the holder and the level 3 that the
        // manager reports are taken from here.
        skill->n64SkillOnlyID = kLearned;
        skill->SetSkillLv(3);
        hero->GetHeroInfo().m_lstSkillID.push_back(skill);
        role->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
    }

    // What the main role runs when its data is applied.
    static void EnterWorld() {
        // The order matters: the level step reads the skills from the first call and the heroes
        // from the second, so it has to come last.
        GameCustomSkillMgr::GetInstance().InitCustomSkill();
        GameHeroMgr::GetInstance().InitHeroMgr();
        GameCustomSkillMgr::GetInstance().InitCustomSkillLv();
    }

    static std::vector<int64_t> Ids(const std::optional<std::vector<GameCustomSkillMgr::SkillPtr>>& list) {
        std::vector<int64_t> ids;
        // A missing list and an empty one both come out as no ids; a test that needs to tell them
        // apart has to look at the optional itself.
        if (list)
            for (const auto& skill : *list) ids.push_back(skill->lOnlyID);
        return ids;
    }
};

TEST_F(CustomSkillMgrTest, LearnedAndBagSkillsAreListedApartWithTheirHolders) {
    GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    mgr.InitCustomSkill();
    EXPECT_TRUE(mgr.IsCustomSkill(kLearned));
    // An empty optional, not an empty list: the skill is already known by id, but without level
    // entries it cannot be listed.
    EXPECT_FALSE(mgr.GetCustomSkillList(true, false).has_value()) << "no levels yet: none, though skills exist";

    GameHeroMgr::GetInstance().InitHeroMgr();
    mgr.InitCustomSkillLv();
    // With the first flag false, the second picks learned or unlearned skills. With the first flag
    // true, both kinds are returned.
    EXPECT_EQ(Ids(mgr.GetCustomSkillList(false, true)), std::vector<int64_t>{kLearned});
    EXPECT_EQ(Ids(mgr.GetCustomSkillList(false, false)), std::vector<int64_t>{kInBag});
    EXPECT_EQ(Ids(mgr.GetCustomSkillList(true, false)), (std::vector<int64_t>{kLearned, kInBag}));
    EXPECT_EQ(mgr.GetCustomSkillHeroOnlyID(kLearned), kHero);
    EXPECT_EQ(mgr.GetCustomSkillHeroOnlyID(kInBag), 0);
    EXPECT_EQ(mgr.GetCustomSkillLv(kLearned), 3);
    // An unlearned skill still gets an entry, at level 1 and with holder 0. A level of 0 therefore
    // means that there is no entry at all.
    EXPECT_EQ(mgr.GetCustomSkillLv(kInBag), 1);
    EXPECT_EQ(mgr.GetCustomSkillLv(1201), 0) << "a table skill has no level entry";

    mgr.ChangeCustomSkill_Learn(kInBag, kHero);
    mgr.ChangeCustomSkill_LevelUp(kInBag, 2);
    mgr.ChangeCustomSkill_Learn(1201, kHero);  // no entry: nothing
    EXPECT_EQ(mgr.GetCustomSkillHeroOnlyID(kInBag), kHero);
    EXPECT_EQ(mgr.GetCustomSkillLv(kInBag), 2);
    // Learning and levelling up edit the existing entry, and the unknown id 1201 did not create
    // one.
    EXPECT_EQ(mgr.GetLevelMap().Count(), 2);
}

TEST_F(CustomSkillMgrTest, ApplyingTheCharacterDataBuildsSkillsRosterAndLevelsInThatOrder) {
    // The fixture's hero is an ordinary one, so it is marked here to give GetMainHero something to
    // find.
    role->GetCharInfo().m_heroinfo->m_lstHero.front()->IsMainHero(true);
    // Runs the same three steps as EnterWorld, through the role itself. The holder checked below
    // could not be right if the levels were built before the roster.
    role->ApplyDataFile();
    EXPECT_EQ(GameHeroMgr::GetInstance().GetHeroCount(), 1);
    ASSERT_NE(role->GetMainHero(), nullptr);
    EXPECT_EQ(role->GetMainHero()->OnlyID(), kHero);
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkillHeroOnlyID(kLearned), kHero);
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkillLv(kInBag), 1);

    // Both the roster and the level map have to be emptied, or the next character would inherit
    // this one's heroes and levels.
    role->ClearCharData(false);
    EXPECT_EQ(GameHeroMgr::GetInstance().GetHeroCount(), 0);
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetLevelMap().Count(), 0);
}

TEST_F(CustomSkillMgrTest, TheManagerSharesTheItemBlocksMap) {
    EnterWorld();
    GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    S_CustomSkill wire;
    wire.lOnlyID = 7003;
    mgr.AddCustomSkill(&wire);
    EXPECT_TRUE(role->GetItemInfo()->m_mapCustomSkill->ContainsKey(7003)) << "added here, seen in the block";
    // Adding a skill also creates its level entry, so it can be listed without running
    // InitCustomSkillLv again.
    EXPECT_EQ(mgr.GetCustomSkillLv(7003), 1);

    // Sent again: the skill and its holder stay.
    mgr.ChangeCustomSkill_Learn(7003, kHero);
    wire.strSkillName = "again";
    mgr.AddCustomSkill(&wire);
    // The first record had no name, so the empty name shows that the second one was not written
    // over it. The holder set in between is not reset to 0 either.
    EXPECT_EQ(mgr.GetCustomSkill(7003)->strSkillName, "");
    EXPECT_EQ(mgr.GetCustomSkillHeroOnlyID(7003), kHero);

    // Removal has to reach both the shared map and the level map; a level of 0 afterwards shows
    // that the entry is gone.
    mgr.DeleteCustomSkill(kInBag);
    EXPECT_FALSE(role->GetItemInfo()->m_mapCustomSkill->ContainsKey(kInBag));
    EXPECT_EQ(mgr.GetCustomSkillLv(kInBag), 0);

    mgr.ClearAll();
    EXPECT_EQ(role->GetItemInfo()->m_mapCustomSkill->Count(), 0) << "clearing empties the block's map";
}

TEST_F(CustomSkillMgrTest, NameAndTrickChecksFindTheFirstMatchingSkill) {
    EnterWorld();
    GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    EXPECT_TRUE(mgr.CheckSameSkillName("loose"));
    // Names are compared with case.
    EXPECT_FALSE(mgr.CheckSameSkillName("Loose"));
    // Both checks return the id of a skill that needs attention, or 0 when there is none.
    EXPECT_EQ(mgr.CheckCustomSkillReName(), 0);
    EXPECT_EQ(mgr.CheckCustomSkillTrickNeedActive(), 0) << "skills without tricks are passed over";

    mgr.GetCustomSkill(kInBag)->bCanReName = true;
    const CCustomTrick active = Trick(1, 0, 0, true);
    const CCustomTrick waiting = Trick(2, 0, 0, false);
    // The active trick goes in first and the waiting one last, because a check that looked at the
    // first trick alone would miss this skill.
    mgr.GetCustomSkill(kInBag)->AddTrick(&active);
    mgr.GetCustomSkill(kInBag)->AddTrick(&waiting);
    EXPECT_EQ(mgr.CheckCustomSkillReName(), kInBag);
    EXPECT_EQ(mgr.CheckCustomSkillTrickNeedActive(), kInBag) << "its last trick waits, though the first is active";
}

TEST_F(CustomSkillMgrTest, TheDescriptionNamesTheWeaponOfAnActiveSkillOnly) {
    EnterWorld();
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    TableText rows(49);
    rows.Row({{0, "5000"}, {4, "ZCWuXue"}});
    ASSERT_TRUE(rows.LoadInto(*items));
    CsvExWrapper* strings = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String);
    // The skill's type and object type choose the row: type 1 with object 2 takes 326, type 1 with
    // object 1 takes 327, and type 2 takes 328. Weapon 2 takes its name from row 330.
    ASSERT_TRUE(TableText(4)
                    .Row({{0, "326"}, {2, "group {0}{1}"}})
                    .Row({{0, "327"}, {2, "single {0}{1}"}})
                    .Row({{0, "328"}, {2, "passive {0}{1}"}})
                    .Row({{0, "330"}, {2, "/sabre"}})
                    .LoadInto(*strings));
    GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    CCustomSkill* skill = mgr.GetCustomSkill(kInBag);
    skill->nQuality = 3;
    skill->nSkillType = 1;
    skill->nSkillObjectType = 2;
    skill->nNeedWeapon = 2;
    // With true, the whole text is also opened with the colour and closed with [-]; with false,
    // the colour stands only in front of the weapon part.
    EXPECT_EQ(mgr.GetCustomSkillDesc(kInBag, "[ff0000]", true), "[ff0000]group 3[ff0000]/sabre[-]");
    skill->nSkillObjectType = 1;
    EXPECT_EQ(mgr.GetCustomSkillDesc(kInBag, "[ff0000]", false), "single 3[ff0000]/sabre");
    skill->nSkillType = 2;
    skill->bOnlyMainLearn = true;
    // Has to exist before the call below, so that the line logged for bOnlyMainLearn is caught.
    CapturedLog log;
    // nNeedWeapon is still 2, but a passive skill leaves the weapon name out. The colour tag stays
    // behind at the end.
    EXPECT_EQ(mgr.GetCustomSkillDesc(kInBag, "[ff0000]", false), "passive 3[ff0000]");
    EXPECT_TRUE(log.Contains("bOnlyMainLearn == true"));
    EXPECT_EQ(mgr.GetCustomSkillDesc(424242, "", false), "") << "no such skill";
}

}  // namespace
}  // namespace tolvane::test
