// The hero equipment window as the player meets it: the worn piece and the
// list of pieces that may be worn, the intensify cost and its checks, and
// wearing and taking off through the server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "platform/UIWidgets.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CGuideTables.h"
#include "testsupport/TableText.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using test::GrowthItem;

// The tests put a hero in the roster and pieces on it or in the bag, show the window for one part,
// and read the widgets back. Requests 18, 19 and 36 carry wearing, taking off and intensifying,
// and the answers 1018 and 1019 are fed in by the test. The window does not follow later changes
// to the bag by itself in these tests, so pieces are given before Show is called.
class HeroEquipWindowTest : public test::GrowthTest {
protected:
    static HeroEquipLogic& Equip() { return *Window<HeroEquipLogic>(); }
    static ItemInfoTipsLogic& Info() { return *Window<ItemInfoTipsLogic>(); }
    void Show(CHero& hero, int32_t nPart) { Equip().RefeashEquipShow(&hero, nPart, true, true); }

    // The pieces the active list cells show, in list order, by icon.
    std::vector<std::string> ListedIcons() {
        // The scan ends at the first cell that does not exist, but a hidden cell is merely
        // skipped. That matters because cell 0 belongs to the worn piece and is hidden when the
        // part is empty, while cell 1 may be shown. Icons name the kind of item, so two pieces of
        // one kind read alike.
        std::vector<std::string> icons;
        for (int32_t i = 0; i < 12; ++i) {
            const std::string cell = "HeroEquip/EquipItem_" + std::to_string(i);
            if (!driver.Find(cell)) break;
            if (driver.IsActive(cell)) icons.push_back(driver.SpriteName(cell + "/Item_Icon"));
        }
        return icons;
    }
    // Frames run over the panel's clip, as long as the layout gives it.
    void LetThePanelClipPlay() {
        // The length is read from the animation on the window's root, with the default as
        // fallback, so the wait follows the layout. The extra 0.1 s carries the frames past the
        // end of the clip.
        const auto* play = Equip().GetRootObj()->GetComponent<platform::UIPlayAnimation>();
        driver.Seconds((play ? play->Length() : platform::UIPlayAnimation::kDefaultClipLength) + 0.1f);
    }
};

// ---- the list ----

TEST_F(HeroEquipWindowTest, AnEmptyPartWithNothingToWearShowsTheNoEquipMarkAndNoCell) {
    auto hero = Hero(500);
    Show(*hero, eShoePart);
    EXPECT_TRUE(Equip().IsShow());
    EXPECT_TRUE(driver.IsActive("HeroEquip/Sprite_NoEquip"));
    EXPECT_FALSE(driver.IsActive("HeroEquip/ItemCommon"));
    EXPECT_TRUE(ListedIcons().empty());
    EXPECT_EQ(Equip().GetFirstEquip(), nullptr);

    // The same window is shown again with one piece in the bag, so the mark and the missing first
    // cell of the empty state must not stick.
    Give(test::kBoots, 3, 61);
    Show(*hero, eShoePart);
    EXPECT_EQ(ListedIcons(), std::vector<std::string>{"icon5010"});
    ASSERT_NE(Equip().GetFirstEquip(), nullptr);
    // The piece sits in cell 1 because cell 0 stays reserved for the worn slot. Other tests here
    // click EquipItem_1 for the first bag piece for the same reason.
    EXPECT_EQ(Equip().GetFirstEquip()->name, "EquipItem_1") << "the empty worn slot's cell takes no place";
}

TEST_F(HeroEquipWindowTest, TheWornPieceLeadsThePartsListInCommonItemOrder) {
    auto hero = Hero(500);
    // The worn piece has quality 2, lower than both bag pieces, and still comes first. After it
    // quality decides: the quality 5 piece (icon5011) precedes the quality 3 one (icon5010), and
    // the saber of another part is left out.
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Give(test::kBoots, 3, 61);
    Give(test::kBoots2, 5, 62);
    Give(test::kSaber, 5, 63);  // another part
    Show(*hero, eShoePart);
    EXPECT_FALSE(driver.IsActive("HeroEquip/Sprite_NoEquip"));
    EXPECT_TRUE(driver.IsActive("HeroEquip/ItemCommon"));
    EXPECT_EQ(ListedIcons(), (std::vector<std::string>{"icon5010", "icon5011", "icon5010"}));
    EXPECT_TRUE(driver.IsActive("HeroEquip/EquipItem_0/Sprite_SelItem")) << "the worn mark";
    EXPECT_FALSE(driver.IsActive("HeroEquip/EquipItem_1/Sprite_SelItem"));
    EXPECT_EQ(driver.LabelText("HeroEquip/Label_EquipLevel"), "7");
}

