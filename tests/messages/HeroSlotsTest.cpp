// Hero units whose slot arrays carry nulls, and pill dictionaries with a
// repeated pill id, alone and inside a whole snapshot.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "messages/HeroRecords.h"
#include "messages/MessagesHooks.h"
#include "messages/SnapshotRecords.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

// The process state is reset on both sides of a test, so a test neither inherits state from an
// earlier one nor passes its own on.
class HeroSlots : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override {
        // The snapshot test installs a lambda that refers to its own local variables. They are
        // gone once the test body ends, so the hook is cleared here before anything else runs.
        MessagesHooks::Get().SetServerCharData = nullptr;
        platform::ResetProcessState();
    }

    // The check is an EXPECT because a gtest ASSERT can't be used in a function that returns a
    // value. A failed decode reports the error text, and the hero is still returned as far as it
    // was filled.
    static S_Hero Decode(const std::string& text) {
        S_Hero hero;
        DecodeError error;
        EXPECT_TRUE(hero.InitJson(text, &error)) << error.Text();
        return hero;
    }
};

// The ids held by a slot list, 0 for an empty slot.
template <class X, class F>
std::vector<int64_t> IdsOf(const RecordSlots<X>& slots, F id) {
    std::vector<int64_t> out;
    // An empty slot still adds an element, so list positions match slot indexes. A record whose id
    // is 0 would look the same as an empty slot, which is why the inputs here use ids above 0.
    for (const auto& slot : slots) out.push_back(slot ? static_cast<int64_t>(id(*slot)) : 0);
    return out;
}

TEST_F(HeroSlots, ANullEntryLeavesItsSlotEmptyAndLaterEntriesKeepTheirIndex) {
    const S_Hero hero = Decode(R"({"2EP":[{"1ID":"11"},null,{"1ID":"33"}],)"
                               R"("52FE":[null,{"1OT":"7","2FD":"4"}]})");
    // Fatal on a wrong size, because the checks below index up to slot 2.
    ASSERT_EQ(hero.vecEquip.size(), 3u);
    EXPECT_FALSE(hero.vecEquip[eArmourPart]) << "slot 1 stays empty";
    ASSERT_TRUE(hero.vecEquip[eWeaponItemPart]);
    EXPECT_EQ(hero.vecEquip[eWeaponItemPart]->ustItemID, 33) << "item 33 stays in slot 2";
    EXPECT_EQ(IdsOf(hero.vecEquip, [](const S_CharItem& i) { return i.ustItemID; }), (std::vector<int64_t>{11, 0, 33}));
    EXPECT_EQ(IdsOf(hero.vecFate, [](const S_Fate& f) { return f.nOnlyID; }), (std::vector<int64_t>{0, 7}));

    // Ten talent entries with a null in the middle: ten slots, nine converted.
    std::string geniuses = "[";
    for (int i = 1; i <= 10; ++i) {
        geniuses += i > 1 ? "," : "";
        // The sixth entry is a bare null; the others are objects such as {"1GD":"1"}. Id and slot
        // therefore differ by one, which makes any shift visible.
        geniuses += i == 6 ? std::string("null") : R"({"1GD":")" + IntToString(i) + "\"}";
    }
    const S_Hero talented = Decode(R"({"9GS":)" + geniuses + "]}");
    ASSERT_TRUE(talented.vGenius);
    EXPECT_EQ(IdsOf(*talented.vGenius, [](const S_GeniusInfo& g) { return g.nGeniusID; }),
              (std::vector<int64_t>{1, 2, 3, 4, 5, 0, 7, 8, 9, 10}));
}

