#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackWorldScript.h"
#include "battle/DoneBattleLogic.h"
#include "core/GameState.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "messages/MapElementRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "tables/CDropItemTable.h"
#include "tables/CEffectTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HubFixture.h"
#include "testsupport/game/LoopbackRoad.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameEffectMgr.h"
#include "world/GameItemMgr.h"
#include "world/SceneItemPoint.h"

namespace tolvane::test {
namespace {

// A boss fought on a field map, against the loopback game server's script:
// the won fight asks for the boss's boxes and the server's answer brings
// them onto the map.
class BossBoxRoadTest : public HubFixture {
protected:
    static constexpr int32_t kFieldMap = 2;
    static constexpr int32_t kBossTile = 31;

    void SetUp() override {
        HubFixture::SetUp();
        server.SetResponder(script.Responder());
        InstallGameModules();
        MakeWindowTable();
        Hub().InitAllLogicsData();
        ASSERT_NO_FATAL_FAILURE(ConnectGameChannel(server));
        role->SetIsOpenBoss(true);
        // The field map's boss drops one box of item 5001 (its scene map
        // point row is keyed by the map's random-monster level, 9).
        TableText maps(56);
        maps.Row({{CWorldMapCfgTable::eWor_MapId, std::to_string(kFieldMap)},
                  {CWorldMapCfgTable::eWor_FightBack, "1"},
                  {CWorldMapCfgTable::eWor_RandMonsterMaxLevel, "9"}});
        Registered<CWorldMapCfgTable>(maps);
        Registered<CDropItemTable>(TableText(4).Row({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1*5001*100000"}}));
        Registered<CSceneMapPointTable>(
            TableText(48).Row({{CSceneMapPointTable::eSce_ID, "9"}, {CSceneMapPointTable::eSce_BossDrop, "1"}}));
        Registered<CEffectTable>(TableText(9).Row({{CEffectTable::eEff_ID, "1060"}, {CEffectTable::eEff_ResID, "7"}}));
        Registered<CStringTable>(TableText(4).Row({{0, "257"}, {2, "new boss drops"}}));
    }
    void TearDown() override {
        NetworkUtility::Close(0);
        HubFixture::TearDown();
    }

    // One client frame: queued requests go out, received answers are routed.
    static void Frame() {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    }
    static bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            Frame();
            return done();
        });
    }
    std::size_t Received(int16_t code) const {
        std::size_t n = 0;
        for (const auto& frame : server.Frames())
            if (frame.code == code) ++n;
        return n;
    }
    // The live point of the boss the role fights, and the fight under way.
    void FightTheBoss() {
        auto boss = std::make_shared<SceneItemPoint>();
        boss->m_iTileIndex = kBossTile;
        boss->m_type = eMatchType_BOSS;
        boss->m_vTileCenter = {5.0f, 0.0f, 6.0f};
        Hub().m_DicSceneItemPoint->Add(kBossTile, boss);
        Hub().m_nCurMapPointID = kBossTile;
        Hub().m_nLastFlyMapID = kFieldMap;
        Hub().m_vLastFlyPos = {10.0f, 0.0f, 10.0f};
    }
    static int32_t BossBoxes() {
        int32_t n = 0;
        for (const auto& pair : GameItemMgr::GetInstance().ItemMgr())
            if (pair.Value && pair.Value->m_bBossDropBox) ++n;
        return n;
    }

    LoopbackWorldScript script;
    LoopbackGameServer server;
};

TEST_F(BossBoxRoadTest, AWonBossFightBringsItsBoxesAroundWhereTheRoleStood) {
    FightTheBoss();
    // The boss is won on the fight map.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    const int32_t nEffects = GameEffectMgr::GetInstance().Count();
    Hub().m_Fight->EndFlag(eWinOrLos_Win);
    Hub().CallBackByCountDown();
    ASSERT_TRUE(FramesUntil([this] { return Received(49) == 1; })) << "the boxes are asked for";
    ASSERT_TRUE(FramesUntil([] { return !Hub().m_DicBossDropItemPoint.empty(); })) << "the server's boxes came";
    const SceneItemPoint& box = *Hub().m_DicBossDropItemPoint[0];
    EXPECT_EQ(box.m_iTileIndex, 40001);
    EXPECT_EQ(box.m_iID, 5001);
    const float fDist = std::hypot(box.m_vTileCenter.x - 10.0f, box.m_vTileCenter.z - 10.0f);
    EXPECT_LE(fDist, 4.0f + 1e-4f) << "around where the role stood";
    EXPECT_EQ(GameEffectMgr::GetInstance().Count(), nEffects)
        << "nothing lights up on the fight map, whose effects go with it";
    EXPECT_FALSE(Hub().m_BossScenePoint) << "no boss is awaited any more";

    // The land change back to the field map takes the fight map's effects;
    // the map entry places the box, tells of it, and lights the boss's spot.
    GameEffectMgr::GetInstance().DeleteAllEffect(false);
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    GameMain::GetInstance().LoadBossDropBoxPoint(false);
    EXPECT_EQ(BossBoxes(), 1);
    EXPECT_EQ(MessageTipsLogic::Tips(), std::vector<std::string>{"new boss drops"});
    EXPECT_EQ(GameEffectMgr::GetInstance().Count(), 1) << "the boss's spot lights up";
    // Once: the next map entry lights nothing more.
    GameMain::GetInstance().LoadBossDropBoxPoint(false);
    EXPECT_EQ(GameEffectMgr::GetInstance().Count(), 1);
}

TEST_F(BossBoxRoadTest, AWonFightOfAnOrdinaryMonsterOrWithTheSwitchOffAsksForNoBoxes) {
    FightTheBoss();
    (*Hub().m_DicSceneItemPoint->Find(kBossTile))->m_type = eMatchType_Monster;
    Hub().m_Fight->EndFlag(eWinOrLos_Win);
    Hub().CallBackByCountDown();
    (*Hub().m_DicSceneItemPoint->Find(kBossTile))->m_type = eMatchType_BOSS;
    role->SetIsOpenBoss(false);
    Hub().m_nCurMapPointID = kBossTile;
    Hub().m_Fight->EndFlag(eWinOrLos_Win);
    Hub().CallBackByCountDown();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Received(49), 0u);
}

}  // namespace
}  // namespace tolvane::test
