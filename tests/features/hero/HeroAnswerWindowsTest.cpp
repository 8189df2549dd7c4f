/*
 * Delivers server answers and pushes to started windows and checks what each window shows, hides
 * or clears afterwards. The fixture starts the windows and loads a hero table with the one id the
 * pushed units use. Tests first put a window or selection into a known state, then send a message
 * by number and read the window, the shared hero data and the roster. Several send a similar
 * message twice with one condition changed, to show what the reaction depends on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "character/CCharSkill.h"
#include "core/CsvManager.h"
#include "features/growth/FateHouseLogic.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/FirstChLogic.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "tables/CHeroTable.h"
#include "testsupport/SparseTableText.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane::test {
namespace {

// The answers that reach the windows that own their follow-up, over the
// window table the launch makes.
class HeroAnswerWindowsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartWindows();
        // Pushed units below carry id 12, so the table gets a row for it. A fatal failure in SetUp
        // keeps the test body from running, so no test continues without the table.
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_NE(heroes, nullptr);
        ASSERT_TRUE(heroes->Load(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}}).Bytes(), TextEncoding::UTF8,
                                 "csv/Test"));
    }
    // Lays out an eight-byte header, compressed count then text length, lowest byte first, with
    // the compressed bytes behind it. If compression fails the body is the header alone with a
    // count of zero.
    static std::vector<uint8_t> PushOf(const std::string& text) {
        const std::vector<uint8_t> raw(text.begin(), text.end());
        const auto packed = LogicCommonNet::GetServerCompress(raw);
        std::vector<uint8_t> body(8 + (packed ? packed->size() : 0), 0);
        const auto put = [&body](std::size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) body[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
        };
        put(0, static_cast<uint32_t>(packed ? packed->size() : 0));
        put(4, static_cast<uint32_t>(text.size()));
        if (packed) std::memcpy(body.data() + 8, packed->data(), packed->size());
        return body;
    }
};

TEST_F(HeroAnswerWindowsTest, AUnitTheFirstChargeGaveOpensInTheDetailWindowButAnUpdateDoesNot) {
    Unit(5, eHS_Normal);
    Win<FirstChLogic>().SetVisible(true);
    // The first-charge window is already visible here, so the unit being known is what keeps the
    // detail window closed.
    harness->ReceiveBinary(1046, PushOf(R"({"10OD":"5","11ID":"12","15LL":"9"})"));
    EXPECT_FALSE(Win<HeroDetailLogic>().IsShow()) << "a known unit is only updated";
    EXPECT_EQ(Data().SelOnlyID(), 0);

    // The same message with an only-id the roster does not hold, while the first-charge window is
    // still shown.
    harness->ReceiveBinary(1046, PushOf(R"({"10OD":"9","11ID":"12"})"));
    EXPECT_TRUE(Win<HeroDetailLogic>().IsShow());
    EXPECT_EQ(Data().SelOnlyID(), 9);
    EXPECT_TRUE(Data().m_bIsWineHouseHero) << "opened as a new unit";

    // Without the first-charge window a new unit just joins.
    Win<HeroDetailLogic>().SetVisible(false);
    // Both windows are hidden before this push. The detail window is still open from the previous
    // one and would otherwise make the last check fail.
    Win<FirstChLogic>().SetVisible(false);
    harness->ReceiveBinary(1046, PushOf(R"({"10OD":"10","11ID":"12"})"));
    EXPECT_TRUE(Roster().FindHero(10, false));
    EXPECT_FALSE(Win<HeroDetailLogic>().IsShow());
}

TEST_F(HeroAnswerWindowsTest, AFateAnswerHidesTheItemTips) {
    Unit(5, eHS_Normal);
    Win<ItemInfoTipsLogic>().SetVisible(true);
    LogicCommonNet::IsLock(true);
    // The two fate answers carry different 1RT values, 6 and 0, and the tips close on both.
    Answer(1572, R"({"1RT":"6","2HD":"5","4FD":"900"})");
    EXPECT_FALSE(Win<ItemInfoTipsLogic>().IsShow());
    EXPECT_FALSE(Locked());
    // The first answer hid the tips, so they are shown again; otherwise the second check would
    // pass without the answer doing anything.
    Win<ItemInfoTipsLogic>().SetVisible(true);
    Answer(1573, R"({"1RT":"0","2HD":"5","3IX":"2"})");
    EXPECT_FALSE(Win<ItemInfoTipsLogic>().IsShow());
}

TEST_F(HeroAnswerWindowsTest, ADeletedUnitLeavesTheRosterAndTheSelection) {
    // A main unit is set up here, unlike in the next test, where its absence changes what a
    // deletion does.
    auto lead = Unit(1, eHS_Fight);
    lead->IsMainHero(true);
    role->SetMainHero(lead);
    Unit(5, eHS_Normal);
    Unit(6, eHS_Normal);
    // The selected unit is the one deleted, so the selection must fall back to 0. Unit 6 stays as
    // proof that nothing else is removed.
    Data().SelOnlyID(5);
    LogicCommonNet::IsLock(true);
    Answer(1017, R"({"1OD":"5","2RT":"0"})");
    EXPECT_FALSE(Roster().FindHero(5, false));
    EXPECT_TRUE(Roster().FindHero(6, false));
    EXPECT_EQ(Data().SelOnlyID(), 0);
    EXPECT_TRUE(Refresh());
    EXPECT_FALSE(Locked());
}

TEST_F(HeroAnswerWindowsTest, WithoutAMainUnitADeletionOnlyClosesTheWindow) {
    Unit(5, eHS_Normal);
    // Opening the window also selects unit 5. It must succeed, or the later check for a hidden
    // window would prove nothing.
    ASSERT_TRUE(Win<HeroDetailLogic>().ShowHeroInfo(5, true, true, false));
    Answer(1017, R"({"1OD":"5","2RT":"0"})");
    EXPECT_FALSE(Roster().FindHero(5, false));
    EXPECT_FALSE(Win<HeroDetailLogic>().IsShow()) << "a wine-house unit's close hides the window";
    EXPECT_FALSE(Data().Hero()) << "the selection resolves to none";
}

TEST_F(HeroAnswerWindowsTest, ADrawAndATrickChangeReachTheirWindows) {
    // The zero in the middle of the drawn ids is left out, so three entries arrive as two: 901 and
    // 902.
    Answer(1575, R"({"1RT":"0","2OT":"2","3FE":["901","0","902"]})");
    EXPECT_EQ(Win<FateHouseLogic>().AckFateIDs(), (std::vector<int64_t>{901, 902}));

    auto hero = Unit(5, eHS_Fight);
    hero->AddSkill(10004, 3, 30);
    auto& levelUp = Win<SkillTrickLevelUpLogic>();
    // Two chosen materials and one empty slot. The same answer is sent with the window hidden and
    // then shown, and only the shown window may empty them.
    levelUp.m_vSelMaterial = {70, 71, 0};
    Answer(1521, R"({"1RT":"0","2HD":"5","3SD":"10004","4IX":"1","5TD":"60","6TV":"2"})");
    EXPECT_EQ(levelUp.GetSelTrickID(), (std::vector<int32_t>{70, 71, 0})) << "the level-up window is not shown";
    levelUp.SetVisible(true);
    Answer(1521, R"({"1RT":"0","2HD":"5","3SD":"10004","4IX":"1","5TD":"60","6TV":"3"})");
    // Clearing sets the slots to 0 and keeps all three; it does not shorten the list.
    EXPECT_EQ(levelUp.GetSelTrickID(), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(HeroAnswerWindowsTest, AGeniusRerollShowsItsNewSlotsInTheDetailWindow) {
    auto hero = Unit(5, eHS_Fight);
    // A reference into the unit's own data, so the three slots pushed here are the ones the answer
    // is compared with.
    auto& list = hero->GetHeroInfo().m_lstGeniusID;
    for (int32_t id : {100, 101, 102}) list.push_back(std::make_shared<CGeniusInfo>(id, false));
    const HeroDetailUI* ui = Win<HeroDetailLogic>().GetHeroDetailUI();
    ASSERT_NE(ui, nullptr);
    // The two cells get different x positions, so the position of an effect tells which cell it
    // was placed over.
    ui->GetGeniusSkill2Object()->transform().position = {20.0f, 5.0f, 0.0f};
    ui->GetGeniusSkill3Object()->transform().position = {40.0f, 5.0f, 0.0f};
    // Index 0 keeps 100 while 101 and 102 become 111 and 112, so an effect is expected for two
    // slots and not for the first.
    Answer(1197, R"({"1RT":"0","2HD":"5","3GS":[{"1GD":"100"},{"1GD":"111"},{"1GD":"112"}]})");
    // The effect plays over the cells of indexes 1 and 2, in front of them.
    std::vector<std::pair<std::string, float>> shown;
    platform::Transform& effects = ui->GetGeniusSkillEffObject()->transform();
    for (int32_t i = 0; i < effects.childCount(); ++i) {
        platform::GameObject& effect = effects.GetChild(i).gameObject();
        // Inactive children of the effect holder are not on screen and do not count as shown.
        if (!effect.activeSelf()) continue;
        shown.emplace_back(effect.name, effect.transform().position.x);
        EXPECT_FLOAT_EQ(effect.transform().position.z, -10.0f);
        ASSERT_NE(effect.GetComponent<UIEffectCtrl>(), nullptr);
        EXPECT_TRUE(effect.GetComponent<UIEffectCtrl>()->IsEnabled());
    }
    // The number at the end of each name is the slot index, so _1 belongs at x 20 and _2 at x 40.
    // The comparison also fixes the order of the children.
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, float>>{{"Sprite_GeniusEff(Clone)_1", 20.0f},
                                                                 {"Sprite_GeniusEff(Clone)_2", 40.0f}}));
}

}  // namespace
}  // namespace tolvane::test