// The cap counts entries, not converted items. Here the six slots hold three nulls and three
// items, and item 7 is dropped even though half the slots are empty.
TEST_F(HeroSlots, SlotsAreStillCappedAtTheHeroDataSlots) {
    // Seven equipment entries with nulls among them: six slots, the seventh ignored.
    const S_Hero hero = Decode(R"({"2EP":[null,{"1ID":"2"},null,{"1ID":"4"},null,{"1ID":"6"},{"1ID":"7"}]})");
    EXPECT_EQ(IdsOf(hero.vecEquip, [](const S_CharItem& i) { return i.ustItemID; }),
              (std::vector<int64_t>{0, 2, 0, 4, 0, 6}));
}

TEST_F(HeroSlots, WrittenBackTheNullStandsInItsPlace) {
    S_Hero hero = Decode(R"({"2EP":[{"1ID":"11"},null,{"1ID":"33"}],"52FE":[null,{"1OT":"7"}]})");
    const std::string text = hero.ToJson();
    const std::size_t equip = text.find(R"("2EP":[{)");
    ASSERT_NE(equip, std::string::npos) << text;
    const std::size_t gap = text.find("},null,{", equip);
    // If the null is missing, gap is npos, the largest size_t, so the less-than check fails in
    // that case too.
    EXPECT_LT(gap, text.find(R"("3BR")")) << "the null stands between the two items: " << text;
    EXPECT_NE(text.find(R"("52FE":[null,{"1OT":"7",)"), std::string::npos) << text;

    const S_Hero back = Decode(text);
    EXPECT_EQ(IdsOf(back.vecEquip, [](const S_CharItem& i) { return i.ustItemID; }), (std::vector<int64_t>{11, 0, 33}));
}

// These lists hold plain records, so a null takes no index: skill 3 moves from entry 2 to index 1.
// The outer "1SD" names the list and the inner one the skill id.
TEST_F(HeroSlots, SkillsAndMeridiansHaveNoSlotsAndCloseUp) {
    const S_Hero hero = Decode(R"({"1SD":[{"1SD":"1"},null,{"1SD":"3"}],"35JI":[null,{"1JD":"9"}]})");
    ASSERT_EQ(hero.lstSkillID.size(), 2u);
    EXPECT_EQ(hero.lstSkillID[1].nSkillID, 3);
    ASSERT_EQ(hero.lstJingMai.size(), 1u);
    EXPECT_EQ(hero.lstJingMai[0].nJingMaiID, 9);
}

TEST_F(HeroSlots, ARepeatedPillIdKeepsTheLaterCount) {
    const S_Hero hero = Decode(R"({"48DV":[5001,2,5002,3,5001,7],"49DV":[6001,1,6001,4]})");
    // The array is flat, id then count: 5001 gets 2, 5002 gets 3, then 5001 is overwritten with 7.
    // Three pairs leave two keys.
    ASSERT_EQ(hero.dicDanYaoProLv1.Count(), 2);
    EXPECT_EQ(*hero.dicDanYaoProLv1.Find(5001), 7);
    EXPECT_EQ(*hero.dicDanYaoProLv1.Find(5002), 3);
    ASSERT_EQ(hero.dicDanYaoProLv2.Count(), 1);
    EXPECT_EQ(*hero.dicDanYaoProLv2.Find(6001), 4);
}

TEST_F(HeroSlots, ASnapshotWhoseOneHeroRepeatsAPillIdApplies) {
    int applied = 0;
    std::optional<int32_t> count;
    MessagesHooks::Get().SetServerCharData = [&](SCharInfo& info) {
        ++applied;
        const auto& heroes = info.heroinfo->lstHero;
        // The size is checked before heroes[1] is read. If the hook never runs or the hero count
        // is wrong, count stays unset and the comparison with 9 fails.
        if (heroes.size() == 2) count = *heroes[1].dicDanYaoProLv1.Find(5001);
    };
    test::CapturedLog log;
    EXPECT_TRUE(ApplyCharInfo(R"({"1BO":{},"2IO":{},"4OO":{},"5WO":{},)"
                              R"("3HO":{"1HO":[{"10OD":"1"},{"10OD":"2","48DV":[5001,2,5001,9]}]}})"));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(count, 9);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace tolvane
