/*
 * Checks the values a hero brings into a fight: special attributes, trick bonuses, restraint,
 * strengthening, star damage, and the data of arena opponents and monsters. The fixture loads one
 * shared set of skills, and a test adds the further tables it needs. Skills must be learned with
 * AddSkill before they are put in a slot, and several results depend on the slot as much as on the
 * skill. Some results need a main role, and some return an optional, where no value differs from
 * an empty map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "messages/ArenaRecords.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

using FloatMap = DictionaryView<int32_t, float>;

// Skills: 601 external, 602 inner, 603 movement, 604 another inner one; 610
// is the table skill a custom skill is drawn as. 601's special attribute 7
// gives attack from the level-1 kind 3.
class CHeroFightValuesTest : public MainRoleFixture {
protected:
    // The skill rows overlap on purpose: 902 appears as a restraint key in 602, 603 and 610, and
    // both 602 and 603 strengthen 601. The tests on repeated keys and on sums depend on that.
    void SetUp() override {
        MainRoleFixture::SetUp();
        Load<CSkillTable>(SparseTableText(CSkillTable::eSki_Count)
                              .Row({{CSkillTable::eSki_ID, "601"},
                                    {CSkillTable::eSki_Type, "WaiGong"},
                                    {CSkillTable::eSki_Quality, "2"},
                                    {CSkillTable::eSki_SpeAttrID, "7"},
                                    {CSkillTable::eSki_KeZhiSkill, "901*0.5"},
                                    {CSkillTable::eSki_ExtraHit, "4"}})
                              .Row({{CSkillTable::eSki_ID, "602"},
                                    {CSkillTable::eSki_Type, "XinFa"},
                                    {CSkillTable::eSki_KeZhiSkill, "902*0.2|903*0.3"},
                                    {CSkillTable::eSki_StrengthenSkill, "601#601~0.25"}})
                              .Row({{CSkillTable::eSki_ID, "603"},
                                    {CSkillTable::eSki_Type, "ShenFa"},
                                    {CSkillTable::eSki_KeZhiSkill, "904*0.4|902*0.1"},
                                    {CSkillTable::eSki_StrengthenSkill, "601#601~0.5|777#777~2"}})
                              .Row({{CSkillTable::eSki_ID, "604"},
                                    {CSkillTable::eSki_Type, "XinFa"},
                                    {CSkillTable::eSki_KeZhiSkill, "905*0.6"}})
                              .Row({{CSkillTable::eSki_ID, "610"},
                                    {CSkillTable::eSki_Type, "WaiGong"},
                                    {CSkillTable::eSki_KeZhiSkill, "902*0.7"}}));
    }

    // Fills the registered table of type T from text. The assertions end this helper alone, not
    // the test that calls it.
    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    // Learns and slots the skills, slot by slot.
    void Select(std::initializer_list<std::pair<int32_t, int64_t>> slots) {
        // The calls add up: slots filled by an earlier Select stay as they are unless named again.
        for (const auto& [slot, id] : slots) {
            hero.AddSkill(id, 1, 200);
            hero.SetSelSkill(slot, id);
        }
    }
    // Copies the map into a list in its iteration order, so a comparison covers the order too. No
    // value and an empty map both become an empty list; where the difference matters, tests ask
    // has_value directly.
    static std::vector<std::pair<int32_t, float>> Entries(const std::optional<FloatMap>& map) {
        std::vector<std::pair<int32_t, float>> out;
        if (map)
            for (const auto& [key, value] : *map) out.emplace_back(key, value);
        return out;
    }

    CHero hero;
};

// The level-1 value is multiplied by the scale and divided by 1000, then rounded with halves going
// to the even number. A result below 1 leaves no entry in the map.
TEST_F(CHeroFightValuesTest, SpecialAttributeScalesTheLevelOneValueRoundingHalvesToEven) {
    // Big level 1 scales the level-1 kind 3 by m_nProValue per mille.
    Load<CSkillSpeAttrTable>(SparseTableText(5).Row({{0, "7"}, {1, "AttrLv1"}, {2, "3*0"}, {3, "3"}}));
    // This is a reference into the loaded table, so changing the value below changes what the hero
    // code reads, without a reload for each case.
    CSkillSpePro& pro = CSkillSpeAttrTable::Instance()->GetPair(7)->m_lstSpePro.at(0);
    ASSERT_EQ(pro.m_nProRate, 3);
    struct Case {
        int32_t proValue;
        int32_t lv1;
        std::optional<int32_t> value;  // none: an empty map
    };
    // 4.5 becoming 4 and 7.5 becoming 8 together tell this rounding apart from both rounding up
    // and cutting off: rounding up would give 5, cutting off 7.
    const Case cases[] = {
        {0, 3, 3},      // no scale: the whole level-1 value
        {1500, 3, 4},   // 4.5 to even
        {2500, 3, 8},   // 7.5 to even
        {500, 3, 2},    // 1.5 to even
        {100, 3, {}},   // 0.3 rounds below 1
        {1000, 0, {}},  // no level-1 value
    };
    for (const Case& c : cases) {
        pro.m_nProValue = c.proValue;
        CHero unit;
        unit.AddSkill(601, 5, 200);
        unit.SetBaseAttribute(eFightingLV1_GenGu, c.lv1);
        // SetBaseAttribute changes the base value; the totals have to be brought up to date by
        // hand before the hero is asked.
        unit.GetHeroInfo().m_cFightLV1.Updatefinal();
        const auto info = unit.GetSpeAttrProInfo(601, false, false);
        ASSERT_TRUE(info.has_value()) << c.proValue;
        if (c.value) {
            ASSERT_EQ(info->Count(), 1) << c.proValue;
            EXPECT_EQ(*info->Find(eFightingLV2_Attack), *c.value) << c.proValue;
        } else {
            // The skill is known and the role exists, so a map is returned, just without entries.
            // The two calls after the loop show when there is none.
            EXPECT_EQ(info->Count(), 0) << c.proValue;
        }
    }
    EXPECT_FALSE(hero.GetSpeAttrProInfo(601, false, false).has_value()) << "not learned";
    hero.AddSkill(601, 1, 200);
    // Clears the global main player while the hero still knows the skill, so the missing role is
    // the sole reason for the empty result.
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(hero.GetSpeAttrProInfo(601, false, false).has_value()) << "no main role";
}

// The second argument picks the side: true collects the tricks marked as hero attributes, false
// the ones that stay with the skill.
TEST_F(CHeroFightValuesTest, TrickBonusesSplitByTheHeroAttributeFlag) {
    // Trick 81 adds 10 attack to the hero; trick 82 adds 6 defence to the
    // skill and 3 hit as its extra value.
    Load<CTrickTable>(SparseTableText(11)
                          .Row({{CTrickTable::eTri_ID, "81"},
                                {CTrickTable::eTri_RewardItem, "3*10"},
                                {CTrickTable::eTri_IsHeroAttr, "True"}})
                          .Row({{CTrickTable::eTri_ID, "82"},
                                {CTrickTable::eTri_RewardItem, "4*6"},
                                {CTrickTable::eTri_ExtraAttr, "6*3"}}));
    EXPECT_FALSE(hero.GetAddTrickProInfo(601, true).has_value()) << "not learned";
    hero.AddSkill(601, 1, 200);
    CCharSkill* skill = hero.GetSkillByID(601);
    skill->SetTrickData(0, 81, 1);
    skill->SetTrickData(3, 82, 1);
    // The same trick sits in two slots, so its values must add up rather than replace each other.
    skill->SetTrickData(5, 82, 1);
    auto entries = [](const std::optional<DictionaryView<int32_t, int32_t>>& map) {
        std::vector<std::pair<int32_t, int32_t>> out;
        if (map)
            for (const auto& [key, value] : *map) out.emplace_back(key, value);
        return out;
    };
    EXPECT_EQ(entries(hero.GetAddTrickProInfo(601, true)), (std::vector<std::pair<int32_t, int32_t>>{{3, 10}}));
    // Defence is 2 x 6 = 12. The extra value goes under the negated attribute key, so 2 x 3 = 6
    // stands at -6 and cannot mix with a normal bonus for attribute 6.
    EXPECT_EQ(entries(hero.GetAddTrickProInfo(601, false)),
              (std::vector<std::pair<int32_t, int32_t>>{{4, 12}, {-6, 6}}));
    // Neither trick has a level-1 bonus, which gives an empty map; without a main role, below,
    // there is no map at all.
    EXPECT_TRUE(hero.GetAddTrickProLv1(601)->Count() == 0);
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(hero.GetAddTrickProInfo(601, false).has_value()) << "no main role";
    EXPECT_FALSE(hero.GetAddTrickProLv1(601).has_value());
}

// The maps are merged slot by slot into one. A key that is already present clears everything
// gathered so far, which makes the result depend on the order of slots and entries.
TEST_F(CHeroFightValuesTest, RestraintComesFromInnerAndMovementSlotsAndARepeatedKeyDropsWhatCameBefore) {
    Select({{0, 601}});
    // Skill 601 does have a restraint entry, 901, so it is the slot that keeps it out.
    EXPECT_FALSE(hero.GetSkillYaZhi().has_value()) << "a table skill in slot 0 gives nothing";

    // 603 repeats 602's key 902 after its own 904: all is dropped.
    Select({{3, 602}, {4, 603}});
    // 902 and 903 come from slot 3 and 904 from slot 4; the second 902 then empties the map, and
    // an empty outcome is returned as no value.
    EXPECT_FALSE(hero.GetSkillYaZhi().has_value());

    // A custom skill in slot 0 adds its icon skill's map; 602 repeats its key
    // at once and drops it; only the movement slot's entries remain.
    CHero unit;
    CCustomSkill custom;
    // The id does not fit in 32 bits, so skill ids have to stay 64 bits wide along the whole path.
    custom.lOnlyID = 77'000'000'001;
    custom.nSkillIcon = 610;
    // The hero stores just the id, so the custom skill must be known to the manager for its icon
    // skill to be found.
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    unit.AddSkill(custom.lOnlyID, 1, 200);
    unit.SetSelSkill(0, custom.lOnlyID);
    unit.AddSkill(602, 1, 200);
    unit.SetSelSkill(3, 602);
    unit.AddSkill(604, 1, 200);
    unit.SetSelSkill(4, 604);
    // 902 from skill 610 meets the 902 of skill 602. That clears the map, and 602's later entry
    // 903 is not taken either; slot 4 then adds 905.
    EXPECT_EQ(Entries(unit.GetSkillYaZhi()), (std::vector<std::pair<int32_t, float>>{{905, 0.6f}}));
    // Setting id 0 empties slot 3. Without the repeated key, the entry of the custom skill
    // survives.
    unit.SetSelSkill(3, 0);
    EXPECT_EQ(Entries(unit.GetSkillYaZhi()), (std::vector<std::pair<int32_t, float>>{{902, 0.7f}, {905, 0.6f}}));
}

// The entries aimed at 601 add up, 0.25 from skill 602 and 0.5 from 603. The entry for 777 does
// not count, since that skill is not in slot 0.
TEST_F(CHeroFightValuesTest, InnerAndMovementSkillsStrengthenTheFirstExternalSkill) {
    Select({{0, 601}, {3, 602}, {4, 603}});
    EXPECT_FLOAT_EQ(hero.GetSkillJiaCheng(), 0.75f);
    // With slot 0 empty there is no skill to strengthen, although both helpers are still slotted.
    hero.SetSelSkill(0, 0);
    EXPECT_FLOAT_EQ(hero.GetSkillJiaCheng(), 0.0f);
}

// The bonus is looked up by the hero's own id in the custom skill: 150 hundredths for hero 12 give
// 1.5. The table skill in slot 4 adds nothing.
TEST_F(CHeroFightValuesTest, ACustomSkillGivesItsHeroBonusInHundredths) {
    Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}}));
    CCustomSkill custom;
    custom.lOnlyID = 77'000'000'002;
    custom.nSkillIcon = 610;
    custom.mapSpeHeroPro.Set(12, 150);
    custom.mapSpeHeroPro.Set(13, 90);
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    hero.ID(12);
    hero.AddSkill(custom.lOnlyID, 1, 200);
    hero.SetSelSkill(0, custom.lOnlyID);
    Select({{4, 603}});
    EXPECT_FLOAT_EQ(hero.GetSpeSkillJiaCheng(), 1.5f);
    // The custom skill does hold 90 for hero 13, but that hero has no row in the hero table, so
    // the bonus is not given.
    hero.ID(13);
    EXPECT_FLOAT_EQ(hero.GetSpeSkillJiaCheng(), 0.0f) << "no hero row";
}

// The row is matched by skill, quality and star: 601 has quality 2 in the skill table, and star 1
// is set below. The skill is learned but never slotted, so learning it is enough.
TEST_F(CHeroFightValuesTest, StarredExternalSkillsAddTheirDamageFactor) {
    Load<CSkillLvUpTable>(SparseTableText(21).Row({{CSkillLvUpTable::eSki_ID, "1"},
                                                   {CSkillLvUpTable::eSki_Quality, "2"},
                                                   {CSkillLvUpTable::eSki_StarLevel, "1"},
                                                   {CSkillLvUpTable::eSki_SkillID, "601"},
                                                   {CSkillLvUpTable::eSki_DamMod, "0.15"}}));
    hero.AddSkill(601, 1, 200);
    EXPECT_FLOAT_EQ(hero.GetSkillLvUpStarAddDamPer(), 0.0f) << "no star";
    hero.SetSkillStar(601, 1);
    EXPECT_FLOAT_EQ(hero.GetSkillLvUpStarAddDamPer(), 0.15f);
}

// The skill named in the fight bundle wins over the one in the skill data. A difference in id is
// logged, and the extras are still worked out from the bundle's skill.
TEST_F(CHeroFightValuesTest, AttackExtrasComeFromTheSkillInUseAndAMismatchIsLogged) {
    CFormularData bundle;
    // The bundle needs its other-data part before a skill can be entered in it.
    bundle.CharOtherData(std::make_unique<CCharOtherData>());
    bundle.CharOtherData()->m_lstSkill[0].m_nSkillID = 601;
    bundle.CharOtherData()->m_lstSkill[0].m_nSkillLv = 3;
    CSkillData data;
    data.m_nID = 5;
    // Starts from a value other than 0 to show that the check overwrites the old bonus.
    data.m_nAddDam = 9;
    // Has to exist before the call, because it captures what is logged during its lifetime.
    CapturedLog log;
    hero.CheckSkillData(data, bundle, true);
    EXPECT_TRUE(log.Contains("attack skill error,cur skillid=5,new skillid=601"));
    EXPECT_EQ(data.m_nExtraHit, 12) << "4 x level 3";
    EXPECT_EQ(data.m_nAddDam, 0);
    EXPECT_FALSE(data.m_bAddDamPer);
}

// The five ids stand for slots 0 to 4. An id of 0 leaves its slot empty and is not learned, so
// three skills remain.
TEST_F(CHeroFightValuesTest, AnArenaOpponentLearnsAndSlotsItsFiveSkillsWithoutARecompute) {
    SArenaHeroInfo info;
    info.nHeroID = 12;
    info.nQuality = 3;
    info.nLevel = 40;
    info.nPosition = 2;
    info.EditArrays().vSkillID = {601, 0, 0, 602, 603};
    hero.InitArena(&info, 5001);
    EXPECT_EQ(hero.OnlyID(), 5001);
    EXPECT_EQ(hero.ID(), 12);
    EXPECT_EQ(hero.GetLevel(), 40);
    EXPECT_EQ(hero.PosIndex(), 2);
    EXPECT_EQ(hero.GetSkillCount(), 3);
    EXPECT_EQ(hero.GetSelSkill(0), 601);
    EXPECT_EQ(hero.GetSelSkill(1), 0);
    EXPECT_EQ(hero.GetSelSkill(4), 603);
    // InitArena fills in the hero but does not derive its attributes, so a caller cannot expect a
    // usable maximum HP right after it.
    EXPECT_EQ(hero.GetAttribute(eFightingLV2_HPMax), 0) << "nothing recomputed";
}

// Builds fight data straight from a monster row, without a hero object. An unknown id gives null,
// so the result must be checked before use.
TEST_F(CHeroFightValuesTest, AMonsterBundleTakesItsRowAndAnUnknownMonsterGivesNone) {
    Load<CMonsterTable>(SparseTableText(40).Row({{CMonsterTable::eMon_ID, "70"},
                                                 {CMonsterTable::eMon_SkillID, "601|602"},
                                                 {CMonsterTable::eMon_SkillLv, "4|5"},
                                                 {CMonsterTable::eMon_HP, "900"},
                                                 {CMonsterTable::eMon_Attack, "50"}}));
    EXPECT_EQ(CHero::GetMonsterFormularData(71), nullptr);
    const auto bundle = CHero::GetMonsterFormularData(70);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LV2()->GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base), 50);
    EXPECT_EQ(bundle->GetCharAttr(eCharAttr_HPMax), 900);
    // The row has one HP value, which serves as both the maximum and the current HP, so the
    // monster starts at full health.
    EXPECT_EQ(bundle->GetCharAttr(eCharAttr_HP), 900);
    // The row holds no unique id, so the bundle has to be given one that is not 0.
    EXPECT_NE(bundle->GetCharAttr(eCharAttr_OnlyID), 0);
    EXPECT_EQ(bundle->CharOtherData()->m_lstSkill[1].m_nSkillID, 602);
    // Skill ids and levels are two parallel lists, paired by position: the second id, 602, goes
    // with the second level, 5.
    EXPECT_EQ(bundle->CharOtherData()->m_lstSkill[1].m_nSkillLv, 5);
    // Skill 602 has restraint entries in its table row, yet a monster bundle carries no restraint
    // map.
    EXPECT_FALSE(bundle->CharOtherData()->m_dicSkillYaZhi.has_value());
}

}  // namespace
}  // namespace tolvane::test
