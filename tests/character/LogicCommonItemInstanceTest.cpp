/*
 * Drives LogicCommon through item and fate creation, hole draws, name colouring and gain or loss
 * tips, and compares the results with values worked out by hand. Most tests register just the
 * table rows they need, then call the hub and read back the returned object or the text. Settings,
 * tips and the refresh flag live in singletons shared by the whole process, so the tip cases reset
 * them before a call whose effect they measure. Expected names are built with Opener, which keeps
 * the colour codes themselves out of the expectations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "LogicCommonServicesFixture.h"
#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "platform/Random.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipQualityTable.h"
#include "tables/CFateTables.h"
#include "tables/CHeroTable.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using test::TableText;

// Answers the highest value of every integer draw and remembers the ranges.
class HighestRandom final : public platform::IRandomSource {
public:
    // Holds the exclusive upper bounds as they were asked for, not the values returned.
    std::vector<int32_t> maxima;
    // The upper bound is exclusive, so a draw from 0 to 3 answers 2. An empty range falls back to
    // its lower bound.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        maxima.push_back(maxExclusive);
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
    // Float draws are not pushed to the top: they answer the middle of the range and are not
    // recorded.
    float Range(float minInclusive, float maxInclusive) override { return (minInclusive + maxInclusive) / 2; }
    float Value() override { return 0.5f; }
};

// Quality colours start after entry 18, so quality 3 reads entry 21. The text only opens the
// colour; the expected names add the closing "[-]" themselves.
std::string Opener(int32_t nQuality) {
    return CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(18 + nQuality));
}

class LogicCommonItemInstanceTest : public test::LogicCommonServicesFixture {
protected:
    LogicCommon& Logic() { return LogicCommon::Instance(); }
};

TEST_F(LogicCommonItemInstanceTest, CreatedItemsCutCountsAndRollQualityUpToSeven) {
    // The stack count keeps its low 16 bits.
    const auto herbs = Logic().CreateItem(test::kPlainHerb, 70000, 7, nullptr, false);
    // 70000 - 65536 = 4464 is what 16 bits leave of the requested count.
    ASSERT_NE(herbs, nullptr);
    EXPECT_EQ(herbs->GetItemCount(), 4464);
    EXPECT_EQ(herbs->GetQuality(), 2);
    // The caller's maximum quality is not applied: the roll is capped at 7.
    for (int32_t i = 0; i < 5; ++i) {
        // Passes 1 as the maximum and still expects 7. The roll is repeated so that one lucky
        // result cannot pass for the rule.
        const auto rare = Logic().CreateItem(test::kRareHerb, 1, 1, nullptr, false);
        ASSERT_NE(rare, nullptr);
        EXPECT_EQ(rare->GetQuality(), 7);
    }
    // RandItemQuality itself does honour its maximum.
    EXPECT_EQ(Logic().RandItemQuality(test::kRareHerb, 4), 4);
    // An id without an item row falls back to quality 1, and the maximum still cuts that fallback,
    // so a maximum of 0 gives 0.
    EXPECT_EQ(Logic().RandItemQuality(9999, 4), 1);
    EXPECT_EQ(Logic().RandItemQuality(9999, 0), 0);
}

TEST_F(LogicCommonItemInstanceTest, SpecialMaterialsCountOnlyPositiveIdsAndTheShopQualityWins) {
    // The forged sword's one rate always lands on quality 1, so n special
    // materials raise it to n + 2.
    struct Case {
        std::vector<int32_t> materials;
        bool bNpcShop;
        int32_t want;
    };
    // {0, 0, 12} holds one positive id: 1 + 2 = 3. {5, 0, 12} holds two: 2 + 2 = 4. With zeros
    // only there is no bonus at all and the rolled 1 stays, so the + 2 depends on at least one
    // real material. The shop flag gives 6 whatever the materials are.
    for (const Case& c :
         {Case{{0, 0, 12}, false, 3}, Case{{5, 0, 12}, false, 4}, Case{{0, 0}, false, 1}, Case{{0, 0, 12}, true, 6}}) {
        // Asks for three swords, yet the item must report a count of 1.
        const auto sword = Logic().CreateItem(test::kForgedSword, 3, 7, &c.materials, c.bNpcShop);
        ASSERT_NE(sword, nullptr);
        EXPECT_EQ(sword->GetItemCount(), 1);
        EXPECT_EQ(sword->GetLevel(), 5);
        EXPECT_EQ(sword->GetQuality(), c.want) << c.materials.size() << "/" << c.bNpcShop;
    }
    // Display items take the quality as given and carry no only-id.
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 10;
    // The intensify ceiling set just above has to lie over the item's level, since equipment at
    // the ceiling gets no computed price.
    const auto shown = Logic().CreateItem_TuJian(test::kForgedSword, 2, 5);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetQuality(), 5);
    EXPECT_EQ(shown->nOnlyInt(), 0);
    EXPECT_EQ(shown->GetPrice(), 300);  // 100 x 5 x 0.6
    EXPECT_EQ(Logic().CreateItem_TuJian(test::kSkillBook, 1, 1)->GetPrice(), 70);
}

TEST_F(LogicCommonItemInstanceTest, HolesAreDrawnBelowTheGemMaximum) {
    using enum CEquipQualityTable::eEquipQualityCSV_Enum;
    // Only qualities 1 and 2 have a row, which leaves quality 5 as the case without a gem maximum.
    Registered<CEquipQualityTable>(TableText(7)
                                       .Row({{eEqu_Quality, "1"}, {eEqu_GemMaxCount, "1"}})
                                       .Row({{eEqu_Quality, "2"}, {eEqu_GemMaxCount, "3"}}));
    // The test keeps its own pointer because it clears and reads the recorded bounds after handing
    // the source over.
    auto random = std::make_shared<HighestRandom>();
    platform::SetRandomSource(random);
    struct Case {
        int32_t quality, holes;
    };
    // With the highest draw, a maximum of 1 can only give 0 holes and a maximum of 3 gives 2.
    // Quality 5 has no row and ends with none.
    for (const Case& c : {Case{1, 0}, Case{2, 2}, Case{5, 0}}) {
        auto sword = test::LogicCommonServicesFixture::Item(test::kLowSword, 1, c.quality);
        // A hole is present beforehand, so the expected 0 also proves that InitHole drops old
        // holes instead of adding to them.
        sword->AddHole(std::make_unique<SAttrData>());
        // Forgets draws made while the sword was being built, so that only those of InitHole are
        // checked.
        random->maxima.clear();
        Logic().InitHole(sword.get());
        EXPECT_EQ(sword->GetHoleCount(), c.holes) << c.quality;
        // The draw never reaches the maximum itself.
        for (const int32_t max : random->maxima) EXPECT_LE(max, 3);
        EXPECT_TRUE(sword->GetHoleGemList().empty());
    }
}

TEST_F(LogicCommonItemInstanceTest, FatesAreMadeCopiedAndScaledByLevel) {
    // The attribute text is a list of id*value pairs split by "|": attribute 3 is worth 10 and
    // attribute 5 is worth 4.
    Registered<CFateTable>(TableText(5).Row({{0, "501"}, {1, "1"}, {2, "3*10|5*4"}}));
    Registered<CFateLevelTable>(TableText(3).Row({{0, "2"}, {1, "1.25"}}));
    const auto fate = Logic().CreateFate(test::kFate);
    ASSERT_NE(fate, nullptr);
    EXPECT_EQ(fate->GetFateID(), test::kFate);
    EXPECT_EQ(fate->GetLevel(), 1);
    EXPECT_EQ(fate->GetExp(), 0);
    EXPECT_GT(fate->GetOnlyID(), 0);
    EXPECT_EQ(Logic().CreateFate(9999), nullptr);
    // Copying goes through the pointer overload and keeps the only-id, so the copy stands for the
    // same fate and not a new one.
    const auto copy = Logic().CreateFate(fate.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOnlyID(), fate->GetOnlyID());

    // Level 1 has no level row: scale 1. Level 2: 10 x 1.25 + 0.5 = 13.0,
    // 4 x 1.25 + 0.5 = 5.5 -> 5.
    struct Case {
        int32_t level, attack, dodge;
    };
    for (const Case& c : {Case{1, 10, 4}, Case{2, 13, 5}}) {
        fate->SetLevel(c.level);
        const auto attrs = Logic().GetFateAttr(fate.get());
        ASSERT_EQ(attrs.Count(), 2) << c.level;
        EXPECT_EQ(*attrs.Find(3), c.attack) << c.level;
        EXPECT_EQ(*attrs.Find(5), c.dodge) << c.level;
        EXPECT_EQ(attrs.begin()->Key, 3);  // table order
    }
    // A fate without a table row yields an empty attribute set, and so does null; callers get no
    // error in either case.
    CFate other;
    other.SetFateID(test::kFate2);
    other.SetOnlyID(7);
    EXPECT_EQ(Logic().GetFateAttr(&other).Count(), 0);
    EXPECT_EQ(Logic().GetFateAttr(nullptr).Count(), 0);
}

TEST_F(LogicCommonItemInstanceTest, SignedTextsAndColouredNames) {
    struct IntCase {
        int32_t n;
        const char* show;
        const char* per;
    };
    // Zero is the case that differs: the plain number becomes an empty text, while the percentage
    // keeps its sign and digit.
    for (const IntCase& c : {IntCase{5, "+5", "+5%"}, IntCase{-5, "-5", "-5%"}, IntCase{0, "", "+0%"}}) {
        EXPECT_EQ(LogicCommon::GET_SHOW_INT(c.n), c.show);
        EXPECT_EQ(LogicCommon::GET_SHOW_INTPER(c.n), c.per);
    }
    EXPECT_EQ(LogicCommon::GET_SHOW_FLOATPER(2.5f), "+2.5%");
    EXPECT_EQ(LogicCommon::GET_SHOW_FLOATPER(-0.25f), "-0.25%");
    EXPECT_EQ(LogicCommon::GET_SHOW_FLOATPER(0.0f), "-0%");

    // The first form colours by the quality passed in, the Ex form by the item's own first
    // quality, here 2.
    EXPECT_EQ(LogicCommon::GetItemColorName(test::kPlainHerb, 3), Opener(3) + "Herb[-]");
    EXPECT_EQ(LogicCommon::GetItemColorNameEx(test::kPlainHerb), Opener(2) + "Herb[-]");
    EXPECT_EQ(LogicCommon::GetItemColorName(9999, 3), "");
    EXPECT_EQ(LogicCommon::GetItemColorName(std::string(), 3), "");

    Registered<CHeroTable>(TableText(CHeroTable::eHer_Name + 1)
                               .Row({{CHeroTable::eHer_ID, "3"}, {CHeroTable::eHer_Name, "Founder"}})
                               .Row({{CHeroTable::eHer_ID, "20"}, {CHeroTable::eHer_Name, "Wanderer"}}));
    EXPECT_EQ(LogicCommon::GetHeroColorName(20, 4, false), Opener(4) + "Wanderer[-]");
    // Has to run before SetName below. Once the role has a name, hero 3 shows that name in place
    // of the one in its table row.
    EXPECT_EQ(LogicCommon::GetHeroColorName(3, 4, false), Opener(4) + "Founder[-]");  // no role name yet
    role->SetName("Ming");
    EXPECT_EQ(LogicCommon::GetHeroColorName(3, 4, false), Opener(4) + "Ming[-]");
    // The flag puts the role's name on any hero that has a row; hero 21 has none and gives an
    // empty text even so.
    EXPECT_EQ(LogicCommon::GetHeroColorName(20, 4, true), Opener(4) + "Ming[-]");
    EXPECT_EQ(LogicCommon::GetHeroColorName(21, 4, true), "");

    LoadStrings({{9, "steps"}, {129, "Q2"}});
    // The text joins string 129 ("Q2"), the number 3 and string 9 ("steps"). Qualities 0 and 8 lie
    // outside the range and give an empty text.
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(2, 3), Opener(2) + "( Q23steps)");
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(0, 3), "");
    EXPECT_EQ(LogicCommon::GetHeroColorQuality(8, 3), "");
}

TEST_F(LogicCommonItemInstanceTest, GainAndLossTipsShowTheAmountWithoutSign) {
    LoadStrings({{271, "lost {0} x{1}"}, {272, "got {0} x{1}"}});
    using tips = MessageTipsLogic;
    struct Case {
        int32_t id, amount, quality;
        std::string want;
    };
    // The sign picks the template: -5 takes string 271 and shows 5, while 3 takes string 272. A
    // quality of 0 means the item's first quality, any other is used as given. Money skips the
    // templates and appends the signed amount, or nothing for 0.
    for (const Case& c :
         {Case{test::kPlainHerb, -5, 0, "lost " + Opener(2) + "Herb[-] x5"},
          Case{test::kPlainHerb, 3, 5, "got " + Opener(5) + "Herb[-] x3"}, Case{test::kGold, 0, 0, "Gold"},
          Case{test::kGold, -30, 0, "Gold-30"}, Case{test::kGold, 30, 0, "Gold+30"}}) {
        tips::Clear();
        // The flag stays set once raised, so it is lowered before each call to show that this call
        // raised it.
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        Logic().ShowGetItem(c.id, c.amount, true, 0, c.quality);
        ASSERT_EQ(tips::Tips().size(), 1u) << c.id << "/" << c.amount;
        EXPECT_EQ(tips::Tips().back(), c.want);
        EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    }

    // Without a hero of that only-id, or without bRefresh, no tip; the
    // refresh is still asked for. Without an item row nothing happens.
    for (const auto& [id, refresh, hero] :
         {std::tuple{test::kHeroExp, true, int64_t{77}}, std::tuple{test::kPlainHerb, false, int64_t{0}}}) {
        // Hero 77 must not exist yet at this point; the record with that only-id is added further
        // down.
        tips::Clear();
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        Logic().ShowGetItem(id, 5, refresh, hero, 0);
        EXPECT_TRUE(tips::Tips().empty()) << id;
        EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << id;
    }
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Logic().ShowGetItem(9999, 5, true, 0, 0);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);

    // A hero's gain: the hero's coloured name, then the item coloured by its
    // first quality.
    Registered<CHeroTable>(
        TableText(CHeroTable::eHer_Name + 1).Row({{CHeroTable::eHer_ID, "20"}, {CHeroTable::eHer_Name, "Wanderer"}}));
    // 77 is the hero's only-id and 20 the table row that supplies the name.
    auto record = test::HeroRecord(77, 20);
    record.nQuality = 4;
    test::AddServerHero(record);
    tips::Clear();
    Logic().ShowGetItem(test::kHeroExp, -8, true, 77, 0);
    ASSERT_EQ(tips::Tips().size(), 1u);
    EXPECT_EQ(tips::Tips().back(), Opener(4) + "Wanderer[-]lost " + Opener(3) + "Exp[-] x8");

    // The battle-drop tips: always a gain with the amount as given; money
    // closes its colour before the amount.
    tips::Clear();
    // The quality of 0 falls back to the item's first one here too, but the -2 keeps its sign and
    // the "got" template.
    Logic().ShowGetItem_Quality(test::kPlainHerb, -2, true, 0, 0);
    Logic().ShowGetItem_Quality(test::kGold, 40, true, 0, 0);
    ASSERT_EQ(tips::Tips().size(), 2u);
    EXPECT_EQ(tips::Tips()[0], "got " + Opener(2) + "Herb[-] x-2");
    EXPECT_EQ(tips::Tips()[1], Opener(1) + "Gold[-]+40");
}

}  // namespace
}  // namespace tolvane
