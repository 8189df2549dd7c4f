#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "LoginRoadFixture.h"
#include "attributes/DataWeight.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/RWCharData.h"
#include "character/WarOfFogDataInfo.h"
#include "core/SingletonManager.h"
#include "environment/FogOfWar3D.h"
#include "frame/GameFrame.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SceneObjects.h"
#include "player/CPack.h"
#include "scene/SceneManager.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {
namespace {

constexpr int32_t kMap = 4;      // an explore map of the world
constexpr float kView = 17.5f;   // the role's own view, above the common one
constexpr int32_t kHerb = 301;   // 5 of them in the main bag
constexpr int32_t kSword = 302;  // one in the main bag
constexpr int32_t kOre = 303;    // 40 in the warehouse

// A character that has played before: the server's snapshot holds its bags,
// the record of an unlocked explore map and its view.
std::string ReturningSnapshot(const std::string& account) {
    // A played character: its view and a set encounter rate (an unset rate
    // would give it the first-game values again).
    std::string attrs;
    for (int32_t i = 0; i <= eCharAttr_BoomRate; ++i) {
        int64_t value = 0;
        if (i == eCharAttr_View) value = DataWeight::SingleUnion::FromFloat(kView)._lVal;
        if (i == eCharAttr_BoomRate) value = DataWeight::SingleUnion::FromFloat(30.0f)._lVal;
        attrs += (i ? "," : "") + ("\"" + std::to_string(value) + "\"");
    }
    return R"({"1BO":{"1CR":[)" + attrs + R"(],"4OD":"501","6AE":")" + account +
           R"(","8CE":"柳青"},"2IO":{"1PK":{"1CE":"0","2PM":[)" +
           R"({"1ID":"301","2IT":"5","3QY":"1","7OT":"9001"},{"1ID":"302","2IT":"1","3QY":"2","7OT":"9002"}]},)" +
           R"("4PK":{"1CE":"1","2PM":[{"1ID":"303","2IT":"40","3QY":"1","7OT":"9003"}]}},)" +
           R"("3HO":{},"4OO":{},"5WO":{"1MA":[{"1MD":"4","2UK":"1"}]}})";
}

class ReturningPlayerTest : public LoginRoadTest {
protected:
    void SetUp() override {
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        otherMaps = {{{eWor_MapId, std::to_string(kMap)}, {eWor_FightBack, "3"}, {eWor_SceneID, "40"}}};
        LoginRoadTest::SetUp();
        // The frame loop runs the scene manager and the game driver, as the
        // boot object registers them.
        SingletonManager& singletons = SingletonManager::GetInstance();
        singletons.AddSingleton("SceneManager", &SceneManager::GetInstance());
        singletons.AddSingleton("GameMain", &GameMain::GetInstance());
        // Each game hour the view returns to the common base: the role's own
        // view here is that base, kept as a float.
        CommonXML::Instance().m_dicAttr.Set(eCharAttr_View, {kView, 20.0f});
    }

    // Logs in through the loopback server into the world.
    void LogIn(bool bEarlierSave = false) {
        ToTheForm();
        // The device has played this character before: its save left the
        // first game behind (the relaunch reads that from its own save).
        if (bEarlierSave) Role().GetBaseInfo()->m_bFirstGame = false;
        const std::string account = driver.InputText("Login/usename");
        ASSERT_FALSE(account.empty());
        script.strSnapshot = ReturningSnapshot(account);
        PickServerAndEnter();
        ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); })) << "boxes: " << LastBox();
        // The world state opens once the main city's map has loaded; its
        // scene has no resources here, so the scene goes on without them
        // after its load time-out of a minute.
        ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
            << "boxes: " << LastBox();
    }

    // The fog of war on the main camera (the one the map's cameras set up,
    // else a new one), all black.
    static FogOfWar3D& Fog() {
        auto camera = platform::SceneObjects::Find("GameMainCamera");
        if (!camera) {
            camera = platform::GameObject::Create("GameMainCamera");
            platform::SceneObjects::Add(camera);
        }
        FogOfWar3D& fog = camera->GetOrAddComponent<FogOfWar3D>();
        fog.m_fogOfWarTexSize = 8;
        fog.CreateWarFogRTT(8, 8, 1);
        s_camera = camera;
        return fog;
    }

    static void ExpectTheBags(CMainRole& role) {
        CPack& bag = *role.GetBag();
        EXPECT_EQ(bag.Count(), 2);
        EXPECT_EQ(bag.GetItemCount(kHerb), 5);
        ASSERT_NE(bag.GetItemByOnlyeID(9002), nullptr);
        EXPECT_EQ(bag.GetItemByOnlyeID(9002)->GetItemID(), kSword);
        EXPECT_EQ(bag.GetItemByOnlyeID(9002)->GetQuality(), 2);
        CPack& warehouse = *role.GetCangkuBag();
        EXPECT_EQ(warehouse.Count(), 1);
        EXPECT_EQ(warehouse.GetItemCount(kOre), 40);
        EXPECT_EQ(bag.GetItemCount(kOre), 0) << "each bag keeps its own items";
    }

    static float View(const CCharAttr& attr) {
        return DataWeight::SingleUnion{attr.GetCharAttr(eCharAttr_View)}._fVal();
    }

    inline static std::shared_ptr<platform::GameObject> s_camera;
};

