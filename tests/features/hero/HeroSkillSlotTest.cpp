/*
 * Tests which skills a unit may put on, take off, level up and bring to a breakthrough. The base
 * fixture registers seven skills, teaches them to unit 2 and selects it. Tests then write slots
 * straight onto the hero, call Data() and read the outcome either as tips or as the requests the
 * server received. The derived fixture opens the hero window on its skill tab, so its tests go
 * through button clicks instead of direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "platform/UIWidgets.h"
#include "tables/CSkillTable.h"
#include "ui/HelpLogic.h"

namespace tolvane::test {
namespace {

// Outer skills 101 to 104, inner skills 301 and 302, movement skill 201.
// Outer slot 1 opens at level 20, slot 2 at level 10.
class HeroSkillSlotTest : public HeroDetailTest {
protected:
    // Texts the tests compare against. A {0} is filled in at run time: with 20, entry 1371 becomes
    // "Slot opens at level 20" and entry 1372 "Opens at level 20".
    std::vector<std::pair<int32_t, std::string>> ExtraStrings() const override {
        return {{386, "One breakthrough at a time"}, {827, "No free slot"},     {1030, "Skills"},
                {1031, "How skills work"},           {1304, "No skill set"},    {1371, "Slot opens at level {0}"},
                {1372, "Opens at level {0}"},        {1374, "Breaking through"}};
    }
    void SetUp() override {
        HeroDetailTest::SetUp();
        TableText skills(CSkillTable::eSki_Count);
        for (const auto& [id, type] : std::vector<std::pair<int32_t, const char*>>{{101, "WaiGong"},
                                                                                   {102, "WaiGong"},
                                                                                   {103, "WaiGong"},
                                                                                   {104, "WaiGong"},
                                                                                   {201, "ShenFa"},
                                                                                   {301, "XinFa"},
                                                                                   {302, "XinFa"}})
            skills.Row({{CSkillTable::eSki_ID, std::to_string(id)}, {CSkillTable::eSki_Type, type}});
        Registered<CSkillTable>(skills);
        // Indexed by outer slot. The unit below has level 15, so slots 0 and 2 are open (15 >= 0,
        // 15 >= 10) and slot 1 is closed (15 < 20). Changing either side shifts the expected tips.
        CommonXML::Instance().m_lstSkillOpenLv = {0, 20, 10};
        hero = AddUnit(2, kMei, eHS_Normal, 15);
        // The order matters: 101 is learnt first, which the fallback of the outer selection relies
        // on.
        for (const int32_t id : {101, 102, 103, 104, 201, 301, 302}) hero->AddSkill(id, 1, 100);
        Data().SelOnlyID(2);
    }
    // Equips as the selected kind.
    void Equip(int32_t eType, int64_t lSkillID) {
        // The kind has to be set before the call, which is handed only the skill id.
        Data().m_eCurSelSkillType = eType;
        Data().SetHeroCurSkill(lSkillID);
    }
    // Runs five frames first so that a queued request has time to reach the server. An empty
    // result then means that nothing was sent, not that it is still on its way.
    std::vector<std::string> SetSkillRequests() {
        for (int i = 0; i < 5; ++i) Frame();
        std::vector<std::string> bodies;
        for (const auto& frame : Received(27)) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
    std::shared_ptr<CHero> hero;
};

TEST_F(HeroSkillSlotTest, OuterSkillsNeedAFreeOpenOuterSlot) {
    hero->SetSelSkill(0, 101, 1);
    // Slot 0 is taken, so the next free one, slot 1, decides. It needs level 20 and the unit has
    // 15, hence the level tip although slot 2 is free and open.
    Equip(eSkill_TypeScope::eType_WaiGong, 102);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Opens at level 20"})) << "slot 1 is free but closed, slot 2 open";
    MessageTipsLogic::Clear();
    // SetSelSkill writes the slot without the level check, so even closed slot 1 can be filled.
    // With all three outer slots taken, the refusal changes from the level to the missing slot.
    hero->SetSelSkill(1, 102, 1);
    hero->SetSelSkill(2, 103, 1);
    Equip(eSkill_TypeScope::eType_WaiGong, 104);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No free slot"}));
    EXPECT_TRUE(SetSkillRequests().empty());
}

TEST_F(HeroSkillSlotTest, AnInnerSkillNeedsItsSlotEmptyAndAnUltimateGoesToTheOuterSlots) {
    // Slot 3 is the inner slot. It is not replaced: 302 is refused while 301 sits there.
    hero->SetSelSkill(3, 301, 1);
    Equip(eSkill_TypeScope::eType_XinFa, 302);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"No free slot"}));
    EXPECT_TRUE(SetSkillRequests().empty());

    MessageTipsLogic::Clear();
    // The occupied inner slot has no say here, because this kind looks at the outer slots, which
    // are all empty in this test.
    Equip(eSkill_TypeScope::eType_JueJi, 101);
    EXPECT_TRUE(Tips().empty());
    ASSERT_TRUE(ServerGets(27));
    EXPECT_NE(Received(27)[0].BodyText().find("101"), std::string::npos);
}

TEST_F(HeroSkillSlotTest, TheSkillUnderBreakthroughStaysOn) {
    hero->SetSelSkill(0, 101, 1);
    // Marks 101 as the skill in breakthrough, the only thing that makes the cancel below fail.
    hero->GetHeroInfo().m_nTuPoSkillID = 101;
    Data().CancelHeroCurSkill(101);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Breaking through"}));
    EXPECT_TRUE(SetSkillRequests().empty());
}

// Skill 101 stands at 20, a multiple of ten, and sends nothing; 102 at 21 is past that step and
// levels up normally.
TEST_F(HeroSkillSlotTest, ATenthLevelNeedsABreakthroughAndSendsNoLevelUp) {
    hero->GetSkillByID(101)->SetSkillLv(20);
    hero->GetSkillByID(102)->SetSkillLv(21);
    Data().ReqLevelUpSkill(101);
    Data().ReqLevelUpSkill(102);
    ASSERT_TRUE(ServerGets(26));
    // The request for 102 has already arrived. The extra frames would let a second one for 101
    // show up, so the count of one is meaningful.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(Received(26).size(), 1u);
    EXPECT_EQ(Received(26)[0].BodyText(), R"({"1HD":"2","2SD":"102"})");
}

TEST_F(HeroSkillSlotTest, TheOuterSelectionPrefersSlotZeroOverTheFirstLearntSkill) {
    hero->SetSelSkill(0, 103, 1);
    Data().m_eCurSelSkillType = eSkill_TypeScope::eType_WaiGong;
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 103);
    // Skill id 0 empties the slot, so the selection falls back to 101, the first outer skill added
    // in SetUp.
    hero->SetSelSkill(0, 0, 1);
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 101) << "the first learnt outer skill";

    // A unit that has learnt nothing: the selection must drop to 0 instead of keeping 101 from the
    // unit before, and the lookup gives null.
    AddUnit(3, kZhu, eHS_Normal, 15);
    Data().SelOnlyID(3);
    Data().UpdateSelSkillID();
    EXPECT_EQ(Data().m_nCurSelSkillID, 0);
    EXPECT_EQ(Data().CurSelTrick(), nullptr);
}

// ---- the skill tab's controls --------------------------------------------------------

class HeroDetailSkillTabTest : public HeroSkillSlotTest {
protected:
    // The base SetUp has to come first, as the window is opened on the unit 2 it creates. Tests
    // set slots after the tab is open, so the clicks must read the hero's current slots.
    void SetUp() override {
        HeroSkillSlotTest::SetUp();
        ASSERT_TRUE(Detail().ShowHeroInfo(2, false, true, false));
        ASSERT_TRUE(Click("Button_Skill"));
    }
};

TEST_F(HeroDetailSkillTabTest, AClosedOrEmptySlotIsRefusedAndKeepsTheSelection) {
    hero->SetSelSkill(0, 103, 1);
    hero->SetSelSkill(1, 102, 1);
    ASSERT_TRUE(Click("UseSkill_Wai1"));
    EXPECT_EQ(Data().m_nCurSelSkillID, 103);
    // The three refusals are not cleared in between, so their tips pile up in click order. The
    // first shows that the level is checked before the slot's content.
    ASSERT_TRUE(Click("UseSkill_Wai2"));
    ASSERT_TRUE(Click("UseSkill_Qing"));
    ASSERT_TRUE(Click("UseSkill_Nei"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Slot opens at level 20", "No skill set", "No skill set"}))
        << "slot 1 is closed though a skill is set there";
    EXPECT_EQ(Data().m_nCurSelSkillID, 103);
    EXPECT_EQ(Data().m_eCurSelSkillType, eSkill_TypeScope::eType_WaiGong);

    // Once slot 3 is filled, the same click succeeds and moves both the skill id and the kind.
    hero->SetSelSkill(3, 301, 1);
    ASSERT_TRUE(Click("UseSkill_Nei"));
    EXPECT_EQ(Data().m_nCurSelSkillID, 301);
    EXPECT_EQ(Data().m_eCurSelSkillType, eSkill_TypeScope::eType_XinFa);
}

TEST_F(HeroDetailSkillTabTest, ABreakthroughStartsAtATenthLevelAndOnlyOneRunsPerUnit) {
    hero->SetSelSkill(0, 101, 1);
    hero->GetSkillByID(101)->SetSkillLv(20);
    hero->GetSkillByID(102)->SetSkillLv(21);
    ASSERT_TRUE(Click("UseSkill_Wai1"));
    ASSERT_TRUE(Click("Button_TuPo"));
    ASSERT_TRUE(ServerGets(91));
    EXPECT_EQ(Received(91)[0].BodyText(), R"({"1HD":"2","2SD":"101"})");

    // A running breakthrough of another skill blocks 101, though 101 itself still stands at level
    // 20. The count of requests must stay at the one sent before.
    hero->GetHeroInfo().m_nTuPoSkillID = 102;
    ASSERT_TRUE(Click("Button_TuPo"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"One breakthrough at a time"}));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Received(91).size(), 1u);
}

TEST_F(HeroDetailSkillTabTest, TheHelpButtonShowsTheSkillHelp) {
    ASSERT_TRUE(Click("Button_SkillHelp"));
    ASSERT_TRUE(Window<HelpLogic>()->IsShow());
    const HelpUI* ui = Window<HelpLogic>()->GetUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetLabel_HelpTitleObject()->GetComponent<platform::UILabel>()->text, "Skills");
    EXPECT_EQ(ui->GetLabel_HelpInfoObject()->GetComponent<platform::UILabel>()->text, "How skills work");
}

}  // namespace
}  // namespace tolvane::test
