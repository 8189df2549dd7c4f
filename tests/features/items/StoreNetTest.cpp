// The bag hub on the wire: moves between the bag and the warehouse, lock
// changes and warehouse purchases as the server sees them, and what each
// answer does to the player's packs and tips.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemsWire.h"
#include "character/LogicCommonNet.h"
#include "features/items/StoreNet.h"
#include "player/CPack.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

// Moves and lock changes take the common request lock when they are sent, and the server's answer
// frees it. The tests work on two known items: sword 55 in the bag and herb 66 in the warehouse.
class StoreNetTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        LoadItems();
        LoadStrings({{static_cast<eRoleText>(11), "short of silver"},
                     {static_cast<eRoleText>(140), "bag full"},
                     {static_cast<eRoleText>(299), "data error"},
                     {static_cast<eRoleText>(309), "no item"},
                     {static_cast<eRoleText>(318), "delete failed"},
                     {static_cast<eRoleText>(319), "add failed"},
                     {static_cast<eRoleText>(1398), "warehouse full"},
                     {static_cast<eRoleText>(1400), "warehouse at most"}});
        // Each test gets a new server, so the bodies it counts are its own.
        wire = std::make_unique<test::ItemsWire>();
        // PushItem returns 0 when the item went in.
        ASSERT_EQ(role->GetBag()->PushItem(Item(test::kSword, 1, 3, 55)), 0);
        ASSERT_EQ(role->GetCangkuBag()->PushItem(Item(test::kHerb, 4, 1, 66)), 0);
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the wire goes while the base fixture still
        // stands.
        wire.reset();
        MainRoleFixture::TearDown();
    }

    static StoreNet& Net() { return StoreNet::Instance(); }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    // Sends the answer and frames until the request lock is free again.
    void AnswerAndWait(int16_t code, const std::string& body) {
        // The request lock must be held before this is called. With a free lock the wait could end
        // after its first frame, before the answer has been read, and the checks that follow would
        // see the old state.
        wire->Answer(code, body);
        ASSERT_TRUE(wire->FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    }

    std::unique_ptr<test::ItemsWire> wire;
};

