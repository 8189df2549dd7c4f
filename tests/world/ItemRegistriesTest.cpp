/*
 * Runs the item registry, the drop table and the scene-object registry through their singletons,
 * reading results from both item tables, the log and the recorded pick requests. A drop made
 * through AddDropItem is listed in both item tables, while Box() writes to the item registry
 * alone, and several tests rest on that difference. Leaving the registry usually takes two steps:
 * an item is first marked with beKilled, and the next Update pass takes it out. ClearBossDropBox
 * is the exception, as it takes boxes out at once, even in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "creatures/CItem.h"
#include "messages/MapElementRequests.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameSceneItemMgr.h"

namespace tolvane::test {
namespace {

// An item whose teardown and frame update the test counts.
class TestItem : public CItem {
public:
    // One argument sets both box flags, so an item built here is a boss box in both fields or a
    // plain item in neither.
    TestItem(uint64_t uId, int32_t nPoint, bool bBossBox) : CItem(uId, 801, 1, 0, false, -1.0f, 1, 1) {
        m_nPointIndex = nPoint;
        m_bBossDropBox = bBossBox;
        m_bBox = bBossBox;
    }
    // The base Update is not called, so a registry pass runs the hook on this item and nothing
    // else.
    void Update(float, float) override {
        if (onUpdate) onUpdate();
    }
    // Counts first and then runs the real teardown, so a second destruction shows as destroys ==
    // 2.
    void Destroy() override {
        ++destroys;
        CItem::Destroy();
    }
    std::function<void()> onUpdate;
    int destroys = 0;
};

class ItemRegistriesTest : public HubFixture {
protected:
    static GameItemMgr& Items() { return GameItemMgr::GetInstance(); }
    static GameDropItemMgr& Drops() { return GameDropItemMgr::GetInstance(); }
    // Counts every pick request recorded so far, which is why the loops below compare the count
    // before and after a call.
    static std::size_t Picks() { return Sent<Msg_C_S_ReqDelMapElement>().size(); }

    // A drop of item 801 at (x, 0, z).
    static std::shared_ptr<CItem> Drop(uint64_t uId, float x, float z, uint64_t owner = 0, bool bSingle = false,
                                       uint16_t uItemID = 801) {
        return Drops().AddDropItem(uId, uItemID, 2, x, z, owner, bSingle, -1.0f, 1, 1);
    }
    // A box registered in the item registry only, as the map points make them.
    static std::shared_ptr<TestItem> Box(uint64_t uId, int32_t nPoint, bool bBossBox = true) {
        auto box = std::make_shared<TestItem>(uId, nPoint, bBossBox);
        // Writing straight to the registry leaves the drop table without this id. A later removal
        // through the drop table therefore finds nothing and logs it.
        Items().ItemMgr().Set(uId, box);
        return box;
    }
    static void BossPoints(std::initializer_list<int32_t> tiles) {
        for (int32_t tile : tiles) {
            auto point = std::make_shared<SceneItemPoint>();
            // The tile index is compared with a box's m_nPointIndex: a point on tile 40001 keeps a
            // box built with nPoint 40001.
            point->m_iTileIndex = tile;
            point->m_type = eMatchType_TreasureBoxBoss;
            Hub().m_DicBossDropItemPoint.push_back(point);
        }
    }
};

TEST_F(ItemRegistriesTest, ADropWhoseIdIsTakenLogsAndTheFirstStays) {
    CapturedLog log;
    const auto first = Drop(77, 3.0f, 4.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPos(), (platform::Vector3{3.0f, 0.0f, 4.0f})) << "the y argument is the ground z";
    EXPECT_EQ(Items().Get(77), first) << "every drop is also in the item registry";

    EXPECT_EQ(Drop(77, 9.0f, 9.0f), nullptr);
    EXPECT_TRUE(log.Contains("Add DropItem Fault! Item already exist! ID:77"));
    EXPECT_EQ(Drops().Get(77), first);
    // The refused drop asked for x = 9; the first item must not have been moved there.
    EXPECT_EQ(first->GetPos().x, 3.0f);
}

TEST_F(ItemRegistriesTest, TheAutomaticPickReachesExactlyThePickDistance) {
    // The float overload takes the two ground coordinates first and the height last, so the role
    // stands at x = 10, z = 20.
    role->SetPos(10.0f, 20.0f, 0.0f);
    // The limit of 2 is inclusive and measured in a straight line. The last case stays below 2 on
    // each axis, but its distance is the root of 4.5, about 2.12, so it is refused.
    struct Case {
        float dx, dz;
        bool bPicked;
    } cases[] = {{2.0f, 0.0f, true}, {0.0f, -2.0f, true}, {2.001f, 0.0f, false}, {1.5f, 1.5f, false}};
    uint64_t uId = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        // Refused drops stay in the table, so each case needs an id of its own or its Drop() would
        // be turned down.
        ++uId;
        Drop(uId, 10.0f + c.dx, 20.0f + c.dz);
        const std::size_t before = Picks();
        EXPECT_EQ(Drops().CheckPickItem(uId), c.bPicked);
        EXPECT_EQ(Picks(), before + (c.bPicked ? 1u : 0u));
    }
    EXPECT_FALSE(Drops().CheckPickItem(999)) << "not in the drop table";
}

TEST_F(ItemRegistriesTest, PickAnswersAndWhatTheySend) {
    CapturedLog log;
    const uint64_t uMine = static_cast<uint32_t>(role->GetDBid());
    Drop(1, 0.0f, 0.0f, 0xABCD00000000ull | 5u, true);  // another player's
    Drop(2, 0.0f, 0.0f, 0xABCD00000000ull | uMine, true);
    Drop(3, 0.0f, 0.0f);
    // An answer of 0 covers both a sent request and one dropped for its item id; only nSent tells
    // them apart. The successful pick comes last, as it takes item 2 out of the drop table.
    struct Case {
        uint64_t uId;
        uint32_t uItemID;
        int32_t nAnswer;
        std::size_t nSent;
    } cases[] = {
        {1, 801, 1, 0},      // single owner, not the role
        {9, 801, 1, 0},      // not in the drop table
        {3, 65535, 0, 0},    // the unset item id sends nothing
        {3, 0x10000, 0, 0},  // only the low 16 bits count: 0
        {2, 801, 0, 1},      // the owner's own, by the low 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uId);
        const std::size_t before = Picks();
        EXPECT_EQ(Drops().PickItem(c.uId, 0, false, c.uItemID, 1), c.nAnswer);
        EXPECT_EQ(Picks() - before, c.nSent);
    }
    EXPECT_TRUE(log.Contains("PickItem DropItem Fault! Item not found! ID:9"));
    for (int i = 0; i < 5; ++i) Drops().CheckPickItem(1);
    EXPECT_TRUE(Drops().Contains(1)) << "another player's item is never picked";
}

TEST_F(ItemRegistriesTest, ASentPickLeavesTheDropTableAtOnceAndTheRegistryAtItsNextPass) {
    const auto item = Drop(5, 0.0f, 0.0f);
    // An ordinary drop reports this index as the request's nMapPointID.
    item->m_nPointIndex = 31;
    ASSERT_EQ(Drops().PickItem(5, 0, false, 801, 2), 0);
    ASSERT_EQ(Picks(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>()[0]->lOnlyID, 5);
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>()[0]->nMapPointID, 31);
    EXPECT_FALSE(Drops().Contains(5));
    EXPECT_EQ(Items().Get(5), item) << "still registered until the pass";
    EXPECT_TRUE(item->beKilled);
    Items().Update(1.0f, 0.1f);
    EXPECT_EQ(Items().Get(5), nullptr);

    // An item of an old map point names its point by its unique id.
    const auto old = Drop(0x700000009ull, 0.0f, 0.0f);
    old->m_bOldMapPoint = true;
    ASSERT_EQ(Drops().PickItem(0x700000009ull, 0, false, 801, 2), 0);
    // 0x700000009 holds 7 in its upper 32 bits and 9 in its lower ones; the request carries the
    // lower half.
    EXPECT_EQ(Sent<Msg_C_S_ReqDelMapElement>().back()->nMapPointID, 9);
}

TEST_F(ItemRegistriesTest, CheckBossDropItemKeepsExactlyTheBoxesOnListedPoints) {
    CapturedLog log;
    Items().CheckBossDropItem();  // no points: nothing
    const auto onFirst = Box(11, 40001);
    const auto offList = Box(12, 40002);
    const auto onThird = Box(13, 40003);
    // Shares point 40001 with the box registered before it, so registry order decides which of the
    // two stays.
    const auto secondOnFirst = Box(14, 40001);
    // Stands on the unlisted tile 40002 and would go with box 12 if it were a boss box.
    const auto plainItem = Box(15, 40002, false);
    Items().CheckBossDropItem();
    EXPECT_FALSE(offList->beKilled) << "without listed points nothing goes";

    BossPoints({40001, 40003});
    Items().CheckBossDropItem();
    EXPECT_FALSE(onFirst->beKilled);
    EXPECT_FALSE(onThird->beKilled);
    EXPECT_FALSE(plainItem->beKilled) << "only boss boxes are checked";
    EXPECT_TRUE(offList->beKilled);
    EXPECT_TRUE(secondOnFirst->beKilled) << "a point keeps one box";
    EXPECT_EQ(offList->destroys, 1) << "destroyed at once";
    EXPECT_TRUE(log.Contains("Remove DropItem Fault! Item not found! ID:12"));

    Items().Update(1.0f, 0.1f);
    EXPECT_EQ(Items().Get(12), nullptr);
    EXPECT_EQ(Items().Get(14), nullptr);
    EXPECT_EQ(offList->destroys, 2) << "the pass destroys it again; nothing is left to release";
    // Five items were registered; 12 and 14 are gone, leaving 11, 13 and 15.
    EXPECT_EQ(Items().Count(), 3);
}

TEST_F(ItemRegistriesTest, ClearBossDropBoxRemovesBoxesAtOnceWithoutDisturbingARunningPass) {
    // Registered first, so its hook clears the boxes while items 2, 3 and 4 still wait for their
    // turn in the same pass.
    const auto clearer = Box(1, 0, false);
    const auto bossBox = Box(2, 40001);
    const auto plain = Box(3, 7, false);
    Box(4, 40002);
    // Id 4 is in the registry but not yet in the drop table, so the call succeeds and returns the
    // existing box. Only an id already in the drop table is refused.
    ASSERT_EQ(Drops().AddDropItem(4, 801, 1, 0.0f, 0.0f, 0, false, -1.0f, 1, 1), Items().Get(4))
        << "a drop reuses the registered item";
    bool bUpdatedAfter = false;
    clearer->onUpdate = [] { GameItemMgr::GetInstance().ClearBossDropBox(); };
    plain->onUpdate = [&bUpdatedAfter] { bUpdatedAfter = true; };
    bossBox->beKilled = true;  // marked before the pass: its destruction must not run twice

    Items().Update(1.0f, 0.1f);
    EXPECT_TRUE(bUpdatedAfter) << "the pass goes on after the clearing";
    EXPECT_EQ(Items().Get(2), nullptr);
    // Both the clearing and the pass's handling of marked items could destroy this box; together
    // they may do it once.
    EXPECT_EQ(bossBox->destroys, 1);
    EXPECT_EQ(Items().Get(4), nullptr);
    EXPECT_TRUE(Drops().Contains(4)) << "the drop table is left alone";
    EXPECT_EQ(Items().Count(), 2);
    EXPECT_EQ(Items().GetByPointIndex(7), plain);
}

TEST_F(ItemRegistriesTest, GetByPointIndexTakesTheFirstInRegistryOrderAndSceneObjectsFollowThePattern) {
    const auto first = Box(30, 5, false);
    Box(31, 5, false);
    EXPECT_EQ(Items().GetByPointIndex(5), first);
    EXPECT_EQ(Items().GetByPointIndex(6), nullptr);

    const auto prop = GameSceneItemMgr::CreateItem(8, 3);
    // The second call asks for type 4 but gets the existing object, which keeps type 3.
    EXPECT_EQ(GameSceneItemMgr::CreateItem(8, 4), prop);
    EXPECT_EQ(prop->m_nType, 3);
    EXPECT_EQ(GameSceneItemMgr::CreatePlayer(9), nullptr);
    // Remove only marks the object; it can be looked up until the next Update.
    GameSceneItemMgr::Remove(8);
    EXPECT_EQ(GameSceneItemMgr::Get(8), prop);
    GameSceneItemMgr::Update(1.0f, 0.1f);
    EXPECT_EQ(GameSceneItemMgr::Get(8), nullptr);
}

}  // namespace
}  // namespace tolvane::test