TEST_F(HeroEquipWindowTest, WeaponsFollowTheHerosExpertKindsAndItsFirstOuterSkill) {
    // This skill is registered under id 9001, which the third case selects. It shows that not
    // every skill moves its weapon kind to the front.
    CCustomSkill healing;
    healing.lOnlyID = 9001;
    healing.nChildType = 8;
    healing.nNeedWeapon = 1;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(healing);
    struct Case {
        const char* what;
        int32_t nHeroID;
        int64_t lSkill;
        std::vector<std::string> icons;
    };
    // The spear has the lowest quality in the bag, 2 against 3 and 5, so its place tells which
    // rule was used. First after the worn piece means the skill's kind led, last means quality
    // alone did.
    const Case cases[] = {
        {"no expert kind: the worn weapon alone", test::kPlainHero, test::kSpearSkill, {"icon5001"}},
        {"the skill's kind 4 first, then kind 2 by quality",
         test::kExpertHero,
         test::kSpearSkill,
         {"icon5001", "icon5004", "icon5003", "icon5002"}},
        {"a healing skill: plain quality order",
         test::kExpertHero,
         9001,
         {"icon5001", "icon5003", "icon5002", "icon5004"}},
        {"no skill: kind 0 matches none", test::kExpertHero, 0, {"icon5001", "icon5003", "icon5002", "icon5004"}},
    };
    Give(test::kSaber, 3, 71);
    Give(test::kSpear, 2, 72);
    Give(test::kSaber2, 5, 73);
    // With quality 6 it would lead every quality order if it were let in. It shares icon5001 with
    // the worn weapon, so a wrong entry would show as a second icon5001.
    Give(test::kFist, 6, 74);  // kind 1: no hero here is expert in it
    int64_t lHero = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new hero for each case keeps the worn weapon and the chosen skill of the previous case
        // out of the result. The bag is filled once and serves all four.
        auto hero = Hero(++lHero, c.nHeroID);
        // Ids such as 6010 and 6020 differ for each hero and stay clear of the bag's 71 to 74.
        Wear(*hero, eWeaponItemPart, Piece(test::kFist, 1, lHero * 10));
        hero->SetSelSkill(0, c.lSkill, 1);
        Show(*hero, eWeaponItemPart);
        EXPECT_EQ(ListedIcons(), c.icons);
    }
}

TEST_F(HeroEquipWindowTest, AHeroUnitThatLeftTheRosterIsNotRedrawn) {
    auto hero = Hero(500);
    Give(test::kBoots, 3, 61);
    Show(*hero, eShoePart);
    // The roster gives up the unit here, and the reset on the next line drops the test's own
    // reference, which would otherwise keep the unit alive.
    GameHeroMgr::GetInstance().DeleteHero(500, false);
    hero.reset();
    // With the boots gone as well, neither a hero nor a piece is left to draw, so the refresh has
    // to end in a hidden window.
    role->GetBag()->PopItemByOnlyID(61);
    Equip().Refeash();
    EXPECT_FALSE(Equip().IsShow()) << "nothing left to show";
}

// ---- the intensify cost ----

TEST_F(HeroEquipWindowTest, AtTheCapTheCostReadsTheMaximumAndTheButtonHides) {
    auto hero = Hero(500);
    // Wear hands back the piece, so its level can be set in the same line. Level 10 is the cap for
    // this window, so the cost label holds string 78 instead of a number.
    Wear(*hero, eShoePart, Piece(test::kBoots, 6, 60))->SetQiangHuaLevel(10);
    Show(*hero, eShoePart);
    EXPECT_EQ(driver.LabelText("HeroEquip/Label_NeedIntensify"), "#78");
    EXPECT_EQ(driver.LabelColor("HeroEquip/Label_NeedIntensify"),
              CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
    EXPECT_FALSE(driver.IsActive("HeroEquip/Button_Intensify")) << "this window keeps the plain cap for quality 6";
}

TEST_F(HeroEquipWindowTest, TheCostShowsTheStonesNeededInTheColourOfWhatIsHeld) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 3, 60))->SetQiangHuaLevel(3);  // level 4: 4 stones
    // 3 stones are one short and 4 are exactly enough, so the pair tests both sides of the limit.
    for (const auto& [nHeld, bMet] : {std::pair{3, false}, std::pair{4, true}}) {
        SCOPED_TRACE(nHeld);
        // The stones of the previous pass are taken out first. Left in, they would make 3 + 4 = 7
        // and the count would no longer be the one under test.
        role->GetBag()->PopItemByOnlyID(90);
        if (nHeld) Give(test::kStone, 1, 90, nHeld);
        Show(*hero, eShoePart);
        EXPECT_EQ(driver.LabelText("HeroEquip/Label_NeedIntensify"), "4");
        const platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};
        EXPECT_EQ(driver.LabelColor("HeroEquip/Label_NeedIntensify"),
                  bMet ? white : CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
        // Being short of stones changes the colour only. The button stays, and the shortfall is
        // reported when it is clicked.
        EXPECT_TRUE(driver.IsActive("HeroEquip/Button_Intensify"));
    }
}

