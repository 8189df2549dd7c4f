/*
 * Sends buff offers from the test server and follows them through the window to the choice and its
 * confirmation. An offer shows at once in the field, waits while a map loads, and is refused when
 * the role's switch is off. Choosing sends message 338 and closes the window without waiting,
 * while the role gains the buff only from the server's answer. Every test picks its game state
 * before the offer, because that state decides between showing and waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "features/exploration/MapRewardBuffLogic.h"
#include "messages/MapMessages.h"
#include "tables/CActivityTables.h"
#include "ui/UICommon.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int32_t kMap = 5001;

class MapRewardBuffTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        using A = CAltarBuffTable;
        TableText buffs(A::eAlt_Quality + 1);
        const struct {
            int32_t nID;
            const char* name;
            const char* icon;
            int32_t nQuality;
        } rows[] = {{11, "Iron Skin", "buff_iron", 2}, {12, "Swift Step", "", 3}, {13, "Keen Eye", "buff_eye", 4}};
        for (const auto& row : rows)
            buffs.Row({{A::eAlt_ID, std::to_string(row.nID)},
                       {A::eAlt_Name, row.name},
                       {A::eAlt_Desc, std::string(row.name) + " desc"},
                       {A::eAlt_IconName, row.icon},
                       {A::eAlt_Quality, std::to_string(row.nQuality)}});
        Registered<A>(buffs);
        // Offers are taken only with this switch on; one test turns it off again to see an offer
        // refused.
        role->SetIsOpenWuLiangBuff(true);
        ASSERT_TRUE(Connected());
    }

    static std::shared_ptr<MapRewardBuffLogic> BuffWindow() {
        return std::dynamic_pointer_cast<MapRewardBuffLogic>(WindowAt(eAllUIs::eUI_MapRewardBuff));
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A fatal failure leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Offer(int32_t nBuff1, int32_t nBuff2, int32_t nBuff3) {
        Msg_S_C_Ack_WuLiangRewardBuff offer;
        offer.nMapID = kMap;
        offer.nRewardBuff1 = nBuff1;
        offer.nRewardBuff2 = nBuff2;
        offer.nRewardBuff3 = nBuff3;
        ServerSends(offer);
        ASSERT_TRUE(Fence());
    }
    bool Shown() { return driver.IsActive("MapRewardBuff"); }
    std::string Name(int32_t nCell) {
        return driver.LabelText("MapRewardBuff/Icon_ItemBuff" + std::to_string(nCell) + "/Item_name");
    }
};

TEST_F(MapRewardBuffTest, AnOfferInTheFieldShowsTheThreeBuffsAtOnce) {
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Name(1), "Iron Skin");
    EXPECT_EQ(Name(2), "Swift Step");
    EXPECT_EQ(Name(3), "Keen Eye");
    EXPECT_EQ(driver.LabelText("MapRewardBuff/Icon_ItemBuff3/Label_Desc"), "Keen Eye desc");
    EXPECT_EQ(driver.SpriteName("MapRewardBuff/Icon_ItemBuff1/Item_Quality"), UICommon::GetIconQualityName(2));
    EXPECT_EQ(driver.SpriteName("MapRewardBuff/Icon_ItemBuff1/Item_Icon"), "buff_iron");
    EXPECT_TRUE(driver.IsActive("MapRewardBuff/Icon_ItemBuff1/Item_Icon"));
    EXPECT_FALSE(driver.IsActive("MapRewardBuff/Icon_ItemBuff2/Item_Icon")) << "a buff without an icon";
}

// The offer arrives before the switch to the field. Had it been shown right away, the switch would
// have closed it, so it has to be kept and shown afterwards.
TEST_F(MapRewardBuffTest, AnOfferWhileTheMapLoadsShowsOnTheFirstFieldFrame) {
    Main().SwitchGameState(eGameState::eLoading);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    Main().SwitchGameState(eGameState::eProbe);  // the switch closes every window
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }));
    EXPECT_EQ(Name(2), "Swift Step");
}

// A refused offer does two things: it closes the window already up and leaves the old contents
// alone, which is why cell 1 still reads buff 11 and not 13.
TEST_F(MapRewardBuffTest, WithTheSwitchOffAnOfferShowsNothingAndClosesAnOpenWindow) {
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    ASSERT_TRUE(Shown());
    role->SetIsOpenWuLiangBuff(false);
    ASSERT_NO_FATAL_FAILURE(Offer(13, 12, 11));
    EXPECT_FALSE(Shown());
    // Lets time pass, so an offer wrongly kept for later would have had its chance to appear.
    Settle();
    EXPECT_FALSE(Shown()) << "nothing waits to show";
    EXPECT_EQ(Name(1), "Iron Skin") << "the refused offer was not taken";
}

TEST_F(MapRewardBuffTest, ChoosingSendsTheOfferedMapAndBuffAndClosesBeforeTheAnswer) {
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    Frame();
    ASSERT_TRUE(driver.Click("MapRewardBuff/Icon_ItemBuff2/Button_Select"));
    // Read before the server has been waited for, which shows that closing does not depend on an
    // answer.
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(ServerGets(338));
    EXPECT_EQ(Received(338), std::vector<std::string>{R"({"1MD":"5001","2BD":"12"})"});
    Settle();
    EXPECT_FALSE(Shown()) << "the choice ended the offer";

    // The server confirms: the buff joins the role's record of the map.
    EXPECT_FALSE(role->IsWuLiangBuff(12));
    // nResult keeps its default here and the confirmation counts; the refused case further down
    // sets it to 2.
    Msg_S_C_Ack_WuLiangRewardBuffResult result;
    result.nMapID = kMap;
    result.nBuffID = 12;
    ServerSends(result);
    ASSERT_TRUE(FramesUntil([&] { return role->IsWuLiangBuff(12); }));
}

TEST_F(MapRewardBuffTest, EachCellChoosesTheBuffItWasOffered) {
    Main().SwitchGameState(eGameState::eProbe);
    std::size_t nSent = 0;
    for (const auto& [nCell, strSent] : std::vector<std::pair<int32_t, std::string>>{
             {1, R"({"1MD":"5001","2BD":"11"})"}, {3, R"({"1MD":"5001","2BD":"13"})"}}) {
        SCOPED_TRACE(nCell);
        ++nSent;
        ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
        ASSERT_TRUE(Shown());
        ASSERT_TRUE(driver.Click("MapRewardBuff/Icon_ItemBuff" + std::to_string(nCell) + "/Button_Select"));
        EXPECT_FALSE(Shown());
        // Received messages pile up over the loop. Waiting for nSent of them keeps the second
        // round from being met by the first round's message, and back() then reads the newest.
        ASSERT_TRUE(ServerGets(338, nSent));
        EXPECT_EQ(Received(338).back(), strSent);
    }
}

// The buff is not added, the window stays for another choice, and the player gets no tip.
TEST_F(MapRewardBuffTest, ARefusedConfirmationChangesNothingWhileTheWindowIsOpen) {
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    Msg_S_C_Ack_WuLiangRewardBuffResult result;
    result.nResult = 2;
    result.nMapID = kMap;
    result.nBuffID = 11;
    ServerSends(result);
    ASSERT_TRUE(Fence());
    EXPECT_FALSE(role->IsWuLiangBuff(11));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(MapRewardBuffTest, ABuffWithoutARowLeavesItsCellAsItWas) {
    Main().SwitchGameState(eGameState::eProbe);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    // Cells are filled one by one: 99 and 0 have no row and leave cells 1 and 3 untouched, while
    // cell 2 changes from buff 12 to 13.
    ASSERT_NO_FATAL_FAILURE(Offer(99, 13, 0));
    EXPECT_EQ(Name(1), "Iron Skin");
    EXPECT_EQ(Name(2), "Keen Eye");
    EXPECT_EQ(Name(3), "Keen Eye") << "0 names no row either";

    // A cell whose buff id is 0 chooses nothing and keeps the window up.
    ASSERT_TRUE(driver.Click("MapRewardBuff/Icon_ItemBuff3/Button_Select"));
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(338).empty());
}

TEST_F(MapRewardBuffTest, LogOutForgetsAWaitingOffer) {
    Main().SwitchGameState(eGameState::eLoading);
    ASSERT_NO_FATAL_FAILURE(Offer(11, 12, 13));
    // Cleared while the offer is still waiting; afterwards the first field frames find nothing to
    // show and the map id is back to 0.
    Table().ClearUIData();
    Main().SwitchGameState(eGameState::eProbe);
    Settle();
    EXPECT_FALSE(Shown());
    const auto window = BuffWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_nMapID, 0);
}

}  // namespace
}  // namespace tolvane
