/*
 * Checks how the main role's trick and fate bags change when items are added, removed or filled
 * from a server snapshot. Each test acts through the role and then reads back the bag, the UI
 * update flag, the collected tips or the fight's drop list. SetUp loads the bag-full text and
 * three item rows and clears the update flag last, so a flag found set later comes from the test's
 * own calls. Tricks are counted per id with the total given by the caller, while fates are
 * separate objects told apart by their only-id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/DoneBattleLogic.h"
#include "character/ItemDataInfo.h"
#include "frame/GameMain.h"
#include "messages/SnapshotRecords.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class CMainRoleTrickFateTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        test::MakeWindowTable();
        LoadStrings({{eRoleText::FatePackIsFull, "命格背包已满"}});
        // The tip rows the got-item notices need: a trick and a fate item.
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
        ASSERT_NE(table, nullptr);
        // Column 0 is the id and column 4 the type name; IsTrickItem is later expected to accept 7
        // and refuse 1001 by that type.
        ASSERT_TRUE(TableText(49)
                        .Row({{0, "7"}, {4, "Trick"}})
                        .Row({{0, "1001"}, {4, "Material"}})
                        .Row({{0, "812"}, {4, "Prop"}})
                        .LoadInto(*table));
        UIUpdate::Instance().m_bNeedUpdateUI = false;
    }

    static std::shared_ptr<CFate> Fate(int64_t onlyID, int32_t fateID) {
        auto fate = std::make_shared<CFate>();
        fate->SetOnlyID(onlyID);
        fate->SetFateID(fateID);
        return fate;
    }
    void FillFates(int32_t n) {
        // Only-ids run from 1001, so even 200 fates end at 1200 and leave 5000 free for a new one.
        // A failed assertion here ends this helper, not the test that called it.
        for (int32_t i = 1; i <= n; ++i) ASSERT_EQ(role->GetFateBag()->AddFate(Fate(1000 + i, 812)), 0);
    }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
};

TEST_F(CMainRoleTrickFateTest, BothBagsAreThoseOfTheItemBlockTheSnapshotFills) {
    SItemDataInfo wire;
    S_SkillSecret secret;
    secret.nSkillSecretID = 7;
    secret.nCount = 3;
    wire.cSkillSecretBag.dicPackItem.Set(7, secret);
    S_Fate fate;
    fate.nOnlyID = 55;
    fate.nFateID = 812;
    wire.cFateBag.dicPackItem.Set(55, fate);
    ASSERT_NE(role->GetCharInfo().m_iteminfo, nullptr);
    role->GetCharInfo().m_iteminfo->SetServerData(&wire);

    EXPECT_EQ(role->GetTrickBag(), &role->GetCharInfo().m_iteminfo->m_cSkillSecretBag);
    EXPECT_EQ(role->GetTrickCountByID(7), 3);
    EXPECT_EQ(role->GetTrickCountByID(8), 0);
    EXPECT_EQ(role->GetTrickByID(0), nullptr);
    ASSERT_NE(role->GetFataByOnlyID(55), nullptr);
    EXPECT_EQ(role->GetFataByOnlyID(55)->GetFateID(), 812);
    EXPECT_EQ(role->GetFataByOnlyID(0), nullptr);

    role->GetCharInfo().m_iteminfo->Clear();
    EXPECT_EQ(role->GetTrickBag()->GetSecretSize(), 0);
    EXPECT_EQ(role->GetFateBag()->GetFateSize(), 0);
}

TEST_F(CMainRoleTrickFateTest, AddTrickBagItemSetsTheNewCountAndShowsTheAddedOne) {
    // The arguments are the id, the amount added and the new total: 5 is stored, not 2.
    role->AddTrickBagItem(7, 2, 5);
    ASSERT_NE(role->GetTrickByID(7), nullptr);
    EXPECT_EQ(role->GetTrickCountByID(7), 5);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << "the got-item notice ran for the trick";
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().GetDropItemTips().Count(), 0) << "no fight: no drop list";

    role->AddTrickBagItem(7, 1, 6);
    EXPECT_EQ(role->GetTrickCountByID(7), 6) << "sets the server's total, never adds";
    EXPECT_EQ(role->GetTrickBag()->GetSecretSize(), 1);
}

TEST_F(CMainRoleTrickFateTest, InAFightTheAddedTricksAndFatesJoinTheDropList) {
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    role->AddTrickBagItem(7, 2, 5);
    // The drop list sums the added amounts, 2 + 3 = 5, while the bag's count goes to the given
    // total of 8.
    role->AddTrickBagItem(7, 3, 8);
    S_Fate fate;
    fate.nOnlyID = 60;
    fate.nFateID = 812;
    // A fate joins the drop list under its fate id 812 with a count of 1, but the bag finds it by
    // only-id 60.
    role->AddServerFateItem(&fate, true);

    const auto& drops = test::TableWindow<DoneBattleLogic>().GetDropItemTips();
    ASSERT_EQ(drops.Count(), 2);
    EXPECT_EQ(drops.Get(7), 5);
    EXPECT_EQ(drops.Get(812), 1);
    EXPECT_NE(role->GetFataByOnlyID(60), nullptr);
}

TEST_F(CMainRoleTrickFateTest, DeleteTrickBagItemSetsTheNewCountAddingAnAbsentTrick) {
    // The 4 removed is not subtracted from anything: trick 9 was not held, and the last argument
    // alone makes its count 2.
    role->DeleteTrickBagItem(9, 4, 2);
    EXPECT_EQ(role->GetTrickCountByID(9), 2);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    role->DeleteTrickBagItem(9, 1, 1);
    EXPECT_EQ(role->GetTrickCountByID(9), 1);
}

TEST_F(CMainRoleTrickFateTest, HaveNullFateBagCountAsksForFreePlaces) {
    // With 195 of 200 places taken, 5 are free: asking for 5 passes and asking for 10 fails. Only
    // the refusal shows the tip.
    FillFates(195);
    EXPECT_TRUE(role->HaveNullFateBagCount(0));
    EXPECT_TRUE(role->HaveNullFateBagCount(-3));
    EXPECT_TRUE(role->HaveNullFateBagCount(5));
    EXPECT_TRUE(Tips().empty());

    EXPECT_FALSE(role->HaveNullFateBagCount(10));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"命格背包已满"}));
}

TEST_F(CMainRoleTrickFateTest, AFateAlreadyHeldOnlyJoinsTheNewItemMarks) {
    const auto held = Fate(77, 812);
    role->AddFateItem(held, true);
    EXPECT_EQ(role->GetNewAddItems(), (std::vector<int64_t>{77}));
    // Marks and flag are both cleared so that the next add is judged alone.
    role->ClearNewAddItem();
    UIUpdate::Instance().m_bNeedUpdateUI = false;

    // The only-id matches but the fate id differs, so a replaced entry would show as another
    // object.
    role->AddFateItem(Fate(77, 813), true);
    EXPECT_EQ(role->GetFataByOnlyID(77), held) << "the bag keeps its fate";
    EXPECT_EQ(role->GetFateBag()->GetFateSize(), 1);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "no notice for a refused fate";
    EXPECT_EQ(role->GetNewAddItems(), (std::vector<int64_t>{77}));

    // A null fate has to be tolerated, and the held one must still be removable afterwards.
    role->AddFateItem(nullptr, true);
    role->RemoveFateByOnlyID(77);
    EXPECT_EQ(role->GetFataByOnlyID(77), nullptr);
}

TEST_F(CMainRoleTrickFateTest, AFullFateBagStillTakesANewFate) {
    FillFates(200);
    role->AddFateItem(Fate(5000, 812), false);
    EXPECT_NE(role->GetFataByOnlyID(5000), nullptr);
    // With 201 fates held the free count stays at 0 and does not go to -1.
    EXPECT_EQ(role->GetFateBag()->GetNullBagCount(), 0);
}

TEST_F(CMainRoleTrickFateTest, IsTrickItemReadsTheItemRow) {
    EXPECT_TRUE(CMainRole::IsTrickItem(7));
    EXPECT_FALSE(CMainRole::IsTrickItem(1001));
    EXPECT_FALSE(CMainRole::IsTrickItem(4242));
}

}  // namespace
}  // namespace tolvane::test