TEST_F(HeroEquipWindowTest, AnIntensifyShortOfStonesOrMoneyTipsTheShortfallAndSendsNothing) {
    struct Case {
        int32_t nStones;
        int64_t lMoney;
        const char* tip;  // "" when the request goes out
    };
    // The tips name what is missing and not what is needed: 4 - 1 = 3 stones, then 400 - 150 = 250
    // money. Exactly 4 stones and 400 money are enough. The sending case has to stay last, since
    // the cases before it expect that no request 36 has arrived at all.
    const Case cases[] = {
        {1, 1000, "#71 stone short 3"},  // level 4 needs 4 stones
        {4, 150, "#10X250"},             // and 400 money
        {4, 400, ""},
    };
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 3, 60))->SetQiangHuaLevel(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ClearTips();
        // Removing the old stones keeps the held count equal to the case's own number.
        role->GetBag()->PopItemByOnlyID(90);
        Give(test::kStone, 1, 90, c.nStones);
        SetMoney(c.lMoney);
        Show(*hero, eShoePart);
        ASSERT_TRUE(driver.Click("HeroEquip/Button_Intensify"));
        if (std::string(c.tip).empty()) {
            EXPECT_TRUE(Tips().empty());
            ASSERT_TRUE(ServerGets(36));
            EXPECT_EQ(Bodies(36), std::vector<std::string>{R"({"1HD":"500","2ID":"60"})"});
        } else {
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
            // A request would need some time to arrive, so the empty list means something only
            // after settling.
            Settle();
            EXPECT_TRUE(Received(36).empty());
        }
    }
}

// ---- wearing and taking off ----

TEST_F(HeroEquipWindowTest, ACellClickOpensTheCompareViewWhoseWearButtonSendsOneRequestUnderTheLock) {
    auto hero = Hero(500);
    Give(test::kBoots, 3, 61);
    Show(*hero, eShoePart);
    // The click opens the compare view and sends nothing yet. The request comes from the button in
    // that view.
    ASSERT_TRUE(driver.Click("HeroEquip/EquipItem_1"));
    EXPECT_TRUE(Info().IsShow());
    EXPECT_EQ(Info().m_eCurMainShowType, eItemShow_EquipCom);
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip"));
    // The second press comes while the lock of the first is held. Comparing the whole list of
    // bodies after Settle proves that just one request went out.
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip"));  // inside the lock time
    ASSERT_TRUE(ServerGets(18));
    Settle();
    EXPECT_EQ(Bodies(18), std::vector<std::string>{R"({"1HD":"500","2PD":"0","3ID":"61"})"});
}

TEST_F(HeroEquipWindowTest, WearingWithoutAChosenCellTipsAndTakingOffWithAFullBagSendsNothing) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Show(*hero, eShoePart);
    // No cell was clicked, so there is no chosen piece to wear and the call ends in a tip,
    // although the hero does have a piece on.
    Equip().Button_EquipOnButtonClick(nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"#731"});

    // One place in the bag and one stone in it leave no room for the boots to go back to. The
    // check comes before any request, so the lock stays free as well.
    CommonXML::Instance().m_nBagMaxCount = 1;
    Give(test::kStone, 1, 90, 1);
    ClearTips();
    Equip().Button_RemoveEquipOnButtonClick(nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"#140"});
    Settle();
    EXPECT_TRUE(Received(19).empty());
    EXPECT_FALSE(Locked());
}