TEST_F(StoreNetTest, AMoveGoesOutWithItsPacksAndTheConfirmedMoveChangesBothPacks) {
    Net().ReqMoveItemToBag(66, ePackType::eType_Spoil, ePackType::eType_Pack);
    ASSERT_TRUE(wire->SentUntil(37, 1));
    // The item's id, the source pack and the target pack travel as strings: the warehouse is 1 and
    // the bag is 0.
    EXPECT_EQ(wire->Bodies(37)[0], R"({"1OD":"66","2SE":"1","3DE":"0"})");
    EXPECT_TRUE(LogicCommonNet::IsLock());

    // Cleared first, so that finding it set afterwards shows that the answer asked for the
    // refresh.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // Result 0 confirms the move, and the answer repeats the id and both packs of the request.
    AnswerAndWait(1037, R"({"1RT":"0","2OD":"66","3SE":"1","4DE":"0"})");
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(66));
    EXPECT_FALSE(role->GetCangkuBag()->IsHaveItemByOnlyID(66));
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(StoreNetTest, ARefusedMoveTipsItsReasonLeavesBothPacksAndFreesTheLock) {
    struct Case {
        const char* result;
        const char* tip;  // "" for none
    };
    // Result 1 is refused without a tip, and 5 gives the general data error. The other four name
    // the pack or the step that failed.
    const Case cases[] = {
        {"1", ""},          {"16", "bag full"}, {"17", "warehouse full"}, {"18", "add failed"}, {"19", "delete failed"},
        {"5", "data error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The tips are static and pile up, so each case starts from an empty list.
        MessageTipsLogic::Clear();
        Net().ReqMoveItemToBag(55, ePackType::eType_Pack, ePackType::eType_Spoil);
        // Held again in each pass, which needs the answer before it to have freed the lock.
        ASSERT_TRUE(LogicCommonNet::IsLock());
        AnswerAndWait(1037, std::string(R"({"1RT":")") + c.result + R"(","2OD":"55","3SE":"0","4DE":"1"})");
        EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(55));
        EXPECT_FALSE(role->GetCangkuBag()->IsHaveItemByOnlyID(55));
    }
    // The sends reach the wire on the network thread: wait for them before
    // counting.
    EXPECT_TRUE(wire->SentUntil(37, std::size(cases)));
    // More frames give a surplus request time to arrive, so the equality below means exactly six
    // and not just six so far.
    wire->Settle();
    EXPECT_EQ(wire->Bodies(37).size(), std::size(cases)) << "each refusal freed the lock for the next move";
}

TEST_F(StoreNetTest, ASecondLockRequestWhileTheFirstIsUnansweredIsDropped) {
    Net().ReqLockItem(55, true);
    Net().ReqLockItem(55, false);
    ASSERT_TRUE(wire->SentUntil(210, 1));
    // One request has arrived already; these frames would bring in the second if it had been sent.
    // The body shows that the first, which turns the lock on, is the one that went out.
    wire->Settle();
    ASSERT_EQ(wire->Bodies(210), std::vector<std::string>{R"({"1ID":"55","2LK":"1"})"});

    // A request with code 210 is answered with 1263. The answer sets the item's lock and frees the
    // request lock, so the next request can go out.
    AnswerAndWait(1263, R"({"1RT":"0","2ID":"55","3LK":"1"})");
    EXPECT_TRUE(role->GetBag()->GetItemByOnlyeID(55)->IsLock());
    Net().ReqLockItem(55, false);
    ASSERT_TRUE(wire->SentUntil(210, 2));
    EXPECT_EQ(wire->Bodies(210)[1], R"({"1ID":"55","2LK":"0"})");
}

TEST_F(StoreNetTest, ALockAnswerForAnItemNoLongerInTheBagFreesTheLockAndChangesNothing) {
    // Id 77 is in neither pack, and the request still goes out: it does not depend on finding the
    // item.
    Net().ReqLockItem(77, true);
    ASSERT_TRUE(wire->SentUntil(210, 1));
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    AnswerAndWait(1263, R"({"1RT":"0","2ID":"77","3LK":"1"})");
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_FALSE(role->GetBag()->GetItemByOnlyeID(55)->IsLock());
    EXPECT_FALSE(role->GetCangkuBag()->GetItemByOnlyeID(66)->IsLock()) << "the warehouse is not searched";
    EXPECT_TRUE(Tips().empty());

    // No request is made here and the answer before freed the lock, so it is taken by hand to give
    // AnswerAndWait something to wait for.
    LogicCommonNet::IsLock(true);
    AnswerAndWait(1263, R"({"1RT":"1","2ID":"55","3LK":"1"})");
    LogicCommonNet::IsLock(true);
    AnswerAndWait(1263, R"({"1RT":"4","2ID":"55","3LK":"1"})");
    // The tips are not cleared between the two answers: result 1 gives the first and result 4 the
    // second.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no item", "data error"}));
    EXPECT_FALSE(role->GetBag()->GetItemByOnlyeID(55)->IsLock());
}

TEST_F(StoreNetTest, ThePurchaseIgnoresTheLockAndEveryAnswerFreesIt) {
    LogicCommonNet::IsLock(true);
    Net().ReqAddSpoilBagCount();
    Net().ReqAddSpoilBagCount();
    ASSERT_TRUE(wire->SentUntil(347, 2)) << "each press sends one, lock or not";
    // The purchase carries no fields, neither an amount nor a price.
    EXPECT_EQ(wire->Bodies(347)[0], "{}");

    struct Case {
        const char* result;
        const char* tip;
    };
    // Result 0 refreshes the windows without a tip. Result 3 does neither, yet it still has to
    // free the lock.
    const Case cases[] = {{"0", ""}, {"15", "short of silver"}, {"16", "warehouse at most"}, {"3", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MessageTipsLogic::Clear();
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        // Each answer frees the lock, so it is taken again for every case.
        LogicCommonNet::IsLock(true);
        AnswerAndWait(1569, std::string(R"({"1RT":")") + c.result + R"("})");
        EXPECT_EQ(Tips(), std::string(c.tip).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
        EXPECT_EQ(UIUpdate::Instance().m_bNeedUpdateUI, std::string(c.result) == "0");
    }
    EXPECT_EQ(role->GetSpoilBagCount(), 0) << "the capacity comes with the role's attribute, not the answer";
}

}  // namespace
}  // namespace tolvane
