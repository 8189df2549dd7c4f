/*
 * Runs the cauldron window through a UI driver: clicks on cells, slots and buttons go in, and
 * labels, tips, slot contents and sent requests are checked. The window keeps its slots in the
 * LevelUpSkillQualityData singleton, so some tests change that object directly to reach states the
 * list does not offer. A start request passes a chain of checks and then holds the LogicCommonNet
 * lock. Server answers are built by hand and processed in place, which makes both directions
 * testable without a connection.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "character/LogicCommonNet.h"
#include "features/skills/LevelUpSkillQualityData.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "frame/GameModules.h"
#include "messages/SkillMessages.h"
#include "net/NetworkUtility.h"
#include "settings/CommonXML.h"
#include "tables/CQualityTable.h"
#include "ui/GameMainLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The cauldron over the window table: five slots, quality 6 the top. The
// quality rows cost: quality 0 7 money, quality 2 150 money, quality 3 40
// silver, quality 1 nothing.
class CauldronWindowTest : public SkillsTest {
protected:
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_NoLvOpenJuBaoPen), "opens at {0}"},
                {static_cast<int32_t>(eEnumType_NeedSkillQualityCount), "five skills"},
                {static_cast<int32_t>(eEnumType_NeedTrickQualityCount), "five tricks"},
                {static_cast<int32_t>(eEnumType_SkillQualityInfo), "top quality"},
                {static_cast<int32_t>(eEnumType_notmoney), "money short "},
                {static_cast<int32_t>(eEnumType_notsliver), "silver short "},
                {static_cast<int32_t>(eEnumType_PackIsFull), "bag full"},
                {static_cast<int32_t>(eEnumType_NotFindCompoundSkill), "not enough skills"},
                {static_cast<int32_t>(eEnumType_NotFindCompoundTrick), "not enough tricks"}};
    }
    // The tables, limits and role are in place before the modules and the UI start, and the window
    // is looked up only after StartUI. The singletons and the static lock are shared between
    // tests, so the values these tests depend on are written again each time.
    void SetUp() override {
        SkillsTest::SetUp();
        SparseTableText qualities(16);
        // The money column serves both pages, while silver is set for skills only. Quality 6 gets
        // no row at all.
        for (const auto& [q, money, silver] :
             std::initializer_list<std::tuple<int, int, int>>{{0, 7, 0}, {1, 0, 0}, {2, 150, 0}, {3, 0, 40}, {5, 0, 0}})
            qualities.Row({{CQualityTable::eQua_Quality, std::to_string(q)},
                           {CQualityTable::eQua_SkillMoney, std::to_string(money)},
                           {CQualityTable::eQua_SkillSliver, std::to_string(silver)},
                           {CQualityTable::eQua_TrickMoney, std::to_string(money)}});
        Load<CQualityTable>(qualities);
        CommonXML& xml = CommonXML::Instance();
        xml.m_nSkillQualityNeedMatCount = 5;
        xml.m_nBigQuality = 6;
        xml.m_nJuBaoPenOpenLv = 10;
        xml.m_nTrickStarLvUpLevel = 20;
        // Level 15 lies between the two opening levels: it passes the skill page's 10 and fails
        // the trick page's 20, so the page alone decides whether the level check refuses.
        unit->SetLevel(15);
        role->SetMainHero(unit);
        role->SetCharAttr(eCharAttr_Money, 1000);
        InstallGameModules();
        driver.StartUI();
        window = Window<LevelUpSkillQualityLogic>();
        ASSERT_NE(window, nullptr);
        LogicCommonNet::IsLock(false);
        LevelUpSkillQualityData::Instance().m_eEventPageType = ePageType_Skill;
    }
    void Stack(int32_t nItemID, int64_t lOnlyID, int32_t nCount, int32_t nQuality) {
        ASSERT_EQ(role->GetBag()->PushItem(Item(nItemID, nCount, nQuality, lOnlyID)), ePR_Done);
    }
    // The page is chosen before the window is shown, so its first drawing already uses that page.
    // A failed ASSERT in here returns only from this helper, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Open(int32_t ePage) {
        window->SetCurSelType(ePage);
        window->SetVisible(true);
        ASSERT_TRUE(window->IsShow());
    }
    // The ids of the shown bag cells, in list order.
    std::vector<std::string> ShownCells() {
        std::vector<std::string> names;
        // A missing grid yields an empty list, the same as a grid without visible cells. An
        // expectation of no cells is therefore only meaningful beside one that does find some.
        const auto grid = driver.Find("LevelUpSkillQuality/Grid_LvUpSkillQuality");
        for (int32_t i = 0; grid && i < grid->transform().childCount(); ++i) {
            const platform::GameObject& cell = grid->transform().GetChild(i).gameObject();
            // Inactive children are left out, so a cell that is hidden instead of destroyed counts
            // as gone.
            if (cell.activeSelf() && cell.name != "SkillQualityLvUp") names.push_back(cell.name);
        }
        return names;
    }
    static std::vector<int64_t> Slots() { return LevelUpSkillQualityData::Instance().GetSelMat(); }
    bool Click(const std::string& widget) { return driver.Click("LevelUpSkillQuality/" + widget); }

    UiDriver driver;
    LevelUpSkillQualityLogic* window = nullptr;
};

TEST_F(CauldronWindowTest, TheFirstMaterialNarrowsTheListToItsQualityAndTheLastOneWidensIt) {
    Stack(kBlade, 21, 1, 2);
    Stack(kSwordArt, 22, 1, 3);
    Stack(kBladeQ6, 23, 1, 6);  // the top quality is never offered
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    // With no material in, the first quality is 0, and the cost shown is taken from that row.
    EXPECT_TRUE(driver.IsActive("LevelUpSkillQuality/SkillQuality_NeedGold"));
    EXPECT_EQ(driver.LabelText("LevelUpSkillQuality/Label_NeedGold"), "7") << "quality 0's cost";
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"22", "21"})) << "higher quality first";
    EXPECT_TRUE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Skill"));
    EXPECT_FALSE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Trick"));

    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{21, 0, 0, 0, 0}));
    // Two effects meet here: the first material restricts the list to quality 2, which drops 22,
    // and 21 has no copy left to offer.
    EXPECT_EQ(ShownCells(), std::vector<std::string>{}) << "its only copy is in";
    EXPECT_EQ(driver.LabelText("LevelUpSkillQuality/Label_NeedGold"), "150");
    EXPECT_TRUE(driver.IsActive("LevelUpSkillQuality/SkillMatInfo1/Item_Icon"));

    // The slot widgets count from 1 and the slots from 0, so SkillMatInfo1 empties slot 0. With no
    // first material left, both qualities are listed again.
    ASSERT_TRUE(Click("SkillMatInfo1"));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"22", "21"}));
    EXPECT_FALSE(driver.IsActive("LevelUpSkillQuality/SkillMatInfo1/Item_Icon"));
}

TEST_F(CauldronWindowTest, ACellShowsWhatIsLeftAndDisappearsWithItsLastCopy) {
    Stack(kBlade, 21, 3, 2);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    EXPECT_EQ(driver.LabelText("LevelUpSkillQuality/Grid_LvUpSkillQuality/21/Label_Count"), "3");
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    // Each click puts in one copy, so the same id may fill several slots. The cell shows the stack
    // minus the copies already in: 3 - 2 = 1, and a count of 1 is not written out.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{21, 21, 0, 0, 0}));
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"21"}));
    EXPECT_FALSE(driver.IsActive("LevelUpSkillQuality/Grid_LvUpSkillQuality/21/Label_Count")) << "one left";
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    EXPECT_EQ(ShownCells(), std::vector<std::string>{});

    // Hiding the quality leaves the slots as they are.
    ASSERT_TRUE(Click("Button_SelQuality2"));
    EXPECT_FALSE(driver.ToggleValue("LevelUpSkillQuality/Button_SelQuality2"));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{21, 21, 21, 0, 0}));
    // Taking the third copy out frees it for the list again, but the quality filter still keeps
    // its cell away until the button is pressed a second time.
    ASSERT_TRUE(Click("SkillMatInfo3"));
    EXPECT_EQ(ShownCells(), std::vector<std::string>{}) << "quality 2 is hidden";
    ASSERT_TRUE(Click("Button_SelQuality2"));
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"21"}));
}

TEST_F(CauldronWindowTest, TheStartChecksRunInOrderAndTheRequestCarriesTenIds) {
    Stack(kBlade, 21, 5, 2);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    // The slots are still empty, and the count is complained about first. Each following step
    // repairs exactly one condition, so the next tip shows which check comes after it.
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "five skills");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    // Five quality-2 materials cost 150, so with 100 the shortage is 50.
    role->SetCharAttr(eCharAttr_Money, 100);
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "money short 50") << "the amount is appended";
    // Exactly the price is enough: with 150 the money check passes and the bag check is reached.
    role->SetCharAttr(eCharAttr_Money, 150);
    CommonXML::Instance().m_nBagMaxCount = 1;  // the stack fills the only slot
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "bag full");
    // None of the three refusals may have sent anything; otherwise the single request counted
    // below would prove nothing.
    EXPECT_TRUE(Sent<Msg_C_S_ReqSkillQualityLvUp>().empty());

    // With the maximum at 0 the same bag no longer counts as full, and the request goes out.
    CommonXML::Instance().m_nBagMaxCount = 0;
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    const auto sent = Sent<Msg_C_S_ReqSkillQualityLvUp>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nReqType, ePageType_Skill);
    // The list has a fixed length of ten: the five filled slots come first and zeros pad the rest.
    EXPECT_EQ(sent[0]->lstSkillMat, (std::vector<int64_t>{21, 21, 21, 21, 21, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(driver.IsEnabled("LevelUpSkillQuality/Button_LvUpQuality"));
    // The button's state is worked out again on each frame from the lock. It stays disabled while
    // the lock is held, and releasing the lock shows only after another frame has run.
    driver.Frame();
    EXPECT_FALSE(driver.IsEnabled("LevelUpSkillQuality/Button_LvUpQuality")) << "while the lock is held";
    LogicCommonNet::IsLock(false);
    driver.Frame();
    EXPECT_TRUE(driver.IsEnabled("LevelUpSkillQuality/Button_LvUpQuality"));
}

TEST_F(CauldronWindowTest, SilverTheTopQualityAndTheTrickPagesLevelAreCheckedToo) {
    Stack(kSwordArt, 22, 5, 3);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    // Quality 3 costs 40 silver and no money, so the 1000 money from SetUp does not help. With 10
    // silver the tip names 40 - 10 = 30.
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{22, 22, 22, 22, 22}));
    EXPECT_EQ(driver.SpriteName("LevelUpSkillQuality/Sprite_GoldItem"), "item2");
    role->SetCharAttr(eCharAttr_Sliver, 10);
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "silver short 30");

    // A material of the top quality put in by other means is refused.
    LevelUpSkillQualityData::Instance().InitMatInfo();
    Stack(kBladeQ6, 23, 5, 6);
    // The grid does not offer this quality, so the slots are filled through the data object to
    // reach the check behind the button.
    for (int i = 0; i < 5; ++i) LevelUpSkillQualityData::Instance().AddMat(23);
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "top quality");

    // Plenty of money rules out a shortage as the reason for the next refusal. What remains is
    // level 15 against the required 20.
    role->SetCharAttr(eCharAttr_Money, 1000);
    window->SetCurSelType(ePageType_Trick);
    EXPECT_TRUE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Trick"));
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    EXPECT_EQ(Tips().back(), "opens at 20") << "the trick page asks its own level";
    EXPECT_TRUE(Sent<Msg_C_S_ReqSkillQualityLvUp>().empty());
}

TEST_F(CauldronWindowTest, TheAutomaticPutInTakesTheLowestSufficientQualityAndOneChildType) {
    Stack(kBlade, 31, 3, 1);     // DaoFa, 3 copies
    Stack(kSwordArt, 32, 6, 1);  // JianFa, 6 copies
    Stack(kMoveArt, 33, 5, 2);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    // Quality 1 has 3 + 6 = 9 copies, but only the second stack reaches five by itself. It fills
    // all the slots, and the first type is not mixed in although it is of the same quality.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{32, 32, 32, 32, 32})) << "one child type alone holds enough";

    ASSERT_TRUE(Click("Button_SelQuality1"));
    // The automatic choice replaces what is already in the slots: the five entries of 32 give way
    // to five of 33, the next quality that is still visible.
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{33, 33, 33, 33, 33})) << "quality 1 is hidden";

    ASSERT_TRUE(Click("Button_SelQuality2"));
    // The tips are emptied first because the whole list is compared, not just its last entry.
    MessageTipsLogic::Clear();
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"not enough skills"}));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{33, 33, 33, 33, 33})) << "a refusal keeps the slots";

    // No tricks are owned in this test, so the trick page refuses as well, with its own text.
    window->SetCurSelType(ePageType_Trick);
    MessageTipsLogic::Clear();
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"not enough tricks"}));
}

TEST_F(CauldronWindowTest, WithoutOneChildTypeEnoughTheQualityFillsInListOrder) {
    Stack(kBlade, 31, 3, 1);
    Stack(kSwordArt, 32, 3, 1);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    // Each type has only 3 of the 5 needed, but together they hold 6. The first type gives all 3
    // copies and the second the remaining 2.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{32, 32, 32, 31, 31})) << "the higher item id first";
}

TEST_F(CauldronWindowTest, ASuccessShowsTheProducedItemUntilTheNextMaterialGoesIn) {
    Stack(kBlade, 21, 5, 2);
    // This entry stands in the bag before the answer arrives, because the answer carries only an
    // id and the window needs an item to show for it.
    Stack(kSwordArt, 40, 1, 3);
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Skill));
    ASSERT_TRUE(Click("Button_AutoPutIn"));
    auto ack = NetworkUtility::CreateMsg<Msg_S_C_Ack_SkillQualityLvUp>(Msg_S_C_Ack_SkillQualityLvUp::kCode);
    ASSERT_NE(ack, nullptr);
    ack->nResult = 0;
    ack->lSkillOnlyID = 40;
    ack->nReqType = ePageType_Skill;
    EXPECT_TRUE(ack->ProcessMsg());
    // The answer empties the slots but does not touch the bag here. The stack of 21 is therefore
    // offered again and can be clicked below.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(driver.IsActive("LevelUpSkillQuality/SkillMatSuccInfo/Item_Icon"));
    EXPECT_TRUE(driver.IsActive("LevelUpSkillQuality/SkillMatSuccInfo/Item_name"));

    // Putting in a material sets the remembered result id back to 0, and the result display goes
    // away with it.
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/21"));
    EXPECT_EQ(LevelUpSkillQualityData::Instance().m_lSkillQualityOnlyID, 0);
    EXPECT_FALSE(driver.IsActive("LevelUpSkillQuality/SkillMatSuccInfo/Item_Icon"));
}

TEST_F(CauldronWindowTest, TheMainScreensButtonOpensTheSkillPageWithEmptySlots) {
    role->SetIsOpenBowl(true);
    // Page and slots are deliberately left in the wrong state, so the button has to reset both for
    // the checks below to hold.
    window->SetCurSelType(ePageType_Trick);
    LevelUpSkillQualityData::Instance().AddMat(601);
    GameMainLogic* home = Window<GameMainLogic>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(window->GetRootObj(), nullptr);
    // The handler is called directly; the window's root object merely serves as the argument for
    // the clicked button.
    home->CenterButton_LianGongFangOnButtonClick(*window->GetRootObj());
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(LevelUpSkillQualityData::Instance().m_eEventPageType, ePageType_Skill);
    EXPECT_EQ(Slots(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Skill"));
}

TEST_F(CauldronWindowTest, TheTrickPageListsOwnedTricksAndSendsItsPage) {
    role->AddTrickBagItem(kTrickB, 3, 3);      // quality 2, knife
    role->AddTrickBagItem(kTrickSword, 3, 3);  // quality 2, sword
    role->AddTrickBagItem(kTrickC, 1, 1);      // quality 1
    role->AddTrickBagItem(kTrickA, 2, 2);      // quality 3
    // Lowering the trick page's level to 10 lets the level 15 unit start here.
    CommonXML::Instance().m_nTrickStarLvUpLevel = 10;
    ASSERT_NO_FATAL_FAILURE(Open(ePageType_Trick));
    // The order is by falling quality and then by falling id: 601 has quality 3, 604 and 602 share
    // quality 2, and 603 has quality 1.
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"601", "604", "602", "603"}));
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Grid_LvUpSkillQuality/602"));
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"604", "602"})) << "quality 2 only";
    EXPECT_EQ(driver.LabelText("LevelUpSkillQuality/Grid_LvUpSkillQuality/602/Label_Count"), "2");

    ASSERT_TRUE(Click("Button_AutoPutIn"));
    // The copy of 602 put in by hand is replaced as well. The higher id gives its 3 copies first
    // and 602 fills the last two slots.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{604, 604, 604, 602, 602})) << "neither type alone holds five";
    ASSERT_TRUE(Click("Button_LvUpQuality"));
    const auto sent = Sent<Msg_C_S_ReqSkillQualityLvUp>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nReqType, ePageType_Trick);
    // Trick ids take the place of bag entry ids in the same list, so nReqType is what tells the
    // receiver how to read them.
    EXPECT_EQ(sent[0]->lstSkillMat, (std::vector<int64_t>{604, 604, 604, 602, 602, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace tolvane::test