TEST_F(HeroEquipWindowTest, AWearAnswerPutsThePieceOnAndHidesTheWindowAtOnce) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots2, 2, 60));
    Give(test::kBoots, 3, 61);
    Show(*hero, eShoePart);
    ASSERT_TRUE(driver.Click("HeroEquip/EquipItem_1"));
    // With a piece already worn the test wears the new one through Button_Equip1, while the test
    // on an empty part uses Button_Equip.
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip1"));
    // The request has to be seen before the answer is fed in, so that the answer finds the lock
    // taken.
    ASSERT_TRUE(ServerGets(18));
    AnswerText(1018, R"({"1HD":"500","2PD":"0","3ID":"61","4RT":"0"})");
    EXPECT_FALSE(Locked());
    // No frame has passed since the answer, so wearing closes both windows directly. Taking off,
    // in contrast, waits for a closing animation.
    EXPECT_FALSE(Equip().IsShow());
    EXPECT_FALSE(Info().IsShow());
    EXPECT_EQ(Tips(), std::vector<std::string>{"#88 item5010"});
    ASSERT_NE(hero->GetEquip(eShoePart), nullptr);
    // The two pieces change places: 61 leaves the bag for the hero and 60 goes the other way.
    // Checking all three spots catches a piece that is lost or doubled.
    EXPECT_EQ(hero->GetEquip(eShoePart)->nOnlyInt(), 61);
    EXPECT_EQ(role->GetBag()->GetItemByOnlyeID(61), nullptr);
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(60), nullptr) << "the old piece went back to the bag";
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(HeroEquipWindowTest, WearRefusalsTipAndAnUnknownPieceLeavesTheBag) {
    struct Case {
        int32_t nResult;
        const char* tip;
        bool bGone;
    };
    // Only result 6 removes the piece from the bag. The other refusals leave it there, and in no
    // case is it put on.
    const Case cases[] = {{6, "#309", true}, {5, "#282", false}, {22, "#1327", false}, {9, "#299", false}};
    auto hero = Hero(500);
    int64_t lOnlyID = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        ClearTips();
        // A fresh piece, 81 to 84, is given in each pass, so the removal in the first case cannot
        // affect the later ones.
        Give(test::kBoots, 3, ++lOnlyID);
        // The lock is set by hand in place of a click, so the answer has one to release.
        LogicCommonNet::IsLock(true);
        AnswerText(1018, R"({"1HD":"500","2PD":"0","3ID":")" + std::to_string(lOnlyID) + R"(","4RT":")" +
                             std::to_string(c.nResult) + R"("})");
        EXPECT_FALSE(Locked());
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        EXPECT_EQ(role->GetBag()->GetItemByOnlyeID(lOnlyID) == nullptr, c.bGone);
        EXPECT_EQ(hero->GetEquip(eShoePart), nullptr);
    }
}

TEST_F(HeroEquipWindowTest, ATakeOffAnswerTipsAndTheWindowHidesWhenItsClosingAnimationEnds) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Show(*hero, eShoePart);
    Equip().Button_RemoveEquipOnButtonClick(nullptr);
    ASSERT_TRUE(ServerGets(19));
    EXPECT_EQ(Bodies(19), std::vector<std::string>{R"({"1HD":"500","2PD":"0"})"});
    // A result of 0 applies the change to the unit at once: the part is empty and the piece is in
    // the bag before any frame runs. Only the closing of the window is delayed.
    AnswerText(1019, R"({"1HD":"500","2PD":"0","3RT":"0"})");
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Tips(), std::vector<std::string>{"#89 item5010"});
    EXPECT_EQ(hero->GetEquip(eShoePart), nullptr);
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(60), nullptr);
    EXPECT_TRUE(Equip().IsShow()) << "until the closing animation ends";
    LetThePanelClipPlay();
    EXPECT_FALSE(Equip().IsShow());
    // The flag that asks for the closing must be down again afterwards, or it would still be set
    // when the window is next shown.
    EXPECT_FALSE(HeroData::GetInstance().m_bIsCloseHeroEquip);
}

