// The item hub on the wire: each operation's request as the server gets it,
// the request lock they share, and the answers routed back to the hub.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsWire.h"
#include "character/LogicCommonNet.h"
#include "features/items/ItemInfoNet.h"
#include "player/CPack.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane {
namespace {

// Drives ItemInfoNet against a server end held by ItemsWire: requests are compared with the exact
// JSON body under their message code, and answers written on the server's side are run through
// frames until their effect shows. Two swords with the only ids 55 and 56 start in the bag, so an
// answer can name one and leave the other. The request lock is static state in LogicCommonNet,
// read by IsLock() and set by IsLock(bool), and the tests take and free it by hand.
class ItemInfoNetTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        LoadItems();
        LoadStrings({{static_cast<eRoleText>(66), "pack short"},
                     {static_cast<eRoleText>(309), "no item"},
                     {static_cast<eRoleText>(1200), "no quality"}});
        wire = std::make_unique<test::ItemsWire>();
        ASSERT_EQ(role->GetBag()->PushItem(Item(test::kSword, 1, 3, 55)), 0);
        ASSERT_EQ(role->GetBag()->PushItem(Item(test::kSword, 1, 4, 56)), 0);
    }
    void TearDown() override {
        // The wire goes first, while the role and the rest of the fixture still stand.
        wire.reset();
        MainRoleFixture::TearDown();
    }

    static ItemInfoNet& Net() { return ItemInfoNet::Instance(); }
    static const std::vector<std::string>& Tips() { return MessageTipsLogic::Tips(); }
    // The connection opens with the first request: a bulk sale, which takes
    // no lock.
    void Connect() {
        Net().ReqQuickSellItem({1}, 10);
        ASSERT_TRUE(wire->FramesUntil([&] { return wire->server.HasClient() && !wire->Bodies(325).empty(); }));
    }
    // Waits on the lock alone, so the caller must hold it beforehand; with a free lock the
    // condition is true from the start and the wait could end before the answer is handled.
    void AnswerAndWait(int16_t code, const std::string& body) {
        wire->Answer(code, body);
        ASSERT_TRUE(wire->FramesUntil([] { return !LogicCommonNet::IsLock(); }));
    }

    std::unique_ptr<test::ItemsWire> wire;
};

TEST_F(ItemInfoNetTest, EachOperationGoesOutWithItsFieldsOneAtATimeUnderTheLock) {
    struct Case {
        int16_t code;
        std::function<void()> send;
        const char* body;
    };
    const Case cases[] = {
        {34, [] { Net().ReqSellItem(55, 2); }, R"({"1OD":"55","2ST":"2"})"},
        {35, [] { Net().ReqUseItem(55); }, R"({"1OD":"55"})"},
        {36, [] { Net().ReqIntrensifyItem(0, 55); }, R"({"1HD":"0","2ID":"55"})"},
        {93, [] { Net().ReqDestroyItem(56); }, R"({"1OD":"56"})"},
        {94, [] { Net().ReqUseItemEx(55, 7, true); }, R"({"1ID":"55","2HD":"7","3UL":"1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.send();
        c.send();  // dropped: the first holds the lock
        ASSERT_TRUE(wire->SentUntil(c.code, 1));
        wire->Settle(3);
        EXPECT_EQ(wire->Bodies(c.code), std::vector<std::string>{c.body});
        // Freed here in place of an answer, or the next case's request would be dropped.
        LogicCommonNet::IsLock(false);
    }
}

TEST_F(ItemInfoNetTest, TheBulkSaleTakesNoLockAndCarriesItsQualitiesInOrder) {
    // Held beforehand, so the request arriving at all shows that it passes the lock.
    LogicCommonNet::IsLock(true);
    Net().ReqQuickSellItem({4, 2}, 10);
    ASSERT_TRUE(wire->SentUntil(325, 1));
    // The two qualities keep the order given, unsorted, and zeros fill the list up to six entries.
    EXPECT_EQ(wire->Bodies(325)[0], R"({"1QY":[4,2,0,0,0,0],"2IE":"10"})");
}

TEST_F(ItemInfoNetTest, AnswersComeBackThroughTheRouter) {
    Connect();
    LogicCommonNet::IsLock(true);
    AnswerAndWait(1034, R"({"1OD":"55","2GY":"0","5RT":"6"})");
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(55));
    EXPECT_EQ(Tips(), std::vector<std::string>{"no item"});

    LogicCommonNet::IsLock(true);
    AnswerAndWait(1035, R"({"1RT":"16"})");
    LogicCommonNet::IsLock(true);
    AnswerAndWait(1190, R"({"1RT":"6","2OD":"56"})");
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(56));
    LogicCommonNet::IsLock(true);
    AnswerAndWait(1516, R"({"1RT":"1"})");
    // Tips pile up over the four answers, so one list checks their order too: result 6 tips "no
    // item" for 1034 and 1190, 16 tips "pack short" for 1035, and 1 tips "no quality" for 1516.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no item", "pack short", "no item", "no quality"}));
}

TEST_F(ItemInfoNetTest, ThePillAnswerLeavesTheLockToItsTimeOutAndTheDrinkAnswerIsIgnored) {
    Connect();
    test::CapturedLog log;
    LogicCommonNet::IsLock(true);
    wire->Answer(1194, R"({"1HD":"999","2ID":"4001","3UT":"1"})");
    // This answer does not free the lock, so the log line is the sign that it was handled.
    ASSERT_TRUE(wire->FramesUntil([&] { return log.Contains("not find hero,OnlyID=999"); }));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // 1191 leaves no effect to wait for, so 1516 follows it and the loss of item 55 marks the
    // point to check the log.
    wire->Answer(1191, R"({"1RT":"0"})");
    wire->Answer(1516, R"({"1RT":"0","2SD":["55"]})");
    ASSERT_TRUE(wire->FramesUntil([&] { return !role->GetBag()->IsHaveItemByOnlyID(55); }));
    EXPECT_FALSE(log.Contains("未处理的消息")) << "the drink answer is taken and dropped";
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(56)) << "only the listed item was sold";
}

}  // namespace
}  // namespace tolvane
