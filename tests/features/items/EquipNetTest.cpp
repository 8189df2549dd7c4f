// The forge hub's requests as the server receives them, and the answers it
// takes without effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "features/items/EquipNet.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "testsupport/game/ServerHero.h"

namespace tolvane {
namespace {

class EquipNetTest : public test::ForgeTest {};

TEST_F(EquipNetTest, AResolveOfMoreThanFiveHundredPiecesIsWrittenWithTheFirstFiveHundred) {
    std::vector<int64_t> ids;
    for (int64_t i = 1; i <= 520; ++i) ids.push_back(i);
    // An empty list is refused before the lock is taken, so the next request can still go out.
    EXPECT_FALSE(EquipNet::Instance().ReqResolveEquip({})) << "nothing to send";
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(EquipNet::Instance().ReqResolveEquip(ids));
    EXPECT_FALSE(EquipNet::Instance().ReqResolveEquip(ids)) << "the lock is held";
    ASSERT_TRUE(ServerGets(224));
    // Cut to ids 1 to 500 for the comparison. The other 20 are dropped and do not follow in a
    // second message, as the count after Settle shows.
    ids.resize(500);
    EXPECT_EQ(TextIDs(Bodies(224)[0]), ids);
    Settle();
    EXPECT_EQ(Received(224).size(), 1u);
}

TEST_F(EquipNetTest, TheGemRequestsWaitForTheLockAndTheirAnswersLeaveIt) {
    EquipNet& net = EquipNet::Instance();
    net.ReqCompoundGem(3701, 4);
    ASSERT_TRUE(ServerGets(100));
    net.ReqInlayGem(61, 500, {1, 2, 3, 4, 5, 6});  // refused: the lock is held
    // An answer that arrives for the gem request does not free the lock, so the refused inlay
    // stays unsent.
    AnswerText(1202, R"({"1RT":"0","2GD":"3701"})");
    Settle(2);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the gem answers are taken without effect";
    EXPECT_TRUE(Received(101).empty());

    // With no answer to free it, the lock is released by hand before each further gem request.
    LogicCommonNet::IsLock(false);
    // Three gems are sent as five entries, with zeros filling the unused places.
    net.ReqInlayGem(61, 500, {7, 8, 9});
    ASSERT_TRUE(ServerGets(101));
    LogicCommonNet::IsLock(false);
    net.ReqRemoveGem(61, 500, 2, true);
    ASSERT_TRUE(ServerGets(102));
    EXPECT_EQ(Bodies(100), std::vector<std::string>{R"({"1DD":"3701","2CT":"4"})"});
    EXPECT_EQ(Bodies(101), std::vector<std::string>{R"({"1ID":"61","2HD":"500","3GM":[7,8,9,0,0]})"});
    EXPECT_EQ(Bodies(102), std::vector<std::string>{R"({"1ID":"61","2HD":"500","3IX":"2","4RL":"1"})"});
}

TEST_F(EquipNetTest, TheSetEquipmentRequestsGoWithoutTheLockForPiecesThePlayerHolds) {
    EquipNet& net = EquipNet::Instance();
    // Held from the start, to show that these requests neither wait for the lock nor release it.
    LogicCommonNet::IsLock(true);
    const auto bagged = Give(test::kGear, 3, 61);
    net.ReqSuitEquipLevelUp(500, 6, bagged.get());  // no such part
    net.ReqSuitEquipLevelUp(500, 2, nullptr);
    EXPECT_FALSE(net.IsEuipLevelUp());
    net.ReqSuitEquipLevelUp(500, 2, bagged.get());
    EXPECT_TRUE(net.IsEuipLevelUp());

    net.ReqSuitEquipUpgrade(0, 62, {63});    // not in the bag
    // Unit 500 is not known yet. The same unit id is accepted further down, once AddServerHero has
    // added it.
    net.ReqSuitEquipUpgrade(500, 61, {63});  // no such hero unit
    EXPECT_FALSE(net.IsEuipUpgrade());
    net.ReqSuitEquipUpgrade(0, 61, {63, 64});
    EXPECT_TRUE(net.IsEuipUpgrade());
    test::AddServerHero(test::HeroRecord(500, 1));
    // Piece 70 is worn and not in the bag. Hero id 0 means that the piece is looked up in the bag,
    // and another id that it is looked up on that unit.
    GameHeroMgr::GetInstance().FindHero(500, false)->SetEquip(eShoePart, Piece(test::kGear, 3, 70));
    net.ReqSuitEquipUpgrade(500, 70, {});
    ASSERT_TRUE(ServerGets(208));
    ASSERT_TRUE(ServerGets(209, 2));
    EXPECT_EQ(Bodies(208), std::vector<std::string>{R"({"1HD":"500","2PD":"2","3ID":"61"})"});
    // The material ids are written as strings, unlike the plain numbers of the gem list, and an
    // empty list still goes out as [].
    EXPECT_EQ(Bodies(209), (std::vector<std::string>{R"({"1HD":"0","2ID":"61","3DD":["63","64"]})",
                                                     R"({"1HD":"500","2ID":"70","3DD":[]})"}));
    AnswerText(1261, R"({"1RT":"0","2HD":"500","3ID":"61","4PD":"2"})");
    AnswerText(1262, R"({"1RT":"0","2HD":"500","3ID":"70"})");
    Settle(2);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the set-equipment answers change nothing";
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(61));
}

}  // namespace
}  // namespace tolvane