TEST_F(ReturningPlayerTest, BagsFogAndViewComeBackAfterQuitAndRelaunch) {
    LogIn(true);
    ExpectTheBags(Role());
    EXPECT_FLOAT_EQ(View(Role().GetBaseInfo()->m_cCharAttr), kView);
    ASSERT_NE(Role().GetMapInfoByID(kMap), nullptr);
    EXPECT_TRUE(Role().GetCharInfo().m_waroffoginfo->IsUnLock(kMap));

    // The player walks map 4 and uncovers a corner, then quits there.
    FogOfWar3D& fog = Fog();
    fog.m_warFogRTT->SetPixel(2, 3, platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
    GameLogicManager::GetInstance().SetCurMapID(kMap);
    // Map 4's ground, level at 0 where the role stands.
    auto ground = std::make_shared<platform::HeightFieldCollider>();
    ground->SetFlat(64, 64, 0.0f);
    ground->layer = 30;
    platform::Physics::AddCollider(ground);
    Role().SetPos(12.0f, 34.0f, 0.0f);
    GameFrame::GetInstance().OnApplicationQuit();

    // The saved file holds the explored fog, the view and where the role stood.
    {
        CharInfo saved;
        ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(saved));
        const auto record = saved.m_waroffoginfo->GetMapInfoPair(kMap);
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(record->m_byte.has_value());
        EXPECT_FALSE(record->m_byte->empty());
        EXPECT_FLOAT_EQ(View(saved.m_baseinfo->m_cCharAttr), kView);
        EXPECT_EQ(saved.m_baseinfo->m_cCharAttr.GetCharAttr(eCharAttr_CurMapID), kMap);
        EXPECT_EQ(saved.m_baseinfo->m_vecPos, (platform::Vector3{12.0f, 0.0f, 34.0f}));
    }

    // A new run of the client on the same device.
    s_camera.reset();
    SetUp();
    LogIn();
    ExpectTheBags(Role());
    EXPECT_FLOAT_EQ(View(Role().GetBaseInfo()->m_cCharAttr), kView);
    const auto record = Role().GetMapInfoByID(kMap);
    ASSERT_NE(record, nullptr);
    FogOfWar3D& shown = Fog();
    shown.CreateMask(8, 8, record->m_byte);
    EXPECT_TRUE(shown.IsMask(2, 3)) << "the uncovered corner shows on the map again";
    EXPECT_FALSE(shown.IsMask(5, 5));
    s_camera.reset();
}

TEST_F(ReturningPlayerTest, AnAccountSwitchEmptiesTheBags) {
    LogIn();
    ASSERT_EQ(Role().GetBag()->Count(), 2);
    Role().ClearCharData(false);
    EXPECT_EQ(Role().GetBag()->Count(), 0);
    EXPECT_EQ(Role().GetCangkuBag()->Count(), 0);
    EXPECT_EQ(Role().GetItemCount(kHerb), 0);
}

}  // namespace
}  // namespace tolvane::test