TEST_F(HeroEquipWindowTest, ATakeOffTheUnitCannotApplyShowsNoTipKeepsThePieceAndStillRedraws) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Show(*hero, eShoePart);
    Equip().Button_RemoveEquipOnButtonClick(nullptr);
    ASSERT_TRUE(ServerGets(19));
    // The limit is lowered after the request has gone, because with a full bag the click would
    // have been refused and no request sent. Now the server says yes while the unit has no room to
    // take the piece back.
    CommonXML::Instance().m_nBagMaxCount = 1;  // the bag fills before the answer
    Give(test::kStone, 1, 90, 1);
    // Cleared first, so that the later check can only be met by this answer.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    AnswerText(1019, R"({"1HD":"500","2PD":"0","3RT":"0"})");
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Tips().empty());
    ASSERT_NE(hero->GetEquip(eShoePart), nullptr);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    // The clip's full time passes, so a closing that had been started would have hidden the window
    // by now.
    LetThePanelClipPlay();
    EXPECT_TRUE(Equip().IsShow()) << "no closing animation was asked for";
    EXPECT_TRUE(log.Contains("could not take item 60 off part 0"));
}

TEST_F(HeroEquipWindowTest, AnAnswerForAPartOutsideTheSixOnlyReleasesTheLockAndLogs) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Give(test::kBoots2, 3, 61);
    // The valid parts are 0 to 5, so 6 and -1 are the nearest values outside. Each answer reports
    // success, so the range check alone must stop it from touching the worn piece 60 or the bag
    // piece 61.
    for (const auto& [code, body] :
         {std::pair<int16_t, std::string>{1018, R"({"1HD":"500","2PD":"6","3ID":"61","4RT":"0"})"},
          {1019, R"({"1HD":"500","2PD":"-1","3RT":"0"})"}}) {
        SCOPED_TRACE(code);
        LogicCommonNet::IsLock(true);
        AnswerText(code, body);
        EXPECT_FALSE(Locked());
        EXPECT_TRUE(Tips().empty());
        EXPECT_EQ(hero->GetEquip(eShoePart)->nOnlyInt(), 60);
        EXPECT_NE(role->GetBag()->GetItemByOnlyeID(61), nullptr);
    }
    EXPECT_TRUE(log.Contains("part 6 out of range"));
    EXPECT_TRUE(log.Contains("part -1 out of range"));
}

// A guide step aimed at "getfirstequip" points at the list's first active
// cell, and a tap on the hole taps that cell.
TEST_F(HeroEquipWindowTest, AGuideStepOnTheFirstEquipmentPointsAtTheFirstListedCell) {
    using S = CGuideStepCfgTable;
    // One guide step is registered, in row 1. It names the window and, instead of a fixed widget,
    // the function that finds the first listed cell.
    Registered<S>(test::TableText(S::eGui_DragRadius + 1)
                      .Row({{S::eGui_Index, "1"},
                            {S::eGui_UIName, "HeroEquip"},
                            {S::eGui_CtrlName, "GetFirstEquip"},
                            {S::eGui_SelIndex, "-1"},
                            {S::eGui_SelListIndex, "-1"},
                            {S::eGui_Size, "100|60|0"},
                            {S::eGui_Tips, "Wear this"}}));
    auto hero = Hero(500);
    Give(test::kBoots, 3, 61);
    // The list must be on screen before the step starts, because the step looks up its target
    // among the cells shown.
    Show(*hero, eShoePart);
    ASSERT_NE(Equip().GetFirstEquip(), nullptr);
    // The row is static because GuideData is given its address and holds it in a shared object
    // that outlives this test.
    static const CGuidePair guide = [] {
        CGuidePair row;
        row.m_nID = 9001;
        // Both steps use row 1, so after the first tap there is still a step to move on to and the
        // index can be read as 1.
        row.m_lstSteps = {1, 1};
        return row;
    }();
    GuideData& data = GuideData::GetInstance();
    data.m_pCurGuildPair = &guide;
    // ShowNextStepGuide moves on before it shows, so starting from -1 makes the first step index
    // 0.
    data.m_nCurStepIndex = -1;
    data.ShowNextStepGuide();
    GuideLogic& overlay = *Window<GuideLogic>();
    ASSERT_TRUE(overlay.IsShow()) << "the step found its target";
    EXPECT_EQ(overlay.m_pTargetTsf.lock().get(), Equip().GetFirstEquip());
    EXPECT_EQ(driver.LabelText("Guide/Label_GuildDesc"), "Wear this");

    // The tap lands on the overlay and not on the cell. It must do two things, advance the guide
    // and pass the click through to the target.
    ASSERT_TRUE(driver.Click("Guide/Sprite_GuildCutOutBg"));
    EXPECT_EQ(data.m_nCurStepIndex, 1) << "the guide goes on";
    EXPECT_TRUE(Info().IsShow()) << "the tap reached the cell, which shows its piece";
}

}  // namespace
}  // namespace tolvane
